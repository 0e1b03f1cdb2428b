#pragma once

#include "simulation/FieldStore.h"
#include "tools/runner/RunOptions.h"

namespace tessivarne {

// Runs the acceleration from what the store holds, which checkInputs() has
// accepted, and writes the run's table on stdout: the header, the row of
// every tick the options ask for, and the end line of a run that ends.
// Returns the exit status; a run that ended other than at the speed limit
// also says why on stderr.
int writeRunTable(FieldStore& store, const RunOptions& options);

}  // namespace tessivarne
