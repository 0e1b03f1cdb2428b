#pragma once

#include "window/chart/AxisTicks.h"
#include "window/chart/RunHistory.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QPointF>
#include <QPolygonF>
#include <QRect>
#include <QString>

#include <functional>
#include <vector>

class QPainter;

namespace tessivarne {

// One of the chart's plots: a title, a legend, two labelled axes, and curves
// over the run's stationary time. It draws onto a picture that the chart
// keeps: in full, or only the new pieces of its curves since the last draw,
// which is what lets the chart follow a fast run for the cost of a few short
// lines.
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

    const Axes& axes() const { return m_axes; }
    int curveCount() const { return static_cast<int>(m_curves.size()); }
    // Where curve i ends as drawn, in the plot's units; NaN when it has no
    // point yet or ends in a gap.
    QPointF curveEnd(int i) const { return m_ends.at(i); }
    // The area inside the axes, and a value's place in it, in the picture's
    // logical pixels.
    const QRect& area() const { return m_area; }
    // Whether the last extend() left a piece of a curve undrawn.
    bool behind() const { return m_behind; }
    QPointF toPixels(const QPointF& value) const;

    // Draws all of it into `cell` (in the picture's logical pixels): the
    // axes, the legend, and the curves through `points`.
    void drawAll(QPainter& painter, const QRect& cell, const Axes& axes, const QFont& font,
                 const std::vector<const RunPoint*>& points, const RunInputs& inputs);
    // Extends the curves from where the last draw left them through
    // `points` (all later than that). Unless `complete`, a curve waits until
    // its new piece is a few pixels long: the points in between are lost,
    // but they lie within those pixels. Returns the pixels it changed.
    QRect extend(QPainter& painter, const std::vector<const RunPoint*>& points, const RunInputs& inputs,
                 bool complete);

private:
    void layOut(const QRect& cell, const QFontMetrics& metrics);
    void drawFrame(QPainter& painter, const QFont& font, const RunInputs& inputs);
    void drawLegend(QPainter& painter, const QFontMetrics& metrics);

    QString m_title;
    QString m_xTitle;
    QString m_yTitle;
    std::vector<Curve> m_curves;
    std::vector<Reference> m_references;

    Axes m_axes;
    QRect m_cell;
    QRect m_area;  // inside the axes
    int m_legendTop = 0;
    // Per curve: where it ends as drawn (see curveEnd()) and the point
    // drawn before that, in the plot's units.
    std::vector<QPointF> m_ends;
    std::vector<QPointF> m_befores;
    bool m_behind = false;
    QPolygonF m_line;    // reused from draw to draw: pixels
    QPolygonF m_values;  // and the same points in the plot's units
};

}  // namespace tessivarne
