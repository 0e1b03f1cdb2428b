#include "window/saving/SaveFolders.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace tessivarne {

namespace {

QString keyOf(SaveKind kind)
{
    return kind == SaveKind::picture ? QStringLiteral("SaveDialog/pictureFolder")
                                     : QStringLiteral("SaveDialog/tableFolder");
}

bool isFolder(const QString& path)
{
    return !path.isEmpty() && QFileInfo(path).isDir();
}

}  // namespace

QString saveFolder(SaveKind kind)
{
    const QString kept = QSettings().value(keyOf(kind)).toString();
    if (isFolder(kept))
        return kept;
    const QString standard = QStandardPaths::writableLocation(
        kind == SaveKind::picture ? QStandardPaths::PicturesLocation : QStandardPaths::DocumentsLocation);
    return isFolder(standard) ? standard : QDir::homePath();
}

void keepSaveFolder(SaveKind kind, const QString& folder)
{
    QSettings().setValue(keyOf(kind), folder);
}

}  // namespace tessivarne
