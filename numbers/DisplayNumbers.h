#pragma once

#include "numbers/LocaleNumbers.h"

#include <string>
#include <string_view>

namespace tessivarne {

// Displays show at most this many decimal places; more are shown as this many.
inline constexpr int maxDisplayPlaces = 20;

// Writes the number that `text` holds, read as a double, with exactly
// `places` decimal places (0 to 20), ties away from zero, at least one digit
// before the separator and the separator always written ("3." for 2.71 with
// no places). The double is taken at its shortest decimal form, the one that
// reads back as the same double, so a display never shows the binary
// approximation's stray digits: 299999.9999999 with 13 places is
// 299999.9999999000000. A result whose digits are all zero has no minus sign.
// Magnitudes of 1e15 or more are written as a mantissa with `places` decimals
// and an exponent ("2.500000000000E+304").
//
// Returns false, leaving out alone, when the text is not a number in the
// locale's conventions (see parseNumber). Replaces the contents of out.
bool formatPlaces(std::string_view text, int places, const NumberLocale& locale, std::string& out);

// The same for a double (finite).
void formatPlaces(double x, int places, const NumberLocale& locale, std::string& out);

}  // namespace tessivarne
