// The spin buttons' steps and the credits animation, on a store and a fake
// host.

#include "simulation/Accelerate.h"
#include "simulation/NumberText.h"
#include "tests/support/ControlStateTable.h"
#include "tests/support/FakeHost.h"
#include "tests/support/UseLocale.h"
#include "window/commands/Commands.h"
#include "window/commands/Credits.h"

#include <QtTest>

using namespace tessivarne;

Q_DECLARE_METATYPE(tessivarne::Spinner)
Q_DECLARE_METATYPE(tessivarne::Field)

namespace {

QString text(const FieldStore& s, Field f)
{
    return QString::fromStdString(s.text(f));
}

void runAndStop(FieldStore& s, int ticks)
{
    FakeHost host;
    host.actions[ticks] = [&] { Stop(s, host); };
    QCOMPARE(Accelerate(s, host).outcome, RunOutcome::Paused);
}

}  // namespace

class TestSpinCredits : public QObject {
    Q_OBJECT

private slots:
    void init() { QVERIFY(useLocale("de_DE")); }

    void maskBounds_data();
    void maskBounds();
    void emptyMaskShowsWholeNumbersOnAPausedRun();
    void accelerationSpinnerRedrawsBothDisplays();
    void redrawAfterTheEndShowsTheLastVelocityBelowTheLimit();
    void noRedrawWhileTheRunFlagIsZero();
    void redrawAfterAnEndInTheFirstTick_data();
    void redrawAfterAnEndInTheFirstTick();
    void timeFactorBounds();
    void initializeLeavesMasksAndFactor();

    void creditsTypeEveryWord();
    void mirrorsStayEmptyWhileWordsTwoAndThreeAreTyped();
    void exitDuringCreditsStopsAtOnce();
};

void TestSpinCredits::maskBounds_data()
{
    QTest::addColumn<Spinner>("spinner");
    QTest::addColumn<Field>("mask");
    QTest::newRow("SpinButton2") << Spinner::AccelerationAndVelocityPlaces
                                 << Field::AccelerationAndVelocityMask;
    QTest::newRow("SpinButton3") << Spinner::MassPlaces << Field::MassMask;
    QTest::newRow("SpinButton4") << Spinner::LengthPlaces << Field::LengthMask;
    QTest::newRow("SpinButton5") << Spinner::TimeOnBoardPlaces << Field::TimeOnBoardMask;
}

void TestSpinCredits::maskBounds()
{
    QFETCH(Spinner, spinner);
    QFETCH(Field, mask);
    FieldStore s;
    SpinUp(s, spinner);
    QCOMPARE(text(s, mask), QString(13, '0'));
    SpinUp(s, spinner);
    QCOMPARE(text(s, mask), QString(13, '0'));
    for (int i = 0; i < 13; ++i)
        SpinDown(s, spinner);
    QCOMPARE(text(s, mask), "");
    SpinDown(s, spinner);
    QCOMPARE(text(s, mask), "");
    SpinUp(s, spinner);
    QCOMPARE(text(s, mask), "0");
}

void TestSpinCredits::emptyMaskShowsWholeNumbersOnAPausedRun()
{
    FieldStore s;
    s.setText(Field::Force, "1000");  // 0,25 km/s^2
    runAndStop(s, 7);
    for (Spinner spinner : {Spinner::AccelerationAndVelocityPlaces, Spinner::MassPlaces,
                            Spinner::LengthPlaces, Spinner::TimeOnBoardPlaces})
        for (int i = 0; i < 12; ++i)
            SpinDown(s, spinner);
    QCOMPARE(text(s, Field::AccelerationDisplay), "0,");
    QCOMPARE(text(s, Field::VelocityDisplay), "2,");  // a little below 1,75 km/s
    QCOMPARE(text(s, Field::MassDisplay), "4,");
    QCOMPARE(text(s, Field::LengthDisplay), "1,");
    QCOMPARE(text(s, Field::TimeOnBoardDisplay), "7,");
    QCOMPARE(text(s, Field::StationaryClock), "7");  // the stationary clock has no mask
}

void TestSpinCredits::accelerationSpinnerRedrawsBothDisplays()
{
    FieldStore s;
    runAndStop(s, 2);
    SpinUp(s, Spinner::AccelerationAndVelocityPlaces);
    QCOMPARE(text(s, Field::AccelerationDisplay),
             QString::fromStdString(*FormatDisplay(s.text(Field::Acceleration), std::string(13, '0'))));
    QCOMPARE(text(s, Field::VelocityDisplay),
             QString::fromStdString(*FormatDisplay(s.text(Field::Velocity), std::string(13, '0'))));
    QCOMPARE(text(s, Field::VelocityDisplay).size(), 2 + 13);
    SpinDown(s, Spinner::AccelerationAndVelocityPlaces);
    QCOMPARE(text(s, Field::AccelerationDisplay).size(), 2 + 12);
    QCOMPARE(text(s, Field::VelocityDisplay).size(), 2 + 12);
}

