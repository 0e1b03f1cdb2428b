// The chart's record of a run, fed as the window feeds it while the real
// commands run: how many ticks it keeps, how it thins them, and what a
// resumed run, the Initialize operation and the credits do to it.

#include "simulation/Accelerate.h"
#include "simulation/NumberText.h"
#include "tests/support/FakeHost.h"
#include "tests/support/UseLocale.h"
#include "window/chart/model/RunHistory.h"
#include "window/commands/Commands.h"
#include "window/commands/Credits.h"

#include <QtTest>

#include <map>

using namespace tessivarne;

namespace {

double number(const FieldStore& store, Field f)
{
    return ReadNumber(store.text(f)).value;
}

// Feeds the history as the window does, and keeps beside it every tick as
// the store showed it when the tick completed (and the state a run started
// from): what the history should have kept of it.
struct RecordingHost : FakeHost {
    RecordingHost(FieldStore& s, std::size_t capacity) : store(s), history(capacity) { }

    void tickCompleted(const FieldStore&) override
    {
        history.tickCompleted(store);
        seen[number(store, Field::StationaryClock)] = shown();
    }
    void runEnding(const FieldStore&, const EndingTick&) override { history.runEnding(store); }
    void stateShown(ControlState state) override
    {
        FakeHost::stateShown(state);
        history.stateShown(state, store);
        if (state == ControlState::Running || state == ControlState::Paused || state == ControlState::Ended)
            seen[number(store, Field::StationaryClock)] = shown();
        if (state == ControlState::Idle)
            seen.clear();
    }

    // Before the first tick the body is at rest: its mass and length are the
    // inputs.
    RunPoint shown() const
    {
        const bool rest = number(store, Field::StationaryClock) == 0;
        return {number(store, Field::StationaryClock),
                number(store, Field::Velocity),
                rest ? number(store, Field::RestMass) : number(store, Field::InertialMass),
                rest ? number(store, Field::ProperLength) : number(store, Field::Length),
                number(store, Field::TimeOnBoard),
                {}};
    }

    FieldStore& store;
    RunHistory history;
    std::map<double, RunPoint> seen;
};

// Runs until the stationary clock reads `ticks`, or to the speed limit.
void runTo(RecordingHost& host, int ticks)
{
    host.actions.clear();
    host.actions[host.calls + ticks - int(number(host.store, Field::StationaryClock))] = [&host] {
        Stop(host.store, host);
    };
    Accelerate(host.store, host);
}

}  // namespace

class TestRunHistory : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(useLocale("de_DE")); }
    void record_data();
    void record();
    void resumedRunIsOneRun();
    void creditsAddNothing();
};

void TestRunHistory::record_data()
{
    QTest::addColumn<int>("capacity");
    QTest::addColumn<QString>("force");
    // What the user does, in order: a number runs until the stationary
    // clock reads it and stops (Paused), 0 is the Initialize operation, -1
    // runs to the speed limit.
    QTest::addColumn<QList<int>>("script");
    QTest::addColumn<int>("kept");
    QTest::addColumn<int>("stride");
    QTest::addColumn<int>("lastKept");

    // The rest state, then one point per tick while there is room.
    QTest::newRow("one tick") << 8 << "200" << QList<int>{1} << 2 << 1 << 1;
    QTest::newRow("below capacity") << 8 << "200" << QList<int>{6} << 7 << 1 << 6;
    // The eighth point fills it: every second one goes, the stride doubles.
    QTest::newRow("full: thinned once") << 8 << "200" << QList<int>{7} << 4 << 2 << 6;
    QTest::newRow("thinned once, filling again") << 8 << "200" << QList<int>{13} << 7 << 2 << 12;
    // 0, 128, ..., 896 fill it at 896; 0, 256, 512 and 768 remain.
    QTest::newRow("long run") << 8 << "200" << QList<int>{1000} << 4 << 256 << 768;
    QTest::newRow("long run, more room") << 2048 << "200" << QList<int>{100000} << 1563 << 64 << 99968;
    // Paused and resumed: the same as without the pause.
    QTest::newRow("resumed") << 8 << "200" << QList<int>{3, 7} << 4 << 2 << 6;
    QTest::newRow("resumed, thinned across pauses")
        << 8 << "200" << QList<int>{500, 700, 1000} << 4 << 256 << 768;
    // A force of 0 leaves the body at rest: still a tick a second.
    QTest::newRow("force 0") << 8 << "0" << QList<int>{5} << 6 << 1 << 5;
    // 200000 N take the body to the limit in the 9420th tick (as
    // tessivarne-run shows); the last complete tick is the last point, since
    // the one that reached the limit wrote no time.
    QTest::newRow("to the speed limit") << 16384 << "200000" << QList<int>{-1} << 9420 << 1 << 9419;
    QTest::newRow("to the speed limit, thinned") << 1024 << "200000" << QList<int>{-1} << 589 << 16 << 9408;
    // Initialize forgets the run; the next one starts afresh.
    QTest::newRow("Initialize") << 8 << "200" << QList<int>{5, 0} << 0 << 1 << -1;
    QTest::newRow("Initialize after thinning") << 8 << "200" << QList<int>{1000, 0, 3} << 4 << 1 << 3;
    QTest::newRow("Initialize after the limit") << 1024 << "200000" << QList<int>{-1, 0, 2} << 3 << 1 << 2;
}

