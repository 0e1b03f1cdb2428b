// The acceleration run in the real window, timed from the outside: how close
// the tick rate comes to the fast-forward factor, what a tick costs besides
// its pause, how often the displays are repainted, and what the process uses
// of a core and of memory.
//
//   bench_window [--seconds S] [--factors K,K...] [--idle-seconds S] [--soak [S]] [--chart]
//
// Without --soak: a run at each factor (default k = 1000, then k = 100),
// S seconds each (default 10), then one at k = 1 for the idle seconds
// (default 5; 0 leaves it out). With --soak: one run at k = 1000 for S
// seconds (default 600), printing the resident memory at its start, every
// minute and at its end. With --chart, View > Chart of the run is open
// beside the window throughout, and its paints are counted too.
//
// For each run it prints the ticks per real second and their share of k; the
// pauses' mean length and overshoot (length less 1000 / k ms), how many of
// them painted the displays and the CPU time spent inside them; the tick's
// cost (the cycle from event pass to event pass, less its pause), split into
// the event pass and the computing; display refreshes per second (new texts
// pushed to the displays) and paint events of the displays; the process's
// share of a core (getrusage, all threads) and its resident memory.
//
// The window is the program's own Form1 and Controller. The controller's two
// host calls, the event pass and the pause, are wrapped to time them; the
// run is started and stopped through its buttons, so every code path is the
// program's. Needs a display: bench/window-bench.sh starts a private one.

#include "platform/UserLocale.h"
#include "window/Controller.h"
#include "window/DisplayLabel.h"
#include "window/Form1.h"
#include "window/chart/ChartCanvas.h"
#include "window/chart/ChartWindow.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QPushButton>
#include <QWindow>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <sys/resource.h>

using namespace tessivarne;

namespace {

using Nanoseconds = long long;

Nanoseconds now()
{
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return Nanoseconds(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

Nanoseconds threadCpu()
{
    timespec t;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return Nanoseconds(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

struct CpuTimes {
    double user = 0;
    double system = 0;
};

CpuTimes cpuTimes()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return {seconds(u.ru_utime), seconds(u.ru_stime)};
}

// A line of /proc/self/status in MB ("VmRSS", "VmHWM").
double statusMegabytes(const char* key)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string prefix = std::string(key) + ":";
    while (std::getline(status, line)) {
        if (line.compare(0, prefix.size(), prefix) == 0)
            return std::atof(line.c_str() + prefix.size()) / 1024.0;  // kB
    }
    return 0;
}

// Counts the paint events of the six displays.
class PaintCounter : public QObject {
public:
    long long all = 0;
    long long clock = 0;  // the stationary clock: it changes every tick
    QObject* clockLabel = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            ++all;
            if (watched == clockLabel)
                ++clock;
        }
        return false;
    }
};

// What one run measured.
struct RunFigures {
    long long cycles = 0;  // event pass to event pass
    Nanoseconds cycleTime = 0;
    Nanoseconds cyclePause = 0;  // the pauses inside those cycles
    long long pauses = 0;
    Nanoseconds pauseTime = 0;
    Nanoseconds pauseExcess = 0;  // over the asked length, summed
    Nanoseconds pauseExcessMax = 0;
    long long pausesDelayed = 0;  // more than 500 us over
    Nanoseconds pauseCpu = 0;     // CPU time of the window's thread inside the pauses
    long long refreshes = 0;      // host calls that pushed new texts to the displays
    long long refreshPauses = 0;  // pauses that did (the controller paints in them)
    Nanoseconds refreshPauseTime = 0;
    long long passes = 0;
    Nanoseconds passTime = 0;          // inside the controller's event pass
    long long passesAfterRefresh = 0;  // the first pass after a refresh
    Nanoseconds passAfterRefreshTime = 0;
    Nanoseconds computeTime = 0;  // from the end of a pause to the next pass
    // The cost of each tick in whole microseconds, for its percentiles; the
    // last bucket holds every longer one. Fixed, so that measuring does not
    // change the memory it reports.
    std::array<long long, 5001> costHistogram{};
    Nanoseconds costMax = 0;

