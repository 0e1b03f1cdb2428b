// The acceleration run in the real window, timed from the outside: how close
// the delivered rate comes to the fast-forward factor, what a tick costs
// besides its pause, how often the displays are repainted, and what the
// process uses of a core and of memory.
//
//   bench_window [--seconds S] [--factors K,K...] [--idle-seconds S] [--soak [S]] [--chart | --table]
//
// Without --soak: a run at each factor (default k = 1000, 100, then 10),
// S seconds each (default 20), then one at k = 1 for the idle seconds
// (default 5; 0 leaves it out). With --soak: one run at k = 1000 for S
// seconds (default 600), printing the resident memory at its start, every
// minute and at its end. With --chart, View > Chart of the run is open
// beside the window throughout, and its paints are counted too; with
// --table, the same window shows its Table page, whose paints are counted.
//
// For each run it prints the delivered rate, the stationary clock's gain per
// real second, and its share of k; how many ticks stalled (came in more than
// a period, or 50 ms where that is longer, after their deadline, which
// re-bases the deadlines); the pauses'
// mean length and how late they end after their deadline, apart for those
// right after a tick that painted the displays, with the CPU time spent
// inside them; how many ticks painted the displays, and what that took; the
// tick's cost (the cycle from event pass to event pass, less its pause),
// split into the event pass, the computing and the showing of the tick;
// display refreshes per second (new texts pushed to the displays) and paint
// events of the displays; the process's share of a core (getrusage, all
// threads, and the kernel's count in /proc/self/stat) and its resident
// memory. Each run ends with one line for scripts (bench/window-table.sh):
// "result k=K cpu=PERCENT pace=SHARE stalls=N", the CPU from /proc/self/stat
// per real second and the pace as a share of k.
//
// The window is the program's own Form1 and Controller. The controller's
// host calls of each tick, the event pass, the pause and the tick's
// completion (where the window shows it), are wrapped to time them; the run
// is started and stopped through its buttons, so every code path is the
// program's. Needs a display: bench/window-bench.sh starts a private one.

#include "platform/UserLocale.h"
#include "simulation/NumberText.h"
#include "window/accessibility/AccessibleInterfaces.h"
#include "window/chart/ChartCanvas.h"
#include "window/chart/ChartWindow.h"
#include "window/chart/RunTableView.h"
#include "window/form/DisplayLabel.h"
#include "window/form/Form1.h"
#include "window/program/Controller.h"

#include <QAccessible>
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
#include <sstream>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <unistd.h>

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

// The process's CPU time (user and system, all threads) as the kernel counts
// it in /proc/self/stat, in seconds: the same count that a look from outside
// at /proc/PID/stat gives.
double statSeconds()
{
    std::ifstream stat("/proc/self/stat");
    std::string text;
    std::getline(stat, text);
    // The fields after the command's name, which is in parentheses and may
    // hold spaces: state is field 3, utime 14 and stime 15.
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    double ticks = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i) {
        if (i >= 14)
            ticks += std::atof(field.c_str());
    }
    return ticks / double(sysconf(_SC_CLK_TCK));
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

// Times in whole microseconds, for their percentiles; the last bucket holds
// every longer one. Fixed, so that measuring does not change the memory it
// reports.
struct Histogram {
    std::array<long long, 5001> buckets{};
    long long count = 0;
    Nanoseconds max = 0;

    void add(Nanoseconds t)
    {
        ++count;
        max = std::max(max, t);
        ++buckets[std::clamp<size_t>(size_t(std::max<Nanoseconds>(t, 0) / 1000), 0, buckets.size() - 1)];
    }

    double percentile(double q) const
    {
        long long seen = 0;
        const long long wanted = static_cast<long long>(q * double(count));
        for (size_t us = 0; us < buckets.size(); ++us) {
            seen += buckets[us];
            if (seen > wanted)
                return double(us);
        }
        return double(buckets.size() - 1);
    }
};

