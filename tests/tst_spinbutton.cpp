// The spin buttons: a press steps once, holding repeats, the keyboard and
// assistive tools step too, and a disabled one does nothing. To assistive
// tools each is a spin box whose value is the setting it moves, told in
// words and at each change.

#include "tests/support/ShownForm.h"
#include "tests/support/SpinArrows.h"
#include "tests/support/UseLocale.h"
#include "tests/support/WindowDriver.h"
#include "window/form/Form1.h"
#include "window/form/SpinButton.h"

#include <QAccessible>
#include <QSignalSpy>
#include <QTest>

using namespace tessivarne;

// The window's own spin buttons, with their sizes.
class TestSpinButton : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void spinPressSteps_data();
    void spinPressSteps();
    void spinRepeatsWhileHeld();
    void spinStopsWhenPointerLeaves();
    void spinKeyboard();
    void spinDisabledEmitsNothing();
    void spinDisabledWhileHeldStops();
    void accessibleSpinActions();
    void accessibleValue_data();
    void accessibleValue();
    void toolSetsAValue_data();
    void toolSetsAValue();

private:
    ShownForm m_form;
};

void TestSpinButton::initTestCase()
{
    QVERIFY(m_form.open());
}

void TestSpinButton::cleanupTestCase()
{
    m_form.close();
}

void TestSpinButton::spinPressSteps_data()
{
    addSpinArrowRows();
}

void TestSpinButton::spinPressSteps()
{
    QFETCH(QString, spin);
    QFETCH(bool, upper);

    auto* button = m_form->findChild<SpinButton*>(spin);
    QVERIFY(button);
    QSignalSpy ups(button, &SpinButton::spinUp);
    QSignalSpy downs(button, &SpinButton::spinDown);

    const QPoint at(button->width() / 2, upper ? button->height() / 4 : button->height() * 3 / 4);
    QTest::mousePress(button, Qt::LeftButton, {}, at);
    QCOMPARE(ups.count(), upper ? 1 : 0);
    QCOMPARE(downs.count(), upper ? 0 : 1);
    QTest::mouseRelease(button, Qt::LeftButton, {}, at);
    QCOMPARE(ups.count() + downs.count(), 1);
}

void TestSpinButton::spinRepeatsWhileHeld()
{
    auto* button = m_form.control<SpinButton>("SpinButton2");
    QSignalSpy ups(button, &SpinButton::spinUp);
    const QPoint up(button->width() / 2, 2);

    QTest::mousePress(button, Qt::LeftButton, {}, up);
    QCOMPARE(ups.count(), 1);
    // The first repeat comes after a pause, then they come quickly.
    QTRY_VERIFY_WITH_TIMEOUT(ups.count() >= 4, 5000);
    QTest::mouseRelease(button, Qt::LeftButton, {}, up);

    const int released = ups.count();
    QTest::qWait(300);
    QCOMPARE(ups.count(), released);
}

void TestSpinButton::spinStopsWhenPointerLeaves()
{
    auto* button = m_form.control<SpinButton>("SpinButton3");
    QSignalSpy ups(button, &SpinButton::spinUp);
    QSignalSpy downs(button, &SpinButton::spinDown);
    const QPoint up(button->width() / 2, 2);
    const QPoint down(button->width() / 2, button->height() - 2);

    QTest::mousePress(button, Qt::LeftButton, {}, up);
    QTest::mouseMove(button, down);
    const int left = ups.count();
    QTest::qWait(700);
    QCOMPARE(ups.count(), left);
    // Moving onto the other arrow does not step it.
    QCOMPARE(downs.count(), 0);
    QTest::mouseRelease(button, Qt::LeftButton, {}, down);
    QCOMPARE(downs.count(), 0);
}

void TestSpinButton::spinKeyboard()
{
    auto* button = m_form.control<SpinButton>("SpinButton5");
    QSignalSpy ups(button, &SpinButton::spinUp);
    QSignalSpy downs(button, &SpinButton::spinDown);

    QTest::keyClick(button, Qt::Key_Up);
    QTest::keyClick(button, Qt::Key_Up);
    QTest::keyClick(button, Qt::Key_Down);
    QCOMPARE(ups.count(), 2);
    QCOMPARE(downs.count(), 1);
}

