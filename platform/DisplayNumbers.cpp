#include "DisplayNumbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

namespace tessivarne {

namespace {

constexpr int maxPlaces = 20;
// Texts with at most this many significant digits are, within the normal
// range of doubles, exactly the shortest form of the double they read as:
// no other decimal of 15 digits or fewer reads as that double.
constexpr int exactDigits = 15;

// A decimal number as significant digits: the value is
// 0.d[0]d[1]...d[count-1] x 10^point, with d[0] != '0' unless count is 0
// (zero).
struct Digits {
    bool negative = false;
    char d[40];
    int count = 0;
    int point = 0;
};

// The shortest decimal form of a finite double.
Digits shortest(double x)
{
    Digits out;
    out.negative = std::signbit(x);
    x = std::fabs(x);
    if (x == 0)
        return out;
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::scientific);
    const char* p = buffer;
    out.d[out.count++] = *p++;
    if (*p == '.') {
        for (++p; *p != 'e'; ++p)
            out.d[out.count++] = *p;
    }
    int exponent = 0;
    std::from_chars(p + 1 + (p[1] == '+'), result.ptr, exponent);
    out.point = exponent + 1;
    while (out.count > 1 && out.d[out.count - 1] == '0')
        --out.count;
    return out;
}

// The digits of a text in the plain form the program writes its numbers in:
// an optional '-', ASCII digits with at most one separator, an optional
// exponent ('E' or 'e', an optional '+' or '-', digits), and nothing else.
// Such a text with at most 15 significant digits, inside the normal range of
// doubles, is exactly the shortest form of the double it reads as, so its
// digits are used as they stand. Anything else returns false and takes the
// general way through the double.
bool plainDigits(std::string_view text, std::string_view separator, Digits& out)
{
    const char* p = text.data();
    const char* const end = p + text.size();
    out.negative = p != end && *p == '-';
    p += out.negative;
    auto isDigit = [](char ch) { return ch >= '0' && ch <= '9'; };

    const char* const whole = p;
    while (p != end && isDigit(*p))
        ++p;
    const char* const wholeEnd = p;
    const char* fraction = p;
    if (!separator.empty() && std::string_view(p, static_cast<std::size_t>(end - p)).starts_with(separator)) {
        p += separator.size();
        fraction = p;
        while (p != end && isDigit(*p))
            ++p;
    }
    const char* const fractionEnd = p;
    if (wholeEnd == whole && fractionEnd == fraction)
        return false;  // no digit at all

    int exponent = 0;
    if (p != end && (*p == 'E' || *p == 'e')) {
        ++p;
        const bool negativeExponent = p != end && *p == '-';
        p += p != end && (*p == '+' || *p == '-');
        if (p == end)
            return false;
        for (; p != end && isDigit(*p); ++p) {
            exponent = exponent * 10 + (*p - '0');
            if (exponent > 1000)
                return false;
        }
        if (negativeExponent)
            exponent = -exponent;
    }
    if (p != end)
        return false;

    // The significant digits run from the first non-zero digit to the last,
    // across the separator.
    const char* first = whole;
    while (first != wholeEnd && *first == '0')
        ++first;
    int point = static_cast<int>(wholeEnd - first);
    const char* firstInFraction = fraction;
    if (first == wholeEnd) {
        while (firstInFraction != fractionEnd && *firstInFraction == '0')
            ++firstInFraction;
        point = -static_cast<int>(firstInFraction - fraction);
    }
    const char* last = fractionEnd;
    while (last != firstInFraction && last[-1] == '0')
        --last;
    int count = 0;
    if (last == fraction || last == firstInFraction) {
        // Nothing significant after the separator: the whole part alone.
        const char* wholeLast = wholeEnd;
        while (wholeLast != first && wholeLast[-1] == '0')
            --wholeLast;
        count = static_cast<int>(wholeLast - first);
        if (count > exactDigits)
            return false;
        std::memcpy(out.d, first, static_cast<std::size_t>(count));
    } else {
        const int wholeDigits = static_cast<int>(wholeEnd - first);
        const int fractionDigits = static_cast<int>(last - firstInFraction);
        count = wholeDigits + fractionDigits;
        if (count > exactDigits)
            return false;
        std::memcpy(out.d, first, static_cast<std::size_t>(wholeDigits));
        std::memcpy(out.d + wholeDigits, firstInFraction, static_cast<std::size_t>(fractionDigits));
    }
    out.count = count;
    out.point = count == 0 ? 0 : point + exponent;
    // Outside the normal range the shortest form can be shorter.
    return count == 0 || (out.point > -300 && out.point < 300);
}

// Rounds to `keep` significant digits, ties away from zero.
void roundTo(Digits& n, int keep)
{
    if (keep >= n.count)
        return;
    if (keep < 0) {
        n.count = 0;
        return;
    }
    const bool up = n.d[keep] >= '5';
    n.count = keep;
    if (!up) {
        while (n.count > 0 && n.d[n.count - 1] == '0')
            --n.count;
        return;
    }
    int i = keep - 1;
    while (i >= 0 && n.d[i] == '9')
        --i;
    if (i < 0) {
        n.d[0] = '1';
        n.count = 1;
        ++n.point;
        return;
    }
    ++n.d[i];
    n.count = i + 1;
}

// Appends the digits at positions [from, from + length) of n, zeros
// where n has none.
char* putDigits(char* to, const Digits& n, int from, int length)
{
    const int zerosBefore = std::clamp(-from, 0, length);
    std::memset(to, '0', static_cast<std::size_t>(zerosBefore));
    to += zerosBefore;
    from += zerosBefore;
    length -= zerosBefore;
    const int available = std::clamp(n.count - from, 0, length);
    if (available > 0)  // from may lie before the digits when nothing is taken
        std::memcpy(to, n.d + from, static_cast<std::size_t>(available));
    to += available;
    std::memset(to, '0', static_cast<std::size_t>(length - available));
    return to + (length - available);
}

void layOut(Digits& n, int places, const NumberLocale& locale, std::string& out)
{
    places = std::clamp(places, 0, maxPlaces);
    char text[128];
    char* t = text;
    const std::string& separator = locale.decimalSeparator;

    if (n.count > 0 && n.point > 15) {
        // 1e15 and beyond: a mantissa and an exponent.
        roundTo(n, places + 1);
        if (n.negative)
            *t++ = '-';
        *t++ = n.d[0];
        t = std::copy(separator.begin(), separator.end(), t);
        t = putDigits(t, n, 1, places);
        *t++ = 'E';
        *t++ = '+';
        const int exponent = n.point - 1;
        if (exponent < 10)
            *t++ = '0';
        t = std::to_chars(t, text + sizeof text, exponent).ptr;
    } else {
        roundTo(n, n.point + places);
        if (n.negative && n.count > 0)
            *t++ = '-';
        if (n.count == 0 || n.point <= 0)
            *t++ = '0';
        else
            t = putDigits(t, n, 0, n.point);
        t = std::copy(separator.begin(), separator.end(), t);
        t = putDigits(t, n, n.point, places);
    }
    out.assign(text, static_cast<std::size_t>(t - text));
}

} // namespace

void formatPlaces(double x, int places, const NumberLocale& locale, std::string& out)
{
    Digits digits = shortest(x);
    layOut(digits, places, locale, out);
}

bool formatPlaces(std::string_view text, int places, const NumberLocale& locale, std::string& out)
{
    Digits digits;
    if (!plainDigits(text, locale.decimalSeparator, digits)) {
        const Reading value = parseNumber(text, locale);
        if (!value.ok())
            return false;
        digits = shortest(value.value);
    }
    layOut(digits, places, locale, out);
    return true;
}

} // namespace tessivarne
