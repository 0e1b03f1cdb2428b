// The window's commands and control states, driven through its controls as
// a user drives them.

#include "simulation/NumberText.h"
#include "tests/support/WindowDriver.h"
#include "window/Controller.h"
#include "window/DisplayLabel.h"
#include "window/Form1.h"
#include "window/SpinButton.h"

#include "tests/support/UseLocale.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>

using namespace tessivarne;

namespace {

struct Settings {
    bool accelerate, stop, initialize, menuInitialize, about, inputsEditable;
    QString runFlag;
    bool operator==(const Settings&) const = default;
};

char* toString(const Settings& s)
{
    return qstrdup(
        QStringLiteral("{CB1 %1, CB2 %2, CB3 %3, mnuInitialize %4, mnuAbout %5, inputs %6, flag %7}")
            .arg(s.accelerate)
            .arg(s.stop)
            .arg(s.initialize)
            .arg(s.menuInitialize)
            .arg(s.about)
            .arg(s.inputsEditable ? "editable" : "locked", s.runFlag)
            .toLatin1()
            .constData());
}

// The control settings of each state.
Settings expected(const QString& state)
{
    static const QMap<QString, Settings> table = {
        {"Idle", {true, false, false, false, true, true, "0"}},
        {"Running", {false, true, false, false, false, false, "0"}},
        {"Paused", {true, false, true, true, false, false, "1"}},
        {"Ended", {false, false, true, true, false, false, "1"}},
        {"CreditsRunning", {false, false, false, false, false, false, "0"}},
        {"CreditsShown", {false, false, true, true, false, false, "0"}},
    };
    return table.value(state);
}

// A window with its controller, as the program opens it, and what a test
// reads off it.
struct Window : WindowDriver {
    Settings settings() const
    {
        const bool editable = !form.Text1->isReadOnly();
        if (form.Text2->isReadOnly() == editable || form.Text8->isReadOnly() == editable)
            qWarning("the inputs are not locked alike");
        return {form.CommandButton1->isEnabled(),
                form.CommandButton2->isEnabled(),
                form.CommandButton3->isEnabled(),
                form.mnuInitialize->isEnabled(),
                form.mnuAbout->isEnabled(),
                editable,
                QString::fromStdString(controller.store().text(Field::Text3))};
    }

    QString shown(DisplayLabel* label) const { return label->text(); }
};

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
    void mirrorsFollowTyping();
    void invalidInputIsRefused_data();
    void invalidInputIsRefused();
    void closingDuringARunEndsPromptly();
    void exitDuringTheCreditsEndsPromptly();
    void spinButtonsRedrawAPausedRun();
    void displaysShowTheirValueToScreenReaders();
};

void TestWindow::idleAtStart()
{
    Window w;
    QCOMPARE(w.settings(), expected("Idle"));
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
    Settings seen;
    auto record = [&] { seen = w.settings(); };

    // Bring the window into `from`, then give `event` and record the state
    // it leads to: from inside the run or the credits where `to` is one of
    // those, after the command returns otherwise.
    if (from == "Paused" || (from == "Running" && event == "Stop"))
        w.runAndStop(2);
    if (from == "Ended" || event == "limit")
        w.controller.store().setText(Field::Text1, "400000000");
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
    QCOMPARE(seen, expected(to));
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
    QCOMPARE(w.settings(), expected("Idle"));
}

void TestWindow::endedKeepsAccelerateDisabled()
{
    Window w;
    w.controller.store().setText(Field::Text1, "400000000");
    w.click(w.form.CommandButton1);
    QCOMPARE(w.settings(), expected("Ended"));
    w.click(w.form.CommandButton1);  // a disabled button does nothing
    QCOMPARE(w.settings(), expected("Ended"));
    QVERIFY(ReadNumber(w.shown(w.form.Label18).toStdString()).value < 300000);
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
    QCOMPARE(w.controller.store().text(Field::Text9), WriteNumber(200 / 7.25 * 0.001));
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

    auto* box = w.form.findChild<QMessageBox*>("inputProblem");
    QVERIFY(box);
    QVERIFY2(box->text().startsWith(message), qPrintable(box->text()));
    QCOMPARE(w.settings(), expected("Idle"));
    QCOMPARE(w.shown(w.form.Label20), "0");
    QCOMPARE(edit->text(), typed);
    QCOMPARE(w.form.focusWidget(), edit);
    box->accept();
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

QTEST_MAIN(TestWindow)
#include "tst_window.moc"