void TestSpinButton::spinDisabledEmitsNothing()
{
    auto* button = m_form.control<SpinButton>("SpinButton4");
    QSignalSpy ups(button, &SpinButton::spinUp);
    QSignalSpy downs(button, &SpinButton::spinDown);

    const QImage enabledLook = button->grab().toImage();
    button->setEnabled(false);
    QVERIFY(button->grab().toImage() != enabledLook);

    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(button->width() / 2, 2));
    QTest::qWait(600);
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(button->width() / 2, 2));
    QTest::keyClick(button, Qt::Key_Up);
    QTest::keyClick(button, Qt::Key_Down);
    button->stepUp();
    button->stepDown();
    QCOMPARE(ups.count(), 0);
    QCOMPARE(downs.count(), 0);

    button->setEnabled(true);
    button->stepDown();
    QCOMPARE(downs.count(), 1);
}

void TestSpinButton::spinDisabledWhileHeldStops()
{
    auto* button = m_form.control<SpinButton>("SpinButton1");
    QSignalSpy downs(button, &SpinButton::spinDown);
    const QPoint down(button->width() / 2, button->height() - 2);

    QTest::mousePress(button, Qt::LeftButton, {}, down);
    QCOMPARE(downs.count(), 1);
    button->setEnabled(false);
    QTest::qWait(700);
    QCOMPARE(downs.count(), 1);

    QTest::mouseRelease(button, Qt::LeftButton, {}, down);
    button->setEnabled(true);
    QTest::mouseClick(button, Qt::LeftButton, {}, down);
    QCOMPARE(downs.count(), 2);
}

void TestSpinButton::accessibleSpinActions()
{
    auto* button = m_form.control<SpinButton>("SpinButton4");
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(button);
    QVERIFY(iface);
    QAccessibleActionInterface* actions = iface->actionInterface();
    QVERIFY(actions);
    const QStringList names = actions->actionNames();
    QVERIFY(names.contains(QAccessibleActionInterface::increaseAction()));
    QVERIFY(names.contains(QAccessibleActionInterface::decreaseAction()));

    QSignalSpy ups(button, &SpinButton::spinUp);
    QSignalSpy downs(button, &SpinButton::spinDown);
    actions->doAction(QAccessibleActionInterface::increaseAction());
    actions->doAction(QAccessibleActionInterface::decreaseAction());
    actions->doAction(QAccessibleActionInterface::decreaseAction());
    QCOMPARE(ups.count(), 1);
    QCOMPARE(downs.count(), 2);

    button->setEnabled(false);
    QVERIFY(!actions->actionNames().contains(QAccessibleActionInterface::increaseAction()));
    actions->doAction(QAccessibleActionInterface::increaseAction());
    QCOMPARE(ups.count(), 1);
    button->setEnabled(true);
}

void TestSpinButton::accessibleValue_data()
{
    // The keys pressed on the spin button ("d" Down, "u" Up), and the
    // setting it has then, in numbers and in words, with every value told
    // on the way.
    QTest::addColumn<QString>("spin");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<double>>("told");

    QTest::newRow("the factor at start") << "SpinButton1"
                                         << "" << 1000.0 << "1000" << QList<double>{};
    QTest::newRow("the factor one down") << "SpinButton1"
                                         << "d" << 100.0 << "100" << QList<double>{100};
    QTest::newRow("the factor to its lowest") << "SpinButton1"
                                              << "dddd" << 1.0 << "1" << QList<double>{100, 10, 1};
    QTest::newRow("the factor at its highest") << "SpinButton1"
                                               << "u" << 1000.0 << "1000" << QList<double>{};
    QTest::newRow("the factor down and up") << "SpinButton1"
                                            << "du" << 1000.0 << "1000" << QList<double>{100, 1000};
    QTest::newRow("places at start") << "SpinButton2"
                                     << "" << 12.0 << "12 decimal places" << QList<double>{};
    QTest::newRow("places one down") << "SpinButton3"
                                     << "d" << 11.0 << "11 decimal places" << QList<double>{11};
    QTest::newRow("places to the most") << "SpinButton4"
                                        << "uu" << 13.0 << "13 decimal places" << QList<double>{13};
    QTest::newRow("one place") << "SpinButton5" << QString(11, u'd') << 1.0 << "1 decimal place"
                               << QList<double>{11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1};
    QTest::newRow("no places") << "SpinButton2" << QString(14, u'd') << 0.0 << "0 decimal places"
                               << QList<double>{11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0};
}

