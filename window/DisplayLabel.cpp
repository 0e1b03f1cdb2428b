#include "window/DisplayLabel.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

namespace tessivarne {

namespace {

// Room left free at each end of the text, in logical pixels.
const qreal sideMargin = 2;

// What assistive tools see: static text whose name says what is shown (set
// with setAccessibleName) and whose value is the text itself.
class DisplayLabelAccessible : public QAccessibleWidget {
public:
    explicit DisplayLabelAccessible(DisplayLabel* label) : QAccessibleWidget(label, QAccessible::StaticText)
    { }

    QString text(QAccessible::Text t) const override
    {
        const auto* label = static_cast<const DisplayLabel*>(widget());
        switch (t) {
        case QAccessible::Value:
            return label->text();
        case QAccessible::Name:
            if (label->accessibleName().isEmpty())
                return label->text();
            return label->accessibleName();
        default:
            return QAccessibleWidget::text(t);
        }
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        return s;
    }
};

QAccessibleInterface* displayLabelAccessibleFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String(DisplayLabel::staticMetaObject.className()) && object
        && object->isWidgetType())
        return new DisplayLabelAccessible(static_cast<DisplayLabel*>(object));
    return nullptr;
}

void installAccessibleFactory()
{
    static const bool installed = [] {
        QAccessible::installFactory(displayLabelAccessibleFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

// The current text, laid out once when it is set: the layout gives the fitted
// size and is what a repaint draws, so a read-out that changes many times a
// second shapes each text once instead of at every measurement and paint.
// A child object of its label, so it goes with it.
class TextLayout : public QObject {
    Q_OBJECT

public:
    explicit TextLayout(QObject* parent) : QObject(parent) { }

    void layOut(const QString& text, const QFont& font, Qt::LayoutDirection direction)
    {
        m_layout.clearLayout();
        m_layout.setText(text);
        m_layout.setFont(font);
        m_layout.setCacheEnabled(true);
        QTextOption option;
        option.setWrapMode(QTextOption::NoWrap);
        option.setFlags(QTextOption::IncludeTrailingSpaces);
        option.setTextDirection(direction);
        m_layout.setTextOption(option);
        m_layout.beginLayout();
        QTextLine line = m_layout.createLine();
        if (line.isValid()) {
            line.setLineWidth(0x01000000);
            line.setPosition(QPointF(0, 0));
        }
        m_layout.endLayout();
    }

    bool isEmpty() const { return m_layout.lineCount() == 0 || m_layout.text().isEmpty(); }
    qreal advance() const { return isEmpty() ? 0 : m_layout.lineAt(0).horizontalAdvance(); }

    // Draws the line centred in `box` as QPainter::drawText centres one line
    // of text: by its advance, and by its ascent and descent.
    void drawCentred(QPainter& painter, const QRectF& box) const
    {
        if (isEmpty())
            return;
        const QTextLine line = m_layout.lineAt(0);
        const QPointF origin(box.x() + (box.width() - line.horizontalAdvance()) / 2,
                             box.y() + (box.height() - (line.ascent() + line.descent())) / 2);
        m_layout.draw(&painter, origin);
    }

private:
    QTextLayout m_layout;
};

TextLayout* layoutOf(const DisplayLabel* label)
{
    return label->findChild<TextLayout*>(QString(), Qt::FindDirectChildrenOnly);
}

}  // namespace

DisplayLabel::DisplayLabel(QWidget* parent) : QWidget(parent)
{
    new TextLayout(this);
    installAccessibleFactory();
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

    if (QAccessible::isActive()) {
        QAccessibleValueChangeEvent event(this, m_text);
        QAccessible::updateAccessibility(&event);
    }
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

void DisplayLabel::fitText()
{
    TextLayout* layout = layoutOf(this);
    layout->layOut(m_text, font(), layoutDirection());
    // The ink of a few glyphs reaches past their advance; count whichever
    // is wider.
    m_naturalWidth = qMax(layout->advance(), QFontMetricsF(font(), this).boundingRect(m_text).right());
    const qreal available = availableTextWidth();
    m_scale = m_naturalWidth > available ? available / m_naturalWidth : 1;
}

void DisplayLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    if (m_text.isEmpty())
        return;

    painter.setPen(palette().color(QPalette::WindowText));
    const TextLayout* layout = layoutOf(this);
    if (m_scale < 1) {
        painter.translate(width() / 2.0, height() / 2.0);
        painter.scale(m_scale, m_scale);
        const QRectF box(-width() / (2 * m_scale), -height() / (2 * m_scale), width() / m_scale,
                         height() / m_scale);
        layout->drawCentred(painter, box);
    } else {
        layout->drawCentred(painter, rect());
    }
}

void DisplayLabel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    fitText();
}

void DisplayLabel::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        fitText();
}

}  // namespace tessivarne

#include "DisplayLabel.moc"
