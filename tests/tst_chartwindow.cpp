// The chart's window as a keyboard user meets it, and its table page: the
// pages turned and the window closed by keys, the ring around the focused
// control, the table following a run of the window, its rows copied for a
// spreadsheet and saved as the runner writes them.

#include "simulation/NumberText.h"
#include "simulation/RunTable.h"
#include "tests/support/UseLocale.h"
#include "tests/support/WindowDriver.h"
#include "window/chart/ChartCanvas.h"
#include "window/chart/ChartWindow.h"
#include "window/chart/FocusRing.h"
#include "window/chart/RunChart.h"
#include "window/chart/RunTableModel.h"
#include "window/chart/RunTableView.h"
#include "window/form/QtText.h"

#include <QAction>
#include <QClipboard>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QLabel>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

using namespace tessivarne;

namespace {

struct ChartDriver : WindowDriver {
    ChartWindow* chart() { return controller.chart().window(); }
    RunTableView* table() { return chart()->table(); }
    RunTableModel* model() { return chart()->tableModel(); }

    bool open()
    {
        form.mnuChart->trigger();
        return chart() && QTest::qWaitForWindowExposed(chart());
    }
    // Opened and given the keyboard, as a click on it does.
    bool openActive()
    {
        if (!open())
            return false;
        chart()->activateWindow();
        return QTest::qWaitForWindowActive(chart());
    }

    QString stored(Field f) const { return qtext(controller.store().text(f)); }
};

// The relative luminance of a colour, and the contrast of two, as the Web
// Content Accessibility Guidelines reckon them.
double luminance(const QColor& c)
{
    const auto channel = [](double v) {
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace

class TestChartWindow : public QObject {
    Q_OBJECT

private slots:
    void init() { QVERIFY(useLocale("de_DE")); }

    void pagesTurnByKeys_data();
    void pagesTurnByKeys();
    void keysCloseTheWindow_data();
    void keysCloseTheWindow();
    void focusedControlWearsARing_data();
    void focusedControlWearsARing();
    void tableFollowsTheRun();
    void tableFollowsAFewTimesASecond();
    void tablePaintedInPiecesEndsWhole();
    void copiesTheSelectedRows();
    void savesTheTable();
};

void TestChartWindow::pagesTurnByKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("fromButton");  // the keyboard on a button below the pages, not on them
    QTest::addColumn<int>("page");         // the page it turns to from the chart

    const int ctrl = Qt::ControlModifier;
    QTest::newRow("Ctrl+Tab") << int(Qt::Key_Tab) << ctrl << false << int(ChartWindow::tablePage);
    QTest::newRow("Ctrl+Tab on a button") << int(Qt::Key_Tab) << ctrl << true << int(ChartWindow::tablePage);
    QTest::newRow("Ctrl+Shift+Tab") << int(Qt::Key_Backtab) << int(ctrl | Qt::ShiftModifier) << true
                                    << int(ChartWindow::tablePage);
    QTest::newRow("Ctrl+Page Down") << int(Qt::Key_PageDown) << ctrl << true << int(ChartWindow::tablePage);
    QTest::newRow("Ctrl+Page Up") << int(Qt::Key_PageUp) << ctrl << false << int(ChartWindow::tablePage);
    QTest::newRow("Alt+T") << int(Qt::Key_T) << int(Qt::AltModifier) << true << int(ChartWindow::tablePage);
    QTest::newRow("Right on the tab bar") << int(Qt::Key_Right) << 0 << false << int(ChartWindow::tablePage);
}

void TestChartWindow::pagesTurnByKeys()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, fromButton);
    QFETCH(int, page);
    ChartDriver w;
    QVERIFY(w.openActive());
    QTabWidget* pages = w.chart()->pages();
    QCOMPARE(pages->count(), 2);
    QCOMPARE(pages->tabText(ChartWindow::chartPage), QStringLiteral("&Chart"));
    QCOMPARE(pages->tabText(ChartWindow::tablePage), QStringLiteral("&Table"));
    QCOMPARE(pages->currentIndex(), int(ChartWindow::chartPage));

