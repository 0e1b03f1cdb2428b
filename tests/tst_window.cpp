// The window's commands and control states, driven through its controls as
// a user drives them.

#include "simulation/NumberText.h"
#include "tests/support/ControlStateTable.h"
#include "tests/support/WindowDriver.h"
#include "window/form/DisplayLabel.h"
#include "window/form/Form1.h"
#include "window/form/SpinButton.h"
#include "window/program/Controller.h"

#include "tests/support/UseLocale.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>
#include <vector>

using namespace tessivarne;

namespace {

ControlState stateNamed(const QString& name)
{
    for (ControlState state :
         {ControlState::Idle, ControlState::Running, ControlState::Paused, ControlState::Ended,
          ControlState::CreditsRunning, ControlState::CreditsShown}) {
        if (name == stateName(state))
            return state;
    }
    qFatal("no state %s", qPrintable(name));
}

// A window with its controller, as the program opens it, and what a test
// reads off it.
struct Window : WindowDriver {
    using WindowDriver::WindowDriver;

    QString shown(DisplayLabel* label) const { return label->text(); }

    QMessageBox* message() const { return form.findChild<QMessageBox*>("message"); }

    // Types into the force field and clicks Accelerate, which refuses.
    void refuseForce(const QString& typed)
    {
        form.Text1->selectAll();
        QTest::keyClicks(form.Text1, typed);
        click(form.CommandButton1);
    }
};

// The ways a command can come other than a click on an enabled control. Each
// is queued, to be handled at the next event pass.
const QStringList waysAround = {"click Initaliz", "click Accelerate", "File > Initialize", "Help > About",
                                "press Initaliz", "press Accelerate", "Space on Initaliz", "the slots"};

void queueCommand(Window& w, const QString& way)
{
    auto press = [](QWidget* button) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(button);
        a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    };
    if (way == "click Initaliz")
        Window::queueClick(w.form.CommandButton3);
    else if (way == "click Accelerate")
        Window::queueClick(w.form.CommandButton1);
    else if (way == "File > Initialize")
        w.queue([&w] { w.form.mnuInitialize->trigger(); });
    else if (way == "Help > About")
        w.queue([&w] { w.form.mnuAbout->trigger(); });
    else if (way == "press Initaliz")  // as an assistive tool presses a button
        w.queue([&w, press] { press(w.form.CommandButton3); });
    else if (way == "press Accelerate")
        w.queue([&w, press] { press(w.form.CommandButton1); });
    else if (way == "Space on Initaliz")
        w.queue([&w] { QTest::keyClick(w.form.CommandButton3, Qt::Key_Space); });
    else if (way == "the slots")
        w.queue([&w] {
            w.controller.accelerate();
            w.controller.initialize();
            w.controller.about();
        });
    else
        qFatal("no way %s", qPrintable(way));
}

// Runs the program's event loop, as main() does, with `then` as its first
// event; true once the program has ended it, false if it is still going a
// few seconds later.
bool programEnds(const std::function<void()>& then)
{
    QTimer::singleShot(0, qApp, then);
    QTimer safeguard;
    safeguard.setSingleShot(true);
    QObject::connect(&safeguard, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
    safeguard.start(5000);
    return QApplication::exec() == 0;
}

// File > Exit as the user chooses it: through the window, which takes no
// input while a modal window blocks it.
void chooseExit(Form1& form)
{
    QMenuBar* bar = form.menuBar();
    const QPoint file = bar->mapTo(&form, bar->actionGeometry(form.mnuFile->menuAction()).center());
    QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, file);
    if (!QTest::qWaitFor([&] { return form.mnuFile->isVisible(); }, 1000))
        return;  // the menu did not open
    QTest::mouseClick(form.mnuFile->windowHandle(), Qt::LeftButton, {},
                      form.mnuFile->actionGeometry(form.mnuExit).center());
}

}  // namespace

class TestWindow : public QObject {
    Q_OBJECT

private slots:
    void init() { QVERIFY(useLocale("de_DE")); }

