// The headless runner, started as a user starts it: its table, its options,
// and what it does with texts that are no plain numbers.

#include "numbers/LocaleNumbers.h"
#include "simulation/FieldStore.h"
#include "simulation/NumberText.h"
#include "tests/support/HostileInputs.h"
#include "tests/support/RunProgram.h"
#include "tests/support/UseLocale.h"
#include "tools/runner/Messages.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace tessivarne;

Q_DECLARE_METATYPE(tessivarne::EndReason)

namespace {

const QString header = QStringLiteral("t\ta\tv_sum\tv\tm\tL\ttau");
const QString displayHeader = QStringLiteral("\tLabel17\tLabel18\tLabel19\tLabel24\tLabel20\tLabel21");

// How the runner's stdout is connected.
enum class Output {
    Pipe,    // read by the test
    Full,    // /dev/full: every write fails with ENOSPC
    Closed,  // no stdout at all: every write fails with EBADF
};

// A safeguard against a hanging runner, not a speed requirement.
constexpr int runnerTimeoutMs = 120000;

ProgramRun run(const QStringList& arguments, Output output = Output::Pipe)
{
    QProcess process;
    if (output == Output::Full)
        process.setStandardOutputFile(QStringLiteral("/dev/full"));
    if (output == Output::Closed)
        return runProgram(process, QStringLiteral("/bin/sh"),
                          QStringList{"-c", "exec \"$0\" \"$@\" >&-", QStringLiteral(TESSIVARNE_RUN)}
                              + arguments,
                          runnerTimeoutMs);
    return runProgram(process, QStringLiteral(TESSIVARNE_RUN), arguments, runnerTimeoutMs);
}

// A plain non-negative decimal text ("0,1499999999999964") in units of
// 1e-28, exactly, or -1 for any other text.
__int128 units(const QString& text, QChar separator)
{
    const QStringList parts = text.split(separator);
    if (parts.size() > 2 || parts[0].isEmpty() || (parts.size() == 2 && parts[1].size() > 28))
        return -1;
    const QString digits = parts[0] + (parts.size() == 2 ? parts[1] : QString()).leftJustified(28, '0');
    __int128 n = 0;
    for (QChar c : digits) {
        if (!c.isDigit() || c.unicode() > '9')
            return -1;
        n = n * 10 + (c.unicode() - '0');
    }
    return n;
}

bool hasInfOrNan(const QString& text)
{
    return text.contains("inf", Qt::CaseInsensitive) || text.contains("nan", Qt::CaseInsensitive);
}

// A refusal: exit status 2, nothing on stdout, and one line on stderr that
// names the option.
void verifyRefused(const ProgramRun& r, const QString& option)
{
    QVERIFY2(!r.crashed, qPrintable(describe(r)));
    QVERIFY2(r.exitCode == 2, qPrintable(describe(r)));
    QVERIFY2(r.out.isEmpty(), qPrintable(describe(r)));
    QVERIFY2(r.err.count('\n') == 1 && r.err.endsWith('\n'), qPrintable(describe(r)));
    QVERIFY2(r.err.startsWith("tessivarne-run: " + option), qPrintable(describe(r)));
}

// A run: exit status 0, the header, then rows of ticks with seven columns of
// numbers in the current locale (thirteen with the displays), their times
// rising and at most `ticks`, and possibly a last "end" row.
void verifyTable(const ProgramRun& r, long long ticks, bool displays = false)
{
    QVERIFY2(!r.crashed && r.exitCode == 0, qPrintable(describe(r)));
    QVERIFY2(r.err.isEmpty(), qPrintable(describe(r)));
    QVERIFY2(!hasInfOrNan(r.out), qPrintable(describe(r)));
    const QStringList lines = r.lines();
    QVERIFY2(!lines.isEmpty() && lines.first() == header + (displays ? displayHeader : QString()),
             qPrintable(describe(r)));
    long long time = 0;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QStringList cells = lines[i].split('\t');
        QVERIFY2(cells.size() == (displays ? 13 : 7), qPrintable(lines[i]));
        if (i < lines.size() - 1 || cells[0] != "end") {
            bool ok = false;
            const long long t = cells[0].toLongLong(&ok);
            QVERIFY2(ok && t > time && t <= ticks, qPrintable(describe(r)));
            time = t;
        }
        for (qsizetype c = 1; c < cells.size(); ++c)
            QVERIFY2(ReadNumber(cells[c].toStdString()).ok(),
                     qPrintable(QStringLiteral("column %1 of '%2' is not a number").arg(c).arg(lines[i])));
    }
}

// A run that ended other than at the speed limit: the table as verifyTable()
// checks it, and one line on stderr that starts with "tessivarne-run: " and
// `why`.
void verifyEndedShort(const ProgramRun& r, const QString& why)
{
    QVERIFY2(r.err.count('\n') == 1 && r.err.startsWith("tessivarne-run: " + why), qPrintable(describe(r)));
    ProgramRun table = r;
    table.err.clear();
    verifyTable(table, 3);
}

// Why a table written to a file is not a run's first lines, each whole: the
// header, then ticks 1, 2, 3... of seven numbers each, every line ended by a
// newline, the numbers in the current locale. Empty when it is.
QString notWholeLines(const QByteArray& table)
{
    if (table.isEmpty())
        return {};
    if (!table.endsWith('\n'))
        return QStringLiteral("the last line is cut: '%1'").arg(QString::fromUtf8(table.right(80)));
    const QList<QByteArray> lines = table.chopped(1).split('\n');
    if (lines.first() != header.toUtf8())
        return QStringLiteral("no header: '%1'").arg(QString::fromUtf8(lines.first()));
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QList<QByteArray> cells = lines[i].split('\t');
        const bool numbers = std::all_of(cells.begin() + 1, cells.end(), [](const QByteArray& cell) {
            return ReadNumber(cell.toStdString()).ok();
        });
        if (cells.size() != 7 || cells[0] != QByteArray::number(i) || !numbers)
            return QStringLiteral("line %1 is '%2'").arg(i).arg(QString::fromUtf8(lines[i]));
    }
    return {};
}

