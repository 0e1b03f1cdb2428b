#include "window/form/DisplayLabel.h"

#include <QAccessible>
#include <QEvent>
#include <QFontMetricsF>
#include <QLabel>
#include <QPainter>
#include <QTextBoundaryFinder>
#include <QTimerEvent>

namespace tessivarne {

namespace {

// Room left free at each end of the text, in logical pixels.
const qreal sideMargin = 2;

// How many characters of a long text are measured first; each further try
// measures twice as many, until the piece is too wide to be drawn whole or
// it is the whole text.
const qsizetype firstPieceLength = 64;

}  // namespace

DisplayLabel::DisplayLabel(QWidget* parent) : QWidget(parent)
{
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
    auto* label = qobject_cast<QLabel*>(caption);
    if (label)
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

qsizetype DisplayLabel::drawnLength() const
{
    return m_drawnLength;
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
    // The size of what is drawn: a text cut short would not fit at any size
    // a window could give it.
    const QFontMetrics fm(font());
    return QSize(qMax(fm.horizontalAdvance(m_layout.text()), fm.averageCharWidth()) + 2 * int(sideMargin),
                 fm.height() + 2);
}

QSize DisplayLabel::minimumSizeHint() const
{
    const QFontMetrics fm(font());
    return QSize(fm.averageCharWidth() + 2 * int(sideMargin), fm.height());
}

void DisplayLabel::layOutText(const QString& drawn)
{
    m_layout.clearLayout();
    m_layout.setText(drawn);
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

QString DisplayLabel::textToDraw(qsizetype* drawnLength) const
{
    *drawnLength = m_text.size();
    // A text wider than this is not drawn whole: it would shrink below the
    // smallest scale.
    const qreal widest = availableTextWidth() / minimumScale;
    const QFontMetricsF metrics(font(), this);
    // Only the start of a long text is measured, a longer piece each time,
    // so the cost follows what can be drawn rather than the text's length.
    qsizetype length = qMin(firstPieceLength, m_text.size());
    while (metrics.horizontalAdvance(m_text.left(length)) <= widest) {
        if (length == m_text.size())
            return m_text;
        length = qMin(2 * length, m_text.size());
    }

    // The longest start of the piece that leaves room for the ellipsis,
    // ending between two characters as the reader sees them. The ellipsis
    // is the character of its own, from whichever face has it: the digital
    // face has none, and its three points would read as a decimal point.
    const QString ellipsis(QChar(0x2026));
    const qreal room = widest - metrics.horizontalAdvance(ellipsis);
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, m_text.left(length));
    qsizetype fits = 0;  // a start known to fit
    qsizetype tooWide = length;
    while (tooWide - fits > 1) {
        graphemes.setPosition(fits + (tooWide - fits) / 2);
        qsizetype middle = graphemes.isAtBoundary() ? graphemes.position() : graphemes.toPreviousBoundary();
        if (middle <= fits) {
            graphemes.setPosition(fits);
            middle = graphemes.toNextBoundary();
            if (middle < 0 || middle >= tooWide)
                break;
        }
        if (metrics.horizontalAdvance(m_text.left(middle)) <= room)
            fits = middle;
        else
            tooWide = middle;
    }
    *drawnLength = fits;
    return m_text.left(fits) + ellipsis;
}

void DisplayLabel::fitText()
{
    const QString drawn = textToDraw(&m_drawnLength);
    layOutText(drawn);
    const qreal advance = drawn.isEmpty() ? 0 : m_layout.lineAt(0).horizontalAdvance();
    // The ink of a few glyphs reaches past their advance; count whichever
    // is wider.
    m_naturalWidth = qMax(advance, QFontMetricsF(font(), this).boundingRect(drawn).right());
    const qreal available = availableTextWidth();
    m_scale = m_naturalWidth > available ? available / m_naturalWidth : 1;
}

QPointF DisplayLabel::lineCentre() const
{
    const QTextLine line = m_layout.lineAt(0);
    return QPointF(line.horizontalAdvance() / 2, (line.ascent() + line.descent()) / 2);
}

PlacedTextLine DisplayLabel::placedLine() const
{
    if (m_layout.lineCount() == 0)
        return {};
    // A point of the line maps to the label as painting maps it: about the
    // label's centre, scaled by the fitted scale.
    const QTextLine line = m_layout.lineAt(0);
    const QPointF centre(width() / 2.0, height() / 2.0);
    return {.line = line,
            .origin = centre - lineCentre() * m_scale,
            .scale = m_scale,
            .height = line.ascent() + line.descent(),
            .width = line.horizontalAdvance(),
            .length = int(m_drawnLength)};
}

QRectF DisplayLabel::characterRect(int offset) const
{
    return placedLine().characterRect(offset);
}

int DisplayLabel::offsetAt(const QPointF& point) const
{
    return placedLine().offsetAt(point);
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
    // How much of a long text is drawn depends on the width.
    fitText();
}

void DisplayLabel::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        fitText();
}

}  // namespace tessivarne
