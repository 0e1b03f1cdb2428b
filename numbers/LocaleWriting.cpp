#include "numbers/LocaleNumbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

// Writing number text in the locale's conventions. std::to_chars rounds the
// digits exactly, ties to even, in its scientific form ("d.ddde+XX"); the
// text is then laid out from them as C's "%.*G" lays out the same digits,
// with the locale's separator and an upper-case 'E'.

namespace tessivarne {

namespace {

// 10^0 to 10^17, each a double exactly.
constexpr double powersOf10[] = {1e0, 1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,
                                 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17};

// The digits and the power of ten of to_chars' scientific text of a
// positive magnitude with `digits` significant digits: "d.ddde+XX", or
// "de+XX" for a single digit.
SignificantDigits digitsOfScientific(const char* text, const char* end, int digits)
{
    SignificantDigits rounded;
    rounded.coefficient = std::uint64_t(text[0] - '0');
    const char* p = text + (digits > 1 ? 2 : 1);
    for (const char* const e = p + digits - 1; p != e; ++p)
        rounded.coefficient = rounded.coefficient * 10 + std::uint64_t(*p - '0');
    int power = 0;
    std::from_chars(p + 2, end, power);  // after the 'e' and its sign
    rounded.exponent = (p[1] == '-' ? -power : power) - (digits - 1);
    return rounded;
}

}  // namespace

SignificantDigits roundSignificant(double x, int digits)
{
    digits = std::clamp(digits, 1, 17);
    const double magnitude = std::fabs(x);
    SignificantDigits rounded;
    if (!std::isfinite(x))
        return rounded;  // has no digits: formatSignificant() writes it as a word
    if (magnitude < powersOf10[digits] && magnitude == std::trunc(magnitude)) {
        // A whole number of at most `digits` digits needs no rounding: the
        // stationary clock at every tick.
        rounded.coefficient = static_cast<std::uint64_t>(magnitude);
    } else {
        // At most "1.2345678901234567e-308": 23 characters.
        char text[32];
        const char* const end =
            std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific, digits - 1).ptr;
        rounded = digitsOfScientific(text, end, digits);
    }
    if (rounded.coefficient == 0)
        return {};
    while (rounded.coefficient % 10 == 0) {
        rounded.coefficient /= 10;
        ++rounded.exponent;
    }
    rounded.negative = x < 0;
    return rounded;
}

void formatSignificant(const SignificantDigits& rounded, int digits, const NumberLocale& locale,
                       std::string& out)
{
    if (rounded.coefficient == 0) {
        out.assign(1, '0');
        return;
    }
    char text[24];
    char* const end = std::to_chars(text, text + sizeof text, rounded.coefficient).ptr;
    const int count = int(end - text);
    const int leading = rounded.exponent + count - 1;  // the power of ten of the first digit
    const std::string& separator = locale.decimalSeparator;
    out.clear();
    if (rounded.negative)
        out.push_back('-');
    if (leading < -4 || leading >= std::clamp(digits, 1, 17)) {
        // "d.dddE+XX", at least two digits in the exponent.
        out.push_back(text[0]);
        if (count > 1)
            out.append(separator).append(text + 1, end);
        out.append(leading < 0 ? "E-" : "E+");
        if (std::abs(leading) < 10)
            out.push_back('0');
        char power[8];
        out.append(power, std::to_chars(power, power + sizeof power, std::abs(leading)).ptr);
    } else if (rounded.exponent >= 0) {
        out.append(text, end).append(std::size_t(rounded.exponent), '0');  // whole
    } else if (leading >= 0) {
        out.append(text, std::size_t(leading + 1)).append(separator).append(text + leading + 1, end);
    } else {
        out.push_back('0');
        out.append(separator).append(std::size_t(-leading - 1), '0').append(text, end);
    }
}

void formatSignificant(double x, int digits, const NumberLocale& locale, std::string& out)
{
    if (std::isnan(x)) {
        out.assign("NAN");
        return;
    }
    if (std::isinf(x)) {
        out.assign(x < 0 ? "-INF" : "INF");
        return;
    }
    formatSignificant(roundSignificant(x, digits), digits, locale, out);
}

}  // namespace tessivarne
