#pragma once

#include "simulation/ControlHost.h"
#include "simulation/FieldStore.h"

namespace tessivarne {

// The short commands of the window. Each changes some field texts and
// control settings and returns; none keeps anything of its own.

// Stop (CommandButton2): raises the run flag and turns Stop off. The tick in
// progress completes, and then the run returns and shows Paused.
void Stop(FieldStore& store, ControlHost& host);

// The Initialize operation (CommandButton3 and File > Initialize): clears
// the run, returns to the controls of a fresh start, and after the credits
// puts back the initial inputs. The precision masks and the time factor stay.
void Initialize(FieldStore& store, ControlHost& host);

// The two steps of each spin button. SpinButton1 moves the time factor
// between 1 and 1000; SpinButton2 to SpinButton5 move a precision mask
// between 0 and maxMaskPlaces places and, when the run flag reads as 1 (a
// paused or ended run), redraw the displays that the mask governs.
enum class Spinner { SpinButton1, SpinButton2, SpinButton3, SpinButton4, SpinButton5 };
void SpinUp(FieldStore& store, Spinner spinner);
void SpinDown(FieldStore& store, Spinner spinner);

}  // namespace tessivarne
