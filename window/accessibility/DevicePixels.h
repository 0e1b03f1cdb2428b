#pragma once

#include <QPoint>
#include <QRect>

class QWidget;

namespace tessivarne {

// Between Qt's logical screen coordinates and the device pixels of the
// screen a widget is on, the pixels the X server and the desktop's
// accessibility bus count in. They differ on a scaled screen
// (QT_SCALE_FACTOR=2: a control 161 logical pixels wide is 322 device
// pixels wide). Qt scales about each screen's top-left corner, which is the
// same point in both.
QRect toDevicePixels(const QRect& logical, const QWidget* widget);
QPoint fromDevicePixels(const QPoint& device, const QWidget* widget);

}  // namespace tessivarne
