#pragma once

#include "window/accessibility/DevicePixels.h"
#include "window/accessibility/ReadOnlyAccessibleText.h"

namespace tessivarne {

class SpinButton;

// For assistive tools: a spin box that offers "increase" and "decrease",
// whose value is the setting its steps move, and whose text is that value in
// words, which screen readers speak for a spin box in place of the number.
// The text is read-only and is not drawn: it has no selection, no caret and
// no place on the screen.
class SpinButtonAccessible : public DevicePixelAccessibleWidget,
                             public QAccessibleValueInterface,
                             public ReadOnlyAccessibleText {
public:
    explicit SpinButtonAccessible(SpinButton* button);

    void* interface_cast(QAccessible::InterfaceType t) override;
    QString text(QAccessible::Text t) const override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

    // The value.
    QVariant currentValue() const override;
    QVariant minimumValue() const override;
    QVariant maximumValue() const override;
    QVariant minimumStepSize() const override;
    // A tool sets a value as the user would: step by step, each step the
    // window's own, until the setting is there or a step no longer moves it
    // (a bound, or a spin button that is off).
    void setCurrentValue(const QVariant& value) override;

    // The text: the value in words.
    QString accessibleText() const override;

private:
    // More steps than any setting is away from any other.
    static constexpr int maxStepsToAValue = 32;

    SpinButton* button() const;
};

}  // namespace tessivarne
