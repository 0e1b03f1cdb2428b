#pragma once

#include "simulation/ControlHost.h"
#include "simulation/FieldStore.h"

namespace tessivarne {

// Help > About: types the title and the credits into the window, one
// character every 50 ms, handling pending events at every step so that Exit,
// the close box and the spin buttons keep working. Returns false when the
// program started ending during the animation.
bool Credits(FieldStore& store, ControlHost& host);

// The pause between two typed characters, ms.
inline constexpr int creditsStepMilliseconds = 50;

}  // namespace tessivarne
