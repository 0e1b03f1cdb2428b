// What the displays tell assistive tools of their changes: each change at
// once when the last telling is long enough ago, a few a second at most
// while they change quickly, and their final texts once when a run or the
// credits stop. And what the other controls tell: each new setting of a
// spin button, and the summary a pause or an end gives the button that
// takes the focus, before it takes it, and nothing more during a run. The
// same for the plots of the chart, whose descriptions tell their latest
// values.
//
// Qt tells assistive tools anything only while its accessibility bridge is
// on: the test runs on the desktop that tests/session.sh --a11y provides.
// What the displays tell is caught here before it reaches the bus.

#include "tests/support/UseLocale.h"
#include "tests/support/WindowDriver.h"
#include "window/accessibility/AccessibleInterfaces.h"
#include "window/chart/ChartCanvas.h"
#include "window/chart/ChartWindow.h"
#include "window/form/DisplayLabel.h"
#include "window/form/Form1.h"
#include "window/form/SpinButton.h"

#include <QAccessible>
#include <QAction>
#include <QtTest>

using namespace tessivarne;

namespace {

struct Told {
    QObject* display;
    QString removed;
    QString inserted;
};

QList<Told> told;

// The other events, in order: a value, a description or the focus.
struct Other {
    QAccessible::Event type;
    QObject* object;
    double value;  // of a value change
};
QList<Other> others;
// The plots' descriptions told: which plot, and what it said then.
QList<QPair<QString, QString>> described;

void noteTold(QAccessibleEvent* event)
{
    if (event->type() == QAccessible::DescriptionChanged && event->accessibleInterface()
        && event->accessibleInterface()->role() == QAccessible::Chart) {
        QAccessibleInterface* plot = event->accessibleInterface();
        described << qMakePair(plot->text(QAccessible::Name), plot->text(QAccessible::Description));
    } else if (event->type() == QAccessible::TextUpdated) {
        auto* update = static_cast<QAccessibleTextUpdateEvent*>(event);
        told << Told{event->object(), update->textRemoved(), update->textInserted()};
    } else if (event->type() == QAccessible::ValueChanged) {
        others << Other{event->type(), event->object(),
                        static_cast<QAccessibleValueChangeEvent*>(event)->value().toDouble()};
    } else if (event->type() == QAccessible::DescriptionChanged || event->type() == QAccessible::Focus) {
        others << Other{event->type(), event->object(), 0};
    }
}

QList<double> valuesToldBy(QObject* object)
{
    QList<double> values;
    for (const Other& o : others)
        if (o.type == QAccessible::ValueChanged && o.object == object)
            values << o.value;
    return values;
}

// The events of the buttons and their order: "d" a new description, "f"
// the focus, with the button's name ("CommandButton1 d"). The toolkit may
// tell the same focus twice running: it counts once.
QStringList buttonEvents()
{
    QStringList events;
    for (const Other& o : others) {
        if (o.type == QAccessible::ValueChanged || !o.object->objectName().startsWith(u"CommandButton"))
            continue;
        const QString event =
            o.object->objectName() + QLatin1String(o.type == QAccessible::Focus ? " f" : " d");
        if (events.isEmpty() || events.last() != event || o.type != QAccessible::Focus)
            events << event;
    }
    return events;
}

QStringList toldBy(QObject* display)
{
    QStringList texts;
    for (const Told& t : told)
        if (t.display == display)
            texts << t.inserted;
    return texts;
}

}  // namespace

class TestAnnouncements : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void changedTextIsToldAsATextUpdate();
    void quickChangesAreHeldBack();
    void announceNowTellsAtOnce();
    void finalTextsAreToldOnce_data();
    void finalTextsAreToldOnce();
    void spinSettingsAreToldAsValues_data();
    void spinSettingsAreToldAsValues();
    void summaryIsToldBeforeTheFocus_data();
    void summaryIsToldBeforeTheFocus();
    void plotsTellTheirValuesAtTheChartsPace();

private:
    QAccessible::UpdateHandler m_previous = nullptr;
};

void TestAnnouncements::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs the desktop of tests/session.sh --a11y");
    installAccessibleInterfaces();
    // The bridge comes on once it has found the accessibility bus.
    QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 10000);
}

void TestAnnouncements::init()
{
    QVERIFY(useLocale("de_DE"));
    told.clear();
    others.clear();
    described.clear();
    m_previous = QAccessible::installUpdateHandler(noteTold);
}

void TestAnnouncements::cleanup()
{
    QAccessible::installUpdateHandler(m_previous);
}

