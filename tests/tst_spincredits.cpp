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
    QTest::newRow("SpinButton2") << Spinner::SpinButton2 << Field::Text4;
    QTest::newRow("SpinButton3") << Spinner::SpinButton3 << Field::Text5;
    QTest::newRow("SpinButton4") << Spinner::SpinButton4 << Field::Text14;
    QTest::newRow("SpinButton5") << Spinner::SpinButton5 << Field::Text7;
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
    s.setText(Field::Text1, "1000");  // 0,25 km/s^2
    runAndStop(s, 7);
    for (Spinner spinner :
         {Spinner::SpinButton2, Spinner::SpinButton3, Spinner::SpinButton4, Spinner::SpinButton5})
        for (int i = 0; i < 12; ++i)
            SpinDown(s, spinner);
    QCOMPARE(text(s, Field::Label17), "0,");
    QCOMPARE(text(s, Field::Label18), "2,");  // a little below 1,75 km/s
    QCOMPARE(text(s, Field::Label19), "4,");
    QCOMPARE(text(s, Field::Label24), "1,");
    QCOMPARE(text(s, Field::Label21), "7,");
    QCOMPARE(text(s, Field::Label20), "7");  // the stationary clock has no mask
}

void TestSpinCredits::accelerationSpinnerRedrawsBothDisplays()
{
    FieldStore s;
    runAndStop(s, 2);
    SpinUp(s, Spinner::SpinButton2);
    QCOMPARE(text(s, Field::Label17),
             QString::fromStdString(*FormatDisplay(s.text(Field::Text9), std::string(13, '0'))));
    QCOMPARE(text(s, Field::Label18),
             QString::fromStdString(*FormatDisplay(s.text(Field::Text10), std::string(13, '0'))));
    QCOMPARE(text(s, Field::Label18).size(), 2 + 13);
    SpinDown(s, Spinner::SpinButton2);
    QCOMPARE(text(s, Field::Label17).size(), 2 + 12);
    QCOMPARE(text(s, Field::Label18).size(), 2 + 12);
}

void TestSpinCredits::redrawAfterTheEndShowsTheLastVelocityBelowTheLimit()
{
    FieldStore s;
    s.setText(Field::Text1, "400000000");
    FakeHost host;
    QCOMPARE(Accelerate(s, host).outcome, RunOutcome::Ended);
    for (int i = 0; i < 12; ++i)
        SpinDown(s, Spinner::SpinButton2);
    const double shownVelocity = ReadNumber(s.text(Field::Label18)).value;
    QVERIFY(shownVelocity < speedLimit);
    QCOMPARE(text(s, Field::Label18), QString::fromStdString(*FormatDisplay(s.text(Field::Text10), "")));
    QCOMPARE(text(s, Field::Label17), QString::fromStdString(*FormatDisplay(s.text(Field::Text9), "")));
}

void TestSpinCredits::noRedrawWhileTheRunFlagIsZero()
{
    FieldStore s;
    runAndStop(s, 2);
    s.setText(Field::Text3, "0");  // as during a run or after the credits
    const std::string shown17 = s.text(Field::Label17), shown21 = s.text(Field::Label21);
    SpinUp(s, Spinner::SpinButton2);
    SpinDown(s, Spinner::SpinButton5);
    QCOMPARE(s.text(Field::Label17), shown17);
    QCOMPARE(s.text(Field::Label21), shown21);
    QCOMPARE(text(s, Field::Text4).size(), 13);
}

