// Stop and the Initialize operation, and the user's clicks during a run or
// the credits, on a store and a fake host.

#include "numbers/LocaleNumbers.h"
#include "simulation/Accelerate.h"
#include "tests/support/ControlStateTable.h"
#include "tests/support/FakeHost.h"
#include "tests/support/UseLocale.h"
#include "window/commands/Commands.h"
#include "window/commands/Credits.h"

#include <QtTest>

#include <array>
#include <random>
#include <vector>

using namespace tessivarne;

Q_DECLARE_METATYPE(tessivarne::Control)

namespace {

QString text(const FieldStore& s, Field f)
{
    return QString::fromStdString(s.text(f));
}

// A run of three ticks, stopped by the Stop command in the third.
void runAndStop(FieldStore& s)
{
    FakeHost host;
    host.actions[3] = [&] { Stop(s, host); };
    QCOMPARE(Accelerate(s, host).outcome, RunOutcome::Paused);
}

std::array<std::string, fieldCount> snapshot(const FieldStore& s)
{
    std::array<std::string, fieldCount> all;
    for (int i = 0; i < fieldCount; ++i)
        all[i] = s.text(static_cast<Field>(i));
    return all;
}

// The window's controls bound to their commands on a store, as a user
// clicks them: each click goes through FakeHost::click(), and each command
// that starts is counted.
struct ClickedWindow {
    FieldStore store;
    FakeHost host;
    std::vector<RunOutcome> runs;  // one for each run that returned
    int runsStarted = 0, initializes = 0, creditsStarted = 0;

    ClickedWindow()
    {
        host.commands[Control::Accelerate] = [this] {
            ++runsStarted;
            runs.push_back(Accelerate(store, host).outcome);
        };
        host.commands[Control::Stop] = [this] { Stop(store, host); };
        host.commands[Control::Initialize] = [this] {
            ++initializes;
            Initialize(store, host);
        };
        host.commands[Control::InitializeMenu] = host.commands[Control::Initialize];
        host.commands[Control::AboutMenu] = [this] {
            ++creditsStarted;
            Credits(store, host);
        };
    }

    ControlSettings settings() const { return host.settings(store); }
};

// Skips the pauses and handles nothing: the credits from end to end.
void playCredits(FieldStore& s)
{
    FakeHost host;
    QVERIFY(Credits(s, host));
}

// The six displays as writing them at once would show them: each masked
// display its value's text rounded by its mask's places as they are now,
// the stationary clock as written.
std::array<std::string, std::size(displayFields)> eagerDisplays(const FieldStore& s)
{
    std::array<std::string, std::size(displayFields)> shown;
    for (std::size_t i = 0; i < std::size(displayFields); ++i) {
        shown[i] = s.text(displayFields[i]);  // kept where its value does not read
        for (const MaskedDisplay& d : maskedDisplays) {
            if (d.display == displayFields[i]) {
                if (const auto formatted = FormatDisplay(s.text(d.value), s.text(d.mask)))
                    shown[i] = *formatted;
            }
        }
    }
    return shown;
}

std::array<std::string, std::size(displayFields)> displaysOf(const FieldStore& s)
{
    std::array<std::string, std::size(displayFields)> shown;
    for (std::size_t i = 0; i < std::size(displayFields); ++i)
        shown[i] = s.text(displayFields[i]);
    return shown;
}

// A user who turns the places spin buttons now and then during a run and
// while it is paused, stops and continues it, and looks at the displays
// only now and then, as the window does at its frames: each time they show
// what the tick before wrote, rounded by the places it had, whatever the
// buttons did since.
struct DisplayWatch : FakeHost {
    explicit DisplayWatch(FieldStore& s) : store(s) { }

    bool processPendingEvents() override
    {
        ++calls;
        if (random() % 3 == 0)
            spin();
        if (completed > 0 && random() % 5 == 0)
            look();
        if (random() % 997 == 0)
            Stop(store, *this);
        return true;
    }
    void tickCompleted(const FieldStore&) override
    {
        ++completed;
        expected = eagerDisplays(store);
    }
    void runEnding(const FieldStore&, const EndingTick& e) override
    {
        look();
        endingDisplay = std::string(e.accelerationDisplay);
    }

