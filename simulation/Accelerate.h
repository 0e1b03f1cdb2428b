#pragma once

#include "simulation/ControlHost.h"
#include "simulation/FieldStore.h"

#include <optional>
#include <string>

namespace tessivarne {

// Why the inputs cannot start a run.
struct InputProblem {
    enum class Kind {
        NotANumber,            // the text is not a number in the user's locale
        TooLarge,              // a number, but too large for a double
        NotPositive,           // the rest mass is 0 or negative
        TooSmall,              // a rest mass above 0 that reads as 0: below the smallest double
        AccelerationTooLarge,  // force / rest mass overflows a double
    };
    Field field = Field::Force;
    Kind kind = Kind::NotANumber;
};

// A sentence for the user that names the field, says what is wrong and shows
// a valid entry in the current locale.
std::string describe(const InputProblem& problem);

// Checks the three inputs as a run would read them: each a finite number,
// the rest mass above 0 (and not so small that it reads as 0), and the first
// acceleration a finite number.
std::optional<InputProblem> checkInputs(const FieldStore& store);

enum class RunOutcome {
    Refused,  // the inputs failed checkInputs(); nothing changed
    Paused,   // Stop was handled; the run can be continued
    Ended,    // the run has ended, at the speed limit or before it (see EndReason)
    Quit,     // the program is ending; the run stopped where it was
};

struct RunResult {
    RunOutcome outcome = RunOutcome::Paused;
    InputProblem problem;                // when outcome is Refused
    EndReason reason = EndReason::None;  // when outcome is Ended
};

// The Accelerate command: starts a run, or continues a paused one, from what
// the store holds, and returns when the run pauses, ends or the program ends.
// Each tick lets the host handle pending events, pauses 1000 / k ms, then
// computes one second of stationary time, and tells the host that it has
// completed (ControlHost::tickCompleted) or that it ends the run
// (ControlHost::runEnding).
RunResult Accelerate(FieldStore& store, ControlHost& host);

// Why a run ended other than at the speed limit, in words for the user.
struct EndInWords {
    std::string tick;         // where it ended: the one after the last tick completed
    bool belowLimit = false;  // the velocity was still below the speed limit
    std::string cause;  // what gave out, "the inertial mass no longer fits a double (above 1.8E+308 kg)"
};

// nullopt for SpeedLimit and None. Each program words the end itself: the
// runner on stderr ("the run ended at tick 12, before the speed limit: "
// and the cause), the window in a sentence.
std::optional<EndInWords> describeEnd(EndReason reason, const FieldStore& store);

// The speed limit c, km/s.
inline constexpr double speedLimit = 300000.0;

}  // namespace tessivarne
