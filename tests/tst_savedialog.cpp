// The chart window's file dialogs, as a user meets them: the names they save
// to, the folders they open (the last one saved to of each kind, kept
// between starts, else the user's Pictures or Documents), the question before a file is replaced (the
// file a link leads to, when the name is one), the refusal of a name that
// is or leads to a FIFO, a socket, a device or a folder, the messages about
// a name too long and about a file that cannot be written (a full disk, a
// read-only file system, no permission, on a tmpfs of the test's own), each
// opened and never waited for, with nothing half written left behind; and
// a list and completions drawn by the files' names alone, without reading a
// file.

#include "tests/support/FileNodes.h"
#include "tests/support/ScratchMount.h"
#include "tests/support/UseLocale.h"
#include "tests/support/WithoutOverride.h"
#include "window/chart/ChartWindow.h"
#include "window/chart/model/RunHistory.h"
#include "window/saving/SaveFileDialog.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QFile>
#include <QFileSystemModel>
#include <QImageReader>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>

using namespace tessivarne;

namespace {

// A chart window of its own: an empty run, and its store.
struct ChartFixture {
    FieldStore store;
    RunHistory history;
    ChartWindow chart{history, [this] { return readPoint(store); }};
    bool exposed = false;

    ChartFixture()
    {
        chart.show();
        exposed = QTest::qWaitForWindowExposed(&chart);
    }

    // Opens a save dialog as its button does.
    SaveFileDialog* ask(QPushButton* button, const char* name)
    {
        button->click();
        auto* dialog = chart.findChild<SaveFileDialog*>(QLatin1String(name));
        return dialog && QTest::qWaitForWindowExposed(dialog) ? dialog : nullptr;
    }
    SaveFileDialog* askForPicture() { return ask(chart.saveButton(), "savePictureDialog"); }
    SaveFileDialog* askForTable() { return ask(chart.saveTableButton(), "saveTableDialog"); }
};

// Types a name into the dialog's file name, over what it holds.
void typeName(SaveFileDialog* dialog, const QString& name)
{
    if (auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit"))
        edit->setText(name);
}

// The box of that name the dialog shows now (one it closed may linger).
QMessageBox* shownBox(QWidget* dialog, const char* name)
{
    for (QMessageBox* box : dialog->findChildren<QMessageBox*>(QLatin1String(name))) {
        if (box->isVisible())
            return box;
    }
    return nullptr;
}

// Accepts the dialog, as Return or its Save button do. Whatever it opens
// must come back at once: should it wait in an event loop of its own, the
// boxes are closed after a while so that the test ends, and `waited` says so.
void acceptWithoutWaiting(SaveFileDialog* dialog, bool& waited)
{
    waited = false;
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&waited] {
        waited = true;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible())
                box->reject();
        }
    });
    guard.start(3000);
    static_cast<QDialog*>(dialog)->accept();
}

// The dialog's default button, Save.
QPushButton* defaultButton(QWidget* dialog)
{
    for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
        if (button->isDefault())
            return button;
    }
    return nullptr;
}

// The text a box of the dialog shows now, or why there is none.
QString boxText(QWidget* dialog, const char* name)
{
    QMessageBox* box = shownBox(dialog, name);
    return box ? box->text() : QStringLiteral("(no %1 box)").arg(QLatin1String(name));
}

// Every entry of a folder, hidden ones too: a file half written or a
// temporary file left behind shows here.
QStringList entriesOf(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(cannot be read)");
}

bool put(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

}  // namespace

class TestSaveDialog : public QObject {
    Q_OBJECT

private slots:
    void init() { QVERIFY(useLocale("de_DE")); }

    void savedNames_data();
    void savedNames();
    void replaceIsAskedWithoutWaiting();
    void nameTooLongGetsAMessage();
    void unwritableFileGetsAMessage_data();
    void unwritableFileGetsAMessage();
    void listAndCompletionsReadNoFile();
    void nothingWaitsInALoopOfItsOwn();
    void foldersAreOpenedNotSaved();
    void opensInTheFolderLastSavedTo();
    void onlyAFileIsReplaced_data();
    void onlyAFileIsReplaced();
    void linkedFileIsReplacedAndTheLinkKept_data();
    void linkedFileIsReplacedAndTheLinkKept();
    void failedSaveSaysWhy_data();
    void failedSaveSaysWhy();
    void everyNameTooLongIsTold_data();
    void everyNameTooLongIsTold();
};

