#include "window/chart/SaveFileDialog.h"

#include "platform/FileNames.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QUrl>

namespace tessivarne {

namespace {

// Where the "Look in" list of Qt's dialog keeps each folder's address (the
// role of its URL model).
constexpr int lookInUrlRole = Qt::UserRole + 1;

}  // namespace

SaveFileDialog::SaveFileDialog(QWidget* parent, const QString& title, const QString& filter,
                               const QString& suffix, bool always, Writer write)
    : QFileDialog(parent, title, QString(), filter), m_suffix(suffix), m_suffixAlways(always),
      m_write(std::move(write))
{
    // Set before the event loop delivers the first listing: the model asks
    // its provider for each entry as the listing comes in.
    setIconProvider(&m_icons);
    setOption(QFileDialog::DontUseNativeDialog);
    // Deleting, renaming and making folders: Qt asks its questions about
    // them in event loops of their own.
    setOption(QFileDialog::ReadOnly);
    setAcceptMode(QFileDialog::AcceptSave);
    setFileMode(QFileDialog::AnyFile);
    setDefaultSuffix(suffix);
    setWindowModality(Qt::WindowModal);
    setAttribute(Qt::WA_DeleteOnClose);
    leaveOutWaitingParts();
}

void SaveFileDialog::leaveOutWaitingParts()
{
    // A drag waits in an event loop of its own until the drop.
    for (QAbstractItemView* view : findChildren<QAbstractItemView*>()) {
        view->setDragEnabled(false);
        view->setDragDropMode(QAbstractItemView::NoDragDrop);
    }

    // Qt's context menus are executed, not popped up. The two file lists
    // get one that pops up, with what a save dialog needs of theirs; the
    // others (the places beside them, the columns of the detailed list)
    // none.
    QAction* showHidden = findChild<QAction*>(QStringLiteral("qt_show_hidden_action"));
    for (QWidget* widget : findChildren<QWidget*>()) {
        const Qt::ContextMenuPolicy policy = widget->contextMenuPolicy();
        if (policy != Qt::CustomContextMenu && policy != Qt::ActionsContextMenu)
            continue;
        auto* list = qobject_cast<QAbstractItemView*>(widget);
        const bool fileList = list && showHidden && policy == Qt::CustomContextMenu
            && (widget->objectName() == QLatin1String("listView")
                || widget->objectName() == QLatin1String("treeView"));
        if (!fileList) {
            widget->setContextMenuPolicy(Qt::NoContextMenu);
            continue;
        }
        disconnect(list, &QWidget::customContextMenuRequested, this, nullptr);
        connect(list, &QWidget::customContextMenuRequested, this, [list, showHidden](const QPoint& at) {
            auto* menu = new QMenu(list);
            menu->setAttribute(Qt::WA_DeleteOnClose);
            menu->addAction(showHidden);
            menu->popup(list->viewport()->mapToGlobal(at));
        });
    }

    // "Look in" lists the folders visited before; for one that is gone
    // since, Qt's dialog shows a message that waits. This goes to the folder
    // itself, or says that it is gone.
    auto* lookIn = findChild<QComboBox*>(QStringLiteral("lookInCombo"));
    if (lookIn) {
        disconnect(lookIn, &QComboBox::textActivated, this, nullptr);
        connect(lookIn, &QComboBox::textActivated, this, [this, lookIn](const QString& text) {
            const QString folder = lookIn->currentData(lookInUrlRole).toUrl().toLocalFile();
            if (folder.isEmpty() || QFileInfo(folder).isDir()) {
                setDirectory(folder);
                emit directoryEntered(folder);
            } else {
                tell(tr("The folder %1 no longer exists.").arg(text), "folderGone");
            }
        });
    }
}

QString SaveFileDialog::targetName() const
{
    QString name = selectedFiles().value(0);
    const QString ending = QLatin1Char('.') + m_suffix;
    if (m_suffixAlways && !name.isEmpty() && !name.endsWith(ending, Qt::CaseInsensitive))
        name += ending;
    return name;
}

void SaveFileDialog::accept()
{
    if (m_box && m_box->isVisible())
        return;  // a question or a message is still open
    const QString selected = selectedFiles().value(0);
    if (selected.isEmpty())
        return;
    // A folder (or ".."): Qt's dialog goes there.
    if (QFileInfo(selected).isDir()) {
        QFileDialog::accept();
        return;
    }
    const QString name = targetName();
    const QFileInfo target(name);
    if (target.isDir()) {
        setDirectory(name);
        return;
    }
    if (target.exists()) {
        auto* question =
            new QMessageBox(QMessageBox::Warning, windowTitle(),
                            tr("%1 already exists.\nDo you want to replace it?").arg(target.fileName()),
                            QMessageBox::Yes | QMessageBox::No, this);
        question->setObjectName(QStringLiteral("replaceQuestion"));
        question->setDefaultButton(QMessageBox::No);
        question->setAttribute(Qt::WA_DeleteOnClose);
        question->setWindowModality(Qt::WindowModal);
        connect(question, &QMessageBox::finished, this, [this, question, name] {
            if (question->standardButton(question->clickedButton()) == QMessageBox::Yes)
                save(name);
        });
        m_box = question;
        question->open();
        return;
    }
    const QByteArray encoded = QFile::encodeName(target.fileName());
    const long longest = longestFileName(QFile::encodeName(target.absolutePath()).toStdString());
    if (longest >= 0 && encoded.size() > longest) {
        tell(tr("The name is too long for this folder's file system: it takes names of up to %1 bytes, "
                "and this one has %2.")
                 .arg(longest)
                 .arg(encoded.size()),
             "nameTooLong");
        return;
    }
    save(name);
}

void SaveFileDialog::save(const QString& fileName)
{
    const QString problem = m_write(fileName);
    if (problem.isEmpty())
        QDialog::accept();
    else
        tell(problem, "saveFailed");
}

void SaveFileDialog::tell(const QString& message, const char* name)
{
    auto* box = new QMessageBox(QMessageBox::Warning, windowTitle(), message, QMessageBox::Ok, this);
    box->setObjectName(QLatin1String(name));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    m_box = box;
    box->open();
}

}  // namespace tessivarne
