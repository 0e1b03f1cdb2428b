#pragma once

// Texts a user may type into an input field (or give the runner) that are
// not plain numbers, or are numbers at the edges of what a double holds;
// and how each reads in a decimal-comma and a decimal-point locale. The
// runner's and the window's tests both go through this one table.

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace tessivarne {

enum class Reads {
    Number,      // a number: the value given in the row
    NotANumber,  // refused as no number in this locale
    TooLarge,    // a number no double holds
    TooSmall,    // a number above 0 below the smallest double: reads as 0
};

struct HostileInput {
    std::string name;
    std::string text;  // UTF-8
    Reads withComma;   // in de_DE, whose separator is ','
    Reads withPoint;   // in en_US, whose separator is '.'
    double value = 0;  // what a Number reads as

    Reads in(const std::string& localeName) const { return localeName == "de_DE" ? withComma : withPoint; }
};

// The locales the rows are written for.
inline const std::vector<std::string>& hostileLocales()
{
    static const std::vector<std::string> names = {"de_DE", "en_US"};
    return names;
}

inline const std::vector<HostileInput>& hostileInputs()
{
    using R = Reads;
    static const std::vector<HostileInput> rows = [] {
        std::string longDigitsAndLetters;
        while (longDigitsAndLetters.size() < 10000)
            longDigitsAndLetters += "12ab";
        // 100,000 characters, beyond the 32,767 a line edit takes unless
        // told otherwise: read whole, the first is no number and the second
        // is 7; cut there, both would read as other numbers (200, 0).
        const std::string numberThenLetters = "200" + std::string(40000, ' ') + std::string(59997, 'x');
        const std::string zerosThenSeven = std::string(99999, '0') + "7";
        return std::vector<HostileInput>{
            {"empty", "", R::NotANumber, R::NotANumber},
            {"spaces only", "     ", R::NotANumber, R::NotANumber},
            {"letters", "abc", R::NotANumber, R::NotANumber},
            {"comma separator", "0,8", R::Number, R::NotANumber, 0.8},
            {"point separator", "0.8", R::NotANumber, R::Number, 0.8},
            {"point grouping", "1.000,5", R::NotANumber, R::NotANumber},
            {"comma grouping", "1,000.5", R::NotANumber, R::NotANumber},
            {"exponent", "1e3", R::Number, R::Number, 1e3},
            {"signed exponent", "1E+3", R::Number, R::Number, 1e3},
            {"negative exponent", "1e-3", R::Number, R::Number, 1e-3},
            {"inf", "inf", R::NotANumber, R::NotANumber},
            {"nan", "nan", R::NotANumber, R::NotANumber},
            {"negative zero", "-0", R::Number, R::Number, -0.0},
            {"1e308", "1e308", R::Number, R::Number, 1e308},
            {"largest double", "17976931348623157e292", R::Number, R::Number, 1.7976931348623157e308},
            {"beyond a double", "1e400", R::TooLarge, R::TooLarge},
            {"subnormal", "1e-320", R::Number, R::Number, 1e-320},
            {"below a double", "1e-400", R::TooSmall, R::TooSmall},
            {"below a double, negative", "-1e-400", R::Number, R::Number, -0.0},
            {"10000 digits", std::string(10000, '9'), R::TooLarge, R::TooLarge},
            {"10000 leading zeros", std::string(9999, '0') + "7", R::Number, R::Number, 7},
            {"10000 digits and letters", longDigitsAndLetters, R::NotANumber, R::NotANumber},
            {"a number, 40000 blanks and 59997 letters", numberThenLetters, R::NotANumber, R::NotANumber},
            {"99999 leading zeros", zerosThenSeven, R::Number, R::Number, 7},
            {"Arabic-Indic digit", "\u0663", R::NotANumber, R::NotANumber},
            {"fullwidth digits", "\uFF11\uFF12", R::NotANumber, R::NotANumber},
        };
    }();
    return rows;
}

// The three inputs, each given a row's text while the other two keep their
// defaults (200 N, 4 kg, 0.8 m).
enum class Input { Force, Mass, Length };

inline const std::vector<Input>& allInputs()
{
    static const std::vector<Input> inputs = {Input::Force, Input::Mass, Input::Length};
    return inputs;
}

// What the refusal's message calls the input.
inline std::string title(Input input)
{
    return input == Input::Force ? "Force" : input == Input::Mass ? "Rest mass" : "Length";
}

// How a refusal starts: the input it names and the beginning of its message.
struct Refusal {
    Input input = Input::Force;
    std::string message;
};

// The refusal of a row's text given to `input`, or none for a text that
// runs. A number is refused only as a rest mass that is not above 0, or one
// so small that the 200 N give no finite acceleration (then it is the force
// that is too large for it). A number below the smallest double runs as 0
// as a force or a length; as a rest mass it is too small.
inline std::optional<Refusal> refusal(const HostileInput& row, const std::string& localeName, Input input)
{
    switch (row.in(localeName)) {
    case Reads::NotANumber:
        return Refusal{input, title(input) + " must be a number"};
    case Reads::TooLarge:
        return Refusal{input, title(input) + " is too large"};
    case Reads::TooSmall:
        if (input == Input::Mass)
            return Refusal{input, "Rest mass is too small"};
        return std::nullopt;
    case Reads::Number:
        break;
    }
    if (input == Input::Mass && !(row.value > 0))
        return Refusal{Input::Mass, "Rest mass must be greater than 0"};
    if (input == Input::Mass && !std::isfinite(200 / row.value))
        return Refusal{Input::Force, "Force is too large for this rest mass"};
    return std::nullopt;
}

// How the message starts for a run that ends in its first tick because the
// velocity sum no longer fits the exact decimal type, and whether a row's
// text, given to `input`, runs so: a force whose first acceleration on the
// 4 kg, F / 4 kg x 0.001 km/s^2, is beyond the type's largest magnitude,
// 2^96 - 1.
inline const std::string sumBeyondTheDecimal =
    "the run ended at tick 1: the velocity sum no longer fits the exact decimal type";

inline bool endsBeyondTheDecimal(const HostileInput& row, const std::string& localeName, Input input)
{
    return input == Input::Force && row.in(localeName) == Reads::Number
        && std::fabs(row.value) / 4 * 0.001 > 7.9228162514264338e28;
}

}  // namespace tessivarne
