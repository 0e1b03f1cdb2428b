// What a screen reader says on the button that takes the focus when a run
// pauses or ends, or the credits have been typed: what happened, and the
// figures as the displays show them, in their places and the user's locale.
// The button's own description follows; the other button keeps its own.

#include "tests/support/UseLocale.h"
#include "tests/support/WindowDriver.h"
#include "window/form/SpinButton.h"
#include "window/presentation/RunSummary.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QtTest>

using namespace tessivarne;

namespace {

// What assistive tools read as a widget's description.
QString descriptionOf(QWidget* widget)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    return iface ? iface->text(QAccessible::Description) : QString();
}

// The figures as a user hears them, from what the displays show.
QString figuresOf(const Form1& form)
{
    return QStringLiteral(
               "Stationary time %1 seconds, velocity %2 kilometres per second, inertial mass %3 "
               "kilograms, length %4 metres, time on board %5 seconds.")
        .arg(form.Label20->text(), form.Label18->text(), form.Label19->text(), form.Label24->text(),
             form.Label21->text());
}

const QString accelerateDoes = QStringLiteral("Start or continue the run");
const QString initializeDoes = QStringLiteral("Start afresh");

}  // namespace

class TestSummary : public QObject {
    Q_OBJECT

private slots:
    void summaryOnTheFocusedButton_data();
    void summaryOnTheFocusedButton();
    void summaryFollowsThePlaces();
    void summaryGoesWithItsState_data();
    void summaryGoesWithItsState();
    void endReasonsAreTold_data();
    void endReasonsAreTold();
};

void TestSummary::summaryOnTheFocusedButton_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("ending");
    QTest::addColumn<QString>("separator");  // of the figures, "" for the credits
    for (const char* locale : {"de_DE", "en_US"}) {
        const QString separator = QLatin1String(locale) == "de_DE" ? "," : ".";
        QTest::addRow("Stop, %s", locale) << locale << "Stop" << separator;
        QTest::addRow("the speed limit, %s", locale) << locale << "the speed limit" << separator;
    }
    QTest::newRow("the credits") << "de_DE"
                                 << "the credits" << QString();
}

void TestSummary::summaryOnTheFocusedButton()
{
    QFETCH(QString, locale);
    QFETCH(QString, ending);
    QFETCH(QString, separator);
    QVERIFY(useLocale(locale.toStdString()));
    WindowDriver w;
    w.form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w.form));

    QString expected;
    QPushButton* focused = nullptr;
    QPushButton* other = nullptr;
    QString otherDoes;
    if (ending == "Stop") {
        w.runAndStop(3);
        expected = "Paused. " + figuresOf(w.form) + ' ' + accelerateDoes;
        focused = w.form.CommandButton1;
        other = w.form.CommandButton3;
        otherDoes = initializeDoes;
    } else if (ending == "the speed limit") {
        w.controller.store().setText(Field::Force, "400000000");
        w.click(w.form.CommandButton1);
        expected = "The speed of light is reached. " + figuresOf(w.form) + ' ' + initializeDoes;
        focused = w.form.CommandButton3;
        other = w.form.CommandButton1;
        otherDoes = accelerateDoes;
    } else {
        w.form.mnuAbout->trigger();
        expected =
            "Tessivarne Brondimaxel v.1.2 Compiled by Korvandule November 2013 Vesmor. " + initializeDoes;
        focused = w.form.CommandButton3;
        other = w.form.CommandButton1;
        otherDoes = accelerateDoes;
    }
    QCOMPARE(QApplication::focusWidget(), focused);
    QCOMPARE(descriptionOf(focused), expected);
    QCOMPARE(descriptionOf(other), otherDoes);
    // The figures are the displays' own texts, in the user's locale.
    if (!separator.isEmpty()) {
        QVERIFY2(w.form.Label18->text().contains(separator), qPrintable(w.form.Label18->text()));
        QVERIFY(descriptionOf(focused).contains(w.form.Label18->text() + " kilometres per second"));
    }
}

