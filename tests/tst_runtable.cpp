// The table of a run, fed as the window feeds it while the real commands run,
// against the headless runner for the same inputs: its rows and their texts,
// the text Save table… writes, after pauses, thinnings, the speed limit,
// the Initialize operation and the credits; and where the current cell and
// the selection go when the table thins.

#include "simulation/Accelerate.h"
#include "simulation/NumberText.h"
#include "simulation/RunTable.h"
#include "tests/support/FakeHost.h"
#include "tests/support/RunProgram.h"
#include "tests/support/UseLocale.h"
#include "window/chart/RunTableModel.h"
#include "window/chart/model/RunHistory.h"
#include "window/chart/model/Velocities.h"
#include "window/commands/Commands.h"
#include "window/commands/Credits.h"
#include "window/form/QtText.h"

#include <QItemSelectionModel>
#include <QProcess>
#include <QtTest>

#include <map>

using namespace tessivarne;

namespace {

// Feeds the history as the window does: at every tick completed, at the
// end of a run and at every control state shown.
struct TableHost : FakeHost {
    TableHost(FieldStore& s, std::size_t capacity) : store(s), history(capacity) { }

    void tickCompleted(const FieldStore&) override { history.tickCompleted(store); }
    void runEnding(const FieldStore&, const EndingTick&) override { history.runEnding(store); }
    void stateShown(ControlState state) override
    {
        FakeHost::stateShown(state);
        history.stateShown(state, store);
    }

    FieldStore& store;
    RunHistory history;
};

double clock(const FieldStore& store)
{
    return ReadNumber(store.text(Field::StationaryClock)).value;
}

// Runs until the stationary clock reads `ticks` and stops (Paused), or to
// the speed limit for -1.
void runTo(TableHost& host, int ticks)
{
    host.actions.clear();
    if (ticks > 0) {
        host.actions[host.calls + ticks - int(clock(host.store))] = [&host] { Stop(host.store, host); };
    }
    Accelerate(host.store, host);
}

// The runner's lines for the same force, each by its first column: "t" for
// the header, the tick's time, "end".
std::map<QString, QString> runnerLines(const QString& force, const QString& locale, int ticks)
{
    QStringList arguments{"--force", force, "--locale", locale};
    if (ticks > 0)
        arguments << "--ticks" << QString::number(ticks);
    QProcess process;
    const ProgramRun r = runProgram(process, QStringLiteral(TESSIVARNE_RUN), arguments, 120000);
    std::map<QString, QString> lines;
    if (r.exitCode != 0)
        return lines;
    for (const QString& line : r.lines())
        lines[line.section('\t', 0, 0)] = line;
    return lines;
}

// The row of the rest state before the first tick: the runner prints none;
// the table shows the rest mass and the proper length.
QString restRow()
{
    return qtext("0\t0\t0\t0\t" + WriteNumber(4) + "\t" + WriteNumber(0.8) + "\t0");
}

QString timeText(double t)
{
    return qtext(WriteNumber(t));
}

}  // namespace

class TestRunTable : public QObject {
    Q_OBJECT

private slots:
    void rowsAreTheRunnersRows_data();
    void rowsAreTheRunnersRows();
    void emptyAfterInitializeAndTheCredits();
    void thinningKeepsThePlace();
};

void TestRunTable::rowsAreTheRunnersRows_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("capacity");
    QTest::addColumn<QString>("force");
    // Where the user stops the run, in order; -1 runs to the speed limit.
    QTest::addColumn<QList<int>>("stops");
    // The rows the table should have: every stride-th tick from 0 to the
    // last kept, then the tick where the run stopped if the stride left it
    // out.
    QTest::addColumn<int>("stride");
    QTest::addColumn<int>("lastKept");
    QTest::addColumn<int>("stoppedAt");

    QTest::newRow("every tick, paused") << "de_DE" << 2048 << "200" << QList<int>{41} << 1 << 41 << -1;
    QTest::newRow("every tick, decimal point") << "en_US" << 2048 << "200" << QList<int>{41} << 1 << 41 << -1;
    QTest::newRow("paused and resumed") << "de_DE" << 2048 << "200" << QList<int>{20, 45} << 1 << 45 << -1;
    // 16 rows at the most: 0, 4, ..., 44 kept, and the tick it stopped on.
    QTest::newRow("thinned, stopped off the stride")
        << "de_DE" << 16 << "200" << QList<int>{45} << 4 << 44 << 45;
    QTest::newRow("thinned across pauses, stopped on the stride")
        << "de_DE" << 16 << "200" << QList<int>{13, 33, 44} << 4 << 44 << -1;
    QTest::newRow("thinned across pauses, stopped off it")
        << "en_US" << 16 << "200" << QList<int>{13, 33, 47} << 4 << 44 << 47;
    // 200000 N reach the limit in the 9420th tick; the last complete tick,
    // 9419, is the stop row, with its own acceleration and sum.
    QTest::newRow("to the speed limit, thinned")
        << "de_DE" << 1024 << "200000" << QList<int>{-1} << 16 << 9408 << 9419;
}

