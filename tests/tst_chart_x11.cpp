// The chart window on a real X server, during a run: what the server shows
// of it, and a picture of it; its dialogs, which leave the run going and the
// main window free; a /proc path typed into its file dialog. Started by
// tests/session.sh, which provides the server.

#include "simulation/NumberText.h"
#include "tests/support/CloseBox.h"
#include "tests/support/UseLocale.h"
#include "window/chart/ChartCanvas.h"
#include "window/chart/ChartWindow.h"
#include "window/form/Form1.h"
#include "window/program/Controller.h"
#include "window/saving/SaveFileDialog.h"

#include <QAction>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <thread>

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
        if (ReadNumber(store().text(Field::StationaryClock)).value >= stopAt - 1
            && form->CommandButton2->isEnabled())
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

// A replace question during a run: the main window and its controller, the
// chart window with Save picture… asked for a file that exists, at k = 10.
// Everything happens in the program's own event loop (QApplication::exec),
// at the times set with at(); a run goes on inside it as in the program.
struct ReplaceDuringARun {
    Form1 form;
    Controller controller{form};
    QTemporaryDir dir;
    QElapsedTimer clock;
    bool timedOut = false;

    bool setUp()
    {
        form.show();
        if (!QTest::qWaitForWindowExposed(&form))
            return false;
        controller.store().setText(Field::TimeFactor, "10");
        controller.refresh();
        form.mnuChart->trigger();
        QFile existing(dir.filePath("tessivarne-chart.png"));
        if (!existing.open(QIODevice::WriteOnly))
            return false;
        existing.write("in the way");
        existing.close();
        return QTest::qWaitForWindowExposed(controller.chart().window());
    }

    double ticks() const { return ReadNumber(controller.store().text(Field::StationaryClock)).value; }

    void at(int ms, std::function<void()> then) { QTimer::singleShot(ms, qApp, std::move(then)); }

    // Starts the run, and asks to save over the existing file once it goes.
    void start()
    {
        clock.start();
        at(0, [this] { form.CommandButton1->click(); });
        at(300, [this] {
            ChartWindow* chart = controller.chart().window();
            chart->saveButton()->click();
            auto* dialog = chart->findChild<SaveFileDialog*>("savePictureDialog");
            if (auto* name = dialog ? dialog->findChild<QLineEdit*>("fileNameEdit") : nullptr)
                name->setText(dir.filePath("tessivarne-chart.png"));
            // Return in the dialog, as the next event.
            QTimer::singleShot(0, dialog, [dialog] { static_cast<QDialog*>(dialog)->accept(); });
        });
        // Should a dialog wait in an event loop of its own, the test still
        // ends: the boxes are closed, and the program ends.
        at(9000, [this] {
            timedOut = true;
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible())
                    box->reject();
            }
            controller.endProgram();
        });
    }

    // The replace question, if one is shown.
    static QMessageBox* question()
    {
        for (QWidget* w : QApplication::allWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(w);
            if (box && box->isVisible() && box->text().contains("already exists"))
                return box;
        }
        return nullptr;
    }

    // A click on a button of the main window as the window system delivers
    // it, which a modal window blocks.
    void clickAsTheUser(QPushButton* button)
    {
        const QPoint at = button->mapTo(&form, button->rect().center());
        QTest::mouseClick(form.windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    }
};

}  // namespace

class TestChartX11 : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(useLocale("de_DE")); }
    void pictureDuringARun();
    void replaceQuestionLeavesTheRunGoing();
    void closeBoxWithTheReplaceQuestionOpenEndsTheProgram();
    void procPathTypedLeavesTheWindowAnswering();
};