    // A places spin button up or down, as the user clicks it.
    void spin()
    {
        const auto spinner = static_cast<Spinner>(1 + random() % 4);
        if (random() % 2)
            SpinUp(store, spinner);
        else
            SpinDown(store, spinner);
    }
    void look()
    {
        ++looks;
        const auto shown = displaysOf(store);
        for (std::size_t i = 0; i < shown.size(); ++i) {
            if (shown[i] != expected[i] && wrong++ == 0)
                firstWrong = QString("after tick %1: %2 shows %3, not %4")
                                 .arg(completed)
                                 .arg(QString::fromLatin1(fieldName(displayFields[i]).data()))
                                 .arg(QString::fromStdString(shown[i]), QString::fromStdString(expected[i]));
        }
    }

    FieldStore& store;
    std::mt19937 random{2013};
    int completed = 0;
    int looks = 0;
    int wrong = 0;
    QString firstWrong;
    std::array<std::string, std::size(displayFields)> expected;
    std::string endingDisplay;
};

}  // namespace

class TestCommands : public QObject {
    Q_OBJECT

private slots:
    void init() { QVERIFY(useLocale("de_DE")); }

    void stopTurnsOnlyStopOff();
    void initializeAfterStop();
    void initializeRestoresInputsOnlyAfterCredits_data();
    void initializeRestoresInputsOnlyAfterCredits();
    void clicksQueuedWithStop_data();
    void clicksQueuedWithStop();
    void clicksDuringTheCredits_data();
    void clicksDuringTheCredits();
    void displaysShowWhatEachTickWrote_data();
    void displaysShowWhatEachTickWrote();
};

void TestCommands::stopTurnsOnlyStopOff()
{
    FieldStore s;
    FakeHost host(ControlState::Running);
    Stop(s, host);
    QCOMPARE(text(s, Field::RunFlag), "1");
    // Only Stop goes off: the run shows Paused once its tick has completed.
    QCOMPARE(host.settings(s), stoppingSettings());
    QVERIFY(host.states.empty());
}

void TestCommands::initializeAfterStop()
{
    FieldStore s;
    s.setText(Field::RestMass, "5");
    s.setText(Field::ProperLength, "1,50");
    s.setText(Field::AccelerationAndVelocityMask, "000");
    s.setText(Field::TimeOnBoardMask, "");
    s.setText(Field::TimeFactor, "10");
    runAndStop(s);
    QCOMPARE(text(s, Field::StationaryClock), "3");

    FakeHost host(ControlState::Paused);
    Initialize(s, host);
    for (Field f : {Field::Acceleration, Field::Velocity, Field::InertialMass, Field::Length,
                    Field::TimeOnBoard, Field::VelocitySum, Field::RunFlag, Field::AccelerationDisplay,
                    Field::VelocityDisplay, Field::StationaryClock, Field::TimeOnBoardDisplay})
        QCOMPARE(text(s, f), "0");
    // The mass and length displays show the inputs as typed, not formatted.
    QCOMPARE(text(s, Field::MassDisplay), "5");
    QCOMPARE(text(s, Field::LengthDisplay), "1,50");
    QCOMPARE(text(s, Field::RestMass), "5");
    // Masks and time factor are not reset.
    QCOMPARE(text(s, Field::AccelerationAndVelocityMask), "000");
    QCOMPARE(text(s, Field::TimeOnBoardMask), "");
    QCOMPARE(text(s, Field::TimeFactor), "10");
    QCOMPARE(host.settings(s), settingsOf(ControlState::Idle));
    QCOMPARE(host.states, std::vector<ControlState>{ControlState::Idle});

    // A new run starts afresh: the first tick divides by the rest mass again.
    FakeHost again;
    again.actions[1] = [&] { Stop(s, again); };
    Accelerate(s, again);
    QCOMPARE(text(s, Field::StationaryClock), "1");
    QCOMPARE(text(s, Field::Acceleration), "0,04");
}

