#pragma once

#include <cstddef>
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
    static void setCurrent(const NumberLocale& locale) { instance() = locale; }

private:
    static NumberLocale& instance()
    {
        static NumberLocale locale;
        return locale;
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

}  // namespace tessivarne
