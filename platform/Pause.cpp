#include "platform/Pause.h"

#include <algorithm>
#include <cerrno>
#include <ctime>

#include <sys/prctl.h>

namespace tessivarne {

namespace {

using Nanoseconds = long long;

Nanoseconds now()
{
    return monotonicNanoseconds();
}

timespec toTimespec(Nanoseconds ns)
{
    return {static_cast<time_t>(ns / 1'000'000'000), static_cast<long>(ns % 1'000'000'000)};
}

// Linux lets a sleeping thread wake up to 50 us late by default, so that
// timers can be grouped; ask for 1 ns, the least it takes. The slack is the
// thread's own, so each thread that pauses sets it once.
void lowerTimerSlack()
{
    thread_local bool lowered = false;
    if (!lowered)
        lowered = prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL) == 0;
}

}  // namespace

long long monotonicNanoseconds()
{
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return Nanoseconds(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

void pauseMilliseconds(int milliseconds)
{
    Pause(milliseconds).finish();
}

Pause::Pause(int milliseconds)
    : Pause(milliseconds, now() + Nanoseconds(std::max(milliseconds, 0)) * 1'000'000)
{ }

Pause::Pause(int milliseconds, long long deadline) : m_milliseconds(milliseconds), m_deadline(deadline) { }

Pause Pause::until(long long deadline, int usualMilliseconds)
{
    return Pause(usualMilliseconds, deadline);
}

void Pause::finish()
{
    if (m_milliseconds <= 0)
        return;
    lowerTimerSlack();
    // An absolute deadline: a sleep interrupted by a signal goes on to the
    // same moment, and a deadline already passed returns at once. No spin
    // on the clock after it: waking a few tens of microseconds late costs
    // nothing that the screen shows, where waiting them out kept a core
    // busy for a tenth of every millisecond at k = 1000.
    const timespec until = toTimespec(m_deadline);
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &until, nullptr) == EINTR) {
        // interrupted by a signal: sleep on to the same moment
    }
}

}  // namespace tessivarne
