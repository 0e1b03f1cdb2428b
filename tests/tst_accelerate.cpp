// The acceleration run, driven by a fake host: ticks, the run flag, the
// end at the speed limit, resuming, and inputs that cannot start a run.

#include "simulation/Accelerate.h"
#include "simulation/FieldStore.h"
#include "simulation/NumberText.h"
#include "tests/support/ControlStateTable.h"
#include "tests/support/FakeHost.h"
#include "tests/support/UseLocale.h"

#include <QtTest>

#include <array>

using namespace tessivarne;

Q_DECLARE_METATYPE(tessivarne::Field)
Q_DECLARE_METATYPE(tessivarne::InputProblem::Kind)
Q_DECLARE_METATYPE(tessivarne::EndReason)

namespace {

QString text(const FieldStore& s, Field f)
{
    return QString::fromStdString(s.text(f));
}

std::array<std::string, fieldCount> snapshot(const FieldStore& s)
{
    std::array<std::string, fieldCount> all;
    for (int i = 0; i < fieldCount; ++i)
        all[i] = s.text(static_cast<Field>(i));
    return all;
}

// Stop as the user gives it during a tick: only the run flag matters here.
void stop(FieldStore& s)
{
    s.setText(Field::RunFlag, "1");
}

// A host that notes the run flag the store holds whenever it is told of a
// state.
struct FlagWatch : FakeHost {
    explicit FlagWatch(const FieldStore& s) : store(s) { }
    void stateShown(ControlState state) override
    {
        FakeHost::stateShown(state);
        flags.push_back(store.text(Field::RunFlag));
    }
    const FieldStore& store;
    std::vector<std::string> flags;
};

// A host that keeps what it is told of each completed tick and of the end,
// as the store showed it then.
struct TickWatch : FakeHost {
    explicit TickWatch(const FieldStore& s) : store(s) { }
    void tickCompleted(const FieldStore& told) override
    {
        QVERIFY(&told == &store);
        completed.push_back(snapshot(store));
    }
    void runEnding(const FieldStore& told, const EndingTick& e) override
    {
        QVERIFY(&told == &store);
        ++endings;
        atEnding = snapshot(store);
        reason = e.reason;
        ending = {std::string(e.acceleration), std::string(e.accelerationDisplay), std::string(e.sum)};
    }
    const FieldStore& store;
    std::vector<std::array<std::string, fieldCount>> completed;
    int endings = 0;
    std::array<std::string, fieldCount> atEnding;
    EndReason reason = EndReason::None;
    std::array<std::string, 3> ending;  // the acceleration, its display, the sum
};

int significantDigits(const std::string& t)
{
    int digits = 0;
    bool leading = true;
    for (char ch : t) {
        if (ch == 'E')
            break;
        if (ch < '0' || ch > '9')
            continue;
        if (leading && ch == '0')
            continue;
        leading = false;
        ++digits;
    }
    return digits;
}

}  // namespace

class TestAccelerate : public QObject {
    Q_OBJECT

private slots:
    void init() { QVERIFY(useLocale("de_DE")); }

    void firstTwoTicks_data();
    void firstTwoTicks();
    void forceZeroKeepsRestValues();
    void firstAccelerationAtLimitEndsInFirstTick();
    void hostHearsEachTickAndTheEnd_data();
    void hostHearsEachTickAndTheEnd();
    void stopLetsTheTickComplete();
    void resumeContinuesTheRun();
    void endStateAtTheLimit_data();
    void endStateAtTheLimit();
    void accelerationBeyondTheDecimalTypeEndsTheRun_data();
    void accelerationBeyondTheDecimalTypeEndsTheRun();
    void massBeyondADoubleEndsTheRun();
    void endFiguresOfEachReason_data();
    void endFiguresOfEachReason();
    void hostFindsTheRunFlagOfEachState();
    void maskChangedDuringRunIsUsedBySameTick();
    void pauseFollowsTimeFactor_data();
    void pauseFollowsTimeFactor();
    void quitStopsAtOnce();
    void invalidInputsAreRefused_data();
    void invalidInputsAreRefused();
};

void TestAccelerate::firstTwoTicks_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("sep");
    QTest::newRow("decimal comma") << "de_DE"
                                   << ",";
    QTest::newRow("decimal point") << "en_US"
                                   << ".";
}

