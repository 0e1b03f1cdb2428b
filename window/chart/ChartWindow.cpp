#include "window/chart/ChartWindow.h"

#include "numbers/LocaleNumbers.h"
#include "simulation/Accelerate.h"
#include "window/chart/Velocities.h"

#include <QBoxLayout>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QFileDialog>
#include <QGridLayout>
#include <QLineSeries>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace tessivarne {

namespace {

// Ticks on the time axes, and at most so many on the others.
constexpr int timeTicks = 6;
constexpr int valueTicks = 7;

// The special relativity curve is smooth: this many points draw it.
constexpr int relativisticPoints = 200;

// Room above the speed limit, and above a length ratio of 1.
constexpr double headroom = 1.1;

// The run's colours follow the window's: its green for the run itself.
const QColor runColour(0x00, 0xE0, 0x00);
const QColor relativityColour(0xFF, 0x80, 0x00);
const QColor newtonColour(0x50, 0xA0, 0xFF);
const QColor limitColour(0xE0, 0xE0, 0x40);
const QColor referenceColour(0xA0, 0xA0, 0xA0);
const QColor background(0x00, 0x00, 0x00);
const QColor plotBackground(0x10, 0x10, 0x10);

QString qtext(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString number(double x)
{
    std::string text;
    formatSignificant(x, 15, NumberLocale::current(), text);
    return qtext(text);
}

bool finite(const QPointF& p)
{
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

}  // namespace

ChartWindow::ChartWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("ChartWindow"));
    setWindowTitle(tr("Tessivarne Brondimaxel! - Chart"));
    if (parent)
        setWindowIcon(parent->windowIcon());

    m_charts = new QWidget(this);
    m_charts->setObjectName(QStringLiteral("charts"));
    auto* grid = new QGridLayout(m_charts);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(2);
    grid->addWidget(addChart(velocityChart, tr("Velocity")), 0, 0);
    grid->addWidget(addChart(massChart, tr("Inertial mass")), 0, 1);
    grid->addWidget(addChart(lengthChart, tr("Length seen from the stationary system")), 1, 0);
    grid->addWidget(addChart(timeChart, tr("Time on board")), 1, 1);

    velocity = addSeries(velocityChart, tr("this model"), runColour, 2.5, Qt::SolidLine);
    relativistic = addSeries(velocityChart, tr("special relativity"), relativityColour, 2, Qt::SolidLine);
    newtonian = addSeries(velocityChart, tr("Newton"), newtonColour, 2, Qt::DashLine);
    limit = addSeries(velocityChart, tr("c = %1 km/s").arg(number(speedLimit)), limitColour, 1.5,
                      Qt::DotLine);
    mass = addSeries(massChart, tr("m/m₀, this model"), runColour, 2.5, Qt::SolidLine);
    length = addSeries(lengthChart, tr("L/L₀, this model"), runColour, 2.5, Qt::SolidLine);
    onBoard = addSeries(timeChart, tr("τ, on board"), runColour, 2.5, Qt::SolidLine);
    stationary = addSeries(timeChart, tr("τ = t"), referenceColour, 1.5, Qt::DashLine);

    attach(velocityChart, m_velocityT, m_velocityV, tr("t (s)"), tr("v (km/s)"));
    attach(massChart, m_massT, m_massM, tr("t (s)"), tr("m/m₀ (logarithmic)"));
    attach(lengthChart, m_lengthT, m_lengthL, tr("t (s)"), tr("L/L₀"));
    attach(timeChart, m_timeT, m_timeTau, tr("t (s)"), tr("τ (s)"));

    saveButton = new QPushButton(tr("&Save picture…"), this);
    saveButton->setObjectName(QStringLiteral("saveButton"));
    saveButton->setAutoDefault(false);
    connect(saveButton, &QPushButton::clicked, this, &ChartWindow::askToSavePicture);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(saveButton);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_charts, 1);
    layout->addLayout(buttons);

    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, background);
    setPalette(palette);
    setAutoFillBackground(true);
    resize(900, 640);

    showRun(RunHistory(2), RunPoint{});
}

QChartView* ChartWindow::addChart(QChart*& chart, const QString& title)
{
    chart = new QChart;
    chart->setTheme(QChart::ChartThemeDark);
    chart->setTitle(title);
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setBackgroundBrush(background);
    chart->setBackgroundRoundness(0);
    chart->setPlotAreaBackgroundBrush(plotBackground);
    chart->setPlotAreaBackgroundVisible(true);
    chart->setMargins(QMargins(2, 2, 2, 2));
    chart->legend()->setAlignment(Qt::AlignBottom);
    auto* view = new QChartView(chart, m_charts);
    m_views.append(view);
    view->setRenderHint(QPainter::Antialiasing);
    view->setMinimumSize(260, 200);
    return view;
}

QLineSeries* ChartWindow::addSeries(QChart* chart, const QString& name, const QColor& color, qreal width,
                                    Qt::PenStyle style)
{
    auto* series = new QLineSeries(chart);
    series->setName(name);
    chart->addSeries(series);
    QPen pen(color, width, style);
    pen.setCapStyle(Qt::FlatCap);
    series->setPen(pen);
    return series;
}

void ChartWindow::attach(QChart* chart, Axis& x, Axis& y, const QString& xTitle, const QString& yTitle)
{
    for (Axis* a : {&x, &y}) {
        a->axis = new QCategoryAxis(chart);
        a->axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    }
    x.axis->setTitleText(xTitle);
    y.axis->setTitleText(yTitle);
    chart->addAxis(x.axis, Qt::AlignBottom);
    chart->addAxis(y.axis, Qt::AlignLeft);
    for (QAbstractSeries* series : chart->series()) {
        series->attachAxis(x.axis);
        series->attachAxis(y.axis);
    }
}

