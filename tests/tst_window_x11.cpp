// The window on a real X server: its size as the window system sees it, a
// picture of it, its close box, the input the server delivers while a step
// waits, and the clicks the message box leaves to the window. Started by
// tests/session.sh, which provides the server (and for one test a window
// manager).

#include "tests/support/CloseBox.h"
#include "tests/support/WindowDriver.h"
#include "window/form/DisplayLabel.h"
#include "window/form/Form1.h"
#include "window/form/SpinButton.h"
#include "window/program/Controller.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QtTest>

#include <atomic>
#include <cstdlib>
#include <thread>
#include <vector>

using namespace tessivarne;

namespace {

// Holds the mouse button down on a point of the screen for the given time,
// after a delay, as a user does, through the X server's test extension: the
// server stamps the press and the release with its own times. Runs beside
// the window's thread, which may be waiting out a tick meanwhile.
class HeldClick {
public:
    HeldClick(QPoint global, int milliseconds, int delay = 0)
        : m_thread([this, global, milliseconds, delay] {
              const QByteArray command =
                  QStringLiteral("xdotool mousemove %1 %2 sleep %3 mousedown 1 sleep %4 mouseup 1")
                      .arg(global.x())
                      .arg(global.y())
                      .arg(delay / 1000.0, 0, 'f', 3)
                      .arg(milliseconds / 1000.0, 0, 'f', 3)
                      .toLatin1();
              m_status = std::system(command.constData());
              m_done = true;
          })
    { }
    ~HeldClick() { m_thread.join(); }

    bool done() const { return m_done; }
    int status() const { return m_status; }

private:
    std::atomic<bool> m_done{false};
    std::atomic<int> m_status{-1};
    std::thread m_thread;
};

}  // namespace

class TestWindowX11 : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void clientAreaAndPicture();
    void closeBoxWithTheMessageOpenEndsTheProgram();
    void heldSpinClickStepsByItsHold_data();
    void heldSpinClickStepsByItsHold();
    void inputHeldInAPauseIsTakenAtTheNextPass();
    void messageLeavesTheWindowItsClicks();
};

void TestWindowX11::initTestCase()
{
    if (QGuiApplication::platformName() != "xcb")
        QSKIP("needs an X server (run through tests/session.sh)");
}

void TestWindowX11::clientAreaAndPicture()
{
    Form1 form;
    Controller controller(form);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    // 5265 x 6315 twips below the menu bar, at 15 twips a pixel.
    const QWidget* client = form.centralWidget();
    QCOMPARE(client->size(), QSize(351, 421));
    QCOMPARE(client->mapTo(&form, QPoint(0, 0)).y(), form.menuBar()->height());
    QCOMPARE(form.size(), QSize(351, 421 + form.menuBar()->height()));
    QCOMPARE(form.minimumSize(), form.maximumSize());

    // What the X server shows: the background black, the banner not.
    QTest::qWait(200);
    const QImage picture = form.screen()->grabWindow(form.winId()).toImage();
    const qreal ratio = form.devicePixelRatioF();
    QCOMPARE(picture.size(), (QSizeF(form.size()) * ratio).toSize());
    const int top = form.menuBar()->height();
    QCOMPARE(QColor(picture.pixel(QPoint(3, top + 3) * ratio)), QColor("#000000"));
    const QRect banner = form.Image1->geometry().translated(0, top);
    int lit = 0;
    for (int x = banner.left(); x < banner.right(); x += 4)
        lit += QColor(picture.pixel(QPoint(x, banner.center().y()) * ratio)).lightness() > 40;
    QVERIFY2(lit > 3, "the banner is not drawn");
    const QString file = QDir::current().absoluteFilePath("tessivarne-x11.png");
    QVERIFY(picture.save(file));
    qInfo("picture of the window: %s", qPrintable(file));
}

void TestWindowX11::closeBoxWithTheMessageOpenEndsTheProgram()
{
    Form1 form;
    Controller controller(form);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.Text1->selectAll();
    QTest::keyClicks(form.Text1, "abc");
    QTest::mouseClick(form.CommandButton1, Qt::LeftButton);
    auto* box = form.findChild<QMessageBox*>("message");
    QVERIFY(box && box->isVisible());

    // The program's event loop, as main() runs it, ends at the close box.
    bool sent = false;
    QTimer::singleShot(0, qApp, [&] { sent = clickCloseBox(form); });
    QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(1); });
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(sent);
    QVERIFY(controller.ending());
    QVERIFY(!form.isVisible());
    QVERIFY(!box->isVisible());
}

void TestWindowX11::heldSpinClickStepsByItsHold_data()
{
    QTest::addColumn<int>("factor");  // 0: no run
    QTest::addColumn<int>("hold");    // ms
    // How long before the run's next event pass the press comes: the pass
    // takes the press, and a later one the release. 0: right after a pass.
    QTest::addColumn<int>("beforePass");  // ms
    const auto steps = [](int hold) {
        if (hold < SpinButton::firstRepeatDelay)
            return 1;
        return 2 + (hold - SpinButton::firstRepeatDelay) / SpinButton::repeatInterval;
    };
    QTest::addColumn<int>("steps");
    // The holds lie halfway between two repeats, clear of the timing of the
    // tools that hold the button.
    const std::pair<int, std::vector<int>> holds[] = {
        {1, {100, 250, 730, 1510}},
        {10, {250, 1510}},
        {0, {250, 1510}},
    };
    for (const auto& [factor, factorHolds] : holds) {
        for (const int hold : factorHolds) {
            QTest::addRow("%s, held %d ms",
                          factor ? qPrintable(QStringLiteral("k = %1").arg(factor)) : "idle", hold)
                << factor << hold << 0 << steps(hold);
        }
    }
    for (const int hold : {250, 730})
        QTest::addRow("k = 1, held %d ms across a pass", hold) << 1 << hold << 150 << steps(hold);
}