void TestSpinCredits::redrawAfterAnEndInTheFirstTick_data()
{
    QTest::addColumn<Spinner>("spinner");
    QTest::addColumn<bool>("up");
    // Label17, Label18, Label19, Label24, Label20 and Label21 after the step.
    QTest::addColumn<QStringList>("shown");
    // At the end: the acceleration of the tick that ended the run, 500000
    // km/s^2, with twelve places; the velocity and the time on board of no
    // tick, 0 as Initialize writes them; the mass and length displays
    // mirroring the inputs; the stationary clock.
    QTest::newRow("SpinButton2 up") << Spinner::SpinButton2 << true
                                    << QStringList{
                                           "500000,0000000000000", "0,0000000000000", "4", "0,8", "0", "0"};
    QTest::newRow("SpinButton2 down")
        << Spinner::SpinButton2 << false
        << QStringList{"500000,00000000000", "0,00000000000", "4", "0,8", "0", "0"};
    // The mirrors keep the inputs as typed: no tick has written a mass or a
    // length they could show.
    QTest::newRow("SpinButton3 up") << Spinner::SpinButton3 << true
                                    << QStringList{"500000,000000000000", "0", "4", "0,8", "0", "0"};
    QTest::newRow("SpinButton4 down")
        << Spinner::SpinButton4 << false << QStringList{"500000,000000000000", "0", "4", "0,8", "0", "0"};
    QTest::newRow("SpinButton5 up") << Spinner::SpinButton5 << true
                                    << QStringList{"500000,000000000000", "0", "4", "0,8", "0",
                                                   "0,0000000000000"};
    QTest::newRow("SpinButton5 down")
        << Spinner::SpinButton5 << false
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
    s.setText(Field::Text1, "2000000000");
    FakeHost host;
    QCOMPARE(Accelerate(s, host).outcome, RunOutcome::Ended);
    QCOMPARE(text(s, Field::Label17), "500000,000000000000");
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
    SpinUp(s, Spinner::SpinButton1);
    QCOMPARE(text(s, Field::Text6), "1000");
    QStringList seen;
    for (int i = 0; i < 4; ++i) {
        SpinDown(s, Spinner::SpinButton1);
        seen << text(s, Field::Text6);
    }
    QCOMPARE(seen, QStringList({"100", "10", "1", "1"}));
    SpinUp(s, Spinner::SpinButton1);
    QCOMPARE(text(s, Field::Text6), "10");
}

void TestSpinCredits::initializeLeavesMasksAndFactor()
{
    FieldStore s;
    SpinDown(s, Spinner::SpinButton1);
    SpinDown(s, Spinner::SpinButton3);
    runAndStop(s, 1);
    FakeHost host;
    Initialize(s, host);
    QCOMPARE(text(s, Field::Text6), "100");
    QCOMPARE(text(s, Field::Text5), QString(11, '0'));
    QCOMPARE(text(s, Field::Text4), QString(12, '0'));
}

void TestSpinCredits::creditsTypeEveryWord()
{
    FieldStore s;
    const std::string hidden[] = {s.text(Field::Text3), s.text(Field::Text4), s.text(Field::Text6),
                                  s.text(Field::Text9), s.text(Field::Text15)};
    FakeHost host;
    QVERIFY(Credits(s, host));
    QCOMPARE(host.calls, 64);
    QCOMPARE(host.pauses, std::vector<int>(64, creditsStepMilliseconds));
    const QList<QPair<Field, QString>> words = {
        {Field::Text1, "Tessivarne"}, {Field::Text2, "Brondimaxel"}, {Field::Text8, "v.1.2"},
        {Field::Label17, "Compiled"}, {Field::Label18, "by"},        {Field::Label19, "Korvandule"},
        {Field::Label24, "November"}, {Field::Label20, "2013"},      {Field::Label21, "Vesmor"}};
    for (const auto& [field, word] : words)
        QCOMPARE(text(s, field), word);
    const std::string after[] = {s.text(Field::Text3), s.text(Field::Text4), s.text(Field::Text6),
                                 s.text(Field::Text9), s.text(Field::Text15)};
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
            QCOMPARE(text(s, Field::Label19), "");
            if (step > 22)
                QCOMPARE(text(s, Field::Label24), "");
            ++checked;
        };
    }
    QVERIFY(Credits(s, host));
    QCOMPARE(checked, 16);
    QCOMPARE(text(s, Field::Text2), "Brondimaxel");
}

void TestSpinCredits::exitDuringCreditsStopsAtOnce()
{
    FieldStore s;
    FakeHost host;
    host.quitAt = 5;
    QVERIFY(!Credits(s, host));
    QCOMPARE(text(s, Field::Text1), "Tess");
    QCOMPARE(host.pauses.size(), std::size_t(4));
    // Stopped where it was: Initialize never came on.
    QCOMPARE(host.settings(s), settingsOf(ControlState::CreditsRunning));
}

QTEST_APPLESS_MAIN(TestSpinCredits)
#include "tst_spincredits.moc"
