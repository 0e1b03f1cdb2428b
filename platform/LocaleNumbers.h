#pragma once

#include <string>
#include <string_view>

namespace tessivarne {

// The number conventions of a locale, as far as this program uses them:
// the decimal separator, and the minus sign it accepts besides '-'.
// Digits are always the ASCII digits 0-9; no group separators are written
// or accepted.
struct NumberLocale {
    std::string decimalSeparator = ".";  // UTF-8, usually "." or ","
    std::string minusSign = "-";         // UTF-8; '-' is accepted as well

    // The user's locale (LC_ALL, LC_NUMERIC, LANG), as Qt reads it.
    static NumberLocale system();
    // A locale by name ("de_DE", "en_US", "de_DE.UTF-8", "C", "POSIX").
    // Returns false, leaving out alone, for a name that names no known locale.
    static bool fromName(std::string_view name, NumberLocale& out);

    // The locale every conversion uses. Starts as system() on first use.
    static const NumberLocale& current();
    static void setCurrent(const NumberLocale& locale);
};

enum class ReadError {
    None,
    NotANumber,  // empty, letters, the wrong separator, grouping, "inf", "nan", junk
    OutOfRange,  // a well-formed number whose magnitude no double holds (1e400)
};

struct Reading {
    double value = 0.0;
    ReadError error = ReadError::None;
    bool ok() const { return error == ReadError::None; }
};

// Reads text written in the locale's conventions: optional blanks, an optional
// sign ('+', '-' or the locale's minus sign), ASCII digits with at most one
// decimal separator (digits on at least one side of it), an optional exponent
// ('E' or 'e', optional sign, digits), optional blanks. The result is the
// double nearest to the exact value (ties to even); values too small for a
// double become 0 or subnormal, as IEEE rounding gives.
Reading parseNumber(std::string_view text, const NumberLocale& locale);

// Writes x rounded to `digits` significant digits (1 to 17), ties to even, in
// the style of C's "%.*G": plain notation when the decimal exponent X of the
// rounded value satisfies -5 < X < digits, otherwise "d.dddE+XX" /
// "d.dddE-XX" (at least two exponent digits); trailing zeros after the
// separator and a separator with nothing after it are dropped. "0" for zero
// (never "-0"). x must be finite. Replaces the contents of out.
void formatSignificant(double x, int digits, const NumberLocale& locale, std::string& out);

// Writes x rounded to exactly `places` decimal places (0 to 20), ties away
// from zero, with at least one digit before the separator. The separator is
// always written, also when places is 0 ("3."). A result whose digits are all
// zero has no minus sign. Magnitudes of 1e15 or more are written as a
// mantissa with `places` decimals and an exponent ("2.500000000000E+304"),
// as no double carries fractional digits there. x must be finite.
// Replaces the contents of out.
void formatFixed(double x, int places, const NumberLocale& locale, std::string& out);

} // namespace tessivarne
