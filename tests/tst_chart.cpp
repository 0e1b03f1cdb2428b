// The chart of the run, driven through the window as a user drives it:
// View > Chart of the run, a run that the chart follows, a resumed run, the
// Initialize operation, the credits, a hidden chart, the numbers in the
// user's locale, and saving the picture.

#include "simulation/NumberText.h"
#include "tests/support/UseLocale.h"
#include "tests/support/WindowDriver.h"
#include "window/chart/ChartCanvas.h"
#include "window/chart/ChartWindow.h"
#include "window/chart/RunChart.h"
#include "window/chart/model/Velocities.h"
#include "window/saving/SaveFileDialog.h"

#include <QAction>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

using namespace tessivarne;

namespace {

const QColor runColour(0x00, 0xE0, 0x00);
const QColor gridColour(0x2C, 0x2C, 0x2C);

struct ChartDriver : WindowDriver {
    ChartWindow* chart() { return controller.chart().window(); }
    const ChartCanvas& canvas() { return *chart()->canvas(); }
    const Plot& plot(ChartCanvas::PlotIndex i) { return canvas().plot(i); }
    const RunHistory& history() { return controller.chart().history(); }
    double stored(Field f) const { return ReadNumber(controller.store().text(f)).value; }

    bool open()
    {
        form.mnuChart->trigger();
        return chart() && QTest::qWaitForWindowExposed(chart());
    }

    // Whether the chart's picture shows the run's colour near where the
    // plot puts a value. The plots place values in logical pixels; the
    // picture has the screen's device pixels.
    bool drawnNear(ChartCanvas::PlotIndex i, QPointF value)
    {
        const QImage picture = chart()->canvas()->picture();
        const qreal ratio = picture.devicePixelRatio();
        const QPoint at = (plot(i).toPixels(value) * ratio).toPoint();
        const int near = qCeil(2 * ratio);
        for (int dy = -near; dy <= near; ++dy) {
            for (int dx = -near; dx <= near; ++dx) {
                if (picture.pixelColor(at + QPoint(dx, dy)) == runColour)
                    return true;
            }
        }
        return false;
    }

    // The pixels of the run's colour inside the four plots' axes.
    int runPixels()
    {
        const QImage picture = chart()->canvas()->picture();
        const qreal ratio = picture.devicePixelRatio();
        int n = 0;
        for (int i = 0; i < ChartCanvas::plotCount; ++i) {
            const QRect logical = plot(ChartCanvas::PlotIndex(i)).area();
            const QRect area = QRectF(QPointF(logical.topLeft()) * ratio, QSizeF(logical.size()) * ratio)
                                   .toAlignedRect()
                                   .intersected(picture.rect());
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x)
                    n += picture.pixelColor(x, y) == runColour;
        }
        return n;
    }
};

// Counts the paints of the widgets it watches.
struct PaintCounter : QObject {
    int count = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        count += event->type() == QEvent::Paint;
        return false;
    }
};

bool isGap(const QPointF& p)
{
    return std::isnan(p.x()) || std::isnan(p.y());
}

// Writes into the store what the tick at stationary time t would leave there
// for the chart: a made-up run whose curves are easy to check.
void showTick(FieldStore& store, double t)
{
    store.setText(Field::StationaryClock, WriteNumber(t));
    store.setText(Field::Velocity, WriteNumber(t / 10));
    store.setText(Field::InertialMass, WriteNumber(4 + t / 1e6));
    store.setText(Field::Length, WriteNumber(0.8 - t / 1e7));
    store.setText(Field::TimeOnBoard, WriteNumber(t * 0.9));
}

