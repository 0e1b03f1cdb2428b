// Fuzzes the number conversions and the decimal addition with arbitrary
// texts, in a decimal-comma, a decimal-point and a non-ASCII-separator
// locale.
//
// The input is split at newlines into texts. Every text is read, the reading
// written back, added to zero in decimal and shown on displays of 0 to 13
// places; neighbouring texts are added to each other; the first eight bytes
// are also taken as a double's bits and written. Each result is checked
// against what the conversions promise, and against the C library's own
// formatting where that is the same thing. A broken promise traps.

#include "platform/LocaleNumbers.h"
#include "simulation/NumberText.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

using namespace tessivarne;

namespace {

// Traps with a note on stderr, so a crash report says which promise broke.
#define CHECK(condition)                                                                \
    do {                                                                                \
        if (!(condition)) {                                                             \
            std::fprintf(stderr, "fuzz_numbers: %s:%d: %s\n", __FILE__, __LINE__, #condition); \
            __builtin_trap();                                                           \
        }                                                                               \
    } while (false)

constexpr int maxMask = 13;       // the displays' spin buttons go from 0 to 13 places
constexpr double decimalLimit = 7.9e28;  // below the decimal type's 2^96 - 1
constexpr std::size_t maxTexts = 6;

const NumberLocale* locale = nullptr;  // the one being fuzzed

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

// Adds one unit in the last place to a string of decimal digits; returns true
// when it carries out of the first digit.
bool incrementDigits(std::string& digits)
{
    for (auto i = digits.size(); i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return false;
        }
        digits[i] = '0';
    }
    return true;
}

// The display text of x with `places` decimals, built from the exact decimal
// expansion the C library prints: rounded half away from zero, the separator
// always written, no minus sign on a result of zeros only, and for
// magnitudes of 1e15 or more a mantissa with `places` decimals and an
// exponent of at least two digits.
std::string referenceDisplay(double x, int places)
{
    static char buffer[1600];
    const bool negative = std::signbit(x);
    const double magnitude = std::fabs(x);
    std::string whole, fraction;
    int exponent = 0;
    const bool exponentForm = magnitude >= 1e15;
    if (!exponentForm) {
        // A double below 1e15 has at most 1074 + 15 significant places.
        std::snprintf(buffer, sizeof buffer, "%.1100f", magnitude);
        const char* point = std::strchr(buffer, '.');
        whole.assign(buffer, point);
        std::string rest(point + 1);
        fraction = rest.substr(0, places);
        if (rest[places] >= '5') {
            std::string digits = whole + fraction;
            if (incrementDigits(digits))
                digits.insert(digits.begin(), '1');
            whole = digits.substr(0, digits.size() - places);
            fraction = digits.substr(digits.size() - places);
        }
    } else {
        // Whole numbers of at most 309 digits.
        std::snprintf(buffer, sizeof buffer, "%.0f", magnitude);
        const std::string digits(buffer);
        exponent = static_cast<int>(digits.size()) - 1;
        std::string kept = digits.substr(0, places + 1);
        if (digits[places + 1] >= '5' && incrementDigits(kept)) {
            kept.insert(kept.begin(), '1');
            kept.pop_back();
            ++exponent;
        }
        whole = kept.substr(0, 1);
        fraction = kept.substr(1);
    }
    const bool allZero = std::all_of(whole.begin(), whole.end(), [](char c) { return c == '0'; })
                         && std::all_of(fraction.begin(), fraction.end(), [](char c) { return c == '0'; });
    std::string out = negative && !allZero ? "-" : "";
    out += whole + locale->decimalSeparator + fraction;
    if (exponentForm) {
        std::snprintf(buffer, sizeof buffer, "E+%02d", exponent);
        out += buffer;
    }
    return out;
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

// A finite double written, read back and written again.
void checkWritten(double x)
{
    const std::string written = WriteNumber(x);
    CHECK(!hasInfOrNan(written));
    CHECK(written != "-0");

    // The text is C's "%.15G" with the locale's separator.
    char c[64];
    std::snprintf(c, sizeof c, "%.15G", x);
    CHECK(written == withSeparator(c));

    // The text reads back, and writes again as itself: a stored field keeps
    // its text however often it is read and written.
    const Reading again = ReadNumber(written);
    CHECK(again.ok());
    CHECK(WriteNumber(again.value) == written);

    // Below the decimal type's limit the text adds to zero; the sum is the
    // same number in plain digits, exact where 15 digits fit in 28 places.
    if (std::fabs(x) < decimalLimit) {
        const std::optional<std::string> sum = AddDecimal(written, "0");
        CHECK(sum.has_value());
        CHECK(!hasInfOrNan(*sum));
        const Reading plain = ReadNumber(*sum);
        CHECK(plain.ok());
        if (x == 0 || std::fabs(x) >= 1e-13)
            CHECK(plain.value == again.value);
        else
            CHECK(std::fabs(plain.value - again.value) <= 0.5e-28);
    }
}

void checkText(std::string_view text)
{
    const Reading reading = ReadNumber(text);
    std::string shown;
    if (!reading.ok()) {
        CHECK(!FormatDisplay(text, "", shown));
        return;
    }
    const double x = reading.value;
    CHECK(std::isfinite(x));
    checkWritten(x);

    for (int places = 0; places <= maxMask; ++places) {
        const std::string mask(static_cast<std::size_t>(places), '0');
        CHECK(FormatDisplay(text, mask, shown));
        CHECK(!hasInfOrNan(shown));
        CHECK(hasDisplayShape(shown, places, std::fabs(x) >= 1e15));
        CHECK(shown == referenceDisplay(x, places));
    }

    // Texts the decimal type reads are numbers, and their sum with zero is
    // the same number to the decimal type's 28 places.
    const std::optional<std::string> sum = AddDecimal(text, "0");
    if (sum) {
        CHECK(!hasInfOrNan(*sum));
        const Reading plain = ReadNumber(*sum);
        CHECK(plain.ok());
        CHECK(std::fabs(plain.value - x) <= std::max(0.5e-28, std::fabs(x) * 4.5e-16));
    } else if (std::fabs(x) < decimalLimit && isAscii(text)) {
        // Only the locale's own minus sign is the decimal type's to refuse.
        CHECK(locale->minusSign != "-" && text.find(locale->minusSign) != std::string_view::npos);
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
    CHECK(AddDecimal(b, a) == sum);
    CHECK(AddDecimal(*sum, "0") == sum);
}

NumberLocale named(const char* name)
{
    NumberLocale l;
    if (!NumberLocale::fromName(name, l))
        __builtin_trap();
    return l;
}

} // namespace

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
        for (std::size_t i = 0; i < texts.size(); ++i)
            checkSum(texts[i], texts[(i + 1) % texts.size()]);
        if (haveBits && std::isfinite(bits))
            checkWritten(bits);
    }
    return 0;
}