// A whole run of the runner (en_US), sent a signal after a while: how it
// ended and what it wrote.
struct Interrupted {
    int status = -1;  // waitpid's
    QByteArray out, err;
};

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Its stdout to a file in `folder`, or to a pipe that the test reads only
// after the signal, so that the runner waits for it with a full pipe. The
// signals it may catch start at their default, whatever the test's are.
Interrupted interruptedRun(const QString& folder, bool toPipe, int signal, int delayMs)
{
    const QByteArray program = QByteArrayLiteral(TESSIVARNE_RUN);
    QByteArray locale = QByteArrayLiteral("--locale"), en = QByteArrayLiteral("en_US");
    char* argv[] = {const_cast<char*>(program.constData()), locale.data(), en.data(), nullptr};
    const QByteArray out = QFile::encodeName(folder + "/run.tsv");
    const QByteArray err = QFile::encodeName(folder + "/err.txt");
    int pipe[2] = {-1, -1};
    if (toPipe && ::pipe(pipe) != 0)
        return {};

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    if (toPipe) {
        posix_spawn_file_actions_adddup2(&files, pipe[1], 1);
        posix_spawn_file_actions_addclose(&files, pipe[0]);
        posix_spawn_file_actions_addclose(&files, pipe[1]);
    } else {
        posix_spawn_file_actions_addopen(&files, 1, out.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    }
    posix_spawn_file_actions_addopen(&files, 2, err.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t caught;
    sigemptyset(&caught);
    for (int s : {SIGINT, SIGTERM, SIGHUP})
        sigaddset(&caught, s);
    posix_spawnattr_setsigdefault(&attributes, &caught);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.constData(), &files, &attributes, argv, environ);
    posix_spawn_file_actions_destroy(&files);
    posix_spawnattr_destroy(&attributes);
    if (toPipe)
        ::close(pipe[1]);
    if (spawned != 0)
        return {};

    QThread::msleep(delayMs);
    ::kill(pid, signal);
    Interrupted r;
    if (toPipe) {
        QFile reader;
        if (reader.open(pipe[0], QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
            r.out = reader.readAll();  // up to the runner's end
    }
    // A safeguard against a runner that does not end, not a speed
    // requirement.
    for (int waited = 0; ::waitpid(pid, &r.status, WNOHANG) == 0; waited += 10) {
        if (waited > runnerTimeoutMs)
            ::kill(pid, SIGKILL);
        QThread::msleep(10);
    }
    if (!toPipe)
        r.out = contents(folder + "/run.tsv");
    r.err = contents(folder + "/err.txt");
    return r;
}

}  // namespace

class TestRunner : public QObject {
    Q_OBJECT

private slots:
    void hostileInput_data();
    void hostileInput();
    void table_data();
    void table();
    void everyPrintsTheLastTickToo();
    void ticksZeroPrintsTheHeaderOnly();
    void endsAtTheSpeedLimit();
    void displays_data();
    void displays();
    void placesAloneLeaveTheTableAsItIs();
    void refusalsWordTheProblem_data();
    void refusalsWordTheProblem();
    void endsShortWordTheEnd_data();
    void endsShortWordTheEnd();
    void endMessages_data();
    void endMessages();
    void massBeyondADoubleSaysWhy();
    void sumBeyondTheDecimalSaysWhy_data();
    void sumBeyondTheDecimalSaysWhy();
    void localesOwnDigitsRunAsTheirValue_data();
    void localesOwnDigitsRunAsTheirValue();
    void badOptions_data();
    void badOptions();
    void countMessages_data();
    void countMessages();
    void failedWrites_data();
    void failedWrites();
    void pipeClosedEarlyEndsTheRunner();
    void interruptLeavesWholeLines_data();
    void interruptLeavesWholeLines();
    void fullDiskLeavesWholeLines_data();
    void fullDiskLeavesWholeLines();
    void answersBeforeAFault_data();
    void answersBeforeAFault();
    void bytesOfNoEncodingStayAsTyped();
    void help();
};

QString option(Input input)
{
    return input == Input::Force ? "--force" : input == Input::Mass ? "--mass" : "--length";
}

void TestRunner::hostileInput_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("refusedAs");  // the option the refusal names, empty for a run
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("endsBeyond");  // in the first tick, the sum beyond the decimal type
    for (const std::string& locale : hostileLocales()) {
        for (Input input : allInputs()) {
            for (const HostileInput& row : hostileInputs()) {
                const auto refused = refusal(row, locale, input);
                QTest::addRow("%s %s %s", locale.c_str(), qPrintable(option(input)), row.name.c_str())
                    << QString::fromStdString(locale) << option(input) << QString::fromStdString(row.text)
                    << (refused ? option(refused->input) : QString())
                    << (refused ? QString::fromStdString(refused->message) : QString())
                    << endsBeyondTheDecimal(row, locale, input);
            }
        }
    }
}

void TestRunner::hostileInput()
{
    QFETCH(QString, locale);
    QFETCH(QString, option);
    QFETCH(QString, text);
    QFETCH(QString, refusedAs);
    QFETCH(QString, message);
    QFETCH(bool, endsBeyond);
    QVERIFY(useLocale(locale.toStdString()));

    const ProgramRun r = run({"--locale", locale, "--ticks", "3", option, text});
    if (refusedAs.isEmpty() && endsBeyond) {
        verifyEndedShort(r, QString::fromStdString(sumBeyondTheDecimal));
    } else if (refusedAs.isEmpty()) {
        verifyTable(r, 3);
    } else {
        verifyRefused(r, refusedAs + ": " + message);
    }
}

void TestRunner::table_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("first");
    // 200 N on 4 kg: 0.05 km/s^2 in the first second; at 0.05 km/s the
    // factor sqrt(1 - v^2/c^2) is 0.999999999999986 (in doubles), which
    // the mass divides and the length and the on-board clock multiply.
    QTest::newRow("de_DE")
        << "de_DE"
        << QStringList{
               "1", "0,05", "0,05", "0,05", "4,00000000000006", "0,799999999999989", "0,999999999999986"};
    QTest::newRow("en_US")
        << "en_US"
        << QStringList{
               "1", "0.05", "0.05", "0.05", "4.00000000000006", "0.799999999999989", "0.999999999999986"};
}

