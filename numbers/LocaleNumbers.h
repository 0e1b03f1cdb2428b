#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tessivarne {

// The number conventions of a locale, as far as this program uses them:
// the decimal separator, and the minus sign it accepts besides '-'.
// Numbers are written in the ASCII digits 0-9. A locale that has digits of
// its own reads them as well, and may read a second separator; no group
// separators are written or accepted.
struct NumberLocale {
    std::string decimalSeparator = ".";  // UTF-8, usually "." or ","
    std::string minusSign = "-";         // UTF-8; '-' is accepted as well
    // Read only: the zero of the locale's own digits (UTF-8), whose ten
    // digits read as 0-9; empty for a locale that has none but ASCII ones.
    std::string ownZero;
    // Read only: a second decimal separator, empty for none.
    std::string otherSeparator;

    // The locale every conversion uses. Starts with the C conventions ('.'
    // and '-'); a program sets the user's own at start (see
    // platform/UserLocale.h). Reading it is a plain static access, cheap
    // enough for every tick.
    // setCurrent() is not synchronised with readers: call it from the thread
    // that does the conversions (the GUI thread), not while another thread
    // converts.
    static const NumberLocale& current() { return instance(); }
    static void setCurrent(const NumberLocale& locale)
    {
        instance() = locale;
        ++generationCount();
    }

    // A count that changes at every setCurrent(), also one that sets the
    // same conventions again: whoever keeps something made in the current
    // locale compares one number to know that it may have changed, and
    // only then the conventions themselves.
    static std::uint32_t generation() { return generationCount(); }

private:
    static NumberLocale& instance()
    {
        static NumberLocale locale;
        return locale;
    }
    static std::uint32_t& generationCount()
    {
        static std::uint32_t count = 0;  // constant-initialized: no guard to check at each read
        return count;
    }
};

enum class ReadError {
    None,
    NotANumber,  // empty, letters, the wrong separator, grouping, "inf", "nan", junk
    OutOfRange,  // a well-formed number whose magnitude no double holds (1e400)
};

struct Reading {
    double value = 0.0;
    ReadError error = ReadError::None;
    // A number whose magnitude is above 0 but below the smallest double: it
    // reads as 0 (or -0).
    bool tiny = false;
    bool ok() const { return error == ReadError::None; }
};

// Reads text written in the locale's conventions: optional blanks, an optional
// sign ('+', '-' or the locale's minus sign), ASCII digits (or the locale's
// own) with at most one decimal separator (the locale's, or its other one;
// digits on at least one side of it), an optional exponent ('E' or 'e',
// optional sign, digits), optional blanks. The result is the
// double nearest to the exact value (ties to even); values too small for a
// double become 0 or subnormal, as IEEE rounding gives.
//
// Blanks are spaces and tabs, and only around the whole number ("- 1" and
// "1 e5" are not numbers). The locale's minus sign is also accepted without
// the bidirectional marks some locales wrap it in (fa_IR's "\u200E\u2212"
// also reads as plain "\u2212"). Any length of text is read exactly. A
// negative zero ("-0") reads as -0.0.
Reading parseNumber(std::string_view text, const NumberLocale& locale);

// Reserve this much in a string that formatSignificant fills over and over,
// and it writes into it in place.
inline constexpr std::size_t numberTextCapacity = 48;

// Writes x rounded to `digits` significant digits (1 to 17), ties to even, in
// the style of C's "%.*G": plain notation when the decimal exponent X of the
// rounded value satisfies -5 < X < digits, otherwise "d.dddE+XX" /
// "d.dddE-XX" (at least two exponent digits); trailing zeros after the
// separator and a separator with nothing after it are dropped. "0" for zero
// (never "-0"). x must be finite. Replaces the contents of out.
//
// The result is exactly snprintf("%.*G") with the locale's separator in place
// of '.'. Negative values start with an ASCII '-' (the locale's minus sign is
// only read, never written). digits outside 1..17 is clamped into that range.
// A non-finite x gives "INF", "-INF" or "NAN". Does not allocate when out
// already has room for the result.
void formatSignificant(double x, int digits, const NumberLocale& locale, std::string& out);

// A finite double rounded to a number of significant digits, as the digits
// and the power of ten they stand at: the value is (-1)^negative x
// coefficient x 10^exponent. The coefficient has no trailing zeros (they
// are counted in the exponent); zero is 0 x 10^0, never negative.
struct SignificantDigits {
    std::uint64_t coefficient = 0;
    int exponent = 0;
    bool negative = false;

    friend bool operator==(const SignificantDigits&, const SignificantDigits&) = default;
};

// x rounded to `digits` significant digits (1 to 17, clamped), ties to
// even: the digits that formatSignificant() writes, by one std::to_chars,
// or none for a whole number of at most that many digits, which is its own
// digits. x must be finite (a NaN or an infinity gives zero).
SignificantDigits roundSignificant(double x, int digits);

// What formatSignificant() writes for a value that roundSignificant() gave
// with the same digits, laid out from them without converting again.
void formatSignificant(const SignificantDigits& rounded, int digits, const NumberLocale& locale,
                       std::string& out);

}  // namespace tessivarne