void TestSaveDialog::savedNames_data()
{
    QTest::addColumn<bool>("picture");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("saved");

    // The picture is PNG whatever the name: a name that does not end in
    // .png gets it.
    QTest::newRow("picture, no suffix") << true << "chart"
                                        << "chart.png";
    QTest::newRow("picture, .png") << true << "chart.png"
                                   << "chart.png";
    QTest::newRow("picture, .PNG") << true << "Chart.PNG"
                                   << "Chart.PNG";
    QTest::newRow("picture, another format's suffix") << true << "x.jpg"
                                                      << "x.jpg.png";
    // The table is text: a name without a suffix gets .tsv, any other
    // stays as typed.
    QTest::newRow("table, no suffix") << false << "run"
                                      << "run.tsv";
    QTest::newRow("table, .txt") << false << "run.txt"
                                 << "run.txt";
}

void TestSaveDialog::savedNames()
{
    QFETCH(bool, picture);
    QFETCH(QString, typed);
    QFETCH(QString, saved);
    ChartFixture f;
    QTemporaryDir dir;
    SaveFileDialog* dialog = picture ? f.askForPicture() : f.askForTable();
    QVERIFY(dialog);
    dialog->setDirectory(dir.path());
    typeName(dialog, typed);
    bool waited = false;
    acceptWithoutWaiting(dialog, waited);
    QVERIFY(!waited);

    const QStringList files = QDir(dir.path()).entryList(QDir::Files);
    QCOMPARE(files, QStringList{saved});
    if (picture) {
        QCOMPARE(QImageReader(dir.filePath(saved)).format(), QByteArray("png"));
    } else {
        QFile file(dir.filePath(saved));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("t\ta\tv_sum\tv\tm\tL\ttau\n"));
    }
    QTRY_VERIFY(!dialog->isVisible());
}

void TestSaveDialog::replaceIsAskedWithoutWaiting()
{
    ChartFixture f;
    QTemporaryDir dir;
    const QString file = dir.filePath("tessivarne-chart.png");
    {
        QFile old(file);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("the old contents");
    }
    SaveFileDialog* dialog = f.askForPicture();
    QVERIFY(dialog);
    typeName(dialog, file);

    // The question is up and Accept has returned: nothing waits for it.
    bool waited = false;
    acceptWithoutWaiting(dialog, waited);
    QVERIFY(!waited);
    QMessageBox* question = shownBox(dialog, "replaceQuestion");
    QVERIFY(question);
    QVERIFY(question->text().contains("tessivarne-chart.png"));
    QCOMPARE(question->windowModality(), Qt::WindowModal);
    QCOMPARE(question->defaultButton(), question->button(QMessageBox::No));
    // Modal to the dialog, and it to the chart window, which belongs to no
    // other window: the main window stays free.
    QCOMPARE(question->parentWidget(), dialog);
    QCOMPARE(dialog->parentWidget(), &f.chart);
    QCOMPARE(f.chart.parentWidget(), nullptr);
    QVERIFY(!f.chart.windowHandle()->transientParent());

    // No: the file is left alone, the dialog stays for another name.
    question->button(QMessageBox::No)->click();
    QTRY_VERIFY(!shownBox(dialog, "replaceQuestion"));
    QVERIFY(dialog->isVisible());
    {
        QFile old(file);
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("the old contents"));
    }

    // Yes: the picture replaces it.
    acceptWithoutWaiting(dialog, waited);
    QVERIFY(!waited);
    question = shownBox(dialog, "replaceQuestion");
    QVERIFY(question);
    question->button(QMessageBox::Yes)->click();
    QTRY_VERIFY(!dialog->isVisible());
    QCOMPARE(QImageReader(file).format(), QByteArray("png"));
}