void TestAccelerate::firstTwoTicks()
{
    QFETCH(QString, locale);
    QFETCH(QString, sep);
    QVERIFY(useLocale(locale.toStdString()));
    const QString twelve = QString(12, '0');

    FieldStore s;
    QCOMPARE(text(s, Field::ProperLength), "0" + sep + "8");
    FakeHost host;
    std::string afterFirst[fieldCount];
    host.actions[2] = [&] {
        for (int i = 0; i < fieldCount; ++i)
            afterFirst[i] = s.text(static_cast<Field>(i));
        stop(s);
    };
    const RunResult result = Accelerate(s, host);
    QCOMPARE(result.outcome, RunOutcome::Paused);
    QCOMPARE(host.calls, 2);

    auto first = [&](Field f) { return QString::fromStdString(afterFirst[index(f)]); };
    QCOMPARE(first(Field::Acceleration), "0" + sep + "05");
    QCOMPARE(first(Field::VelocitySum), "0" + sep + "05");
    QCOMPARE(first(Field::Velocity), "0" + sep + "05");
    QCOMPARE(first(Field::AccelerationDisplay), "0" + sep + "05" + QString(10, '0'));
    QCOMPARE(first(Field::VelocityDisplay), "0" + sep + "05" + QString(10, '0'));
    QCOMPARE(first(Field::MassDisplay), "4" + sep + twelve);
    QCOMPARE(first(Field::LengthDisplay), "0" + sep + "8" + QString(11, '0'));
    QCOMPARE(first(Field::TimeOnBoardDisplay), "1" + sep + twelve);
    QCOMPARE(first(Field::StationaryClock), "1");
    // The inertial mass is a little above 4, rounded to 15 significant digits.
    const double m1 = ReadNumber(afterFirst[index(Field::InertialMass)]).value;
    QVERIFY(m1 > 4.0);
    QVERIFY(m1 < 4.0 + 1e-9);
    QCOMPARE(significantDigits(afterFirst[index(Field::InertialMass)]), 15);

    // The second tick divides by that stored, rounded mass.
    const std::string a2 = s.text(Field::Acceleration);
    QCOMPARE(a2, WriteNumber(200 / m1 * 0.001));
    QVERIFY(storedNumber(s, Field::Acceleration) < 0.05);
    QCOMPARE(s.text(Field::VelocitySum), *AddDecimal(afterFirst[index(Field::VelocitySum)], a2));
    QVERIFY(storedNumber(s, Field::VelocitySum) < 0.1);
    QCOMPARE(s.text(Field::Velocity), s.text(Field::VelocitySum));
    QCOMPARE(text(s, Field::StationaryClock), "2");
    QCOMPARE(text(s, Field::RunFlag), "1");
}

void TestAccelerate::forceZeroKeepsRestValues()
{
    FieldStore s;
    s.setText(Field::Force, "0");
    FakeHost host;
    host.actions[5] = [&] { stop(s); };
    QCOMPARE(Accelerate(s, host).outcome, RunOutcome::Paused);
    QCOMPARE(text(s, Field::VelocitySum), "0");
    QCOMPARE(text(s, Field::Velocity), "0");
    QCOMPARE(text(s, Field::InertialMass), "4");
    QCOMPARE(text(s, Field::Length), "0,8");
    QCOMPARE(text(s, Field::StationaryClock), "5");
    QCOMPARE(text(s, Field::TimeOnBoard), "5");
    QCOMPARE(text(s, Field::VelocityDisplay), "0," + QString(12, '0'));
}

void TestAccelerate::firstAccelerationAtLimitEndsInFirstTick()
{
    FieldStore s;
    s.setText(Field::Force, "1200000000");  // 1.2e9 N / 4 kg * 0.001 = 300000 km/s^2
    const auto before = snapshot(s);
    FakeHost host;
    const RunResult result = Accelerate(s, host);
    QCOMPARE(result.outcome, RunOutcome::Ended);
    QCOMPARE(result.reason, EndReason::SpeedLimit);
    QCOMPARE(host.calls, 1);
    QCOMPARE(text(s, Field::Acceleration), "300000");
    QCOMPARE(text(s, Field::AccelerationDisplay), "300000," + QString(12, '0'));
    QCOMPARE(text(s, Field::VelocitySum), "300000");
    QCOMPARE(text(s, Field::RunFlag), "1");
    // Every other display keeps its previous text.
    for (Field f :
         {Field::VelocityDisplay, Field::MassDisplay, Field::StationaryClock, Field::TimeOnBoardDisplay,
          Field::LengthDisplay, Field::Velocity, Field::InertialMass, Field::Length, Field::TimeOnBoard})
        QCOMPARE(s.text(f), before[index(f)]);
    // Ended: only Initialize is left.
    QCOMPARE(host.settings(s), settingsOf(ControlState::Ended));
}

