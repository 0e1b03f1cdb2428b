#pragma once

#include "window/chart/Plot.h"
#include "window/chart/model/RunHistory.h"

#include <QElapsedTimer>
#include <QImage>
#include <QRegion>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <vector>

namespace tessivarne {

// The four plots of the run, drawn into a picture that the widget keeps and
// shows. Following a run extends the curves by the ticks since the last
// draw, which costs a few short lines; the picture is drawn afresh only when
// an axis has to change (the run has passed the end of the time axis, or the
// mass the top of its axis), when the run starts afresh, and when the widget
// is resized.
//
// To a screen reader each plot is a chart of its own, named by its title,
// whose description tells in words the latest values it shows. A run that
// goes on tells the new descriptions at most twice a second, and once more
// when it stops.
class ChartCanvas : public QWidget {
    Q_OBJECT

public:
    enum PlotIndex { velocityPlot, massPlot, lengthPlot, timePlot };
    static constexpr int plotCount = timePlot + 1;
    // The curves of each plot, in order.
    enum VelocityCurve { runCurve, relativisticCurve, newtonianCurve };

    // Draws `history` and, at its end, `latest()`: the tick the window shows
    // now, when it is later than the last point kept. Both must outlive the
    // widget.
    ChartCanvas(const RunHistory& history, std::function<RunPoint()> latest, QWidget* parent = nullptr);

    // Brings the picture up to the run and schedules the repaint of what
    // changed; does nothing when the run has not moved on. Unless
    // `complete`, a curve waits until it has moved on by a few pixels (see
    // Plot::extend): for the frames of a run that goes on.
    void follow(bool complete = true);

    // The picture as it is now.
    QImage picture();

    // Plot i's latest values as its description tells them, in the user's
    // locale: the values at the last tick the picture shows.
    QString summary(PlotIndex i) const;
    // How long a run that goes on waits between two tellings of the plots'
    // descriptions.
    static constexpr int tellIntervalMs = 500;

    const Plot& plot(PlotIndex i) const { return m_plots.at(i); }
    // How often the whole picture has been drawn.
    long long fullDraws() const { return m_fullDraws; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Brings the picture up to date; returns what changed, in logical pixels.
    QRegion bringUpToDate(bool complete);
    // Takes the latest tick the window shows, when it is later than the
    // history's last, as the tick shown; returns the time of the tick shown
    // (0 outside a run's record).
    double takeLatestTick(bool* withLatest);
    // Whether the picture is drawn afresh to show the run up to `tEnd`: it
    // is stale, of another size, of another run, or an axis grows.
    bool needsFullDraw(double tEnd) const;
    // Draws the whole picture with the ticks collected, up to `tEnd`; or
    // adds their pieces to the curves drawn. Both return what changed.
    QRegion drawAfresh(double tEnd);
    QRegion extendPlots(bool complete);
    // Collects the ticks later than `after` into m_points; returns the
    // largest m/m0 among them and massMax.
    double collect(double after, double massMax, bool withLatest);
    void drawAll(const RunInputs& inputs);
    Plot::Axes axesOf(PlotIndex i, const RunInputs& inputs) const;
    void createPlots();
    // Tells a screen reader that the plots' descriptions changed: at once
    // when `now`, otherwise once tellIntervalMs have passed since the last.
    void tellSummaries(bool now);

    const RunHistory& m_history;
    std::function<RunPoint()> m_latest;
    std::vector<Plot> m_plots;
    QImage m_image;
    QFont m_font;

    // What the picture shows.
    bool m_stale = true;
    bool m_shownAgain = false;  // shown since the last paint: it missed what the run did meanwhile
    std::uint64_t m_generation = 0;
    double m_drawnT = -1;   // the time of the last tick drawn
    bool m_behind = false;  // a curve has not been drawn all the way to it
    double m_tMax = 0;      // the end of the time axes
    double m_massMax = 1;   // the largest m/m0 drawn
    long long m_fullDraws = 0;

    std::vector<const RunPoint*> m_points;  // reused from draw to draw
    RunPoint m_latestPoint;
    bool m_showsTick = false;  // the picture shows a tick of a run: m_shownTick
    RunPoint m_shownTick;      // the last tick drawn, without its row
    QElapsedTimer m_sinceTold;
};

}  // namespace tessivarne
