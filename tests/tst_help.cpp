// The help inside the program: the Keyboard Shortcuts window against the
// menus, mnemonics and shortcuts the windows really have; a tooltip on
// every control and display, naming its keys; the manual (F1), at what the
// window it is asked from shows; the help windows closed by their keys.

#include "tests/support/WindowDriver.h"
#include "window/chart/ChartCanvas.h"
#include "window/chart/ChartWindow.h"
#include "window/chart/RunTableView.h"
#include "window/form/SpinButton.h"
#include "window/help/ManualWindow.h"
#include "window/help/ShortcutsWindow.h"
#include "window/keys/Keys.h"
#include "window/saving/SaveFileDialog.h"

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QScrollBar>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QtTest>

#include <set>
#include <utility>

using namespace tessivarne;

namespace {

using Listed = std::set<std::pair<QString, QString>>;  // a window's heading, a key

QString native(const QKeySequence& keys)
{
    return keys.toString(QKeySequence::NativeText);
}

// What the Keyboard Shortcuts window lists: each way of each row, under its
// window's heading; and apart, the rows of keys that a control takes itself,
// which no window binds.
struct ShortcutsList {
    Listed bound;
    Listed taken;

    explicit ShortcutsList(const ShortcutsWindow& window)
    {
        const QTreeWidget* list = window.list();
        for (int g = 0; g < list->topLevelItemCount(); ++g) {
            const QTreeWidgetItem* group = list->topLevelItem(g);
            for (int r = 0; r < group->childCount(); ++r) {
                const QString what = group->child(r)->text(1);
                bool control = false;
                for (const KeyEntry& e : Keys::table())
                    control |= e.kind == KeyKind::control && Keys::what(e.key) == what;
                for (const QString& way : group->child(r)->text(0).split(" or "))
                    (control ? taken : bound).insert({group->text(0), way});
            }
        }
    }
};

// The keys a window really has: its menus' and items' mnemonics and
// shortcuts, its QShortcuts, its buttons', pages' and captions' mnemonics.
void addMnemonic(Listed& to, const QString& heading, const QString& text)
{
    const QKeySequence alt = QKeySequence::mnemonic(text);
    if (!alt.isEmpty())
        to.insert({heading, native(alt)});
}

// Of `window` itself, not of a window it holds (the chart's window holds
// its dialogs).
template <typename Part>
QList<Part*> partsOf(const QWidget& window)
{
    QList<Part*> parts;
    for (Part* part : window.findChildren<Part*>()) {
        const auto* owner = qobject_cast<const QWidget*>(part->parent());
        if (owner && owner->window() == &window)
            parts << part;
    }
    return parts;
}

void addBindings(Listed& to, const QString& heading, const QWidget& window)
{
    for (const QShortcut* s : partsOf<QShortcut>(window)) {
        if (s->key()[0].key() != Qt::Key_Backtab)  // Qt's other name of Shift+Tab
            to.insert({heading, native(s->key())});
    }
    for (const QAbstractButton* b : partsOf<QAbstractButton>(window))
        addMnemonic(to, heading, b->text());
    for (const QLabel* l : partsOf<QLabel>(window)) {
        if (l->buddy())
            addMnemonic(to, heading, l->text());
    }
    for (const QTabBar* bar : partsOf<QTabBar>(window)) {
        for (int i = 0; i < bar->count(); ++i)
            addMnemonic(to, heading, bar->tabText(i));
    }
    for (const QAction* a : partsOf<QAction>(window)) {
        for (const QKeySequence& keys : a->shortcuts())
            to.insert({heading, native(keys)});
    }
}

void addMenus(Listed& to, const Form1& form)
{
    for (const QAction* title : form.menuBar()->actions()) {
        const QString menu = native(QKeySequence::mnemonic(title->text()));
        to.insert({Keys::placeName(KeyPlace::mainWindow), menu});
        for (const QAction* item : title->menu()->actions()) {
            const KeyPlace place = item->shortcutContext() == Qt::ApplicationShortcut ? KeyPlace::everyWindow
                                                                                      : KeyPlace::mainWindow;
            const QString letter = native(QKeySequence(QKeySequence::mnemonic(item->text())[0].key()));
            to.insert({Keys::placeName(place), QStringLiteral("%1, then %2").arg(menu, letter)});
            for (const QKeySequence& keys : item->shortcuts())
                to.insert({Keys::placeName(place), native(keys)});
        }
    }
}

QString text(const Listed& keys)
{
    QStringList lines;
    for (const auto& [heading, key] : keys)
        lines << heading + ": " + key;
    return lines.join("; ");
}

// Every window of the program open: the main window, the chart's, a save
// dialog, and both help windows.
struct EveryWindow {
    WindowDriver w;
    ChartWindow* chart = nullptr;
    SaveFileDialog* dialog = nullptr;

