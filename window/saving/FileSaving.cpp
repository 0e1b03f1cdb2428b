#include "window/saving/FileSaving.h"

#include "platform/SaveTarget.h"
#include "platform/WholeFile.h"
#include "window/saving/SaveTargetText.h"

#include <QFile>

#include <string_view>

namespace tessivarne {

QString saveWholeFile(const QString& name, const QByteArray& bytes, const QString& failure)
{
    const SaveTarget target(QFile::encodeName(name).toStdString());
    if (target.error() != 0)
        return failure.arg(SaveTargetText::inWords(name), SaveTargetText::systemError(target.error()));
    if (!target.writable())
        return SaveTargetText::refusal(name, target);
    const FileWrite write =
        writeWholeFile(target.file(), std::string_view(bytes.constData(), std::size_t(bytes.size())));
    if (write.refused != FileKind::None)
        return SaveTargetText::refusal(name, target, write.refused);
    if (write.error != 0) {
        const QString file = QFile::decodeName(target.file().c_str());
        return failure.arg(SaveTargetText::inWords(file), SaveTargetText::systemError(write.error));
    }
    return {};
}

}  // namespace tessivarne
