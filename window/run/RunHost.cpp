#include "window/run/RunHost.h"

#include "platform/ScreenFrame.h"
#include "window/binding/StoreBinding.h"
#include "window/chart/RunChart.h"
#include "window/form/SpinButton.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>

namespace tessivarne {

RunHost::RunHost(StoreBinding& binding, QWidget& window, RunChart& chart)
    : m_binding(binding), m_window(window), m_chart(chart)
{
    m_sinceEvents.start();
}

bool RunHost::processPendingEvents()
{
    m_cycle = m_sinceEvents.nsecsElapsed();
    m_sinceEvents.restart();
    // A workaround for Qt 6.4 on xcb with its glib event dispatcher (the
    // default): the input held back while the step waited
    // (ExcludeUserInputEvents) stays in the xcb connection's queue, and the
    // dispatcher's xcb source looks into that queue only once the dispatcher
    // was woken up since its last round. Unwoken, this pass would leave the
    // input for whatever wakes the event loop next: a repaint, or the next
    // event from the X server, a mouse move perhaps. We know of no release
    // of Qt that mends it, so it has no version check.
    // tst_window_x11 inputHeldInAPauseIsTakenAtTheNextPass proves it.
    if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance())
        dispatcher->wakeUp();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    // The input queued since the last pass has been taken: an arrow still
    // held has been held all along.
    for (SpinButton* spin : m_binding.spinButtons())
        spin->catchUp();
    return !m_ending;
}

void RunHost::tickCompleted()
{
    // The tick came in now, before it is shown: a paint that waits long for
    // the X server is no stall of the run.
    m_pacer.tickCameIn();
    m_chart.tickCompleted();
    showStep();
}

void RunHost::runEnding()
{
    m_chart.runEnding();
}

void RunHost::showStep()
{
    // The displays catch up with a step of a run or of the credits once
    // waiting for the next step would leave the screen a frame behind:
    // refreshed and painted at once, inside the step's period, before its
    // event pass and its pause. A run's pause still ends at its deadline,
    // so the painting (which waits for the X server besides) takes nothing
    // from the rate. The chart follows.
    const bool painting = m_binding.sinceRefresh() + m_cycle >= frameNanoseconds;
    if (painting) {
        m_binding.refresh();
        QCoreApplication::sendPostedEvents(&m_window, QEvent::UpdateRequest);
    }
    m_chart.followRun(m_pacer.stepMilliseconds(), painting);
}

void RunHost::stateShown(ControlState state)
{
    // Each start or resume of a run paces its ticks afresh, from the moment
    // it shows Running.
    m_pacer.setPacing(state == ControlState::Running);
    const bool inPasses = state == ControlState::Running || state == ControlState::CreditsRunning;
    for (SpinButton* spin : m_binding.spinButtons())
        spin->setInputTakenInPasses(inPasses);
}

void RunHost::end()
{
    m_ending = true;
    m_pacer.stopServing();
}

}  // namespace tessivarne
