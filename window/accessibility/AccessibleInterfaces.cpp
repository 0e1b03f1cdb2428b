#include "window/accessibility/AccessibleInterfaces.h"

#include "window/accessibility/ChartCanvasAccessible.h"
#include "window/accessibility/ChartWindowAccessible.h"
#include "window/accessibility/DisplayLabelAccessible.h"
#include "window/accessibility/LineEditAccessible.h"
#include "window/accessibility/ReadOnlyEditGate.h"
#include "window/accessibility/SpinButtonAccessible.h"
#include "window/chart/ChartCanvas.h"
#include "window/chart/ChartWindow.h"
#include "window/form/DisplayLabel.h"
#include "window/form/SpinButton.h"

#include <QAccessible>
#include <QLatin1String>
#include <QLineEdit>

namespace tessivarne {

namespace {

template <class Widget>
bool isClass(const QString& className)
{
    return className == QLatin1String(Widget::staticMetaObject.className());
}

// QAccessible asks with each class name of a widget's class chain in turn,
// the widget's own first, so a subclass of QLineEdit without a class of its
// own here gets the line edit's.
QAccessibleInterface* accessibleFor(const QString& className, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    if (isClass<QLineEdit>(className))
        return new LineEditAccessible(static_cast<QLineEdit*>(object));
    if (isClass<DisplayLabel>(className))
        return new DisplayLabelAccessible(static_cast<DisplayLabel*>(object));
    if (isClass<SpinButton>(className))
        return new SpinButtonAccessible(static_cast<SpinButton*>(object));
    if (isClass<ChartCanvas>(className))
        return new ChartCanvasAccessible(static_cast<ChartCanvas*>(object));
    if (isClass<ChartWindow>(className))
        return new ChartWindowAccessible(static_cast<ChartWindow*>(object));
    return nullptr;
}

}  // namespace

void installAccessibleInterfaces()
{
    static const bool installed = [] {
        QAccessible::installFactory(accessibleFor);
        return true;
    }();
    (void)installed;
    ReadOnlyEditGate::install();
}

}  // namespace tessivarne
