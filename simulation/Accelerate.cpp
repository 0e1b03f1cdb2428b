#include "simulation/Accelerate.h"

#include "simulation/ControlStates.h"
#include "simulation/NumberText.h"

#include <cmath>
#include <iterator>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace tessivarne {

namespace {

constexpr double unitFactor = 0.001;  // N/kg (m/s^2) to km/s^2
constexpr double c = speedLimit;

// The divisor of the acceleration. The first tick after a start or the
// Initialize operation has no inertial mass yet and divides by the rest
// mass, which the mass display then mirrors.
double divisor(const FieldStore& store)
{
    const double mass = numberIn(store.readingAsFollowed(Field::InertialMass));
    return mass == 0 ? numberIn(store.readingAsFollowed(Field::MassDisplay)) : mass;
}

int pauseFor(const FieldStore& store)
{
    const double k = storedNumber(store, Field::TimeFactor);
    return k >= 1 ? static_cast<int>(std::lround(1000.0 / k)) : 1000;
}

// The acceleration and the velocity sum of a tick, held here until the
// tick knows whether it completes: the host hears of an end while the store
// still shows the last completed tick, with the texts of the tick that
// ended the run beside it (ControlHost::runEnding), the acceleration's
// display among them. The store takes them as what their texts are written
// from; the texts are written here only for a tick that ends the run.
struct TickValues {
    TickValues()
    {
        for (std::string* text : {&accelerationText, &accelerationDisplay, &sumText})
            text->reserve(numberTextCapacity);
    }

    // Written in this tick.
    bool accelerationWritten = false;
    bool sumWritten = false;
    SignificantDigits acceleration;  // rounded as its text is written
    Decimal sum;
    Reading sumReading;