void TestAccelerate::hostHearsEachTickAndTheEnd_data()
{
    QTest::addColumn<QString>("force");
    QTest::addColumn<int>("spoiledAt");  // the event pass whose inertial mass no longer reads; 0 for none
    QTest::addColumn<int>("completed");  // ticks
    QTest::addColumn<EndReason>("reason");
    QTest::addColumn<bool>("accelerationWritten");
    QTest::addColumn<bool>("sumWritten");
    // 1.2e9 N on 4 kg: 300000 km/s^2, the limit in the first tick.
    QTest::newRow("the limit in the first tick")
        << "1200000000" << 0 << 0 << EndReason::SpeedLimit << true << true;
    // 3e8 N: 75000 km/s^2 at first, the limit in the fifth tick.
    QTest::newRow("the limit after ticks") << "300000000" << 0 << 4 << EndReason::SpeedLimit << true << true;
    QTest::newRow("a sum beyond the decimal type")
        << "1e308" << 0 << 0 << EndReason::SumTooLarge << true << false;
    QTest::newRow("an acceleration that cannot be computed")
        << "200" << 3 << 2 << EndReason::NotComputable << false << false;
}

// Each completed tick is told once, the store showing it. The end is told
// while the store still shows the last completed tick, with what the ending
// tick wrote beside it; the store holds that once the run has returned.
void TestAccelerate::hostHearsEachTickAndTheEnd()
{
    QFETCH(QString, force);
    QFETCH(int, spoiledAt);
    QFETCH(int, completed);
    QFETCH(EndReason, reason);
    QFETCH(bool, accelerationWritten);
    QFETCH(bool, sumWritten);
    FieldStore s;
    s.setText(Field::Force, force.toStdString());
    const auto start = snapshot(s);
    TickWatch host(s);
    if (spoiledAt > 0)
        host.actions[spoiledAt] = [&s] { s.setText(Field::InertialMass, "x"); };
    const RunResult result = Accelerate(s, host);
    QCOMPARE(result.outcome, RunOutcome::Ended);
    QCOMPARE(result.reason, reason);

    QCOMPARE(int(host.completed.size()), completed);
    for (int i = 0; i < completed; ++i) {
        const auto& tick = host.completed[std::size_t(i)];
        QCOMPARE(tick[index(Field::StationaryClock)], std::to_string(i + 1));
        QCOMPARE(tick[index(Field::Velocity)], tick[index(Field::VelocitySum)]);
    }
    QCOMPARE(host.endings, 1);
    QCOMPARE(host.reason, reason);
    const auto& last = completed > 0 ? host.completed.back() : start;
    for (Field f : {Field::StationaryClock, Field::Acceleration, Field::AccelerationDisplay,
                    Field::VelocitySum, Field::Velocity})
        QCOMPARE(host.atEnding[index(f)], last[index(f)]);

    // The store has the ending tick's texts, and the tick wrote nothing else.
    QCOMPARE(s.text(Field::Acceleration), host.ending[0]);
    QCOMPARE(s.text(Field::AccelerationDisplay), host.ending[1]);
    QCOMPARE(s.text(Field::VelocitySum), host.ending[2]);
    QCOMPARE(host.ending[0] != last[index(Field::Acceleration)], accelerationWritten);
    QCOMPARE(host.ending[2] != last[index(Field::VelocitySum)], sumWritten);
    for (Field f : {Field::StationaryClock, Field::Velocity, Field::VelocityDisplay, Field::Length,
                    Field::LengthDisplay, Field::TimeOnBoard, Field::TimeOnBoardDisplay})
        QCOMPARE(s.text(f), last[index(f)]);
}

