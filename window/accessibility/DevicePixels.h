#pragma once

#include <QAccessibleWidget>
#include <QPointF>
#include <QRect>
#include <QRectF>

class QWidget;

namespace tessivarne {

// The one rule between Qt's logical pixels and the screen's device pixels,
// which every place that an accessible class of the program tells goes
// through: a widget's, a character's, a plot's (rect(), characterRect(),
// offsetAtPoint(), childAt()).
//
// Qt 6.4's AT-SPI bridge passes on what an accessible class tells as it
// is, and Qt's own classes tell logical pixels; the desktop's accessibility
// bus, the X server and the screen reader count device pixels. They differ
// on a scaled screen (QT_SCALE_FACTOR=2: a control 161 logical pixels wide
// is 322 device pixels wide), where a screen reader would look for a
// control, and point at its characters, in the wrong place. Not mended as
// of Qt 6.x: the bridge's later sources still pass the places on
// unconverted, so there is no version check. Qt scales about each screen's
// top-left corner, which is the same point in both.

// Where the rectangle `inWidget`, in the widget's own logical coordinates,
// is on the screen, in device pixels: every device pixel it touches, so
// that a narrow character keeps all of its ink; nothing for an empty one.
QRect deviceRectOnScreen(const QWidget* widget, const QRectF& inWidget);
// Where the screen's point `onScreen`, in device pixels, is in the widget's
// own logical coordinates.
QPointF pointInWidget(const QWidget* widget, const QPoint& onScreen);

// The accessible class of a widget of ours: QAccessibleWidget, placed by
// the rule above.
class DevicePixelAccessibleWidget : public QAccessibleWidget {
public:
    using QAccessibleWidget::QAccessibleWidget;

    // Where the widget is on the screen; nowhere while it is hidden.
    QRect rect() const final;
};

}  // namespace tessivarne
