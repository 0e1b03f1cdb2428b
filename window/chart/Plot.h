#pragma once

#include "window/chart/model/AxisTicks.h"
#include "window/chart/model/RunHistory.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPointF>
#include <QPolygonF>
#include <QRect>
#include <QString>

#include <cmath>
#include <functional>
#include <vector>

class QPainter;

namespace tessivarne {

// One of the chart's plots: a title, a legend, two labelled axes, and curves
// over the run's stationary time. It draws onto a picture that the chart
// keeps: in full, or only the new pieces of its curves since the last draw,
// which is what lets the chart follow a fast run for the cost of a few short
// lines.
//
// A curve drawn in pieces looks the same as the curve drawn at once.
// Its time only grows, so each piece paints a band of whole pixel columns
// of its own, and paints it with the line through the points on both sides
// of the band, as a whole-curve line passes there: no column takes the soft
// edge of a line twice, and the pieces meet without a seam. The last few
// columns of a curve wait for the points after them; a complete draw paints
// them for the picture as it is, and the next piece takes them back from
// what lay beneath.
class Plot {
public:
    // A curve through the run's ticks: where a tick goes, in the plot's
    // units (x may differ from the tick's time); NaN leaves a gap.
    struct Curve {
        QString name;
        QColor colour;
        qreal width = 2;
        std::function<QPointF(const RunPoint&, const RunInputs&)> at;
    };
    // A dashed line across the whole time axis: y for a given x.
    struct Reference {
        QString name;
        QColor colour;
        std::function<double(double x, const RunInputs&)> y;
    };
    // The axes' ranges and marks.
    struct Axes {
        double xMax = 1;
        double yLo = 0;
        double yHi = 1;
        std::vector<AxisTick> xTicks;
        std::vector<AxisTick> yTicks;
        bool operator==(const Axes&) const = default;
    };

    Plot(const QString& title, const QString& xTitle, const QString& yTitle);

    void addCurve(Curve curve) { m_curves.push_back(std::move(curve)); }
    void addReference(Reference reference) { m_references.push_back(std::move(reference)); }

    const QString& title() const { return m_title; }
    const Axes& axes() const { return m_axes; }
    int curveCount() const { return static_cast<int>(m_curves.size()); }
    // Where curve i ends as drawn, in the plot's units; NaN when it has no
    // point yet or ends in a gap.
    QPointF curveEnd(int i) const { return m_traces.at(i).shownEnd; }
    // The area inside the axes, and a value's place in it, in the picture's
    // logical pixels.
    const QRect& area() const { return m_area; }
    // The part of the picture the plot takes, axes and legend included.
    const QRect& cell() const { return m_cell; }
    // Whether the last extend() left the end of a curve undrawn.
    bool behind() const { return m_behind; }
    QPointF toPixels(const QPointF& value) const;

    // Draws all of it into `cell` of `picture` (in its logical pixels): the
    // axes, the legend, and the curves through `points`, complete.
    void drawAll(QImage& picture, const QRect& cell, const Axes& axes, const QFont& font,
                 const std::vector<const RunPoint*>& points, const RunInputs& inputs);
    // Extends the curves from where the last draw left them through
    // `points` (all later than that). Unless `complete`, a curve's last few
    // columns wait for the next points. Returns the logical pixels it
    // changed.
    QRect extend(QImage& picture, const std::vector<const RunPoint*>& points, const RunInputs& inputs,
                 bool complete);

private:
    // How far a curve is drawn.
    struct Trace {
        // Its latest points, in the plot's units: from the last one at
        // least a pen's reach left of `doneTo` to the last one given.
        QPolygonF tail;
        // The picture's pixel columns (device pixels) left of this show the
        // curve for good.
        int doneTo = 0;
        // The last point drawn for good, and the last point the picture
        // shows; NaN when there is none or the curve ends in a gap.
        QPointF end{NAN, NAN};
        QPointF shownEnd{NAN, NAN};
    };

    // The curves being drawn onto the picture: its painter, its device
    // pixel ratio, and the logical pixels changed so far.
    struct Drawing {
        QPainter& painter;
        qreal ratio;
        QRectF changed;
    };

    void layOut(const QRect& cell, const QFontMetrics& metrics);
    void drawFrame(QPainter& painter, const QFont& font, const RunInputs& inputs);
    void drawLegend(QPainter& painter, const QFontMetrics& metrics);
    void drawGrid(QPainter& painter, const QFontMetrics& metrics);
    void drawAxisTitles(QPainter& painter, const QFontMetrics& metrics);
    void drawReferences(QPainter& painter, const RunInputs& inputs);
    // The steps of extend(): what the last complete draw painted ahead of
    // the traces goes; each curve takes its new points and paints the
    // columns they settle; a complete draw paints the curves' ends.
    void restoreBeneath(Drawing& d);
    bool addPoints(Drawing& d, int i, const std::vector<const RunPoint*>& points, const RunInputs& inputs);
    void settleNewColumns(Drawing& d, int i, bool stopped);
    void paintEnds(QImage& picture, Drawing& d);
    // Paints curve i's columns up to `to` (device pixels) for good.
    void settle(Drawing& d, int i, int to);
    // Paints curve i's tail over the device columns [from, to).
    void paint(Drawing& d, int i, int from, int to);
    // The device column of a value, and how far the curves' pens reach
    // beyond their lines, in device pixels.
    qreal column(const QPointF& value, qreal ratio) const { return toPixels(value).x() * ratio; }
    int reach(qreal ratio) const;
    // The device columns of curve i's tail up to its end, and the reach of
    // its pen past it.
    int endOf(int i, qreal ratio) const;

    QString m_title;
    QString m_xTitle;
    QString m_yTitle;
    std::vector<Curve> m_curves;
    std::vector<Reference> m_references;

    Axes m_axes;
    QRect m_cell;
    QRect m_area;  // inside the axes
    int m_legendTop = 0;
    std::vector<Trace> m_traces;  // one per curve
    bool m_behind = false;
    // The columns a complete draw painted ahead of the curves' traces, as
    // they were before, in device pixels.
    QImage m_beneath;
    QPoint m_beneathAt;
    QPolygonF m_line;  // reused from draw to draw: pixels
};

}  // namespace tessivarne