    void idleAtStart();
    void transitions_data();
    void transitions();
    void stopThenAccelerateContinuesTheClocks();
    void stopThenInitialize();
    void endedKeepsAccelerateDisabled();
    void runEndedShortSaysWhy_data();
    void runEndedShortSaysWhy();
    void mirrorsFollowTyping();
    void invalidInputIsRefused_data();
    void invalidInputIsRefused();
    void messageOutlivesTheController();
    void closingDuringARunEndsPromptly();
    void exitDuringTheCreditsEndsPromptly();
    void spinButtonsRedrawAPausedRun();
    void displaysShowTheirValueToScreenReaders();
    void inputsPlacesAndFactorStartAfresh();

    void commandsQueuedBehindStopAreIgnored_data();
    void commandsQueuedBehindStopAreIgnored();
    void commandsDuringTheCreditsAreIgnored();
    void messageLeavesTheFieldToMend();
    void messageOpensBesideTheWindow_data();
    void messageOpensBesideTheWindow();
    void closingWithTheMessageOpenEndsTheProgram_data();
    void closingWithTheMessageOpenEndsTheProgram();
};

void TestWindow::idleAtStart()
{
    Window w;
    QCOMPARE(w.settings(), settingsOf(ControlState::Idle));
    QCOMPARE(w.form.Text1->text(), "200");
    QCOMPARE(w.form.Text2->text(), "4");
    QCOMPARE(w.form.Text8->text(), "0,8");
    QCOMPARE(w.form.Text6->text(), "1000");
    QVERIFY(w.form.Text6->isReadOnly());
    QCOMPARE(w.shown(w.form.Label19), "4");
    QCOMPARE(w.shown(w.form.Label24), "0,8");
    for (DisplayLabel* d : {w.form.Label17, w.form.Label18, w.form.Label20, w.form.Label21})
        QCOMPARE(w.shown(d), "0");
    QVERIFY(w.form.mnuExit->isEnabled());
    for (SpinButton* s :
         {w.form.SpinButton1, w.form.SpinButton2, w.form.SpinButton3, w.form.SpinButton4, w.form.SpinButton5})
        QVERIFY(s->isEnabled());
}

void TestWindow::inputsPlacesAndFactorStartAfresh()
{
    // Every field, the inputs, the places and the time factor among them,
    // starts from its initial text at every start: nothing of them is kept
    // with the chart window's place and the save dialogs' folders.
    {
        Window first;
        first.form.mnuChart->trigger();
        for (QLineEdit* input : {first.form.Text1, first.form.Text2, first.form.Text8}) {
            input->selectAll();
            QTest::keyClicks(input, "7");
        }
        for (SpinButton* spin : {first.form.SpinButton1, first.form.SpinButton2, first.form.SpinButton3,
                                 first.form.SpinButton4, first.form.SpinButton5})
            emit spin->spinDown();
        first.controller.refresh();
        QCOMPARE(first.form.Text1->text(), "7");
        QCOMPARE(first.form.Text6->text(), "100");
        QVERIFY(first.controller.store().text(Field::MassMask) != FieldStore::initialText(Field::MassMask));
        QVERIFY(programEnds([&first] { first.form.mnuExit->trigger(); }));
    }
    QVERIFY(QSettings().contains("ChartWindow/geometry"));
    for (const QString& key : QSettings().allKeys())
        QVERIFY2(key.startsWith("ChartWindow/") || key.startsWith("SaveDialog/"), qPrintable(key));

    Window next(WindowDriver::laterStart);
    for (int f = 0; f < fieldCount; ++f)
        QCOMPARE(next.controller.store().text(Field(f)), FieldStore::initialText(Field(f)));
    QCOMPARE(next.form.Text1->text(), "200");
    QCOMPARE(next.form.Text2->text(), "4");
    QCOMPARE(next.form.Text8->text(), "0,8");
    QCOMPARE(next.form.Text6->text(), "1000");
}