void TestRunTable::rowsAreTheRunnersRows()
{
    QFETCH(QString, locale);
    QFETCH(int, capacity);
    QFETCH(QString, force);
    QFETCH(QList<int>, stops);
    QFETCH(int, stride);
    QFETCH(int, lastKept);
    QFETCH(int, stoppedAt);
    QVERIFY(useLocale(locale.toStdString()));

    FieldStore store;
    store.setText(Field::Force, force.toStdString());
    TableHost host(store, std::size_t(capacity));
    RunTableModel model(host.history);
    for (int stop : stops) {
        runTo(host, stop);
        // The table follows at each stop, as the window does.
        QVERIFY(model.follow());
    }
    const int last = stoppedAt > 0 ? stoppedAt : lastKept;
    QCOMPARE(clock(store), double(last));

    // The rows the table keeps.
    QList<double> expected;
    for (int t = 0; t <= lastKept; t += stride)
        expected << t;
    if (stoppedAt > 0)
        expected << stoppedAt;
    QList<double> shown;
    for (int row = 0; row < model.rowCount(); ++row)
        shown << ReadNumber(model.text(row, RunTableModel::timeColumn).toStdString()).value;
    QCOMPARE(shown, expected);
    QCOMPARE(model.rowCount(), int(host.history.rowCount()));

    // Each row as the runner prints the same tick, column by column as the
    // table shows it, and line by line as Save table… writes it.
    const std::map<QString, QString> runner = runnerLines(force, locale, stops.last());
    QVERIFY(!runner.empty());
    const QStringList saved = qtext(runTableText(host.history)).split('\n');
    QCOMPARE(saved.size(), model.rowCount() + 2);  // the header, the rows, and the last newline
    QCOMPARE(saved.first(), runner.at("t"));
    QCOMPARE(saved.last(), QString());
    const struct {
        int column;
        RunColumn runnerColumn;
    } stored[] = {
        {RunTableModel::timeColumn, RunColumn::t},     {RunTableModel::accelerationColumn, RunColumn::a},
        {RunTableModel::velocityColumn, RunColumn::v}, {RunTableModel::massColumn, RunColumn::m},
        {RunTableModel::lengthColumn, RunColumn::L},   {RunTableModel::onBoardColumn, RunColumn::tau}};
    for (int row = 0; row < model.rowCount(); ++row) {
        const double t = expected[row];
        const QString line = t == 0     ? restRow()
            : runner.count(timeText(t)) ? runner.at(timeText(t))
                                        : QString();
        QVERIFY2(!line.isEmpty(), qPrintable(QString("the runner printed no row for %1").arg(t)));
        QCOMPARE(saved[row + 1], line);
        for (const auto& c : stored)
            QCOMPARE(model.text(row, c.column), line.section('\t', int(c.runnerColumn), int(c.runnerColumn)));
        QCOMPARE(model.text(row, RunTableModel::relativisticColumn),
                 qtext(WriteNumber(relativisticVelocity(force.toDouble(), 4, t))));
        QCOMPARE(model.text(row, RunTableModel::newtonianColumn),
                 qtext(WriteNumber(newtonianVelocity(force.toDouble(), 4, t))));
    }

    // Following again changes nothing.
    QVERIFY(!model.follow());
}

void TestRunTable::emptyAfterInitializeAndTheCredits()
{
    QVERIFY(useLocale("de_DE"));
    FieldStore store;
    TableHost host(store, 2048);
    RunTableModel model(host.history);
    runTo(host, 30);
    model.follow();
    QCOMPARE(model.rowCount(), 31);

    // Initialize: no run, no rows; what is saved is the header alone.
    Initialize(store, host);
    QVERIFY(model.follow());
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(qtext(runTableText(host.history)), QStringLiteral("t\ta\tv_sum\tv\tm\tL\ttau\n"));

    // The credits type into the displays, the stationary clock's included:
    // the table stays as it was.
    QVERIFY(Credits(store, host));
    QCOMPARE(store.text(Field::StationaryClock), std::string("2013"));
    QVERIFY(!model.follow());
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(host.history.rowCount(), std::size_t(0));
}

void TestRunTable::thinningKeepsThePlace()
{
    // Thinning drops every second row. The current cell on a kept row stays
    // on it; a selection of dropped rows goes to the kept row before each.
    QVERIFY(useLocale("de_DE"));
    FieldStore store;
    TableHost host(store, 16);
    RunTableModel model(host.history);
    QItemSelectionModel selection(&model);
    runTo(host, 13);
    model.follow();
    QCOMPARE(model.rowCount(), 14);
    const auto timeAt = [&](const QModelIndex& index) {
        return ReadNumber(model.text(index.row(), RunTableModel::timeColumn).toStdString()).value;
    };
    selection.setCurrentIndex(model.index(6, RunTableModel::massColumn), QItemSelectionModel::NoUpdate);
    selection.select(model.index(9, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);

    runTo(host, 20);  // full at 15: every second tick goes
    model.follow();
    QCOMPARE(model.rowCount(), 11);  // 0, 2, ..., 20
    QCOMPARE(timeAt(selection.currentIndex()), 6.0);
    QCOMPARE(selection.currentIndex().column(), int(RunTableModel::massColumn));
    const QModelIndexList rows = selection.selectedRows();
    QCOMPARE(rows.size(), 1);
    QCOMPARE(timeAt(rows.first()), 8.0);
}

QTEST_GUILESS_MAIN(TestRunTable)
#include "tst_runtable.moc"
