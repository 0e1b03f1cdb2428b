#pragma once

#include "window/chart/FileNameIconProvider.h"

#include <QFileDialog>
#include <QPointer>

#include <functional>

class QMessageBox;

namespace tessivarne {

// Asks for the name of a file to save, and saves it, without ever holding
// up the program: a run goes on while it is open, and the other windows
// take their clicks and their close boxes.
//
// Everything it shows is opened, never executed. It asks before replacing a
// file with a question of its own (Qt's waits in an event loop of its own,
// which stops a run's ticks and blocks every window), says when a name is
// too long for the file system (Qt's dialog then does nothing), and when a
// file cannot be written it says why and stays open for another name. It
// draws its list and its completions by file names alone (see
// FileNameIconProvider), and it leaves out what of Qt's dialog would wait
// in an event loop of its own: the context menus, dragging files, and
// deleting, renaming and making files and folders, whose questions wait
// too.
//
// It is modal to its parent window alone.
class SaveFileDialog : public QFileDialog {
    Q_OBJECT

public:
    // Writes the file; returns why it could not, empty when it could.
    using Writer = std::function<QString(const QString& fileName)>;

    // `suffix`, without its dot, is added to a name that ends otherwise
    // when `always`, else only to a name without a suffix.
    SaveFileDialog(QWidget* parent, const QString& title, const QString& filter, const QString& suffix,
                   bool always, Writer write);

    // The name the dialog would save to now: the selected or typed name with
    // the suffix it needs.
    QString targetName() const;

public slots:
    void accept() override;

private:
    void leaveOutWaitingParts();
    void save(const QString& fileName);
    void tell(const QString& message, const char* name);

    FileNameIconProvider m_icons;
    QString m_suffix;
    bool m_suffixAlways;
    Writer m_write;
    QPointer<QMessageBox> m_box;  // the question or message shown, one at a time
};

}  // namespace tessivarne
