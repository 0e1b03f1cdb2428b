#include "simulation/NumberText.h"

#include "numbers/Decimal.h"
#include "numbers/DisplayNumbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <system_error>

namespace tessivarne {

namespace {

// Stored numbers carry fifteen significant digits: what a double holds
// reliably in decimal.
constexpr int storedDigits = 15;

// The powers of ten that a double holds exactly: 5^22 < 2^53.
constexpr double exactPowersOf10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                      1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr int largestExactPower = 22;

// The largest whole number below which every one is a double: 2^53.
constexpr std::uint64_t exactWholeLimit = std::uint64_t(1) << 53;

// Digits that an std::uint64_t holds whatever they are.
constexpr std::ptrdiff_t wholeDigits = 19;

// A text in the form the program writes, taken apart.
struct WrittenForm {
    bool negative = false;
    std::uint64_t digits = 0;        // all the digits as one number, when there are at most 19
    std::ptrdiff_t digitCount = 0;   // before and after the separator
    long exponent = 0;               // the power of ten of the last digit
    const char* fraction = nullptr;  // where the digits after the separator begin, if there is one
};

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The ASCII digits from p on, which p passes, added to form.
void takeDigits(const char*& p, const char* end, WrittenForm& form)
{
    // In locals: a store to form could change the text for all the
    // compiler knows, which would read every character twice.
    const char* q = p;
    std::uint64_t digits = form.digits;
    for (; q != end && isDigit(*q); ++q)
        digits = digits * 10 + std::uint64_t(*q - '0');  // wraps beyond 19 digits, unused then
    form.digits = digits;
    form.digitCount += q - p;
    p = q;
}

// An exponent of one to four digits from p on, after its 'E'.
bool takeExponent(const char*& p, const char* end, WrittenForm& form)
{
    const bool negative = p != end && *p == '-';
    if (p != end && (*p == '-' || *p == '+'))
        ++p;
    const char* const start = p;
    long power = 0;
    for (; p != end && isDigit(*p) && p - start < 4; ++p)
        power = power * 10 + (*p - '0');
    form.exponent += negative ? -power : power;
    return p != start;
}

// Takes apart [-]digits[separator digits][E[sign]digits], digits on at
// least one side of the separator; false for any other text.
bool takeWritten(std::string_view text, std::string_view separator, WrittenForm& form)
{
    const char* p = text.data();
    const char* const end = p + text.size();
    form.negative = p != end && *p == '-';
    p += form.negative ? 1 : 0;
    takeDigits(p, end, form);
    if (!separator.empty() && std::string_view(p, std::size_t(end - p)).starts_with(separator)) {
        p += separator.size();
        form.fraction = p;
        takeDigits(p, end, form);
        form.exponent -= p - form.fraction;
    }
    if (form.digitCount == 0)
        return false;
    if (p != end && (*p == 'E' || *p == 'e') && !takeExponent(++p, end, form))
        return false;
    return p == end;
}

// The magnitude of a text that takeWritten() took apart, by std::from_chars
// from the "C" form of the text (the separator a point); false beyond the
// range of doubles at either end, and for 0, which ReadNumber() tells from
// a number too small for a double.
bool readLonger(std::string_view text, std::string_view separator, const WrittenForm& form, double& magnitude)
{
    text.remove_prefix(form.negative ? 1 : 0);
    char ascii[64];
    if (form.fraction && separator != ".") {
        if (text.size() > sizeof ascii)
            return false;
        const std::size_t before = std::size_t(form.fraction - text.data()) - separator.size();
        char* q = std::copy_n(text.data(), before, ascii);
        *q++ = '.';
        q = std::copy(form.fraction, text.data() + text.size(), q);
        text = std::string_view(ascii, std::size_t(q - ascii));
    }
    const char* const end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, magnitude);
    return result.ec == std::errc() && result.ptr == end && magnitude != 0;
}

// The places a number text has below the units, as the decimal type's
// scale counts them: the characters after its separator (up to its
// exponent) less the exponent. False for a text whose exponent is not one
// of 1 to 4 digits. Counting every character there as a digit may give
// more places than the text has, never fewer.
bool placesOf(std::string_view text, std::string_view separator, long& places)
{
    const std::size_t e = std::min(text.find('E'), text.find('e'));
    long exponent = 0;
    if (e != std::string_view::npos) {
        WrittenForm form;
        const char* p = text.data() + e + 1;
        if (!takeExponent(p, text.data() + text.size(), form) || p != text.data() + text.size())
            return false;
        exponent = form.exponent;
    }
    const std::string_view mantissa = text.substr(0, e);
    const std::size_t at = separator.empty() ? std::string_view::npos : mantissa.find(separator);
    const long after = at == std::string_view::npos ? 0 : long(mantissa.size() - at - separator.size());
    places = after - exponent;
    return true;
}

// The value of a text as the decimal type holds it, when it holds it
// exactly: as many places as the text has (none for a whole number), so
// nothing was rounded away.
std::optional<Decimal> exactly(std::string_view text, std::string_view separator)
{
    long places = 0;
    if (!placesOf(text, separator, places) || places > Decimal::maxScale)
        return std::nullopt;
    std::optional<Decimal> value = Decimal::parse(text, separator);
    if (value && value->scale() != std::max(places, 0L))
        value.reset();  // rounded to fit the type's digits
    return value;
}

}  // namespace