void TestSaveDialog::nameTooLongGetsAMessage()
{
    ChartFixture f;
    QTemporaryDir dir;
    const long longest = pathconf(QFile::encodeName(dir.path()).constData(), _PC_NAME_MAX);
    QVERIFY(longest > 0);
    SaveFileDialog* dialog = f.askForPicture();
    QVERIFY(dialog);
    dialog->setDirectory(dir.path());
    typeName(dialog, QString(int(longest) + 45, QLatin1Char('n')) + ".png");
    bool waited = false;
    acceptWithoutWaiting(dialog, waited);
    QVERIFY(!waited);

    QMessageBox* message = shownBox(dialog, "nameTooLong");
    QVERIFY2(message, "a name too long for the file system got no message");
    QVERIFY(message->text().contains(QString::number(longest)));
    QCOMPARE(message->windowModality(), Qt::WindowModal);
    QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    message->accept();
    QVERIFY(dialog->isVisible());  // for a shorter name
}

void TestSaveDialog::unwritableFileGetsAMessage_data()
{
    QTest::addColumn<bool>("picture");
    QTest::addColumn<QString>("name");  // in the scratch folder
    QTest::addColumn<int>("error");
    QTest::newRow("picture, no such folder") << true << "no such folder/chart.png" << ENOENT;
    QTest::newRow("table, no such folder") << false << "no such folder/run.tsv" << ENOENT;
    // Links that lead to each other, which no question can name a file of.
    QTest::newRow("picture, loop of links") << true << "loop.png" << ELOOP;
    QTest::newRow("table, loop of links") << false << "loop.tsv" << ELOOP;
}

void TestSaveDialog::unwritableFileGetsAMessage()
{
    QFETCH(bool, picture);
    QFETCH(QString, name);
    QFETCH(int, error);
    ChartFixture f;
    QTemporaryDir dir;
    const QString file = dir.filePath(name);
    if (error == ELOOP)
        QVERIFY(makeLink("again", file) && makeLink(name, dir.filePath("again")));
    SaveFileDialog* dialog = picture ? f.askForPicture() : f.askForTable();
    QVERIFY(dialog);
    typeName(dialog, file);
    bool waited = false;
    acceptWithoutWaiting(dialog, waited);
    QVERIFY(!waited);

    QMessageBox* message = shownBox(dialog, "saveFailed");
    QVERIFY(message);
    QVERIFY2(message->text().contains(QDir::toNativeSeparators(file)), qPrintable(message->text()));
    QVERIFY2(message->text().contains(QString::fromLocal8Bit(std::strerror(error))),
             qPrintable(message->text()));
    QVERIFY(message->text().startsWith(picture ? "The picture" : "The table"));
    QCOMPARE(fileTypeAt(file), error == ELOOP ? mode_t(S_IFLNK) : mode_t(0));
    QVERIFY(dialog->isVisible());
}

void TestSaveDialog::listAndCompletionsReadNoFile()
{
    // Files whose type their names do not tell: Qt's own dialog opens each
    // to look at its contents (a file whose reading never ends then holds
    // the program). The kernel tells every opening of a file in the folder.
    ChartFixture f;
    QTemporaryDir dir;
    const QStringList names{"blob.zzq", "data", "notes.txt", "picture.png"};
    for (const QString& name : names) {
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("\x89PNG\r\n\x1a\n some bytes");
    }
    const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    QVERIFY(watch >= 0);
    const auto closeWatch = qScopeGuard([watch] { close(watch); });
    QVERIFY(inotify_add_watch(watch, QFile::encodeName(dir.path()).constData(), IN_OPEN | IN_ACCESS) >= 0);

    SaveFileDialog* dialog = f.askForTable();
    QVERIFY(dialog);
    auto* types = dialog->findChild<QComboBox*>("fileType");
    QVERIFY(types);
    types->setCurrentIndex(types->findText("All files (*)"));
    dialog->setDirectory(dir.path());
    // The detailed list, which shows each file's type too.
    auto* list = dialog->findChild<QAbstractItemView*>("fileList");
    QVERIFY(list);
    QTRY_COMPARE(list->model()->rowCount(list->rootIndex()), int(names.size()));
    for (int row = 0; row < names.size(); ++row) {
        for (int column = 0; column < list->model()->columnCount(list->rootIndex()); ++column) {
            const QModelIndex index = list->model()->index(row, column, list->rootIndex());
            list->model()->data(index, Qt::DecorationRole);
            list->model()->data(index, Qt::DisplayRole);
        }
    }
    // Completions as a name is typed.
    auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
    QVERIFY(name && name->completer());
    name->clear();
    QTest::keyClicks(name, dir.path() + "/");
    QTest::keyClicks(name, "b");
    QTRY_VERIFY(name->completer()->popup()->isVisible());
    QCOMPARE(name->completer()->currentCompletion(), QStringLiteral("blob.zzq"));
    QTest::qWait(300);

    QStringList opened;
    alignas(inotify_event) char buffer[4096];
    for (;;) {
        const ssize_t length = read(watch, buffer, sizeof buffer);
        if (length <= 0)
            break;
        for (char* at = buffer; at < buffer + length;) {
            const auto* event = reinterpret_cast<const inotify_event*>(at);
            if (event->len > 0 && !(event->mask & IN_ISDIR))
                opened << QString::fromLocal8Bit(event->name);
            at += sizeof(inotify_event) + event->len;
        }
    }
    QVERIFY2(opened.isEmpty(), qPrintable("opened: " + opened.join(", ")));
}

