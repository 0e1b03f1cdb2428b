// The two programs as command-line tools: --help and --version need no
// display, and the window program without one says so in one line instead
// of aborting.

#include "tests/support/RunProgram.h"
#include "window/keys/Keys.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace tessivarne;

namespace {

const QString windowProgram = QStringLiteral(TESSIVARNE_WINDOW);
const QString runnerProgram = QStringLiteral(TESSIVARNE_RUN);

// An environment without a display of any kind: no X server, no Wayland
// compositor, no platform chosen. The runtime folder is a private one, so
// Qt has nothing to say about it. The settings (NAME=value) are added.
QProcessEnvironment withoutDisplay(const QTemporaryDir& runtime, const QStringList& settings = {})
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name :
         {"DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"})
        env.remove(QLatin1String(name));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    for (const QString& setting : settings)
        env.insert(setting.section('=', 0, 0), setting.section('=', 1));
    return env;
}

ProgramRun run(const QString& program, const QStringList& arguments, const QProcessEnvironment& env)
{
    QProcess process;
    process.setProcessEnvironment(env);
    // A safeguard against a window that opened after all.
    return runProgram(process, program, arguments, 60000);
}

// An X display number no server listens on.
QString unusedDisplay()
{
    for (int n = 990; n > 900; --n) {
        if (!QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n))
            && !QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(n)))
            return QStringLiteral(":%1").arg(n);
    }
    return QStringLiteral(":999");
}

bool oneLine(const QString& text)
{
    return text.count('\n') == 1 && text.endsWith('\n');
}

// Whether the window program refused to start as it should where it cannot
// open its window: status 1, nothing on stdout, and one line on stderr that
// starts with `saying` and names the runner, which needs no window.
bool refusedToOpen(const ProgramRun& r, const QString& saying)
{
    return !r.crashed && r.exitCode == 1 && r.out.isEmpty() && oneLine(r.err) && r.err.startsWith(saying)
        && r.err.contains("tessivarne-run");
}

}  // namespace

class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_runtime.isValid()); }

    void helpAndVersion_data();
    void helpAndVersion();
    void noDisplay_data();
    void noDisplay();
    void ignoredArguments_data();
    void ignoredArguments();
    void unknownPlatform_data();
    void unknownPlatform();
    void helpToAFullDisk();
    void helpListsEveryKey();
    void startsWithoutAnyFont();

private:
    QTemporaryDir m_runtime;
};

void TestCommandLine::helpAndVersion_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("help");  // else the version

    for (const QString& program : {windowProgram, runnerProgram}) {
        const QString name = QFileInfo(program).fileName();
        QTest::addRow("%s --help", qPrintable(name)) << program << QStringList{"--help"} << true;
        QTest::addRow("%s -h", qPrintable(name)) << program << QStringList{"-h"} << true;
        QTest::addRow("%s --version", qPrintable(name)) << program << QStringList{"--version"} << false;
    }
    QTest::newRow("tessivarne -v") << windowProgram << QStringList{"-v"} << false;
    // The toolkit's own options may come first; -reverse is one option, not
    // -r -e -v...
    QTest::newRow("tessivarne -platform xcb -reverse --help")
        << windowProgram << QStringList{"-platform", "xcb", "-reverse", "--help"} << true;
}

void TestCommandLine::helpAndVersion()
{
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(bool, help);
    const QString name = QFileInfo(program).fileName();

    const ProgramRun r = run(program, arguments, withoutDisplay(m_runtime));
    QVERIFY2(!r.crashed && r.exitCode == 0, qPrintable(describe(r)));
    QVERIFY2(r.err.isEmpty(), qPrintable(describe(r)));
    if (help) {
        QVERIFY2(r.out.startsWith("Usage: " + name + " "), qPrintable(describe(r)));
        QVERIFY2(r.out.contains("--help") && r.out.contains("--version"), qPrintable(describe(r)));
        QVERIFY2(r.out.contains("\nExit status:\n"), qPrintable(describe(r)));
    } else {
        QCOMPARE(r.out, name + " " + TESSIVARNE_VERSION + "\n");
    }
}