    double costPercentile(double q) const
    {
        long long seen = 0;
        const long long wanted = static_cast<long long>(q * double(cycles));
        for (size_t us = 0; us < costHistogram.size(); ++us) {
            seen += costHistogram[us];
            if (seen > wanted)
                return double(us);
        }
        return double(costHistogram.size() - 1);
    }
};

class TimedController : public Controller {
public:
    using Controller::Controller;

    Form1* form = nullptr;
    RunFigures figures;
    Nanoseconds stopAt = 0;  // click Stop at the first pass after this
    bool stopped = false;
    // Called at every event pass with the time, for the soak's reports.
    std::function<void(Nanoseconds)> onPass;

    void startMeasuring(Nanoseconds duration)
    {
        figures = RunFigures{};
        m_lastPass = 0;
        m_pauseEnd = 0;
        m_pauseInCycle = 0;
        m_refreshedBefore = false;
        stopped = false;
        stopAt = now() + duration;
    }

    bool processPendingEvents() override
    {
        const Nanoseconds t0 = now();
        RunFigures& f = figures;
        if (m_lastPass) {
            const Nanoseconds cycle = t0 - m_lastPass;
            ++f.cycles;
            f.cycleTime += cycle;
            f.cyclePause += m_pauseInCycle;
            const Nanoseconds cost = cycle - m_pauseInCycle;
            f.costMax = std::max(f.costMax, cost);
            ++f.costHistogram[std::clamp<size_t>(size_t(std::max<Nanoseconds>(cost, 0) / 1000), 0,
                                                 f.costHistogram.size() - 1)];
        }
        if (m_pauseEnd)
            f.computeTime += t0 - m_pauseEnd;
        m_lastPass = t0;
        m_pauseInCycle = 0;
        m_pauseEnd = 0;

        if (onPass)
            onPass(t0);
        if (!stopped && t0 >= stopAt) {
            stopped = true;
            form->CommandButton2->click();
        }

        const QString before = form->Label20->text();
        const bool going = Controller::processPendingEvents();
        const Nanoseconds t1 = now();
        ++f.passes;
        f.passTime += t1 - t0;
        if (form->Label20->text() != before)
            ++f.refreshes;
        if (m_refreshedBefore) {
            ++f.passesAfterRefresh;
            f.passAfterRefreshTime += t1 - t0;
        }
        m_refreshedBefore = false;
        return going;
    }

    void pause(int milliseconds) override
    {
        const QString before = form->Label20->text();
        const Nanoseconds cpu0 = threadCpu();
        const Nanoseconds t0 = now();
        Controller::pause(milliseconds);
        const Nanoseconds t1 = now();
        RunFigures& f = figures;
        f.pauseCpu += threadCpu() - cpu0;
        const Nanoseconds took = t1 - t0;
        if (form->Label20->text() != before) {
            ++f.refreshes;
            ++f.refreshPauses;
            f.refreshPauseTime += took;
            m_refreshedBefore = true;
        }
        const Nanoseconds excess = took - Nanoseconds(milliseconds) * 1'000'000;
        ++f.pauses;
        f.pauseTime += took;
        f.pauseExcess += excess;
        f.pauseExcessMax = std::max(f.pauseExcessMax, excess);
        if (excess > 500'000)
            ++f.pausesDelayed;
        m_pauseInCycle += took;
        m_pauseEnd = t1;
    }

private:
    Nanoseconds m_lastPass = 0;
    Nanoseconds m_pauseEnd = 0;
    Nanoseconds m_pauseInCycle = 0;
    bool m_refreshedBefore = false;
};

struct Bench {
    Form1 form;
    TimedController controller{form};
    PaintCounter paints;

    Bench()
    {
        controller.form = &form;
        paints.clockLabel = form.Label20;
        for (DisplayLabel* label :
             {form.Label17, form.Label18, form.Label19, form.Label20, form.Label21, form.Label24})
            label->installEventFilter(&paints);
    }

    PaintCounter chartPaints;

