#pragma once

#include <QCompleter>

class QFileSystemModel;

namespace tessivarne {

// Completes a file name typed in the save dialog from the files of a
// model: a name typed alone as one in the dialog's folder, a path as the
// path it is. A completion in the dialog's folder is the name alone, as it
// was typed.
class FileNameCompleter : public QCompleter {
    Q_OBJECT

public:
    FileNameCompleter(QFileSystemModel* files, QObject* parent);

    // The folder that names typed alone are in.
    void setFolder(const QString& folder) { m_folder = folder; }

    QStringList splitPath(const QString& path) const override;
    QString pathFromIndex(const QModelIndex& index) const override;

private:
    QString m_folder;
};

}  // namespace tessivarne
