#include "window/chart/Plot.h"

#include "window/form/QtText.h"

#include <QPainter>

#include <algorithm>
#include <climits>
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
// The narrowest band of columns a curve paints while a run goes on, in
// pixels: fewer, wider pieces cost the window fewer repaints.
constexpr int shortestPiece = 2;

bool finite(const QPointF& p)
{
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

QPen curvePen(const QColor& colour, qreal width)
{
    // Flat ends: a curve ends at its last point, as the chart's lines do.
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

void Plot::drawAll(QImage& picture, const QRect& cell, const Axes& axes, const QFont& font,
                   const std::vector<const RunPoint*>& points, const RunInputs& inputs)
{
    m_axes = axes;
    {
        QPainter painter(&picture);
        painter.setFont(font);
        layOut(cell, painter.fontMetrics());
        drawFrame(painter, font, inputs);
    }
    m_traces.assign(m_curves.size(), Trace());
    m_beneath = QImage();
    extend(picture, points, inputs, true);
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
    // In a narrow window a long title ends in an ellipsis, rather than
    // losing both its ends.
    const QRect titleBox(m_cell.left() + padding, m_cell.top() + padding, m_cell.width() - 2 * padding,
                         metrics.height());
    painter.drawText(titleBox, Qt::AlignHCenter | Qt::AlignVCenter,
                     QFontMetrics(bold).elidedText(m_title, Qt::ElideRight, titleBox.width()));
    painter.setFont(font);
    drawLegend(painter, metrics);

    if (m_area.width() <= 0 || m_area.height() <= 0)
        return;
    drawGrid(painter, metrics);
    drawAxisTitles(painter, metrics);
    drawReferences(painter, inputs);
}

void Plot::drawGrid(QPainter& painter, const QFontMetrics& metrics)
{
    // The area, the grid and the marks in whole device pixels, every line
    // as wide as the others however the screen is scaled: a line of logical
    // pixels would take one or two device pixels by where it falls.
    const qreal ratio = painter.device()->devicePixelRatioF();
    const int lineWidth = std::max(1, int(ratio));
    const auto device = [ratio](qreal logical) { return qRound(logical * ratio); };
    const auto fill = [&](int x0, int y0, int x1, int y1, const QColor& colour) {
        painter.fillRect(QRectF(x0 / ratio, y0 / ratio, (x1 - x0) / ratio, (y1 - y0) / ratio), colour);
    };
    const int left = device(m_area.left());
    const int right = device(m_area.right() + 1);
    const int top = device(m_area.top());
    const int bottom = device(m_area.bottom() + 1);
    const int tick = device(tickLength);
    fill(left, top, right, bottom, areaColour);

    const int line = metrics.height();
    for (const AxisTick& t : m_axes.yTicks) {
        const qreal y = toPixels(QPointF(0, t.position)).y();
        const int row = device(y);
        fill(left, row, right, row + lineWidth, gridColour);
        fill(left - lineWidth - tick, row, left - lineWidth, row + lineWidth, axisColour);
        painter.setPen(labelColour);
        const int at = qRound(y);
        painter.drawText(
            QRect(m_cell.left(), at - line / 2, m_area.left() - tickLength - gap - m_cell.left(), line),
            Qt::AlignRight | Qt::AlignVCenter, qtext(t.label));
    }
    for (const AxisTick& t : m_axes.xTicks) {
        const qreal x = toPixels(QPointF(t.position, m_axes.yLo)).x();
        const int column = device(x);
        fill(column, top, column + lineWidth, bottom, gridColour);
        fill(column, bottom + lineWidth, column + lineWidth, bottom + lineWidth + tick, axisColour);
        painter.setPen(labelColour);
        const QString label = qtext(t.label);
        const int w = metrics.horizontalAdvance(label);
        painter.drawText(QRect(qRound(x) - w, m_area.bottom() + tickLength + 1, 2 * w, line),
                         Qt::AlignHCenter | Qt::AlignTop, label);
    }
    // The axes just outside the area, below it and left of it.
    fill(left - lineWidth, bottom, right, bottom + lineWidth, axisColour);
    fill(left - lineWidth, top, left, bottom, axisColour);
}

void Plot::drawAxisTitles(QPainter& painter, const QFontMetrics& metrics)
{
    // The time below, the quantity upright along the left.
    const int line = metrics.height();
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
}

void Plot::drawReferences(QPainter& painter, const RunInputs& inputs)
{
    // Across the whole time axis.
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

int Plot::reach(qreal ratio) const
{
    // Half the widest pen across the line, and a pixel for the soft edge.
    // One reach for all curves, so that in every column they are painted in
    // the same order, the last on top, as when all is drawn at once.
    qreal widest = 0;
    for (const Curve& c : m_curves)
        widest = std::max(widest, c.width);
    return int(std::ceil((widest / 2 + 1) * ratio));
}

void Plot::paint(Drawing& d, int i, int from, int to)
{
    const Trace& trace = m_traces[i];
    if (to <= from || trace.tail.size() < 2)
        return;
    // Whole device columns, so that the columns of two pieces neither
    // overlap nor leave a gap, even in a scaled picture.
    const QRectF band =
        QRectF(from / d.ratio, m_area.top(), (to - from) / d.ratio, m_area.height()) & QRectF(m_area);
    if (band.isEmpty())
        return;
    m_line.clear();
    for (const QPointF& value : trace.tail)
        m_line.append(toPixels(value));
    d.painter.setClipRect(band);
    d.painter.setPen(curvePen(m_curves[i].colour, m_curves[i].width));
    d.painter.drawPolyline(m_line);
    d.changed |= band;
}

int Plot::endOf(int i, qreal ratio) const
{
    return int(std::ceil(column(m_traces[i].tail.back(), ratio))) + reach(ratio);
}

void Plot::settle(Drawing& d, int i, int to)
{
    Trace& trace = m_traces[i];
    if (to <= trace.doneTo || trace.tail.size() < 2)
        return;
    paint(d, i, trace.doneTo, to);
    trace.doneTo = to;
    trace.end = trace.shownEnd = trace.tail.back();
    // Keep the points the next piece draws through.
    const qreal keepFrom = trace.doneTo - reach(d.ratio);
    qsizetype drop = 0;
    while (drop + 1 < trace.tail.size() && column(trace.tail[drop + 1], d.ratio) <= keepFrom)
        ++drop;
    trace.tail.remove(0, drop);
}

QRect Plot::extend(QImage& picture, const std::vector<const RunPoint*>& points, const RunInputs& inputs,
                   bool complete)
{
    QPainter painter(&picture);
    Drawing d{painter, picture.devicePixelRatio(), QRectF()};
    restoreBeneath(d);
    m_behind = false;
    if (m_area.width() <= 0 || m_area.height() <= 0)
        return d.changed.toAlignedRect();
    painter.setRenderHint(QPainter::Antialiasing, true);

    for (int i = 0; i < curveCount(); ++i) {
        const bool grew = addPoints(d, i, points, inputs);
        if (m_traces[i].tail.size() < 2)
            continue;
        // The run went on and this curve did not: it has stopped.
        settleNewColumns(d, i, !grew && !points.empty());
        m_behind = m_behind || endOf(i, d.ratio) > m_traces[i].doneTo;
    }

    if (complete && m_behind)
        paintEnds(picture, d);
    return d.changed.toAlignedRect();
}

void Plot::restoreBeneath(Drawing& d)
{
    // What the last complete draw painted ahead of the traces goes; the
    // traces paint those columns afresh when their points come.
    if (m_beneath.isNull())
        return;
    const QPointF at = QPointF(m_beneathAt) / d.ratio;
    d.painter.drawImage(at, m_beneath);
    d.changed = QRectF(at, QSizeF(m_beneath.size()) / d.ratio);
    m_beneath = QImage();
    for (Trace& trace : m_traces)
        trace.shownEnd = trace.end;
}

// Curve i takes the new points into its tail; true when it grew.
bool Plot::addPoints(Drawing& d, int i, const std::vector<const RunPoint*>& points, const RunInputs& inputs)
{
    Trace& trace = m_traces[i];
    bool grew = false;
    for (const RunPoint* p : points) {
        const QPointF value = m_curves[i].at(*p, inputs);
        if (!finite(value)) {
            // A gap ends the line for good; the next finite point starts
            // another.
            if (!trace.tail.isEmpty())
                settle(d, i, endOf(i, d.ratio));
            trace.tail.clear();
            trace.end = trace.shownEnd = QPointF(NAN, NAN);
            continue;
        }
        if (!trace.tail.isEmpty() && value == trace.tail.back())
            continue;  // a curve that has stopped (Newton's at c)
        if (trace.tail.isEmpty()) {
            // A line's first point, drawn as nothing yet: the line goes on
            // from there, its flat end included.
            trace.doneTo = int(std::floor(column(value, d.ratio))) - reach(d.ratio);
            trace.end = trace.shownEnd = value;
        }
        trace.tail.append(value);
        grew = true;
    }
    return grew;
}

// Paints the columns of curve i that no later point can change: all of it
// once it has stopped, otherwise in pieces of at least shortestPiece.
void Plot::settleNewColumns(Drawing& d, int i, bool stopped)
{
    const Trace& trace = m_traces[i];
    if (stopped) {
        settle(d, i, endOf(i, d.ratio));
        return;
    }
    const int settled = int(std::floor(column(trace.tail.back(), d.ratio))) - reach(d.ratio);
    if (settled - trace.doneTo >= shortestPiece * d.ratio)
        settle(d, i, settled);
}

void Plot::paintEnds(QImage& picture, Drawing& d)
{
    // The ends, for the picture as it is now; what lies beneath them is
    // kept for the pieces that follow.
    int from = INT_MAX;
    int to = INT_MIN;
    for (int i = 0; i < curveCount(); ++i) {
        const Trace& trace = m_traces[i];
        if (trace.tail.size() >= 2 && endOf(i, d.ratio) > trace.doneTo) {
            from = std::min(from, trace.doneTo);
            to = std::max(to, endOf(i, d.ratio));
        }
    }
    const QRect area(m_area.topLeft() * d.ratio, m_area.size() * d.ratio);
    const QRect columns = QRect(from, area.top(), to - from, area.height()) & area;
    d.painter.end();
    m_beneath = picture.copy(columns);
    m_beneath.setDevicePixelRatio(d.ratio);
    m_beneathAt = columns.topLeft();
    d.painter.begin(&picture);
    d.painter.setRenderHint(QPainter::Antialiasing, true);
    for (int i = 0; i < curveCount(); ++i) {
        Trace& trace = m_traces[i];
        if (trace.tail.size() >= 2 && endOf(i, d.ratio) > trace.doneTo) {
            paint(d, i, trace.doneTo, endOf(i, d.ratio));
            trace.shownEnd = trace.tail.back();
        }
    }
    m_behind = false;
}

}  // namespace tessivarne
