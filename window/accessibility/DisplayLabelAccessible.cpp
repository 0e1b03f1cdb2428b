#include "window/accessibility/DisplayLabelAccessible.h"

#include "window/form/DisplayLabel.h"

#include <algorithm>

namespace tessivarne {

DisplayLabelAccessible::DisplayLabelAccessible(DisplayLabel* label)
    : DevicePixelAccessibleWidget(label, QAccessible::StaticText)
{ }

DisplayLabel* DisplayLabelAccessible::label() const
{
    return static_cast<DisplayLabel*>(widget());
}

QString DisplayLabelAccessible::text(QAccessible::Text t) const
{
    switch (t) {
    case QAccessible::Value:
        return label()->text();
    case QAccessible::Name:
        if (label()->accessibleName().isEmpty())
            return label()->text();
        return label()->accessibleName();
    default:
        return QAccessibleWidget::text(t);
    }
}

QAccessible::State DisplayLabelAccessible::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    s.readOnly = true;
    return s;
}

QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
DisplayLabelAccessible::relations(QAccessible::Relation match) const
{
    // The base finds a sibling QLabel whose buddy the label is; a caption of
    // another kind (a frame's title) is added here.
    auto found = QAccessibleWidget::relations(match);
    if (!(match & QAccessible::Label) || !label()->caption())
        return found;
    QAccessibleInterface* caption = QAccessible::queryAccessibleInterface(label()->caption());
    const bool known = std::any_of(found.cbegin(), found.cend(), [caption](const auto& relation) {
        return relation.first == caption && relation.second == QAccessible::Label;
    });
    if (caption && !known)
        found.append({caption, QAccessible::Label});
    return found;
}

void* DisplayLabelAccessible::interface_cast(QAccessible::InterfaceType t)
{
    if (t == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
}

QString DisplayLabelAccessible::accessibleText() const
{
    return label()->text();
}

QRect DisplayLabelAccessible::characterRect(int offset) const
{
    return deviceRectOnScreen(label(), label()->characterRect(offset));
}

int DisplayLabelAccessible::offsetAtPoint(const QPoint& point) const
{
    return label()->offsetAt(pointInWidget(label(), point));
}

}  // namespace tessivarne
