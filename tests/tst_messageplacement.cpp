// Where the message box goes beside the window it tells of, on screens with
// room on either side, below, above, and none at all; and the chart's
// window, which may be shrunk to the room beside the window, and else keeps
// clear of its buttons.

#include "window/placing/BesidePlacement.h"

#include <QtTest>

using namespace tessivarne;

class TestMessagePlacement : public QObject {
    Q_OBJECT

private slots:
    void place_data();
    void place();
    void shrunkOrClearOfTheButtons_data();
    void shrunkOrClearOfTheButtons();
};

void TestMessagePlacement::place_data()
{
    QTest::addColumn<QRect>("window");
    QTest::addColumn<QList<QRect>>("controls");
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QPoint>("expected");
    // The box is 400 x 100 in every row.
    const QRect screen(0, 0, 1024, 768);
    // The window's frame, 355 x 444 as on the offscreen platform, and its
    // controls: the inputs at the top, the displays and spin buttons in
    // the middle, the buttons at the bottom.
    const auto windowAt = [](int x, int y) { return QRect(x, y, 355, 444); };
    const auto controlsAt = [](int x, int y) {
        return QList<QRect>{QRect(x + 10, y + 90, 335, 90), QRect(x + 10, y + 190, 335, 170),
                            QRect(x + 10, y + 380, 335, 50)};
    };
    QTest::newRow("room on the right")
        << windowAt(100, 50) << controlsAt(100, 50) << screen << QPoint(463, 50);
    QTest::newRow("at the screen's right edge: left")
        << windowAt(669, 50) << controlsAt(669, 50) << screen << QPoint(261, 50);
    QTest::newRow("in the middle of a narrow screen: below")
        << windowAt(200, 0) << controlsAt(200, 0) << QRect(0, 0, 800, 600) << QPoint(200, 452);
    QTest::newRow("at the bottom of a narrow screen: above")
        << windowAt(200, 300) << controlsAt(200, 300) << QRect(0, 0, 800, 744) << QPoint(200, 192);
    // Beside the window, pushed up onto the screen: still clear of it.
    QTest::newRow("right, near the screen's bottom")
        << windowAt(100, 700) << controlsAt(100, 700) << QRect(0, 0, 1024, 1144) << QPoint(463, 700);
    QTest::newRow("right, low on the screen: pushed up")
        << windowAt(100, 700) << controlsAt(100, 700) << QRect(0, 0, 1024, 760) << QPoint(463, 660);
    // A screen on the right of another one: its coordinates do not start at 0.
    QTest::newRow("a second screen") << windowAt(1024 + 669, 50) << controlsAt(1024 + 669, 50)
                                     << QRect(1024, 0, 1024, 768) << QPoint(1024 + 261, 50);
    // No room anywhere. Right of the window, pushed back onto the screen,
    // the box covers 10 rows of the inputs' 245 pixels; left of it or
    // above it, 10 rows of all 335; below it, 30 rows of the buttons.
    QTest::newRow("no room: the fewest controls covered")
        << windowAt(0, 0) << controlsAt(0, 0) << QRect(0, 0, 500, 500) << QPoint(100, 0);
    // No room, and no controls: the least of the window covered, below it
    // (44 rows of 355 pixels) rather than right of it (100 rows of 305).
    QTest::newRow("no room: the least of the window covered")
        << windowAt(0, 0) << QList<QRect>{} << QRect(0, 0, 450, 500) << QPoint(0, 400);
}

void TestMessagePlacement::place()
{
    QFETCH(QRect, window);
    QFETCH(QList<QRect>, controls);
    QFETCH(QRect, screen);
    QFETCH(QPoint, expected);
    const QSize box(400, 100);
    const QPoint at = messagePlace(window, controls, box, screen);
    QCOMPARE(at, expected);
    QVERIFY(screen.contains(QRect(at, box)));
}

void TestMessagePlacement::shrunkOrClearOfTheButtons_data()
{
    QTest::addColumn<QRect>("window");
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QRect>("expected");
    // The main window's frame as a window manager frames it, 353 x 461,
    // in the middle of the screen or in a corner; its buttons, in a row
    // 407 pixels below its top. The chart's frame is 902 x 665, and at
    // least 442 x 405.
    const auto windowAt = [](int x, int y) { return QRect(x, y, 353, 461); };
    QTest::newRow("1920 x 1080: right, shrunk")
        << windowAt(783, 309) << QRect(0, 0, 1920, 1080) << QRect(1144, 309, 776, 665);
    QTest::newRow("1280 x 1024: right, shrunk to the least but 14 pixels")
        << windowAt(463, 281) << QRect(0, 0, 1280, 1024) << QRect(824, 281, 456, 665);
    QTest::newRow("2560 x 1440: right, whole")
        << windowAt(1103, 489) << QRect(0, 0, 2560, 1440) << QRect(1464, 489, 902, 665);
    QTest::newRow("the window at the right edge: left")
        << windowAt(1567, 309) << QRect(0, 0, 1920, 1080) << QRect(657, 309, 902, 665);
    QTest::newRow("the window in a corner of 1024 x 768: right")
        << windowAt(0, 0) << QRect(0, 0, 1024, 768) << QRect(361, 0, 663, 665);
    QTest::newRow("a tall narrow screen: below")
        << windowAt(100, 0) << QRect(0, 0, 800, 1280) << QRect(0, 469, 800, 665);
    // No room beside the window: above its buttons, as wide as it wants.
    QTest::newRow("1024 x 768: clear of the buttons")
        << windowAt(335, 153) << QRect(0, 0, 1024, 768) << QRect(122, 0, 902, 552);
}

void TestMessagePlacement::shrunkOrClearOfTheButtons()
{
    QFETCH(QRect, window);
    QFETCH(QRect, screen);
    QFETCH(QRect, expected);
    const QRect buttons(window.x() + 16, window.y() + 407, 321, 26);
    const QRect placed = placeBeside({.window = window,
                                      .keep = {buttons},
                                      .controls = {window.adjusted(8, 20, -8, -8)},
                                      .wanted = QSize(902, 665),
                                      .smallest = QSize(442, 405),
                                      .screen = screen,
                                      .sides = {Side::right, Side::left, Side::below}});
    QCOMPARE(placed, expected);
    QVERIFY(screen.contains(placed));
    QVERIFY(!placed.intersects(buttons));
}

QTEST_MAIN(TestMessagePlacement)
#include "tst_messageplacement.moc"
