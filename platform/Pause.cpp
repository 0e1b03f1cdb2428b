#include "Pause.h"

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
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return Nanoseconds(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

timespec toTimespec(Nanoseconds ns)
{
    return {static_cast<time_t>(ns / 1'000'000'000), static_cast<long>(ns % 1'000'000'000)};
}

// How late the kernel wakes a sleeping thread, learnt from the pauses so far:
// the sleep ends that much before the deadline, and the rest is waited out.
// A moving average follows the machine's load without chasing single spikes.
class WakeUpLatency {
public:
    Nanoseconds margin() const { return std::clamp(estimate_ + slack, minimum, maximum); }

    void observe(Nanoseconds lateness)
    {
        lateness = std::clamp<Nanoseconds>(lateness, 0, maximum);
        estimate_ += (lateness - estimate_) / 8;
    }

private:
    static constexpr Nanoseconds slack = 15'000;
    static constexpr Nanoseconds minimum = 20'000;
    static constexpr Nanoseconds maximum = 300'000;
    Nanoseconds estimate_ = 60'000;
};

// Linux lets a sleeping thread wake up to 50 us late by default, so that
// timers can be grouped; ask for none.
void lowerTimerSlack()
{
    static std::once_flag once;
    std::call_once(once, [] { prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL); });
}

} // namespace

void pauseMilliseconds(int milliseconds)
{
    if (milliseconds <= 0)
        return;
    lowerTimerSlack();
    static WakeUpLatency latency;  // only the window's thread pauses

    const Nanoseconds deadline = now() + Nanoseconds(milliseconds) * 1'000'000;
    const Nanoseconds wake = deadline - latency.margin();
    const timespec until = toTimespec(wake);
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &until, nullptr) == EINTR) {
        // interrupted by a signal: sleep on to the same moment
    }
    latency.observe(now() - wake);

    // The last few tens of microseconds: wait them out.
    while (now() < deadline) {
#if defined(__x86_64__) || defined(__i386__)
        __builtin_ia32_pause();
#endif
    }
}

} // namespace tessivarne
