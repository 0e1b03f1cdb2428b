#include "window/presentation/Sentences.h"

#include "simulation/NumberText.h"
#include "window/form/QtText.h"

namespace tessivarne {

namespace {

// The sentence with the two valid entries of `input` for %1 and %2.
QString withExamples(const QString& sentence, Field input)
{
    const InputExamples examples = inputExamples(input);
    return sentence.arg(qtext(WriteNumber(examples.first)), qtext(WriteNumber(examples.second)));
}

}  // namespace

QString Sentences::inputProblem(const InputProblem& problem)
{
    switch (problem.kind) {
    case InputProblem::Kind::NotANumber:
        return withExamples(notANumber(problem.field), problem.field);
    case InputProblem::Kind::TooLarge:
        return withExamples(tooLarge(problem.field), problem.field);
    case InputProblem::Kind::NotPositive:
        //: %1 and %2 are two valid rest masses in kilograms, such as 4 and 0,25
        return withExamples(tr("Rest mass must be greater than 0, such as %1 or %2."), Field::RestMass);
    case InputProblem::Kind::TooSmall:
        //: %1 and %2 are two valid rest masses in kilograms, such as 4 and 0,25
        return withExamples(tr("Rest mass is too small to compute with. Type a number such as %1 or %2."),
                            Field::RestMass);
    case InputProblem::Kind::AccelerationTooLarge:
        break;
    }
    //: %1 and %2 are two valid forces in newtons, such as 200 and -12,5
    return withExamples(tr("Force is too large for this rest mass: the acceleration cannot be computed. "
                           "Type a smaller force, such as %1 or %2."),
                        Field::Force);
}

QString Sentences::notANumber(Field input)
{
    switch (input) {
    case Field::Force:
        //: %1 and %2 are two valid forces in newtons, such as 200 and -12,5
        return tr("Force must be a number, such as %1 or %2.");
    case Field::RestMass:
        //: %1 and %2 are two valid rest masses in kilograms, such as 4 and 0,25
        return tr("Rest mass must be a number, such as %1 or %2.");
    default:
        //: %1 and %2 are two valid lengths in metres, such as 0,8 and 12
        return tr("Length must be a number, such as %1 or %2.");
    }
}

QString Sentences::tooLarge(Field input)
{
    switch (input) {
    case Field::Force:
        //: %1 and %2 are two valid forces in newtons, such as 200 and -12,5
        return tr("Force is too large to compute with. Type a number such as %1 or %2.");
    case Field::RestMass:
        //: %1 and %2 are two valid rest masses in kilograms, such as 4 and 0,25
        return tr("Rest mass is too large to compute with. Type a number such as %1 or %2.");
    default:
        //: %1 and %2 are two valid lengths in metres, such as 0,8 and 12
        return tr("Length is too large to compute with. Type a number such as %1 or %2.");
    }
}

QString Sentences::runEnd(EndReason reason, const std::optional<EndFigures>& figures)
{
    if (reason == EndReason::SpeedLimit)
        return tr("The speed of light is reached.");
    if (!figures)
        return tr("The run ended.");
    const QString tick = qtext(WriteInteger(figures->tick));
    switch (reason) {
    case EndReason::MassTooLarge:
        //: %1 is the tick where the run ended, a whole number of seconds of stationary time; %2 is the
        //: largest number a double holds, 1.8E+308
        return tr("The run ended at tick %1, before the speed limit: the inertial mass no longer fits a "
                  "double (above %2 kg).")
            .arg(tick, qtext(figures->bound));
    case EndReason::SumTooLarge:
        //: %1 is the tick where the run ended, a whole number of seconds of stationary time; %2 is the
        //: largest magnitude of the exact decimal type, 7,9E+28 or 7.9E+28
        return tr("The run ended at tick %1: the velocity sum no longer fits the exact decimal type (its "
                  "magnitude would pass %2 km/s).")
            .arg(tick, qtext(figures->bound));
    case EndReason::NotComputable:
    case EndReason::None:  // endFigures() gives none for these two
    case EndReason::SpeedLimit:
        break;
    }
    //: %1 is the tick where the run ended, a whole number of seconds of stationary time
    return tr("The run ended at tick %1, before the speed limit: a value could not be computed.").arg(tick);
}

QString Sentences::decimalPlaces(int places)
{
    // The program has no translation of its own English, where the source
    // text of a count alone would read "1 decimal places": one place has a
    // sentence of its own, and every other count the forms a language has.
    if (places == 1)
        //: The setting of a spin button of a display's decimal places, as a screen reader speaks it
        return tr("1 decimal place");
    //: The setting of a spin button of a display's decimal places (0 or 2 to 13), as a screen reader
    //: speaks it
    return tr("%n decimal places", nullptr, places);
}

}  // namespace tessivarne