    bool open()
    {
        w.form.mnuChart->trigger();
        chart = w.controller.chart().window();
        if (!chart)
            return false;
        chart->saveButton()->click();
        dialog = chart->findChild<SaveFileDialog*>("savePictureDialog");
        w.form.mnuShortcuts->trigger();
        w.form.mnuManual->trigger();
        return dialog && w.controller.help().shortcuts() && w.controller.help().manual();
    }
};

}  // namespace

class TestHelp : public QObject {
    Q_OBJECT

private slots:
    void shortcutsWindowListsTheKeysTheWindowsHave();
    void everyControlHasATooltipNamingItsKeys();
    void manualOpensAtWhatTheWindowShows();
    void manualTellsEveryDisplay();
    void helpWindowsCloseByTheirKeys_data();
    void helpWindowsCloseByTheirKeys();
};

void TestHelp::shortcutsWindowListsTheKeysTheWindowsHave()
{
    EveryWindow all;
    QVERIFY(all.open());
    Listed real;
    addMenus(real, all.w.form);
    addBindings(real, Keys::placeName(KeyPlace::chartWindow), *all.chart);
    addBindings(real, Keys::placeName(KeyPlace::saveDialog), *all.dialog);
    addBindings(real, Keys::placeName(KeyPlace::helpWindows), *all.w.controller.help().shortcuts());
    addBindings(real, Keys::placeName(KeyPlace::helpWindows), *all.w.controller.help().manual());
    // The main window binds its keys to its menus' items alone.
    QVERIFY(all.w.form.findChildren<QShortcut*>().isEmpty());

    const ShortcutsList listed(*all.w.controller.help().shortcuts());
    Listed unlisted;
    for (const auto& key : real) {
        if (!listed.bound.count(key))
            unlisted.insert(key);
    }
    QVERIFY2(unlisted.empty(), qPrintable("keys the windows have, not listed: " + text(unlisted)));
    Listed missing;
    for (const auto& key : listed.bound) {
        if (!real.count(key))
            missing.insert(key);
    }
    QVERIFY2(missing.empty(), qPrintable("keys listed, not in the windows: " + text(missing)));
    // The keys the controls take themselves are listed too.
    QVERIFY(listed.taken.count({Keys::placeName(KeyPlace::everyWindow), "Tab"}));
    QVERIFY(listed.taken.count({Keys::placeName(KeyPlace::mainWindow), "Up"}));
    QVERIFY(listed.taken.count({Keys::placeName(KeyPlace::chartWindow), native(QKeySequence::Copy)}));
}

void TestHelp::everyControlHasATooltipNamingItsKeys()
{
    EveryWindow all;
    QVERIFY(all.open());
    const Form1& form = all.w.form;
    QList<QWidget*> controls;
    for (QWidget* w : form.findChildren<QWidget*>()) {
        const bool control = qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractButton*>(w)
            || qobject_cast<SpinButton*>(w) || qobject_cast<DisplayLabel*>(w);
        if (control && w->isVisibleTo(&form))  // not the menu bar's hidden extension button
            controls << w;
    }
    QCOMPARE(controls.size(), 4 + 3 + 5 + 6);
    ChartWindow& chart = *all.chart;
    controls << chart.canvas() << chart.table() << chart.tableSummary() << chart.saveButton()
             << chart.saveTableButton() << all.w.controller.help().shortcuts()->list()
             << all.w.controller.help().manual()->text();
    for (const QWidget* w : controls)
        QVERIFY2(!w->toolTip().isEmpty(), qPrintable(w->objectName() + " has no tooltip"));
    for (int page : {ChartWindow::chartPage, ChartWindow::tablePage})
        QVERIFY(!chart.pages()->tabToolTip(page).isEmpty());

    // Where the table of keys gives a control keys, its tooltip names them.
    const std::pair<QString, Key> keyed[] = {
        {form.CommandButton3->toolTip(), Key::initialize},
        {form.SpinButton1->toolTip(), Key::spinStep},
        {chart.saveButton()->toolTip(), Key::savePicture},
        {chart.saveTableButton()->toolTip(), Key::saveTable},
        {chart.pages()->tabToolTip(ChartWindow::chartPage), Key::chartPage},
        {chart.pages()->tabToolTip(ChartWindow::tablePage), Key::tablePage},
        {chart.table()->toolTip(), Key::copyRows},
    };
    for (const auto& [tip, key] : keyed)
        QVERIFY2(tip.contains(Keys::keysText(key)), qPrintable(tip));
    QVERIFY(chart.saveButton()->toolTip().contains("Alt+P"));
    // The unit, where a control has one.
    QVERIFY(form.Text1->toolTip().contains("(N)"));
    QVERIFY(form.Label17->toolTip().contains("km/s²"));
    QVERIFY(form.Label21->toolTip().contains("(s)"));
}

