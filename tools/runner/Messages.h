#pragma once

#include "simulation/Accelerate.h"

#include <string>

namespace tessivarne {

// The runner's words for what the simulation returns, in English, with the
// numbers in the user's locale.

// Why the inputs cannot be run, naming the option to mend: "--force: Force
// must be a number, such as 200 or -12,5." (refuse() writes it on stderr).
std::string inputProblemMessage(const InputProblem& problem);

// Where and why a run ended other than at the speed limit: "the run ended at
// tick 12, before the speed limit: a value could not be computed".
std::string runEndMessage(EndReason reason, const EndFigures& figures);

}  // namespace tessivarne