void TestAccelerate::stopLetsTheTickComplete()
{
    FieldStore s;
    FakeHost host;
    host.actions[3] = [&] {
        QCOMPARE(text(s, Field::StationaryClock), "2");
        // During the run the controls are those of Running.
        QCOMPARE(host.settings(s), settingsOf(ControlState::Running));
        stop(s);
    };
    QCOMPARE(Accelerate(s, host).outcome, RunOutcome::Paused);
    QCOMPARE(host.calls, 3);
    QCOMPARE(host.pauses.size(), std::size_t(3));
    // The tick in which Stop was handled still wrote every display.
    QCOMPARE(text(s, Field::StationaryClock), "3");
    QCOMPARE(*FormatDisplay(s.text(Field::TimeOnBoard), s.text(Field::TimeOnBoardMask)),
             s.text(Field::TimeOnBoardDisplay));
    QCOMPARE(*FormatDisplay(s.text(Field::Velocity), s.text(Field::AccelerationAndVelocityMask)),
             s.text(Field::VelocityDisplay));
    QCOMPARE(*FormatDisplay(s.text(Field::InertialMass), s.text(Field::MassMask)),
             s.text(Field::MassDisplay));
    QCOMPARE(*FormatDisplay(s.text(Field::Length), s.text(Field::LengthMask)), s.text(Field::LengthDisplay));
    QCOMPARE(*FormatDisplay(s.text(Field::Acceleration), s.text(Field::AccelerationAndVelocityMask)),
             s.text(Field::AccelerationDisplay));
    // Then, and only then, those of Paused.
    QCOMPARE(host.settings(s), settingsOf(ControlState::Paused));
    QCOMPARE(host.states, (std::vector<ControlState>{ControlState::Running, ControlState::Paused}));
}

void TestAccelerate::resumeContinuesTheRun()
{
    FieldStore s;
    FakeHost first;
    first.actions[3] = [&] { stop(s); };
    QCOMPARE(Accelerate(s, first).outcome, RunOutcome::Paused);
    const double mass = storedNumber(s, Field::InertialMass);
    const double tau = storedNumber(s, Field::TimeOnBoard);
    const std::string sum = s.text(Field::VelocitySum);

    FakeHost second;
    std::string resumedA;
    second.actions[2] = [&] {
        resumedA = s.text(Field::Acceleration);
        stop(s);
    };
    QCOMPARE(Accelerate(s, second).outcome, RunOutcome::Paused);
    QCOMPARE(text(s, Field::RunFlag), "1");
    // The stationary clock goes on from 3, not from 1, and so does tau.
    QCOMPARE(text(s, Field::StationaryClock), "5");
    QVERIFY(storedNumber(s, Field::TimeOnBoard) > tau + 1.99);
    // The first resumed tick divides by the stored inertial mass.
    QCOMPARE(resumedA, WriteNumber(200 / mass * 0.001));
    QVERIFY(storedNumber(s, Field::VelocitySum) > ReadNumber(sum).value);
}

void TestAccelerate::endStateAtTheLimit_data()
{
    QTest::addColumn<QString>("force");
    QTest::addColumn<int>("direction");
    QTest::newRow("positive force") << "400000000" << 1;  // 100000 km/s^2 at rest
    QTest::newRow("negative force") << "-400000000" << -1;
}

void TestAccelerate::endStateAtTheLimit()
{
    QFETCH(QString, force);
    QFETCH(int, direction);
    FieldStore s;
    s.setText(Field::Force, force.toStdString());
    FakeHost host;
    const RunResult result = Accelerate(s, host);
    QCOMPARE(result.outcome, RunOutcome::Ended);
    QCOMPARE(result.reason, EndReason::SpeedLimit);
    QVERIFY(host.calls > 3);
    QCOMPARE(text(s, Field::RunFlag), "1");

    // The velocity sum holds the velocity at or beyond the limit, the
    // velocity the last one below it, and the velocity display still shows
    // that.
    QVERIFY(direction * storedNumber(s, Field::VelocitySum) >= speedLimit);
    QVERIFY(direction * storedNumber(s, Field::Velocity) < speedLimit);
    QVERIFY(direction * storedNumber(s, Field::Velocity) > 0);
    QCOMPARE(*FormatDisplay(s.text(Field::Velocity), s.text(Field::AccelerationAndVelocityMask)),
             s.text(Field::VelocityDisplay));
    // The acceleration display shows the tick that reached the limit.
    QCOMPARE(*FormatDisplay(s.text(Field::Acceleration), s.text(Field::AccelerationAndVelocityMask)),
             s.text(Field::AccelerationDisplay));
    QCOMPARE(*AddDecimal(s.text(Field::Velocity), s.text(Field::Acceleration)), s.text(Field::VelocitySum));
    QCOMPARE(text(s, Field::StationaryClock), QString::number(host.calls - 1));
    QCOMPARE(host.settings(s), settingsOf(ControlState::Ended));
}