void TestSpinButton::accessibleValue()
{
    QFETCH(QString, spin);
    QFETCH(QString, keys);
    QFETCH(double, value);
    QFETCH(QString, text);
    QVERIFY(useLocale("de_DE"));
    WindowDriver w;
    auto* button = w.form.findChild<SpinButton*>(spin);
    QVERIFY(button);

    for (const QChar k : keys)
        QTest::keyClick(button, k == u'u' ? Qt::Key_Up : Qt::Key_Down);

    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(button);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::SpinBox);
    QAccessibleValueInterface* values = iface->valueInterface();
    QVERIFY(values);
    QCOMPARE(values->currentValue().toDouble(), value);
    const bool factor = spin == "SpinButton1";
    QCOMPARE(values->minimumValue().toDouble(), factor ? 1.0 : 0.0);
    QCOMPARE(values->maximumValue().toDouble(), factor ? 1000.0 : 13.0);
    QCOMPARE(values->minimumStepSize().toDouble(), factor ? 9.0 : 1.0);
    // The setting in words, which screen readers speak for a spin box.
    QAccessibleTextInterface* words = iface->textInterface();
    QVERIFY(words);
    QCOMPARE(words->text(0, -1), text);
    QCOMPARE(words->characterCount(), text.size());
    QCOMPARE(iface->text(QAccessible::Value), text);
    // The name says what is set, whatever the setting.
    QVERIFY(!iface->text(QAccessible::Name).isEmpty());
    QVERIFY(!iface->text(QAccessible::Name).contains(text));
}

void TestSpinButton::toolSetsAValue_data()
{
    QTest::addColumn<QString>("spin");
    QTest::addColumn<double>("wanted");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("field");

    QTest::newRow("places down") << "SpinButton2" << 5.0 << true << 5.0 << "00000";
    QTest::newRow("places up") << "SpinButton3" << 13.0 << true << 13.0 << "0000000000000";
    QTest::newRow("places past the most") << "SpinButton4" << 20.0 << true << 13.0 << "0000000000000";
    QTest::newRow("places below none") << "SpinButton5" << -1.0 << true << 0.0 << "";
    QTest::newRow("places, spin button off") << "SpinButton2" << 5.0 << false << 12.0 << "000000000000";
    QTest::newRow("a factor") << "SpinButton1" << 10.0 << true << 10.0 << "10";
    QTest::newRow("the lowest factor") << "SpinButton1" << 1.0 << true << 1.0 << "1";
    QTest::newRow("past the highest factor") << "SpinButton1" << 5000.0 << true << 1000.0 << "1000";
    // No setting of its own: the steps stop once they have passed it.
    QTest::newRow("between two factors") << "SpinButton1" << 50.0 << true << 10.0 << "10";
}

void TestSpinButton::toolSetsAValue()
{
    QFETCH(QString, spin);
    QFETCH(double, wanted);
    QFETCH(bool, enabled);
    QFETCH(double, value);
    QFETCH(QString, field);
    QVERIFY(useLocale("de_DE"));
    WindowDriver w;
    auto* button = w.form.findChild<SpinButton*>(spin);
    QVERIFY(button);
    button->setEnabled(enabled);
    // The spin button by its control name.
    const Spinner spinners[] = {Spinner::SpinButton1, Spinner::SpinButton2, Spinner::SpinButton3,
                                Spinner::SpinButton4, Spinner::SpinButton5};
    const Spinner spinner = spinners[spin.right(1).toInt() - 1];

    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(button);
    QVERIFY(iface && iface->valueInterface());
    iface->valueInterface()->setCurrentValue(wanted);

    QCOMPARE(iface->valueInterface()->currentValue().toDouble(), value);
    // The store moved as the steps move it.
    QCOMPARE(QString::fromStdString(w.controller.store().text(spinnerField(spinner))), field);
}

QTEST_MAIN(TestSpinButton)
#include "tst_spinbutton.moc"
