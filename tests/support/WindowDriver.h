#pragma once

// Drives the program's window in a test as a user drives it: a Form1 with
// its controller, clicks on its buttons, and a hook into the event passes of
// a run, where the clicks a user makes during a run are handled.

#include "simulation/NumberText.h"
#include "tests/support/ControlStateTable.h"
#include "window/accessibility/AccessibleInterfaces.h"
#include "window/form/DisplayLabel.h"
#include "window/form/Form1.h"
#include "window/program/Controller.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSettings>
#include <QtTest>

#include <algorithm>
#include <functional>

namespace tessivarne {

// The controller, with a hook into its event passes.
class HookedController : public Controller {
public:
    using Controller::Controller;
    std::function<void()> onEvents;
    int depth = 0;  // the most event passes ever in progress at once: 2 for a nested run

    bool processPendingEvents() override
    {
        if (onEvents) {
            const auto hook = onEvents;  // the hook may replace itself
            hook();
        }
        depth = std::max(depth, ++m_inside);
        const bool going = Controller::processPendingEvents();
        --m_inside;
        return going;
    }

private:
    int m_inside = 0;
};

// The form's control that shows a field, by the field's control name; null
// when there is none of that kind.
template <typename T>
T* controlOf(const Form1& form, Field field)
{
    const std::string_view name = fieldName(field);
    return form.findChild<T*>(QLatin1StringView(name.data(), qsizetype(name.size())));
}

// The form's six displays, in the order of displayFields.
inline QList<DisplayLabel*> displaysOf(const Form1& form)
{
    QList<DisplayLabel*> displays;
    for (Field f : displayFields)
        displays << controlOf<DisplayLabel>(form, f);
    return displays;
}

// A window with its controller, as the program opens it: by default as at
// its first start, with none of the settings an earlier window of the test
// kept (the chart window's place and page).
struct WindowDriver {
    enum Start { firstStart, laterStart };

    // The program's accessible classes, installed before the window is made.
    [[maybe_unused]] bool accessible = (installAccessibleInterfaces(), true);
    Form1 form;
    HookedController controller{form};

    explicit WindowDriver(Start start = firstStart)
    {
        if (start == firstStart)
            QSettings().clear();
        form.show();
    }

    // The stationary clock: the number of ticks done.
    double clock() const { return ReadNumber(controller.store().text(Field::StationaryClock)).value; }

    // What the controls show now.
    ControlSettings settings() const
    {
        return settingsShown([this](Control c) { return enabled(c); },
                             [this](Field f) { return controlOf<QLineEdit>(form, f)->isReadOnly(); },
                             controller.store().text(Field::RunFlag));
    }

    // Whether the form shows the control enabled.
    bool enabled(Control control) const
    {
        switch (control) {
        case Control::Accelerate:
            return form.CommandButton1->isEnabled();
        case Control::Stop:
            return form.CommandButton2->isEnabled();
        case Control::Initialize:
            return form.CommandButton3->isEnabled();
        case Control::InitializeMenu:
            return form.mnuInitialize->isEnabled();
        case Control::AboutMenu:
            return form.mnuAbout->isEnabled();
        }
        return false;
    }

    void click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

    // A click that waits in the queue, as one made during a pause does, and
    // is handled at the next event pass: the press and the release, to the
    // button as it is then.
    static void queueClick(QPushButton* button)
    {
        const QPointF at = QRectF(button->rect()).center();
        const QPointF global = button->mapToGlobal(at);
        QCoreApplication::postEvent(button,
                                    new QMouseEvent(QEvent::MouseButtonPress, at, global, Qt::LeftButton,
                                                    Qt::LeftButton, Qt::NoModifier));
        QCoreApplication::postEvent(button,
                                    new QMouseEvent(QEvent::MouseButtonRelease, at, global, Qt::LeftButton,
                                                    Qt::NoButton, Qt::NoModifier));
    }

    // Anything else to be done at the next event pass, after what is queued.
    void queue(std::function<void()> then)
    {
        QMetaObject::invokeMethod(&form, std::move(then), Qt::QueuedConnection);
    }

    // Runs `during` inside the run and clicks Stop in the tick that brings
    // the stationary clock to `ticks` (or in the first tick of a resumed run
    // that is past it).
    void runAndStop(int ticks = 3, const std::function<void()>& during = {})
    {
        waitForTicks(ticks - 1, [this, during] {
            if (during)
                during();
            click(form.CommandButton2);
        });
        click(form.CommandButton1);
    }

    // Calls `then` at the first event pass that finds `ticks` ticks done.
    void waitForTicks(int ticks, std::function<void()> then)
    {
        controller.onEvents = [this, ticks, then] {
            if (clock() >= ticks) {
                controller.onEvents = {};
                then();
            }
        };
    }
};

}  // namespace tessivarne
