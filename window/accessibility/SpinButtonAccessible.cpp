#include "window/accessibility/SpinButtonAccessible.h"

#include "window/form/SpinButton.h"

#include <QKeySequence>

namespace tessivarne {

SpinButtonAccessible::SpinButtonAccessible(SpinButton* button)
    : DevicePixelAccessibleWidget(button, QAccessible::SpinBox)
{ }

SpinButton* SpinButtonAccessible::button() const
{
    return static_cast<SpinButton*>(widget());
}

void* SpinButtonAccessible::interface_cast(QAccessible::InterfaceType t)
{
    if (t == QAccessible::ValueInterface)
        return static_cast<QAccessibleValueInterface*>(this);
    if (t == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
}

QString SpinButtonAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value)
        return button()->valueText();
    return QAccessibleWidget::text(t);
}

QStringList SpinButtonAccessible::actionNames() const
{
    QStringList names = QAccessibleWidget::actionNames();
    if (widget()->isEnabled())
        names << QAccessibleActionInterface::increaseAction() << QAccessibleActionInterface::decreaseAction();
    return names;
}

void SpinButtonAccessible::doAction(const QString& actionName)
{
    if (actionName == QAccessibleActionInterface::increaseAction())
        button()->stepUp();
    else if (actionName == QAccessibleActionInterface::decreaseAction())
        button()->stepDown();
    else
        QAccessibleWidget::doAction(actionName);
}

QStringList SpinButtonAccessible::keyBindingsForAction(const QString& actionName) const
{
    if (actionName == QAccessibleActionInterface::increaseAction())
        return {QKeySequence(Qt::Key_Up).toString(QKeySequence::NativeText)};
    if (actionName == QAccessibleActionInterface::decreaseAction())
        return {QKeySequence(Qt::Key_Down).toString(QKeySequence::NativeText)};
    return QAccessibleWidget::keyBindingsForAction(actionName);
}

QVariant SpinButtonAccessible::currentValue() const
{
    return button()->value();
}

QVariant SpinButtonAccessible::minimumValue() const
{
    return button()->minimum();
}

QVariant SpinButtonAccessible::maximumValue() const
{
    return button()->maximum();
}

QVariant SpinButtonAccessible::minimumStepSize() const
{
    return button()->smallestStep();
}

void SpinButtonAccessible::setCurrentValue(const QVariant& value)
{
    bool ok = false;
    const double wanted = value.toDouble(&ok);
    if (!ok)
        return;
    SpinButton* spin = button();
    for (int steps = 0; steps < maxStepsToAValue && spin->value() != wanted; ++steps) {
        const double before = spin->value();
        if (wanted > before)
            spin->stepUp();
        else
            spin->stepDown();
        const double after = spin->value();
        // Past the value wanted (the factor moves tenfold) or stuck.
        if (after == before || (after > wanted) != (before > wanted))
            break;
    }
}

QString SpinButtonAccessible::accessibleText() const
{
    return button()->valueText();
}

}  // namespace tessivarne
