#pragma once

#include "simulation/ControlHost.h"

namespace tessivarne {

// The window's control states, and the switches between them: which buttons
// and menu entries are enabled and whether the inputs are locked.
//
//   State           Accelerate  Stop  Initaliz  File>Initialize  Help>About  inputs
//   Idle            on          off   off       off              on          editable
//   Running         off         on    off       off              off         locked
//   Paused          on          off   on        on               off         locked
//   Ended           off         off   on        on               off         locked
//   CreditsRunning  off         off   off       off              off         locked
//   CreditsShown    off         off   on        on               off         locked
//
// File > Exit, the menus and the spin buttons are enabled in every state.
// The states are not stored: each switch sets only the controls that differ
// from the states it is reached from, and tells the host which state it
// shows once its settings are made (ControlHost::stateShown). The run flag
// is the commands' business.

// From Paused, Ended or CreditsShown (the Initialize operation).
void showIdle(ControlHost& host);
// From Idle or Paused (Accelerate).
void showRunning(ControlHost& host);
// A Stop was handled while running: Stop itself goes off at once, and the
// tick in progress completes before the run shows Paused. Only Stop
// changes: Accelerate and Initialize stay off until the run has returned,
// since a click on them queued behind the Stop, and handled in the same
// event pass, must not start a second run inside the first or reset the
// store under the tick that is still to complete.
void showStopping(ControlHost& host);
// From Running, once the tick in which Stop was handled has completed.
void showPaused(ControlHost& host);
// From Running, when the run has ended (the velocity reached the speed
// limit, or a value no longer fits a double: see EndReason).
void showEnded(ControlHost& host);
// From Idle (About).
void showCreditsRunning(ControlHost& host);
// From CreditsRunning, once the last word is typed.
void showCreditsShown(ControlHost& host);

}  // namespace tessivarne
