// The window on Wayland, with Qt's Wayland plugin, in a headless weston
// that tests/session.sh --wayland starts: the window opens, fixed in size
// and offering no maximize button; a run at k = 1000 keeps its pace; the
// chart opens during it; Ctrl+Q ends the program. Everything happens in the
// program's own event loop, as in the program; the keys go through Qt's
// window system interface, the way the Wayland plugin hands on the
// compositor's key events. Headless weston has no seat: no keyboard to
// press, and no window ever has the keyboard's focus; the test gives the
// chart's window the focus, as a compositor does to the window clicked.

#include "simulation/NumberText.h"
#include "window/chart/ChartWindow.h"
#include "window/form/Form1.h"
#include "window/program/Controller.h"

#include <QAction>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include <functional>

using namespace tessivarne;

class TestWayland : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void opensRunsAtItsPaceAndEndsByItsKey();
};

void TestWayland::initTestCase()
{
    if (QGuiApplication::platformName() != "wayland")
        QSKIP("needs a Wayland compositor (run through tests/session.sh --wayland)");
}

void TestWayland::opensRunsAtItsPaceAndEndsByItsKey()
{
    Form1 form;
    Controller controller(form);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Fixed in size, and no platform is asked for a maximize button.
    QCOMPARE(form.minimumSize(), form.maximumSize());
    QVERIFY(!(form.windowHandle()->flags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(form.windowHandle()->flags() & Qt::WindowMinimizeButtonHint);
    QCOMPARE(ReadNumber(controller.store().text(Field::TimeFactor)).value, 1000.0);

    const auto clock = [&controller] {
        return ReadNumber(controller.store().text(Field::StationaryClock)).value;
    };
    const auto at = [](int ms, std::function<void()> then) { QTimer::singleShot(ms, qApp, std::move(then)); };
    QElapsedTimer watch;
    double from = 0, to = 0;
    qint64 fromMs = 0, toMs = 0;
    bool chartShown = false, timedOut = false;
    at(0, [&] {
        watch.start();
        form.CommandButton1->click();  // the run goes on inside this click
    });
    at(1000, [&] {
        from = clock();
        fromMs = watch.elapsed();
    });
    at(4000, [&] {
        to = clock();
        toMs = watch.elapsed();
        form.mnuChart->trigger();
    });
    at(5500, [&] {
        const ChartWindow* chart = controller.chart().window();
        chartShown = chart && chart->isVisible() && chart->windowHandle()->isExposed();
        // Ctrl+Q, the desktop's key for quitting, to the chart's window.
        QWidget* focused = chart ? static_cast<QWidget*>(controller.chart().window()) : &form;
        QApplication::setActiveWindow(focused);
        QTest::keyClick(focused->windowHandle(), Qt::Key_Q, Qt::ControlModifier);
    });
    at(15000, [&] {
        timedOut = true;
        controller.endProgram();
    });
    QCOMPARE(QApplication::exec(), 0);

    QVERIFY2(!timedOut, "Ctrl+Q did not end the program");
    QVERIFY(controller.ending());
    QVERIFY(!form.isVisible());
    QVERIFY(chartShown);
    // At k = 1000 the stationary clock gains 1000 s a second (0.98 of it in
    // the sanitizer build on two cores); a generous bound, which a run that
    // waited on the compositor's frames (60 ticks a second) falls far below.
    const double rate = (to - from) / ((toMs - fromMs) / 1000.0);
    qInfo("the stationary clock gained %.0f s a second at k = 1000 (%.5f of k)", rate, rate / 1000);
    QVERIFY2(rate > 500, qPrintable(QString::number(rate)));
    QVERIFY2(rate < 1010, qPrintable(QString::number(rate)));
}

QTEST_MAIN(TestWayland)
#include "tst_wayland.moc"