void TestRunner::table()
{
    QFETCH(QString, locale);
    QFETCH(QStringList, first);
    QVERIFY(useLocale(locale.toStdString()));
    const ProgramRun r = run({"--locale", locale, "--ticks", "3"});
    verifyTable(r, 3);
    const QStringList lines = r.lines();
    QCOMPARE(lines.size(), 4);
    QCOMPARE(lines[1].split('\t'), first);
    // The velocity accumulator adds each tick's acceleration text exactly,
    // and the velocity column follows it.
    const QChar separator = locale == "de_DE" ? ',' : '.';
    for (int i = 2; i <= 3; ++i) {
        const QStringList previous = lines[i - 1].split('\t');
        const QStringList row = lines[i].split('\t');
        QCOMPARE(units(row[2], separator), units(previous[2], separator) + units(row[1], separator));
        QCOMPARE(row[3], row[2]);
    }
}

void TestRunner::everyPrintsTheLastTickToo()
{
    const ProgramRun r = run({"--locale", "en_US", "--ticks", "5", "--every", "2"});
    QVERIFY(useLocale("en_US"));
    verifyTable(r, 5);
    QStringList times;
    for (const QString& line : r.lines().mid(1))
        times << line.section('\t', 0, 0);
    QCOMPARE(times, (QStringList{"2", "4", "5"}));
}

void TestRunner::ticksZeroPrintsTheHeaderOnly()
{
    const ProgramRun r = run({"--locale", "de_DE", "--ticks", "0"});
    QVERIFY2(!r.crashed && r.exitCode == 0, qPrintable(describe(r)));
    QCOMPARE(r.out, header + "\n");
}

void TestRunner::endsAtTheSpeedLimit()
{
    // 1.2e9 N on 4 kg: 300000 km/s^2, the speed limit in the first second.
    const ProgramRun r = run({"--locale", "en_US", "--force=1200000000"});
    QVERIFY(useLocale("en_US"));
    verifyTable(r, 1);
    const QStringList lines = r.lines();
    QCOMPARE(lines.size(), 2);
    const QStringList end = lines[1].split('\t');
    QCOMPARE(end[0], "end");
    QCOMPARE(end[1], "300000");
    QCOMPARE(end[2], "300000");

    // A smaller force takes many ticks, and the last row before the end line
    // is a tick below the limit.
    const ProgramRun longer = run({"--locale", "en_US", "--force", "120000000", "--every", "1000000"});
    verifyTable(longer, 1 << 30);
    const QStringList rows = longer.lines();
    QCOMPARE(rows.size(), 3);  // the header, the last tick, the end
    QVERIFY(rows[1].section('\t', 0, 0).toInt() > 1);
    QVERIFY(ReadNumber(rows[1].section('\t', 3, 3).toStdString()).value < 300000);
    QCOMPARE(rows[2].section('\t', 0, 0), "end");
    QVERIFY(ReadNumber(rows[2].section('\t', 2, 2).toStdString()).value >= 300000);
}

void TestRunner::displays_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("places");
    QTest::addColumn<QStringList>("first");  // the displays of the first line, if given
    QTest::newRow("12 places by default")
        << "de_DE" << QStringList{"--ticks", "3", "--displays"} << 12
        << QStringList{"0,050000000000", "0,050000000000", "4,000000000000", "0,800000000000", "1",
                       "1,000000000000"};
    QTest::newRow("no places") << "en_US" << QStringList{"--ticks", "3", "--displays", "--places", "0"} << 0
                               << QStringList{"0.", "0.", "4.", "1.", "1", "1."};
    // 4.00000000000006, 0.799999999999989 and 0.999999999999986 rounded.
    QTest::newRow("13 places")
        << "en_US" << QStringList{"--ticks", "2", "--places=13", "--displays"} << 13
        << QStringList{"0.0500000000000", "0.0500000000000", "4.0000000000001", "0.8000000000000", "1",
                       "1.0000000000000"};
    // Only the acceleration display changes in the tick that reaches the
    // limit; the others still show what they showed before the first tick.
    QTest::newRow("the end in the first tick")
        << "de_DE" << QStringList{"--force", "1200000000", "--displays"} << 12
        << QStringList{"300000,000000000000", "0", "4", "0,8", "0", "0"};
    QTest::newRow("the end, after a tick printed late")
        << "en_US" << QStringList{"--force", "120000000", "--every", "1000000", "--displays", "--places", "3"}
        << 3 << QStringList{};
}

