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

    // Blocks for one step of a long-running command, which asks for its
    // steps to be the given whole number of milliseconds long: the pace of
    // the command (a run's ticks at the time factor, the credits' letters).
    // How the host keeps that pace is its own affair (the window's is in
    // Controller::pause); one without a screen may return at once.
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