void TestRunHistory::record()
{
    QFETCH(int, capacity);
    QFETCH(QString, force);
    QFETCH(QList<int>, script);
    QFETCH(int, kept);
    QFETCH(int, stride);
    QFETCH(int, lastKept);

    FieldStore store;
    store.setText(Field::Force, force.toStdString());
    RecordingHost host(store, std::size_t(capacity));
    for (int step : script) {
        if (step == 0) {
            Initialize(store, host);
        } else if (step < 0) {
            QCOMPARE(int(Accelerate(store, host).outcome), int(RunOutcome::Ended));
        } else {
            runTo(host, step);
            QCOMPARE(number(store, Field::StationaryClock), double(step));
        }
    }

    const RunHistory& h = host.history;
    const std::vector<RunPoint>& points = h.points();
    QCOMPARE(int(points.size()), kept);
    QCOMPARE(int(h.stride()), stride);
    QCOMPARE(points.empty() ? -1 : int(points.back().t), lastKept);
    // Never more than its capacity, in the memory it took at the start.
    QCOMPARE(points.capacity(), std::size_t(capacity));
    if (points.empty()) {
        QCOMPARE(int(h.lastTick()), -1);
        return;
    }
    QCOMPARE(h.lastTick(), std::int64_t(number(store, Field::StationaryClock)));
    QCOMPARE(h.inputs().force, force.toDouble());
    QCOMPARE(h.inputs().restMass, 4.0);
    QCOMPARE(h.inputs().length, 0.8);

    // Evenly spaced from the rest state, each as the store showed it.
    for (std::size_t i = 0; i < points.size(); ++i) {
        const RunPoint& p = points[i];
        QCOMPARE(p.t, double(i) * double(stride));
        QVERIFY2(host.seen.count(p.t), qPrintable(QString("tick %1 was never shown").arg(p.t)));
        const RunPoint& shown = host.seen.at(p.t);
        QCOMPARE(p.v, shown.v);
        QCOMPARE(p.m, shown.m);
        QCOMPARE(p.L, shown.L);
        QCOMPARE(p.tau, shown.tau);
    }
    QCOMPARE(points.front().m, 4.0);
    QCOMPARE(points.front().L, 0.8);
}

void TestRunHistory::resumedRunIsOneRun()
{
    // Stopped and resumed at odd places, a run leaves the same record as
    // one that was never stopped.
    FieldStore straight;
    RecordingHost one(straight, 64);
    runTo(one, 3000);

    FieldStore stopped;
    RecordingHost many(stopped, 64);
    for (int at : {1, 2, 63, 64, 65, 700, 1999, 3000})
        runTo(many, at);

    QCOMPARE(many.history.points().size(), one.history.points().size());
    QCOMPARE(many.history.stride(), one.history.stride());
    for (std::size_t i = 0; i < one.history.points().size(); ++i) {
        QCOMPARE(many.history.points()[i].t, one.history.points()[i].t);
        QCOMPARE(many.history.points()[i].v, one.history.points()[i].v);
        QCOMPARE(many.history.points()[i].tau, one.history.points()[i].tau);
    }
}

void TestRunHistory::creditsAddNothing()
{
    // The credits type "2013" into the stationary clock's display, among
    // others: that is no tick.
    FieldStore store;
    RecordingHost host(store, 64);
    QVERIFY(Credits(store, host));
    QCOMPARE(store.text(Field::StationaryClock), std::string("2013"));
    QVERIFY(host.history.points().empty());
    QCOMPARE(int(host.history.lastTick()), -1);
    QVERIFY(!host.history.recording());

    // Initialize after them, then a run: recorded from its rest state.
    Initialize(store, host);
    runTo(host, 2);
    QCOMPARE(int(host.history.points().size()), 3);
    QCOMPARE(host.history.points().front().t, 0.0);
}

QTEST_GUILESS_MAIN(TestRunHistory)
#include "tst_runhistory.moc"
