#pragma once

#include "numbers/Decimal.h"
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

// What ReadNumber() gives for the text, bit for bit, for every text; the
// forms this program writes (WriteNumber(), AddDecimal(): an optional '-',
// ASCII digits, the locale's separator, an optional exponent) it reads
// without the grammar's scan. Up to 15 significant digits and a power of
// ten up to 22 are one exact operation of doubles; more digits go to
// std::from_chars, as ReadNumber's do; any other text to ReadNumber().
Reading ReadWrittenNumber(std::string_view text);

// At most 15 significant digits, the locale's separator, no trailing zeros;
// exponent notation ("1E+15", "1.5E-07") where the value rounded to 15
// digits is below 1e-4 or at least 1e15, as "%.15G" writes it: 0.0001 is
// plain, 0.00001 is "1E-05". x must be finite.
std::string WriteNumber(double x);
void WriteNumber(double x, std::string& out);
// The same in the given locale's conventions.
void WriteNumber(double x, const NumberLocale& locale, std::string& out);

// Plain decimal digits.
std::string WriteInteger(long long n);

// The exact decimal sum of two texts, with every significant digit, rounded
// once, only where it needs more digits than the decimal type holds (see
// Decimal::sumOf): a text with more places or digits than the type is added
// as it stands. nullopt when either text is not a decimal number or the
// rounded sum's magnitude does not fit.
std::optional<std::string> AddDecimal(std::string_view a, std::string_view b);  // for the tests
// The same into out, which is left alone on failure. Both texts are read
// before out is written, so out may be the string that a or b views.
bool AddDecimal(std::string_view a, std::string_view b, std::string& out);
// The same for a text a that `sum` holds the value of, where it holds one
// (a text an AddDecimal wrote, and the sum it made): reads only b, unless b
// has places below the decimal type's last, where the sum is rounded once
// from the texts. On success sum holds the new sum, the value of out.
bool AddDecimal(std::optional<Decimal>& sum, std::string_view a, std::string_view b, std::string& out);

// A stored value on a display: the text's own digits rounded to as many
// decimal places as the mask has characters (see formatPlaces), at least one
// digit before the separator, and the separator always written (an empty
// mask gives "3." for 2.71). nullopt when the text is not a number.
std::optional<std::string> FormatDisplay(std::string_view text, std::string_view mask);

// The same into out, which is left alone when the text is not a number. The
// text and the mask are read in full before out is written, so either may
// view out.
bool FormatDisplay(std::string_view text, std::string_view mask, std::string& out);

// The number of decimal places a precision mask stands for.
int placesOf(std::string_view mask);

}  // namespace tessivarne
