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

qreal scaled(qreal logical, qreal origin, qreal factor)
{
    return (logical - origin) * factor + origin;
}

}  // namespace

QRect deviceRectOnScreen(const QWidget* widget, const QRectF& inWidget)
{
    if (inWidget.isEmpty())
        return QRect();
    const Scaling s = scalingOf(widget);
    const QRectF logical = inWidget.translated(widget->mapToGlobal(QPointF(0, 0)));
    const QRectF device(QPointF(scaled(logical.left(), s.origin.x(), s.factor),
                                scaled(logical.top(), s.origin.y(), s.factor)),
                        QPointF(scaled(logical.right(), s.origin.x(), s.factor),
                                scaled(logical.bottom(), s.origin.y(), s.factor)));
    return device.toAlignedRect();
}

QPointF pointInWidget(const QWidget* widget, const QPoint& onScreen)
{
    const Scaling s = scalingOf(widget);
    const QPointF logical = (QPointF(onScreen) - s.origin) / s.factor + s.origin;
    return widget->mapFromGlobal(logical);
}

QRect DevicePixelAccessibleWidget::rect() const
{
    if (!widget()->isVisible())
        return QRect();
    return deviceRectOnScreen(widget(), widget()->rect());
}

}  // namespace tessivarne
