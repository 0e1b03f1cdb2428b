#include "window/saving/FileNameIconProvider.h"

#include <QFileInfo>

namespace tessivarne {

QIcon FileNameIconProvider::icon(const QFileInfo& info) const
{
    // Folders, drives and links keep Qt's icons, which need no contents.
    if (!info.isFile())
        return QFileIconProvider::icon(info);
    const QMimeType type = m_types.mimeTypeForFile(info.fileName(), QMimeDatabase::MatchExtension);
    QIcon themed = QIcon::fromTheme(type.iconName());
    if (themed.isNull())
        themed = QIcon::fromTheme(type.genericIconName());
    return themed.isNull() ? icon(File) : themed;
}

QString FileNameIconProvider::type(const QFileInfo& info) const
{
    if (!info.isFile())
        return QFileIconProvider::type(info);
    const QMimeType type = m_types.mimeTypeForFile(info.fileName(), QMimeDatabase::MatchExtension);
    return type.comment().isEmpty() ? type.name() : type.comment();
}

}  // namespace tessivarne
