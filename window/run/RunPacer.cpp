#include "window/run/RunPacer.h"

#include "platform/Pause.h"

#include <QCoreApplication>

namespace tessivarne {

namespace {

// The end of a pause that is waited out precisely rather than on the event
// loop, whose timers may wake that late.
constexpr long long preciseStretchNanoseconds = 2'000'000;

}  // namespace

RunPacer::RunPacer()
{
    m_wakeUp.setSingleShot(true);
    m_wakeUp.setTimerType(Qt::PreciseTimer);
}

void RunPacer::setPacing(bool pacing)
{
    m_pacing = pacing;
    if (m_pacing) {
        m_tickDeadline.restart();
        m_tickCameIn.reset();
    }
}

void RunPacer::tickCameIn()
{
    m_tickCameIn = monotonicNanoseconds();
}

void RunPacer::pause(int milliseconds)
{
    m_stepMilliseconds = milliseconds;
    const long long cameIn = m_tickCameIn.value_or(monotonicNanoseconds());
    m_tickCameIn.reset();
    Pause pause = m_pacing ? Pause::until(m_tickDeadline.next(milliseconds, cameIn), milliseconds)
                           : Pause(milliseconds);
    waitServingAllButInput(pause);
}

void RunPacer::waitServingAllButInput(Pause& pause)
{
    // The event loop's timers may wake a millisecond late, so the last
    // stretch of the pause is waited out precisely instead. A handler that
    // started an event loop of its own (a dialog's exec()) would hold the
    // run up until it returned: the window's dialogs are opened without one.
    for (;;) {
        const long long served = pause.deadline() - monotonicNanoseconds() - preciseStretchNanoseconds;
        if (served < 1'000'000 || !m_serving)
            break;
        m_wakeUp.start(static_cast<int>(served / 1'000'000));
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);
    }
    m_wakeUp.stop();
    pause.finish();
}

}  // namespace tessivarne
