#include "DisplayLabel.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>

namespace tessivarne {

namespace {

// Room left free at each end of the text, in logical pixels.
const qreal sideMargin = 2;

// What assistive tools see: static text whose name says what is shown (set
// with setAccessibleName) and whose value is the text itself.
class DisplayLabelAccessible : public QAccessibleWidget
{
public:
    explicit DisplayLabelAccessible(DisplayLabel *label)
        : QAccessibleWidget(label, QAccessible::StaticText)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        const auto *label = static_cast<const DisplayLabel *>(widget());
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

QAccessibleInterface *displayLabelAccessibleFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String(DisplayLabel::staticMetaObject.className()) && object
        && object->isWidgetType())
        return new DisplayLabelAccessible(static_cast<DisplayLabel *>(object));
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

} // namespace

DisplayLabel::DisplayLabel(QWidget *parent)
    : QWidget(parent)
{
    installAccessibleFactory();
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

QString DisplayLabel::text() const
{
    return m_text;
}

void DisplayLabel::setText(const QString &text)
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
    const QFontMetricsF fm(font(), this);
    // The ink of a few glyphs reaches past their advance; count whichever
    // is wider.
    m_naturalWidth = qMax(fm.horizontalAdvance(m_text), fm.boundingRect(m_text).right());
    const qreal available = availableTextWidth();
    m_scale = m_naturalWidth > available ? available / m_naturalWidth : 1;
}

void DisplayLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    if (m_text.isEmpty())
        return;

    painter.setPen(palette().color(QPalette::WindowText));
    painter.setFont(font());
    if (m_scale < 1) {
        painter.translate(width() / 2.0, height() / 2.0);
        painter.scale(m_scale, m_scale);
        const QRectF box(-width() / (2 * m_scale), -height() / (2 * m_scale), width() / m_scale,
                         height() / m_scale);
        painter.drawText(box, Qt::AlignCenter | Qt::TextSingleLine, m_text);
    } else {
        painter.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, m_text);
    }
}

void DisplayLabel::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    fitText();
}

void DisplayLabel::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        fitText();
}

} // namespace tessivarne
