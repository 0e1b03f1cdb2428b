#pragma once

#include "simulation/ControlHost.h"
#include "window/run/RunPacer.h"

#include <QElapsedTimer>

class QWidget;

namespace tessivarne {

class RunChart;
class StoreBinding;

// The window as the host of a run and of the credits: their event passes,
// their pauses (RunPacer), and the showing of their steps in the displays
// and the chart at the screen's pace. The controller passes the host calls
// of ControlHost on to it.
class RunHost {
public:
    // `window` is the window whose displays the steps paint.
    RunHost(StoreBinding& binding, QWidget& window, RunChart& chart);

    // Handles every queued input and repaint; false once the program is
    // ending.
    bool processPendingEvents();
    void pause(int milliseconds) { m_pacer.pause(milliseconds); }
    // The chart's record follows the run, and the window shows the tick.
    void tickCompleted();
    void runEnding();
    void characterTyped() { showStep(); }
    // Paces a run's ticks from the moment it shows Running; a run and the
    // credits take the spin buttons' input only at their event passes.
    void stateShown(ControlState state);

    // The program is ending: the event passes return false from now on.
    void end();
    bool ending() const { return m_ending; }

    const TickDeadline& tickDeadline() const { return m_pacer.tickDeadline(); }

private:
    void showStep();

    StoreBinding& m_binding;
    QWidget& m_window;
    RunChart& m_chart;
    RunPacer m_pacer;
    bool m_ending = false;
    QElapsedTimer m_sinceEvents;
    qint64 m_cycle = 0;  // ns between the last two event passes of a run
};

}  // namespace tessivarne
