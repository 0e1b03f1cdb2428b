#pragma once

#include "numbers/LocaleNumbers.h"

#include <optional>
#include <string>
#include <string_view>

namespace tessivarne {

// The five conversions between field texts and numbers. All follow the
// current locale (NumberLocale::current()).

// A field's text as a number. Fails (ok() false) for text that is not a
// number in the locale's conventions; never reads such text as 0.
Reading ReadNumber(std::string_view text);

// At most 15 significant digits, the locale's separator, no trailing zeros;
// exponent notation ("1E+15", "1.5E-07") outside 1e-5 <= |x| < 1e15.
// x must be finite.
std::string WriteNumber(double x);
void WriteNumber(double x, std::string& out);

// Plain decimal digits.
std::string WriteInteger(long long n);

// The exact decimal sum of two texts, with every significant digit, rounded
// only where it needs more digits than the decimal type holds. nullopt when
// either text is not a decimal number or the sum's magnitude does not fit.
std::optional<std::string> AddDecimal(std::string_view a, std::string_view b);
// The same into out, which is left alone on failure. Both texts are read
// before out is written, so out may be the string that a or b views.
bool AddDecimal(std::string_view a, std::string_view b, std::string& out);

// A stored value on a display: rounded to as many decimal places as the mask
// has characters, at least one digit before the separator, and the separator
// always written (an empty mask gives "3." for 2.71). nullopt when the text is
// not a number.
std::optional<std::string> FormatDisplay(std::string_view text, std::string_view mask);

// The same into out, which is left alone when the text is not a number.
bool FormatDisplay(std::string_view text, std::string_view mask, std::string& out);

// The number of decimal places a precision mask stands for.
int placesOf(std::string_view mask);

}  // namespace tessivarne
