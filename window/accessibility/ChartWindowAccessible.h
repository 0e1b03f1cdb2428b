#pragma once

#include <QAccessibleWidget>

namespace tessivarne {

class ChartWindow;

// The chart's window to a screen reader: a frame of its own (a plain
// widget would be a "filler").
class ChartWindowAccessible : public QAccessibleWidget {
public:
    explicit ChartWindowAccessible(ChartWindow* window);
};

}  // namespace tessivarne
