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

// What ReadNumber() gives for the text that WriteNumber() writes of the
// digits, found without the text where one exact operation of doubles
// gives it: a coefficient up to 2^53 and a last digit at 1E-22 to 1E+22
// (every magnitude from 1E-08 to below 1E+37, and shorter numbers
// beyond). nullopt otherwise: the caller reads the text.
std::optional<Reading> ReadWrittenNumber(const SignificantDigits& rounded);

// At most 15 significant digits, the locale's separator, no trailing zeros;
// exponent notation ("1E+15", "1.5E-07") where the value rounded to 15
// digits is below 1e-4 or at least 1e15, as "%.15G" writes it: 0.0001 is
// plain, 0.00001 is "1E-05". x must be finite.
std::string WriteNumber(double x);
void WriteNumber(double x, std::string& out);
// The same in the given locale's conventions.
void WriteNumber(double x, const NumberLocale& locale, std::string& out);

// The digits that WriteNumber() writes for x: x rounded to 15 significant
// digits (the largest magnitudes rounded down, so that every text reads
// back), by one conversion. Whoever needs the rounded value at once and
// the text only later keeps these.
SignificantDigits RoundNumber(double x);
// The text of digits that RoundNumber() gave: WriteNumber() of the double
// they were rounded from, laid out without converting again.
void WriteNumber(const SignificantDigits& rounded, const NumberLocale& locale, std::string& out);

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
// The same sum as the decimal type, whose text (Decimal::toText()) is
// that of the others, for a text a whose value `kept` holds where it is
// not null (a sum made here, kept beside its text): reads only b, unless b
// is not a number the type holds exactly, where the sum is rounded once
// from the texts. nullopt where the others fail.
std::optional<Decimal> AddDecimal(const Decimal* kept, std::string_view a, std::string_view b);

// Digits that RoundNumber() gave as the decimal type, where it holds them
// exactly: the value of their text, at the scale of the last digit (0 for
// a whole number). A kept sum adds this as AddDecimal() adds the text;
// nullopt for the rest (places below the type's last, or beyond 1E+13 a
// whole number with trailing zeros), whose text is added.
std::optional<Decimal> ExactDecimal(const SignificantDigits& rounded);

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
