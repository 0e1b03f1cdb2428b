#include "window/saving/SaveFileDialog.h"

#include "platform/FileNames.h"
#include "platform/SaveTarget.h"
#include "window/keys/Keys.h"
#include "window/saving/FileNameCompleter.h"
#include "window/saving/SaveTargetText.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QTreeView>

namespace tessivarne {

namespace {

// The patterns of a file type as the filter lists it: "Tables (*.tsv
// *.txt)" has *.tsv and *.txt.
QStringList patternsOf(const QString& type)
{
    const qsizetype open = type.lastIndexOf(u'(');
    const qsizetype close = type.lastIndexOf(u')');
    if (open < 0 || close < open)
        return {QStringLiteral("*")};
    return type.mid(open + 1, close - open - 1).split(u' ', Qt::SkipEmptyParts);
}

QToolButton* folderButton(QStyle::StandardPixmap icon, const QString& name, const char* objectName)
{
    auto* button = new QToolButton;
    button->setObjectName(QLatin1String(objectName));
    button->setIcon(QApplication::style()->standardIcon(icon));
    button->setToolTip(name);
    button->setAccessibleName(name);
    button->setAutoRaise(true);
    return button;
}

}  // namespace

SaveFileDialog::SaveFileDialog(QWidget* parent, const QString& title, const QString& filter,
                               const QString& suffix, bool always, Writer write)
    : QDialog(parent), m_suffix(suffix), m_suffixAlways(always), m_write(std::move(write))
{
    setWindowTitle(title);
    setWindowModality(Qt::WindowModal);
    setAttribute(Qt::WA_DeleteOnClose);
    m_files = new QFileSystemModel(this);
    // Set before the first listing comes in: the model asks its provider
    // for each entry as it comes. The model is read-only (its default):
    // nothing is renamed or dropped in it.
    m_files->setIconProvider(&m_icons);
    m_files->setFilter(QDir::AllDirs | QDir::Files | QDir::Drives | QDir::NoDotAndDotDot);
    m_files->setNameFilterDisables(false);  // files of other types are left out, not greyed
    auto* layout = new QGridLayout(this);
    addFolderBar(layout);
    addFileList(layout);
    addNameAndType(layout, filter);
    setDirectory(QDir::homePath());
    m_name->setFocus();
    resize(760, 500);
}

SaveFileDialog::~SaveFileDialog()
{
    // The model's thread asks the icon provider, a member, which goes
    // before the children do: the model (and its thread) goes first.
    delete m_files;
}

void SaveFileDialog::addFolderBar(QGridLayout* layout)
{
    m_folderEdit = new QLineEdit;
    m_folderEdit->setObjectName(QStringLiteral("folderEdit"));
    m_folderEdit->installEventFilter(this);
    auto* label = new QLabel(Keys::label(Key::lookIn));
    label->setBuddy(m_folderEdit);
    m_parentButton = folderButton(QStyle::SP_FileDialogToParent, tr("Parent folder"), "parentFolder");
    connect(m_parentButton, &QToolButton::clicked, this, &SaveFileDialog::goToParent);
    QToolButton* home = folderButton(QStyle::SP_DirHomeIcon, tr("Home folder"), "homeFolder");
    connect(home, &QToolButton::clicked, this, [this] { setDirectory(QDir::homePath()); });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_parentButton);
    buttons->addWidget(home);
    layout->addWidget(label, 0, 0);
    layout->addWidget(m_folderEdit, 0, 1);
    layout->addLayout(buttons, 0, 2);
}

