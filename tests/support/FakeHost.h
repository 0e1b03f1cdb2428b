#pragma once

#include "simulation/ControlHost.h"
#include "simulation/Field.h"

#include <functional>
#include <map>
#include <vector>

namespace tessivarne {

// A host without a window: records what the command asks of it, and runs a
// scripted action at given calls of processPendingEvents() (numbered from 1,
// one call per tick), standing in for the user.
class FakeHost : public ControlHost {
public:
    bool processPendingEvents() override
    {
        ++calls;
        if (const auto it = actions.find(calls); it != actions.end())
            it->second();
        return calls != quitAt;
    }

    void pause(int milliseconds) override { pauses.push_back(milliseconds); }
    void setEnabled(Control control, bool on) override { enabled[control] = on; }
    void setLocked(Field field, bool on) override { locked[field] = on; }
    void stateShown(ControlState state) override { states.push_back(state); }

    std::map<int, std::function<void()>> actions;
    int quitAt = -1;  // the call at which the program starts ending

    int calls = 0;
    std::vector<int> pauses;
    std::map<Control, bool> enabled;
    std::map<Field, bool> locked;
    std::vector<ControlState> states;  // as the commands showed them, in order
};

}  // namespace tessivarne
