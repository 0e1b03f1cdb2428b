#pragma once

#include <functional>

namespace tessivarne {

// The deadlines that pace a run's ticks. A tick's pause ends at its deadline,
// one period after the deadline of the tick before, so the work of a tick
// (its event pass, its computing, the painting) lies inside its period rather
// than being added to it, and the run keeps the rate the factor promises.
//
// - The first deadline is one period after the run starts or resumes.
// - The period is the one the tick asks for when it pauses, so a change of the
//   time factor takes effect from the next deadline.
// - A tick late by up to a whole period, or by up to caughtUp where that is
//   longer, keeps the deadlines where they were: the ticks after it catch
//   up. At k = 1000 a hiccup of a few milliseconds (the chart drawn afresh,
//   the thread waiting for a CPU) costs the run nothing, and the burst that
//   makes it up, a few dozen ticks at the most, is over within a frame.
// - A tick that comes in later than that (the machine stalled) is given the
//   moment it came in as its deadline: the run goes on at its pace from
//   there, without a long burst of ticks to catch up the lost time.
class TickDeadline {
public:
    using Nanoseconds = long long;
    using Clock = std::function<Nanoseconds()>;

    // The lateness, beyond a period, that the ticks after a late one make up.
    static constexpr Nanoseconds caughtUp = 50'000'000;

    // Without a clock, the monotonic clock the pauses keep.
    explicit TickDeadline(Clock clock = {});

    // The run starts or resumes now.
    void restart();

    // The deadline of the tick that pauses now, whose period is the given
    // number of milliseconds. The stall test takes the moment the tick came
    // in: when its computing was done. What a tick does after that, showing
    // itself (a paint waits for the X server) and its event pass, may take
    // it past its deadline without counting as a stall, so a paint of more
    // than a period is made up by the ticks after it.
    Nanoseconds next(int milliseconds, Nanoseconds cameIn);
    // The same for a tick that comes in now.
    Nanoseconds next(int milliseconds) { return next(milliseconds, m_clock()); }

    // The deadline given by the last next().
    Nanoseconds deadline() const { return m_deadline; }

private:
    Clock m_clock;
    Nanoseconds m_deadline = 0;
};

}  // namespace tessivarne