    bool show(bool withChart)
    {
        form.show();
        if (withChart) {
            form.mnuChart->trigger();
            controller.chart().window()->canvas()->installEventFilter(&chartPaints);
        }
        QElapsedTimer waited;
        waited.start();
        const auto exposed = [](QWidget* w) { return w->windowHandle() && w->windowHandle()->isExposed(); };
        while (!exposed(&form) || (withChart && !exposed(controller.chart().window()))) {
            if (waited.elapsed() > 10'000)
                return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        }
        // Let the first paints and the window manager's traffic settle.
        while (waited.elapsed() < 500)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        return true;
    }

    void setFactor(int k)
    {
        controller.store().setText(Field::Text6, std::to_string(k));
        controller.refresh();
    }

    // Runs at factor k for the given time; a run that reaches the speed
    // limit starts afresh. Prints the figures.
    void run(int k, double seconds, const char* title = nullptr)
    {
        setFactor(k);
        const Nanoseconds duration = Nanoseconds(seconds * 1e9);
        paints.all = paints.clock = 0;
        chartPaints.all = 0;
        const CpuTimes cpu0 = cpuTimes();
        const Nanoseconds wall0 = now();
        controller.startMeasuring(duration);
        while (!controller.stopped) {
            if (form.CommandButton1->isEnabled()) {
                form.CommandButton1->click();  // starts or continues the run
            } else if (form.CommandButton3->isEnabled()) {
                form.CommandButton3->click();  // it ended: Initialize
            } else {
                std::fprintf(stderr, "bench_window: the run can be neither started nor initialized\n");
                std::exit(1);
            }
        }
        const Nanoseconds wall = now() - wall0;
        const CpuTimes cpu1 = cpuTimes();
        report(k, title, double(wall) / 1e9, cpu1.user - cpu0.user, cpu1.system - cpu0.system);
        // Leave the window as a fresh start finds it.
        if (form.CommandButton3->isEnabled())
            form.CommandButton3->click();
    }

    void report(int k, const char* title, double wall, double user, double system)
    {
        RunFigures& f = controller.figures;
        const double us = 1e-3;
        const double cycleSpan = double(f.cycleTime) / 1e9;
        const double rate = cycleSpan > 0 ? double(f.cycles) / cycleSpan : 0;
        const double asked = 1000.0 / k;  // ms
        std::printf("%s k = %d, %.1f s: %lld ticks, %.2f ticks/s = %.4f of %d\n", title ? title : "==", k,
                    wall, f.pauses, rate, rate / k, k);
        if (f.pauses) {
            const long long plain = f.pauses - f.refreshPauses;
            std::printf(
                "  pause: mean %.2f us for %g ms asked, overshoot mean %.2f us, max %.1f us, "
                "%lld of %lld over 500 us\n",
                double(f.pauseTime) / f.pauses * us, asked, double(f.pauseExcess) / f.pauses * us,
                double(f.pauseExcessMax) * us, f.pausesDelayed, f.pauses);
            std::printf(
                "    %lld pauses painted the displays (mean length %.2f us), %lld did not (%.2f us); "
                "CPU inside the pauses %.2f us each\n",
                f.refreshPauses, f.refreshPauses ? double(f.refreshPauseTime) / f.refreshPauses * us : 0.0,
                plain, plain ? double(f.pauseTime - f.refreshPauseTime) / plain * us : 0.0,
                double(f.pauseCpu) / f.pauses * us);
        }
        if (f.cycles) {
            const long long plain = f.passes - f.passesAfterRefresh;
            std::printf(
                "  tick cost (cycle less pause): mean %.2f us, median %.0f us, p99 %.0f us, "
                "max %.0f us\n",
                double(f.cycleTime - f.cyclePause) / f.cycles * us, f.costPercentile(0.5),
                f.costPercentile(0.99), double(f.costMax) * us);
            std::printf(
                "    event pass: mean %.2f us (%.2f us in the %lld right after a refresh, "
                "%.2f us in the other %lld); computing: mean %.2f us\n",
                double(f.passTime) / f.passes * us,
                f.passesAfterRefresh ? double(f.passAfterRefreshTime) / f.passesAfterRefresh * us : 0.0,
                f.passesAfterRefresh, plain ? double(f.passTime - f.passAfterRefreshTime) / plain * us : 0.0,
                plain, f.pauses ? double(f.computeTime) / f.pauses * us : 0.0);
        }
        std::printf(
            "  displays: %.1f refreshes/s; the stationary clock painted %.1f times/s, "
            "the six displays %.1f paints/s\n",
            double(f.refreshes) / wall, double(paints.clock) / wall, double(paints.all) / wall);
        if (controller.chart().window())
            std::printf("  chart: %.1f paints/s, %lld drawn in full so far\n", double(chartPaints.all) / wall,
                        controller.chart().window()->canvas()->fullDraws());
        std::printf("  CPU: %.1f%% of a core (user %.2f s, system %.2f s)\n", 100 * (user + system) / wall,
                    user, system);
        std::printf("  memory: peak resident (VmHWM) %.1f MB, resident now (VmRSS) %.1f MB\n",
                    statusMegabytes("VmHWM"), statusMegabytes("VmRSS"));
        std::fflush(stdout);
    }

    void soak(double seconds)
    {
        const Nanoseconds start = now();
        Nanoseconds nextReport = start + 60'000'000'000LL;
        std::printf("soak at k = 1000 for %.0f s\n", seconds);
        std::printf("  0 s: resident %.1f MB, peak %.1f MB\n", statusMegabytes("VmRSS"),
                    statusMegabytes("VmHWM"));
        std::fflush(stdout);
        controller.onPass = [&](Nanoseconds t) {
            if (t < nextReport)
                return;
            nextReport += 60'000'000'000LL;
            std::printf("  %.0f s: resident %.1f MB, peak %.1f MB, %lld ticks so far\n",
                        double(t - start) / 1e9, statusMegabytes("VmRSS"), statusMegabytes("VmHWM"),
                        controller.figures.pauses);
            std::fflush(stdout);
        };
        run(1000, seconds, "== soak:");
        controller.onPass = {};
        std::printf("  end, %.0f s: resident %.1f MB, peak %.1f MB\n", double(now() - start) / 1e9,
                    statusMegabytes("VmRSS"), statusMegabytes("VmHWM"));
    }
};

void usage()
{
    std::fprintf(stderr,
                 "usage: bench_window [--seconds S] [--factors K,K...] [--idle-seconds S] [--soak [S]] "
                 "[--chart]\n");
}

}  // namespace

int main(int argc, char* argv[])
{
    double seconds = 10;
    double idleSeconds = 5;
    double soakSeconds = 0;
    bool withChart = false;
    std::vector<int> factors = {1000, 100};
    for (int i = 1; i < argc; ++i) {
        const auto hasNumber = [&] { return i + 1 < argc && std::atof(argv[i + 1]) > 0; };
        if (!std::strcmp(argv[i], "--seconds") && hasNumber()) {
            seconds = std::atof(argv[++i]);
        } else if (!std::strcmp(argv[i], "--factors") && i + 1 < argc) {
            factors.clear();
            for (const QString& k : QString::fromLatin1(argv[++i]).split(',', Qt::SkipEmptyParts)) {
                const int factor = k.toInt();
                if (factor < 1) {
                    usage();
                    return 2;
                }
                factors.push_back(factor);
            }
        } else if (!std::strcmp(argv[i], "--idle-seconds") && i + 1 < argc) {
            idleSeconds = std::atof(argv[++i]);
        } else if (!std::strcmp(argv[i], "--soak")) {
            soakSeconds = hasNumber() ? std::atof(argv[++i]) : 600;
        } else if (!std::strcmp(argv[i], "--chart")) {
            withChart = true;
        } else if (!std::strcmp(argv[i], "--help")) {
            usage();
            return 0;
        } else {
            usage();
            return 2;
        }
    }

    QApplication app(argc, argv);
    NumberLocale::setCurrent(userNumberLocale());
    QApplication::setApplicationName(QStringLiteral("Tessivarne"));
    Bench bench;
    if (!bench.show(withChart)) {
        std::fprintf(stderr, "bench_window: the window was not shown within 10 s\n");
        return 1;
    }
    std::printf("platform %s; at start: resident %.1f MB, peak %.1f MB\n",
                qPrintable(QGuiApplication::platformName()), statusMegabytes("VmRSS"),
                statusMegabytes("VmHWM"));

    if (soakSeconds > 0) {
        bench.soak(soakSeconds);
    } else {
        for (int k : factors)
            bench.run(k, seconds);
        if (idleSeconds > 0)
            bench.run(1, idleSeconds);
    }
    bench.form.close();
    return 0;
}
