#pragma once

#include <QFileIconProvider>
#include <QMimeDatabase>

namespace tessivarne {

// The icons and type names of a file dialog's list, told by the file's name
// alone. Qt's own provider asks the MIME database for a file's type by its
// name and its contents, and so opens the file: a file whose reading never
// ends (/proc/kmsg) then holds the dialog, and the program with it, for
// good. This one only reads what the list has already: the name, and
// whether the entry is a folder.
class FileNameIconProvider : public QFileIconProvider {
public:
    QIcon icon(IconType type) const override { return QFileIconProvider::icon(type); }
    QIcon icon(const QFileInfo& info) const override;
    QString type(const QFileInfo& info) const override;

private:
    QMimeDatabase m_types;
};

}  // namespace tessivarne
