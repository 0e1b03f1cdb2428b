// The window from the keyboard: Return, Enter and Space click the focused
// button, and each state gives the focus to the button that comes next in
// it, never to a spin button; Tab visits each control once; every menu item
// has a mnemonic of its own; Ctrl+Q ends the program from any window.

#include "tests/support/UseLocale.h"
#include "tests/support/WindowDriver.h"
#include "window/chart/ChartWindow.h"
#include "window/form/Form1.h"
#include "window/form/SpinButton.h"
#include "window/program/Controller.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>

using namespace tessivarne;

namespace {

QString nameOf(QWidget* widget)
{
    return widget ? widget->objectName() : QStringLiteral("nothing");
}

// A window with its controller, active, that notes every widget the focus
// goes to.
struct Window : WindowDriver {
    QStringList focusHistory;

    Window()
    {
        form.activateWindow();
        m_noting = QObject::connect(qApp, &QApplication::focusChanged, &form,
                                    [this](QWidget*, QWidget* now) { focusHistory << nameOf(now); });
    }
    // The window's controls give up the focus as they go, after the history.
    ~Window() { QObject::disconnect(m_noting); }

    QString focused() const { return nameOf(QApplication::focusWidget()); }

    // A key typed as the user types it: to whatever has the focus.
    void type(Qt::Key key) { QTest::keyClick(form.windowHandle(), key); }

    QStringList spinButtonsFocused() const { return focusHistory.filter(QStringLiteral("SpinButton")); }

private:
    QMetaObject::Connection m_noting;
};

}  // namespace

class TestKeyboard : public QObject {
    Q_OBJECT

private slots:
    void init() { QVERIFY(useLocale("de_DE")); }

    void keysClickTheFocusedButton_data();
    void keysClickTheFocusedButton();
    void focusFollowsTheState_data();
    void focusFollowsTheState();
    void heldReturnClicksOnce();
    void tabVisitsEachControlOnce_data();
    void tabVisitsEachControlOnce();
    void menuItemsHaveMnemonicsOfTheirOwn();
    void mnemonicsReachTheCommands_data();
    void mnemonicsReachTheCommands();
    void quitKeyEndsTheProgram_data();
    void quitKeyEndsTheProgram();
};

void TestKeyboard::keysClickTheFocusedButton_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    for (const char* button : {"CommandButton1", "CommandButton2", "CommandButton3"}) {
        QTest::addRow("%s Return", button) << QString::fromLatin1(button) << int(Qt::Key_Return);
        QTest::addRow("%s Enter", button) << QString::fromLatin1(button) << int(Qt::Key_Enter);
        QTest::addRow("%s Space", button) << QString::fromLatin1(button) << int(Qt::Key_Space);
    }
}

void TestKeyboard::keysClickTheFocusedButton()
{
    QFETCH(QString, button);
    QFETCH(int, key);
    Window w;
    QVERIFY(QTest::qWaitForWindowActive(&w.form));
    const auto typed = Qt::Key(key);

    if (button == "CommandButton1") {
        // Starts a run, which the mouse stops.
        w.form.CommandButton1->setFocus();
        w.waitForTicks(1, [&] { w.click(w.form.CommandButton2); });
        w.type(typed);
        QVERIFY(w.clock() >= 1);
        QVERIFY(w.form.CommandButton3->isEnabled());
    } else if (button == "CommandButton2") {
        // Stops the run the mouse started, from the focus the run gave Stop.
        QString focusInRun;
        w.waitForTicks(2, [&] {
            focusInRun = w.focused();
            w.type(typed);
        });
        w.click(w.form.CommandButton1);
        QCOMPARE(focusInRun, "CommandButton2");
        QCOMPARE(w.clock(), 3.0);
        QVERIFY(w.form.CommandButton1->isEnabled());
    } else {
        w.runAndStop(2);
        w.form.CommandButton3->setFocus();
        w.type(typed);
        QCOMPARE(w.controller.store().text(Field::StationaryClock), "0");
        QVERIFY(!w.form.Text1->isReadOnly());
    }
    QCOMPARE(w.spinButtonsFocused(), QStringList());
}