void TestWindow::transitions_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("event");
    QTest::addColumn<QString>("to");
    QTest::newRow("Idle, Accelerate") << "Idle"
                                      << "Accelerate"
                                      << "Running";
    QTest::newRow("Running, Stop") << "Running"
                                   << "Stop"
                                   << "Paused";
    QTest::newRow("Running, the limit") << "Running"
                                        << "limit"
                                        << "Ended";
    QTest::newRow("Paused, Accelerate") << "Paused"
                                        << "Accelerate"
                                        << "Running";
    QTest::newRow("Paused, Initialize button") << "Paused"
                                               << "CommandButton3"
                                               << "Idle";
    QTest::newRow("Paused, Initialize menu") << "Paused"
                                             << "mnuInitialize"
                                             << "Idle";
    QTest::newRow("Ended, Initialize button") << "Ended"
                                              << "CommandButton3"
                                              << "Idle";
    QTest::newRow("Ended, Initialize menu") << "Ended"
                                            << "mnuInitialize"
                                            << "Idle";
    QTest::newRow("CreditsShown, Initialize") << "CreditsShown"
                                              << "CommandButton3"
                                              << "Idle";
    QTest::newRow("Idle, About") << "Idle"
                                 << "About"
                                 << "CreditsRunning";
    QTest::newRow("CreditsRunning, last word") << "CreditsRunning"
                                               << "last word"
                                               << "CreditsShown";
}

void TestWindow::transitions()
{
    QFETCH(QString, from);
    QFETCH(QString, event);
    QFETCH(QString, to);
    Window w;
    ControlSettings seen;
    auto record = [&] { seen = w.settings(); };

    // Bring the window into `from`, then give `event` and record the state
    // it leads to: from inside the run or the credits where `to` is one of
    // those, after the command returns otherwise.
    if (from == "Paused" || (from == "Running" && event == "Stop"))
        w.runAndStop(2);
    if (from == "Ended" || event == "limit")
        w.controller.store().setText(Field::Force, "400000000");
    if (from == "Ended")
        w.click(w.form.CommandButton1);
    if (from == "CreditsShown")
        w.form.mnuAbout->trigger();

    if (event == "Accelerate") {
        w.runAndStop(1, record);
        if (from == "Paused")
            QCOMPARE(w.clock(), 3.0);
    } else if (event == "Stop" || event == "limit") {
        if (event == "limit")
            w.click(w.form.CommandButton1);
        record();
    } else if (event == "CommandButton3") {
        w.click(w.form.CommandButton3);
        record();
    } else if (event == "mnuInitialize") {
        w.form.mnuInitialize->trigger();
        record();
    } else if (event == "About") {
        QTimer::singleShot(100, &w.form, record);
        w.form.mnuAbout->trigger();
    } else if (event == "last word") {
        w.form.mnuAbout->trigger();
        record();
    }
    QCOMPARE(seen, settingsOf(stateNamed(to)));
}

void TestWindow::stopThenAccelerateContinuesTheClocks()
{
    Window w;
    w.runAndStop(3);
    QCOMPARE(w.shown(w.form.Label20), "3");
    const double tau = ReadNumber(w.shown(w.form.Label21).toStdString()).value;
    w.runAndStop(5);
    QCOMPARE(w.shown(w.form.Label20), "5");
    QVERIFY(ReadNumber(w.shown(w.form.Label21).toStdString()).value > tau + 1.9);
}

void TestWindow::stopThenInitialize()
{
    Window w;
    QTest::keyClicks(w.form.Text2, "5");  // "45"
    w.runAndStop(2);
    QVERIFY(w.form.Text2->isReadOnly());
    w.click(w.form.CommandButton3);
    for (DisplayLabel* d : {w.form.Label17, w.form.Label18, w.form.Label20, w.form.Label21})
        QCOMPARE(w.shown(d), "0");
    QCOMPARE(w.shown(w.form.Label19), "45");
    QCOMPARE(w.shown(w.form.Label24), "0,8");
    QVERIFY(!w.form.Text1->isReadOnly());
    QCOMPARE(w.form.Text6->text(), "1000");
    QCOMPARE(w.settings(), settingsOf(ControlState::Idle));
}