Reading ReadNumber(std::string_view text)
{
    return parseNumber(text, NumberLocale::current());
}

Reading ReadWrittenNumber(std::string_view text)
{
    const std::string& separator = NumberLocale::current().decimalSeparator;
    WrittenForm form;
    if (!takeWritten(text, separator, form))
        return ReadNumber(text);
    double magnitude = 0;
    if (form.digitCount <= wholeDigits && form.digits <= exactWholeLimit
        && form.exponent >= -largestExactPower && form.exponent <= largestExactPower) {
        // The digits (at most 2^53) and the power of ten are both doubles
        // exactly, so one correctly rounded product or quotient is the
        // double nearest to their value: what std::from_chars finds.
        const double digits = static_cast<double>(form.digits);
        magnitude = form.exponent < 0 ? digits / exactPowersOf10[-form.exponent]
                                      : digits * exactPowersOf10[form.exponent];
    } else if (!readLonger(text, separator, form, magnitude)) {
        return ReadNumber(text);  // which tells too large from too small
    }
    // As ReadNumber() does: the magnitude rounded, then the sign.
    return {form.negative ? -magnitude : magnitude};
}

std::optional<Reading> ReadWrittenNumber(const SignificantDigits& rounded)
{
    if (rounded.coefficient > exactWholeLimit || rounded.exponent < -largestExactPower
        || rounded.exponent > largestExactPower)
        return std::nullopt;
    // As for a text's digits: both are doubles exactly, so one correctly
    // rounded operation gives what std::from_chars finds; then the sign.
    const double digits = static_cast<double>(rounded.coefficient);
    const double magnitude = rounded.exponent < 0 ? digits / exactPowersOf10[-rounded.exponent]
                                                  : digits * exactPowersOf10[rounded.exponent];
    return Reading{rounded.negative ? -magnitude : magnitude};
}

SignificantDigits RoundNumber(double x)
{
    // Above the largest 15-digit number a double holds, rounding to nearest
    // gives 1.79769313486232E+308, which reads as no double: write those
    // magnitudes rounded towards zero, so every stored text reads back.
    constexpr double largestStored = 1.79769313486231e308;
    if (std::fabs(x) > largestStored)
        x = std::copysign(largestStored, x);
    return roundSignificant(x, storedDigits);
}

void WriteNumber(const SignificantDigits& rounded, const NumberLocale& locale, std::string& out)
{
    formatSignificant(rounded, storedDigits, locale, out);
}

void WriteNumber(double x, const NumberLocale& locale, std::string& out)
{
    if (std::isnan(x))
        formatSignificant(x, storedDigits, locale, out);  // "NAN", as a mistake shows
    else
        WriteNumber(RoundNumber(x), locale, out);
}

void WriteNumber(double x, std::string& out)
{
    WriteNumber(x, NumberLocale::current(), out);
}

std::string WriteNumber(double x)
{
    std::string out;
    WriteNumber(x, out);
    return out;
}

std::string WriteInteger(long long n)
{
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, n);
    return std::string(buffer, result.ptr);
}

bool AddDecimal(std::string_view a, std::string_view b, std::string& out)
{
    const std::string& separator = NumberLocale::current().decimalSeparator;
    const auto sum = Decimal::sumOf(a, b, separator);
    if (!sum)
        return false;
    sum->toText(separator, out);
    return true;
}

std::optional<Decimal> AddDecimal(const Decimal* kept, std::string_view a, std::string_view b)
{
    // A text that the type holds exactly is its value, so the sum of the two
    // values, rounded once where it must be, is the sum of the texts; the
    // kept sum may have trailing zeros that its text does not show, which
    // change neither the value nor its rounding.
    const std::string& separator = NumberLocale::current().decimalSeparator;
    const std::optional<Decimal> addend = kept ? exactly(b, separator) : std::nullopt;
    return addend ? Decimal::add(*kept, *addend) : Decimal::sumOf(a, b, separator);
}

std::optional<Decimal> ExactDecimal(const SignificantDigits& rounded)
{
    constexpr int largestWholePower = 13;  // 10^17 x 10^13 stays far below 2^128
    if (rounded.exponent > largestWholePower)
        return std::nullopt;
    Decimal::Coefficient coefficient = rounded.coefficient;
    for (int power = 0; power < rounded.exponent; ++power)
        coefficient *= 10;
    return Decimal::fromParts(coefficient, std::max(-rounded.exponent, 0), rounded.negative);
}

std::optional<std::string> AddDecimal(std::string_view a, std::string_view b)
{
    std::string out;
    if (!AddDecimal(a, b, out))
        return std::nullopt;
    return out;
}

bool FormatDisplay(std::string_view text, std::string_view mask, std::string& out)
{
    return formatPlaces(text, placesOf(mask), NumberLocale::current(), out);
}

int placesOf(std::string_view mask)
{
    return static_cast<int>(std::min<std::size_t>(mask.size(), maxDisplayPlaces));
}

std::optional<std::string> FormatDisplay(std::string_view text, std::string_view mask)
{
    std::string out;
    if (!FormatDisplay(text, mask, out))
        return std::nullopt;
    return out;
}

}  // namespace tessivarne