void TestKeyboard::focusFollowsTheState_data()
{
    QTest::addColumn<QString>("event");
    QTest::addColumn<QString>("focus");
    QTest::newRow("start") << "start"
                           << "CommandButton2";
    QTest::newRow("Stop") << "Stop"
                          << "CommandButton1";
    QTest::newRow("Stop by the keyboard") << "Stop by the keyboard"
                                          << "CommandButton1";
    QTest::newRow("continue") << "continue"
                              << "CommandButton2";
    QTest::newRow("the limit") << "the limit"
                               << "CommandButton3";
    QTest::newRow("the credits") << "the credits"
                                 << "CommandButton3";
    // A fresh start: back in the first input, as when the window opens.
    QTest::newRow("Initialize") << "Initialize"
                                << "Text1";
    QTest::newRow("Initialize from the menu") << "Initialize from the menu"
                                              << "Text1";
}

void TestKeyboard::focusFollowsTheState()
{
    QFETCH(QString, event);
    QFETCH(QString, focus);
    Window w;
    QVERIFY(QTest::qWaitForWindowActive(&w.form));
    QString seen;
    QStringList historyThen;
    auto record = [&] {
        seen = w.focused();
        historyThen = w.focusHistory;
    };

    if (event == "start") {
        w.runAndStop(2, record);
    } else if (event == "Stop") {
        w.runAndStop(2);
        record();
    } else if (event == "Stop by the keyboard") {
        w.waitForTicks(1, [&] { w.type(Qt::Key_Space); });
        w.click(w.form.CommandButton1);
        record();
    } else if (event == "continue") {
        w.runAndStop(1);
        w.runAndStop(2, record);
    } else if (event == "the limit") {
        w.controller.store().setText(Field::Force, "400000000");
        w.click(w.form.CommandButton1);
        record();
    } else if (event == "the credits") {
        w.form.CommandButton1->setFocus();
        w.form.mnuAbout->trigger();
        record();
    } else if (event == "Initialize") {
        w.runAndStop(1);
        w.click(w.form.CommandButton3);
        record();
    } else if (event == "Initialize from the menu") {
        w.runAndStop(1);
        w.form.mnuInitialize->trigger();
        record();
    }
    QCOMPARE(seen, focus);
    // The focus went nowhere else on the way: the buttons that went off let
    // go of it, and nothing took it before the state's own button.
    QCOMPARE(w.spinButtonsFocused(), QStringList());
    QVERIFY2(historyThen.last() == focus, qPrintable(historyThen.join(", ")));
}

void TestKeyboard::heldReturnClicksOnce()
{
    // The repeats of a held Return reach Stop once the run has started;
    // they must not stop it.
    Window w;
    QVERIFY(QTest::qWaitForWindowActive(&w.form));
    w.form.CommandButton1->setFocus();
    double ticksAtRepeat = -1;
    w.waitForTicks(1, [&] {
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
        for (int i = 0; i < 3; ++i)
            QApplication::sendEvent(QApplication::focusWidget(), &repeat);
        ticksAtRepeat = w.clock();
        w.waitForTicks(int(ticksAtRepeat) + 2, [&] { w.click(w.form.CommandButton2); });
    });
    w.type(Qt::Key_Return);
    QVERIFY(ticksAtRepeat >= 1);
    QCOMPARE(w.clock(), ticksAtRepeat + 3);
}

void TestKeyboard::tabVisitsEachControlOnce_data()
{
    // Where Tab goes from the focus the state gives, round to it again:
    // each control that is on once, and the time factor at its spin button
    // alone, not at the field that shows it.
    QTest::addColumn<QString>("state");
    QTest::addColumn<QStringList>("visits");
    QTest::newRow("Idle") << "Idle" << QStringList{"Text2",       "Text8",       "CommandButton1",
                                                   "SpinButton2", "SpinButton3", "SpinButton4",
                                                   "SpinButton5", "SpinButton1", "Text1"};
    QTest::newRow("Paused") << "Paused"
                            << QStringList{"CommandButton3", "SpinButton2",   "SpinButton3", "SpinButton4",
                                           "SpinButton5",    "SpinButton1",   "Text1",       "Text2",
                                           "Text8",          "CommandButton1"};
}

void TestKeyboard::tabVisitsEachControlOnce()
{
    QFETCH(QString, state);
    QFETCH(QStringList, visits);
    Window w;
    QVERIFY(QTest::qWaitForWindowActive(&w.form));
    if (state == "Paused")
        w.runAndStop(1);

    QStringList visited;
    for (qsizetype i = 0; i < visits.size(); ++i) {
        w.type(Qt::Key_Tab);
        visited << w.focused();
    }
    QCOMPARE(visited, visits);
}

