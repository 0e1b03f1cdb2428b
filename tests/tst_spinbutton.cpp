// The spin buttons: a press steps once, holding repeats, the keyboard and
// assistive tools step too, and a disabled one does nothing.

#include "tests/support/SpinArrows.h"
#include "window/Form1.h"
#include "window/SpinButton.h"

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

private:
    template <typename T>
    T* control(const char* name)
    {
        return m_form->findChild<T*>(QLatin1String(name));
    }

    Form1* m_form = nullptr;
};

void TestSpinButton::initTestCase()
{
    m_form = new Form1;
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form));
}

void TestSpinButton::cleanupTestCase()
{
    delete m_form;
    m_form = nullptr;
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
    auto* button = control<SpinButton>("SpinButton2");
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
    auto* button = control<SpinButton>("SpinButton3");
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
    auto* button = control<SpinButton>("SpinButton5");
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
    auto* button = control<SpinButton>("SpinButton4");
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
    auto* button = control<SpinButton>("SpinButton1");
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
    auto* button = control<SpinButton>("SpinButton4");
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

QTEST_MAIN(TestSpinButton)
#include "tst_spinbutton.moc"