// What one run measured.
struct RunFigures {
    long long cycles = 0;  // event pass to event pass
    Nanoseconds cycleTime = 0;
    Nanoseconds cyclePause = 0;  // the pauses inside those cycles
    double clockGain = 0;        // seconds of stationary time, over every run segment
    long long pauses = 0;
    Nanoseconds pauseTime = 0;
    Nanoseconds pauseLate = 0;  // the pauses' ends after their deadlines, summed
    Nanoseconds pauseLateMax = 0;
    long long pausesDelayed = 0;     // ended more than 500 us after the deadline
    long long stalls = 0;            // deadlines re-based to the moment of the pause
    long long stallsAfterPaint = 0;  // of them, right after a pause that painted
    Nanoseconds stallLoss = 0;       // the time the re-based deadlines gave up
    Nanoseconds pauseCpu = 0;        // CPU time of the window's thread inside the pauses
    long long refreshes = 0;         // host calls that pushed new texts to the displays
    Nanoseconds showTime = 0;        // showing the completed ticks
    long long paintedTicks = 0;      // ticks whose showing pushed new texts (the controller paints them)
    Nanoseconds paintTime = 0;
    Nanoseconds paintCpu = 0;
    long long passes = 0;
    Nanoseconds passTime = 0;          // inside the controller's event pass
    long long passesAfterRefresh = 0;  // the first pass after a refresh
    Nanoseconds passAfterRefreshTime = 0;
    Nanoseconds computeTime = 0;  // from the end of a pause to the next pass, less the showing
    Histogram cost;               // of each tick
    Histogram lateAfterPaint;     // how late the pauses that painted ended
    Histogram latePlain;          // and the others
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
        m_painted = false;
        m_lastDeadline = 0;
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
            f.cost.add(cycle - m_pauseInCycle);
        }
        if (m_pauseEnd)
            f.computeTime += t0 - m_pauseEnd - m_showInCycle;
        m_showInCycle = 0;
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
        if (m_painted) {
            ++f.passesAfterRefresh;
            f.passAfterRefreshTime += t1 - t0;
        }
        return going;
    }

    void tickCompleted(const FieldStore& store) override
    {
        const QString before = form->Label20->text();
        const Nanoseconds cpu0 = threadCpu();
        const Nanoseconds t0 = now();
        Controller::tickCompleted(store);
        const Nanoseconds took = now() - t0;
        RunFigures& f = figures;
        f.showTime += took;
        m_showInCycle += took;
        if (form->Label20->text() != before) {
            ++f.refreshes;
            ++f.paintedTicks;
            f.paintTime += took;
            f.paintCpu += threadCpu() - cpu0;
            m_painted = true;
        }
    }

    void pause(int milliseconds) override
    {
        const Nanoseconds cpu0 = threadCpu();
        const Nanoseconds t0 = now();
        Controller::pause(milliseconds);
        const Nanoseconds t1 = now();
        RunFigures& f = figures;
        f.pauseCpu += threadCpu() - cpu0;
        const Nanoseconds took = t1 - t0;
        const bool afterPaint = m_painted;
        m_painted = false;
        const Nanoseconds deadline = tickDeadline().deadline();
        const Nanoseconds period = Nanoseconds(milliseconds) * 1'000'000;
        if (m_lastDeadline && deadline != m_lastDeadline + period) {
            ++f.stalls;
            f.stallLoss += deadline - (m_lastDeadline + period);
            if (m_lastPauseAfterPaint)
                ++f.stallsAfterPaint;
        }
        m_lastDeadline = deadline;
        m_lastPauseAfterPaint = afterPaint;
        const Nanoseconds late = t1 - deadline;
        (afterPaint ? f.lateAfterPaint : f.latePlain).add(late);
        ++f.pauses;
        f.pauseTime += took;
        f.pauseLate += late;
        f.pauseLateMax = std::max(f.pauseLateMax, late);
        if (late > 500'000)
            ++f.pausesDelayed;
        m_pauseInCycle += took;
        m_pauseEnd = t1;
    }

    void stateShown(ControlState state) override
    {
        Controller::stateShown(state);
        if (state == ControlState::Running)
            m_lastDeadline = 0;  // the deadlines start afresh
    }

private:
    Nanoseconds m_lastPass = 0;
    Nanoseconds m_pauseEnd = 0;
    Nanoseconds m_pauseInCycle = 0;
    Nanoseconds m_showInCycle = 0;
    bool m_painted = false;  // the tick of this cycle painted the displays
    Nanoseconds m_lastDeadline = 0;
    bool m_lastPauseAfterPaint = false;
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
    PaintCounter tablePaints;

    bool show(bool withChart, bool withTable)
    {
        form.show();
        if (withChart) {
            form.mnuChart->trigger();
            ChartWindow* chart = controller.chart().window();
            chart->canvas()->installEventFilter(&chartPaints);
            if (withTable) {
                chart->showPage(ChartWindow::tablePage);
                chart->table()->viewport()->installEventFilter(&tablePaints);
            }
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
        controller.store().setText(Field::TimeFactor, std::to_string(k));
        controller.refresh();
    }

    // The stationary clock, in seconds.
    double stationaryClock() const { return storedNumber(controller.store(), Field::StationaryClock); }

    // Runs at factor k for the given time; a run that reaches the speed
    // limit starts afresh. Prints the figures.
    void run(int k, double seconds, const char* title = nullptr)
    {
        setFactor(k);
        const Nanoseconds duration = Nanoseconds(seconds * 1e9);
        paints.all = paints.clock = 0;
        chartPaints.all = 0;
        tablePaints.all = 0;
        const CpuTimes cpu0 = cpuTimes();
        const double stat0 = statSeconds();
        const Nanoseconds wall0 = now();
        controller.startMeasuring(duration);
        double clock0 = stationaryClock();
        while (!controller.stopped) {
            if (form.CommandButton1->isEnabled()) {
                form.CommandButton1->click();  // starts or continues the run
            } else if (form.CommandButton3->isEnabled()) {
                controller.figures.clockGain += stationaryClock() - clock0;
                form.CommandButton3->click();  // it ended: Initialize
                clock0 = stationaryClock();
            } else {
                std::fprintf(stderr, "bench_window: the run can be neither started nor initialized\n");
                std::exit(1);
            }
        }
        const Nanoseconds wall = now() - wall0;
        const double stat1 = statSeconds();
        const CpuTimes cpu1 = cpuTimes();
        controller.figures.clockGain += stationaryClock() - clock0;
        report(k, title, double(wall) / 1e9, cpu1.user - cpu0.user, cpu1.system - cpu0.system);
        const double rate = controller.figures.clockGain / (double(wall) / 1e9);
        std::printf("  CPU per real second (/proc/self/stat): %.2f%% of a core\n",
                    100 * (stat1 - stat0) / (double(wall) / 1e9));
        std::printf("result k=%d cpu=%.2f pace=%.5f stalls=%lld\n", k,
                    100 * (stat1 - stat0) / (double(wall) / 1e9), rate / k, controller.figures.stalls);
        std::fflush(stdout);
        // Leave the window as a fresh start finds it.
        if (form.CommandButton3->isEnabled())
            form.CommandButton3->click();
    }

    void report(int k, const char* title, double wall, double user, double system)
    {
        RunFigures& f = controller.figures;
        const double us = 1e-3;
        const double rate = f.clockGain / wall;
        std::printf(
            "%s k = %d, %.1f s: the stationary clock gained %.0f s, %.2f per real second = %.5f of k; "
            "%lld ticks\n",
            title ? title : "==", k, wall, f.clockGain, rate, rate / k, f.pauses);
        std::printf(
            "  %lld ticks stalled (%lld of them in the cycle after one that painted), losing %.2f ms\n",
            f.stalls, f.stallsAfterPaint, double(f.stallLoss) / 1e6);
        std::printf("  CPU: %.1f%% of a core (user %.2f s, system %.2f s)\n", 100 * (user + system) / wall,
                    user, system);
        if (f.pauses) {
            std::printf(
                "  pause: mean %.2f us in a period of %g ms; ends after its deadline by %.2f us on "
                "average, %.1f us at most, %lld of %lld by more than 500 us\n",
                double(f.pauseTime) / f.pauses * us, 1000.0 / k, double(f.pauseLate) / f.pauses * us,
                double(f.pauseLateMax) * us, f.pausesDelayed, f.pauses);
            std::printf("    CPU inside the pauses: mean %.2f us\n", double(f.pauseCpu) / f.pauses * us);
            std::printf(
                "    %lld ticks painted the displays as they were shown (mean %.2f us, CPU %.2f us)\n",
                f.paintedTicks, f.paintedTicks ? double(f.paintTime) / f.paintedTicks * us : 0.0,
                f.paintedTicks ? double(f.paintCpu) / f.paintedTicks * us : 0.0);
            std::printf(
                "    ended after the deadline: those after a paint median %.0f us, p99 %.0f us, max %.0f us; "
                "the others median %.0f us, p99 %.0f us, max %.0f us\n",
                f.lateAfterPaint.percentile(0.5), f.lateAfterPaint.percentile(0.99),
                double(f.lateAfterPaint.max) * us, f.latePlain.percentile(0.5), f.latePlain.percentile(0.99),
                double(f.latePlain.max) * us);
        }
        if (f.cycles) {
            const long long plain = f.passes - f.passesAfterRefresh;
            const double cycleSpan = double(f.cycleTime) / 1e9;
            std::printf(
                "  tick cost (cycle less pause): mean %.2f us, median %.0f us, p99 %.0f us, "
                "max %.0f us; mean cycle %.2f us\n",
                double(f.cycleTime - f.cyclePause) / f.cycles * us, f.cost.percentile(0.5),
                f.cost.percentile(0.99), double(f.cost.max) * us, cycleSpan / double(f.cycles) * 1e6);
            std::printf(
                "    event pass: mean %.2f us (%.2f us in the %lld right after a refresh, "
                "%.2f us in the other %lld); computing: mean %.2f us; showing the tick: mean %.2f us\n",
                double(f.passTime) / f.passes * us,
                f.passesAfterRefresh ? double(f.passAfterRefreshTime) / f.passesAfterRefresh * us : 0.0,
                f.passesAfterRefresh, plain ? double(f.passTime - f.passAfterRefreshTime) / plain * us : 0.0,
                plain, f.pauses ? double(f.computeTime) / f.pauses * us : 0.0,
                f.pauses ? double(f.showTime) / f.pauses * us : 0.0);
        }
        std::printf(
            "  displays: %.1f refreshes/s; the stationary clock painted %.1f times/s, "
            "the six displays %.1f paints/s\n",
            double(f.refreshes) / wall, double(paints.clock) / wall, double(paints.all) / wall);
        if (ChartWindow* chart = controller.chart().window()) {
            if (chart->showsPage(ChartWindow::tablePage))
                std::printf("  table: %.1f paints/s, %d rows\n", double(tablePaints.all) / wall,
                            chart->table()->model()->rowCount());
            else
                std::printf("  chart: %.1f paints/s, %lld drawn in full so far\n",
                            double(chartPaints.all) / wall, chart->canvas()->fullDraws());
        }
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
                 "[--chart | --table]\n");
}

// What to measure, from the command line.
struct Options {
    double seconds = 20;
    std::vector<int> factors = {1000, 100, 10};
    double idleSeconds = 5;
    double soakSeconds = 0;
    bool withChart = false;
    bool withTable = false;  // the chart window shows its table
};

// Reads the options into o; false (after printing the usage) if they are
// wrong, with the exit status in status.
bool parseOptions(int argc, char* argv[], Options& o, int& status)
{
    for (int i = 1; i < argc; ++i) {
        const auto hasNumber = [&] { return i + 1 < argc && std::atof(argv[i + 1]) > 0; };
        if (!std::strcmp(argv[i], "--seconds") && hasNumber()) {
            o.seconds = std::atof(argv[++i]);
        } else if (!std::strcmp(argv[i], "--factors") && i + 1 < argc) {
            o.factors.clear();
            for (const QString& k : QString::fromLatin1(argv[++i]).split(',', Qt::SkipEmptyParts)) {
                const int factor = k.toInt();
                if (factor < 1) {
                    usage();
                    status = 2;
                    return false;
                }
                o.factors.push_back(factor);
            }
        } else if (!std::strcmp(argv[i], "--idle-seconds") && i + 1 < argc) {
            o.idleSeconds = std::atof(argv[++i]);
        } else if (!std::strcmp(argv[i], "--soak")) {
            o.soakSeconds = hasNumber() ? std::atof(argv[++i]) : 600;
        } else if (!std::strcmp(argv[i], "--chart")) {
            o.withChart = true;
        } else if (!std::strcmp(argv[i], "--table")) {
            o.withChart = o.withTable = true;
        } else {
            usage();
            status = std::strcmp(argv[i], "--help") ? 2 : 0;
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char* argv[])
{
    Options options;
    if (int status = 0; !parseOptions(argc, argv, options, status))
        return status;

    QApplication app(argc, argv);
    NumberLocale::setCurrent(userNumberLocale());
    QApplication::setApplicationName(QStringLiteral("Tessivarne"));
    installAccessibleInterfaces();  // as the program does
    Bench bench;
    if (!bench.show(options.withChart, options.withTable)) {
        std::fprintf(stderr, "bench_window: the window was not shown within 10 s\n");
        return 1;
    }
    // Accessibility is active once an assistive-technology bus asked for it
    // (on X11, Qt's AT-SPI bridge): every text change is then sent over D-Bus.
    std::printf("platform %s, accessibility %s; at start: resident %.1f MB, peak %.1f MB\n",
                qPrintable(QGuiApplication::platformName()), QAccessible::isActive() ? "on" : "off",
                statusMegabytes("VmRSS"), statusMegabytes("VmHWM"));

    if (options.soakSeconds > 0) {
        bench.soak(options.soakSeconds);
    } else {
        for (int k : options.factors)
            bench.run(k, options.seconds);
        if (options.idleSeconds > 0)
            bench.run(1, options.idleSeconds);
    }
    bench.form.close();
    return 0;
}
