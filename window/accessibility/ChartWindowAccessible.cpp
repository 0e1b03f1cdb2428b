#include "window/accessibility/ChartWindowAccessible.h"

#include "window/chart/ChartWindow.h"

namespace tessivarne {

ChartWindowAccessible::ChartWindowAccessible(ChartWindow* window)
    : DevicePixelAccessibleWidget(window, QAccessible::Window)
{ }

}  // namespace tessivarne