// Each display shows its value with the mask's places, as the window's
// tick formats it; the stationary clock as written. The end line shows the
// acceleration of the tick that reached the limit, and every other display
// as the last completed tick left it.
void TestRunner::displays()
{
    QFETCH(QString, locale);
    QFETCH(QStringList, arguments);
    QFETCH(int, places);
    QFETCH(QStringList, first);
    QVERIFY(useLocale(locale.toStdString()));
    const ProgramRun r = run(QStringList{"--locale", locale} + arguments);
    verifyTable(r, 1 << 30, true);
    const QStringList lines = r.lines();
    QVERIFY(lines.size() > 1);
    if (!first.isEmpty())
        QCOMPARE(lines[1].split('\t').mid(7), first);

    const std::string mask(places, '0');
    auto shown = [&](const QString& value) {
        return QString::fromStdString(*FormatDisplay(value.toStdString(), mask));
    };
    // Before any tick: the initial texts, the mass and length displays
    // mirroring their inputs.
    QStringList before = {"0", "4", QString::fromStdString(WriteNumber(0.8)), "0", "0"};
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QStringList cells = lines[i].split('\t');
        QCOMPARE(cells[7], shown(cells[1]));
        if (cells[0] == "end") {
            QCOMPARE(i, lines.size() - 1);
            QCOMPARE(cells.mid(8), before);
            continue;
        }
        const QStringList displays = {shown(cells[3]), shown(cells[4]), shown(cells[5]), cells[0],
                                      shown(cells[6])};
        QCOMPARE(cells.mid(8), displays);
        before = displays;
    }
}

void TestRunner::placesAloneLeaveTheTableAsItIs()
{
    const ProgramRun plain = run({"--locale", "de_DE", "--ticks", "4"});
    const ProgramRun places = run({"--locale", "de_DE", "--ticks", "4", "--places", "2"});
    QVERIFY(useLocale("de_DE"));
    verifyTable(places, 4);
    QCOMPARE(places.out, plain.out);
}

void TestRunner::refusalsWordTheProblem_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("err");
    struct Row {
        const char* name;
        QStringList arguments;  // the same in both locales
        const char* deDE;
        const char* enUS;
    };
    const Row rows[] = {
        {"force not a number",
         {"--force", "abc"},
         "--force: Force must be a number, such as 200 or -12,5.",
         "--force: Force must be a number, such as 200 or -12.5."},
        {"mass not a number",
         {"--mass", "abc"},
         "--mass: Rest mass must be a number, such as 4 or 0,25.",
         "--mass: Rest mass must be a number, such as 4 or 0.25."},
        {"length not a number",
         {"--length", "abc"},
         "--length: Length must be a number, such as 0,8 or 12.",
         "--length: Length must be a number, such as 0.8 or 12."},
        {"force too large",
         {"--force", "1e400"},
         "--force: Force is too large to compute with. Type a number such as 200 or -12,5.",
         "--force: Force is too large to compute with. Type a number such as 200 or -12.5."},
        {"mass too large",
         {"--mass", "1e400"},
         "--mass: Rest mass is too large to compute with. Type a number such as 4 or 0,25.",
         "--mass: Rest mass is too large to compute with. Type a number such as 4 or 0.25."},
        {"length too large",
         {"--length", "1e400"},
         "--length: Length is too large to compute with. Type a number such as 0,8 or 12.",
         "--length: Length is too large to compute with. Type a number such as 0.8 or 12."},
        {"mass not positive",
         {"--mass", "0"},
         "--mass: Rest mass must be greater than 0, such as 4 or 0,25.",
         "--mass: Rest mass must be greater than 0, such as 4 or 0.25."},
        {"mass too small",
         {"--mass", "1e-400"},
         "--mass: Rest mass is too small to compute with. Type a number such as 4 or 0,25.",
         "--mass: Rest mass is too small to compute with. Type a number such as 4 or 0.25."},
        {"acceleration too large",
         {"--force", "1e308", "--mass", "1e-300"},
         "--force: Force is too large for this rest mass: the acceleration cannot be computed. Type a "
         "smaller force, such as 200 or -12,5.",
         "--force: Force is too large for this rest mass: the acceleration cannot be computed. Type a "
         "smaller force, such as 200 or -12.5."},
    };
    for (const Row& row : rows) {
        QTest::addRow("de_DE %s", row.name) << "de_DE" << row.arguments << QString::fromUtf8(row.deDE);
        QTest::addRow("en_US %s", row.name) << "en_US" << row.arguments << QString::fromUtf8(row.enUS);
    }
}

// Each input problem the runner can meet, word for word: the option, the
// input, what is wrong, and two valid entries in the locale.
void TestRunner::refusalsWordTheProblem()
{
    QFETCH(QString, locale);
    QFETCH(QStringList, arguments);
    QFETCH(QString, err);
    const ProgramRun r = run(QStringList{"--locale", locale, "--ticks", "3"} + arguments);
    verifyRefused(r, QString());
    QCOMPARE(r.err, "tessivarne-run: " + err + "\n");
}

void TestRunner::endsShortWordTheEnd_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("err");
    // 1.7e308 N on 3e304 kg: the inertial mass passes the largest double in
    // tick 83147, below the speed limit (see massBeyondADoubleSaysWhy).
    const QString mass = QStringLiteral(
        "tessivarne-run: the run ended at tick 83147, before the speed limit: the inertial mass no longer "
        "fits a double (above 1.8E+308 kg)\n");
    QTest::newRow("de_DE a mass too large")
        << "de_DE" << QStringList{"--force", "1,7e308", "--mass", "3e304", "--every", "1000000"} << mass;
    QTest::newRow("en_US a mass too large")
        << "en_US" << QStringList{"--force", "1.7e308", "--mass", "3e304", "--every", "1000000"} << mass;
    for (const char* locale : {"de_DE", "en_US"}) {
        const QString bound = QString::fromLatin1(locale) == "de_DE" ? "7,9E+28" : "7.9E+28";
        QTest::addRow("%s a sum too large", locale)
            << locale << QStringList{"--force", "1e308"}
            << "tessivarne-run: the run ended at tick 1: the velocity sum no longer fits the exact decimal "
               "type (its magnitude would pass "
                + bound + " km/s)\n";
    }
}

