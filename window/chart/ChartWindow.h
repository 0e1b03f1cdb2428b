#pragma once

#include "window/chart/AxisTicks.h"
#include "window/chart/RunHistory.h"

#include <QImage>
#include <QList>
#include <QPointF>
#include <QWidget>

#include <vector>

class QCategoryAxis;
class QChart;
class QChartView;
class QLineSeries;
class QPushButton;

namespace tessivarne {

// The chart of a run, in a window of its own beside the main window: the
// velocity with the speed limit and, for the same force and rest mass, the
// velocities of special relativity and of Newton; the inertial mass over the
// rest mass on a logarithmic axis; the length over the proper length; and the
// time on board beside the stationary time. It draws what it is given and
// keeps nothing of the run itself.
class ChartWindow : public QWidget {
    Q_OBJECT

public:
    explicit ChartWindow(QWidget* parent = nullptr);

    // Draws the recorded run, and `latest` (the tick the window shows now)
    // at the end of the run's curves when it is later than the last point
    // kept. An empty history draws empty charts.
    void showRun(const RunHistory& history, const RunPoint& latest);

    // The four charts as they are drawn now, and the same written as a PNG
    // file; false when the file cannot be written.
    // Paints what showRun() changed at once, rather than at the next event
    // pass: a run calls it inside its pause.
    void paintNow();

    QImage picture() const;
    bool savePicture(const QString& fileName) const;

    // The parts, for the tests.
    QChart* velocityChart = nullptr;
    QChart* massChart = nullptr;
    QChart* lengthChart = nullptr;
    QChart* timeChart = nullptr;
    QLineSeries* velocity = nullptr;      // the run's, km/s
    QLineSeries* relativistic = nullptr;  // special relativity's, km/s
    QLineSeries* newtonian = nullptr;     // Newton's, km/s, until it reaches c
    QLineSeries* limit = nullptr;         // c
    QLineSeries* mass = nullptr;          // log10(m / m0)
    QLineSeries* length = nullptr;        // L / L0
    QLineSeries* onBoard = nullptr;       // tau
    QLineSeries* stationary = nullptr;    // tau = t
    QPushButton* saveButton = nullptr;

signals:
    // The window has been shown and wants the run drawn.
    void shown();

public slots:
    // Asks for a file name (without blocking the run), then saves.
    void askToSavePicture();

protected:
    void showEvent(QShowEvent* event) override;

private:
    struct Axis {
        QCategoryAxis* axis = nullptr;
        std::vector<AxisTick> ticks;
    };

    QChartView* addChart(QChart*& chart, const QString& title);
    QLineSeries* addSeries(QChart* chart, const QString& name, const QColor& color, qreal width,
                           Qt::PenStyle style);
    void attach(QChart* chart, Axis& x, Axis& y, const QString& xTitle, const QString& yTitle);
    static void setTicks(Axis& axis, double lo, double hi, std::vector<AxisTick> ticks);

    QWidget* m_charts = nullptr;
    QList<QChartView*> m_views;
    Axis m_velocityT, m_velocityV, m_massT, m_massM, m_lengthT, m_lengthL, m_timeT, m_timeTau;
    QList<QPointF> m_buffer;  // reused from draw to draw
};

}  // namespace tessivarne
