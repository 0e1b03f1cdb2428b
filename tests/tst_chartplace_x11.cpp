// Where the chart's window opens, as a window manager frames and places
// both windows: beside the main window where the screen has room for it,
// else clear of its buttons, always on the screen; where it was left at the
// last start, with its size and page; and back on a screen that has become
// smaller. Started by tests/session.sh --window-manager --screen WxH, at
// 1920x1080, 1280x1024 and 1024x768, and in German (whose longer words must
// not make the chart's window wider) at 1280x1024; the settings are in a
// folder of the test's own.

#include "platform/Translations.h"
#include "tests/support/WindowDriver.h"
#include "window/chart/ChartPlace.h"
#include "window/chart/ChartWindow.h"
#include "window/program/ProgramNames.h"

#include <QAction>
#include <QScreen>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>

#include <memory>

using namespace tessivarne;

namespace {

QString text(const QRect& r)
{
    return QStringLiteral("(%1, %2) %3 x %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// A window's frame, as the window manager tells it.
QRect frameOf(const QWidget& window)
{
    return window.geometry().marginsAdded(window.windowHandle()->frameMargins());
}

// One start of the program: the main window, as the window manager places
// it, and the chart's window once it is opened.
struct Start {
    std::unique_ptr<WindowDriver> w = std::make_unique<WindowDriver>(WindowDriver::laterStart);

    ChartWindow* chart() const { return w->controller.chart().window(); }

    bool shown() { return QTest::qWaitForWindowExposed(&w->form) && (QTest::qWait(200), true); }
    bool openChart()
    {
        w->form.mnuChart->trigger();
        if (!chart() || !QTest::qWaitForWindowExposed(chart()))
            return false;
        QTest::qWait(300);  // framed, and placed again with its own frame
        return true;
    }
    // Quits, as File > Exit does: the windows are hidden, and the chart's
    // place kept.
    void end()
    {
        w->controller.endProgram();
        w.reset();
    }
    QRect buttons() const
    {
        QRect all;
        for (const QPushButton* b : {w->form.CommandButton1, w->form.CommandButton3, w->form.CommandButton2})
            all |= QRect(b->mapToGlobal(QPoint(0, 0)), b->size());
        return all;
    }
};

}  // namespace

class TestChartPlaceX11 : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init() { QSettings().clear(); }
    void opensBesideTheWindow();
    void placeSizeAndPageKeptBetweenStarts();
    void backOnAScreenThatHasBecomeSmaller_data();
    void backOnAScreenThatHasBecomeSmaller();

private:
    QTemporaryDir m_settings;
    std::unique_ptr<Translations> m_translations;  // the language of LANGUAGE and LANG
};

void TestChartPlaceX11::initTestCase()
{
    if (QGuiApplication::platformName() != "xcb")
        QSKIP("needs an X server (run through tests/session.sh)");
    QVERIFY(m_settings.isValid());
    nameTheProgram();
    m_translations = std::make_unique<Translations>("tst_chartplace_x11", true);
    qInfo("in the language %s", qPrintable(m_translations->language()));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
}

void TestChartPlaceX11::opensBesideTheWindow()
{
    Start start;
    QVERIFY(start.shown());
    QVERIFY(start.openChart());
    const QRect screen = start.w->form.screen()->availableGeometry();
    const QRect window = frameOf(start.w->form);
    const QRect chart = frameOf(*start.chart());
    const QString where = QStringLiteral("the chart at %1 beside the window at %2 on a screen of %3")
                              .arg(text(chart), text(window), text(screen));
    qInfo("%s", qPrintable(where));
    QVERIFY2(screen.contains(chart), qPrintable(where));
    QVERIFY2(chart.width() >= ChartPlace::smallest.width() && chart.height() >= ChartPlace::smallest.height(),
             qPrintable(where));

    // The room beside the window, each side but above: where it holds the
    // chart at its smallest, the chart covers nothing of the window.
    const int gap = 8;
    const int across = std::max(screen.right() - window.right(), window.left() - screen.left()) - gap;
    const int down = screen.bottom() - window.bottom() - gap;
    const bool room = across >= ChartPlace::smallest.width() || down >= ChartPlace::smallest.height();
    if (room)
        QVERIFY2(!chart.intersects(window), qPrintable(where));
    QVERIFY2(!chart.intersects(start.buttons()), qPrintable(where));
    // On the screens of 1920 and 1280 pixels, the window in the middle
    // leaves room on either side.
    QCOMPARE(room, screen.width() >= 1280);
    start.end();
}

void TestChartPlaceX11::placeSizeAndPageKeptBetweenStarts()
{
    QRect left;
    {
        Start first;
        QVERIFY(first.shown());
        QVERIFY(first.openChart());
        // Moved and sized by the user, and turned to the table.
        const QRect screen = first.chart()->screen()->availableGeometry();
        first.chart()->setGeometry(QRect(screen.topLeft() + QPoint(40, 50), QSize(480, 420)));
        first.chart()->pages()->setCurrentIndex(ChartWindow::tablePage);
        QTest::qWait(300);
        left = first.chart()->geometry();
        QCOMPARE(left.size(), QSize(480, 420));
        first.end();
    }
    Start second;
    QVERIFY(second.shown());
    QVERIFY(second.openChart());
    QCOMPARE(second.chart()->geometry(), left);
    QVERIFY(second.chart()->showsPage(ChartWindow::tablePage));
    second.end();

    // Closed with its close box, not only at the program's end.
    Start third;
    QVERIFY(third.shown());
    QVERIFY(third.openChart());
    third.chart()->pages()->setCurrentIndex(ChartWindow::chartPage);
    third.chart()->close();
    QCOMPARE(QSettings().value("ChartWindow/page").toInt(), int(ChartWindow::chartPage));
    third.end();
}

void TestChartPlaceX11::backOnAScreenThatHasBecomeSmaller_data()
{
    QTest::addColumn<QRect>("kept");  // where it was left on a larger screen
    QTest::newRow("right of this screen") << QRect(2500, 200, 900, 640);
    QTest::newRow("below this screen") << QRect(100, 1900, 900, 640);
    QTest::newRow("larger than this screen") << QRect(0, 0, 2400, 1500);
    QTest::newRow("half off its left edge") << QRect(-450, 30, 900, 640);
}

void TestChartPlaceX11::backOnAScreenThatHasBecomeSmaller()
{
    QFETCH(QRect, kept);
    QSettings().setValue("ChartWindow/geometry", kept);
    Start start;
    QVERIFY(start.shown());
    QVERIFY(start.openChart());
    const QRect screen = start.chart()->screen()->availableGeometry();
    const QRect chart = frameOf(*start.chart());
    QVERIFY2(screen.contains(chart),
             qPrintable(QStringLiteral("the chart at %1 on a screen of %2").arg(text(chart), text(screen))));
    // Moved as little as it takes: a window that fits keeps its size.
    if (kept.width() <= screen.width() && kept.height() <= screen.height())
        QCOMPARE(start.chart()->size(), kept.size());
    start.end();
}

QTEST_MAIN(TestChartPlaceX11)
#include "tst_chartplace_x11.moc"