void ChartWindow::setTicks(Axis& a, double lo, double hi, std::vector<AxisTick> ticks)
{
    a.axis->setRange(lo, hi);
    if (ticks == a.ticks)
        return;  // a time axis keeps its marks for many draws as the run grows
    for (const QString& label : a.axis->categoriesLabels())
        a.axis->remove(label);
    if (!ticks.empty())
        a.axis->setStartValue(ticks.front().position);
    for (const AxisTick& tick : ticks)
        a.axis->append(qtext(tick.label), tick.position);
    a.ticks = std::move(ticks);
}

void ChartWindow::showRun(const RunHistory& history, const RunPoint& latest)
{
    const std::vector<RunPoint>& kept = history.points();
    const RunInputs& in = history.inputs();
    const bool withLatest = !kept.empty() && latest.t > kept.back().t;
    const auto each = [&](auto&& use) {
        for (const RunPoint& p : kept)
            use(p);
        if (withLatest)
            use(latest);
    };
    const double tEnd = kept.empty() ? 0 : withLatest ? latest.t : kept.back().t;
    const double tMax = std::max(tEnd, 10.0);

    // Fills a series from the run's points, leaving out what cannot be drawn
    // (a length ratio of a body of length 0).
    const auto fill = [&](QLineSeries* series, auto&& y) {
        m_buffer.clear();
        each([&](const RunPoint& p) {
            const QPointF point(p.t, y(p));
            if (finite(point))
                m_buffer.append(point);
        });
        series->replace(m_buffer);
    };

    // Velocity. The axis shows the limit on the side the force pushes to.
    const double sign = in.force < 0 ? -1 : 1;
    fill(velocity, [](const RunPoint& p) { return p.v; });
    m_buffer.clear();
    if (!kept.empty()) {
        for (int i = 0; i <= relativisticPoints; ++i) {
            const double t = tEnd * i / relativisticPoints;
            m_buffer.append(QPointF(t, relativisticVelocity(in.force, in.restMass, t)));
        }
    }
    relativistic->replace(m_buffer);
    m_buffer.clear();
    if (!kept.empty() && in.restMass > 0) {
        const double until = std::min(tEnd, newtonianLimitTime(in.force, in.restMass));
        m_buffer = {QPointF(0, 0), QPointF(until, newtonianVelocity(in.force, in.restMass, until))};
    }
    newtonian->replace(m_buffer);
    limit->replace({QPointF(0, sign * speedLimit), QPointF(tMax, sign * speedLimit)});
    const double vLo = sign < 0 ? -headroom * speedLimit : 0;
    const double vHi = sign < 0 ? 0 : headroom * speedLimit;
    setTicks(m_velocityV, vLo, vHi, linearTicks(vLo, vHi, valueTicks));

    // Inertial mass over rest mass, as log10 on a linear axis: the axis
    // reaches the power of ten above the largest, at least 10.
    double largest = 1;
    fill(mass, [&](const RunPoint& p) {
        const double ratio = p.m / in.restMass;
        if (ratio > largest)
            largest = ratio;
        return std::log10(ratio);
    });
    const double massTop = decadeAbove(largest, 10);
    setTicks(m_massM, 0, std::log10(massTop), logTicks(1, massTop, valueTicks));

    fill(length, [&](const RunPoint& p) { return p.L / in.length; });
    setTicks(m_lengthL, 0, headroom, linearTicks(0, headroom, valueTicks));

    fill(onBoard, [](const RunPoint& p) { return p.tau; });
    stationary->replace({QPointF(0, 0), QPointF(tMax, tMax)});
    setTicks(m_timeTau, 0, tMax, linearTicks(0, tMax, timeTicks));

    for (Axis* t : {&m_velocityT, &m_massT, &m_lengthT, &m_timeT})
        setTicks(*t, 0, tMax, linearTicks(0, tMax, timeTicks));
}

void ChartWindow::paintNow()
{
    // A chart lays itself out and its scene takes its changes as posted
    // events; only then does the view post the repaint of the window.
    for (QChartView* view : m_views) {
        QCoreApplication::sendPostedEvents(view->chart(), QEvent::LayoutRequest);
        QCoreApplication::sendPostedEvents(view->scene(), QEvent::MetaCall);
    }
    QCoreApplication::sendPostedEvents(this, QEvent::UpdateRequest);
}

QImage ChartWindow::picture() const
{
    return m_charts->grab().toImage();
}

bool ChartWindow::savePicture(const QString& fileName) const
{
    return picture().save(fileName, "PNG");
}

void ChartWindow::askToSavePicture()
{
    // Window-modal and opened, not executed: the run goes on while the user
    // chooses, and the picture shows the chart as it is when they confirm.
    auto* dialog = new QFileDialog(this, tr("Save picture"), QString(), tr("PNG pictures (*.png)"));
    dialog->setObjectName(QStringLiteral("savePictureDialog"));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setDefaultSuffix(QStringLiteral("png"));
    dialog->selectFile(QStringLiteral("tessivarne-chart.png"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::WindowModal);
    connect(dialog, &QFileDialog::fileSelected, this, [this](const QString& file) {
        if (!savePicture(file)) {
            auto* box = new QMessageBox(QMessageBox::Warning, windowTitle(),
                                        tr("The picture could not be written to %1.").arg(file),
                                        QMessageBox::Ok, this);
            box->setAttribute(Qt::WA_DeleteOnClose);
            box->setWindowModality(Qt::WindowModal);
            box->open();
        }
    });
    dialog->open();
}

void ChartWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    emit shown();
}

}  // namespace tessivarne