    // The texts of a tick that ends the run.
    std::string accelerationText;
    std::string accelerationDisplay;
    std::string sumText;
};

// The store takes what the tick held back.
void putHeld(FieldStore& s, const TickValues& t)
{
    if (t.accelerationWritten)
        s.writeNumber(Field::Acceleration, t.acceleration);
    if (t.sumWritten)
        s.writeDecimal(Field::VelocitySum, t.sum, t.sumReading);
}

// The texts of the tick that ends the run: its acceleration's display is
// formatted here, as the tick's mask has it, from an acceleration it wrote.
EndingTick endingTick(EndReason reason, const FieldStore& s, TickValues& t)
{
    const NumberLocale& locale = NumberLocale::current();
    std::string_view acceleration = s.text(Field::Acceleration);
    std::string_view display = s.text(Field::AccelerationDisplay);
    if (t.accelerationWritten) {
        WriteNumber(t.acceleration, locale, t.accelerationText);
        FormatDisplay(t.accelerationText, s.text(Field::AccelerationAndVelocityMask), t.accelerationDisplay);
        acceleration = t.accelerationText;
        display = t.accelerationDisplay;
    }
    std::string_view sum = s.text(Field::VelocitySum);
    if (t.sumWritten) {
        t.sum.toText(locale.decimalSeparator, t.sumText);
        sum = t.sumText;
    }
    return {reason, acceleration, display, sum};
}

// The velocity sum with the tick's acceleration added, as AddDecimal()
// adds their texts: to the sum the store keeps beside its text where it
// has one, the acceleration's digits where the decimal type holds them
// exactly; otherwise the texts themselves.
std::optional<Decimal> addedToSum(const FieldStore& s, TickValues& t)
{
    const Decimal* const kept = s.decimal(Field::VelocitySum);
    const std::optional<Decimal> addend = kept ? ExactDecimal(t.acceleration) : std::nullopt;
    if (addend)
        return Decimal::add(*kept, *addend);
    WriteNumber(t.acceleration, NumberLocale::current(), t.accelerationText);
    return AddDecimal(kept, s.text(Field::VelocitySum), t.accelerationText);
}

// The rest of a tick that completes, after the velocity v and the factor g
// of the moving body: the store takes what the tick held, and each display
// is its value rounded by its mask (maskedDisplays in simulation/Field.h),
// written right after the value, in the order the tick computes them.
void complete(FieldStore& s, const TickValues& t, double m, double g)
{
    putHeld(s, t);
    s.writeDisplay(Field::AccelerationDisplay, Field::Acceleration, Field::AccelerationAndVelocityMask);
    // The velocity is the sum's text. Its display rounds the velocity's own
    // digits: the accumulator's text holds more of them than the double v
    // does.
    s.copy(Field::Velocity, Field::VelocitySum);
    s.writeDisplay(Field::VelocityDisplay, Field::Velocity, Field::AccelerationAndVelocityMask);

    s.writeNumber(Field::InertialMass, m);
    s.writeDisplay(Field::MassDisplay, Field::InertialMass, Field::MassMask);

    // No tick reads the length back: it is rounded when it is read.
    s.writeNumberWhenRead(Field::Length, numberIn(s.readingAsFollowed(Field::ProperLength)) * g);
    s.writeDisplay(Field::LengthDisplay, Field::Length, Field::LengthMask);

    // The stationary clock's caption is its only store, shown as written.
    s.writeNumber(Field::StationaryClock, numberIn(s.readingAsFollowed(Field::StationaryClock)) + 1);

    s.writeNumber(Field::TimeOnBoard, numberIn(s.readingAsFollowed(Field::TimeOnBoard)) + g);
    s.writeDisplay(Field::TimeOnBoardDisplay, Field::TimeOnBoard, Field::TimeOnBoardMask);
}

// One second of stationary time: EndReason::None when the tick completed,
// and the store has all it wrote; otherwise why the run ends here, with
// what the tick wrote held in t. The store's readings are taken in the
// current locale: the host's calls before the tick could have changed it.
EndReason tick(FieldStore& s, TickValues& t)
{
    s.followLocale();
    t.accelerationWritten = t.sumWritten = false;

    // Acceleration, from the force and the current inertial mass, rounded
    // to the digits its text has.
    const double a = numberIn(s.readingAsFollowed(Field::Force)) / divisor(s) * unitFactor;
    if (!std::isfinite(a))
        return EndReason::NotComputable;  // nothing of this tick can be written
    t.acceleration = RoundNumber(a);
    t.accelerationWritten = true;

    // The velocity accumulator adds the acceleration's text in exact
    // decimal. A sum too large for the decimal type ends the run, which
    // keeps the last sum that fitted.
    const std::optional<Decimal> sum = addedToSum(s, t);
    if (!sum)
        return EndReason::SumTooLarge;
    t.sum = *sum;
    t.sumReading = Reading{sum->toDouble()};  // what its text reads as
    t.sumWritten = true;

    // The speed limit holds in both directions: a negative force drives the
    // velocity towards -c, where 1 - v^2/c^2 turns negative just the same.
    const double v = t.sumReading.value;
    if (!(std::abs(v) < c))
        return EndReason::SpeedLimit;

    // The factor of the moving body. The velocity is about to get the sum's
    // text, so v is also what the velocity reads as.
    const double g = std::sqrt(1.0 - (v * v) / (c * c));
    const double m = numberIn(s.readingAsFollowed(Field::RestMass)) / g;
    if (std::isnan(m))
        return EndReason::NotComputable;
    if (!(g > 0) || !std::isfinite(m))
        return EndReason::MassTooLarge;  // a mass no double holds: end cleanly

    complete(s, t, m, g);
    return EndReason::None;
}

// Two significant digits of a bound, as a message quotes it.
std::string boundText(double bound, const NumberLocale& locale)
{
    std::string text;
    formatSignificant(bound, 2, locale, text);
    return text;
}

}  // namespace

InputExamples inputExamples(Field input)
{
    switch (input) {
    case Field::Force:
        return {200, -12.5};
    case Field::RestMass:
        return {4, 0.25};
    default:
        return {0.8, 12};
    }
}