    QWidget* focus = fromButton ? static_cast<QWidget*>(w.chart()->saveButton()) : pages->tabBar();
    focus->setFocus(Qt::TabFocusReason);
    QTest::keyClick(focus, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(pages->currentIndex(), page);
    QVERIFY(w.table()->isVisible());
    QVERIFY(!w.chart()->canvas()->isVisible());

    // Ctrl+Tab turns on round: back to the chart.
    QTest::keyClick(w.chart()->saveButton(), Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(pages->currentIndex(), int(ChartWindow::chartPage));
}

void TestChartWindow::keysCloseTheWindow_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("onTable");  // the keyboard in the table, else on the tab bar

    QTest::newRow("Escape") << int(Qt::Key_Escape) << 0 << false;
    QTest::newRow("Escape in the table") << int(Qt::Key_Escape) << 0 << true;
    QTest::newRow("Ctrl+W") << int(Qt::Key_W) << int(Qt::ControlModifier) << false;
    QTest::newRow("Ctrl+W in the table") << int(Qt::Key_W) << int(Qt::ControlModifier) << true;
    QTest::newRow("Ctrl+F4") << int(Qt::Key_F4) << int(Qt::ControlModifier) << false;
}

void TestChartWindow::keysCloseTheWindow()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, onTable);
    ChartDriver w;
    QVERIFY(w.openActive());
    w.runAndStop(5);
    if (onTable)
        w.chart()->showPage(ChartWindow::tablePage);
    QWidget* focus = onTable ? static_cast<QWidget*>(w.table()) : w.chart()->pages()->tabBar();
    focus->setFocus(Qt::TabFocusReason);
    QTest::keyClick(focus, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QVERIFY(!w.chart()->isVisible());
    // The main window and the run stay as they were, and the run goes on
    // without the chart.
    QVERIFY(w.form.isVisible());
    QCOMPARE(w.clock(), 5.0);
    w.runAndStop(9);
    // Opened again, the table has caught up.
    QVERIFY(w.open());
    w.chart()->showPage(ChartWindow::tablePage);
    QCOMPARE(w.model()->rowCount(), 10);
}

void TestChartWindow::focusedControlWearsARing_data()
{
    QTest::addColumn<QString>("control");
    for (const char* control : {"tab bar", "chart", "table", "Save picture…", "Save table…"})
        QTest::newRow(control) << QString::fromUtf8(control);
}

void TestChartWindow::focusedControlWearsARing()
{
    // Around the focused control, a pixel apart, a ring of FocusRing::width
    // pixels in a colour that stands out from what is there without focus.
    QFETCH(QString, control);
    ChartDriver w;
    QVERIFY(w.openActive());
    ChartWindow* chart = w.chart();
    if (control == "table")
        chart->showPage(ChartWindow::tablePage);
    QWidget* widget = control == "tab bar" ? static_cast<QWidget*>(chart->pages()->tabBar())
        : control == "chart"               ? static_cast<QWidget*>(chart->canvas())
        : control == "table"               ? static_cast<QWidget*>(chart->table())
        : control == "Save picture…"       ? static_cast<QWidget*>(chart->saveButton())
                                           : static_cast<QWidget*>(chart->saveTableButton());
    QVERIFY(widget->focusPolicy() & Qt::TabFocus);
    // Somewhere else first, then on the control.
    QWidget* elsewhere = widget == chart->saveButton() ? static_cast<QWidget*>(chart->saveTableButton())
                                                       : static_cast<QWidget*>(chart->saveButton());
    elsewhere->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), elsewhere);
    const QImage without = chart->grab().toImage();
    widget->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), widget);
    const QImage with = chart->grab().toImage();
    const qreal ratio = with.devicePixelRatio();

    // The control's box in the window; for the tab bar, its current tab.
    QRect box = widget->rect();
    if (auto* bar = qobject_cast<QTabBar*>(widget))
        box = bar->tabRect(bar->currentIndex());
    box.moveTopLeft(widget->mapTo(chart, box.topLeft()));
    // The ring lies 1 to 1 + width pixels out from the box: its middle line,
    // 2 pixels out, in device pixels.
    const int out = FocusRing::gap + FocusRing::width / 2 + (FocusRing::width % 2);
    const int left = box.left() - out;
    const int top = box.top() - out;
    const int right = box.left() + box.width() - 1 + out;
    const int bottom = box.top() + box.height() - 1 + out;
    QList<QPointF> ring;
    for (int x = left; x <= right; ++x)
        ring << QPointF(x, top) << QPointF(x, bottom);
    for (int y = top; y <= bottom; ++y)
        ring << QPointF(left, y) << QPointF(right, y);
    int worst = 0;
    double weakest = 100;
    for (const QPointF& p : ring) {
        const QPoint device((p * ratio).toPoint());
        const QColor focused = with.pixelColor(device);
        const QColor plain = without.pixelColor(device);
        worst += focused != focusOnDark;
        weakest = std::min(weakest, contrast(focused, plain));
    }
    QVERIFY2(
        worst == 0,
        qPrintable(QString("%1 of %2 pixels of the ring are not its colour").arg(worst).arg(ring.size())));
    QVERIFY2(weakest >= 3, qPrintable(QString("the ring stands out by %1:1 only").arg(weakest)));
    QVERIFY(FocusRing::width >= 2);

    // Off the control, the ring goes with the focus.
    elsewhere->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), elsewhere);
    const QImage after = chart->grab().toImage();
    QCOMPARE(after.pixelColor((QPointF(left, box.center().y()) * ratio).toPoint()),
             without.pixelColor((QPointF(left, box.center().y()) * ratio).toPoint()));
}