void TestCommandLine::noDisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("environment");  // NAME=value, added to an environment without a display

    QTest::newRow("nothing set") << QStringList{} << QStringList{};
    QTest::newRow("an X display without a server")
        << QStringList{} << QStringList{"DISPLAY=" + unusedDisplay()};
    QTest::newRow("xcb asked for") << QStringList{} << QStringList{"QT_QPA_PLATFORM=xcb"};
    QTest::newRow("-platform xcb") << QStringList{"-platform", "xcb"} << QStringList{};
    QTest::newRow("a Wayland session without a compositor")
        << QStringList{} << QStringList{"XDG_SESSION_TYPE=wayland", "WAYLAND_DISPLAY=wayland-99"};
    QTest::newRow("wayland asked for, without a compositor")
        << QStringList{} << QStringList{"QT_QPA_PLATFORM=wayland", "WAYLAND_DISPLAY=wayland-99"};
    QTest::newRow("wayland, then xcb, neither there")
        << QStringList{} << QStringList{"QT_QPA_PLATFORM=wayland;xcb", "DISPLAY=" + unusedDisplay()};
    // One of the plugins asked for is Qt's, and finds no display.
    QTest::newRow("an unknown plugin, then xcb without a display")
        << QStringList{} << QStringList{"QT_QPA_PLATFORM=nonesuch;xcb"};
}

void TestCommandLine::unknownPlatform_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("environment");  // NAME=value, added to an environment without a display

    QTest::newRow("-platform nonesuch") << QStringList{"-platform", "nonesuch"} << QStringList{};
    QTest::newRow("-platform nonesuch, with a display set")
        << QStringList{"-platform", "nonesuch"} << QStringList{"DISPLAY=" + unusedDisplay()};
    QTest::newRow("QT_QPA_PLATFORM=nonesuch") << QStringList{} << QStringList{"QT_QPA_PLATFORM=nonesuch"};
}

void TestCommandLine::unknownPlatform()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, environment);
    const QProcessEnvironment env = withoutDisplay(m_runtime, environment);

    // The plugin asked for is not Qt's: said so in words, with the ones Qt
    // has, rather than as a missing display.
    const ProgramRun r = run(windowProgram, arguments, env);
    QVERIFY2(
        refusedToOpen(r, "tessivarne: cannot open the window: unknown platform plugin \"nonesuch\" (Qt has "),
        qPrintable(describe(r)));
    QVERIFY2(r.err.contains("offscreen") && r.err.contains("xcb"), qPrintable(describe(r)));
    QVERIFY2(!r.err.contains("no usable display"), qPrintable(describe(r)));
}

void TestCommandLine::noDisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, environment);
    const QProcessEnvironment env = withoutDisplay(m_runtime, environment);

    const ProgramRun r = run(windowProgram, arguments, env);
    QVERIFY2(refusedToOpen(r, "tessivarne: cannot open the window: no usable display"),
             qPrintable(describe(r)));
}

void TestCommandLine::ignoredArguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("ignored");

    QTest::newRow("unknown long option")
        << QStringList{"--frobnicate"} << "the unknown option '--frobnicate'";
    QTest::newRow("unknown short option") << QStringList{"-x"} << "the unknown option '-x'";
    QTest::newRow("a toolkit option, then an unknown one")
        << QStringList{"-reverse", "--frobnicate"} << "the unknown option '--frobnicate'";
    QTest::newRow("a file name") << QStringList{"somefile.txt"} << "the argument 'somefile.txt'";
    QTest::newRow("both, as typed") << QStringList{"somefile.txt", "-style", "fusion", "-x"}
                                    << "the argument 'somefile.txt', the unknown option '-x'";
}

