#include "tools/runner/Messages.h"

#include "simulation/NumberText.h"

namespace tessivarne {

namespace {

std::string optionOf(Field input)
{
    return input == Field::Force ? "--force" : input == Field::RestMass ? "--mass" : "--length";
}

std::string titleOf(Field input)
{
    switch (input) {
    case Field::Force:
        return "Force";
    case Field::RestMass:
        return "Rest mass";
    case Field::ProperLength:
        return "Length";
    default:
        return std::string(fieldName(input));
    }
}

// "such as 200 or -12,5"
std::string examplesOf(Field input)
{
    const InputExamples examples = inputExamples(input);
    return "such as " + WriteNumber(examples.first) + " or " + WriteNumber(examples.second);
}

std::string problemSentence(const InputProblem& problem)
{
    const std::string title = titleOf(problem.field);
    const std::string examples = examplesOf(problem.field);
    switch (problem.kind) {
    case InputProblem::Kind::NotANumber:
        return title + " must be a number, " + examples + ".";
    case InputProblem::Kind::TooLarge:
        return title + " is too large to compute with. Type a number " + examples + ".";
    case InputProblem::Kind::NotPositive:
        return title + " must be greater than 0, " + examples + ".";
    case InputProblem::Kind::TooSmall:
        return title + " is too small to compute with. Type a number " + examples + ".";
    case InputProblem::Kind::AccelerationTooLarge:
        return title + " is too large for this rest mass: the acceleration cannot be computed. "
               "Type a smaller force, " + examples + ".";
    }
    return title + " cannot be used.";
}

// What gave out.
std::string causeOf(EndReason reason, const EndFigures& figures)
{
    switch (reason) {
    case EndReason::MassTooLarge:
        return "the inertial mass no longer fits a double (above " + figures.bound + " kg)";
    case EndReason::SumTooLarge:
        return "the velocity sum no longer fits the exact decimal type (its magnitude would pass "
            + figures.bound + " km/s)";
    case EndReason::NotComputable:
    case EndReason::None:  // endFigures() gives none for these two
    case EndReason::SpeedLimit:
        break;
    }
    return "a value could not be computed";
}

}  // namespace

std::string inputProblemMessage(const InputProblem& problem)
{
    return optionOf(problem.field) + ": " + problemSentence(problem);
}

std::string runEndMessage(EndReason reason, const EndFigures& figures)
{
    return "the run ended at tick " + WriteInteger(figures.tick)
        + (figures.belowLimit ? ", before the speed limit" : "") + ": " + causeOf(reason, figures);
}

}  // namespace tessivarne