void TestWindow::endedKeepsAccelerateDisabled()
{
    Window w;
    w.controller.store().setText(Field::Force, "400000000");
    w.click(w.form.CommandButton1);
    QCOMPARE(w.settings(), settingsOf(ControlState::Ended));
    w.click(w.form.CommandButton1);  // a disabled button does nothing
    QCOMPARE(w.settings(), settingsOf(ControlState::Ended));
    QVERIFY(ReadNumber(w.shown(w.form.Label18).toStdString()).value < 300000);
}

void TestWindow::runEndedShortSaysWhy_data()
{
    QTest::addColumn<QString>("force");
    QTest::addColumn<QString>("mass");
    QTest::addColumn<QString>("sum");  // the velocity sum and velocity the run starts from
    QTest::addColumn<QString>("message");

    QTest::newRow("sum beyond the decimal type")
        << "1e308"
        << "4"
        << "0"
        << "The run ended at tick 1: the velocity sum no longer fits the exact decimal type (its magnitude "
           "would pass 7,9E+28 km/s).";
    // At 299999.99 km/s the factor is about 2.6e-4, and the inertial mass
    // m0 / g no double holds.
    QTest::newRow("mass beyond a double")
        << "200"
        << "1e308"
        << "299999,99"
        << "The run ended at tick 1, before the speed limit: the inertial mass no longer fits a double (above "
           "1.8E+308 kg).";
    QTest::newRow("at the speed limit") << "2000000000"
                                        << "4"
                                        << "0"
                                        << "";
}

// A run that ends other than at the speed limit says why in the message box
// of a refused input, and is Ended; one at the limit says nothing. The
// displays of velocity and mass keep the last values that fitted.
void TestWindow::runEndedShortSaysWhy()
{
    QFETCH(QString, force);
    QFETCH(QString, mass);
    QFETCH(QString, sum);
    QFETCH(QString, message);
    Window w;
    for (auto [edit, text] : {std::pair{w.form.Text1, force}, std::pair{w.form.Text2, mass}}) {
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }
    w.controller.store().setText(Field::VelocitySum, sum.toStdString());
    w.controller.store().setText(Field::Velocity, sum.toStdString());
    w.click(w.form.CommandButton1);

    QCOMPARE(w.settings(), settingsOf(ControlState::Ended));
    QCOMPARE(w.shown(w.form.Label20), "0");
    QCOMPARE(w.shown(w.form.Label19), mass);
    QCOMPARE(w.controller.store().text(Field::Velocity), sum.toStdString());
    QVERIFY(ReadNumber(w.controller.store().text(Field::VelocitySum)).value < 1e29);
    QMessageBox* box = w.message();
    if (message.isEmpty()) {
        QVERIFY2(!box, qPrintable(box ? box->text() : QString()));
        return;
    }
    QVERIFY(box && box->isVisible());
    QCOMPARE(box->text(), message);

    // It goes once the next run starts.
    w.click(w.form.CommandButton3);
    w.controller.store().setText(Field::RestMass, "4");
    w.controller.store().setText(Field::Force, "200");
    w.runAndStop(1);
    QVERIFY(!box->isVisible());
    QCOMPARE(w.settings(), settingsOf(ControlState::Paused));
}

void TestWindow::mirrorsFollowTyping()
{
    Window w;
    w.form.Text2->selectAll();
    QString typed;
    for (QChar ch : QString("7,25")) {
        QTest::keyClick(w.form.Text2, ch.toLatin1());
        typed += ch;
        QCOMPARE(w.shown(w.form.Label19), typed);
    }
    w.form.Text8->selectAll();
    QTest::keyClick(w.form.Text8, Qt::Key_Delete);
    QCOMPARE(w.shown(w.form.Label24), "");
    QTest::keyClicks(w.form.Text8, "3");
    QCOMPARE(w.shown(w.form.Label24), "3");
    // A run starts from what was typed.
    w.runAndStop(1);
    QCOMPARE(w.controller.store().text(Field::Acceleration), WriteNumber(200 / 7.25 * 0.001));
}