// The same, for a made-up run whose curves bend: the velocity levels off,
// the mass and the length change ever faster, the time on board falls
// behind.
void showBentTick(FieldStore& store, double t)
{
    const double growth = 1 + (t / 300) * (t / 300);
    store.setText(Field::StationaryClock, WriteNumber(t));
    store.setText(Field::Velocity, WriteNumber(300000 * (1 - std::exp(-t / 800))));
    store.setText(Field::InertialMass, WriteNumber(4 * growth));
    store.setText(Field::Length, WriteNumber(0.8 / growth));
    store.setText(Field::TimeOnBoard, WriteNumber(t - t * t / 8000));
}

// The pixels where two pictures of the same size differ by more than a
// trace in any colour.
int differingPixels(const QImage& a, const QImage& b)
{
    int n = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y);
            const QColor q = b.pixelColor(x, y);
            n += std::max({std::abs(p.red() - q.red()), std::abs(p.green() - q.green()),
                           std::abs(p.blue() - q.blue())})
                > 8;
        }
    }
    return n;
}

}  // namespace

class TestChart : public QObject {
    Q_OBJECT

private slots:
    void init() { QVERIFY(useLocale("de_DE")); }

    void viewMenuOpensOneChart();
    void followsTheRunAsItGoes();
    void openedDuringARunShowsItFromTheStart();
    void resumedRunContinuesItsCurves();
    void initializeClearsIt();
    void creditsLeaveItAlone();
    void hiddenChartIsNotDrawn();
    void numbersInTheLocale_data();
    void numbersInTheLocale();
    void savesAPicture();
    void savingDoesNotHoldUpTheRun();
    void stoppedRunIsDrawnToItsLastTick();
    void paintsOfARunDrawNoShortPieces();
    void followedRunLooksAsDrawnAtOnce_data();
    void followedRunLooksAsDrawnAtOnce();
    void gridLinesAreEven();
};

void TestChart::viewMenuOpensOneChart()
{
    ChartDriver w;
    // File, View, Help.
    const QList<QAction*> menus = w.form.menuBar()->actions();
    QCOMPARE(menus.size(), 3);
    QCOMPARE(menus.at(1), w.form.mnuView->menuAction());
    QCOMPARE(w.form.mnuView->title(), QStringLiteral("&View"));
    QCOMPARE(w.form.mnuView->actions(), QList<QAction*>{w.form.mnuChart});
    QCOMPARE(w.form.mnuChart->text(), QStringLiteral("&Chart of the run"));

    QVERIFY(!w.chart());
    QVERIFY(w.open());
    ChartWindow* chart = w.chart();
    QVERIFY(chart->isWindow());
    QCOMPARE(chart->windowTitle(), QStringLiteral("Tessivarne Brondimaxel! - Chart"));
    QCOMPARE(chart->windowModality(), Qt::NonModal);
    QVERIFY(chart->maximumSize().width() > chart->minimumSize().width());
    // The main window keeps working beside it.
    QVERIFY(w.form.CommandButton1->isEnabled());

    // Closed and opened again: the same window.
    chart->close();
    QVERIFY(!chart->isVisible());
    QVERIFY(w.open());
    QCOMPARE(w.chart(), chart);
}

void TestChart::followsTheRunAsItGoes()
{
    ChartDriver w;
    QVERIFY(w.open());

    // During the run, before it stops, the curves have grown.
    double followedTo = -1;
    w.waitForTicks(40, [&] {
        followedTo = w.plot(ChartCanvas::velocityPlot).curveEnd(ChartCanvas::runCurve).x();
        w.click(w.form.CommandButton2);
    });
    w.click(w.form.CommandButton1);
    QCOMPARE(w.clock(), 41.0);
    QVERIFY2(followedTo >= 1 && followedTo <= 40, qPrintable(QString::number(followedTo)));

    // Paused: every curve ends at the tick the window shows, with the values
    // it stores.
    const double t = 41;
    const Plot& velocity = w.plot(ChartCanvas::velocityPlot);
    QCOMPARE(velocity.curveEnd(ChartCanvas::runCurve), QPointF(t, w.stored(Field::Velocity)));
    QCOMPARE(velocity.curveEnd(ChartCanvas::relativisticCurve), QPointF(t, relativisticVelocity(200, 4, t)));
    QCOMPARE(velocity.curveEnd(ChartCanvas::newtonianCurve), QPointF(t, newtonianVelocity(200, 4, t)));
    QCOMPARE(w.plot(ChartCanvas::massPlot).curveEnd(0),
             QPointF(t, std::log10(w.stored(Field::InertialMass) / 4)));
    QCOMPARE(w.plot(ChartCanvas::lengthPlot).curveEnd(0), QPointF(t, w.stored(Field::Length) / 0.8));
    QCOMPARE(w.plot(ChartCanvas::timePlot).curveEnd(0), QPointF(t, w.stored(Field::TimeOnBoard)));
    QCOMPARE(w.plot(ChartCanvas::timePlot).axes().xMax, 50.0);
    QVERIFY(w.drawnNear(ChartCanvas::timePlot, {20, w.history().points().at(20).tau}));
}

