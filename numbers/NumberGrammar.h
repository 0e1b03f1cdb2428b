#pragma once

// The one grammar of number texts that every reader here takes: optional
// blanks (spaces, tabs), an optional sign, ASCII digits with at most one
// decimal separator and digits on at least one side of it, an optional
// exponent ('E' or 'e', an optional sign, one or more digits), optional
// blanks. A sign is '+', '-', or the locale's minus sign where the reader
// takes one. Internal to numbers/.
//
// Each reader hands scanNumber what it does with the runs of digits, so that
// it gathers or copies them in the same pass that checks the form.

#include "numbers/AsciiDigits.h"
#include "numbers/LocaleNumbers.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tessivarne::detail {

// Exponents saturate here: a text in memory has far fewer digits, so beyond
// it every result is decided (zero, or too large), and the exponent less the
// number of digits stays far from the limits of int64_t.
inline constexpr std::int64_t exponentLimit = 1'000'000'000'000'000;  // 1E15

struct NumberParts {
    bool negative = false;
    std::string_view integerDigits;   // before the separator, possibly empty
    std::string_view fractionDigits;  // after it, possibly empty
    std::int64_t exponent = 0;        // clamped to +-exponentLimit
};

// How a reader takes number texts.
struct NumberForm {
    std::string_view separator;  // never matched when empty
    std::string_view minusSign;  // taken besides '-'; empty for '-' alone
};

inline NumberForm formOf(const NumberLocale& locale)
{
    return {locale.decimalSeparator, locale.minusSign};
}

// Checks the form of text and finds its parts, which view text.
bool scanNumber(std::string_view text, const NumberForm& form, NumberParts& out);

// The length of the locale's minus sign at the start of text, also without
// the bidirectional marks some locales wrap it in (fa_IR's "\u200E\u2212"
// also reads as plain "\u2212"); 0 when text does not start with it.
std::size_t minusSignLength(std::string_view text, std::string_view minusSign);

// What a reader does with the runs of digits: Runs::integer(p, end) and
// Runs::fraction(p, end) read the run of digits that starts at p (possibly
// none) and return its end.
struct SkipRuns {
    const char* integer(const char* p, const char* end) { return ascii::skipDigits(p, end); }
    const char* fraction(const char* p, const char* end) { return ascii::skipDigits(p, end); }
};

// Checks the form of text and finds its parts, handing the digits to `runs`
// on the way. `separator` is never matched when empty. `minusSign` is the
// locale's minus sign, taken besides '-'; empty when the reader takes only
// '-'.
template <class Runs = SkipRuns>
[[gnu::always_inline]] inline bool scanNumber(std::string_view text, std::string_view separator,
                                              std::string_view minusSign, NumberParts& out, Runs&& runs = {})
{
    const char* p = text.data();
    const char* end = p + text.size();
    while (p != end && ascii::isBlank(*p))
        ++p;
    while (end != p && ascii::isBlank(end[-1]))
        --end;

    // An optional sign at p; true for a minus.
    auto readSign = [&]() {
        if (p == end)
            return false;
        if (*p == '+' || *p == '-')
            return *p++ == '-';
        // No minus sign starts with a digit (it would run into the number),
        // so the usual text, which starts with one, needs no look at it.
        if (minusSign.empty() || ascii::isDigit(*p))
            return false;
        const std::size_t length = minusSignLength(std::string_view(p, std::size_t(end - p)), minusSign);
        p += length;
        return length != 0;
    };

    out.negative = readSign();
    const char* const integerBegin = p;
    p = runs.integer(p, end);
    out.integerDigits = std::string_view(integerBegin, std::size_t(p - integerBegin));
    if (separator.size() == 1
            ? p != end && *p == separator[0]
            : !separator.empty() && std::string_view(p, std::size_t(end - p)).starts_with(separator))
        p += separator.size();
    const char* const fractionBegin = p;
    p = runs.fraction(p, end);
    out.fractionDigits = std::string_view(fractionBegin, std::size_t(p - fractionBegin));
    if (out.integerDigits.empty() && out.fractionDigits.empty())
        return false;

    out.exponent = 0;
    if (p != end && (*p == 'E' || *p == 'e')) {
        ++p;
        const bool negativeExponent = readSign();
        if (p == end || !ascii::isDigit(*p))
            return false;
        std::int64_t exponent = 0;
        for (; p != end && ascii::isDigit(*p); ++p) {
            if (exponent < exponentLimit)
                exponent = exponent * 10 + (*p - '0');
        }
        exponent = exponent < exponentLimit ? exponent : exponentLimit;
        out.exponent = negativeExponent ? -exponent : exponent;
    }
    return p == end;
}

}  // namespace tessivarne::detail