void TestWindow::invalidInputIsRefused_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::newRow("force letters") << "Text1"
                                   << "abc"
                                   << "Force must be a number";
    QTest::newRow("mass zero") << "Text2"
                               << "0"
                               << "Rest mass must be greater than 0";
    QTest::newRow("length with a point") << "Text8"
                                         << "0.8"
                                         << "Length must be a number, such as 0,8";
    QTest::newRow("force empty") << "Text1"
                                 << ""
                                 << "Force must be a number, such as 200";
}

void TestWindow::invalidInputIsRefused()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    Window w;
    auto* edit = w.form.findChild<QLineEdit*>(field);
    QVERIFY(edit);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, typed);
    w.form.CommandButton1->setFocus();
    w.click(w.form.CommandButton1);

    auto* box = w.form.findChild<QMessageBox*>("message");
    QVERIFY(box);
    QVERIFY2(box->text().startsWith(message), qPrintable(box->text()));
    QCOMPARE(w.settings(), settingsOf(ControlState::Idle));
    QCOMPARE(w.shown(w.form.Label20), "0");
    QCOMPARE(edit->text(), typed);
    QCOMPARE(w.form.focusWidget(), edit);
    box->accept();
}

void TestWindow::messageOutlivesTheController()
{
    // The program's controller goes before its window, which owns the
    // message about an input; the message, dismissed then, calls nothing of
    // the controller.
    Form1 form;
    auto controller = std::make_unique<Controller>(form);
    form.show();
    controller->store().setText(Field::RestMass, "0");
    controller->accelerate();
    auto* box = form.findChild<QMessageBox*>("message");
    QVERIFY(box && box->isVisible());
    controller.reset();
    box->accept();
    QVERIFY(!box->isVisible());
}

void TestWindow::closingDuringARunEndsPromptly()
{
    Window w;
    QElapsedTimer clock;
    int ticksAtClose = -1;
    w.waitForTicks(5, [&] {
        ticksAtClose = w.clock();
        clock.start();
        w.form.close();
    });
    w.click(w.form.CommandButton1);
    // The click returns when the run stopped: at the close, without another tick.
    QVERIFY(clock.isValid());
    QVERIFY(w.controller.ending());
    QCOMPARE(w.clock(), double(ticksAtClose));
    QVERIFY(!w.form.isVisible());
    QVERIFY(clock.elapsed() < 1000);
}

void TestWindow::exitDuringTheCreditsEndsPromptly()
{
    Window w;
    QTimer::singleShot(300, &w.form, [&] { w.form.mnuExit->trigger(); });
    QElapsedTimer clock;
    clock.start();
    w.form.mnuAbout->trigger();
    QVERIFY(w.controller.ending());
    QVERIFY(clock.elapsed() < 2000);  // the whole animation takes over 3 s
    QVERIFY(w.form.Label21->text() != "Vesmor");
}

void TestWindow::spinButtonsRedrawAPausedRun()
{
    Window w;
    w.runAndStop(2);
    const QRect up(0, 0, w.form.SpinButton2->width(), w.form.SpinButton2->height() / 2);
    QTest::mousePress(w.form.SpinButton2, Qt::LeftButton, {}, up.center());
    QTest::mouseRelease(w.form.SpinButton2, Qt::LeftButton, {}, up.center());
    QCOMPARE(w.shown(w.form.Label17).size(), 2 + 13);
    QCOMPARE(w.shown(w.form.Label18).size(), 2 + 13);
}

