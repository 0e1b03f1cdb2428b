#pragma once

#include <cstdint>
#include <string_view>

namespace tessivarne {

enum class Field : std::uint8_t;
class FieldStore;

// The controls whose enabled setting the commands switch. Each has two
// names, as the fields have: the control's (CommandButton1, mnuAbout),
// which the window's object names and its layout tests use, and what it
// does (Accelerate, AboutMenu), which the commands and the tests of what
// the controls do use.
enum class Control {
    CommandButton1,
    CommandButton2,
    CommandButton3,
    mnuInitialize,
    mnuAbout,

    Accelerate = CommandButton1,     // "Axlarate to Warp#1 Zarnik !": starts or continues a run
    Stop = CommandButton2,           // "Stop !": pauses the run
    Initialize = CommandButton3,     // "Initaliz": starts afresh
    InitializeMenu = mnuInitialize,  // File > Initialize: the same
    AboutMenu = mnuAbout,            // Help > About: types the credits
};

// What a control does, as its meaning name reads ("Accelerate",
// "AboutMenu").
std::string_view meaningName(Control control);

// The control states of the window (see ControlStates.h for their settings).
enum class ControlState {
    Idle,
    Running,
    Paused,
    Ended,
    CreditsRunning,
    CreditsShown,
};

// Why a run ended.
enum class EndReason {
    None,           // the run did not end: refused, paused or quit
    SpeedLimit,     // the velocity reached the speed limit, +c or -c
    MassTooLarge,   // below the limit, but the inertial mass no longer fits a double
    SumTooLarge,    // the velocity sum no longer fits the exact decimal type; it keeps the last sum that did
    NotComputable,  // a stored value no longer reads, or the acceleration is not finite
};

// The tick that ends a run, as it leaves the texts it writes before it knows
// that it ends: the acceleration, its display and the velocity sum, each
// the store's own where the tick did not come to write it (a sum beyond the
// decimal type is not written, nor is anything of an acceleration that is
// not finite). It writes nothing else. The texts are valid during the call
// that tells of them (ControlHost::runEnding).
struct EndingTick {
    EndReason reason = EndReason::None;
    std::string_view acceleration;
    std::string_view accelerationDisplay;
    std::string_view sum;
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
    // Controller::pause); one without a screen may return at once. Each
    // step then writes the store, and tells the host so (tickCompleted,
    // runEnding, characterTyped).
    virtual void pause(int milliseconds) = 0;

    // A tick of a run has completed: the store holds all it wrote. Does
    // nothing by default.
    virtual void tickCompleted(const FieldStore& store) { (void)store; }

    // The tick after the last completed one ends the run. The host hears of
    // it before the store takes what that tick wrote, so the store still
    // shows the last completed tick (or the state the run started from);
    // `ending` has the ending tick's texts. The store takes them next, and
    // the run shows Ended. Does nothing by default.
    virtual void runEnding(const FieldStore& store, const EndingTick& ending)
    {
        (void)store;
        (void)ending;
    }

    // The credits have typed a character into the store. Does nothing by
    // default.
    virtual void characterTyped() { }

    virtual void setEnabled(Control control, bool enabled) = 0;

    // A locked input field can no longer be edited by the user; the program
    // still writes it.
    virtual void setLocked(Field field, bool locked) = 0;

    // Told once a state's settings are made, for what the window does on
    // entering a state besides its settings. Does nothing by default.
    virtual void stateShown(ControlState state) { (void)state; }
};

}  // namespace tessivarne
