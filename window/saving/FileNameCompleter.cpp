#include "window/saving/FileNameCompleter.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>

namespace tessivarne {

FileNameCompleter::FileNameCompleter(QFileSystemModel* files, QObject* parent) : QCompleter(files, parent)
{
    setCompletionMode(QCompleter::PopupCompletion);
    setCaseSensitivity(Qt::CaseSensitive);
}

QStringList FileNameCompleter::splitPath(const QString& path) const
{
    if (QDir::isAbsolutePath(path) || m_folder.isEmpty())
        return QCompleter::splitPath(path);
    return QCompleter::splitPath(QDir(m_folder).filePath(path));
}

QString FileNameCompleter::pathFromIndex(const QModelIndex& index) const
{
    const QString path = QCompleter::pathFromIndex(index);
    const QFileInfo file(path);
    return file.path() == m_folder ? file.fileName() : path;
}

}  // namespace tessivarne
