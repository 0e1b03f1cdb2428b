#include "platform/Pause.h"

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <mutex>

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

// How late the kernel wakes a sleeping thread, learnt from the pauses so far:
// the sleep ends that much before the deadline, and the rest is waited out.
//
// What is tracked is a high percentile of the lateness, not its mean: most
// wake-ups then land before the deadline and cost only a short wait, while
// the few later ones overshoot by little. Each observation nudges the
// estimate, up by much when a wake-up came later than it, down by a little
// otherwise; it settles where one wake-up in `1 + upStep / downStep` is
// later. A single wake-up delayed by milliseconds (the machine busy
// elsewhere) moves it by no more than one up step.
class WakeUpLatency {
public:
    Nanoseconds margin() const { return std::clamp(m_estimate + safety, minimum, maximum); }

    void observe(Nanoseconds lateness)
    {
        if (lateness > m_estimate)
            m_estimate += upStep;
        else
            m_estimate -= downStep;
        m_estimate = std::clamp(m_estimate, Nanoseconds(0), maximum);
    }

private:
    static constexpr Nanoseconds upStep = 10'000;  // with downStep: about the 97th percentile
    static constexpr Nanoseconds downStep = 300;
    static constexpr Nanoseconds safety = 3'000;
    static constexpr Nanoseconds minimum = 10'000;
    static constexpr Nanoseconds maximum = 300'000;
    Nanoseconds m_estimate = 60'000;
};

// Longer sleeps wake up later (the processor has gone into deeper idle), so
// each order of magnitude of pause learns its own lateness: switching the
// fast-forward factor then finds an estimate that already fits.
WakeUpLatency& latencyFor(int milliseconds)
{
    static WakeUpLatency latencies[4];  // only the window's thread pauses
    const int i = milliseconds <= 1 ? 0 : milliseconds <= 10 ? 1 : milliseconds <= 100 ? 2 : 3;
    return latencies[i];
}

// Linux lets a sleeping thread wake up to 50 us late by default, so that
// timers can be grouped; ask for none.
void lowerTimerSlack()
{
    static std::once_flag once;
    std::call_once(once, [] { prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL); });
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
    WakeUpLatency& latency = latencyFor(m_milliseconds);

    // Sleep unless what is left is shorter than the wake-up takes.
    const Nanoseconds wake = m_deadline - latency.margin();
    if (now() < wake) {
        const timespec until = toTimespec(wake);
        while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &until, nullptr) == EINTR) {
            // interrupted by a signal: sleep on to the same moment
        }
        latency.observe(now() - wake);
    }

    // The last few tens of microseconds: wait them out.
    while (now() < m_deadline) {
#if defined(__x86_64__) || defined(__i386__)
        __builtin_ia32_pause();
#endif
    }
}

}  // namespace tessivarne
