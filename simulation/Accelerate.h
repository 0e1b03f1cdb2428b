#pragma once

#include "simulation/ControlHost.h"
#include "simulation/FieldStore.h"

#include <optional>
#include <string>

namespace tessivarne {

// Why the inputs cannot start a run: the input to mend, and what is wrong
// with it. Each program words it itself: the runner on stderr, the window
// in its message box, each showing two valid entries (inputExamples).
struct InputProblem {
    enum class Kind {
        NotANumber,            // the text is not a number in the user's locale
        TooLarge,              // a number, but too large for a double
        NotPositive,           // the rest mass is 0 or negative
        TooSmall,              // a rest mass above 0 that reads as 0: below the smallest double
        AccelerationTooLarge,  // force / rest mass overflows a double; the force is to mend
    };
    // One of inputFields: any of them for NotANumber and TooLarge, the rest
    // mass for NotPositive and TooSmall, the force for AccelerationTooLarge.
    Field field = Field::Force;
    Kind kind = Kind::NotANumber;
};

// Two entries an input takes, which a message about it shows, written in the
// user's locale ("such as 200 or -12,5"). `input` is one of inputFields.
struct InputExamples {
    double first = 0;
    double second = 0;
};
InputExamples inputExamples(Field input);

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

// Where a run ended other than at the speed limit, and the figures a
// message about it quotes. Each program words the end itself: the runner on
// stderr ("the run ended at tick 12, before the speed limit: " and the
// cause), the window in a sentence.
struct EndFigures {
    long long tick = 0;       // where it ended: the one after the last tick completed
    bool belowLimit = false;  // the velocity was still below the speed limit
    // The bound that gave out, rounded to two significant digits by the
    // number conversions: the largest double, "1.8E+308" (kg, with a point
    // in every locale), for MassTooLarge; the exact decimal type's largest
    // magnitude, "7,9E+28" (km/s) in a decimal-comma locale, for
    // SumTooLarge; empty for NotComputable.
    std::string bound;
};

// nullopt for SpeedLimit and None, which have nothing to tell but the end.
std::optional<EndFigures> endFigures(EndReason reason, const FieldStore& store);

// The speed limit c, km/s.
inline constexpr double speedLimit = 300000.0;

}  // namespace tessivarne
