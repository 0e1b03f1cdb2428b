#pragma once

#include "simulation/ControlHost.h"
#include "simulation/FieldStore.h"

#include <string_view>

namespace tessivarne {

// Help > About: types the title and the credits into the window, one
// character every 50 ms, handling pending events at every step so that Exit,
// the close box and the spin buttons keep working. Returns false when the
// program started ending during the animation.
bool Credits(FieldStore& store, ControlHost& host);

// The first credit word. The credits leave it in the force field, where the
// Initialize operation recognises it.
inline constexpr std::string_view firstCreditWord = "Tessivarne";

// The pause between two typed characters, ms.
inline constexpr int creditsStepMilliseconds = 50;

}  // namespace tessivarne