void TestSaveDialog::nothingWaitsInALoopOfItsOwn()
{
    // Qt's dialog executes its context menus and asks its questions about
    // deleting, renaming and new folders in event loops of their own, and a
    // drag waits in one until the drop: each would stop a run's ticks. The
    // lists pop a menu up instead, and files are not dragged, deleted,
    // renamed or made here.
    ChartFixture f;
    QTemporaryDir dir;
    QFile(dir.filePath("old.png")).open(QIODevice::WriteOnly);
    QFile(dir.filePath(".hidden.png")).open(QIODevice::WriteOnly);
    SaveFileDialog* dialog = f.askForPicture();
    QVERIFY(dialog);
    dialog->setDirectory(dir.path());
    for (QAbstractItemView* view : dialog->findChildren<QAbstractItemView*>()) {
        QVERIFY2(!view->dragEnabled(), qPrintable(view->objectName()));
        QCOMPARE(view->dragDropMode(), QAbstractItemView::NoDragDrop);
    }
    for (QWidget* w : dialog->findChildren<QWidget*>())
        QVERIFY2(w->contextMenuPolicy() != Qt::ActionsContextMenu, qPrintable(w->objectName()));

    auto* list = dialog->findChild<QAbstractItemView*>("fileList");
    QVERIFY(list);
    auto* files = qobject_cast<QFileSystemModel*>(list->model());
    QVERIFY(files && files->isReadOnly());
    QTRY_COMPARE(list->model()->rowCount(list->rootIndex()), 1);
    bool waited = false;
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&waited] {
        waited = true;
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
    });
    guard.start(3000);
    emit list->customContextMenuRequested(QPoint(5, 5));
    QVERIFY(!waited);
    QTRY_VERIFY(QApplication::activePopupWidget());
    // What the menu has: hidden files shown, or not.
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QCOMPARE(menu->actions().size(), 1);
    menu->actions().first()->trigger();
    QTRY_COMPARE(list->model()->rowCount(list->rootIndex()), 2);
    menu->close();
}

void TestSaveDialog::opensInTheFolderLastSavedTo()
{
    // The test's own home (tests/environment.sh), with the desktop's
    // folders for pictures and documents; started in another folder.
    QSettings().clear();
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QVERIFY(pictures != documents);
    QVERIFY(QDir().mkpath(pictures));
    QVERIFY(QDir().mkpath(documents));
    QTemporaryDir elsewhere;
    QTemporaryDir savedTo;
    const QString started = QDir::currentPath();
    QVERIFY(QDir::setCurrent(elsewhere.path()));
    const auto opensIn = [](SaveFileDialog* dialog) {
        const QString folder = dialog ? dialog->directory() : QStringLiteral("(no dialog)");
        delete dialog;  // gone at once, for the next to be found by its name
        return folder;
    };
    {
        ChartFixture first;
        QCOMPARE(opensIn(first.askForPicture()), pictures);
        QCOMPARE(opensIn(first.askForTable()), documents);
        SaveFileDialog* dialog = first.askForPicture();
        QVERIFY(dialog);
        dialog->setDirectory(savedTo.path());
        typeName(dialog, "chart");
        bool waited = false;
        acceptWithoutWaiting(dialog, waited);
        QVERIFY(QFile::exists(savedTo.filePath("chart.png")));
    }
    // A window of the next start: the picture's folder kept, the table's
    // its own.
    {
        ChartFixture next;
        QCOMPARE(opensIn(next.askForPicture()), savedTo.path());
        QCOMPARE(opensIn(next.askForTable()), documents);
    }
    // That folder gone, and then the desktop's too: the desktop's, then home.
    QVERIFY(savedTo.remove());
    ChartFixture later;
    QCOMPARE(opensIn(later.askForPicture()), pictures);
    QVERIFY(QDir(pictures).removeRecursively());
    QCOMPARE(opensIn(later.askForPicture()), QDir::homePath());
    QVERIFY(QDir::setCurrent(started));
}

