#pragma once

#include <cstdint>

namespace tessivarne {

enum class Field : std::uint8_t;

// The controls whose enabled setting the commands switch.
enum class Control {
    CommandButton1,
    CommandButton2,
    CommandButton3,
    mnuInitialize,
    mnuAbout,
};

// The control states of the window (see ControlStates.h for their settings).
enum class ControlState {
    Idle,
    Running,
    Paused,
    Ended,
    CreditsRunning,
    CreditsShown,
};

// What the long-running commands (the acceleration run, the credits) need
// from the window they run in. The window provides the real one; tests and
// the headless runner provide their own.
class ControlHost {
public:
    virtual ~ControlHost() = default;

    // Handles every queued input and repaint, running each handler to
    // completion, then returns. Returns false once the program is ending
    // (Exit or the close box was handled): the caller must return at once,
    // without finishing what it was doing.
    virtual bool processPendingEvents() = 0;

    // Blocks for one step of a long-running command, the given whole number
    // of milliseconds long. The window paces a run by deadline: each tick's
    // pause ends that long after the last tick's deadline (the first one that
    // long after the run showed Running), so the tick's own work is inside
    // its step rather than added to it.
    virtual void pause(int milliseconds) = 0;

    virtual void setEnabled(Control control, bool enabled) = 0;

    // A locked input field can no longer be edited by the user; the program
    // still writes it.
    virtual void setLocked(Field field, bool locked) = 0;

    // Told once a state's settings are made, for what the window does on
    // entering a state besides its settings. Does nothing by default.
    virtual void stateShown(ControlState state) { (void)state; }
};

}  // namespace tessivarne
