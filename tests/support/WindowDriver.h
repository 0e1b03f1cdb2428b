#pragma once

// Drives the program's window in a test as a user drives it: a Form1 with
// its controller, clicks on its buttons, and a hook into the event passes of
// a run, where the clicks a user makes during a run are handled.

#include "simulation/NumberText.h"
#include "window/Controller.h"
#include "window/Form1.h"

#include <QPushButton>
#include <QtTest>

#include <functional>

namespace tessivarne {

// The controller, with a hook into its event passes.
class HookedController : public Controller {
public:
    using Controller::Controller;
    std::function<void()> onEvents;

    bool processPendingEvents() override
    {
        if (onEvents) {
            const auto hook = onEvents;  // the hook may replace itself
            hook();
        }
        return Controller::processPendingEvents();
    }
};

// A window with its controller, as the program opens it.
struct WindowDriver {
    Form1 form;
    HookedController controller{form};

    WindowDriver() { form.show(); }

    // The stationary clock: the number of ticks done.
    double clock() const { return ReadNumber(controller.store().text(Field::Label20)).value; }

    void click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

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
