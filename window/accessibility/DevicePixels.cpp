#include "window/accessibility/DevicePixels.h"

#include <QScreen>
#include <QWidget>

namespace tessivarne {

namespace {

struct Scaling {
    QPointF origin;
    qreal factor = 1;
};

Scaling scalingOf(const QWidget* widget)
{
    const QScreen* screen = widget->screen();
    if (!screen)
        return {};
    return {QPointF(screen->geometry().topLeft()), screen->devicePixelRatio()};
}

int scaled(qreal logical, qreal origin, qreal factor)
{
    return qRound((logical - origin) * factor + origin);
}

}  // namespace

QRect toDevicePixels(const QRect& logical, const QWidget* widget)
{
    if (logical.isNull())
        return logical;
    const Scaling s = scalingOf(widget);
    // Both edges are scaled, so that neighbours stay neighbours at any
    // factor.
    const int left = scaled(logical.x(), s.origin.x(), s.factor);
    const int top = scaled(logical.y(), s.origin.y(), s.factor);
    const int right = scaled(logical.x() + logical.width(), s.origin.x(), s.factor);
    const int bottom = scaled(logical.y() + logical.height(), s.origin.y(), s.factor);
    return QRect(left, top, right - left, bottom - top);
}

QPoint fromDevicePixels(const QPoint& device, const QWidget* widget)
{
    const Scaling s = scalingOf(widget);
    return ((QPointF(device) - s.origin) / s.factor + s.origin).toPoint();
}

}  // namespace tessivarne
