#include "window/chart/Plot.h"

#include "window/QtText.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace tessivarne {

namespace {

const QColor cellColour(0x00, 0x00, 0x00);
const QColor areaColour(0x0C, 0x0C, 0x0C);
const QColor gridColour(0x2C, 0x2C, 0x2C);
const QColor axisColour(0x80, 0x80, 0x80);
const QColor labelColour(0xC8, 0xC8, 0xC8);
const QColor titleColour(0xFF, 0xFF, 0xFF);

constexpr int padding = 6;
constexpr int tickLength = 4;
constexpr int gap = 4;
constexpr int swatchLength = 22;
constexpr int legendSpacing = 14;
// The shortest piece a curve draws while a run goes on, in pixels: shorter
// ones, drawn frame after frame, would stack their soft edges into a line
// heavier than the same curve drawn at once.
constexpr qreal shortestPiece = 2;
// How far back over the last piece a new one starts, in pixels: far enough
// that the soft edges where they meet are covered.
constexpr qreal overlap = 3;

bool finite(const QPointF& p)
{
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

QPen curvePen(const QColor& colour, qreal width)
{
    // Flat ends, so that the start of a new piece does not reach back over
    // the curves drawn before it.
    return QPen(colour, width, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin);
}

QPen referencePen(const QColor& colour)
{
    return QPen(colour, 1.5, Qt::DashLine, Qt::FlatCap);
}

}  // namespace

Plot::Plot(const QString& title, const QString& xTitle, const QString& yTitle)
    : m_title(title), m_xTitle(xTitle), m_yTitle(yTitle)
{ }

QPointF Plot::toPixels(const QPointF& value) const
{
    const double fx = value.x() / m_axes.xMax;
    const double fy = (value.y() - m_axes.yLo) / (m_axes.yHi - m_axes.yLo);
    return QPointF(m_area.left() + fx * m_area.width(), m_area.bottom() + 1 - fy * m_area.height());
}

void Plot::layOut(const QRect& cell, const QFontMetrics& metrics)
{
    m_cell = cell;
    const int line = metrics.height();

    // The legend flows over as many rows as its entries need.
    int rows = 1;
    int x = 0;
    const int width = cell.width() - 2 * padding;
    const auto place = [&](const QString& name) {
        const int w = swatchLength + gap + metrics.horizontalAdvance(name);
        if (x > 0 && x + w > width) {
            ++rows;
            x = 0;
        }
        x += w + legendSpacing;
    };
    for (const Curve& c : m_curves)
        place(c.name);
    for (const Reference& r : m_references)
        place(r.name);

    int labelWidth = 0;
    for (const AxisTick& t : m_axes.yTicks)
        labelWidth = std::max(labelWidth, metrics.horizontalAdvance(qtext(t.label)));
    const int lastLabel =
        m_axes.xTicks.empty() ? 0 : metrics.horizontalAdvance(qtext(m_axes.xTicks.back().label));

    const int top = cell.top() + padding + line + gap;
    m_legendTop = top;
    const int areaTop = top + rows * line + gap + line / 2;
    const int areaLeft = cell.left() + padding + line + gap + labelWidth + tickLength + gap;
    const int areaRight = cell.right() - padding - std::max(lastLabel / 2, gap);
    const int areaBottom = cell.bottom() - padding - line - gap - line - tickLength;
    m_area = QRect(QPoint(areaLeft, areaTop), QPoint(areaRight, areaBottom));
}

void Plot::drawAll(QPainter& painter, const QRect& cell, const Axes& axes, const QFont& font,
                   const std::vector<const RunPoint*>& points, const RunInputs& inputs)
{
    m_axes = axes;
    painter.setFont(font);
    layOut(cell, painter.fontMetrics());
    drawFrame(painter, font, inputs);
    // Twice: the pieces a running chart adds overlap, so their soft edges
    // are drawn twice over; drawn alike, the curves look the same after a
    // full draw as before it.
    for (int pass = 0; pass < 2; ++pass) {
        m_ends.assign(m_curves.size(), QPointF(NAN, NAN));
        m_befores = m_ends;
        extend(painter, points, inputs, true);
    }
}

void Plot::drawFrame(QPainter& painter, const QFont& font, const RunInputs& inputs)
{
    const QFontMetrics metrics(font);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setClipping(false);
    painter.fillRect(m_cell, cellColour);

    QFont bold = font;
    bold.setBold(true);
    painter.setFont(bold);
    painter.setPen(titleColour);
    painter.drawText(QRect(m_cell.left(), m_cell.top() + padding, m_cell.width(), metrics.height()),
                     Qt::AlignHCenter | Qt::AlignVCenter, m_title);
    painter.setFont(font);
    drawLegend(painter, metrics);

    if (m_area.width() <= 0 || m_area.height() <= 0)
        return;
    painter.fillRect(m_area, areaColour);

    // Grid and marks.
    const int line = metrics.height();
    for (const AxisTick& t : m_axes.yTicks) {
        const int y = qRound(toPixels(QPointF(0, t.position)).y());
        painter.setPen(gridColour);
        painter.drawLine(m_area.left(), y, m_area.right(), y);
        painter.setPen(axisColour);
        painter.drawLine(m_area.left() - tickLength, y, m_area.left() - 1, y);
        painter.setPen(labelColour);
        painter.drawText(
            QRect(m_cell.left(), y - line / 2, m_area.left() - tickLength - gap - m_cell.left(), line),
            Qt::AlignRight | Qt::AlignVCenter, qtext(t.label));
    }
    for (const AxisTick& t : m_axes.xTicks) {
        const int x = qRound(toPixels(QPointF(t.position, m_axes.yLo)).x());
        painter.setPen(gridColour);
        painter.drawLine(x, m_area.top(), x, m_area.bottom());
        painter.setPen(axisColour);
        painter.drawLine(x, m_area.bottom() + 1, x, m_area.bottom() + tickLength);
        painter.setPen(labelColour);
        const QString label = qtext(t.label);
        const int w = metrics.horizontalAdvance(label);
        painter.drawText(QRect(x - w, m_area.bottom() + tickLength + 1, 2 * w, line),
                         Qt::AlignHCenter | Qt::AlignTop, label);
    }
    painter.setPen(axisColour);
    painter.drawLine(m_area.bottomLeft() + QPoint(0, 1), m_area.bottomRight() + QPoint(0, 1));
    painter.drawLine(m_area.topLeft() - QPoint(1, 0), m_area.bottomLeft() - QPoint(1, 0));

    // Axis titles: the time below, the quantity upright along the left.
    painter.setPen(labelColour);
    painter.drawText(
        QRect(m_area.left(), m_area.bottom() + tickLength + 1 + line + gap, m_area.width(), line),
        Qt::AlignHCenter | Qt::AlignTop, m_xTitle);
    painter.save();
    painter.translate(m_cell.left() + padding, m_area.center().y());
    painter.rotate(-90);
    painter.drawText(QRect(-m_area.height() / 2, 0, m_area.height(), line), Qt::AlignHCenter | Qt::AlignTop,
                     m_yTitle);
    painter.restore();

    // The reference lines across the whole time axis.
    painter.setClipRect(m_area);
    painter.setRenderHint(QPainter::Antialiasing, true);
    for (const Reference& r : m_references) {
        const QPointF from(0, r.y(0, inputs));
        const QPointF to(m_axes.xMax, r.y(m_axes.xMax, inputs));
        if (!finite(from) || !finite(to))
            continue;
        painter.setPen(referencePen(r.colour));
        painter.drawLine(toPixels(from), toPixels(to));
    }
    painter.setClipping(false);
}

void Plot::drawLegend(QPainter& painter, const QFontMetrics& metrics)
{
    const int line = metrics.height();
    const int left = m_cell.left() + padding;
    const int width = m_cell.width() - 2 * padding;
    int x = 0;
    int y = m_legendTop;
    painter.setRenderHint(QPainter::Antialiasing, true);
    const auto entry = [&](const QString& name, const QPen& pen) {
        const int w = swatchLength + gap + metrics.horizontalAdvance(name);
        if (x > 0 && x + w > width) {
            x = 0;
            y += line;
        }
        const qreal mid = y + line / 2.0;
        painter.setPen(pen);
        painter.drawLine(QPointF(left + x + 2, mid), QPointF(left + x + swatchLength - 2, mid));
        painter.setPen(labelColour);
        painter.drawText(QRect(left + x + swatchLength + gap, y, w, line), Qt::AlignLeft | Qt::AlignVCenter,
                         name);
        x += w + legendSpacing;
    };
    for (const Curve& c : m_curves)
        entry(c.name, curvePen(c.colour, c.width));
    for (const Reference& r : m_references)
        entry(r.name, referencePen(r.colour));
    painter.setRenderHint(QPainter::Antialiasing, false);
}

QRect Plot::extend(QPainter& painter, const std::vector<const RunPoint*>& points, const RunInputs& inputs,
                   bool complete)
{
    m_behind = false;
    if (points.empty() || m_area.width() <= 0 || m_area.height() <= 0)
        return {};
    QRectF changed;
    bool drew = false;
    painter.setClipRect(m_area);
    painter.setRenderHint(QPainter::Antialiasing, true);
    for (std::size_t i = 0; i < m_curves.size(); ++i) {
        const Curve& curve = m_curves[i];
        painter.setPen(curvePen(curve.colour, curve.width));
        QPointF& end = m_ends[i];
        QPointF& before = m_befores[i];

        // The new piece starts a little way back, over the last one drawn,
        // so that pieces join as one line does, and where curves cross, the
        // later curve stays on top as when all is drawn at once.
        m_line.clear();
        m_values.clear();
        const auto add = [&](const QPointF& value) {
            m_values.append(value);
            m_line.append(toPixels(value));
        };
        if (finite(before))
            add(before);
        if (finite(end))
            add(end);
        const qsizetype start = m_line.size();
        const auto draw = [&] {
            if (m_line.size() == 1) {
                // A curve's first point, drawn as nothing yet: the line goes
                // on from there.
                add(m_values.front());
            }
            if (m_line.size() <= start || m_line.size() < 2)
                return;
            painter.drawPolyline(m_line);
            const QRectF box = m_line.boundingRect();
            changed = drew ? changed | box : box;
            drew = true;
            end = m_values.back();
            // Where the next piece will start: the last point at least the
            // overlap back along this one.
            before = m_values.front();
            for (qsizetype j = m_line.size() - 2; j >= 0; --j) {
                if (QLineF(m_line[j], m_line.back()).length() >= overlap) {
                    before = m_values[j];
                    break;
                }
            }
        };
        for (const RunPoint* p : points) {
            const QPointF value = curve.at(*p, inputs);
            if (!finite(value)) {
                // A gap ends the line; the next finite point starts another.
                draw();
                m_line.clear();
                m_values.clear();
                end = before = QPointF(NAN, NAN);
                continue;
            }
            if (!m_values.isEmpty() && value == m_values.back())
                continue;  // a curve that has stopped (Newton's at c)
            add(value);
        }
        const bool grown = m_line.size() > start;
        const bool longEnough =
            grown && finite(end) && QLineF(toPixels(end), m_line.back()).length() >= shortestPiece;
        if (grown && (complete || longEnough || !finite(end)))
            draw();
        else if (grown)
            m_behind = true;
    }
    painter.setClipping(false);
    if (!drew)
        return {};
    const qreal margin = 4;
    return changed.adjusted(-margin, -margin, margin, margin).toAlignedRect() & m_area;
}

}  // namespace tessivarne
