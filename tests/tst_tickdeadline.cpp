// The deadlines that pace a run, on a fake clock: ticks of every cost, a
// stall, a change of the time factor and a resume, and the deadlines they get.

#include "platform/TickDeadline.h"

#include <QtTest>

#include <algorithm>
#include <vector>

using namespace tessivarne;
using Nanoseconds = TickDeadline::Nanoseconds;

namespace {

constexpr Nanoseconds ms = 1'000'000;

// One tick as the run makes it: the run may first have been paused (and is
// resumed), then the tick's work takes its cost, its showing (painting the
// displays) takes more, then it pauses for its period.
struct Tick {
    int period = 1;        // ms, 1000 / k
    Nanoseconds cost = 0;  // the computing, before the tick came in
    Nanoseconds pausedFor = 0;
    Nanoseconds shownFor = 0;  // after it came in, before the pause
};

using Ticks = std::vector<Tick>;
using Deadlines = std::vector<Nanoseconds>;

// Runs the ticks on a fake clock, each pause waiting until its deadline, and
// gives the deadlines counted from the start of the run. The run starts at an
// odd moment, far from 0, as the monotonic clock does.
Deadlines deadlinesOf(const Ticks& ticks)
{
    constexpr Nanoseconds start = 7'654'321'012'345;
    Nanoseconds clock = start;
    TickDeadline deadlines([&clock] { return clock; });
    deadlines.restart();
    Deadlines given;
    for (const Tick& tick : ticks) {
        if (tick.pausedFor) {
            clock += tick.pausedFor;
            deadlines.restart();
        }
        clock += tick.cost;
        const Nanoseconds cameIn = clock;
        clock += tick.shownFor;
        const Nanoseconds deadline = deadlines.next(tick.period, cameIn);
        clock = std::max(clock, deadline);
        given.push_back(deadline - start);
    }
    return given;
}

Ticks costing(Nanoseconds cost, int count = 4, int period = 1)
{
    return Ticks(count, Tick{period, cost});
}

}  // namespace

Q_DECLARE_METATYPE(Ticks)
Q_DECLARE_METATYPE(Deadlines)

class TestTickDeadline : public QObject {
    Q_OBJECT

private slots:
    void deadlines_data();
    void deadlines();
    void theRateHoldsOverALongRun();
};

