#include "window/chart/RunChart.h"

#include "window/chart/ChartWindow.h"

#include <QWidget>
#include <QWindow>

namespace tessivarne {

RunChart::RunChart(const FieldStore& store, QWidget* owner) : m_store(store), m_owner(owner) { }

void RunChart::open()
{
    if (!m_window) {
        m_window = new ChartWindow(m_owner);
        connect(m_window, &ChartWindow::shown, this, [this] {
            m_drawnOnce = false;
            draw();
        });
    }
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

void RunChart::stateShown(ControlState state)
{
    m_history.stateShown(state, m_store);
    // Outside a run nothing else draws: show where it stopped, or that
    // Initialize cleared it.
    if (drawable())
        draw();
}

bool RunChart::drawable() const
{
    return m_window && m_window->isVisible() && !m_window->isMinimized();
}

void RunChart::frame()
{
    if (!drawable() || (m_drawnOnce && m_history.revision() == m_drawn))
        return;
    draw();
    m_window->paintNow();
}

void RunChart::draw()
{
    m_drawn = m_history.revision();
    m_drawnOnce = true;
    // The credits write the clock's display: outside a run's record the
    // store's latest tick means nothing to the chart.
    const RunPoint latest = m_history.points().empty() ? RunPoint{} : readPoint(m_store);
    m_window->showRun(m_history, latest);
}

}  // namespace tessivarne