// A run that ends other than at the speed limit says where and why on
// stderr, word for word; the largest double is written with a point in
// every locale, the decimal type's bound in the locale's.
void TestRunner::endsShortWordTheEnd()
{
    QFETCH(QString, locale);
    QFETCH(QStringList, arguments);
    QFETCH(QString, err);
    const ProgramRun r = run(QStringList{"--locale", locale} + arguments);
    QVERIFY2(!r.crashed && r.exitCode == 0, qPrintable(describe(r)));
    QCOMPARE(r.err, err);
}

void TestRunner::endMessages_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<EndReason>("reason");
    QTest::addColumn<QString>("message");
    for (const char* locale : {"de_DE", "en_US"}) {
        const QString bound = QString::fromLatin1(locale) == "de_DE" ? "7,9E+28" : "7.9E+28";
        QTest::addRow("%s a mass too large", locale)
            << locale << EndReason::MassTooLarge
            << "the run ended at tick 9424771, before the speed limit: the inertial mass no longer fits a "
               "double (above 1.8E+308 kg)";
        QTest::addRow("%s a sum too large", locale)
            << locale << EndReason::SumTooLarge
            << "the run ended at tick 9424771: the velocity sum no longer fits the exact decimal type (its "
               "magnitude would pass "
                + bound + " km/s)";
        // No input the runner takes leads there: a stored value that no
        // longer reads, or an acceleration that is not finite.
        QTest::addRow("%s not computable", locale)
            << locale << EndReason::NotComputable
            << "the run ended at tick 9424771, before the speed limit: a value could not be computed";
    }
}

// Every end the runner tells of, in its words, from the figures the
// simulation gives for a run stopped at the stationary time 9424770.
void TestRunner::endMessages()
{
    QFETCH(QString, locale);
    QFETCH(EndReason, reason);
    QFETCH(QString, message);
    QVERIFY(useLocale(locale.toStdString()));
    FieldStore store;
    store.setText(Field::StationaryClock, "9424770");
    const std::optional<EndFigures> end = endFigures(reason, store);
    QVERIFY(end);
    QCOMPARE(QString::fromStdString(runEndMessage(reason, *end)), message);
}

void TestRunner::massBeyondADoubleSaysWhy()
{
    // 1.7e308 N on 3e304 kg: below the speed limit, at about 0.99999998 c,
    // the inertial mass passes the largest double. The table ends as at the
    // limit, and stderr says why the run ended.
    const ProgramRun r =
        run({"--locale", "en_US", "--force", "1.7e308", "--mass", "3e304", "--every", "1000000"});
    QVERIFY2(!r.crashed && r.exitCode == 0, qPrintable(describe(r)));
    const QStringList lines = r.lines();
    QCOMPARE(lines.size(), 3);  // the header, the last tick, the end
    QCOMPARE(lines[2].section('\t', 0, 0), "end");
    QVERIFY(ReadNumber(lines[2].section('\t', 2, 2).toStdString()).value < 300000);
    const long long last = lines[1].section('\t', 0, 0).toLongLong();
    QVERIFY2(r.err.count('\n') == 1 && r.err.endsWith('\n'), qPrintable(describe(r)));
    QVERIFY2(
        r.err.startsWith(
            QStringLiteral("tessivarne-run: the run ended at tick %1, before the speed limit").arg(last + 1)),
        qPrintable(describe(r)));
    QVERIFY2(r.err.contains("inertial mass no longer fits a double"), qPrintable(describe(r)));
}

void TestRunner::sumBeyondTheDecimalSaysWhy_data()
{
    QTest::addColumn<QString>("force");
    QTest::addColumn<QString>("acceleration");
    QTest::addColumn<QString>("shown");  // on the acceleration display
    QTest::newRow("forwards") << "1e308"
                              << "2.5E+304"
                              << "2.500000000000E+304";
    QTest::newRow("backwards") << "-1e308"
                               << "-2.5E+304"
                               << "-2.500000000000E+304";
}

void TestRunner::sumBeyondTheDecimalSaysWhy()
{
    // The first acceleration on the 4 kg, 2.5E+304 km/s^2, takes the
    // velocity sum beyond what the exact decimal type holds. The end line
    // keeps the last sum that fitted, 0, and stderr says why the run ended.
    QFETCH(QString, force);
    QFETCH(QString, acceleration);
    QFETCH(QString, shown);
    const ProgramRun r = run({"--locale", "en_US", "--force", force, "--displays"});
    QVERIFY2(!r.crashed && r.exitCode == 0, qPrintable(describe(r)));
    const QStringList lines = r.lines();
    QCOMPARE(lines.size(), 2);  // the header, the end
    QCOMPARE(lines[1].split('\t'),
             (QStringList{"end", acceleration, "0", "0", "0", "0", "0", shown, "0", "4", "0.8", "0", "0"}));
    QCOMPARE(r.err,
             "tessivarne-run: the run ended at tick 1: the velocity sum no longer fits the exact decimal "
             "type (its magnitude would pass 7.9E+28 km/s)\n");
}

