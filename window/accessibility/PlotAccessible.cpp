#include "window/accessibility/PlotAccessible.h"

#include "window/accessibility/DevicePixels.h"
#include "window/chart/ChartCanvas.h"

#include <QWidget>

namespace tessivarne {

PlotAccessible::PlotAccessible(ChartCanvas* canvas, int plot) : m_canvas(canvas), m_plot(plot) { }

bool PlotAccessible::isValid() const
{
    return !m_canvas.isNull();
}

QWindow* PlotAccessible::window() const
{
    return m_canvas ? m_canvas->window()->windowHandle() : nullptr;
}

QAccessibleInterface* PlotAccessible::parent() const
{
    return m_canvas ? QAccessible::queryAccessibleInterface(m_canvas.data()) : nullptr;
}

QString PlotAccessible::text(QAccessible::Text t) const
{
    if (!m_canvas)
        return {};
    const auto plot = ChartCanvas::PlotIndex(m_plot);
    switch (t) {
    case QAccessible::Name:
        return m_canvas->plot(plot).title();
    case QAccessible::Description:
        return m_canvas->summary(plot);
    default:
        return {};
    }
}

QRect PlotAccessible::rect() const
{
    if (!m_canvas)
        return {};
    return deviceRectOnScreen(m_canvas, m_canvas->plot(ChartCanvas::PlotIndex(m_plot)).cell());
}

QAccessible::State PlotAccessible::state() const
{
    QAccessible::State s;
    s.readOnly = true;
    if (!m_canvas || !m_canvas->isVisible())
        s.invisible = true;
    return s;
}

}  // namespace tessivarne
