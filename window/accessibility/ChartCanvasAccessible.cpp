#include "window/accessibility/ChartCanvasAccessible.h"

#include "window/accessibility/PlotAccessible.h"
#include "window/chart/ChartCanvas.h"

namespace tessivarne {

static_assert(ChartCanvas::plotCount == 4, "one accessible child per plot");

ChartCanvasAccessible::ChartCanvasAccessible(ChartCanvas* canvas)
    : DevicePixelAccessibleWidget(canvas, QAccessible::Chart)
{ }

ChartCanvasAccessible::~ChartCanvasAccessible()
{
    for (PlotAccessible* plot : m_plots) {
        if (plot)
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(plot));
    }
}

ChartCanvas* ChartCanvasAccessible::canvas() const
{
    return static_cast<ChartCanvas*>(widget());
}

int ChartCanvasAccessible::childCount() const
{
    return ChartCanvas::plotCount;
}

QAccessibleInterface* ChartCanvasAccessible::child(int index) const
{
    if (index < 0 || index >= ChartCanvas::plotCount)
        return nullptr;
    PlotAccessible*& plot = m_plots[std::size_t(index)];
    if (!plot) {
        plot = new PlotAccessible(canvas(), index);
        QAccessible::registerAccessibleInterface(plot);
    }
    return plot;
}

int ChartCanvasAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    for (std::size_t i = 0; i < m_plots.size(); ++i) {
        if (m_plots[i] && m_plots[i] == child)
            return int(i);
    }
    return -1;
}

QAccessibleInterface* ChartCanvasAccessible::childAt(int x, int y) const
{
    for (int i = 0; i < ChartCanvas::plotCount; ++i) {
        QAccessibleInterface* plot = child(i);
        if (plot->rect().contains(x, y))
            return plot;
    }
    return nullptr;
}

}  // namespace tessivarne