void TestRunner::localesOwnDigitsRunAsTheirValue_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("inputs");  // --force, --mass and --length as typed
    QTest::addColumn<QStringList>("plain");   // the same in ASCII digits and the locale's separator

    QTest::newRow("ar_EG digits") << "ar_EG"
                                  << QStringList{"\u0661\u0665\u0660", "\u0662\u066B\u0665",
                                                 "\u0660\u066B\u0668"}
                                  << QStringList{"150", "2\u066B5", "0\u066B8"};
    QTest::newRow("ar_EG point") << "ar_EG" << QStringList{"150", "2.5", "0.8"}
                                 << QStringList{"150", "2\u066B5", "0\u066B8"};
    QTest::newRow("fa_IR digits") << "fa_IR"
                                  << QStringList{"\u200E\u2212\u06F1\u06F5\u06F0", "\u06F2.\u06F5",
                                                 "\u06F0\u066B\u06F8"}
                                  << QStringList{"-150", "2\u066B5", "0\u066B8"};
    QTest::newRow("ps_AF digits") << "ps_AF"
                                  << QStringList{"\u06F1\u06F5\u06F0", "\u06F2\u066B\u06F5", "\u06F0.\u06F8"}
                                  << QStringList{"150", "2\u066B5", "0\u066B8"};
}

// Inputs in the digits of the user's locale run as the same numbers in
// ASCII digits: the same table, written as always in ASCII digits.
void TestRunner::localesOwnDigitsRunAsTheirValue()
{
    QFETCH(QString, locale);
    QFETCH(QStringList, inputs);
    QFETCH(QStringList, plain);
    auto runWith = [&](const QStringList& texts) {
        return run({"--locale", locale, "--ticks", "50", "--every", "10", "--displays", "--force", texts[0],
                    "--mass", texts[1], "--length", texts[2]});
    };
    const ProgramRun typed = runWith(inputs);
    const ProgramRun expected = runWith(plain);
    QVERIFY2(!typed.crashed && typed.exitCode == 0 && typed.err.isEmpty(), qPrintable(describe(typed)));
    QCOMPARE(typed.lines().size(), 6);
    QCOMPARE(typed.out, expected.out);
}

void TestRunner::badOptions_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("named");
    QTest::newRow("unknown option") << QStringList{"--frobnicate"} << "unknown option '--frobnicate'";
    QTest::newRow("a bare word") << QStringList{"200"} << "unknown option '200'";
    QTest::newRow("value missing") << QStringList{"--force"} << "--force: ";
    QTest::newRow("negative ticks") << QStringList{"--ticks", "-1"} << "--ticks: ";
    QTest::newRow("ticks not a number") << QStringList{"--ticks", "3x"} << "--ticks: ";
    QTest::newRow("ticks with a separator") << QStringList{"--ticks=2.5"} << "--ticks: ";
    QTest::newRow("every zero") << QStringList{"--every", "0"} << "--every: ";
    QTest::newRow("every empty") << QStringList{"--every="} << "--every: ";
    QTest::newRow("unknown locale") << QStringList{"--locale", "xx_YY"} << "--locale: ";
    QTest::newRow("empty locale") << QStringList{"--locale", ""} << "--locale: ";
    QTest::newRow("force not a number") << QStringList{"--locale", "en_US", "--force", "abc"} << "--force: ";
    QTest::newRow("mass zero") << QStringList{"--mass", "0"} << "--mass: ";
    QTest::newRow("places above 13") << QStringList{"--places", "14"} << "--places: '14'";
    QTest::newRow("places negative") << QStringList{"--places", "-1"} << "--places: ";
    QTest::newRow("places not a number") << QStringList{"--displays", "--places", "x"} << "--places: ";
    QTest::newRow("places empty") << QStringList{"--places="} << "--places: ";
    QTest::newRow("places with a separator") << QStringList{"--places", "2.5"} << "--places: ";
    QTest::newRow("places missing") << QStringList{"--places"} << "--places: ";
    QTest::newRow("a value for displays") << QStringList{"--displays=yes"} << "--displays: ";
    // Options are written as --help shows them.
    QTest::newRow("a letter with two dashes") << QStringList{"--h"} << "unknown option '--h'";
    QTest::newRow("a word with one dash") << QStringList{"-force", "5"} << "unknown option '-force'";
    QTest::newRow("letters with one dash") << QStringList{"-hx"} << "unknown option '-hx'";
    QTest::newRow("a value for help") << QStringList{"--help=1"} << "unknown option '--help=1'";
    QTest::newRow("the end of options") << QStringList{"--", "--force", "5"} << "unknown option '--'";
    // An option's value is the next argument, whatever it looks like.
    QTest::newRow("an option as a value") << QStringList{"--ticks", "--every", "2"} << "--ticks: '--every'";
    // Of two faults, the first is told; --help after a fault does not
    // answer.
    QTest::newRow("unknown, then a bad value")
        << QStringList{"--bogus", "--ticks", "x"} << "unknown option '--bogus'";
    QTest::newRow("a bad value, then unknown") << QStringList{"--ticks", "x", "--bogus"} << "--ticks: 'x'";
    QTest::newRow("a word, then a bad value") << QStringList{"200", "--ticks", "x"} << "unknown option '200'";
    QTest::newRow("unknown, then help") << QStringList{"--bogus", "--help"} << "unknown option '--bogus'";
    QTest::newRow("a bad value, then help") << QStringList{"--every", "0", "-h"} << "--every: '0'";
    QTest::newRow("a missing value after values")
        << QStringList{"--force", "1", "--force"} << "--force: a value is missing";
}

void TestRunner::badOptions()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, named);
    verifyRefused(run(arguments), named);
}

