#pragma once

#include "platform/TickDeadline.h"

#include <QTimer>

#include <optional>

namespace tessivarne {

class Pause;

// The pause of each step of a run or of the credits, and what the window
// does during it. A run's pauses keep deadlines: each tick's pause ends the
// asked time after the last tick's deadline (the first one that long after
// the run showed Running), so the tick's own work lies inside its period
// rather than being added to it, and the clocks gain k seconds per real
// second. The credits' steps pause the asked time.
//
// During a pause the window serves everything but the user's input
// (painting and exposure, timers, the chart, the accessibility bus); the
// user's clicks, keys and close requests wait in their queue for the next
// event pass, where the commands keep their order.
class RunPacer {
public:
    RunPacer();

    // A run shows Running (true: its pauses keep deadlines, from now on) or
    // another state (false: each pause lasts the asked time). The tick that
    // completes after a Stop still keeps its deadline, until the run shows
    // Paused.
    void setPacing(bool pacing);
    // The tick that pauses next came in now: its computing is done. A paint
    // after that, which may wait long for the X server, is no stall of the
    // run.
    void tickCameIn();
    // Blocks for a step asked to last `milliseconds` (see above).
    void pause(int milliseconds);
    // The program is ending: a pause in progress, and every one after it,
    // serves the window no more and is waited out.
    void stopServing() { m_serving = false; }

    // What the last pause was asked for.
    int stepMilliseconds() const { return m_stepMilliseconds; }
    // The deadlines that pace a run's ticks.
    const TickDeadline& tickDeadline() const { return m_tickDeadline; }

private:
    void waitServingAllButInput(Pause& pause);

    TickDeadline m_tickDeadline;
    std::optional<long long> m_tickCameIn;  // when the last completed tick was done computing
    bool m_pacing = false;
    bool m_serving = true;
    int m_stepMilliseconds = 0;
    QTimer m_wakeUp;  // only wakes the event loop during a pause
};

}  // namespace tessivarne