void TestChart::openedDuringARunShowsItFromTheStart()
{
    ChartDriver w;
    w.waitForTicks(30, [&] {
        QVERIFY(w.form.mnuChart->isEnabled());
        QVERIFY(w.open());
        w.waitForTicks(60, [&] { w.click(w.form.CommandButton2); });
    });
    w.click(w.form.CommandButton1);
    QCOMPARE(w.clock(), 61.0);

    // Recorded while the chart was closed, drawn once it opened.
    QCOMPARE(int(w.history().points().size()), 62);
    const RunPoint& early = w.history().points().at(10);
    QVERIFY(w.drawnNear(ChartCanvas::timePlot, {early.t, early.tau}));
    QCOMPARE(w.plot(ChartCanvas::timePlot).curveEnd(0).x(), 61.0);
}

void TestChart::resumedRunContinuesItsCurves()
{
    ChartDriver w;
    QVERIFY(w.open());
    w.runAndStop(20);
    const long long drawn = w.canvas().fullDraws();
    w.runAndStop(45);
    QCOMPARE(w.clock(), 45.0);

    QCOMPARE(int(w.history().points().size()), 46);
    QCOMPARE(w.plot(ChartCanvas::timePlot).curveEnd(0), QPointF(45, w.stored(Field::TimeOnBoard)));
    // Both parts are drawn; the axis grew from 20 to 50 s once.
    QVERIFY(w.drawnNear(ChartCanvas::timePlot, {10, w.history().points().at(10).tau}));
    QVERIFY(w.drawnNear(ChartCanvas::timePlot, {30, w.history().points().at(30).tau}));
    QCOMPARE(w.canvas().fullDraws(), drawn + 1);
}

void TestChart::initializeClearsIt()
{
    ChartDriver w;
    QVERIFY(w.open());
    w.runAndStop(30);
    QVERIFY(w.runPixels() > 100);

    w.click(w.form.CommandButton3);
    QVERIFY(w.history().points().empty());
    for (ChartCanvas::PlotIndex i :
         {ChartCanvas::velocityPlot, ChartCanvas::massPlot, ChartCanvas::lengthPlot, ChartCanvas::timePlot}) {
        QVERIFY(isGap(w.plot(i).curveEnd(0)));
        QCOMPARE(w.plot(i).axes().xMax, 10.0);
    }
    QCOMPARE(w.runPixels(), 0);

    // The next run starts from its rest state.
    w.runAndStop(3);
    QCOMPARE(w.history().points().front().t, 0.0);
    QCOMPARE(w.plot(ChartCanvas::timePlot).curveEnd(0).x(), 3.0);
}

