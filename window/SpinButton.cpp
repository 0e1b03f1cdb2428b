#include "window/SpinButton.h"

#include "window/AccessibleFactory.h"
#include "window/DevicePixels.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace tessivarne {

namespace {

const int firstRepeatDelay = 400;  // ms before a held arrow starts repeating
const int repeatInterval = 60;     // ms between repeats after that

const QColor faceColor(0xD4, 0xD0, 0xC8);
const QColor pressedFaceColor(0xB8, 0xB4, 0xAC);
const QColor lightEdgeColor(0xFF, 0xFF, 0xFF);
const QColor darkEdgeColor(0x80, 0x80, 0x80);
const QColor outlineColor(0x40, 0x40, 0x40);
const QColor arrowColor(0x00, 0x00, 0x00);
const QColor disabledArrowColor(0xA0, 0xA0, 0xA0);
const QColor focusColor(0xFF, 0xFF, 0x00);

// For assistive tools: a spin box that offers "increase" and "decrease".
class SpinButtonAccessible : public QAccessibleWidget {
public:
    explicit SpinButtonAccessible(SpinButton* button) : QAccessibleWidget(button, QAccessible::SpinBox) { }

    // In the screen's device pixels, as the accessibility bus counts them.
    QRect rect() const override { return toDevicePixels(QAccessibleWidget::rect(), widget()); }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (widget()->isEnabled())
            names << QAccessibleActionInterface::increaseAction()
                  << QAccessibleActionInterface::decreaseAction();
        return names;
    }

    void doAction(const QString& actionName) override
    {
        auto* button = static_cast<SpinButton*>(widget());
        if (actionName == QAccessibleActionInterface::increaseAction())
            button->stepUp();
        else if (actionName == QAccessibleActionInterface::decreaseAction())
            button->stepDown();
        else
            QAccessibleWidget::doAction(actionName);
    }

    QStringList keyBindingsForAction(const QString& actionName) const override
    {
        if (actionName == QAccessibleActionInterface::increaseAction())
            return {QKeySequence(Qt::Key_Up).toString(QKeySequence::NativeText)};
        if (actionName == QAccessibleActionInterface::decreaseAction())
            return {QKeySequence(Qt::Key_Down).toString(QKeySequence::NativeText)};
        return QAccessibleWidget::keyBindingsForAction(actionName);
    }
};

}  // namespace

SpinButton::SpinButton(QWidget* parent) : QWidget(parent)
{
    installAccessibleFactory<SpinButton, SpinButtonAccessible>();
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_repeatTimer.setSingleShot(false);
    connect(&m_repeatTimer, &QTimer::timeout, this, &SpinButton::repeatStep);
}

QSize SpinButton::sizeHint() const
{
    return QSize(13, 23);
}

QSize SpinButton::minimumSizeHint() const
{
    return QSize(8, 10);
}

void SpinButton::stepUp()
{
    step(Arrow::Up);
}

void SpinButton::stepDown()
{
    step(Arrow::Down);
}

void SpinButton::step(Arrow arrow)
{
    if (!isEnabled())
        return;
    if (arrow == Arrow::Up)
        emit spinUp();
    else if (arrow == Arrow::Down)
        emit spinDown();
}

SpinButton::Arrow SpinButton::arrowAt(const QPoint& pos) const
{
    if (arrowRect(Arrow::Up).contains(pos))
        return Arrow::Up;
    if (arrowRect(Arrow::Down).contains(pos))
        return Arrow::Down;
    return Arrow::None;
}

QRect SpinButton::arrowRect(Arrow arrow) const
{
    const int upHeight = height() / 2;
    if (arrow == Arrow::Up)
        return QRect(0, 0, width(), upHeight);
    if (arrow == Arrow::Down)
        return QRect(0, upHeight, width(), height() - upHeight);
    return QRect();
}

void SpinButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || m_held != Arrow::None) {
        QWidget::mousePressEvent(event);
        return;
    }
    const Arrow arrow = arrowAt(event->position().toPoint());
    if (arrow == Arrow::None)
        return;
    m_held = arrow;
    m_overHeld = true;
    update();
    m_repeatTimer.start(firstRepeatDelay);
    // The step goes last: a handler may disable us.
    step(arrow);
}

void SpinButton::mouseMoveEvent(QMouseEvent* event)
{
    if (m_held == Arrow::None)
        return;
    const bool over = arrowAt(event->position().toPoint()) == m_held;
    if (over == m_overHeld)
        return;
    m_overHeld = over;
    // Leaving the arrow stops the repeat; coming back starts it again.
    if (over)
        m_repeatTimer.start(firstRepeatDelay);
    else
        m_repeatTimer.stop();
    update();
}

void SpinButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || m_held == Arrow::None) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    stopRepeating();
}

void SpinButton::repeatStep()
{
    if (m_held == Arrow::None || !m_overHeld) {
        m_repeatTimer.stop();
        return;
    }
    m_repeatTimer.setInterval(repeatInterval);
    step(m_held);
}

void SpinButton::stopRepeating()
{
    m_repeatTimer.stop();
    m_held = Arrow::None;
    m_overHeld = false;
    update();
}

void SpinButton::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Up:
        stepUp();
        break;
    case Qt::Key_Down:
        stepDown();
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

void SpinButton::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::EnabledChange && !isEnabled())
        stopRepeating();
}

void SpinButton::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    update();
}

void SpinButton::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

void SpinButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintArrow(painter, Arrow::Up);
    paintArrow(painter, Arrow::Down);

    if (hasFocus()) {
        painter.setPen(focusColor);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void SpinButton::paintArrow(QPainter& painter, Arrow arrow) const
{
    const QRect r = arrowRect(arrow);
    const bool pressed = m_held == arrow && m_overHeld;

    // A small raised button, sunk while held.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(r, pressed ? pressedFaceColor : faceColor);
    painter.setPen(outlineColor);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(r.adjusted(0, 0, -1, -1));
    const QRect inner = r.adjusted(1, 1, -2, -2);
    if (inner.width() > 2 && inner.height() > 2) {
        painter.setPen(pressed ? darkEdgeColor : lightEdgeColor);
        painter.drawLine(inner.topLeft(), inner.topRight());
        painter.drawLine(inner.topLeft(), inner.bottomLeft());
        if (!pressed) {
            painter.setPen(darkEdgeColor);
            painter.drawLine(inner.bottomLeft(), inner.bottomRight());
            painter.drawLine(inner.topRight(), inner.bottomRight());
        }
    }

    // The triangle: as wide as the button allows, half as high as wide.
    const QRectF face = QRectF(r).adjusted(2, 2, -2, -2);
    qreal base = qMin(face.width(), face.height() * 2 - 1);
    base = qMax<qreal>(3, base);
    const qreal tip = base / 2;
    QPointF centre = face.center();
    if (pressed)
        centre += QPointF(0.5, 0.5);
    QPainterPath triangle;
    if (arrow == Arrow::Up) {
        triangle.moveTo(centre.x() - base / 2, centre.y() + tip / 2);
        triangle.lineTo(centre.x() + base / 2, centre.y() + tip / 2);
        triangle.lineTo(centre.x(), centre.y() - tip / 2);
    } else {
        triangle.moveTo(centre.x() - base / 2, centre.y() - tip / 2);
        triangle.lineTo(centre.x() + base / 2, centre.y() - tip / 2);
        triangle.lineTo(centre.x(), centre.y() + tip / 2);
    }
    triangle.closeSubpath();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(isEnabled() ? arrowColor : disabledArrowColor);
    painter.drawPath(triangle);
}

}  // namespace tessivarne
