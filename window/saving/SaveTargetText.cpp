#include "window/saving/SaveTargetText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstring>

namespace tessivarne {

namespace {

QString fileOf(const SaveTarget& target)
{
    return SaveTargetText::inWords(QFile::decodeName(target.file().c_str()));
}

}  // namespace

QString SaveTargetText::refusal(const QString& name, const SaveTarget& target, FileKind kind)
{
    const QString shown = QFileInfo(name).fileName();
    if (kind == FileKind::Link)
        return tr("%1 changed while it was being saved, and was left as it is. Choose the name again.")
            .arg(shown);
    if (target.throughLink()) {
        const QString file = fileOf(target);
        switch (kind) {
        case FileKind::Folder:
            return tr("%1 is a link to the folder %2, not to a file. Choose another name.").arg(shown, file);
        case FileKind::Fifo:
            return tr("%1 is a link to the named pipe (FIFO) %2, not to a file. Choose another name.")
                .arg(shown, file);
        case FileKind::Socket:
            return tr("%1 is a link to the socket %2, not to a file. Choose another name.").arg(shown, file);
        default:
            return tr("%1 is a link to the device %2, not to a file. Choose another name.").arg(shown, file);
        }
    }
    switch (kind) {
    case FileKind::Folder:
        return tr("%1 is a folder, not a file. Choose another name.").arg(shown);
    case FileKind::Fifo:
        return tr("%1 is a named pipe (FIFO), not a file. Choose another name.").arg(shown);
    case FileKind::Socket:
        return tr("%1 is a socket, not a file. Choose another name.").arg(shown);
    default:
        return tr("%1 is a device, not a file. Choose another name.").arg(shown);
    }
}

QString SaveTargetText::question(const QString& name, const SaveTarget& target)
{
    // A name that cannot be followed asks nothing: saving it tells why.
    if (target.error() != 0)
        return {};
    const QString shown = QFileInfo(name).fileName();
    if (!target.throughLink())
        return target.kind() == FileKind::Regular
            ? tr("%1 already exists.\nDo you want to replace it?").arg(shown)
            : QString();
    if (target.kind() == FileKind::Regular)
        return tr("%1 is a link to %2, which already exists.\nDo you want to replace %2? The link stays as it is.")
            .arg(shown, fileOf(target));
    return tr("%1 is a link to %2, which does not exist yet.\nDo you want to save to %2? The link stays as it is.")
        .arg(shown, fileOf(target));
}

QString SaveTargetText::systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

QString SaveTargetText::inWords(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

}  // namespace tessivarne