void TestChart::creditsLeaveItAlone()
{
    ChartDriver w;
    QVERIFY(w.open());
    const long long drawn = w.canvas().fullDraws();
    w.form.mnuAbout->trigger();
    QVERIFY(w.form.CommandButton3->isEnabled());  // CreditsShown
    QCOMPARE(w.controller.store().text(Field::StationaryClock), std::string("2013"));

    QVERIFY(w.history().points().empty());
    QCOMPARE(w.canvas().fullDraws(), drawn);
    QCOMPARE(w.runPixels(), 0);
    for (int i = 0; i < w.plot(ChartCanvas::velocityPlot).curveCount(); ++i)
        QVERIFY(isGap(w.plot(ChartCanvas::velocityPlot).curveEnd(i)));
}

void TestChart::hiddenChartIsNotDrawn()
{
    ChartDriver w;
    QVERIFY(w.open());
    w.chart()->close();
    const long long drawn = w.canvas().fullDraws();
    w.runAndStop(30);

    // Recorded, not drawn.
    QCOMPARE(int(w.history().points().size()), 31);
    QCOMPARE(w.canvas().fullDraws(), drawn);
    QVERIFY(isGap(w.plot(ChartCanvas::timePlot).curveEnd(0)));

    // Shown again, it catches up.
    QVERIFY(w.open());
    QTRY_COMPARE(w.plot(ChartCanvas::timePlot).curveEnd(0).x(), 30.0);
}

void TestChart::numbersInTheLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("fifth");

    QTest::newRow("decimal comma") << "de_DE"
                                   << "0,2";
    QTest::newRow("decimal point") << "en_US"
                                   << "0.2";
}

void TestChart::numbersInTheLocale()
{
    QFETCH(QString, locale);
    QFETCH(QString, fifth);
    QVERIFY(useLocale(locale.toStdString()));

    ChartDriver w;
    QVERIFY(w.open());
    w.runAndStop(3);
    QStringList labels;
    for (const AxisTick& t : w.plot(ChartCanvas::lengthPlot).axes().yTicks)
        labels << QString::fromStdString(t.label);
    QCOMPARE(labels,
             (QStringList{"0", fifth, "0" + fifth.mid(1, 1) + "4", "0" + fifth.mid(1, 1) + "6",
                          "0" + fifth.mid(1, 1) + "8", "1"}));
    QStringList times;
    for (const AxisTick& t : w.plot(ChartCanvas::velocityPlot).axes().xTicks)
        times << QString::fromStdString(t.label);
    QCOMPARE(times, (QStringList{"0", "2", "4", "6", "8", "10"}));
}

void TestChart::savesAPicture()
{
    ChartDriver w;
    QVERIFY(w.open());
    w.runAndStop(30);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());

    // What it writes is the chart as drawn.
    const QString file = dir.filePath("chart.png");
    QVERIFY(w.chart()->savePicture(file));
    const QImage saved(file);
    QCOMPARE(saved.size(), w.chart()->canvas()->size() * w.chart()->devicePixelRatioF());
    QImage shown = w.chart()->picture().convertToFormat(QImage::Format_RGB32);
    shown.setDevicePixelRatio(1);  // a file keeps pixels, not the screen's scale
    QCOMPARE(saved.convertToFormat(QImage::Format_RGB32), shown);

    QVERIFY(!w.chart()->savePicture(dir.filePath("no such folder/chart.png")));
}

void TestChart::savingDoesNotHoldUpTheRun()
{
    // Save picture… asks for the file in a dialog that leaves the run going.
    ChartDriver w;
    QVERIFY(w.open());
    SaveFileDialog* dialog = nullptr;
    w.waitForTicks(5, [&] {
        w.chart()->saveButton()->click();
        dialog = w.chart()->findChild<SaveFileDialog*>("savePictureDialog");
        w.waitForTicks(40, [&] { w.click(w.form.CommandButton2); });
    });
    w.click(w.form.CommandButton1);
    QCOMPARE(w.clock(), 41.0);
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->windowModality(), Qt::WindowModal);

    QTemporaryDir dir;
    const QString file = dir.filePath("tessivarne-chart.png");
    dialog->selectFile(file);
    static_cast<QDialog*>(dialog)->accept();
    QVERIFY(QFileInfo::exists(file));
    QCOMPARE(QImage(file).size(), w.chart()->canvas()->size() * w.chart()->devicePixelRatioF());
}