void TestAccelerate::accelerationBeyondTheDecimalTypeEndsTheRun_data()
{
    QTest::addColumn<QString>("force");
    QTest::addColumn<QString>("sum");  // the velocity sum before the tick
    QTest::addColumn<QString>("acceleration");
    QTest::addColumn<QString>("shown");

    QTest::newRow("from rest") << "1E+35"
                               << "0"
                               << "1E+32"
                               << "1,000000000000E+32";
    QTest::newRow("backwards from rest") << "-1E+35"
                                         << "0"
                                         << "-1E+32"
                                         << "-1,000000000000E+32";
    QTest::newRow("resumed") << "1E+35"
                             << "12,5"
                             << "1E+32"
                             << "1,000000000000E+32";
    // The largest sum is 79228162514264337593543950335.
    QTest::newRow("just beyond the largest sum") << "7,92281625142644E+31"
                                                 << "0"
                                                 << "7,92281625142644E+28"
                                                 << "7,922816251426E+28";
}

void TestAccelerate::accelerationBeyondTheDecimalTypeEndsTheRun()
{
    QFETCH(QString, force);
    QFETCH(QString, sum);
    QFETCH(QString, acceleration);
    QFETCH(QString, shown);
    FieldStore s;
    s.setText(Field::Force, force.toStdString());
    s.setText(Field::RestMass, "1");
    s.setText(Field::VelocitySum, sum.toStdString());
    s.setText(Field::Velocity, sum.toStdString());
    FakeHost host;
    const RunResult result = Accelerate(s, host);
    QCOMPARE(result.outcome, RunOutcome::Ended);
    QCOMPARE(result.reason, EndReason::SumTooLarge);
    QCOMPARE(host.calls, 1);
    QCOMPARE(text(s, Field::Acceleration), acceleration);
    QCOMPARE(text(s, Field::AccelerationDisplay), shown);
    // The accumulator keeps the last sum that fitted: no made-up sum.
    QCOMPARE(text(s, Field::VelocitySum), sum);
    QCOMPARE(text(s, Field::Velocity), sum);
    QCOMPARE(text(s, Field::StationaryClock), "0");
    QCOMPARE(host.settings(s), settingsOf(ControlState::Ended));
    for (int i = 0; i < fieldCount; ++i) {
        const QString t = text(s, static_cast<Field>(i)).toLower();
        QVERIFY2(!t.contains("inf") && !t.contains("nan"), qPrintable(t));
    }
    // Its figures: the first tick, beyond the limit, and the decimal type's
    // bound in the locale.
    const std::optional<EndFigures> end = endFigures(result.reason, s);
    QVERIFY(end);
    QCOMPARE(end->tick, 1);
    QVERIFY(!end->belowLimit);
    QCOMPARE(end->bound, "7,9E+28");
}

void TestAccelerate::massBeyondADoubleEndsTheRun()
{
    // A rest mass of 1e308 kg at 299999.99 km/s: the factor is about 2.6e-4,
    // and the inertial mass m0 / g no double holds, below the speed limit.
    FieldStore s;
    s.setText(Field::RestMass, "1e308");
    s.setText(Field::VelocitySum, "299999,99");
    s.setText(Field::Velocity, "299999,99");
    FakeHost host;
    const RunResult result = Accelerate(s, host);
    QCOMPARE(result.outcome, RunOutcome::Ended);
    QCOMPARE(result.reason, EndReason::MassTooLarge);
    QCOMPARE(host.calls, 1);
    QVERIFY(storedNumber(s, Field::VelocitySum) < speedLimit);
    // The tick wrote nothing past its acceleration and velocity sum.
    QCOMPARE(text(s, Field::InertialMass), "0");
    QCOMPARE(text(s, Field::StationaryClock), "0");
    QCOMPARE(text(s, Field::RunFlag), "1");
    QCOMPARE(host.enabled[Control::Initialize], true);
}

