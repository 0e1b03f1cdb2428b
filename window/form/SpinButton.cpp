#include "window/form/SpinButton.h"

#include "window/form/FocusFrame.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace tessivarne {

namespace {

// The repeats a hold of this long gives: the first at the delay, then one
// each interval.
int repeatsOf(qint64 heldMilliseconds)
{
    if (heldMilliseconds < SpinButton::firstRepeatDelay)
        return 0;
    return 1
        + static_cast<int>((heldMilliseconds - SpinButton::firstRepeatDelay) / SpinButton::repeatInterval);
}

// A catch-up at an event pass counts the hold a little short: a release
// made a moment ago may not have reached the queue yet. The release itself
// then gives the exact count.
constexpr qint64 catchUpMargin = 5;  // ms

const QColor faceColor(0xD4, 0xD0, 0xC8);
const QColor pressedFaceColor(0xB8, 0xB4, 0xAC);
const QColor lightEdgeColor(0xFF, 0xFF, 0xFF);
const QColor darkEdgeColor(0x80, 0x80, 0x80);
const QColor outlineColor(0x40, 0x40, 0x40);
const QColor arrowColor(0x00, 0x00, 0x00);
const QColor disabledArrowColor(0xA0, 0xA0, 0xA0);

}  // namespace

SpinButton::SpinButton(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_repeatTimer.setSingleShot(true);
    m_repeatTimer.setTimerType(Qt::PreciseTimer);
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
    return arrowRect(arrow, rect());
}

QRect SpinButton::arrowRect(Arrow arrow, const QRect& area)
{
    const int upHeight = area.height() / 2;
    if (arrow == Arrow::Up)
        return QRect(area.left(), area.top(), area.width(), upHeight);
    if (arrow == Arrow::Down)
        return QRect(area.left(), area.top() + upHeight, area.width(), area.height() - upHeight);
    return QRect();
}

void SpinButton::setRange(double minimum, double maximum, double smallestStep)
{
    m_minimum = minimum;
    m_maximum = maximum;
    m_smallestStep = smallestStep;
}

void SpinButton::setSetting(double value, const QString& text)
{
    const bool changed = value != m_value || text != m_valueText;
    m_value = value;
    m_valueText = text;
    // Before the spin button is shown nobody listens: whoever looks later
    // reads the setting as it is then.
    if (changed && QAccessible::isActive() && isVisible()) {
        QAccessibleValueChangeEvent event(this, value);
        QAccessible::updateAccessibility(&event);
    }
}

void SpinButton::setInputTakenInPasses(bool inPasses)
{
    m_inputTakenInPasses = inPasses;
    if (inPasses)
        m_repeatTimer.stop();
    else
        scheduleRepeat();
}

void SpinButton::catchUp()
{
    if (m_held != Arrow::None && m_overHeld)
        repeatUpTo(m_sinceHoldTaken.elapsed() - catchUpMargin);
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
    startHold(event->timestamp());
    update();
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
    // Leaving the arrow ends the hold with the repeats it gave; coming back
    // starts a new one, which first waits the delay again.
    if (over) {
        startHold(event->timestamp());
    } else {
        repeatUpTo(qint64(event->timestamp() - m_holdStart));
        m_overHeld = false;
        m_repeatTimer.stop();
    }
    update();
}

void SpinButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || m_held == Arrow::None) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    if (m_overHeld)
        repeatUpTo(qint64(event->timestamp() - m_holdStart));
    stopRepeating();
}

void SpinButton::startHold(quint64 eventTime)
{
    m_overHeld = true;
    m_holdStart = eventTime;
    m_sinceHoldTaken.start();
    m_repeats = 0;
    scheduleRepeat();
}

void SpinButton::repeatUpTo(qint64 heldMilliseconds)
{
    const int due = repeatsOf(heldMilliseconds);
    // A step's handler may disable us, which ends the hold.
    while (m_repeats < due && m_held != Arrow::None) {
        ++m_repeats;
        step(m_held);
    }
}

// While the window takes input as it comes, a timer brings each repeat when
// it is due.
void SpinButton::scheduleRepeat()
{
    if (m_inputTakenInPasses || m_held == Arrow::None || !m_overHeld)
        return;
    const qint64 due = firstRepeatDelay + qint64(m_repeats) * repeatInterval;
    m_repeatTimer.start(static_cast<int>(qMax<qint64>(0, due - m_sinceHoldTaken.elapsed())));
}

void SpinButton::repeatStep()
{
    if (m_inputTakenInPasses || m_held == Arrow::None || !m_overHeld)
        return;
    repeatUpTo(m_sinceHoldTaken.elapsed());
    scheduleRepeat();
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
    // While the spin button has the focus, a frame runs round its edge and
    // the arrows are drawn smaller inside it, their dark outline between
    // the frame and their light face; the frame is yellow, which stands out
    // from that outline and from the black form round it. Where the arrows
    // take the mouse stays as it is.
    QRect area = rect();
    if (hasFocus()) {
        const int w = focusFrameWidth;
        painter.fillRect(area, focusOnDark);
        area.adjust(w, w, -w, -w);
    }
    paintArrow(painter, Arrow::Up, area);
    paintArrow(painter, Arrow::Down, area);
}

void SpinButton::paintArrow(QPainter& painter, Arrow arrow, const QRect& area) const
{
    const QRect r = arrowRect(arrow, area);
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
