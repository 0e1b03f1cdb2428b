/*
 * Each next() moves one stored deadline a period on, starting from restart()'s clock reading.
 */
#include "platform/TickDeadline.h"

#include "platform/Pause.h"

#include <algorithm>
#include <utility>

namespace tessivarne {

TickDeadline::TickDeadline(Clock clock) : m_clock(clock ? std::move(clock) : Clock(monotonicNanoseconds))
{
    restart();
}

void TickDeadline::restart()
{
    m_deadline = m_clock();
}

TickDeadline::Nanoseconds TickDeadline::next(int milliseconds, Nanoseconds cameIn)
{
    // Widened before multiplying, since 3000 ms in nanoseconds overflows a 32-bit int.
    const Nanoseconds period = Nanoseconds(std::max(milliseconds, 0)) * 1'000'000;
    const Nanoseconds due = m_deadline + period;
    // At a 1 ms period, exactly 50 ms late still keeps due.
    m_deadline = cameIn - due > std::max(period, caughtUp) ? cameIn : due;
    return m_deadline;
}

}  // namespace tessivarne