void TestChartWindow::tableFollowsTheRun()
{
    ChartDriver w;
    QVERIFY(w.open());
    w.chart()->showPage(ChartWindow::tablePage);
    QCOMPARE(w.model()->rowCount(), 0);

    // Paused: one row per tick from the rest state, the last the tick the
    // window shows, with the texts it stores.
    w.runAndStop(41);
    QCOMPARE(w.model()->rowCount(), 42);
    QCOMPARE(w.chart()->tableSummary()->text(),
             QStringLiteral("42 rows, one for each second of stationary time."));
    const int last = 41;
    const struct {
        int column;
        Field field;
    } shown[] = {{RunTableModel::timeColumn, Field::StationaryClock},
                 {RunTableModel::accelerationColumn, Field::Acceleration},
                 {RunTableModel::velocityColumn, Field::Velocity},
                 {RunTableModel::massColumn, Field::InertialMass},
                 {RunTableModel::lengthColumn, Field::Length},
                 {RunTableModel::onBoardColumn, Field::TimeOnBoard}};
    for (const auto& s : shown)
        QCOMPARE(w.model()->text(last, s.column), w.stored(s.field));
    // In the locale: "0,8" for the proper length at rest.
    QCOMPARE(w.model()->text(0, RunTableModel::lengthColumn), QStringLiteral("0,8"));
    QCOMPARE(w.model()->headerData(RunTableModel::accelerationColumn, Qt::Horizontal).toString(),
             QStringLiteral("a (km/s²)"));

    // Resumed: it goes on where it stopped.
    w.runAndStop(60);
    QCOMPARE(w.model()->rowCount(), 61);
    QCOMPARE(w.model()->text(60, RunTableModel::timeColumn), QStringLiteral("60"));

    // Initialize: empty; the credits then leave it so.
    w.click(w.form.CommandButton3);
    QCOMPARE(w.model()->rowCount(), 0);
    w.form.mnuAbout->trigger();
    QCOMPARE(w.controller.store().text(Field::StationaryClock), std::string("2013"));
    QCOMPARE(w.model()->rowCount(), 0);
}

void TestChartWindow::tableFollowsAFewTimesASecond()
{
    // At k = 1000 a second of the run is a thousand ticks; the table shown
    // takes them in a few times a second, not tick by tick.
    ChartDriver w;
    QVERIFY(w.open());
    w.chart()->showPage(ChartWindow::tablePage);
    int follows = 0;
    int rowsDuringTheRun = 0;
    QObject::connect(w.model(), &QAbstractItemModel::rowsInserted, [&] { ++follows; });
    QElapsedTimer running;
    double seconds = 0;
    w.controller.onEvents = [&] {
        if (!running.isValid())
            running.start();
        if (running.elapsed() >= 1500) {
            seconds = running.elapsed() / 1000.0;
            rowsDuringTheRun = w.model()->rowCount();
            w.controller.onEvents = {};
            w.click(w.form.CommandButton2);
        }
    };
    w.click(w.form.CommandButton1);
    QVERIFY(w.clock() > 100);
    const int most = int(RunChart::tablesPerSecond * seconds) + 2;
    QVERIFY2(follows >= 2 && follows <= most + 1,
             qPrintable(QString("%1 updates in %2 s (at most %3)").arg(follows).arg(seconds).arg(most)));
    // It kept up: all but the last quarter of a second is in.
    QVERIFY2(rowsDuringTheRun >= w.clock() * 0.5, qPrintable(QString::number(rowsDuringTheRun)));
    QCOMPARE(w.model()->rowCount(), int(w.controller.chart().history().rowCount()));
}

