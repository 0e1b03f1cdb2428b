// The pause alone, without a window: how much longer than asked it lasts,
// and how much of a core it keeps busy.
//
//   bench_pause [--ms N] [--count N] [--paced [--work US]]
//
// Prints, for N pauses of the given length (default 1 ms, 5000 pauses), the
// overshoot (measured length less the asked one) as mean, median, 99th
// percentile and maximum in microseconds, how many pauses ran over by more
// than 500 us (the machine busy elsewhere) and the mean of the others, and
// the process's CPU share.
//
// With --paced the pauses keep a run's deadlines instead, each after US
// microseconds of busy work (default 0) standing in for a tick: the
// overshoot is then how late a pause ends after its deadline, and the line
// also gives the ticks per second as a share of 1000 / N and how many
// deadlines were re-based after a stall.

#include "platform/Pause.h"
#include "platform/TickDeadline.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

#include <sys/resource.h>

namespace {

long long nowNs()
{
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

double cpuSeconds()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(u.ru_utime) + seconds(u.ru_stime);
}

}  // namespace

int main(int argc, char* argv[])
{
    int ms = 1;
    int count = 5000;
    bool paced = false;
    int workUs = 0;
    bool ok = true;
    for (int i = 1; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        if (!std::strcmp(argv[i], "--ms") && hasValue)
            ms = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--count") && hasValue)
            count = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--work") && hasValue)
            workUs = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--paced"))
            paced = true;
        else
            ok = false;
    }
    if (!ok || ms < 1 || count < 1 || workUs < 0) {
        std::fprintf(stderr, "usage: bench_pause [--ms N] [--count N] [--paced [--work US]]\n");
        return 2;
    }

    tessivarne::pauseMilliseconds(ms);  // settle the first-use set-up
    std::vector<double> over;
    over.reserve(count);
    int stalls = 0;
    const double cpu0 = cpuSeconds();
    const long long wall0 = nowNs();
    if (paced) {
        tessivarne::TickDeadline deadlines;
        long long last = deadlines.deadline();
        for (int i = 0; i < count; ++i) {
            const long long workEnd = nowNs() + workUs * 1000LL;
            while (nowNs() < workEnd) {
                // the tick's work
            }
            const long long deadline = deadlines.next(ms);
            if (deadline != last + ms * 1'000'000LL)
                ++stalls;
            last = deadline;
            tessivarne::Pause::until(deadline, ms).finish();
            over.push_back(double(nowNs() - deadline) / 1e3);
        }
    } else {
        for (int i = 0; i < count; ++i) {
            const long long t0 = nowNs();
            tessivarne::pauseMilliseconds(ms);
            over.push_back(double(nowNs() - t0 - ms * 1'000'000LL) / 1e3);
        }
    }
    const double wall = double(nowNs() - wall0) / 1e9;
    const double cpu = cpuSeconds() - cpu0;

    // Wake-ups delayed by more than half a millisecond are the machine
    // running something else, not the pause: count them apart.
    double sum = 0, sumOnTime = 0;
    int delayed = 0;
    for (double o : over) {
        sum += o;
        if (o > 500)
            ++delayed;
        else
            sumOnTime += o;
    }
    std::sort(over.begin(), over.end());
    auto at = [&](double q) { return over[std::min<size_t>(over.size() - 1, size_t(q * over.size()))]; };
    if (paced) {
        const double rate = count / wall;
        std::printf("paced by deadline, %d us of work per tick: %.3f ticks/s = %.5f of %g, %d stalled\n",
                    workUs, rate, rate * ms / 1000, 1000.0 / ms, stalls);
    }
    std::printf(
        "pause %d ms x %d: overshoot mean %.2f us, median %.2f us, p99 %.2f us, max %.1f us; "
        "min %.2f us; %d over 500 us, mean of the others %.2f us; CPU %.1f%% of a core\n",
        ms, count, sum / count, at(0.5), at(0.99), over.back(), over.front(), delayed,
        delayed < count ? sumOnTime / (count - delayed) : 0.0, 100 * cpu / wall);
    return 0;
}