void TestSpinCredits::redrawAfterTheEndShowsTheLastVelocityBelowTheLimit()
{
    FieldStore s;
    s.setText(Field::Force, "400000000");
    FakeHost host;
    QCOMPARE(Accelerate(s, host).outcome, RunOutcome::Ended);
    for (int i = 0; i < 12; ++i)
        SpinDown(s, Spinner::AccelerationAndVelocityPlaces);
    const double shownVelocity = ReadNumber(s.text(Field::VelocityDisplay)).value;
    QVERIFY(shownVelocity < speedLimit);
    QCOMPARE(text(s, Field::VelocityDisplay),
             QString::fromStdString(*FormatDisplay(s.text(Field::Velocity), "")));
    QCOMPARE(text(s, Field::AccelerationDisplay),
             QString::fromStdString(*FormatDisplay(s.text(Field::Acceleration), "")));
}

void TestSpinCredits::noRedrawWhileTheRunFlagIsZero()
{
    FieldStore s;
    runAndStop(s, 2);
    s.setText(Field::RunFlag, "0");  // as during a run or after the credits
    const std::string shown17 = s.text(Field::AccelerationDisplay),
                      shown21 = s.text(Field::TimeOnBoardDisplay);
    SpinUp(s, Spinner::AccelerationAndVelocityPlaces);
    SpinDown(s, Spinner::TimeOnBoardPlaces);
    QCOMPARE(s.text(Field::AccelerationDisplay), shown17);
    QCOMPARE(s.text(Field::TimeOnBoardDisplay), shown21);
    QCOMPARE(text(s, Field::AccelerationAndVelocityMask).size(), 13);
}

void TestSpinCredits::redrawAfterAnEndInTheFirstTick_data()
{
    QTest::addColumn<Spinner>("spinner");
    QTest::addColumn<bool>("up");
    // Every display after the step, in the order of displayFields.
    QTest::addColumn<QStringList>("shown");
    // At the end: the acceleration of the tick that ended the run, 500000
    // km/s^2, with twelve places; the velocity and the time on board of no
    // tick, 0 as Initialize writes them; the mass and length displays
    // mirroring the inputs; the stationary clock.
    QTest::newRow("acceleration and velocity places up")
        << Spinner::AccelerationAndVelocityPlaces << true
        << QStringList{"500000,0000000000000", "0,0000000000000", "4", "0,8", "0", "0"};
    QTest::newRow("acceleration and velocity places down")
        << Spinner::AccelerationAndVelocityPlaces << false
        << QStringList{"500000,00000000000", "0,00000000000", "4", "0,8", "0", "0"};
    // The mirrors keep the inputs as typed: no tick has written a mass or a
    // length they could show.
    QTest::newRow("mass places up") << Spinner::MassPlaces << true
                                    << QStringList{"500000,000000000000", "0", "4", "0,8", "0", "0"};
    QTest::newRow("length places down")
        << Spinner::LengthPlaces << false << QStringList{"500000,000000000000", "0", "4", "0,8", "0", "0"};
    QTest::newRow("time on board places up")
        << Spinner::TimeOnBoardPlaces << true
        << QStringList{"500000,000000000000", "0", "4", "0,8", "0", "0,0000000000000"};
    QTest::newRow("time on board places down")
        << Spinner::TimeOnBoardPlaces << false
        << QStringList{"500000,000000000000", "0", "4", "0,8", "0", "0,00000000000"};
}

// A run that ends in its first tick has written the acceleration alone. A
// step of the places then shows each display of the mask with its value at
// the new places: the acceleration of the ending tick, and the velocity and
// time on board that the run started from, 0. The mass and length displays
// keep the inputs they mirror.
void TestSpinCredits::redrawAfterAnEndInTheFirstTick()
{
    QFETCH(Spinner, spinner);
    QFETCH(bool, up);
    QFETCH(QStringList, shown);
    // 2e9 N on 4 kg: the first acceleration is past the speed limit.
    FieldStore s;
    s.setText(Field::Force, "2000000000");
    FakeHost host;
    QCOMPARE(Accelerate(s, host).outcome, RunOutcome::Ended);
    QCOMPARE(text(s, Field::AccelerationDisplay), "500000,000000000000");
    if (up)
        SpinUp(s, spinner);
    else
        SpinDown(s, spinner);
    QStringList displays;
    for (Field display : displayFields)
        displays << text(s, display);
    QCOMPARE(displays, shown);
}