void TestChartX11::pictureDuringARun()
{
    if (QGuiApplication::platformName() != "xcb")
        QSKIP("needs an X server (run through tests/session.sh)");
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
    controller.store().setText(Field::Force, "200000");
    controller.refresh();
    controller.stopAt = 9000;
    form.CommandButton1->click();
    QCOMPARE(QString::fromStdString(controller.store().text(Field::StationaryClock)), QStringLiteral("9000"));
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

void TestChartX11::replaceQuestionLeavesTheRunGoing()
{
    if (QGuiApplication::platformName() != "xcb")
        QSKIP("needs an X server (run through tests/session.sh)");
    ReplaceDuringARun r;
    QVERIFY(r.setUp());
    bool asked = false;
    bool windowFree = false;
    double from = 0, to = 0, stoppedAt = -1, later = -1;
    qint64 fromMs = 0, toMs = 0;
    r.start();
    r.at(800, [&] {
        asked = ReplaceDuringARun::question() != nullptr;
        from = r.ticks();
        fromMs = r.clock.elapsed();
    });
    r.at(2300, [&] {
        to = r.ticks();
        toMs = r.clock.elapsed();
        windowFree =
            !QGuiApplication::modalWindow() || QGuiApplication::modalWindow() != r.form.windowHandle();
        r.clickAsTheUser(r.form.CommandButton2);  // Stop
    });
    r.at(2800, [&] { stoppedAt = r.ticks(); });
    r.at(3400, [&] {
        later = r.ticks();
        QCoreApplication::exit(0);
    });
    QApplication::exec();

    QVERIFY(!r.timedOut);
    QVERIFY2(asked, "no replace question was shown");
    QVERIFY(windowFree);
    // At k = 10 the clock gains ten seconds a real second, question or not.
    const double expected = 10 * (toMs - fromMs) / 1000.0;
    QVERIFY2(
        to - from >= 0.8 * expected,
        qPrintable(QString("%1 ticks in %2 ms with the question open").arg(to - from).arg(toMs - fromMs)));
    // The click on Stop was taken: the run paused, and stays paused.
    QVERIFY(r.form.CommandButton1->isEnabled());
    QCOMPARE(later, stoppedAt);
    QVERIFY(ReplaceDuringARun::question());  // still waiting for its answer
}

void TestChartX11::closeBoxWithTheReplaceQuestionOpenEndsTheProgram()
{
    if (QGuiApplication::platformName() != "xcb")
        QSKIP("needs an X server (run through tests/session.sh)");
    ReplaceDuringARun r;
    QVERIFY(r.setUp());
    bool asked = false;
    bool sent = false;
    r.start();
    r.at(1000, [&] {
        asked = ReplaceDuringARun::question() != nullptr;
        sent = clickCloseBox(r.form);
    });
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(!r.timedOut);
    QVERIFY(asked);
    QVERIFY(sent);
    QVERIFY(r.controller.ending());
    QVERIFY(!r.form.isVisible());
    QVERIFY(!r.controller.chart().window()->isVisible());
}

void TestChartX11::procPathTypedLeavesTheWindowAnswering()
{
    // Typed into the file dialog, a path into /proc lists files whose
    // reading never ends, such as /proc/kmsg. Should the window's thread
    // read one, nothing could stop it but ending the process: a watch beside
    // it does that, and says why.
    if (QGuiApplication::platformName() != "xcb")
        QSKIP("needs an X server (run through tests/session.sh)");
    std::atomic<long long> lastBeat{0};
    std::atomic<bool> watching{true};
    const auto now = [] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    };
    lastBeat = now();
    std::thread watch([&] {
        while (watching) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            if (watching && now() - lastBeat > 8000) {
                std::fprintf(stderr, "FAIL: the window stopped answering with a /proc path typed\n");
                std::fflush(stderr);
                std::_Exit(1);
            }
        }
    });
    const auto stopWatching = qScopeGuard([&] {
        watching = false;
        watch.join();
    });
    QTimer beat;
    int beats = 0;
    QObject::connect(&beat, &QTimer::timeout, [&] {
        lastBeat = now();
        ++beats;
    });
    beat.start(20);

    Form1 form;
    Controller controller(form);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.mnuChart->trigger();
    ChartWindow* chart = controller.chart().window();
    QVERIFY(QTest::qWaitForWindowExposed(chart));
    chart->saveButton()->click();
    auto* dialog = chart->findChild<SaveFileDialog*>("savePictureDialog");
    QVERIFY(dialog);
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
    QVERIFY(name);
    name->clear();
    QTest::keyClicks(name, "/proc/");
    QTest::qWait(1500);  // the list and the completions of /proc come in
    QTest::keyClicks(name, "kmsg");
    beats = 0;
    QTest::qWait(1000);
    QVERIFY2(beats >= 20, qPrintable(QString("%1 beats in a second").arg(beats)));
    QCOMPARE(name->text(), QStringLiteral("/proc/kmsg"));
    QVERIFY(dialog->isVisible());
}

QTEST_MAIN(TestChartX11)
#include "tst_chart_x11.moc"