void TestCommands::initializeRestoresInputsOnlyAfterCredits_data()
{
    QTest::addColumn<bool>("credits");
    QTest::addColumn<QString>("force");
    QTest::addColumn<QString>("force2");
    QTest::addColumn<QString>("mass2");
    QTest::addColumn<QString>("length2");
    QTest::newRow("after the credits") << true << ""
                                       << "200"
                                       << "4"
                                       << "0,8";
    QTest::newRow("after a run") << false << "150"
                                 << "150"
                                 << "3"
                                 << "2";
    QTest::newRow("a force that only looks like it") << false << "tessivarne"
                                                     << "tessivarne"
                                                     << "3"
                                                     << "2";
}

void TestCommands::initializeRestoresInputsOnlyAfterCredits()
{
    QFETCH(bool, credits);
    QFETCH(QString, force);
    QFETCH(QString, force2);
    QFETCH(QString, mass2);
    QFETCH(QString, length2);
    FieldStore s;
    s.setText(Field::RestMass, "3");
    s.setText(Field::ProperLength, "2");
    if (credits) {
        playCredits(s);
        QCOMPARE(text(s, Field::Force), "Tessivarne");
    } else {
        s.setText(Field::Force, force.toStdString());
        if (force == "150")
            runAndStop(s);
    }
    FakeHost host;
    Initialize(s, host);
    QCOMPARE(text(s, Field::Force), force2);
    QCOMPARE(text(s, Field::RestMass), mass2);
    QCOMPARE(text(s, Field::ProperLength), length2);
    QCOMPARE(text(s, Field::MassDisplay), mass2);
    QCOMPARE(text(s, Field::LengthDisplay), length2);
    for (Field f : {Field::AccelerationDisplay, Field::VelocityDisplay, Field::StationaryClock,
                    Field::TimeOnBoardDisplay})
        QCOMPARE(text(s, f), "0");
}

void TestCommands::clicksQueuedWithStop_data()
{
    QTest::addColumn<Control>("first");
    QTest::addColumn<Control>("second");
    for (Control other :
         {Control::Accelerate, Control::Initialize, Control::InitializeMenu, Control::AboutMenu}) {
        QTest::addRow("Stop, then %s", std::string(meaningName(other)).c_str()) << Control::Stop << other;
        QTest::addRow("%s, then Stop", std::string(meaningName(other)).c_str()) << other << Control::Stop;
    }
}

// Two clicks that waited in the queue during a pause are handled in the same
// event pass. Whatever comes with Stop, the tick in progress completes on
// the store as it was, the run pauses once, and the controls show Running,
// then Stop off, then Paused.
void TestCommands::clicksQueuedWithStop()
{
    QFETCH(Control, first);
    QFETCH(Control, second);

    FieldStore alone;  // the same run, stopped with nothing else clicked
    runAndStop(alone);

    ClickedWindow w;
    SettingsSeen shown;
    for (int pass = 1; pass <= 3; ++pass)
        w.host.actions[pass] = [&] { shown.push_back(w.settings()); };
    w.host.actions[3] = [&] {
        shown.push_back(w.settings());
        w.host.click(first);
        w.host.click(second);
        shown.push_back(w.settings());
    };
    w.host.click(Control::Accelerate);

    QCOMPARE(w.runs, std::vector<RunOutcome>{RunOutcome::Paused});
    QCOMPARE(w.runsStarted, 1);
    QCOMPARE(w.initializes, 0);
    QCOMPARE(w.creditsStarted, 0);
    QCOMPARE(w.host.depth, 1);  // no run or credits inside the run
    QCOMPARE(w.host.calls, 3);  // and no tick after the one Stop came in
    QCOMPARE(snapshot(w.store), snapshot(alone));

    const ControlSettings running = settingsOf(ControlState::Running);
    QCOMPARE(shown, (SettingsSeen{running, running, running, stoppingSettings()}));
    QCOMPARE(w.settings(), settingsOf(ControlState::Paused));
    QCOMPARE(w.host.states, (std::vector<ControlState>{ControlState::Running, ControlState::Paused}));

    // The paused run continues where it stopped.
    w.host.actions = {{4, [&] { w.host.click(Control::Stop); }}};
    w.host.click(Control::Accelerate);
    QCOMPARE(w.runs, (std::vector<RunOutcome>{RunOutcome::Paused, RunOutcome::Paused}));
    QCOMPARE(text(w.store, Field::StationaryClock), "4");
}

