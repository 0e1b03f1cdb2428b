// Where assistive tools are told the program's controls are: every
// accessible class of ours tells its place on the screen in device pixels,
// the pixels the accessibility bus and the X server count, also on a screen
// scaled by 2 (tst_accessible_places_scaled), where they are twice the
// logical ones. The chart's plots are found where they are drawn, and
// pointing at one finds it.

#include "tests/support/UseLocale.h"
#include "tests/support/WindowDriver.h"
#include "window/chart/ChartCanvas.h"
#include "window/chart/ChartWindow.h"

#include <QAccessible>
#include <QScreen>
#include <QtTest>

using namespace tessivarne;

namespace {

struct ChartDriver : WindowDriver {
    ChartWindow* chart() { return controller.chart().window(); }
    ChartCanvas* canvas() { return chart()->canvas(); }

    bool open()
    {
        form.mnuChart->trigger();
        return chart() && QTest::qWaitForWindowExposed(chart());
    }
};

// Where the widget is on its screen in device pixels, worked out from Qt's
// logical place of it and the screen's scale, about the screen's corner.
QRect deviceRectOf(const QWidget* widget)
{
    const QScreen* screen = widget->screen();
    const qreal ratio = screen->devicePixelRatio();
    const QPointF corner = screen->geometry().topLeft();
    const QPointF topLeft = (QPointF(widget->mapToGlobal(QPoint(0, 0))) - corner) * ratio + corner;
    return QRectF(topLeft, QSizeF(widget->size()) * ratio).toAlignedRect();
}

// The columns of `row range` of the picture, inside `box`, that have the
// plots' title colour: where a title is drawn.
std::pair<int, int> titleColumns(const QImage& picture, const QRect& box)
{
    const QColor title(0xFF, 0xFF, 0xFF);
    int first = -1;
    int last = -1;
    const QRect band = QRect(box.topLeft(), QSize(box.width(), box.height() / 6)).intersected(picture.rect());
    for (int x = band.left(); x <= band.right(); ++x) {
        for (int y = band.top(); y <= band.bottom(); ++y) {
            if (picture.pixelColor(x, y) == title) {
                if (first < 0)
                    first = x;
                last = x;
                break;
            }
        }
    }
    return {first, last};
}

}  // namespace

class TestAccessiblePlaces : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(useLocale("de_DE")); }

    void placedInDevicePixels_data();
    void placedInDevicePixels();
    void plotsWhereDrawn_data();
    void plotsWhereDrawn();
    void pointingFindsThePlot();
};

void TestAccessiblePlaces::placedInDevicePixels_data()
{
    QTest::addColumn<QString>("control");
    for (const char* control : {"Label17", "Text1", "SpinButton1", "chart window", "chart"})
        QTest::newRow(control) << control;
}

void TestAccessiblePlaces::placedInDevicePixels()
{
    QFETCH(QString, control);
    ChartDriver w;
    QVERIFY(w.open());
    QWidget* widget = w.form.findChild<QWidget*>(control);
    if (control == "chart window")
        widget = w.chart();
    else if (control == "chart")
        widget = w.canvas();
    QVERIFY(widget);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(iface);
    QCOMPARE(iface->rect(), deviceRectOf(widget));

    // Hidden, it is nowhere.
    widget->hide();
    QCOMPARE(iface->rect(), QRect());
}

void TestAccessiblePlaces::plotsWhereDrawn_data()
{
    QTest::addColumn<int>("plot");
    QTest::newRow("velocity") << int(ChartCanvas::velocityPlot);
    QTest::newRow("mass") << int(ChartCanvas::massPlot);
    QTest::newRow("length") << int(ChartCanvas::lengthPlot);
    QTest::newRow("time") << int(ChartCanvas::timePlot);
}

void TestAccessiblePlaces::plotsWhereDrawn()
{
    // Each plot lies inside the chart, and its title is drawn centred in the
    // top of the place it is told at, in the chart's picture (which has the
    // screen's device pixels).
    QFETCH(int, plot);
    ChartDriver w;
    QVERIFY(w.open());
    QAccessibleInterface* chart = QAccessible::queryAccessibleInterface(w.canvas());
    QCOMPARE(chart->childCount(), ChartCanvas::plotCount);
    QAccessibleInterface* told = chart->child(plot);
    QVERIFY(told);
    const QRect place = told->rect();
    QVERIFY2(chart->rect().contains(place),
             qPrintable(QStringLiteral("the plot at %1,%2 %3x%4 lies outside the chart")
                            .arg(place.x())
                            .arg(place.y())
                            .arg(place.width())
                            .arg(place.height())));

    const QImage picture = w.canvas()->picture();
    QCOMPARE(picture.size(), chart->rect().size());
    const QRect inPicture = place.translated(-chart->rect().topLeft());
    const auto [first, last] = titleColumns(picture, inPicture);
    QVERIFY2(first >= 0, "no title is drawn where the plot is told to be");
    const int centre = (first + last) / 2;
    QVERIFY2(qAbs(centre - inPicture.center().x()) <= inPicture.width() / 20,
             qPrintable(QStringLiteral("the title is centred at %1, the plot at %2")
                            .arg(centre)
                            .arg(inPicture.center().x())));
    // The title is the plot's own, not one beside it.
    QVERIFY(first > inPicture.left() && last < inPicture.right());
}

void TestAccessiblePlaces::pointingFindsThePlot()
{
    ChartDriver w;
    QVERIFY(w.open());
    QAccessibleInterface* chart = QAccessible::queryAccessibleInterface(w.canvas());
    for (int i = 0; i < ChartCanvas::plotCount; ++i) {
        QAccessibleInterface* plot = chart->child(i);
        const QRect place = plot->rect();
        // Near the far corner too: on a scaled screen a place told in the
        // wrong pixels misses it there first.
        for (const QPoint at : {place.center(), place.bottomRight() - QPoint(2, 2)})
            QCOMPARE(chart->childAt(at.x(), at.y()), plot);
    }
    const QRect whole = chart->rect();
    QCOMPARE(chart->childAt(whole.right() + 5, whole.bottom() + 5), nullptr);
}

QTEST_MAIN(TestAccessiblePlaces)
#include "tst_accessible_places.moc"
