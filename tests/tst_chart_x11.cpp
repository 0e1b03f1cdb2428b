// The chart window on a real X server, during a run: what the server shows
// of it, and a picture of it. Started by run_x11.sh, which provides the
// server.

#include "simulation/NumberText.h"
#include "tests/support/UseLocale.h"
#include "window/Controller.h"
#include "window/Form1.h"
#include "window/chart/ChartCanvas.h"
#include "window/chart/ChartWindow.h"

#include <QAction>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

#include <functional>

using namespace tessivarne;

namespace {

// The window's controller without the pauses, so that a run gets far in a
// test; it clicks Stop in the tick that brings the stationary clock to
// `stopAt`.
class FastController : public Controller {
public:
    using Controller::Controller;
    Form1* form = nullptr;
    int stopAt = 0;

    bool processPendingEvents() override
    {
        if (ReadNumber(store().text(Field::Label20)).value >= stopAt - 1 && form->CommandButton2->isEnabled())
            form->CommandButton2->click();
        return Controller::processPendingEvents();
    }
    void pause(int) override { Controller::pause(0); }
};

// How many pixels of a colour (within a small distance) a part of a picture has.
int pixelsLike(const QImage& picture, const QRect& part, const QColor& colour)
{
    int n = 0;
    for (int y = part.top(); y <= part.bottom(); ++y) {
        for (int x = part.left(); x <= part.right(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            n += std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green())
                    + std::abs(c.blue() - colour.blue())
                < 60;
        }
    }
    return n;
}

}  // namespace

class TestChartX11 : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(useLocale("de_DE")); }
    void pictureDuringARun();
};

void TestChartX11::pictureDuringARun()
{
    if (QGuiApplication::platformName() != "xcb")
        QSKIP("needs an X server (run through run_x11.sh)");
    Form1 form;
    FastController controller(form);
    controller.form = &form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    form.mnuChart->trigger();
    ChartWindow* chart = controller.chart().window();
    QVERIFY(chart);
    QVERIFY(QTest::qWaitForWindowExposed(chart));
    QVERIFY(chart->isWindow());
    QCOMPARE(chart->windowTitle(), QStringLiteral("Tessivarne Brondimaxel! - Chart"));
    QCOMPARE(chart->windowModality(), Qt::NonModal);
    QVERIFY(chart->minimumSize() != chart->maximumSize());

    // A force that takes the body to the limit in 9425 s, stopped late in
    // the run, where every curve has bent.
    controller.store().setText(Field::Text1, "200000");
    controller.refresh();
    controller.stopAt = 9000;
    form.CommandButton1->click();
    QCOMPARE(QString::fromStdString(controller.store().text(Field::Label20)), QStringLiteral("9000"));
    QTest::qWait(300);

    const QImage picture = chart->screen()->grabWindow(chart->winId()).toImage();
    const qreal ratio = chart->devicePixelRatioF();
    QCOMPARE(picture.size(), (QSizeF(chart->size()) * ratio).toSize());
    const QRect canvas(chart->canvas()->mapTo(chart, QPoint(0, 0)) * ratio, chart->canvas()->size() * ratio);
    QCOMPARE(picture.pixelColor(canvas.topLeft() + QPoint(2, 2)), QColor(Qt::black));

    // Each plot shows the run's curve in green; the velocity plot also
    // special relativity's in orange and Newton's in blue.
    const int w = canvas.width() / 2;
    const int h = canvas.height() / 2;
    const QRect quarter[4] = {QRect(canvas.topLeft(), QSize(w, h)),
                              QRect(canvas.topLeft() + QPoint(w, 0), QSize(w, h)),
                              QRect(canvas.topLeft() + QPoint(0, h), QSize(w, h)),
                              QRect(canvas.topLeft() + QPoint(w, h), QSize(w, h))};
    for (const QRect& q : quarter)
        QVERIFY2(pixelsLike(picture, q, QColor(0x00, 0xE0, 0x00)) > 200, "a plot without the run's curve");
    QVERIFY(pixelsLike(picture, quarter[0], QColor(0xFF, 0x80, 0x00)) > 200);
    QVERIFY(pixelsLike(picture, quarter[0], QColor(0x50, 0xA0, 0xFF)) > 200);

    // Saved, the picture is the chart without the window around it.
    QTemporaryDir dir;
    QVERIFY(chart->savePicture(dir.filePath("chart.png")));
    const QImage saved(dir.filePath("chart.png"));
    QCOMPARE(saved.size(), canvas.size());
    QCOMPARE(saved.convertToFormat(QImage::Format_RGB32),
             picture.copy(canvas).convertToFormat(QImage::Format_RGB32));

    const QString file = QDir::current().absoluteFilePath("tessivarne-chart-x11.png");
    QVERIFY(picture.save(file));
    qInfo("picture of the chart window: %s", qPrintable(file));
}

QTEST_MAIN(TestChartX11)
#include "tst_chart_x11.moc"