void TestCommands::clicksDuringTheCredits_data()
{
    QTest::addColumn<Control>("clicked");
    for (Control c : allControls)
        QTest::addRow("%s", std::string(meaningName(c)).c_str()) << c;
}

// During the credits no control but the spin buttons and Exit does
// anything: a click on any of them leaves the credits to finish.
void TestCommands::clicksDuringTheCredits()
{
    QFETCH(Control, clicked);
    ClickedWindow w;
    bool creditsRunningThroughout = true;
    for (int pass = 1; pass <= 64; ++pass)
        w.host.actions[pass] = [&] {
            creditsRunningThroughout &= w.settings() == settingsOf(ControlState::CreditsRunning);
        };
    w.host.actions[5] = [&] {
        w.host.click(clicked);
        creditsRunningThroughout &= w.settings() == settingsOf(ControlState::CreditsRunning);
    };
    w.host.click(Control::AboutMenu);

    QCOMPARE(w.creditsStarted, 1);
    QCOMPARE(w.runsStarted, 0);
    QCOMPARE(w.initializes, 0);
    QCOMPARE(w.host.depth, 1);
    QCOMPARE(w.host.calls, 64);
    QVERIFY(creditsRunningThroughout);
    QCOMPARE(w.settings(), settingsOf(ControlState::CreditsShown));
    QCOMPARE(text(w.store, Field::Force), "Tessivarne");
    QCOMPARE(text(w.store, Field::TimeOnBoardDisplay), "Vesmor");
}

void TestCommands::displaysShowWhatEachTickWrote_data()
{
    QTest::addColumn<QString>("locale");
    QTest::newRow("de_DE") << "de_DE";
    QTest::newRow("en_US") << "en_US";
}

// A whole run to the speed limit, paused now and then, with the places
// changed during the run and while it is paused: the displays a tick
// writes are formatted only when read, and show then exactly what
// formatting them at once showed. At the end the acceleration's display
// shows the ending tick's acceleration, the others the last completed
// tick's.
void TestCommands::displaysShowWhatEachTickWrote()
{
    QFETCH(QString, locale);
    QVERIFY(useLocale(locale.toStdString()));
    FieldStore s;
    s.setText(Field::Force, "200000");  // the limit after 9420 ticks
    DisplayWatch watch(s);
    int runs = 0;
    for (RunOutcome outcome = RunOutcome::Paused; outcome == RunOutcome::Paused; ++runs) {
        outcome = Accelerate(s, watch).outcome;
        if (outcome == RunOutcome::Paused) {
            // Paused: the places change the displays at once, as shown.
            for (int i = 0; i < 3; ++i) {
                watch.spin();
                watch.expected = eagerDisplays(s);
                watch.look();
            }
        }
    }
    QVERIFY2(watch.wrong == 0, qPrintable(watch.firstWrong));
    QCOMPARE(watch.completed, 9419);  // the 9420th reaches the limit
    QVERIFY(runs > 3);
    QVERIFY(watch.looks > 1000);
    // The end: the ending tick's acceleration display, the last completed
    // tick's others.
    auto atEnd = watch.expected;
    atEnd[0] = watch.endingDisplay;
    QVERIFY(atEnd[0] != watch.expected[0]);
    QCOMPARE(displaysOf(s), atEnd);
}

QTEST_APPLESS_MAIN(TestCommands)
#include "tst_commands.moc"