void TestSaveDialog::foldersAreOpenedNotSaved()
{
    // A folder's name typed and saved, Return or a double click on a folder
    // in the list, and a folder typed in "Look in" each open the folder;
    // Backspace in the list and the parent button go up. A folder that is
    // not there is told, in a message opened and not waited for.
    ChartFixture f;
    QTemporaryDir dir;
    const QString top = QDir(dir.path()).canonicalPath();
    QVERIFY(QDir(top).mkpath("inner/deeper"));
    SaveFileDialog* dialog = f.askForTable();
    QVERIFY(dialog);
    dialog->setDirectory(top);
    bool waited = false;

    typeName(dialog, "inner");
    acceptWithoutWaiting(dialog, waited);
    QVERIFY(!waited);
    QCOMPARE(dialog->directory(), top + "/inner");
    auto* list = dialog->findChild<QAbstractItemView*>("fileList");
    QVERIFY(list);
    QTRY_COMPARE(list->model()->rowCount(list->rootIndex()), 1);
    list->setCurrentIndex(list->model()->index(0, 0, list->rootIndex()));
    QTest::keyClick(list, Qt::Key_Return);
    QCOMPARE(dialog->directory(), top + "/inner/deeper");
    QTest::keyClick(list, Qt::Key_Backspace);
    QCOMPARE(dialog->directory(), top + "/inner");
    dialog->findChild<QAbstractButton*>("parentFolder")->click();
    QCOMPARE(dialog->directory(), top);

    auto* folder = dialog->findChild<QLineEdit*>("folderEdit");
    QVERIFY(folder);
    folder->setText(top + "/inner/deeper");
    QTest::keyClick(folder, Qt::Key_Return);
    QCOMPARE(dialog->directory(), top + "/inner/deeper");
    folder->setText(top + "/gone");
    QTest::keyClick(folder, Qt::Key_Return);
    QVERIFY2(boxText(dialog, "noFolder").contains(top + "/gone"), qPrintable(boxText(dialog, "noFolder")));
    QCOMPARE(dialog->directory(), top + "/inner/deeper");

    QVERIFY(dialog->isVisible());
    QCOMPARE(entriesOf(top), QStringList{"inner"});
    QCOMPARE(entriesOf(top + "/inner"), QStringList{"deeper"});
}

void TestSaveDialog::onlyAFileIsReplaced_data()
{
    // Names that are, or lead to, what saving must not replace: each is
    // refused with a message that says what it is, before any question.
    // A device is made here with the numbers of /dev/full, so that a faulty
    // save replaces this one and not the system's.
    QTest::addColumn<bool>("picture");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("node");  // what stands there, made by the test
    QTest::addColumn<QString>("link");  // the typed name's link to it, if any
    QTest::addColumn<QString>("word");  // what the message calls it
    for (const bool picture : {true, false}) {
        const char* what = picture ? "picture" : "table";
        const QString suffix = picture ? ".png" : ".tsv";
        for (const QString kind : {"fifo", "socket", "device"}) {
            const QString word = kind == "fifo" ? "FIFO" : kind;
            QTest::addRow("%s, %s", what, qPrintable(kind))
                << picture << kind + suffix << kind + suffix << "" << word;
            QTest::addRow("%s, link to a %s", what, qPrintable(kind))
                << picture << "to" + kind + suffix << kind + suffix << "to" + kind + suffix << word;
        }
        // A folder typed as it is opens; one that the added suffix names
        // is refused.
        QTest::addRow("%s, folder by the suffix", what) << picture << "pics"
                                                        << "pics" + suffix << ""
                                                        << "folder";
        QTest::addRow("%s, link to a folder by the suffix", what) << picture << "data"
                                                                  << "folder"
                                                                  << "data" + suffix << "folder";
    }
}