void TestSpinCredits::timeFactorBounds()
{
    FieldStore s;
    SpinUp(s, Spinner::TimeFactor);
    QCOMPARE(text(s, Field::TimeFactor), "1000");
    QStringList seen;
    for (int i = 0; i < 4; ++i) {
        SpinDown(s, Spinner::TimeFactor);
        seen << text(s, Field::TimeFactor);
    }
    QCOMPARE(seen, QStringList({"100", "10", "1", "1"}));
    SpinUp(s, Spinner::TimeFactor);
    QCOMPARE(text(s, Field::TimeFactor), "10");
}

void TestSpinCredits::initializeLeavesMasksAndFactor()
{
    FieldStore s;
    SpinDown(s, Spinner::TimeFactor);
    SpinDown(s, Spinner::MassPlaces);
    runAndStop(s, 1);
    FakeHost host;
    Initialize(s, host);
    QCOMPARE(text(s, Field::TimeFactor), "100");
    QCOMPARE(text(s, Field::MassMask), QString(11, '0'));
    QCOMPARE(text(s, Field::AccelerationAndVelocityMask), QString(12, '0'));
}

void TestSpinCredits::creditsTypeEveryWord()
{
    FieldStore s;
    const std::string hidden[] = {s.text(Field::RunFlag), s.text(Field::AccelerationAndVelocityMask),
                                  s.text(Field::TimeFactor), s.text(Field::Acceleration),
                                  s.text(Field::VelocitySum)};
    FakeHost host;
    QVERIFY(Credits(s, host));
    QCOMPARE(host.calls, 64);
    QCOMPARE(host.pauses, std::vector<int>(64, creditsStepMilliseconds));
    const QList<QPair<Field, QString>> words = {
        {Field::Force, "Tessivarne"},         {Field::RestMass, "Brondimaxel"},
        {Field::ProperLength, "v.1.2"},       {Field::AccelerationDisplay, "Compiled"},
        {Field::VelocityDisplay, "by"},       {Field::MassDisplay, "Korvandule"},
        {Field::LengthDisplay, "November"},   {Field::StationaryClock, "2013"},
        {Field::TimeOnBoardDisplay, "Vesmor"}};
    for (const auto& [field, word] : words)
        QCOMPARE(text(s, field), word);
    const std::string after[] = {s.text(Field::RunFlag), s.text(Field::AccelerationAndVelocityMask),
                                 s.text(Field::TimeFactor), s.text(Field::Acceleration),
                                 s.text(Field::VelocitySum)};
    QVERIFY(std::equal(std::begin(hidden), std::end(hidden), std::begin(after)));
    // CreditsShown: only Initialize is left.
    QCOMPARE(host.settings(s), settingsOf(ControlState::CreditsShown));
    QCOMPARE(host.states,
             (std::vector<ControlState>{ControlState::CreditsRunning, ControlState::CreditsShown}));
}

void TestSpinCredits::mirrorsStayEmptyWhileWordsTwoAndThreeAreTyped()
{
    FieldStore s;
    FakeHost host;
    // Steps 12 to 26 follow the characters of "Brondimaxel" and "v.1.2".
    int checked = 0;
    for (int step = 12; step <= 27; ++step) {
        host.actions[step] = [&, step] {
            QCOMPARE(text(s, Field::MassDisplay), "");
            if (step > 22)
                QCOMPARE(text(s, Field::LengthDisplay), "");
            ++checked;
        };
    }
    QVERIFY(Credits(s, host));
    QCOMPARE(checked, 16);
    QCOMPARE(text(s, Field::RestMass), "Brondimaxel");
}

void TestSpinCredits::exitDuringCreditsStopsAtOnce()
{
    FieldStore s;
    FakeHost host;
    host.quitAt = 5;
    QVERIFY(!Credits(s, host));
    QCOMPARE(text(s, Field::Force), "Tess");
    QCOMPARE(host.pauses.size(), std::size_t(4));
    // Stopped where it was: Initialize never came on.
    QCOMPARE(host.settings(s), settingsOf(ControlState::CreditsRunning));
}

QTEST_APPLESS_MAIN(TestSpinCredits)
#include "tst_spincredits.moc"