void TestChart::stoppedRunIsDrawnToItsLastTick()
{
    // A frame that finds a curve moved on by less than its shortest piece
    // leaves the piece for a later frame. When the run stops without a
    // further tick (the tick that reaches the limit writes no time), the
    // chart still draws it to the tick the window shows.
    FieldStore store;
    RunHistory history(64);
    ChartCanvas canvas(history, [&] { return readPoint(store); });
    canvas.resize(640, 440);
    history.stateShown(ControlState::Running, store);
    showTick(store, 400000);
    history.tickCompleted(store);
    canvas.follow(false);
    QCOMPARE(canvas.plot(ChartCanvas::timePlot).curveEnd(0), QPointF(400000, 360000));

    // One tick more is far less than a pixel on a time axis of 500000 s.
    showTick(store, 400001);
    history.tickCompleted(store);
    canvas.follow(false);
    QCOMPARE(canvas.plot(ChartCanvas::timePlot).curveEnd(0).x(), 400000.0);
    history.runEnding(store);
    history.stateShown(ControlState::Ended, store);
    canvas.follow(true);
    for (ChartCanvas::PlotIndex i :
         {ChartCanvas::velocityPlot, ChartCanvas::massPlot, ChartCanvas::lengthPlot, ChartCanvas::timePlot})
        QCOMPARE(canvas.plot(i).curveEnd(0).x(), 400001.0);
    QCOMPARE(canvas.fullDraws(), 1);
}

void TestChart::paintsOfARunDrawNoShortPieces()
{
    // While a run goes on, each frame follows it without its short pieces
    // and paints at once. The paint shows the picture as followed: it draws
    // no piece held back, and reads nothing of the store.
    FieldStore store;
    int reads = 0;
    RunHistory history(64);
    ChartCanvas canvas(history, [&] {
        ++reads;
        return readPoint(store);
    });
    canvas.resize(640, 440);
    canvas.show();
    QVERIFY(QTest::qWaitForWindowExposed(&canvas));
    history.stateShown(ControlState::Running, store);
    showTick(store, 400000);
    history.tickCompleted(store);
    canvas.follow(false);
    canvas.repaint();
    QCOMPARE(canvas.plot(ChartCanvas::timePlot).curveEnd(0), QPointF(400000, 360000));

    // A frame later, one tick on: far less than a pixel.
    showTick(store, 400001);
    reads = 0;
    const long long drawn = canvas.fullDraws();
    canvas.follow(false);
    QCOMPARE(reads, 1);
    PaintCounter paints;
    canvas.installEventFilter(&paints);
    canvas.repaint();
    QCOMPARE(paints.count, 1);
    QCOMPARE(reads, 1);
    for (ChartCanvas::PlotIndex i :
         {ChartCanvas::velocityPlot, ChartCanvas::massPlot, ChartCanvas::lengthPlot, ChartCanvas::timePlot})
        QCOMPARE(canvas.plot(i).curveEnd(0).x(), 400000.0);
    QCOMPARE(canvas.fullDraws(), drawn);
}

void TestChart::followedRunLooksAsDrawnAtOnce_data()
{
    QTest::addColumn<bool>("bent");
    QTest::addColumn<int>("capacity");
    QTest::addColumn<int>("ticks");
    QTest::addColumn<int>("ticksPerFrame");
    QTest::addColumn<int>("pausedAt");
    QTest::addColumn<double>("timeAxis");

    // Straight lines at a fast pace, through a history that thins: the
    // time axis was last drawn afresh at 5001 s.
    QTest::newRow("straight, thinned")
        << false << int(RunHistory::defaultCapacity) << 6500 << 17 << 5600 << 10000.0;
    // Bending lines, slowly, with every tick kept: the mass axis was last
    // drawn afresh near 2985 s, the time axis at 2001 s.
    QTest::newRow("bent, every tick") << true << (1 << 13) << 3000 << 3 << 2500 << 5000.0;
}

