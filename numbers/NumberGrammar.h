#pragma once

// The one grammar of number texts that every reader here takes: optional
// blanks (spaces, tabs), an optional sign, ASCII digits with at most one
// decimal separator and digits on at least one side of it, an optional
// exponent ('E' or 'e', an optional sign, one or more digits), optional
// blanks. A sign is '+', '-', or the locale's minus sign where the reader
// takes one. A reader in a locale that has digits of its own takes those
// as well, each as its ASCII digit, and may take a second separator.
// Internal to numbers/.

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

// How a reader takes number texts written in ASCII digits.
struct NumberForm {
    std::string_view separator = {};       // never matched when empty
    std::string_view otherSeparator = {};  // read as the separator too; empty for none
    std::string_view minusSign = {};       // taken besides '-'; empty for '-' alone
};

// Checks the form of text in ASCII digits and finds its parts, which view
// text.
bool scanNumber(std::string_view text, const NumberForm& form, NumberParts& out);

// The same for text in a locale's conventions, whose own digits, if it has
// any, are taken as the ASCII ones. The parts view text, or `ascii` when
// text has digits of the locale's own: ascii then holds text with those
// written as ASCII digits.
bool scanLocaleNumber(std::string_view text, const NumberLocale& locale, NumberParts& out,
                      std::string& ascii);

// The length of the locale's minus sign at the start of text, also without
// the bidirectional marks some locales wrap it in (fa_IR's "\u200E\u2212"
// also reads as plain "\u2212"); 0 when text does not start with it.
std::size_t minusSignLength(std::string_view text, std::string_view minusSign);

}  // namespace tessivarne::detail