// A display's changed text is told as a text update (the old text removed,
// the new one inserted): that is how the accessibility bus passes on the
// value of static text.
void TestAnnouncements::changedTextIsToldAsATextUpdate()
{
    Form1 form;
    // Making the form tells of its inputs: Qt 6.4 tells the maximum length
    // they are given as a text update, of the same text.
    told.clear();
    DisplayLabel* label = form.Label20;
    // Before the window is shown there is no one to tell.
    label->setText(QStringLiteral("7"));
    QCOMPARE(told.size(), 0);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    label->setText(QStringLiteral("12,5"));
    label->setText(QStringLiteral("12,5"));
    QCOMPARE(told.size(), 1);
    QCOMPARE(told[0].display, label);
    QCOMPARE(told[0].removed, QStringLiteral("7"));
    QCOMPARE(told[0].inserted, QStringLiteral("12,5"));

    // The same text again tells nothing, now or later.
    QTest::qWait(DisplayLabel::announceIntervalMs * 2);
    QCOMPARE(told.size(), 1);
}

void TestAnnouncements::quickChangesAreHeldBack()
{
    Form1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    DisplayLabel* label = form.Label18;

    QElapsedTimer clock;
    clock.start();
    for (int i = 1; i <= 50; ++i)
        label->setText(QString::number(i));
    const qint64 changing = clock.elapsed();
    // The first change is told at once; those that follow it within the
    // interval wait for its end, and then only the text shown is told.
    QVERIFY(!told.isEmpty());
    QCOMPARE(toldBy(label).first(), QStringLiteral("1"));
    QVERIFY(toldBy(label).size() <= 1 + changing / DisplayLabel::announceIntervalMs);
    QTRY_COMPARE_WITH_TIMEOUT(toldBy(label).last(), QStringLiteral("50"),
                              DisplayLabel::announceIntervalMs * 4);
    const int afterwards = int(told.size());
    QTest::qWait(DisplayLabel::announceIntervalMs * 2);
    QCOMPARE(told.size(), afterwards);
    QCOMPARE(told.last().removed,
             toldBy(label).size() > 1 ? toldBy(label).at(toldBy(label).size() - 2) : QStringLiteral("0"));
}

void TestAnnouncements::announceNowTellsAtOnce()
{
    Form1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    DisplayLabel* label = form.Label21;

    label->setText(QStringLiteral("1"));
    label->setText(QStringLiteral("2"));
    label->setText(QStringLiteral("3"));
    label->announceNow();
    QCOMPARE(toldBy(label), (QStringList{"1", "3"}));
    label->announceNow();  // nothing new to tell
    QTest::qWait(DisplayLabel::announceIntervalMs * 2);
    QCOMPARE(toldBy(label), (QStringList{"1", "3"}));
}

void TestAnnouncements::finalTextsAreToldOnce_data()
{
    QTest::addColumn<QString>("ending");
    QTest::newRow("Stop") << "Stop";
    QTest::newRow("the speed limit") << "the speed limit";
    QTest::newRow("the credits") << "the credits";
}

void TestAnnouncements::finalTextsAreToldOnce()
{
    QFETCH(QString, ending);
    WindowDriver w;
    QVERIFY(QTest::qWaitForWindowExposed(&w.form));

    QElapsedTimer clock;
    clock.start();
    if (ending == "Stop") {
        w.runAndStop(1500);
    } else if (ending == "the speed limit") {
        // A force that reaches the limit within a few hundred ticks.
        w.controller.store().setText(Field::Force, "4000000");
        w.click(w.form.CommandButton1);
        QVERIFY(w.form.CommandButton3->isEnabled() && !w.form.CommandButton1->isEnabled());
    } else {
        w.form.mnuAbout->trigger();
    }
    const qint64 took = clock.elapsed();

    // Told by the time the command returns, each display its final text,
    // once; the quick changes before it no more than a few a second.
    const qsizetype byTheEnd = told.size();
    for (DisplayLabel* display : displaysOf(w.form)) {
        const QStringList texts = toldBy(display);
        const QString name = display->objectName();
        QVERIFY2(!texts.isEmpty() && texts.last() == display->text(), qPrintable(name));
        for (qsizetype i = 1; i < texts.size(); ++i)
            QVERIFY2(texts.at(i) != texts.at(i - 1), qPrintable(name));
        QVERIFY2(
            texts.size() <= 2 + took / DisplayLabel::announceIntervalMs,
            qPrintable(QStringLiteral("%1 told %2 texts in %3 ms").arg(name).arg(texts.size()).arg(took)));
    }
    QTest::qWait(DisplayLabel::announceIntervalMs * 2);
    QCOMPARE(told.size(), byTheEnd);
}