void TestSaveDialog::onlyAFileIsReplaced()
{
    QFETCH(bool, picture);
    QFETCH(QString, typed);
    QFETCH(QString, node);
    QFETCH(QString, link);
    QFETCH(QString, word);
    QTemporaryDir dir;
    const QString nodePath = dir.filePath(node);
    std::optional<BoundSocket> socket;
    if (word == "FIFO")
        QVERIFY(makeFifo(nodePath));
    if (word == "socket")
        QVERIFY(socket.emplace(nodePath).bound());
    if (word == "folder")
        QVERIFY(QDir(dir.path()).mkdir(node));
    if (word == "device" && !makeDevice(nodePath))
        QSKIP("cannot make a device here (needs root)");
    if (!link.isEmpty())
        QVERIFY(makeLink(node, dir.filePath(link)));
    const mode_t type = fileTypeAt(nodePath);
    const QStringList entries = entriesOf(dir.path());

    ChartFixture f;
    auto* dialog = picture ? f.askForPicture() : f.askForTable();
    QVERIFY(dialog);
    typeName(dialog, dir.filePath(typed));
    bool waited = false;
    acceptWithoutWaiting(dialog, waited);
    QVERIFY(!waited);
    // Should a replace question come, it is answered as the user would.
    if (QMessageBox* question = shownBox(dialog, "replaceQuestion")) {
        question->button(QMessageBox::Yes)->click();
        QCoreApplication::processEvents();
    }

    QCOMPARE(fileTypeAt(nodePath), type);
    QCOMPARE(entriesOf(dir.path()), entries);
    const QString message = boxText(dialog, "refused");
    QVERIFY2(message.contains(QFileInfo(typed).fileName()) && message.contains(word), qPrintable(message));
    if (!link.isEmpty())
        QVERIFY2(message.contains(QDir::toNativeSeparators(nodePath)), qPrintable(message));
    QVERIFY(dialog->isVisible());  // for another name
}

void TestSaveDialog::linkedFileIsReplacedAndTheLinkKept_data()
{
    QTest::addColumn<bool>("picture");
    QTest::addColumn<bool>("existing");
    QTest::newRow("picture, link to a file") << true << true;
    QTest::newRow("picture, link to a name not taken") << true << false;
    QTest::newRow("table, link to a file") << false << true;
    QTest::newRow("table, link to a name not taken") << false << false;
}

void TestSaveDialog::linkedFileIsReplacedAndTheLinkKept()
{
    // The question says which file will be written: where the link leads.
    QFETCH(bool, picture);
    QFETCH(bool, existing);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir("kept"));
    const QString suffix = picture ? ".png" : ".tsv";
    const QString target = QDir(dir.path()).canonicalPath() + "/kept/saved" + suffix;
    const QString link = dir.filePath("link" + suffix);
    QVERIFY(makeLink("kept/saved" + suffix, link));
    if (existing)
        QVERIFY(put(target, "the old contents"));

    ChartFixture f;
    auto* dialog = picture ? f.askForPicture() : f.askForTable();
    QVERIFY(dialog);
    typeName(dialog, link);
    bool waited = false;
    acceptWithoutWaiting(dialog, waited);
    QVERIFY(!waited);
    QMessageBox* question = shownBox(dialog, "replaceQuestion");
    QVERIFY2(question, "no question before saving through a link");
    QVERIFY2(question->text().contains(QDir::toNativeSeparators(target)), qPrintable(question->text()));
    question->button(QMessageBox::Yes)->click();
    QTRY_VERIFY(!dialog->isVisible());

    QCOMPARE(fileTypeAt(link), mode_t(S_IFLNK));
    if (picture)
        QCOMPARE(QImageReader(target).format(), QByteArray("png"));
    else
        QCOMPARE(contentsOf(target), QByteArray("t\ta\tv_sum\tv\tm\tL\ttau\n"));
    QCOMPARE(entriesOf(dir.filePath("kept")), QStringList{"saved" + suffix});
}