void TestTickDeadline::deadlines_data()
{
    QTest::addColumn<Ticks>("ticks");
    QTest::addColumn<Deadlines>("expected");

    // The work of a tick, up to a whole period, is inside the period.
    QTest::newRow("no cost") << costing(0) << Deadlines{1 * ms, 2 * ms, 3 * ms, 4 * ms};
    QTest::newRow("half a period") << costing(ms / 2) << Deadlines{1 * ms, 2 * ms, 3 * ms, 4 * ms};
    QTest::newRow("a whole period") << costing(ms) << Deadlines{1 * ms, 2 * ms, 3 * ms, 4 * ms};
    QTest::newRow("k = 10, half a period")
        << costing(50 * ms, 3, 100) << Deadlines{100 * ms, 200 * ms, 300 * ms};

    // A late tick is made up by the next ones, as long as it is late by no
    // more than a whole period, or 50 ms where that is longer.
    QTest::newRow("one tick of one and a half periods")
        << Ticks{{1, 3 * ms / 2}, {1, ms / 5}, {1, 0}} << Deadlines{1 * ms, 2 * ms, 3 * ms};
    QTest::newRow("late by exactly a period")
        << Ticks{{1, 0}, {1, 2 * ms}, {1, 0}, {1, 0}} << Deadlines{1 * ms, 2 * ms, 3 * ms, 4 * ms};
    QTest::newRow("ten periods late at k = 1000") << Ticks{{1, 0}, {1, 0}, {1, 10 * ms}, {1, 0}, {1, ms / 2}}
                                                  << Deadlines{1 * ms, 2 * ms, 3 * ms, 4 * ms, 5 * ms};
    QTest::newRow("late by exactly 50 ms at k = 1000")
        << Ticks{{1, 0}, {1, 51 * ms}, {1, 0}} << Deadlines{1 * ms, 2 * ms, 3 * ms};

    // Later than that the machine stalled: the deadline is the moment the
    // tick came in, and the ticks after it keep their pace from there,
    // without a burst to catch up.
    QTest::newRow("late by 50 ms and 1 ns at k = 1000")
        << Ticks{{1, 0}, {1, 51 * ms + 1}, {1, 0}} << Deadlines{1 * ms, 52 * ms + 1, 53 * ms + 1};
    QTest::newRow("late by a period and 1 ns at k = 10")
        << Ticks{{100, 0}, {100, 200 * ms + 1}, {100, 0}} << Deadlines{100 * ms, 300 * ms + 1, 400 * ms + 1};
    QTest::newRow("a stall of 100 ms at k = 1000")
        << Ticks{{1, 0}, {1, 0}, {1, 100 * ms}, {1, 0}} << Deadlines{1 * ms, 2 * ms, 102 * ms, 103 * ms};
    QTest::newRow("a stall at k = 100")
        << Ticks{{10, 0}, {10, 100 * ms}, {10, 0}} << Deadlines{10 * ms, 110 * ms, 120 * ms};

    // Showing a tick is no part of the stall test: a paint that keeps a tick
    // from its pause for more than a period is made up by the next ticks.
    QTest::newRow("a paint of two and a half periods at k = 10")
        << Ticks{{100, 0}, {100, 0, 0, 250 * ms}, {100, 0}, {100, 0}}
        << Deadlines{100 * ms, 200 * ms, 300 * ms, 400 * ms};
    QTest::newRow("a stall in the computing, then a paint")
        << Ticks{{1, 0}, {1, 100 * ms, 0, ms / 2}, {1, 0}, {1, 0}}
        << Deadlines{1 * ms, 101 * ms, 102 * ms, 103 * ms};

    // A change of the factor takes effect from the next deadline.
    QTest::newRow("k from 1000 to 100")
        << Ticks{{1, 0}, {1, 0}, {10, 0}, {10, ms / 2}} << Deadlines{1 * ms, 2 * ms, 12 * ms, 22 * ms};
    QTest::newRow("k from 100 to 1000")
        << Ticks{{10, 0}, {1, 0}, {1, 0}} << Deadlines{10 * ms, 11 * ms, 12 * ms};
    QTest::newRow("k from 1 to 1000")
        << Ticks{{1000, 600 * ms}, {1, 0}, {1, 0}} << Deadlines{1000 * ms, 1001 * ms, 1002 * ms};

    // A resumed run starts afresh: its first deadline is one period after the
    // resume, however long it was paused.
    QTest::newRow("resumed after 5 s") << Ticks{{1, 0}, {1, 0}, {1, 0, 5000 * ms}, {1, 0}}
                                       << Deadlines{1 * ms, 2 * ms, 5003 * ms, 5004 * ms};
    QTest::newRow("resumed at once") << Ticks{{10, ms}, {10, ms, 1}, {10, 0}}
                                     << Deadlines{10 * ms, 20 * ms + 1, 30 * ms + 1};
}

void TestTickDeadline::deadlines()
{
    QFETCH(Ticks, ticks);
    QFETCH(Deadlines, expected);
    QCOMPARE(deadlinesOf(ticks), expected);
}

// Ticks whose cost varies, some of them later than their deadline, keep the
// deadlines on the grid: after n ticks the run has taken n periods, and not
// a nanosecond more.
void TestTickDeadline::theRateHoldsOverALongRun()
{
    Ticks ticks;
    for (int i = 0; i < 10'000; ++i)
        ticks.push_back({1, Nanoseconds(i % 7) * ms / 4});  // 0 to 1.5 periods
    const Deadlines given = deadlinesOf(ticks);
    QCOMPARE(given.back(), 10'000 * ms);
}

QTEST_APPLESS_MAIN(TestTickDeadline)
#include "tst_tickdeadline.moc"