void TestHelp::manualOpensAtWhatTheWindowShows()
{
    WindowDriver w;
    QVERIFY(QTest::qWaitForWindowExposed(&w.form));
    w.form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w.form));
    // F1, the desktop's key for the manual, from the main window: at the top.
    QTest::keyClick(w.form.windowHandle(), Qt::Key_F1);
    ManualWindow* manual = w.controller.help().manual();
    QVERIFY(manual);
    QVERIFY(QTest::qWaitForWindowExposed(manual));
    QTest::qWait(50);
    QCOMPARE(manual->text()->verticalScrollBar()->value(), 0);
    manual->close();

    // From the chart's window: at the chart.
    w.form.mnuChart->trigger();
    ChartWindow* chart = w.controller.chart().window();
    QVERIFY(QTest::qWaitForWindowExposed(chart));
    chart->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(chart));
    QTest::keyClick(chart->windowHandle(), Qt::Key_F1);
    QVERIFY(QTest::qWaitForWindowExposed(manual));
    QTRY_VERIFY(manual->text()->verticalScrollBar()->value() > 0);
    // Its heading in sight, at the top unless the text ends sooner.
    const QTextCursor heading = manual->text()->document()->find("The chart and the table");
    QVERIFY(!heading.isNull());
    const QRect at = manual->text()->cursorRect(heading);
    QVERIFY2(manual->text()->viewport()->rect().contains(at), qPrintable(QString::number(at.y())));
    QVERIFY(at.y() < 20
            || manual->text()->verticalScrollBar()->value()
                == manual->text()->verticalScrollBar()->maximum());
}

void TestHelp::manualTellsEveryDisplay()
{
    // Each display by the caption the window paints beside it, the model
    // beside special relativity and Newton, the chart and the table, the
    // runner; the keys as the table of keys has them.
    const QString html = ManualWindow::html();
    for (const char* caption :
         {"Accelaration:", "Velocity:", "Inertial Mass:", "length measurement from a stationary system",
          "Elapsed Time", "time ffwd factor:"})
        QVERIFY2(html.contains(QLatin1String(caption)), caption);
    for (const char* part : {"special relativity", "Newton", "Table page", "tessivarne-run"})
        QVERIFY2(html.contains(QLatin1String(part)), part);
    for (Key key : {Key::chart, Key::tablePage, Key::copyRows, Key::savePicture, Key::shortcuts})
        QVERIFY2(html.contains(Keys::keysText(key).toHtmlEscaped()), qPrintable(Keys::keysText(key)));
}

void TestHelp::helpWindowsCloseByTheirKeys_data()
{
    QTest::addColumn<bool>("manual");
    QTest::addColumn<QKeySequence>("keys");
    for (const QKeySequence& keys : Keys::shortcuts(Key::closeHelp)) {
        QTest::addRow("shortcuts, %s", qPrintable(native(keys))) << false << keys;
        QTest::addRow("manual, %s", qPrintable(native(keys))) << true << keys;
    }
}

void TestHelp::helpWindowsCloseByTheirKeys()
{
    QFETCH(bool, manual);
    QFETCH(QKeySequence, keys);
    WindowDriver w;
    (manual ? w.form.mnuManual : w.form.mnuShortcuts)->trigger();
    QWidget* window = manual ? static_cast<QWidget*>(w.controller.help().manual())
                             : static_cast<QWidget*>(w.controller.help().shortcuts());
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
    QTest::keySequence(window->windowHandle(), keys);
    QTRY_VERIFY(!window->isVisible());
    QVERIFY(w.form.isVisible());
}

QTEST_MAIN(TestHelp)
#include "tst_help.moc"
