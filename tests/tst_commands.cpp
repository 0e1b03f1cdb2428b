// Stop and the Initialize operation, on a store and a fake host.

#include "numbers/LocaleNumbers.h"
#include "simulation/Accelerate.h"
#include "tests/support/FakeHost.h"
#include "tests/support/UseLocale.h"
#include "window/commands/Commands.h"
#include "window/commands/Credits.h"

#include <QtTest>

using namespace tessivarne;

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

// Skips the pauses and handles nothing: the credits from end to end.
void playCredits(FieldStore& s)
{
    FakeHost host;
    QVERIFY(Credits(s, host));
}

}  // namespace

class TestCommands : public QObject {
    Q_OBJECT

private slots:
    void init() { QVERIFY(useLocale("de_DE")); }

    void stopTurnsOnlyStopOff();
    void initializeAfterStop();
    void initializeRestoresInputsOnlyAfterCredits_data();
    void initializeRestoresInputsOnlyAfterCredits();
};

void TestCommands::stopTurnsOnlyStopOff()
{
    FieldStore s;
    FakeHost host;
    Stop(s, host);
    QCOMPARE(text(s, Field::Text3), "1");
    // Only Stop goes off: the run shows Paused once its tick has completed.
    const std::map<Control, bool> stopping = {{Control::CommandButton2, false}};
    QCOMPARE(host.enabled, stopping);
    QVERIFY(host.locked.empty());
    QVERIFY(host.states.empty());
}

void TestCommands::initializeAfterStop()
{
    FieldStore s;
    s.setText(Field::Text2, "5");
    s.setText(Field::Text8, "1,50");
    s.setText(Field::Text4, "000");
    s.setText(Field::Text7, "");
    s.setText(Field::Text6, "10");
    runAndStop(s);
    QCOMPARE(text(s, Field::Label20), "3");

    FakeHost host;
    Initialize(s, host);
    for (Field f : {Field::Text9, Field::Text10, Field::Text11, Field::Text12, Field::Text13, Field::Text15,
                    Field::Text3, Field::Label17, Field::Label18, Field::Label20, Field::Label21})
        QCOMPARE(text(s, f), "0");
    // The mass and length displays show the inputs as typed, not formatted.
    QCOMPARE(text(s, Field::Label19), "5");
    QCOMPARE(text(s, Field::Label24), "1,50");
    QCOMPARE(text(s, Field::Text2), "5");
    // Masks and time factor are not reset.
    QCOMPARE(text(s, Field::Text4), "000");
    QCOMPARE(text(s, Field::Text7), "");
    QCOMPARE(text(s, Field::Text6), "10");
    const std::map<Control, bool> idle = {{Control::CommandButton1, true},
                                          {Control::mnuAbout, true},
                                          {Control::CommandButton2, false},
                                          {Control::CommandButton3, false},
                                          {Control::mnuInitialize, false}};
    QCOMPARE(host.enabled, idle);
    const std::map<Field, bool> editable = {
        {Field::Text1, false}, {Field::Text2, false}, {Field::Text8, false}};
    QCOMPARE(host.locked, editable);

    // A new run starts afresh: the first tick divides by the rest mass again.
    FakeHost again;
    again.actions[1] = [&] { Stop(s, again); };
    Accelerate(s, again);
    QCOMPARE(text(s, Field::Label20), "1");
    QCOMPARE(text(s, Field::Text9), "0,04");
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
    s.setText(Field::Text2, "3");
    s.setText(Field::Text8, "2");
    if (credits) {
        playCredits(s);
        QCOMPARE(text(s, Field::Text1), "Tessivarne");
    } else {
        s.setText(Field::Text1, force.toStdString());
        if (force == "150")
            runAndStop(s);
    }
    FakeHost host;
    Initialize(s, host);
    QCOMPARE(text(s, Field::Text1), force2);
    QCOMPARE(text(s, Field::Text2), mass2);
    QCOMPARE(text(s, Field::Text8), length2);
    QCOMPARE(text(s, Field::Label19), mass2);
    QCOMPARE(text(s, Field::Label24), length2);
    for (Field f : {Field::Label17, Field::Label18, Field::Label20, Field::Label21})
        QCOMPARE(text(s, f), "0");
}

QTEST_APPLESS_MAIN(TestCommands)
#include "tst_commands.moc"