void TestAccelerate::endFiguresOfEachReason_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<EndReason>("reason");
    QTest::addColumn<bool>("told");  // figures given
    QTest::addColumn<bool>("belowLimit");
    QTest::addColumn<QString>("bound");
    for (const char* locale : {"de_DE", "en_US"}) {
        const QString decimalBound = QString::fromLatin1(locale) == "de_DE" ? "7,9E+28" : "7.9E+28";
        QTest::addRow("%s the speed limit", locale)
            << locale << EndReason::SpeedLimit << false << false << "";
        QTest::addRow("%s no end", locale) << locale << EndReason::None << false << false << "";
        // The largest double is quoted with a point in every locale.
        QTest::addRow("%s a mass too large", locale)
            << locale << EndReason::MassTooLarge << true << true << "1.8E+308";
        QTest::addRow("%s a sum too large", locale)
            << locale << EndReason::SumTooLarge << true << false << decimalBound;
        QTest::addRow("%s not computable", locale)
            << locale << EndReason::NotComputable << true << true << "";
    }
}

// Where a run ended other than at the limit, and the bound that gave out:
// the tick after the last completed one, which the stationary clock shows.
void TestAccelerate::endFiguresOfEachReason()
{
    QFETCH(QString, locale);
    QFETCH(EndReason, reason);
    QFETCH(bool, told);
    QFETCH(bool, belowLimit);
    QFETCH(QString, bound);
    QVERIFY(useLocale(locale.toStdString()));
    FieldStore s;
    s.setText(Field::StationaryClock, "9424770");
    const std::optional<EndFigures> end = endFigures(reason, s);
    QCOMPARE(end.has_value(), told);
    if (!end)
        return;
    QCOMPARE(end->tick, 9424771);
    QCOMPARE(end->belowLimit, belowLimit);
    QCOMPARE(QString::fromStdString(end->bound), bound);
}

void TestAccelerate::hostFindsTheRunFlagOfEachState()
{
    // Told of a state, the host finds the store as the state has it: the
    // run flag down while running, up once the run is paused or ended.
    FieldStore s;
    FlagWatch paused(s);
    paused.actions[2] = [&] { stop(s); };
    QCOMPARE(Accelerate(s, paused).outcome, RunOutcome::Paused);
    QCOMPARE(paused.states, (std::vector<ControlState>{ControlState::Running, ControlState::Paused}));
    QCOMPARE(paused.flags, (std::vector<std::string>{"0", "1"}));

    // Resumed with a force that reaches the limit in a few ticks.
    s.setText(Field::Force, "400000000");
    FlagWatch ended(s);
    QCOMPARE(Accelerate(s, ended).outcome, RunOutcome::Ended);
    QCOMPARE(ended.states, (std::vector<ControlState>{ControlState::Running, ControlState::Ended}));
    QCOMPARE(ended.flags, (std::vector<std::string>{"0", "1"}));
}

void TestAccelerate::maskChangedDuringRunIsUsedBySameTick()
{
    FieldStore s;
    FakeHost host;
    host.actions[2] = [&] {
        s.setText(Field::AccelerationAndVelocityMask, "");
        s.setText(Field::TimeOnBoardMask, "0000000000000");
        stop(s);
    };
    QCOMPARE(Accelerate(s, host).outcome, RunOutcome::Paused);
    QCOMPARE(text(s, Field::AccelerationDisplay), "0,");
    QCOMPARE(text(s, Field::VelocityDisplay), "0,");
    QCOMPARE(text(s, Field::TimeOnBoardDisplay).size(), 2 + 13);
}

void TestAccelerate::pauseFollowsTimeFactor_data()
{
    QTest::addColumn<QString>("factor");
    QTest::addColumn<int>("milliseconds");
    QTest::newRow("1") << "1" << 1000;
    QTest::newRow("10") << "10" << 100;
    QTest::newRow("100") << "100" << 10;
    QTest::newRow("1000") << "1000" << 1;
}