void SaveFileDialog::addFileList(QGridLayout* layout)
{
    m_list = new QTreeView;
    m_list->setObjectName(QStringLiteral("fileList"));
    m_list->setAccessibleName(tr("Files"));
    m_list->setModel(m_files);
    m_list->setRootIsDecorated(false);
    m_list->setItemsExpandable(false);
    m_list->setUniformRowHeights(true);
    m_list->setSortingEnabled(true);
    m_list->sortByColumn(0, Qt::AscendingOrder);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->header()->resizeSection(0, 320);
    m_list->installEventFilter(this);
    connect(m_list, &QTreeView::activated, this, &SaveFileDialog::openEntry);
    connect(m_list->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &SaveFileDialog::showEntryName);
    // Its context menu is popped up: QMenu::exec() would wait in an event
    // loop of its own.
    m_list->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_list, &QWidget::customContextMenuRequested, this, &SaveFileDialog::popUpListMenu);
    m_showHidden = new QAction(Keys::label(Key::hiddenFiles), this);
    m_showHidden->setObjectName(QStringLiteral("showHidden"));
    m_showHidden->setCheckable(true);
    m_showHidden->setShortcuts(Keys::shortcuts(Key::hiddenFiles));
    m_showHidden->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(m_showHidden);
    connect(m_showHidden, &QAction::toggled, this, [this](bool shown) {
        m_files->setFilter(shown ? m_files->filter() | QDir::Hidden : m_files->filter() & ~QDir::Hidden);
    });
    layout->addWidget(m_list, 1, 0, 1, 3);
}

void SaveFileDialog::addNameAndType(QGridLayout* layout, const QString& filter)
{
    m_name = new QLineEdit;
    m_name->setObjectName(QStringLiteral("fileNameEdit"));
    m_completer = new FileNameCompleter(m_files, this);
    m_name->setCompleter(m_completer);
    auto* nameLabel = new QLabel(Keys::label(Key::fileName));
    nameLabel->setBuddy(m_name);
    m_types = new QComboBox;
    m_types->setObjectName(QStringLiteral("fileType"));
    m_types->addItems(filter.split(QStringLiteral(";;"), Qt::SkipEmptyParts));
    auto* typeLabel = new QLabel(Keys::label(Key::fileType));
    typeLabel->setBuddy(m_types);
    connect(m_types, &QComboBox::currentIndexChanged, this, &SaveFileDialog::useFileType);
    useFileType(0);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel, Qt::Vertical);
    m_saveButton = buttons->button(QDialogButtonBox::Save);
    m_saveButton->setDefault(true);
    m_saveButton->setEnabled(false);
    // Greyed out only while there is no name: any other name that cannot be
    // saved is told why.
    connect(m_name, &QLineEdit::textChanged, this,
            [this](const QString& text) { m_saveButton->setEnabled(!text.isEmpty()); });
    connect(buttons, &QDialogButtonBox::accepted, this, &SaveFileDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &SaveFileDialog::reject);
    layout->addWidget(nameLabel, 2, 0);
    layout->addWidget(m_name, 2, 1);
    layout->addWidget(typeLabel, 3, 0);
    layout->addWidget(m_types, 3, 1);
    layout->addWidget(buttons, 2, 2, 2, 1);
}

void SaveFileDialog::setDirectory(const QString& folder)
{
    m_folder = QDir::cleanPath(QDir(m_folder).absoluteFilePath(folder));
    m_list->setRootIndex(m_files->setRootPath(m_folder));
    m_completer->setFolder(m_folder);
    m_folderEdit->setText(SaveTargetText::inWords(m_folder));
    m_parentButton->setEnabled(!QDir(m_folder).isRoot());
}

void SaveFileDialog::goToParent()
{
    setDirectory(QFileInfo(m_folder).path());
}

void SaveFileDialog::selectFile(const QString& name)
{
    QString shown = name;
    if (QDir::isAbsolutePath(name)) {
        setDirectory(QFileInfo(name).path());
        shown = QFileInfo(name).fileName();
    }
    m_name->setText(shown);
    // The name without its suffix is selected, to be typed over.
    const qsizetype dot = shown.lastIndexOf(u'.');
    m_name->setSelection(0, dot > 0 ? dot : shown.size());
}

QString SaveFileDialog::typedPath() const
{
    QString typed = m_name->text();
    if (typed.isEmpty())
        return typed;
    // "~" as a shell reads it, for the home folder.
    if (typed == u'~' || typed.startsWith(QStringLiteral("~/")))
        typed = QDir::homePath() + typed.mid(1);
    return QDir(m_folder).absoluteFilePath(typed);
}

