#pragma once

#include "simulation/ControlHost.h"
#include "simulation/Field.h"
#include "simulation/FieldStore.h"
#include "tests/support/ControlStateTable.h"

#include <algorithm>
#include <functional>
#include <map>
#include <vector>

namespace tessivarne {

// A host without a window: keeps the control settings the commands make,
// and runs a scripted action at given calls of processPendingEvents()
// (numbered from 1, one call per tick), standing in for the user.
//
// It starts with the settings of a state, Idle unless told otherwise, as
// the window opens.
class FakeHost : public ControlHost {
public:
    explicit FakeHost(ControlState shown = ControlState::Idle)
    {
        const ControlSettings s = settingsOf(shown);
        for (Control c : allControls)
            enabled[c] = s.enabled(c);
        for (Field f : inputFields)
            locked[f] = s.inputsLocked;
    }

    bool processPendingEvents() override
    {
        const int call = ++calls;
        depth = std::max(depth, ++m_inside);
        if (const auto it = actions.find(call); it != actions.end())
            it->second();
        --m_inside;
        return call != quitAt;
    }

    void pause(int milliseconds) override { pauses.push_back(milliseconds); }
    void setEnabled(Control control, bool on) override { enabled[control] = on; }
    void setLocked(Field field, bool on) override { locked[field] = on; }
    void stateShown(ControlState state) override { states.push_back(state); }

    // The user's click on a control, as a toolkit handles it: the command
    // bound to the control runs only while the control is enabled.
    void click(Control control)
    {
        if (enabled[control] && commands.count(control))
            commands[control]();
    }

    // What the controls show now, with the store's run flag.
    ControlSettings settings(const FieldStore& store) const
    {
        return settingsShown([this](Control c) { return enabled.at(c); },
                             [this](Field f) { return locked.at(f); }, store.text(Field::RunFlag));
    }

    std::map<int, std::function<void()>> actions;
    std::map<Control, std::function<void()>> commands;  // what a click runs
    int quitAt = -1;                                    // the call at which the program starts ending

    int calls = 0;
    int depth = 0;  // the most event passes ever in progress at once: 2 for a nested run
    std::vector<int> pauses;
    std::map<Control, bool> enabled;
    std::map<Field, bool> locked;
    std::vector<ControlState> states;  // as the commands showed them, in order

private:
    int m_inside = 0;
};

}  // namespace tessivarne