void TestRunner::countMessages_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    const QString largest = QStringLiteral("9223372036854775807");
    // A count of digits alone that no long long holds is too large; any
    // other text is no count, however many digits it has.
    QTest::newRow("ticks above the largest")
        << QStringList{"--ticks", "9223372036854775808"}
        << "--ticks: '9223372036854775808' is too large: at most " + largest;
    QTest::newRow("every above the largest")
        << QStringList{"--every=9223372036854775808"}
        << "--every: '9223372036854775808' is too large: at most " + largest;
    QTest::newRow("ticks of 30 digits")
        << QStringList{"--ticks", "000123456789012345678901234567"}
        << "--ticks: '000123456789012345678901234567' is too large: at most " + largest;
    QTest::newRow("ticks far below 0")
        << QStringList{"--ticks", "-9223372036854775809"}
        << "--ticks: '-9223372036854775809' is not a whole number of 0 or more";
    QTest::newRow("every far below 0")
        << QStringList{"--every", "-99999999999999999999"}
        << "--every: '-99999999999999999999' is not a whole number of 1 or more";
    QTest::newRow("ticks too large, then a letter")
        << QStringList{"--ticks", "99999999999999999999x"}
        << "--ticks: '99999999999999999999x' is not a whole number of 0 or more";
    QTest::newRow("places above the largest")
        << QStringList{"--places", "9223372036854775808"}
        << "--places: '9223372036854775808' is not a whole number from 0 to 13";
    // The largest is taken.
    QTest::newRow("every at the largest, bad places") << QStringList{"--every", largest, "--places", "14"}
                                                      << "--places: '14' is not a whole number from 0 to 13";
    // The other messages, word for word.
    QTest::newRow("ticks negative") << QStringList{"--ticks", "-1"}
                                    << "--ticks: '-1' is not a whole number of 0 or more";
    QTest::newRow("every zero") << QStringList{"--every", "0"}
                                << "--every: '0' is not a whole number of 1 or more";
    QTest::newRow("every empty") << QStringList{"--every="}
                                 << "--every: '' is not a whole number of 1 or more";
}

// A count's refusal, word for word: one line on stderr, status 2.
void TestRunner::countMessages()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    const ProgramRun r = run(arguments);
    QCOMPARE(r.err, "tessivarne-run: " + message + "\n");
    verifyRefused(r, message);
}

void TestRunner::failedWrites_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("output");
    QTest::addColumn<QString>("reason");
    const QString full = QStringLiteral("No space left on device");
    const QString closed = QStringLiteral("Bad file descriptor");
    const QStringList table = {"--locale", "en_US", "--ticks", "3"};
    QTest::newRow("table to a full disk") << table << int(Output::Full) << full;
    QTest::newRow("table to a closed stdout") << table << int(Output::Closed) << closed;
    // A long table: the run stops at the first failed write.
    QTest::newRow("whole run to a full disk")
        << QStringList{"--locale", "en_US"} << int(Output::Full) << full;
    QTest::newRow("header only to a full disk") << QStringList{"--ticks", "0"} << int(Output::Full) << full;
    QTest::newRow("help to a full disk") << QStringList{"--help"} << int(Output::Full) << full;
    QTest::newRow("version to a closed stdout") << QStringList{"--version"} << int(Output::Closed) << closed;
}

void TestRunner::failedWrites()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, output);
    QFETCH(QString, reason);
    const ProgramRun r = run(arguments, Output(output));
    QVERIFY2(!r.crashed && r.exitCode == 1, qPrintable(describe(r)));
    QCOMPARE(r.err, "tessivarne-run: cannot write the output: " + reason + "\n");
}

void TestRunner::pipeClosedEarlyEndsTheRunner()
{
    // A reader that stops after the first line, as head does: the runner
    // ends by SIGPIPE, as other command-line tools do, and says nothing.
    QProcess process;
    process.start(QStringLiteral("/bin/bash"),
                  {"-c", "\"$0\" --locale en_US | head -n 1; exit \"${PIPESTATUS[0]}\"",
                   QStringLiteral(TESSIVARNE_RUN)});
    QVERIFY(process.waitForFinished(runnerTimeoutMs));
    QCOMPARE(process.exitCode(), 128 + SIGPIPE);
    QCOMPARE(process.readAllStandardOutput(), header.toUtf8() + '\n');
    QCOMPARE(process.readAllStandardError(), QByteArray());
}

void TestRunner::interruptLeavesWholeLines_data()
{
    QTest::addColumn<int>("signal");
    QTest::addColumn<bool>("toPipe");
    QTest::newRow("SIGINT, a file") << SIGINT << false;
    QTest::newRow("SIGTERM, a file") << SIGTERM << false;
    QTest::newRow("SIGHUP, a file") << SIGHUP << false;
    // The runner waits in a write to the full pipe when the signal comes.
    QTest::newRow("SIGINT, a pipe") << SIGINT << true;
    QTest::newRow("SIGTERM, a pipe") << SIGTERM << true;
}

// A run interrupted at random moments: it ends by the signal, as if it had
// not caught it (status 128 + the signal in the shell), says nothing, and
// leaves the first lines of the run, each whole.
void TestRunner::interruptLeavesWholeLines()
{
    QFETCH(int, signal);
    QFETCH(bool, toPipe);
    QVERIFY(useLocale("en_US"));
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    for (int i = 0; i < 20; ++i) {
        // Mostly during the run, a few times as it starts.
        const int delayMs = i < 3 ? i : int(QRandomGenerator::global()->bounded(150));
        const Interrupted r = interruptedRun(dir.path(), toPipe, signal, delayMs);
        const QString at = QStringLiteral(" (after %1 ms)").arg(delayMs);
        QVERIFY2(WIFSIGNALED(r.status) && WTERMSIG(r.status) == signal,
                 qPrintable(QStringLiteral("status %1").arg(r.status) + at));
        const QString why = notWholeLines(r.out);
        QVERIFY2(why.isEmpty(), qPrintable(why + at));
        QCOMPARE(r.err, QByteArray());
    }
}

