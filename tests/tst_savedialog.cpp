// The chart window's file dialogs, as a user meets them: the names they save
// to, the question before a file is replaced, the messages about a name too
// long and about a file that cannot be written, each opened and never
// waited for; and a list and completions drawn by the files' names alone,
// without reading a file.

#include "tests/support/UseLocale.h"
#include "window/chart/ChartWindow.h"
#include "window/chart/model/RunHistory.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QFile>
#include <QFileDialog>
#include <QImageReader>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>
#include <memory>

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
    QFileDialog* ask(QPushButton* button, const char* name)
    {
        button->click();
        auto* dialog = chart.findChild<QFileDialog*>(QLatin1String(name));
        return dialog && QTest::qWaitForWindowExposed(dialog) ? dialog : nullptr;
    }
    QFileDialog* askForPicture() { return ask(chart.saveButton(), "savePictureDialog"); }
    QFileDialog* askForTable() { return ask(chart.saveTableButton(), "saveTableDialog"); }
};

// Types a name into the dialog's file name, over what it holds.
void typeName(QFileDialog* dialog, const QString& name)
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
void acceptWithoutWaiting(QFileDialog* dialog, bool& waited)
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
    QFileDialog* dialog = picture ? f.askForPicture() : f.askForTable();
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
    QFileDialog* dialog = f.askForPicture();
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
    QFileDialog* dialog = f.askForPicture();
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
    QTest::newRow("picture") << true;
    QTest::newRow("table") << false;
}

void TestSaveDialog::unwritableFileGetsAMessage()
{
    QFETCH(bool, picture);
    ChartFixture f;
    QTemporaryDir dir;
    QFileDialog* dialog = picture ? f.askForPicture() : f.askForTable();
    QVERIFY(dialog);
    const QString file = dir.filePath(picture ? "no such folder/chart.png" : "no such folder/run.tsv");
    typeName(dialog, file);
    bool waited = false;
    acceptWithoutWaiting(dialog, waited);
    QVERIFY(!waited);

    QMessageBox* message = shownBox(dialog, "saveFailed");
    QVERIFY(message);
    QVERIFY2(message->text().contains(QDir::toNativeSeparators(file)), qPrintable(message->text()));
    QVERIFY(message->text().startsWith(picture ? "The picture" : "The table"));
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

    QFileDialog* dialog = f.askForPicture();
    QVERIFY(dialog);
    dialog->setNameFilter("All files (*)");
    dialog->setDirectory(dir.path());
    // The detailed list, which shows each file's type too.
    dialog->setViewMode(QFileDialog::Detail);
    auto* list = dialog->findChild<QAbstractItemView*>("treeView");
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
    QFileDialog* dialog = f.askForPicture();
    QVERIFY(dialog);
    dialog->setDirectory(dir.path());
    QVERIFY(dialog->testOption(QFileDialog::ReadOnly));
    for (QAbstractItemView* view : dialog->findChildren<QAbstractItemView*>()) {
        QVERIFY2(!view->dragEnabled(), qPrintable(view->objectName()));
        QCOMPARE(view->dragDropMode(), QAbstractItemView::NoDragDrop);
    }
    for (QWidget* w : dialog->findChildren<QWidget*>())
        QVERIFY2(w->contextMenuPolicy() != Qt::ActionsContextMenu, qPrintable(w->objectName()));

    auto* list = dialog->findChild<QAbstractItemView*>("listView");
    QVERIFY(list);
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
    QApplication::activePopupWidget()->close();
}

QTEST_MAIN(TestSaveDialog)
#include "tst_savedialog.moc"