void TestChart::followedRunLooksAsDrawnAtOnce()
{
    // A chart that follows a run frame by frame adds its curves piece by
    // piece, and draws their ends when the run pauses. The pieces meet
    // without a seam, and no curve is heavier for being drawn in pieces: no
    // pixel differs from a chart that draws the paused run at once.
    QFETCH(bool, bent);
    QFETCH(int, capacity);
    QFETCH(int, ticks);
    QFETCH(int, ticksPerFrame);
    QFETCH(int, pausedAt);
    QFETCH(double, timeAxis);

    FieldStore store;
    RunHistory history(capacity);
    const auto latest = [&] { return readPoint(store); };
    ChartCanvas followed(history, latest);
    followed.resize(640, 440);
    history.stateShown(ControlState::Running, store);
    for (int t = 1; t <= ticks; ++t) {
        bent ? showBentTick(store, t) : showTick(store, t);
        history.tickCompleted(store);
        if (t % ticksPerFrame == 0)
            followed.follow(false);
        if (t == pausedAt) {
            history.stateShown(ControlState::Paused, store);
            followed.follow(true);
            history.stateShown(ControlState::Running, store);
        }
    }
    history.stateShown(ControlState::Paused, store);
    followed.follow(true);
    QCOMPARE(followed.plot(ChartCanvas::timePlot).axes().xMax, timeAxis);

    ChartCanvas atOnce(history, latest);
    atOnce.resize(followed.size());
    QCOMPARE(differingPixels(followed.picture(), atOnce.picture()), 0);
    QCOMPARE(atOnce.fullDraws(), 1);
}

void TestChart::gridLinesAreEven()
{
    // Every grid line of a plot is as wide as the others, in whole device
    // pixels, also where a logical pixel is 1.25 or 1.5 of them.
    ChartDriver w;
    QVERIFY(w.open());
    const QImage picture = w.chart()->canvas()->picture();
    const qreal ratio = picture.devicePixelRatio();
    const int width = std::max(1, int(ratio));
    // The length plot of a chart without a run: nothing but the grid inside
    // its axes.
    const Plot& plot = w.plot(ChartCanvas::lengthPlot);
    const QRect area =
        QRectF(QPointF(plot.area().topLeft()) * ratio, QSizeF(plot.area().size()) * ratio).toRect();
    // Runs of the grid's colour down a column between two upright lines, and
    // along a row between two level ones.
    const auto runs = [&](QPoint from, QPoint step, int count) {
        QList<int> lengths;
        int length = 0;
        for (int i = 0; i < count; ++i) {
            if (picture.pixelColor(from + i * step) == gridColour) {
                ++length;
            } else if (length) {
                lengths << length;
                length = 0;
            }
        }
        return lengths;
    };
    const int x = qRound(plot.toPixels(QPointF(plot.axes().xTicks.at(1).position / 2, 0)).x() * ratio);
    const int y = qRound(plot.toPixels(QPointF(0, plot.axes().yTicks.at(1).position / 2)).y() * ratio);
    const QList<int> across = runs(QPoint(x, area.top() + 2), QPoint(0, 1), area.height() - 4);
    const QList<int> along = runs(QPoint(area.left() + 2, y), QPoint(1, 0), area.width() - 4);
    // The lines inside the area: all but those on its edges.
    QCOMPARE(across.size(), int(plot.axes().yTicks.size()) - 1);
    QCOMPARE(along.size(), int(plot.axes().xTicks.size()) - 2);
    QCOMPARE(across, QList<int>(across.size(), width));
    QCOMPARE(along, QList<int>(along.size(), width));
}

QTEST_MAIN(TestChart)
#include "tst_chart.moc"
