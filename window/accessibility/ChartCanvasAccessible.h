#pragma once

#include "window/accessibility/DevicePixels.h"

#include <array>

namespace tessivarne {

class ChartCanvas;
class PlotAccessible;

// The chart to a screen reader: a chart whose children are its four plots
// (see PlotAccessible), each found at its place on the screen, in device
// pixels as the accessibility bus counts them.
class ChartCanvasAccessible : public DevicePixelAccessibleWidget {
public:
    explicit ChartCanvasAccessible(ChartCanvas* canvas);
    ~ChartCanvasAccessible() override;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

private:
    ChartCanvas* canvas() const;

    // Made when first asked for, and registered with QAccessible, which
    // gives them their ids on the bus; deleted with this one.
    mutable std::array<PlotAccessible*, 4> m_plots{};
};

}  // namespace tessivarne