void TestAnnouncements::spinSettingsAreToldAsValues_data()
{
    // The keys pressed on the spin button ("d" Down, "u" Up), and the
    // values told: each change, and nothing where a bound stops the step.
    QTest::addColumn<QString>("spin");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QList<double>>("values");
    QTest::newRow("the factor down") << "SpinButton1"
                                     << "d" << QList<double>{100};
    QTest::newRow("the factor past its lowest") << "SpinButton1"
                                                << "dddd" << QList<double>{100, 10, 1};
    QTest::newRow("the factor past its highest") << "SpinButton1"
                                                 << "u" << QList<double>{};
    QTest::newRow("the factor down and up") << "SpinButton1"
                                            << "du" << QList<double>{100, 1000};
    QTest::newRow("places down") << "SpinButton2"
                                 << "dd" << QList<double>{11, 10};
    QTest::newRow("places past the most") << "SpinButton5"
                                          << "uu" << QList<double>{13};
}

void TestAnnouncements::spinSettingsAreToldAsValues()
{
    QFETCH(QString, spin);
    QFETCH(QString, keys);
    QFETCH(QList<double>, values);
    WindowDriver w;
    QVERIFY(QTest::qWaitForWindowExposed(&w.form));
    auto* button = w.form.findChild<SpinButton*>(spin);
    QVERIFY(button);

    for (const QChar k : keys)
        QTest::keyClick(button, k == u'u' ? Qt::Key_Up : Qt::Key_Down);
    QCOMPARE(valuesToldBy(button), values);
}

void TestAnnouncements::summaryIsToldBeforeTheFocus_data()
{
    QTest::addColumn<QString>("ending");
    // The buttons' events from the click that starts: the button that takes
    // the focus gets its new description first, so that a screen reader
    // speaks them together; nothing changes while the run goes on.
    QTest::addColumn<QStringList>("events");
    QTest::newRow("Stop") << "Stop"
                          << QStringList{"CommandButton1 f", "CommandButton2 f", "CommandButton1 d",
                                         "CommandButton1 f"};
    QTest::newRow("the speed limit") << "the speed limit"
                                     << QStringList{"CommandButton1 f", "CommandButton2 f",
                                                    "CommandButton3 d", "CommandButton3 f"};
    QTest::newRow("the credits") << "the credits" << QStringList{"CommandButton3 d", "CommandButton3 f"};
    // Continuing gives the first button back its own description before
    // the run goes on; a fresh start likewise the second one.
    QTest::newRow("Stop and continue")
        << "Stop and continue"
        << QStringList{"CommandButton1 f", "CommandButton2 f", "CommandButton1 d", "CommandButton1 f",
                       "CommandButton1 d", "CommandButton2 f", "CommandButton1 d", "CommandButton1 f"};
    QTest::newRow("the speed limit and Initialize")
        << "the speed limit and Initialize"
        << QStringList{"CommandButton1 f", "CommandButton2 f", "CommandButton3 d", "CommandButton3 f",
                       "CommandButton3 d"};
}

void TestAnnouncements::summaryIsToldBeforeTheFocus()
{
    QFETCH(QString, ending);
    QFETCH(QStringList, events);
    WindowDriver w;
    w.form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w.form));
    others.clear();

    if (ending.startsWith(u"Stop")) {
        // Long enough for the displays to be refreshed many times.
        w.runAndStop(300);
        if (ending == "Stop and continue")
            w.runAndStop(600);
    } else if (ending.startsWith(u"the speed limit")) {
        w.controller.store().setText(Field::Force, "4000000");
        w.click(w.form.CommandButton1);
        if (ending == "the speed limit and Initialize")
            w.click(w.form.CommandButton3);
    } else {
        w.form.mnuAbout->trigger();
    }
    QCOMPARE(buttonEvents().join(u", "), events.join(u", "));
}

void TestAnnouncements::plotsTellTheirValuesAtTheChartsPace()
{
    // A run at k = 1000 with the chart shown: the plots are drawn up to 60
    // times a second, their descriptions told at most twice, and once more
    // when the run stops, with the values at the tick where it stopped.
    WindowDriver w;
    QVERIFY(QTest::qWaitForWindowExposed(&w.form));
    w.form.mnuChart->trigger();
    ChartWindow* chart = w.controller.chart().window();
    QVERIFY(QTest::qWaitForWindowExposed(chart));
    described.clear();
    QElapsedTimer clock;
    clock.start();
    w.runAndStop(2000);
    const qint64 took = clock.elapsed();

    const QStringList plots{"Velocity", "Inertial mass", "Length seen from the stationary system",
                            "Time on board"};
    for (const QString& plot : plots) {
        QStringList said;
        for (const auto& d : described) {
            if (d.first == plot)
                said << d.second;
        }
        QVERIFY2(!said.isEmpty(), qPrintable(plot));
        QVERIFY2(
            said.size() <= 2 + took / ChartCanvas::tellIntervalMs,
            qPrintable(QStringLiteral("%1 told %2 times in %3 ms").arg(plot).arg(said.size()).arg(took)));
        QVERIFY2(said.last().startsWith(QStringLiteral("At 2000 s of stationary time: ")),
                 qPrintable(said.last()));
    }
}

QTEST_MAIN(TestAnnouncements)
#include "tst_announcements.moc"
