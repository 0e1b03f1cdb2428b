#include "window/chart/ChartCanvas.h"

#include "simulation/Accelerate.h"
#include "simulation/NumberText.h"
#include "window/chart/model/AxisTicks.h"
#include "window/chart/model/Velocities.h"
#include "window/form/QtText.h"

#include <QAccessible>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>

#include <algorithm>
#include <cmath>

namespace tessivarne {

namespace {

// The run's own curves in the window's green; what it is compared with in
// colours of their own.
const QColor runColour(0x00, 0xE0, 0x00);
const QColor relativityColour(0xFF, 0x80, 0x00);
const QColor newtonColour(0x50, 0xA0, 0xFF);
const QColor limitColour(0xE0, 0xE0, 0x40);
const QColor referenceColour(0xA0, 0xA0, 0xA0);
const QColor background(0x00, 0x00, 0x00);

constexpr qreal runWidth = 2.5;
constexpr qreal comparedWidth = 2;

// The time axes start 10 s long and grow in round steps (1, 2, 5 times a
// power of ten), so a growing run redraws the whole picture only a few times
// per power of ten.
constexpr double shortestTime = 10;
// The mass axis reaches at least 10, and grows a power of ten at a time.
constexpr double leastMassTop = 10;
// Room above the speed limit, and above a length ratio of 1.
constexpr double headroom = 1.1;
constexpr int timeTicks = 6;
constexpr int valueTicks = 8;

double forceSign(const RunInputs& in)
{
    return in.force < 0 ? -1 : 1;
}

double massRatio(const RunPoint& p, const RunInputs& in)
{
    return p.m / in.restMass;
}

// A value as a plot's description says it: six significant digits are
// enough to hear, the table has all fifteen.
QString spoken(double x)
{
    if (!std::isfinite(x))
        return ChartCanvas::tr("unknown");
    std::string text;
    formatSignificant(x, 6, NumberLocale::current(), text);
    return qtext(text);
}

}  // namespace

ChartCanvas::ChartCanvas(const RunHistory& history, std::function<RunPoint()> latest, QWidget* parent)
    : QWidget(parent), m_history(history), m_latest(std::move(latest))
{
    setObjectName(QStringLiteral("ChartCanvas"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    // A Tab stop, so that a screen reader comes to the plots' descriptions.
    setFocusPolicy(Qt::TabFocus);
    // Small enough for the window to fit beside the main window on a
    // screen 1280 pixels wide (ChartPlace).
    setMinimumSize(400, 340);
    m_font = font();
    m_font.setPixelSize(12);
    createPlots();
}

void ChartCanvas::createPlots()
{
    const QString t = tr("t (s)");

    Plot velocity(tr("Velocity"), t, tr("v (km/s)"));
    velocity.addCurve({tr("this model"), runColour, runWidth,
                       [](const RunPoint& p, const RunInputs&) { return QPointF(p.t, p.v); }});
    velocity.addCurve({tr("special relativity"), relativityColour, comparedWidth,
                       [](const RunPoint& p, const RunInputs& in) {
                           return QPointF(p.t, relativisticVelocity(in.force, in.restMass, p.t));
                       }});
    // Newton's line stops where it reaches the speed of light.
    velocity.addCurve({tr("Newton"), newtonColour, comparedWidth, [](const RunPoint& p, const RunInputs& in) {
                           const double t = std::min(p.t, newtonianLimitTime(in.force, in.restMass));
                           return QPointF(t, newtonianVelocity(in.force, in.restMass, t));
                       }});
    velocity.addReference({tr("c = %1 km/s").arg(qtext(WriteNumber(speedLimit))), limitColour,
                           [](double, const RunInputs& in) { return forceSign(in) * speedLimit; }});

    Plot mass(tr("Inertial mass"), t, tr("m/m₀ (logarithmic)"));
    mass.addCurve({tr("m/m₀, this model"), runColour, runWidth, [](const RunPoint& p, const RunInputs& in) {
                       return QPointF(p.t, std::log10(massRatio(p, in)));
                   }});

    Plot length(tr("Length seen from the stationary system"), t, tr("L/L₀"));
    length.addCurve({tr("L/L₀, this model"), runColour, runWidth,
                     [](const RunPoint& p, const RunInputs& in) { return QPointF(p.t, p.L / in.length); }});

    Plot time(tr("Time on board"), t, tr("τ (s)"));
    time.addCurve({tr("τ, on board"), runColour, runWidth,
                   [](const RunPoint& p, const RunInputs&) { return QPointF(p.t, p.tau); }});
    time.addReference(
        {tr("τ = t, stationary"), referenceColour, [](double x, const RunInputs&) { return x; }});

    m_plots = {velocity, mass, length, time};
}

Plot::Axes ChartCanvas::axesOf(PlotIndex i, const RunInputs& in) const
{
    Plot::Axes a;
    a.xMax = m_tMax;
    a.xTicks = linearTicks(0, m_tMax, timeTicks);
    switch (i) {
    case velocityPlot:
        // The limit on the side the force pushes to.
        a.yLo = forceSign(in) < 0 ? -headroom * speedLimit : 0;
        a.yHi = forceSign(in) < 0 ? 0 : headroom * speedLimit;
        a.yTicks = linearTicks(a.yLo, a.yHi, valueTicks);
        break;
    case massPlot: {
        const double top = decadeAbove(m_massMax, leastMassTop);
        a.yLo = 0;
        a.yHi = std::log10(top);
        a.yTicks = logTicks(1, top, valueTicks);
        break;
    }
    case lengthPlot:
        a.yLo = 0;
        a.yHi = headroom;
        a.yTicks = linearTicks(0, headroom, valueTicks);
        break;
    case timePlot:
        a.yLo = 0;
        a.yHi = m_tMax;
        a.yTicks = linearTicks(0, m_tMax, timeTicks);
        break;
    }
    return a;
}

void ChartCanvas::follow(bool complete)
{
    const QRegion changed = bringUpToDate(complete);
    if (!changed.isEmpty()) {
        update(changed);
        tellSummaries(complete);
    }
}

void ChartCanvas::tellSummaries(bool now)
{
    if (!QAccessible::isActive())
        return;
    if (!now && m_sinceTold.isValid() && m_sinceTold.elapsed() < tellIntervalMs)
        return;
    m_sinceTold.start();
    QAccessibleInterface* chart = QAccessible::queryAccessibleInterface(this);
    for (int i = 0; chart && i < chart->childCount(); ++i) {
        QAccessibleEvent event(chart->child(i), QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
    }
}

QString ChartCanvas::summary(PlotIndex i) const
{
    if (!m_showsTick)
        return tr("No run yet.");
    const RunPoint& p = m_shownTick;
    const RunInputs& in = m_history.inputs();
    const QString t = spoken(p.t);
    switch (i) {
    case velocityPlot: {
        const double newtonReaches = newtonianLimitTime(in.force, in.restMass);
        const QString v = spoken(p.v);
        const QString relativity = spoken(relativisticVelocity(in.force, in.restMass, p.t));
        if (p.t < newtonReaches)
            //: The velocity plot's description: %1 the stationary time in seconds, %2 the run's velocity, %3
            //: that of special relativity, %4 Newton's, %5 the speed of light, in km/s
            return tr("At %1 s of stationary time: velocity %2 km/s; special relativity's %3 km/s; Newton's %4 "
                      "km/s; the speed of light is %5 km/s.")
                .arg(t, v, relativity, spoken(newtonianVelocity(in.force, in.restMass, p.t)),
                     spoken(speedLimit));
        //: The velocity plot's description: %1 the stationary time in seconds, %2 the run's velocity, %3 that
        //: of special relativity, in km/s; %4 the stationary time in seconds when Newton's velocity reached
        //: the speed of light, %5 the speed of light in km/s
        return tr("At %1 s of stationary time: velocity %2 km/s; special relativity's %3 km/s; Newton's reached "
                  "the speed of light at %4 s; the speed of light is %5 km/s.")
            .arg(t, v, relativity, spoken(newtonReaches), spoken(speedLimit));
    }
    case massPlot:
        //: The mass plot's description: %1 the stationary time in seconds, %2 the inertial mass over the rest
        //: mass, %3 the inertial mass in kilograms
        return tr("At %1 s of stationary time: the inertial mass is %2 times the rest mass, %3 kg.")
            .arg(t, spoken(massRatio(p, in)), spoken(p.m));
    case lengthPlot:
        //: The length plot's description: %1 the stationary time in seconds, %2 the length seen from the
        //: stationary system over the proper length, %3 that length in metres
        return tr("At %1 s of stationary time: the length seen from the stationary system is %2 times the "
                  "proper length, %3 m.")
            .arg(t, spoken(p.L / in.length), spoken(p.L));
    case timePlot:
        //: The time plot's description: %1 the stationary time, %2 the time on board, in seconds
        return tr("At %1 s of stationary time: the time on board is %2 s.").arg(t, spoken(p.tau));
    }
    return {};
}

double ChartCanvas::takeLatestTick(bool* withLatest)
{
    const std::vector<RunPoint>& kept = m_history.points();
    // Outside a run's record (before the first run, during the credits) the
    // window's texts are no tick of a run.
    *withLatest = false;
    m_showsTick = !kept.empty();
    if (!m_showsTick)
        return 0;
    m_latestPoint = m_latest();
    *withLatest = m_latestPoint.t > kept.back().t;
    const RunPoint& last = *withLatest ? m_latestPoint : kept.back();
    m_shownTick = {last.t, last.v, last.m, last.L, last.tau, {}};
    return last.t;
}

bool ChartCanvas::needsFullDraw(double tEnd) const
{
    return m_stale || m_image.size() != size() * devicePixelRatioF() || m_history.generation() != m_generation
        || tEnd < m_drawnT || roundAbove(tEnd, shortestTime) != m_tMax;
}

QRegion ChartCanvas::bringUpToDate(bool complete)
{
    bool withLatest = false;
    const double tEnd = takeLatestTick(&withLatest);
    bool full = needsFullDraw(tEnd);
    // Complete: the run has stopped, and a curve that waited for its piece
    // to grow is drawn to the last tick, even if no tick came since.
    const bool catchUp = complete && m_behind;
    if (!full && tEnd == m_drawnT && !catchUp)
        return {};

    // The ticks to draw: all of them, or those after the last drawn. A mass
    // past the top of its axis takes them all after all.
    const double after = full ? -1 : m_drawnT;
    double massMax = collect(after, full ? 1 : m_massMax, withLatest);
    if (!full && decadeAbove(massMax, leastMassTop) != decadeAbove(m_massMax, leastMassTop)) {
        full = true;
        massMax = collect(-1, 1, withLatest);
    }
    m_massMax = massMax;
    m_drawnT = tEnd;
    return full ? drawAfresh(tEnd) : extendPlots(complete);
}

QRegion ChartCanvas::drawAfresh(double tEnd)
{
    const QSize pixels = size() * devicePixelRatioF();
    if (m_image.size() != pixels) {
        m_image = QImage(pixels, QImage::Format_RGB32);
        m_image.setDevicePixelRatio(devicePixelRatioF());
    }
    m_tMax = roundAbove(tEnd, shortestTime);
    m_generation = m_history.generation();
    m_stale = false;
    m_behind = false;
    drawAll(m_history.inputs());
    return rect();
}

QRegion ChartCanvas::extendPlots(bool complete)
{
    // A region, not one rectangle: the four plots' pieces lie far apart.
    QRegion changed;
    m_behind = false;
    for (Plot& plot : m_plots) {
        changed += plot.extend(m_image, m_points, m_history.inputs(), complete);
        m_behind = m_behind || plot.behind();
    }
    return changed;
}

double ChartCanvas::collect(double after, double massMax, bool withLatest)
{
    const std::vector<RunPoint>& kept = m_history.points();
    m_points.clear();
    const auto first = std::upper_bound(kept.begin(), kept.end(), after,
                                        [](double t, const RunPoint& p) { return t < p.t; });
    for (auto it = first; it != kept.end(); ++it)
        m_points.push_back(&*it);
    if (withLatest)
        m_points.push_back(&m_latestPoint);
    for (const RunPoint* p : m_points) {
        const double ratio = massRatio(*p, m_history.inputs());
        if (ratio > massMax && std::isfinite(ratio))
            massMax = ratio;
    }
    return massMax;
}

void ChartCanvas::drawAll(const RunInputs& inputs)
{
    ++m_fullDraws;
    m_image.fill(background);
    const int w = width() / 2;
    const int h = height() / 2;
    const QRect cells[plotCount] = {QRect(0, 0, w, h), QRect(w, 0, width() - w, h),
                                    QRect(0, h, w, height() - h), QRect(w, h, width() - w, height() - h)};
    for (int i = 0; i < plotCount; ++i) {
        m_plots[i].drawAll(m_image, cells[i].adjusted(1, 1, -1, -1), axesOf(PlotIndex(i), inputs), m_font,
                           m_points, inputs);
    }
}

QImage ChartCanvas::picture()
{
    follow();
    return m_image;
}

void ChartCanvas::paintEvent(QPaintEvent* event)
{
    // A paint shows the picture as follow() left it. It draws only a
    // picture that is stale or of another size, or, shown again after it
    // followed nothing, the run since; then it shows all that changed, not
    // only what this paint covers.
    if (m_shownAgain || m_stale || m_image.size() != size() * devicePixelRatioF()) {
        const QRegion changed = bringUpToDate(m_shownAgain);
        m_shownAgain = false;
        if (!(changed - event->region()).isEmpty())
            update(changed);
    }
    QPainter painter(this);
    const qreal ratio = m_image.devicePixelRatio();
    for (const QRect& r : event->region()) {
        const QRectF source(r.x() * ratio, r.y() * ratio, r.width() * ratio, r.height() * ratio);
        painter.drawImage(QRectF(r), m_image, source);
    }
}

void ChartCanvas::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Hidden or minimized, the chart is not followed.
    m_shownAgain = true;
}

void ChartCanvas::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_stale = true;
}

}  // namespace tessivarne
