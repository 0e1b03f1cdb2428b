#include "numbers/LocaleNumbers.h"

#include "numbers/NumberGrammar.h"

#include <charconv>
#include <string>
#include <system_error>

// Reading number text in the locale's conventions. scanNumber() decides what
// is a number; std::from_chars then reads its digits, rounded exactly, from
// a copy in the "C" form with no sign, so that it never sees its own "inf",
// "nan" or hexadecimal forms.

namespace tessivarne {

namespace {

// The decimal exponent of the first significant digit of digits that are
// not all zeros.
std::int64_t leadingPlace(const detail::NumberParts& parts)
{
    const auto first = parts.integerDigits.find_first_not_of('0');
    if (first != std::string_view::npos)
        return parts.exponent + std::int64_t(parts.integerDigits.size() - first) - 1;
    return parts.exponent - std::int64_t(parts.fractionDigits.find_first_not_of('0')) - 1;
}

bool allZeros(const detail::NumberParts& parts)
{
    return parts.integerDigits.find_first_not_of('0') == std::string_view::npos
        && parts.fractionDigits.find_first_not_of('0') == std::string_view::npos;
}

}  // namespace

Reading parseNumber(std::string_view text, const NumberLocale& locale)
{
    detail::NumberParts parts;
    std::string ascii;
    if (!detail::scanLocaleNumber(text, locale, parts, ascii))
        return {0.0, ReadError::NotANumber};

    // "<integer digits>.<fraction digits>e<exponent>", on the stack when it
    // is short, as every text the program writes is.
    char onStack[64];
    std::string onHeap;
    const std::size_t size = parts.integerDigits.size() + parts.fractionDigits.size() + 24;
    if (size > sizeof onStack)
        onHeap.resize(size);
    char* const begin = size > sizeof onStack ? onHeap.data() : onStack;
    char* p = std::copy(parts.integerDigits.begin(), parts.integerDigits.end(), begin);
    *p++ = '.';
    p = std::copy(parts.fractionDigits.begin(), parts.fractionDigits.end(), p);
    *p++ = 'e';
    p = std::to_chars(p, begin + size, parts.exponent).ptr;

    Reading reading;
    const auto result = std::from_chars(begin, p, reading.value);
    if (result.ec == std::errc::result_out_of_range) {
        // Beyond a double at one end or the other: which, the first digit's
        // place says.
        reading.value = 0;
        if (leadingPlace(parts) >= 0)
            reading.error = ReadError::OutOfRange;
    } else if (result.ec != std::errc() || result.ptr != p) {
        return {0.0, ReadError::NotANumber};  // not expected for the text built above
    }
    reading.tiny = reading.ok() && reading.value == 0 && !allZeros(parts);
    if (parts.negative)
        reading.value = -reading.value;
    return reading;
}

}  // namespace tessivarne