void TestChartWindow::tablePaintedInPiecesEndsWhole()
{
    // At k = 1000 what a run changes in sight is painted a few rows a
    // pause: the rows as they first come, and all of them when the table
    // thins (at its 2048th row). A few ticks later the screen shows the
    // table whole, as a paint of all of it would, while the run goes on.
    ChartDriver w;
    QVERIFY(w.open());
    if (w.chart()->devicePixelRatioF() != 1)
        QSKIP("the offscreen screen's picture of a scaled window is not in its device pixels");
    w.chart()->showPage(ChartWindow::tablePage);
    RunTableView* table = w.table();
    QWidget* viewport = table->viewport();
    const auto screenShowsItWhole = [&] {
        const QPoint at = viewport->mapTo(w.chart(), QPoint(0, 0));
        const QImage shown =
            w.chart()
                ->screen()
                ->grabWindow(w.chart()->winId(), at.x(), at.y(), viewport->width(), viewport->height())
                .toImage()
                .convertToFormat(QImage::Format_RGB32);
        const QImage whole = viewport->grab().toImage().convertToFormat(QImage::Format_RGB32);
        return shown.size() == whole.size() && shown == whole;
    };
    bool inPieces = false;
    double thinnedAt = 0;
    int shownWhole = -1;
    w.controller.onEvents = [&] {
        inPieces = inPieces || table->piecesPending();
        if (thinnedAt == 0 && w.model()->text(1, RunTableModel::timeColumn) == QLatin1String("2"))
            thinnedAt = w.clock();  // the table has just thinned: its second row is tick 2
        if (thinnedAt > 0 && w.clock() >= thinnedAt + 40 && shownWhole < 0)
            shownWhole = screenShowsItWhole();
        if (shownWhole >= 0) {
            w.controller.onEvents = {};
            w.click(w.form.CommandButton2);
        }
    };
    w.click(w.form.CommandButton1);
    QVERIFY(inPieces);
    QVERIFY(thinnedAt > 2047);
    QCOMPARE(shownWhole, 1);
    QVERIFY(!table->piecesPending());
}

void TestChartWindow::copiesTheSelectedRows()
{
    ChartDriver w;
    QVERIFY(w.openActive());
    w.runAndStop(10);
    w.chart()->showPage(ChartWindow::tablePage);
    RunTableView* table = w.table();
    table->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(table->hasFocus());

    // Rows 3 to 5 by the keyboard: a row, then two more with Shift.
    table->setCurrentIndex(w.model()->index(3, RunTableModel::velocityColumn));
    QTest::keyClick(table, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(table, Qt::Key_Down, Qt::ShiftModifier);
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);

    const auto line = [&](int row) {
        QStringList cells;
        for (int c = 0; c < RunTableModel::columns; ++c)
            cells << w.model()->text(row, c);
        return cells.join('\t') + '\n';
    };
    const QString header = QStringLiteral(
        "t (s)\ta (km/s²)\tv (km/s)\tm (kg)\tL (m)\tτ (s)\tv, special relativity (km/s)\tv, Newton (km/s)\n");
    QCOMPARE(QGuiApplication::clipboard()->text(), header + line(3) + line(4) + line(5));
    QVERIFY(line(4).startsWith(QStringLiteral("4\t0,0")));  // in this locale

    // Ctrl+A: every row.
    QTest::keyClick(table, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
    QString all = header;
    for (int row = 0; row < w.model()->rowCount(); ++row)
        all += line(row);
    QCOMPARE(QGuiApplication::clipboard()->text(), all);
    QCOMPARE(w.model()->rowCount(), 11);
}

void TestChartWindow::savesTheTable()
{
    ChartDriver w;
    QVERIFY(w.open());
    w.runAndStop(12);
    QTemporaryDir dir;
    const QString file = dir.filePath("run.tsv");
    QVERIFY(w.chart()->saveTable(file));
    QFile saved(file);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QByteArray bytes = saved.readAll();
    QCOMPARE(bytes, QByteArray::fromStdString(runTableText(w.controller.chart().history())));
    const QList<QByteArray> lines = bytes.split('\n');
    QCOMPARE(lines.size(), 15);  // the header, 13 rows, and after the last newline nothing
    QCOMPARE(lines[0], QByteArray("t\ta\tv_sum\tv\tm\tL\ttau"));
    QCOMPARE(lines[1], QByteArray("0\t0\t0\t0\t4\t0,8\t0"));
    // The last row: the tick the window shows, as the runner writes its row.
    std::string last;
    appendRunRow(last, runRowTexts(w.controller.store()));
    QCOMPARE(lines[13], QByteArray::fromStdString(last));

    QString problem;
    QVERIFY(!w.chart()->saveTable(dir.filePath("no such folder/run.tsv"), &problem));
    QVERIFY2(problem.startsWith("The table could not be written to"), qPrintable(problem));
}

QTEST_MAIN(TestChartWindow)
#include "tst_chartwindow.moc"