void TestAccelerate::pauseFollowsTimeFactor()
{
    QFETCH(QString, factor);
    QFETCH(int, milliseconds);
    FieldStore s;
    s.setText(Field::TimeFactor, factor.toStdString());
    FakeHost host;
    // A change of the factor during the run takes effect at the next pause.
    host.actions[2] = [&] { s.setText(Field::TimeFactor, "1000"); };
    host.actions[3] = [&] { stop(s); };
    Accelerate(s, host);
    QCOMPARE(host.pauses, (std::vector<int>{milliseconds, 1, 1}));
}

void TestAccelerate::quitStopsAtOnce()
{
    FieldStore s;
    FakeHost host;
    host.quitAt = 3;
    QCOMPARE(Accelerate(s, host).outcome, RunOutcome::Quit);
    QCOMPARE(host.calls, 3);
    QCOMPARE(host.pauses.size(), std::size_t(2));  // no pause, no tick after it
    QCOMPARE(text(s, Field::StationaryClock), "2");
}

void TestAccelerate::invalidInputsAreRefused_data()
{
    QTest::addColumn<QString>("force");
    QTest::addColumn<QString>("mass");
    QTest::addColumn<QString>("length");
    QTest::addColumn<Field>("field");
    QTest::addColumn<InputProblem::Kind>("kind");
    using K = InputProblem::Kind;
    QTest::newRow("force empty") << ""
                                 << "4"
                                 << "0,8" << Field::Force << K::NotANumber;
    QTest::newRow("force letters") << "abc"
                                   << "4"
                                   << "0,8" << Field::Force << K::NotANumber;
    QTest::newRow("force inf") << "inf"
                               << "4"
                               << "0,8" << Field::Force << K::NotANumber;
    QTest::newRow("force too large") << "1e400"
                                     << "4"
                                     << "0,8" << Field::Force << K::TooLarge;
    QTest::newRow("mass zero") << "200"
                               << "0"
                               << "0,8" << Field::RestMass << K::NotPositive;
    QTest::newRow("mass negative") << "200"
                                   << "-4"
                                   << "0,8" << Field::RestMass << K::NotPositive;
    QTest::newRow("mass nan") << "200"
                              << "nan"
                              << "0,8" << Field::RestMass << K::NotANumber;
    QTest::newRow("mass below a double") << "200"
                                         << "1e-400"
                                         << "0,8" << Field::RestMass << K::TooSmall;
    QTest::newRow("mass below a double, negative") << "200"
                                                   << "-1e-400"
                                                   << "0,8" << Field::RestMass << K::NotPositive;
    QTest::newRow("mass zero with an exponent") << "200"
                                                << "0,000e-400"
                                                << "0,8" << Field::RestMass << K::NotPositive;
    QTest::newRow("length other separator") << "200"
                                            << "4"
                                            << "0.8" << Field::ProperLength << K::NotANumber;
    QTest::newRow("length grouped") << "200"
                                    << "4"
                                    << "1.000,5" << Field::ProperLength << K::NotANumber;
    QTest::newRow("acceleration overflows") << "1e308"
                                            << "1e-300"
                                            << "0,8" << Field::Force << K::AccelerationTooLarge;
    QTest::newRow("force checked first") << "x"
                                         << "0"
                                         << "y" << Field::Force << K::NotANumber;
}

void TestAccelerate::invalidInputsAreRefused()
{
    QFETCH(QString, force);
    QFETCH(QString, mass);
    QFETCH(QString, length);
    QFETCH(Field, field);
    QFETCH(InputProblem::Kind, kind);
    FieldStore s;
    s.setText(Field::Force, force.toStdString());
    s.setText(Field::RestMass, mass.toStdString());
    s.setText(Field::ProperLength, length.toStdString());
    const auto before = snapshot(s);
    FakeHost host;
    const RunResult result = Accelerate(s, host);
    QCOMPARE(result.outcome, RunOutcome::Refused);
    QCOMPARE(result.problem.field, field);
    QCOMPARE(result.problem.kind, kind);
    QCOMPARE(snapshot(s), before);
    QCOMPARE(host.calls, 0);
    QCOMPARE(host.settings(s), settingsOf(ControlState::Idle));
    QVERIFY(host.states.empty());
}

QTEST_APPLESS_MAIN(TestAccelerate)
#include "tst_accelerate.moc"