void TestRunner::fullDiskLeavesWholeLines_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("reason");
    // $0 the runner, $1 the folder for the table. The file size limit cuts
    // a write short as a full disk does, on any machine; a small file system
    // of its own needs a user namespace.
    QTest::newRow("file size limit") << "ulimit -f 50; exec \"$0\" --locale en_US >\"$1/run.tsv\""
                                     << "File too large";
    QTest::newRow("full file system")
        << "exec unshare -rm sh -c 'mount -t tmpfs -o size=200k none \"$1\" || exit 77;"
           " \"$0\" --locale en_US >\"$1/run.tsv\"; s=$?; cp \"$1/run.tsv\" \"$1.tsv\"; exit $s' \"$0\" \"$1\""
        << "No space left on device";
}

// Output that stops fitting leaves the run's first lines, each whole, and
// says why in one line.
void TestRunner::fullDiskLeavesWholeLines()
{
    QFETCH(QString, script);
    QFETCH(QString, reason);
    QVERIFY(useLocale("en_US"));
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString folder = dir.filePath("out");
    QVERIFY(QDir().mkdir(folder));
    QProcess process;
    const ProgramRun r = runProgram(process, QStringLiteral("/bin/bash"),
                                    {"-c", script, QStringLiteral(TESSIVARNE_RUN), folder}, runnerTimeoutMs);
    if (r.exitCode == 77 || (r.exitCode == 1 && r.err.startsWith("unshare:")))
        QSKIP("no file system of its own here: no user namespace");
    QVERIFY2(!r.crashed && r.exitCode == 1, qPrintable(describe(r)));
    QCOMPARE(r.err, "tessivarne-run: cannot write the output: " + reason + "\n");
    QFile table(QFile::exists(folder + ".tsv") ? folder + ".tsv" : folder + "/run.tsv");
    QVERIFY(table.open(QIODevice::ReadOnly));
    const QByteArray written = table.readAll();
    QVERIFY2(written.size() > 10000, qPrintable(QString::number(written.size())));
    const QString why = notWholeLines(written);
    QVERIFY2(why.isEmpty(), qPrintable(why));
}

void TestRunner::answersBeforeAFault_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("start");
    QTest::newRow("help, then unknown") << QStringList{"--help", "--bogus"} << "Usage: tessivarne-run";
    QTest::newRow("-h, then a bad value") << QStringList{"-h", "--ticks", "x"} << "Usage: tessivarne-run";
    QTest::newRow("values, then help") << QStringList{"--force", "1", "--help"} << "Usage: tessivarne-run";
    QTest::newRow("version, then help") << QStringList{"--version", "--help"} << "tessivarne-run ";
}

// --help and --version answer where no fault comes before them, whatever
// follows.
void TestRunner::answersBeforeAFault()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, start);
    const ProgramRun r = run(arguments);
    QVERIFY2(!r.crashed && r.exitCode == 0 && r.err.isEmpty(), qPrintable(describe(r)));
    QVERIFY2(r.out.startsWith(start), qPrintable(describe(r)));
}

void TestRunner::bytesOfNoEncodingStayAsTyped()
{
    // An argument is taken as its bytes, which need be no UTF-8: a message
    // names it as typed, and a value of such bytes is no number.
    QProcess process;
    process.start(QStringLiteral("/bin/sh"),
                  {"-c", "exec \"$0\" \"$(printf -- '--\\351t\\351')\"", QStringLiteral(TESSIVARNE_RUN)});
    QVERIFY(process.waitForFinished(runnerTimeoutMs));
    QCOMPARE(process.exitCode(), 2);
    QCOMPARE(process.readAllStandardError(),
             QByteArray("tessivarne-run: unknown option '--\xe9t\xe9' (see --help)\n"));

    QProcess value;
    value.start(
        QStringLiteral("/bin/sh"),
        {"-c", "exec \"$0\" --locale en_US --force \"$(printf '\\377')\"", QStringLiteral(TESSIVARNE_RUN)});
    QVERIFY(value.waitForFinished(runnerTimeoutMs));
    QCOMPARE(value.exitCode(), 2);
    QVERIFY(value.readAllStandardError().startsWith("tessivarne-run: --force: Force must be a number"));
}

void TestRunner::help()
{
    const ProgramRun r = run({"--help"});
    QVERIFY2(!r.crashed && r.exitCode == 0, qPrintable(describe(r)));
    QVERIFY2(r.err.isEmpty(), qPrintable(describe(r)));
    QVERIFY(r.out.startsWith("Usage: tessivarne-run"));
    QVERIFY2(r.out.contains("0 to 13 (default 12)"), qPrintable(r.out));
    for (const char* option : {"--force", "--mass", "--length", "--ticks", "--every", "--locale",
                               "--displays", "--places", "--version"})
        QVERIFY2(r.out.contains(option), option);
    // Every exit status, each on a line of its own.
    const QString statuses = r.out.section("Exit status:\n", 1);
    for (const char* status : {"  0  ", "  1  ", "  2  ", "  128+N  "})
        QVERIFY2(statuses.contains(QLatin1String("\n") + status) || statuses.startsWith(status), status);
    // What an interrupt leaves, and the status it gives.
    for (const char* told : {"SIGINT", "SIGTERM", "130", "143", "whole"})
        QVERIFY2(r.out.contains(told), told);
}

QTEST_MAIN(TestRunner)
#include "tst_runner.moc"