void TestKeyboard::menuItemsHaveMnemonicsOfTheirOwn()
{
    // Alt and a letter open a menu, the letter alone then picks an item: each
    // must be there, and none taken twice in the same bar or menu.
    Form1 form;
    QList<QList<QAction*>> groups{form.menuBar()->actions()};
    for (QAction* title : form.menuBar()->actions())
        groups << title->menu()->actions();
    for (const QList<QAction*>& group : groups) {
        QStringList keys;
        for (QAction* action : group) {
            const QKeySequence key = QKeySequence::mnemonic(action->text());
            QVERIFY2(!key.isEmpty(), qPrintable(action->text() + QLatin1String(" has no mnemonic")));
            const QString letter = key.toString();
            QVERIFY2(!keys.contains(letter), qPrintable(action->text() + QLatin1String(" shares ") + letter));
            keys << letter;
        }
    }
}

void TestKeyboard::mnemonicsReachTheCommands_data()
{
    // Alt and the menu's letter, then the item's letter, as typed.
    QTest::addColumn<int>("menuKey");
    QTest::addColumn<int>("itemKey");
    QTest::addColumn<QString>("command");
    QTest::newRow("Alt+F, I") << int(Qt::Key_F) << int(Qt::Key_I) << "Initialize";
    QTest::newRow("Alt+F, X") << int(Qt::Key_F) << int(Qt::Key_X) << "Exit";
    QTest::newRow("Alt+V, C") << int(Qt::Key_V) << int(Qt::Key_C) << "the chart";
    QTest::newRow("Alt+H, A") << int(Qt::Key_H) << int(Qt::Key_A) << "About";
}

void TestKeyboard::mnemonicsReachTheCommands()
{
    QFETCH(int, menuKey);
    QFETCH(int, itemKey);
    QFETCH(QString, command);
    Window w;
    QVERIFY(QTest::qWaitForWindowActive(&w.form));
    if (command == "Initialize")
        w.runAndStop(2);  // Initialize is on once a run is paused
    bool creditsRan = false;
    if (command == "About") {
        // The credits' first step shows they started; Exit then ends them.
        w.controller.onEvents = [&] {
            creditsRan = true;
            w.controller.endProgram();
        };
    }

    QTest::keyClick(w.form.windowHandle(), Qt::Key(menuKey), Qt::AltModifier);
    QTRY_VERIFY(QApplication::activePopupWidget());
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key(itemKey));

    if (command == "Initialize") {
        QCOMPARE(w.controller.store().text(Field::StationaryClock), "0");
        QVERIFY(!w.form.Text1->isReadOnly());
    } else if (command == "Exit") {
        QVERIFY(w.controller.ending());
    } else if (command == "the chart") {
        QVERIFY(w.controller.chart().window());
        QTRY_VERIFY(w.controller.chart().window()->isVisible());
    } else {
        QVERIFY(creditsRan);
    }
}

void TestKeyboard::quitKeyEndsTheProgram_data()
{
    QTest::addColumn<QString>("where");
    QTest::newRow("the window") << "the window";
    QTest::newRow("during a run") << "during a run";
    QTest::newRow("the chart's window") << "the chart's window";
}

void TestKeyboard::quitKeyEndsTheProgram()
{
    QFETCH(QString, where);
    Window w;
    QVERIFY(QTest::qWaitForWindowActive(&w.form));
    // Shown in the menu: the desktop's own key, or Ctrl+Q.
    const QList<QKeySequence> desktops = QKeySequence::keyBindings(QKeySequence::Quit);
    QCOMPARE(w.form.mnuExit->shortcut(),
             desktops.isEmpty() ? QKeySequence(Qt::CTRL | Qt::Key_Q) : desktops.first());
    QVERIFY(w.form.mnuExit->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_Q)));
    const auto quit = [](QWindow* window) { QTest::keyClick(window, Qt::Key_Q, Qt::ControlModifier); };

    if (where == "the window") {
        quit(w.form.windowHandle());
    } else if (where == "during a run") {
        w.waitForTicks(2, [&] {
            quit(w.form.windowHandle());
            // Should the key not end it, the run stops a little later.
            w.waitForTicks(4, [&] { w.click(w.form.CommandButton2); });
        });
        w.click(w.form.CommandButton1);
        QCOMPARE(w.clock(), 2.0);
    } else {
        w.form.mnuChart->trigger();
        ChartWindow* chart = w.controller.chart().window();
        QVERIFY(chart);
        chart->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(chart));
        quit(chart->windowHandle());
    }
    QVERIFY(w.controller.ending());
}

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
