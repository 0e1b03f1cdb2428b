#pragma once

#include "window/accessibility/DevicePixels.h"

namespace tessivarne {

class ChartWindow;

// The chart's window to a screen reader: a frame of its own (a plain
// widget would be a "filler"), placed in device pixels as the
// accessibility bus counts them.
class ChartWindowAccessible : public DevicePixelAccessibleWidget {
public:
    explicit ChartWindowAccessible(ChartWindow* window);
};

}  // namespace tessivarne