void TestSummary::summaryFollowsThePlaces()
{
    // A paused run shown with fewer places is told with them.
    QVERIFY(useLocale("de_DE"));
    WindowDriver w;
    w.form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w.form));
    w.runAndStop(3);
    const QString before = w.form.Label18->text();

    for (int i = 0; i < 4; ++i)
        QTest::keyClick(w.form.SpinButton2, Qt::Key_Down);

    const QString after = w.form.Label18->text();
    QCOMPARE(after.size(), before.size() - 4);
    QCOMPARE(descriptionOf(w.form.CommandButton1), "Paused. " + figuresOf(w.form) + ' ' + accelerateDoes);
    QVERIFY(!descriptionOf(w.form.CommandButton1).contains(before));
}

void TestSummary::summaryGoesWithItsState_data()
{
    QTest::addColumn<QString>("then");
    QTest::newRow("continue") << "continue";
    QTest::newRow("Initialize after a pause") << "Initialize after a pause";
    QTest::newRow("Initialize after the end") << "Initialize after the end";
    QTest::newRow("Initialize after the credits") << "Initialize after the credits";
}

void TestSummary::summaryGoesWithItsState()
{
    // Once the state that told it is left, both buttons say again only what
    // they do: a running or fresh window has no figures to tell.
    QFETCH(QString, then);
    QVERIFY(useLocale("de_DE"));
    WindowDriver w;
    w.form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w.form));
    QString duringTheRun;

    if (then == "continue") {
        w.runAndStop(2);
        w.runAndStop(4, [&] { duringTheRun = descriptionOf(w.form.CommandButton1); });
        QCOMPARE(duringTheRun, accelerateDoes);
        w.click(w.form.CommandButton3);
    } else if (then == "Initialize after a pause") {
        w.runAndStop(2);
        w.click(w.form.CommandButton3);
    } else if (then == "Initialize after the end") {
        w.controller.store().setText(Field::Force, "400000000");
        w.click(w.form.CommandButton1);
        w.click(w.form.CommandButton3);
    } else {
        w.form.mnuAbout->trigger();
        w.form.mnuInitialize->trigger();
    }
    QCOMPARE(descriptionOf(w.form.CommandButton1), accelerateDoes);
    QCOMPARE(descriptionOf(w.form.CommandButton3), initializeDoes);
    QCOMPARE(descriptionOf(w.form.CommandButton2), QStringLiteral("Pause the run"));
}

void TestSummary::endReasonsAreTold_data()
{
    QTest::addColumn<int>("reason");
    QTest::addColumn<QString>("told");
    QTest::newRow("the speed limit") << int(EndReason::SpeedLimit) << "The speed of light is reached.";
    QTest::newRow("a mass too large")
        << int(EndReason::MassTooLarge)
        << "The run ended at tick 9424771, before the speed limit: the inertial mass no longer fits a double "
           "(above 1.8E+308 kg).";
    QTest::newRow("a sum too large")
        << int(EndReason::SumTooLarge)
        << "The run ended at tick 9424771: the velocity sum no longer fits the exact "
           "decimal type (its magnitude would pass 7,9E+28 km/s).";
    QTest::newRow("not computable")
        << int(EndReason::NotComputable)
        << "The run ended at tick 9424771, before the speed limit: a value could not "
           "be computed.";
}

void TestSummary::endReasonsAreTold()
{
    // Why the run ended comes first, in the words the runner uses, then the
    // figures.
    QFETCH(int, reason);
    QFETCH(QString, told);
    QVERIFY(useLocale("de_DE"));
    Form1 form;
    FieldStore store;
    store.setText(Field::StationaryClock, "9424770");
    form.Label18->setText(QStringLiteral("299999,999999999999"));
    form.Label20->setText(QStringLiteral("9424770"));
    QCOMPARE(RunSummary::ended(form, EndReason(reason), store), told + ' ' + figuresOf(form));
}

QTEST_MAIN(TestSummary)
#include "tst_summary.moc"