void TestCommandLine::ignoredArguments()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, ignored);
    // Offscreen: the toolkit starts and takes its own options; the rest is
    // told in one line, and the window opens all the same.
    QProcessEnvironment env = withoutDisplay(m_runtime);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));

    QProcess process;
    process.setProcessEnvironment(env);
    process.start(windowProgram, arguments);
    QVERIFY(process.waitForStarted());
    // Still going two seconds later: the window is open, not refused.
    QVERIFY2(!process.waitForFinished(2000), "the window program ended instead of opening its window");
    process.terminate();
    process.waitForFinished(5000);
    QCOMPARE(QString::fromLocal8Bit(process.readAllStandardError()),
             "tessivarne: ignoring " + ignored + " (see --help)\n");
    QVERIFY(process.readAllStandardOutput().isEmpty());
}

void TestCommandLine::helpToAFullDisk()
{
    // Help that cannot be written ends the window program as it ends the
    // runner: exit status 1, and one line that says why.
    QProcess process;
    process.setProcessEnvironment(withoutDisplay(m_runtime));
    process.setStandardOutputFile(QStringLiteral("/dev/full"));
    const ProgramRun r = runProgram(process, windowProgram, {"--help"}, 60000);
    QVERIFY2(!r.crashed && r.exitCode == 1, qPrintable(describe(r)));
    QCOMPARE(r.err, QStringLiteral("tessivarne: cannot write the output: No space left on device\n"));
}

void TestCommandLine::helpListsEveryKey()
{
    // For the manual page help2man writes from it: every key of the table,
    // under its window, with what it does.
    const ProgramRun r = run(windowProgram, {"--help"}, withoutDisplay(m_runtime));
    QVERIFY2(!r.crashed && r.exitCode == 0, qPrintable(describe(r)));
    const qsizetype keys = r.out.indexOf("\nKeys:\n");
    QVERIFY2(keys > 0, qPrintable(r.out));
    for (const KeyEntry& e : Keys::table()) {
        const QString line = Keys::ownKeysText(e.key).leftJustified(28) + "  " + Keys::what(e.key);
        const qsizetype at = r.out.indexOf("\n    " + line + "\n", keys);
        const qsizetype heading = r.out.lastIndexOf("\n  " + Keys::placeName(e.place) + ":\n", at);
        QVERIFY2(at > keys && heading > keys, qPrintable(line));
        QVERIFY2(r.out.indexOf(QRegularExpression("\n  \\S"), heading + 1) > at
                     || r.out.indexOf(QRegularExpression("\n  \\S"), heading + 1) < 0,
                 qPrintable(line + " is not under " + Keys::placeName(e.place)));
    }
}

void TestCommandLine::startsWithoutAnyFont()
{
    // fontconfig finds no font at all: the window opens all the same, and
    // says on stderr, one line for each face, what it misses.
    QProcessEnvironment env = withoutDisplay(m_runtime);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("FONTCONFIG_FILE"), QStringLiteral(TESSIVARNE_TEST_FONTS "/no-fonts.conf"));
    QProcess process;
    process.setProcessEnvironment(env);
    process.setReadChannel(QProcess::StandardError);
    process.start(windowProgram, {});
    QVERIFY(process.waitForStarted());
    QByteArray err;
    const QDeadlineTimer deadline(60000);
    while (err.count('\n') < 2 && process.state() == QProcess::Running && !deadline.hasExpired()) {
        process.waitForReadyRead(100);
        err += process.readAllStandardError();
    }
    // The window is made once the faces are told of; it is still open a
    // while later.
    process.waitForFinished(1500);
    const bool open = process.state() == QProcess::Running;
    err += process.readAllStandardError();
    const QString status = QStringLiteral("exit %1%2, stderr: %3")
                               .arg(process.exitCode())
                               .arg(process.exitStatus() == QProcess::CrashExit ? " (crashed)" : "")
                               .arg(QString::fromUtf8(err));
    if (open) {
        process.terminate();
        process.waitForFinished();
    }
    QVERIFY2(open, qPrintable(status));
    const QStringList lines = QString::fromUtf8(err).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 2);
    QVERIFY2(lines[0].startsWith("tessivarne: the font DSEG14 Classic (package fonts-dseg) is missing; "),
             qPrintable(status));
    QVERIFY2(lines[1].startsWith("tessivarne: the font DejaVu Sans (package fonts-dejavu-core) is missing; "),
             qPrintable(status));
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