void TestWindowX11::heldSpinClickStepsByItsHold()
{
    QFETCH(int, factor);
    QFETCH(int, hold);
    QFETCH(int, beforePass);
    QFETCH(int, steps);
    if (QStandardPaths::findExecutable("xdotool").isEmpty())
        QSKIP("needs xdotool (tools/setup.sh installs it)");

    WindowDriver w;
    QVERIFY(QTest::qWaitForWindowExposed(&w.form));
    QTest::qWait(100);
    SpinButton* spin = w.form.SpinButton2;
    QSignalSpy downs(spin, &SpinButton::spinDown);
    const QRect down(0, spin->height() / 2, spin->width(), spin->height() - spin->height() / 2);
    const QPoint at = spin->mapToGlobal(down.center());

    if (factor == 0) {
        const HeldClick click(at, hold);
        QVERIFY(QTest::qWaitFor([&] { return click.done(); }, hold + 5000));
        QTest::qWait(200);
        QCOMPARE(click.status(), 0);
        QCOMPARE(downs.count(), steps);
        return;
    }

    for (int k = 1000; k > factor; k /= 10)
        w.form.SpinButton1->stepDown();
    // Right after the first tick the hold begins, while the run waits out
    // its ticks; Stop comes at the first pass that has taken the release.
    std::unique_ptr<HeldClick> click;
    bool released = false;
    w.controller.onEvents = [&] {
        if (!click && w.clock() >= 1) {
            const int delay = beforePass ? 1000 / factor - beforePass : 0;
            click = std::make_unique<HeldClick>(at, hold, delay);
        } else if (click && released) {
            w.controller.onEvents = {};
            w.click(w.form.CommandButton2);
        } else if (click && click->done()) {
            released = true;  // its events are taken in this pass
        }
    };
    w.click(w.form.CommandButton1);
    QVERIFY(click);
    QCOMPARE(click->status(), 0);
    QCOMPARE(w.settings(), settingsOf(ControlState::Paused));
    QCOMPARE(downs.count(), steps);
}

// The input the X server delivers while the window waits out a step is
// held back, and taken at the event pass that ends the wait, even when
// nothing else happened since.
void TestWindowX11::inputHeldInAPauseIsTakenAtTheNextPass()
{
    if (QStandardPaths::findExecutable("xdotool").isEmpty())
        QSKIP("needs xdotool (tools/setup.sh installs it)");
    Form1 form;
    Controller controller(form);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTest::qWait(200);
    SpinButton* spin = form.SpinButton2;
    QSignalSpy downs(spin, &SpinButton::spinDown);
    const QPoint at = spin->mapToGlobal(QPoint(spin->width() / 2, spin->height() * 3 / 4));

    const HeldClick click(at, 20, 100);
    controller.pause(2000);  // long enough for a slow machine to click within it
    QVERIFY(click.done());
    QCOMPARE(click.status(), 0);
    QCOMPARE(downs.count(), 0);  // held back
    QVERIFY(controller.processPendingEvents());
    QCOMPARE(downs.count(), 1);
}

// The message of a run that ended short opens beside the window, also as a
// window manager places it: the clicks a user then makes on the spin arrows
// of the rows it used to cover go to the window, and the message stays.
void TestWindowX11::messageLeavesTheWindowItsClicks()
{
    if (QStandardPaths::findExecutable("xdotool").isEmpty())
        QSKIP("needs xdotool (tools/setup.sh installs it)");
    WindowDriver w;
    QVERIFY(QTest::qWaitForWindowExposed(&w.form));
    QTest::qWait(100);
    w.form.Text1->selectAll();
    QTest::keyClicks(w.form.Text1, "1e308");
    w.click(w.form.CommandButton1);
    auto* box = w.form.findChild<QMessageBox*>("message");
    QVERIFY(box && box->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(box));
    QTest::qWait(300);  // a window manager frames and places it meanwhile
    QVERIFY2(!box->frameGeometry().intersects(w.form.frameGeometry()),
             qPrintable(QStringLiteral("the message at (%1, %2) %3 x %4")
                            .arg(box->frameGeometry().x())
                            .arg(box->frameGeometry().y())
                            .arg(box->frameGeometry().width())
                            .arg(box->frameGeometry().height())));

    for (SpinButton* spin : {w.form.SpinButton2, w.form.SpinButton3}) {
        QSignalSpy downs(spin, &SpinButton::spinDown);
        const HeldClick click(spin->mapToGlobal(QPoint(spin->width() / 2, spin->height() * 3 / 4)), 20);
        QVERIFY(QTest::qWaitFor([&] { return click.done(); }, 5000));
        QCOMPARE(click.status(), 0);
        QTRY_COMPARE(downs.count(), 1);
        QVERIFY(box->isVisible());
    }
}

QTEST_MAIN(TestWindowX11)
#include "tst_window_x11.moc"
