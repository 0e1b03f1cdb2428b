#include "tools/runner/Messages.h"

#include "simulation/NumberText.h"
#include "tools/runner/Words.h"

#include <QCoreApplication>

namespace tessivarne {

namespace {

std::string optionOf(Field input)
{
    return input == Field::Force ? "--force" : input == Field::RestMass ? "--mass" : "--length";
}

// The sentence for an input and what is wrong with it, with %1 and %2 for
// its two valid entries; the kinds that checkInputs() gives for one input
// alone (NotPositive, TooSmall: the rest mass; AccelerationTooLarge: the
// force) have their input's sentence.
const char* notANumber(Field input)
{
    switch (input) {
    case Field::Force:
        //: %1 and %2 are two valid forces in newtons, such as 200 and -12,5
        return QT_TRANSLATE_NOOP("Runner", "Force must be a number, such as %1 or %2.");
    case Field::RestMass:
        //: %1 and %2 are two valid rest masses in kilograms, such as 4 and 0,25
        return QT_TRANSLATE_NOOP("Runner", "Rest mass must be a number, such as %1 or %2.");
    default:
        //: %1 and %2 are two valid lengths in metres, such as 0,8 and 12
        return QT_TRANSLATE_NOOP("Runner", "Length must be a number, such as %1 or %2.");
    }
}

const char* tooLarge(Field input)
{
    switch (input) {
    case Field::Force:
        //: %1 and %2 are two valid forces in newtons, such as 200 and -12,5
        return QT_TRANSLATE_NOOP("Runner",
                                 "Force is too large to compute with. Type a number such as %1 or %2.");
    case Field::RestMass:
        //: %1 and %2 are two valid rest masses in kilograms, such as 4 and 0,25
        return QT_TRANSLATE_NOOP("Runner",
                                 "Rest mass is too large to compute with. Type a number such as %1 or %2.");
    default:
        //: %1 and %2 are two valid lengths in metres, such as 0,8 and 12
        return QT_TRANSLATE_NOOP("Runner",
                                 "Length is too large to compute with. Type a number such as %1 or %2.");
    }
}

const char* problemSentence(const InputProblem& problem)
{
    switch (problem.kind) {
    case InputProblem::Kind::NotANumber:
        return notANumber(problem.field);
    case InputProblem::Kind::TooLarge:
        return tooLarge(problem.field);
    case InputProblem::Kind::NotPositive:
        //: %1 and %2 are two valid rest masses in kilograms, such as 4 and 0,25
        return QT_TRANSLATE_NOOP("Runner", "Rest mass must be greater than 0, such as %1 or %2.");
    case InputProblem::Kind::TooSmall:
        //: %1 and %2 are two valid rest masses in kilograms, such as 4 and 0,25
        return QT_TRANSLATE_NOOP("Runner",
                                 "Rest mass is too small to compute with. Type a number such as %1 or %2.");
    case InputProblem::Kind::AccelerationTooLarge:
        break;
    }
    //: %1 and %2 are two valid forces in newtons, such as 200 and -12,5
    return QT_TRANSLATE_NOOP("Runner",
                             "Force is too large for this rest mass: the acceleration cannot be computed. "
                             "Type a smaller force, such as %1 or %2.");
}

// Where and why a run ended, with the tick for %1 and the bound that gave
// out for %2.
const char* endSentence(EndReason reason, bool belowLimit)
{
    switch (reason) {
    case EndReason::MassTooLarge:
        return belowLimit
            //: %1 is the tick where the run ended (seconds of stationary time); %2 the largest
            //: double, 1.8E+308
            ? QT_TRANSLATE_NOOP("Runner",
                                "the run ended at tick %1, before the speed limit: the inertial mass no "
                                "longer fits a double (above %2 kg)")
            //: %1 is the tick where the run ended (seconds of stationary time); %2 the largest
            //: double, 1.8E+308
            : QT_TRANSLATE_NOOP("Runner",
                                "the run ended at tick %1: the inertial mass no longer fits a double "
                                "(above %2 kg)");
    case EndReason::SumTooLarge:
        return belowLimit
            //: %1 is the tick where the run ended (seconds of stationary time); %2 the largest magnitude of
            //: the exact decimal type, 7,9E+28 or 7.9E+28
            ? QT_TRANSLATE_NOOP("Runner",
                                "the run ended at tick %1, before the speed limit: the velocity sum no "
                                "longer fits the exact decimal type (its magnitude would pass %2 km/s)")
            //: %1 is the tick where the run ended (seconds of stationary time); %2 the largest magnitude of
            //: the exact decimal type, 7,9E+28 or 7.9E+28
            : QT_TRANSLATE_NOOP("Runner",
                                "the run ended at tick %1: the velocity sum no longer fits the exact "
                                "decimal type (its magnitude would pass %2 km/s)");
    case EndReason::NotComputable:
    case EndReason::None:  // endFigures() gives none for these two
    case EndReason::SpeedLimit:
        break;
    }
    return belowLimit
        //: %1 is the tick where the run ended (seconds of stationary time)
        ? QT_TRANSLATE_NOOP("Runner",
                            "the run ended at tick %1, before the speed limit: a value could not be "
                            "computed")
        //: %1 is the tick where the run ended (seconds of stationary time)
        : QT_TRANSLATE_NOOP("Runner", "the run ended at tick %1: a value could not be computed");
}

}  // namespace

std::string inputProblemMessage(const InputProblem& problem)
{
    const InputExamples examples = inputExamples(problem.field);
    return optionOf(problem.field) + ": "
        + runnerWords(problemSentence(problem), {WriteNumber(examples.first), WriteNumber(examples.second)});
}

std::string runEndMessage(EndReason reason, const EndFigures& figures)
{
    return runnerWords(endSentence(reason, figures.belowLimit), {WriteInteger(figures.tick), figures.bound});
}

}  // namespace tessivarne
