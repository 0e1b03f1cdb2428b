#pragma once

#include "window/saving/FileNameIconProvider.h"

#include <QDialog>
#include <QPointer>

#include <functional>

class QAction;
class QComboBox;
class QFileSystemModel;
class QGridLayout;
class QLineEdit;
class QMessageBox;
class QModelIndex;
class QPushButton;
class QToolButton;
class QTreeView;

namespace tessivarne {

class FileNameCompleter;

// Asks for the name of a file to save, and saves it, without ever holding
// up the program: a run goes on while it is open, and the other windows
// take their clicks and their close boxes.
//
// A dialog of its own, made of Qt's public parts (a QFileSystemModel shown
// in a QTreeView, a QLineEdit with a completer): the folder and its parent
// and home buttons, the folder's files in detail, the file name and the
// file types. Qt's QFileDialog (6.4) cannot be kept from what stops a run
// through its public interface: it asks before replacing a file, executes
// its context menus and asks about deleting and renaming files in event
// loops of their own (each stops a run's ticks and blocks every window),
// and greys out Save without a word for a name too long for the file
// system.
//
// Everything this one shows is opened, never executed. It asks before
// replacing a file, and says which (the file a link leads to, when the name
// is one); refuses a name that is, or leads to, a folder, a device, a FIFO
// or a socket; says when a name is too long for the file system; and when a
// file cannot be written, says why. After each it stays open for another
// name. It draws its list and its completions by file names alone (see
// FileNameIconProvider). Files are not made, renamed, deleted or dragged
// here. It is modal to its parent window alone.
class SaveFileDialog : public QDialog {
    Q_OBJECT

public:
    // Writes the file; returns why it could not, empty when it could.
    using Writer = std::function<QString(const QString& fileName)>;

    // `filter` lists the file types as "Name (*.a *.b);;Other (*)". A name
    // that ends otherwise than in `suffix` (without its dot) gets it when
    // `always`, else only a name without a suffix.
    SaveFileDialog(QWidget* parent, const QString& title, const QString& filter, const QString& suffix,
                   bool always, Writer write);
    ~SaveFileDialog() override;

    // The folder shown, where a name typed alone is.
    QString directory() const { return m_folder; }
    void setDirectory(const QString& folder);
    // Puts a name in the file name field; a path's folder is shown.
    void selectFile(const QString& name);

    // The name the dialog would save to now: the typed name in the folder
    // shown, with the suffix it needs.
    QString targetName() const;

public slots:
    void accept() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The parts of the dialog, made by the constructor in turn.
    void addFolderBar(QGridLayout* layout);
    void addFileList(QGridLayout* layout);
    void addNameAndType(QGridLayout* layout, const QString& filter);

    QString typedPath() const;
    void goToParent();
    void openEntry(const QModelIndex& index);
    void showEntryName(const QModelIndex& index);
    void goToTypedFolder();
    void useFileType(int index);
    void popUpListMenu(const QPoint& at);
    QString nameTooLong(const QString& name) const;
    void ask(const QString& question, const QString& fileName);
    void save(const QString& fileName);
    void tell(const QString& message, const char* name);

    FileNameIconProvider m_icons;
    QFileSystemModel* m_files = nullptr;
    FileNameCompleter* m_completer = nullptr;
    QLineEdit* m_folderEdit = nullptr;
    QToolButton* m_parentButton = nullptr;
    QTreeView* m_list = nullptr;
    QAction* m_showHidden = nullptr;
    QLineEdit* m_name = nullptr;
    QComboBox* m_types = nullptr;
    QPushButton* m_saveButton = nullptr;
    QString m_folder;
    QString m_suffix;
    bool m_suffixAlways;
    Writer m_write;
    QPointer<QMessageBox> m_box;  // the question or message shown, one at a time
};

}  // namespace tessivarne