std::optional<EndFigures> endFigures(EndReason reason, const FieldStore& store)
{
    // The stationary clock holds the last completed tick.
    const long long tick = static_cast<long long>(storedNumber(store, Field::StationaryClock)) + 1;
    switch (reason) {
    case EndReason::None:
    case EndReason::SpeedLimit:
        break;
    case EndReason::MassTooLarge:
        // Written with a point in every locale, as the messages have always
        // quoted it; the sum's bound follows the user's locale.
        return EndFigures{tick, true, boundText(std::numeric_limits<double>::max(), NumberLocale())};
    case EndReason::SumTooLarge:
        // Far past the speed limit: the sum jumped beyond it in this tick.
        // Its magnitude would pass the largest coefficient, 2^96 - 1 (see
        // numbers/Decimal.h), whose two digits 2^96 gives as well.
        return EndFigures{tick, false, boundText(0x1p96, NumberLocale::current())};
    case EndReason::NotComputable:
        return EndFigures{tick, true, {}};
    }
    return std::nullopt;
}

namespace {

// A rest mass that reads as `value`: above 0, or why not. `tiny` says that
// its text is a number above 0 below the smallest double ("1e-400").
std::optional<InputProblem> massProblem(double value, bool tiny)
{
    if (value > 0)
        return std::nullopt;
    if (value == 0 && !std::signbit(value) && tiny)
        return InputProblem{Field::RestMass, InputProblem::Kind::TooSmall};
    return InputProblem{Field::RestMass, InputProblem::Kind::NotPositive};
}

}  // namespace

std::optional<InputProblem> checkInputs(const FieldStore& store)
{
    Reading input[std::size(inputFields)];
    for (std::size_t i = 0; i < std::size(inputFields); ++i) {
        input[i] = ReadNumber(store.text(inputFields[i]));
        if (!input[i].ok()) {
            const auto kind = input[i].error == ReadError::OutOfRange ? InputProblem::Kind::TooLarge
                                                                      : InputProblem::Kind::NotANumber;
            return InputProblem{inputFields[i], kind};
        }
    }
    const auto restMass = massProblem(input[1].value, input[1].tiny);
    if (restMass)
        return restMass;

    // The first tick's acceleration, as the tick computes it. Later ticks
    // divide by a larger mass, so it is the largest of the run. The first
    // divisor is the mass display, which mirrors the rest mass.
    const double first = divisor(store);
    const auto firstDivisor = massProblem(first, ReadNumber(store.text(Field::MassDisplay)).tiny);
    if (firstDivisor)
        return firstDivisor;
    if (!std::isfinite(input[0].value / first * unitFactor))
        return InputProblem{Field::Force, InputProblem::Kind::AccelerationTooLarge};
    return std::nullopt;
}

RunResult Accelerate(FieldStore& s, ControlHost& host)
{
    const std::optional<InputProblem> problem = checkInputs(s);
    if (problem)
        return {RunOutcome::Refused, *problem};

    // Start, or resume a paused run: the run flag goes down and the window
    // shows Running.
    s.setText(Field::RunFlag, WriteInteger(0));
    showRunning(host);
    TickValues values;
    for (;;) {
        if (!host.processPendingEvents())
            return {RunOutcome::Quit, {}};
        host.pause(pauseFor(s));
        const EndReason reason = tick(s, values);
        if (reason != EndReason::None) {
            host.runEnding(s, endingTick(reason, s, values));
            putHeld(s, values);
            if (values.accelerationWritten)
                s.setText(Field::AccelerationDisplay, values.accelerationDisplay);
            // The run flag goes up, then the window shows Ended.
            s.setText(Field::RunFlag, WriteInteger(1));
            showEnded(host);
            return {RunOutcome::Ended, {}, reason};
        }
        host.tickCompleted(s);
        // Stop was handled in this tick's event pass: the tick has completed,
        // and only now does the window show Paused.
        if (storedNumber(s, Field::RunFlag) == 1) {
            showPaused(host);
            return {RunOutcome::Paused, {}};
        }
    }
}

}  // namespace tessivarne