void TestWindow::displaysShowTheirValueToScreenReaders()
{
    Window w;
    w.runAndStop(1);
    QAccessibleInterface* velocity = QAccessible::queryAccessibleInterface(w.form.Label18);
    QVERIFY(velocity);
    QCOMPARE(velocity->text(QAccessible::Name), "Velocity");
    QCOMPARE(velocity->text(QAccessible::Value), w.shown(w.form.Label18));
    QAccessibleInterface* force = QAccessible::queryAccessibleInterface(w.form.Text1);
    QCOMPARE(force->text(QAccessible::Name), "Force");
    QVERIFY(force->state().readOnly);
    QAccessibleInterface* initialize = QAccessible::queryAccessibleInterface(w.form.CommandButton3);
    QCOMPARE(initialize->text(QAccessible::Name), "Initaliz");
    QVERIFY(!initialize->state().disabled);
    QAccessibleInterface* stop = QAccessible::queryAccessibleInterface(w.form.CommandButton2);
    QVERIFY(stop->state().disabled);
}

void TestWindow::commandsQueuedBehindStopAreIgnored_data()
{
    QTest::addColumn<QString>("way");
    for (const QString& way : waysAround)
        QTest::newRow(qPrintable(way)) << way;
}

// Clicks made during a pause wait in the queue and are handled in the same
// event pass of the next tick. Stop comes first; whatever comes behind it,
// and however it comes, the tick completes on the run's own store, the run
// pauses once, and the controls show the run as it is.
void TestWindow::commandsQueuedBehindStopAreIgnored()
{
    QFETCH(QString, way);
    Window w;
    SettingsSeen shown;
    int passes = 0;
    w.controller.onEvents = [&] {
        shown.push_back(w.settings());
        if (++passes == 3) {
            Window::queueClick(w.form.CommandButton2);
            queueCommand(w, way);
            w.queue([&] { shown.push_back(w.settings()); });
        } else if (passes == 10) {
            Stop(w.controller.store(), w.controller);  // ends a run started inside the run
        }
    };
    w.click(w.form.CommandButton1);
    w.controller.onEvents = {};

    QCOMPARE(passes, 3);
    QCOMPARE(w.clock(), 3.0);         // not restarted by an Initialize inside the tick
    QCOMPARE(w.controller.depth, 1);  // no run or credits inside the run
    QVERIFY(w.controller.store().text(Field::VelocitySum) != "0");
    const ControlSettings running = settingsOf(ControlState::Running);
    QCOMPARE(shown, (SettingsSeen{running, running, running, stoppingSettings()}));
    QCOMPARE(w.settings(), settingsOf(ControlState::Paused));
    QCOMPARE(w.shown(w.form.Label20), "3");
}

// Nothing but Exit, the close box and the spin buttons acts during the
// credits, however it comes.
void TestWindow::commandsDuringTheCreditsAreIgnored()
{
    Window w;
    int passes = 0;
    bool creditsRunningThroughout = true;
    w.controller.onEvents = [&] {
        creditsRunningThroughout &= w.settings() == settingsOf(ControlState::CreditsRunning);
        if (++passes == 5) {
            Window::queueClick(w.form.CommandButton2);
            for (const QString& way : waysAround)
                queueCommand(w, way);
        }
    };
    w.form.mnuAbout->trigger();
    w.controller.onEvents = {};

    QCOMPARE(passes, 64);
    QVERIFY(creditsRunningThroughout);
    QCOMPARE(w.controller.depth, 1);
    QCOMPARE(w.settings(), settingsOf(ControlState::CreditsShown));
    QCOMPARE(w.form.Text1->text(), "Tessivarne");
    QCOMPARE(w.shown(w.form.Label21), "Vesmor");
    QCOMPARE(w.controller.store().text(Field::VelocitySum), "0");  // no tick ran
}

