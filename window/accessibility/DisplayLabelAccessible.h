#pragma once

#include "window/accessibility/DevicePixels.h"
#include "window/accessibility/ReadOnlyAccessibleText.h"

namespace tessivarne {

class DisplayLabel;

// What assistive tools see of a read-out: static text whose name says what
// is shown (set with setAccessibleName), whose description gives the unit,
// which is labelled by its caption, and whose text is exactly the label's
// text, all of it also where a long one is drawn cut short (its characters
// past the ellipsis have no place). The text goes through the text
// interface: the desktop's accessibility bus passes on the text of static
// text, not its value.
class DisplayLabelAccessible : public DevicePixelAccessibleWidget, public ReadOnlyAccessibleText {
public:
    explicit DisplayLabelAccessible(DisplayLabel* label);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match = QAccessible::AllRelations) const override;
    void* interface_cast(QAccessible::InterfaceType t) override;

    // The text: read-only, one line, no selection and no caret; its
    // characters where they are drawn, in the screen's device pixels as the
    // accessibility bus counts them.
    QString accessibleText() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;

private:
    DisplayLabel* label() const;
};

}  // namespace tessivarne