void TestSaveDialog::failedSaveSaysWhy_data()
{
    QTest::addColumn<bool>("picture");
    QTest::addColumn<QString>("place");
    QTest::addColumn<int>("error");
    for (const bool picture : {true, false}) {
        const char* what = picture ? "picture" : "table";
        QTest::addRow("%s, full disk", what) << picture << "full" << ENOSPC;
        QTest::addRow("%s, read-only file system", what) << picture << "read-only" << EROFS;
        QTest::addRow("%s, folder without write permission", what) << picture << "locked" << EACCES;
    }
}

void TestSaveDialog::failedSaveSaysWhy()
{
    // In the system's words, for the picture as for the table, with nothing
    // half written left behind.
    QFETCH(bool, picture);
    QFETCH(QString, place);
    QFETCH(int, error);
    // Only a full disk and a read-only one need a file system of their own.
    ScratchMount mount(64 * 1024, place == "full" || place == "read-only");
    if (!mount.ready())
        QSKIP(mount.skipReason().constData());
    if (place == "full")
        QVERIFY(mount.fill());
    if (place == "read-only")
        QVERIFY(mount.makeReadOnly());
    if (place == "locked")
        QVERIFY(QFile::setPermissions(mount.folder(), QFile::ReadOwner | QFile::ExeOwner));
    const QStringList entries = entriesOf(mount.folder());

    ChartFixture f;
    auto* dialog = picture ? f.askForPicture() : f.askForTable();
    QVERIFY(dialog);
    typeName(dialog, mount.filePath(picture ? "chart.png" : "run.tsv"));
    bool waited = false;
    {
        const WithoutOverride asAUser;
        acceptWithoutWaiting(dialog, waited);
    }
    QVERIFY(!waited);
    const QString message = boxText(dialog, "saveFailed");
    QVERIFY2(message.contains(QString::fromLocal8Bit(std::strerror(error))), qPrintable(message));
    QCOMPARE(entriesOf(mount.folder()), entries);
    QVERIFY(dialog->isVisible());
}

void TestSaveDialog::everyNameTooLongIsTold_data()
{
    // One byte over the file system's longest name, in ASCII or in two-byte
    // characters, typed or with the suffix the dialog adds.
    QTest::addColumn<bool>("picture");
    QTest::addColumn<QString>("stem");  // repeated to the length
    QTest::addColumn<QString>("suffix");
    QTest::newRow("table, ASCII") << false << "n"
                                  << ".tsv";
    QTest::newRow("table, two-byte characters") << false << "é"
                                                << ".tsv";
    QTest::newRow("picture, ASCII with the suffix added") << true << "n"
                                                          << "";
}

void TestSaveDialog::everyNameTooLongIsTold()
{
    QFETCH(bool, picture);
    QFETCH(QString, stem);
    QFETCH(QString, suffix);
    QTemporaryDir dir;
    const long longest = pathconf(QFile::encodeName(dir.path()).constData(), _PC_NAME_MAX);
    QVERIFY(longest > 0);
    const long stemBytes = longest + 1 - 4;  // with ".tsv" or ".png"
    const qsizetype stemBytesEach = QFile::encodeName(stem).size();
    QCOMPARE(stemBytes % stemBytesEach, 0);
    const QString typed = stem.repeated(stemBytes / stemBytesEach) + suffix;

    ChartFixture f;
    auto* dialog = picture ? f.askForPicture() : f.askForTable();
    QVERIFY(dialog);
    dialog->setDirectory(dir.path());
    auto* name = dialog->template findChild<QLineEdit*>("fileNameEdit");
    QVERIFY(name);
    name->setText(typed);
    // Save, as the user clicks it.
    QPushButton* save = defaultButton(dialog);
    QVERIFY(save);
    QVERIFY2(save->isEnabled(), "Save is greyed out");
    QTest::mouseClick(save, Qt::LeftButton);

    const QString message = boxText(dialog, "nameTooLong");
    QVERIFY2(message.contains(QString::number(longest)) && message.contains(QString::number(longest + 1)),
             qPrintable(message));
    QVERIFY(entriesOf(dir.path()).isEmpty());
    QVERIFY(dialog->isVisible());
}

QTEST_MAIN(TestSaveDialog)
#include "tst_savedialog.moc"