QString SaveFileDialog::targetName() const
{
    QString name = typedPath();
    const QString fileName = QFileInfo(name).fileName();
    const QString ending = QLatin1Char('.') + m_suffix;
    const bool suffixNeeded =
        m_suffixAlways ? !fileName.endsWith(ending, Qt::CaseInsensitive) : !fileName.contains(u'.');
    if (!fileName.isEmpty() && suffixNeeded)
        name += ending;
    return name;
}

void SaveFileDialog::accept()
{
    if (m_box && m_box->isVisible())
        return;  // a question or a message is still open
    const QString typed = typedPath();
    if (typed.isEmpty())
        return;
    // A folder as typed (or ".."): the dialog goes there.
    if (QFileInfo(typed).isDir()) {
        setDirectory(typed);
        m_name->clear();
        return;
    }
    const QString name = targetName();
    if (const QString tooLong = nameTooLong(name); !tooLong.isEmpty()) {
        tell(tooLong, "nameTooLong");
        return;
    }
    // A name that cannot be followed is told why when it is saved.
    const SaveTarget target(QFile::encodeName(name).toStdString());
    if (target.error() == 0 && !target.writable()) {
        tell(SaveTargetText::refusal(name, target), "refused");
        return;
    }
    const QString question = SaveTargetText::question(name, target);
    if (question.isEmpty())
        save(name);
    else
        ask(question, name);
}

bool SaveFileDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    // Return in the list opens the entry, and in the folder field goes to
    // the folder, rather than saving as the dialog's default button does;
    // Backspace in the list goes up.
    const int key = static_cast<QKeyEvent*>(event)->key();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (watched == m_list && enter)
        openEntry(m_list->currentIndex());
    else if (watched == m_list && key == Qt::Key_Backspace)
        goToParent();
    else if (watched == m_folderEdit && enter)
        goToTypedFolder();
    else
        return QDialog::eventFilter(watched, event);
    return true;
}

void SaveFileDialog::openEntry(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    if (m_files->isDir(index)) {
        setDirectory(m_files->filePath(index));
        return;
    }
    m_name->setText(m_files->fileName(index));
    accept();
}

void SaveFileDialog::showEntryName(const QModelIndex& index)
{
    if (index.isValid() && !m_files->isDir(index))
        m_name->setText(m_files->fileName(index));
}

void SaveFileDialog::goToTypedFolder()
{
    const QString typed = QDir(m_folder).absoluteFilePath(QDir::fromNativeSeparators(m_folderEdit->text()));
    if (QFileInfo(typed).isDir())
        setDirectory(typed);
    else
        tell(tr("There is no folder at %1.").arg(SaveTargetText::inWords(typed)), "noFolder");
}

void SaveFileDialog::useFileType(int index)
{
    m_files->setNameFilters(patternsOf(m_types->itemText(index)));
}

void SaveFileDialog::popUpListMenu(const QPoint& at)
{
    auto* menu = new QMenu(m_list);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(m_showHidden);
    menu->popup(m_list->viewport()->mapToGlobal(at));
}

QString SaveFileDialog::nameTooLong(const QString& name) const
{
    const QFileInfo file(name);
    const qsizetype bytes = QFile::encodeName(file.fileName()).size();
    const long longest = longestFileName(QFile::encodeName(file.absolutePath()).toStdString());
    if (longest < 0 || bytes <= longest)
        return {};
    return tr("The name is too long for this folder's file system: it takes names of up to %1 bytes, and "
              "this one has %2.")
        .arg(longest)
        .arg(bytes);
}

void SaveFileDialog::ask(const QString& question, const QString& fileName)
{
    auto* box = new QMessageBox(QMessageBox::Warning, windowTitle(), question,
                                QMessageBox::Yes | QMessageBox::No, this);
    box->setObjectName(QStringLiteral("replaceQuestion"));
    box->setDefaultButton(QMessageBox::No);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    connect(box, &QMessageBox::finished, this, [this, box, fileName] {
        if (box->standardButton(box->clickedButton()) == QMessageBox::Yes)
            save(fileName);
    });
    m_box = box;
    box->open();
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
