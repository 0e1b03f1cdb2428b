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
// - A tick that comes in more than a whole period after its deadline (the
//   machine stalled) is given now as its deadline: the run goes on at its
//   pace from there, without a burst of ticks to catch up the lost time.
//   A tick late by up to one period keeps the deadlines where they were.
class TickDeadline {
public:
    using Nanoseconds = long long;
    using Clock = std::function<Nanoseconds()>;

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