// The message does not keep the user from the window: the field to mend can
// be typed into while it is open, a second refusal shows the same message
// box again, and it goes once the run starts.
void TestWindow::messageLeavesTheFieldToMend()
{
    Window w;
    QVERIFY(QTest::qWaitForWindowExposed(&w.form));
    w.refuseForce("abc");
    QMessageBox* box = w.message();
    QVERIFY(box);
    QVERIFY(box->isVisible());
    QCOMPARE(w.form.focusWidget(), w.form.Text1);
    QCOMPARE(w.form.Text1->selectedText(), "abc");

    w.click(w.form.CommandButton1);  // again, with the message still open
    QCOMPARE(w.form.findChildren<QMessageBox*>().size(), 1);
    QVERIFY(box->isVisible());

    // Typed through the window, as the keyboard reaches it: the selected
    // text is replaced.
    for (char key : {'1', '5', '0'})
        QTest::keyClick(w.form.windowHandle(), key);
    QCOMPARE(w.form.Text1->text(), "150");
    QCOMPARE(w.controller.store().text(Field::Force), "150");

    w.runAndStop(1);
    QVERIFY(!box->isVisible());
    QCOMPARE(w.settings(), settingsOf(ControlState::Paused));

    // Dismissed by the user, it gives the keyboard back to the window.
    Window again;
    QVERIFY(QTest::qWaitForWindowExposed(&again.form));
    again.refuseForce("x");
    QTRY_COMPARE(QApplication::activeWindow(), again.message());
    again.message()->accept();
    QTRY_COMPARE(QApplication::activeWindow(), &again.form);
    QCOMPARE(QApplication::focusWidget(), again.form.Text1);
}

void TestWindow::messageOpensBesideTheWindow_data()
{
    QTest::addColumn<QString>("force");
    QTest::addColumn<QString>("where");  // the window on the screen
    // In the middle the screen has no room beside the window, but below it.
    for (const char* where : {"left", "right", "bottom right", "middle"}) {
        QTest::addRow("a refused input, the window %s", where) << "abc" << where;
        QTest::addRow("a run ended short, the window %s", where) << "1e308" << where;
    }
}

// The message opens where it covers nothing of the window: a click meant
// for a spin arrow or a button goes to the window.
void TestWindow::messageOpensBesideTheWindow()
{
    QFETCH(QString, force);
    QFETCH(QString, where);
    Window w;
    const QRect screen = w.form.screen()->availableGeometry();
    const QSize size = w.form.frameGeometry().size();
    QPoint at = screen.topLeft();
    if (where.contains("right"))
        at.setX(screen.right() + 1 - size.width());
    if (where.contains("bottom"))
        at.setY(screen.bottom() + 1 - size.height());
    if (where == "middle")
        at.setX(screen.center().x() - size.width() / 2);
    w.form.move(at);
    QVERIFY(QTest::qWaitForWindowExposed(&w.form));
    w.refuseForce(force);
    QMessageBox* box = w.message();
    QVERIFY(box && box->isVisible());
    QVERIFY(!box->frameGeometry().intersects(w.form.frameGeometry()));
    QVERIFY(screen.contains(box->frameGeometry()));
    box->accept();
}

void TestWindow::closingWithTheMessageOpenEndsTheProgram_data()
{
    QTest::addColumn<QString>("how");
    // The close box itself comes from the window manager: tst_window_x11
    // sends it as one does.
    QTest::newRow("the window closed") << "close";
    QTest::newRow("File > Exit") << "Exit";
}

void TestWindow::closingWithTheMessageOpenEndsTheProgram()
{
    QFETCH(QString, how);
    Window w;
    QVERIFY(QTest::qWaitForWindowExposed(&w.form));
    w.refuseForce("abc");
    QVERIFY(w.message() && w.message()->isVisible());

    QVERIFY(programEnds([&] {
        if (how == "close")
            w.form.close();
        else
            chooseExit(w.form);
    }));
    QVERIFY(w.controller.ending());
    for (QWidget* window : QApplication::topLevelWidgets())
        QVERIFY2(!window->isVisible(), qPrintable(window->objectName()));
}

QTEST_MAIN(TestWindow)
#include "tst_window.moc"
