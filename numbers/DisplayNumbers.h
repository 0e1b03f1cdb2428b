#pragma once

#include "numbers/LocaleNumbers.h"

#include <string>
#include <string_view>

namespace tessivarne {

// Displays show at most this many decimal places; more are shown as this many.
inline constexpr int maxDisplayPlaces = 20;

// Writes the number that `text` holds with exactly `places` decimal places
// (0 to 20), at least one digit before the separator and the separator
// always written ("3." for 2.71 with no places). The text's own decimal
// digits are rounded, ties away from zero, however many it has: the velocity
// accumulator's 29 digits show as their exact value rounded once, never as
// the double they read as. A result whose digits are all zero has no minus
// sign. Magnitudes of 1e15 or more are written as a mantissa with `places`
// decimals and an exponent ("2.500000000000E+304").
//
// Returns false, leaving out alone, when the text is not a number in the
// locale's conventions or is too large for a double (see parseNumber).
// Replaces the contents of out; the text is read in full before out is
// written, so out may be the string that text views.
bool formatPlaces(std::string_view text, int places, const NumberLocale& locale, std::string& out);

// The same for a finite double, taken at its shortest decimal form (the one
// that reads back as the same double). Used by the tests only: for a text of
// up to 15 significant digits, which is that form of the double it reads as,
// both give the same.
void formatPlaces(double x, int places, const NumberLocale& locale, std::string& out);

}  // namespace tessivarne
