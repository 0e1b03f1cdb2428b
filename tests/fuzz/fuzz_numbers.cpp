// Fuzzes the number conversions and the decimal addition with arbitrary
// texts, in a decimal-comma, a decimal-point and a non-ASCII-separator
// locale; the last has digits of its own and reads the ASCII point too.
//
// The input is split at newlines into texts. Every text is read, also by
// the quick reader of written numbers, the reading written back, added to
// zero in decimal and shown on displays of 0 to 13 places; neighbouring
// texts are added to each other, also to a sum kept as the decimal type;
// the first eight bytes are also taken as a double's bits and written, also
// from its rounded digits. Each result is checked
// against what the conversions promise, the written numbers against the C
// library's "%.15G", and the displays and sums of plain texts against
// digit-string references. A broken promise traps.

#include "numbers/LocaleNumbers.h"
#include "platform/UserLocale.h"
#include "simulation/Field.h"
#include "simulation/NumberText.h"
#include "tests/support/DigitReference.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

using namespace tessivarne;

namespace {

// Traps with a note on stderr, so a crash report says which promise broke.
#define CHECK(condition)                                                                                     \
    do {                                                                                                     \
        if (!(condition)) {                                                                                  \
            std::fprintf(stderr, "fuzz_numbers: %s:%d: %s\n", __FILE__, __LINE__, #condition);               \
            __builtin_trap();                                                                                \
        }                                                                                                    \
    } while (false)

// The same for two texts that must be equal, showing both.
#define CHECK_SAME(a, b)                                                                                     \
    do {                                                                                                     \
        const std::string m_left(a), m_right(b);                                                             \
        if (m_left != m_right) {                                                                             \
            std::fprintf(stderr, "fuzz_numbers: %s:%d: %s == %s\n  '%s'\n  '%s'\n", __FILE__, __LINE__, #a,  \
                         #b, m_left.c_str(), m_right.c_str());                                               \
            __builtin_trap();                                                                                \
        }                                                                                                    \
    } while (false)

constexpr double decimalLimit = 7.9e28;  // below the decimal type's 2^96 - 1
constexpr std::size_t maxTexts = 6;

const NumberLocale* locale = nullptr;  // the one being fuzzed

// ReadWrittenNumber() gives what ReadNumber() gives, bit for bit.
bool readsAlike(std::string_view text)
{
    const Reading quick = ReadWrittenNumber(text);
    const Reading read = ReadNumber(text);
    return std::bit_cast<std::uint64_t>(quick.value) == std::bit_cast<std::uint64_t>(read.value)
        && quick.error == read.error && quick.tiny == read.tiny;
}

bool hasInfOrNan(std::string_view text)
{
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower.find("inf") != std::string::npos || lower.find("nan") != std::string::npos;
}

bool isAscii(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return c < 0x80; });
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The C library's text with the locale's separator for '.'.
std::string withSeparator(const char* text)
{
    std::string out;
    for (const char* p = text; *p; ++p) {
        if (*p == '.')
            out += locale->decimalSeparator;
        else
            out += *p;
    }
    return out;
}

// A display's text as mantissa and power of ten ("1,5E+20" is 1.5 and 20;
// plain texts have the power 0), read with the C library.
void splitDisplay(std::string_view text, double& mantissa, int& exponent)
{
    std::string c(text);
    if (const auto at = c.find(locale->decimalSeparator); at != std::string::npos)
        c.replace(at, locale->decimalSeparator.size(), ".");
    exponent = 0;
    if (const auto e = c.find('E'); e != std::string::npos) {
        exponent = std::atoi(c.c_str() + e + 1);
        c.resize(e);
    }
    mantissa = std::strtod(c.c_str(), nullptr);
}

// What a display shows: [-]digits SEP `places` digits, or for magnitudes of
// 1e15 or more [-]d SEP `places` digits E+dd.
bool hasDisplayShape(std::string_view text, int places, bool exponentForm)
{
    if (!text.empty() && text.front() == '-')
        text.remove_prefix(1);
    std::size_t wholeDigits = 0;
    while (wholeDigits < text.size() && isDigit(text[wholeDigits]))
        ++wholeDigits;
    if (wholeDigits == 0 || (exponentForm && wholeDigits != 1))
        return false;
    text.remove_prefix(wholeDigits);
    if (!text.starts_with(locale->decimalSeparator))
        return false;
    text.remove_prefix(locale->decimalSeparator.size());
    for (int i = 0; i < places; ++i) {
        if (text.empty() || !isDigit(text.front()))
            return false;
        text.remove_prefix(1);
    }
    if (!exponentForm)
        return text.empty();
    if (!text.starts_with("E+") || text.size() < 4)
        return false;
    text.remove_prefix(2);
    return std::all_of(text.begin(), text.end(), isDigit);
}

// A plain text in the locale's form: an optional '-', ASCII digits with at
// most one separator, digits on at least one side. Gives its sign and digits
// and how many of them follow the separator.
bool splitPlain(std::string_view text, bool& negative, std::string& digits, std::size_t& fraction)
{
    negative = !text.empty() && text.front() == '-';
    if (negative)
        text.remove_prefix(1);
    digits.clear();
    fraction = 0;
    bool separator = false;
    while (!text.empty()) {
        if (!separator && text.starts_with(locale->decimalSeparator)) {
            separator = true;
            text.remove_prefix(locale->decimalSeparator.size());
        } else if (isDigit(text.front())) {
            digits += text.front();
            fraction += separator ? 1 : 0;
            text.remove_prefix(1);
        } else {
            return false;
        }
    }
    return !digits.empty();
}

// The exact sum of two plain texts in the decimal type's form, rounded once,
// as the sum's text; nullopt when it does not fit.
std::optional<std::string> sumOfPlain(bool aNegative, const std::string& aDigits, std::size_t aFraction,
                                      bool bNegative, const std::string& bDigits, std::size_t bFraction)
{
    const auto sum =
        reference::sumExactly(aDigits, long(aFraction), aNegative, bDigits, long(bFraction), bNegative);
    if (!sum)
        return std::nullopt;
    return reference::text(*sum, locale->decimalSeparator);
}

void checkRounded(double x, std::string_view written);

// A finite double written, read back and written again.
void checkWritten(double x)
{
    const std::string written = WriteNumber(x);
    CHECK(!hasInfOrNan(written));
    CHECK(written != "-0");

    // The text is C's "%.15G" with the locale's separator, but a zero is
    // never negative, and magnitudes that would round up past the largest
    // double are rounded down to 1.79769313486231E+308.
    constexpr double largestStored = 1.79769313486231e308;
    const double stored = x == 0 ? 0.0 : std::fabs(x) > largestStored ? std::copysign(largestStored, x) : x;
    char c[64];
    std::snprintf(c, sizeof c, "%.15G", stored);
    CHECK_SAME(written, withSeparator(c));

    // The text reads back, and writes again as itself: a stored field keeps
    // its text however often it is read and written.
    CHECK(readsAlike(written));
    checkRounded(x, written);
    const Reading again = ReadNumber(written);
    CHECK(again.ok());
    CHECK_SAME(WriteNumber(again.value), written);

    // Below the decimal type's limit the text adds to zero; the sum is the
    // same number in plain digits, exact where 15 digits fit in 28 places,
    // otherwise rounded to the 28th place (plus what the doubles round).
    if (std::fabs(x) < decimalLimit) {
        const std::optional<std::string> sum = AddDecimal(written, "0");
        CHECK(sum.has_value());
        CHECK(!hasInfOrNan(*sum));
        const Reading plain = ReadNumber(*sum);
        CHECK(plain.ok());
        if (x == 0 || std::fabs(x) >= 1e-13)
            CHECK(plain.value == again.value);
        else
            CHECK(std::fabs(plain.value - again.value) <= 0.5e-28 + std::fabs(x) * 4.5e-16);
    }
}

void checkText(std::string_view text)
{
    CHECK(readsAlike(text));
    const Reading reading = ReadNumber(text);
    std::string shown;
    if (!reading.ok()) {
        CHECK(!FormatDisplay(text, "", shown));
        return;
    }
    const double x = reading.value;
    CHECK(std::isfinite(x));
    checkWritten(x);

    bool negative = false;
    std::string digits;
    std::size_t fraction = 0;
    const bool plain = splitPlain(text, negative, digits, fraction) && std::fabs(x) < 1e15;
    for (int places = 0; places <= maxMaskPlaces; ++places) {
        const std::string mask(static_cast<std::size_t>(places), '0');
        CHECK(FormatDisplay(text, mask, shown));
        CHECK(!hasInfOrNan(shown));
        // From 1e15 on, the text's value, which the double rounds without
        // passing that bound, is shown with an exponent.
        const bool exponentForm = shown.find('E') != std::string::npos;
        CHECK(exponentForm ? std::fabs(x) >= 1e15 : std::fabs(x) <= 1e15);
        CHECK(hasDisplayShape(shown, places, exponentForm));
        if (plain)
            CHECK_SAME(shown, reference::roundedPlainly(std::string(text), places, locale->decimalSeparator));
        // No minus sign on a display of zeros.
        if (shown.front() == '-')
            CHECK(shown.find_first_of("123456789") != std::string::npos);
        // Rounded to `places` decimals (of the mantissa, in the exponent
        // form), give or take what 15 significant digits round.
        double mantissa = 0;
        int exponent = 0;
        splitDisplay(shown, mantissa, exponent);
        const double scaled = exponentForm ? x / std::pow(10.0, exponent) : x;
        CHECK(std::fabs(mantissa - scaled)
              <= 0.5 * std::pow(10.0, -places) * (1 + 1e-9) + std::fabs(scaled) * 1e-14);
    }

    // Texts the decimal type reads are numbers, and their sum with zero is
    // the same number to the decimal type's 28 places.
    const std::optional<std::string> sum = AddDecimal(text, "0");
    if (sum) {
        CHECK(!hasInfOrNan(*sum));
        const Reading plain = ReadNumber(*sum);
        CHECK(plain.ok());
        CHECK(std::fabs(plain.value - x) <= 0.5e-28 + std::fabs(x) * 4.5e-16);
    } else {
        // Both read the same grammar, except that the decimal type takes no
        // minus sign but '-', no digits of the locale's own and no second
        // separator: an ASCII number without that separator, below its
        // limit, must fit it.
        const bool otherSeparator =
            !locale->otherSeparator.empty() && text.find(locale->otherSeparator) != std::string_view::npos;
        CHECK(!(std::fabs(x) < decimalLimit && isAscii(text) && !otherSeparator));
    }
}

void checkSum(std::string_view a, std::string_view b)
{
    const std::optional<std::string> sum = AddDecimal(a, b);
    if (!sum) {
        // The sum fails only for a text that is no decimal number, or one
        // too large for the type.
        return;
    }
    CHECK(!hasInfOrNan(*sum));
    CHECK(ReadNumber(*sum).ok());
    CHECK(readsAlike(*sum));
    CHECK(AddDecimal(b, a) == sum);
    CHECK(AddDecimal(*sum, "0") == sum);

    // The sum kept as the decimal type adds a text as the sum's text does,
    // and reads as its text.
    std::optional<Decimal> kept = AddDecimal(nullptr, a, b);
    CHECK(kept.has_value());
    std::string keptText = kept->toText(locale->decimalSeparator);
    CHECK_SAME(keptText, *sum);
    for (std::string_view next : {a, b}) {
        CHECK(std::bit_cast<std::uint64_t>(kept->toDouble())
              == std::bit_cast<std::uint64_t>(ReadNumber(keptText).value));
        const std::optional<std::string> byTexts = AddDecimal(keptText, next);
        const std::optional<Decimal> byKept = AddDecimal(&*kept, keptText, next);
        CHECK(byKept.has_value() == byTexts.has_value());
        if (!byTexts)
            break;
        kept = byKept;
        keptText = kept->toText(locale->decimalSeparator);
        CHECK_SAME(keptText, *byTexts);
    }
}

// The digits a double is rounded to stand for its written text: written
// out they are the text, they read as it, and as the decimal type they are
// its value; a sum kept beside its text adds them as it adds the text.
void checkRounded(double x, std::string_view written)
{
    const SignificantDigits rounded = RoundNumber(x);
    std::string text;
    WriteNumber(rounded, *locale, text);
    CHECK_SAME(text, written);
    const std::optional<Reading> reading = ReadWrittenNumber(rounded);
    if (reading) {
        const Reading read = ReadNumber(written);
        CHECK(std::bit_cast<std::uint64_t>(reading->value) == std::bit_cast<std::uint64_t>(read.value));
        CHECK(reading->error == read.error && reading->tiny == read.tiny);
    }
    const std::optional<Decimal> exact = ExactDecimal(rounded);
    if (!exact)
        return;
    const std::optional<std::string> alone = AddDecimal(written, "0");
    CHECK(alone.has_value());
    CHECK_SAME(exact->toText(locale->decimalSeparator), *alone);
    for (std::string_view start : {"0", "299999.99612931319562791", "-0.0000000000000000000000000001"}) {
        std::string a(start);
        if (const auto dot = a.find('.'); dot != std::string::npos)
            a.replace(dot, 1, locale->decimalSeparator);
        const std::optional<Decimal> kept = AddDecimal(nullptr, a, "0");
        const std::optional<std::string> byTexts = AddDecimal(a, written);
        const std::optional<Decimal> byDigits = Decimal::add(*kept, *exact);
        CHECK(byDigits.has_value() == byTexts.has_value());
        if (byTexts)
            CHECK_SAME(byDigits->toText(locale->decimalSeparator), *byTexts);
    }
}

// Two plain texts (not too long for the reference) add to their exact sum,
// rounded once.
void checkPlainSum(std::string_view a, std::string_view b)
{
    bool aNegative = false, bNegative = false;
    std::string aDigits, bDigits;
    std::size_t aFraction = 0, bFraction = 0;
    if (a.size() > 200 || b.size() > 200 || !splitPlain(a, aNegative, aDigits, aFraction)
        || !splitPlain(b, bNegative, bDigits, bFraction))
        return;
    const std::optional<std::string> expected =
        sumOfPlain(aNegative, aDigits, aFraction, bNegative, bDigits, bFraction);
    const std::optional<std::string> sum = AddDecimal(a, b);
    CHECK(sum.has_value() == expected.has_value());
    if (sum)
        CHECK_SAME(*sum, *expected);
}

NumberLocale named(const char* name)
{
    NumberLocale l;
    if (!numberLocaleNamed(name, l))
        __builtin_trap();
    return l;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const NumberLocale locales[] = {named("de_DE"), named("en_US"), named("fa_IR")};

    const std::string_view input(reinterpret_cast<const char*>(data), size);
    std::vector<std::string_view> texts;
    for (std::size_t start = 0; texts.size() < maxTexts;) {
        const std::size_t end = input.find('\n', start);
        texts.push_back(input.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos)
            break;
        start = end + 1;
    }

    double bits = 0;
    const bool haveBits = size >= sizeof bits;
    if (haveBits)
        std::memcpy(&bits, data, sizeof bits);

    for (const NumberLocale& l : locales) {
        NumberLocale::setCurrent(l);
        locale = &l;
        for (std::string_view text : texts)
            checkText(text);
        for (std::size_t i = 0; i < texts.size(); ++i) {
            checkSum(texts[i], texts[(i + 1) % texts.size()]);
            checkPlainSum(texts[i], texts[(i + 1) % texts.size()]);
        }
        if (haveBits && std::isfinite(bits))
            checkWritten(bits);
    }
    return 0;
}
