#include "window/DisplayLabel.h"

#include "window/DisplayLabelAccessible.h"

#include <QAccessible>
#include <QEvent>
#include <QFontMetricsF>
#include <QLabel>
#include <QPainter>
#include <QTimerEvent>

namespace tessivarne {

namespace {

// Room left free at each end of the text, in logical pixels.
const qreal sideMargin = 2;

}  // namespace

DisplayLabel::DisplayLabel(QWidget* parent) : QWidget(parent)
{
    installDisplayLabelAccessible();
    m_layout.setCacheEnabled(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

QString DisplayLabel::text() const
{
    return m_text;
}

void DisplayLabel::setText(const QString& text)
{
    if (text == m_text)
        return;
    m_text = text;
    fitText();
    update();
    textChanged();
}

QWidget* DisplayLabel::caption() const
{
    return m_caption;
}

void DisplayLabel::setCaption(QWidget* caption)
{
    m_caption = caption;
    // A caption label then also presents itself as the label for this one.
    // The captions have no mnemonic, so the buddy adds no shortcut.
    if (auto* label = qobject_cast<QLabel*>(caption))
        label->setBuddy(this);
}

void DisplayLabel::textChanged()
{
    if (!QAccessible::isActive() || !isVisible()) {
        // Nobody listens, or nothing is shown yet: whoever looks later reads
        // the text as it is then.
        m_announced = m_text;
        return;
    }
    if (m_announceTimer.isActive())
        return;  // a change is held back already, and will tell this text
    const qint64 since = m_sinceAnnounced.isValid() ? m_sinceAnnounced.elapsed() : announceIntervalMs;
    if (since >= announceIntervalMs)
        announceNow();
    else
        m_announceTimer.start(int(announceIntervalMs - since), this);
}

void DisplayLabel::announceNow()
{
    m_announceTimer.stop();
    if (m_announced == m_text)
        return;
    if (QAccessible::isActive() && isVisible()) {
        // The whole text is replaced: tools hear the old one removed and the
        // new one inserted.
        QAccessibleTextUpdateEvent event(this, 0, m_announced, m_text);
        QAccessible::updateAccessibility(&event);
    }
    m_announced = m_text;
    m_sinceAnnounced.start();
}

void DisplayLabel::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == m_announceTimer.timerId()) {
        announceNow();
        return;
    }
    QWidget::timerEvent(event);
}

qreal DisplayLabel::fittedScale() const
{
    return m_scale;
}

qreal DisplayLabel::fittedTextWidth() const
{
    return m_naturalWidth * m_scale;
}

qreal DisplayLabel::availableTextWidth() const
{
    return qMax<qreal>(1, width() - 2 * sideMargin);
}

QSize DisplayLabel::sizeHint() const
{
    const QFontMetrics fm(font());
    return QSize(qMax(fm.horizontalAdvance(m_text), fm.averageCharWidth()) + 2 * int(sideMargin),
                 fm.height() + 2);
}

QSize DisplayLabel::minimumSizeHint() const
{
    const QFontMetrics fm(font());
    return QSize(fm.averageCharWidth() + 2 * int(sideMargin), fm.height());
}

void DisplayLabel::layOutText()
{
    m_layout.clearLayout();
    m_layout.setText(m_text);
    m_layout.setFont(font());
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    option.setTextDirection(layoutDirection());
    m_layout.setTextOption(option);
    m_layout.beginLayout();
    QTextLine line = m_layout.createLine();
    if (line.isValid()) {
        line.setLineWidth(0x01000000);
        line.setPosition(QPointF(0, 0));
    }
    m_layout.endLayout();
}

void DisplayLabel::fitText()
{
    layOutText();
    const qreal advance = m_text.isEmpty() ? 0 : m_layout.lineAt(0).horizontalAdvance();
    // The ink of a few glyphs reaches past their advance; count whichever
    // is wider.
    m_naturalWidth = qMax(advance, QFontMetricsF(font(), this).boundingRect(m_text).right());
    fitScale();
}

void DisplayLabel::fitScale()
{
    const qreal available = availableTextWidth();
    m_scale = m_naturalWidth > available ? available / m_naturalWidth : 1;
}

QPointF DisplayLabel::lineCentre() const
{
    const QTextLine line = m_layout.lineAt(0);
    return QPointF(line.horizontalAdvance() / 2, (line.ascent() + line.descent()) / 2);
}

QRectF DisplayLabel::characterRect(int offset) const
{
    if (offset < 0 || offset >= m_text.size() || m_layout.lineCount() == 0)
        return QRectF();
    // A point of the line maps to the label as painting maps it: about the
    // label's centre, scaled by the fitted scale.
    const QTextLine line = m_layout.lineAt(0);
    const qreal x0 = line.cursorToX(offset);
    const qreal x1 = line.cursorToX(offset + 1);
    const QRectF inLine(qMin(x0, x1), 0, qAbs(x1 - x0), line.ascent() + line.descent());
    const QPointF centre(width() / 2.0, height() / 2.0);
    return QRectF(centre + (inLine.topLeft() - lineCentre()) * m_scale, inLine.size() * m_scale);
}

int DisplayLabel::offsetAt(const QPointF& point) const
{
    if (m_text.isEmpty() || m_layout.lineCount() == 0)
        return -1;
    const QTextLine line = m_layout.lineAt(0);
    const QPointF centre(width() / 2.0, height() / 2.0);
    const QPointF inLine = (point - centre) / m_scale + lineCentre();
    if (inLine.x() < 0 || inLine.x() >= line.horizontalAdvance() || inLine.y() < 0
        || inLine.y() >= line.ascent() + line.descent())
        return -1;
    return qBound(0, line.xToCursor(inLine.x(), QTextLine::CursorOnCharacter), int(m_text.size()) - 1);
}

void DisplayLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    if (m_text.isEmpty())
        return;

    painter.setPen(palette().color(QPalette::WindowText));
    QRectF box = rect();
    if (m_scale < 1) {
        painter.translate(width() / 2.0, height() / 2.0);
        painter.scale(m_scale, m_scale);
        box = QRectF(-width() / (2 * m_scale), -height() / (2 * m_scale), width() / m_scale,
                     height() / m_scale);
    }
    const QTextLine line = m_layout.lineAt(0);
    const QPointF origin(box.x() + (box.width() - line.horizontalAdvance()) / 2,
                         box.y() + (box.height() - (line.ascent() + line.descent())) / 2);
    m_layout.draw(&painter, origin);
}

void DisplayLabel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The text is laid out on a line of its own, whatever the width.
    fitScale();
}

void DisplayLabel::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        fitText();
}

}  // namespace tessivarne
