#include "numbers/DisplayNumbers.h"

#include "numbers/AsciiDigits.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

namespace tessivarne {

namespace {

// Texts with at most this many significant digits are, within the normal
// range of doubles, exactly the shortest form of the double they read as:
// no other decimal of 15 digits or fewer reads as that double.
constexpr int exactDigits = 15;

// A decimal number as significant digits: the value is
// 0.d[0]d[1]...d[count-1] x 10^point, with d[0] != '0' unless count is 0
// (zero). The digits sit in a field of zeros, with room on both sides, so
// that any run of places can be copied out whole: places before the first
// digit and after the last come out as zeros without a loop.
struct Digits {
    static constexpr int before = 24;  // at least maxDisplayPlaces: 0.000...d
    static constexpr int room = 64;    // digits, and a copy's reach past them

    bool negative = false;
    int count = 0;
    int point = 0;
    char field[before + room];

    Digits() { std::memset(field, '0', sizeof field); }
    char* d() { return field + before; }
    const char* d() const { return field + before; }
};

// plainDigits collects at most this many digits of a text (trailing zeros
// included) before it leaves the text to the general way. Every write into
// the field, a word copied past them or 24 places from a digit, stays inside.
constexpr int maxCollected = 40;
static_assert(maxCollected + 24 <= Digits::room);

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
    char* d = out.d();
    d[out.count++] = *p++;
    if (*p == '.') {
        for (++p; *p != 'e'; ++p)
            d[out.count++] = *p;
    }
    int exponent = 0;
    std::from_chars(p + 1 + (p[1] == '+'), result.ptr, exponent);
    out.point = exponent + 1;
    while (out.count > 1 && d[out.count - 1] == '0')
        d[--out.count] = '0';
    return out;
}

// The digits of a text in the plain form the program writes its numbers in:
// an optional '-', ASCII digits with at most one one-byte separator, an
// optional exponent ('E' or 'e', an optional '+' or '-', digits), and nothing
// else. Such a text with at most 15 significant digits, inside the normal
// range of doubles, is exactly the shortest form of the double it reads as,
// so its digits are used as they stand. Anything else returns false and
// takes the general way through the double.
bool plainDigits(std::string_view text, char separator, Digits& out)
{
    const char* p = text.data();
    const char* const end = p + text.size();
    out.negative = p != end && *p == '-';
    p += out.negative;

    // Leading zeros only move the point; the digits after them are copied
    // a word at a time, and the point counts those before the separator.
    char* const d = out.d();
    int count = 0;
    auto copy = [&](std::uint64_t word, int k) {
        if (count <= maxCollected)
            std::memcpy(d + count, &word, 8);
        count += k;
    };
    const char* const digitsBegin = p;
    while (p != end && *p == '0')
        ++p;
    p = ascii::forEachDigitWord(text.data(), p, end, copy);
    bool anyDigit = p != digitsBegin;
    int point = count;
    if (p != end && *p == separator) {
        const char* const fraction = ++p;
        if (count == 0) {
            while (p != end && *p == '0')
                ++p;
            point = -static_cast<int>(p - fraction);
        }
        p = ascii::forEachDigitWord(text.data(), p, end, copy);
        anyDigit = anyDigit || p != fraction;
    }
    if (!anyDigit || count > maxCollected)
        return false;
    std::memset(d + count, '0', 8);  // what the last word copied past the digits

    int exponent = 0;
    if (p != end && (*p == 'E' || *p == 'e')) {
        ++p;
        const bool negativeExponent = p != end && *p == '-';
        p += p != end && (*p == '+' || *p == '-');
        if (p == end)
            return false;
        for (; p != end && *p >= '0' && *p <= '9'; ++p) {
            exponent = exponent * 10 + (*p - '0');
            if (exponent > 1000)
                return false;
        }
        if (negativeExponent)
            exponent = -exponent;
    }
    if (p != end)
        return false;

    while (count > 0 && d[count - 1] == '0')
        d[--count] = '0';
    if (count > exactDigits)
        return false;
    out.count = count;
    out.point = count == 0 ? 0 : point + exponent;
    // Outside the normal range the shortest form can be shorter.
    return count == 0 || (out.point > -300 && out.point < 300);
}

// Rounds to `keep` significant digits, ties away from zero. Dropped digits
// become zeros again; zero has its point at 0.
void roundTo(Digits& n, int keep)
{
    if (keep >= n.count)
        return;
    char* const d = n.d();
    if (keep < 0) {
        std::memset(d, '0', maxCollected);
        n.count = 0;
        n.point = 0;
        return;
    }
    const bool up = d[keep] >= '5';
    std::memset(d + keep, '0', 24);  // count - keep <= 17 digits of a double
    n.count = keep;
    if (!up) {
        while (n.count > 0 && d[n.count - 1] == '0')
            --n.count;
        if (n.count == 0)
            n.point = 0;
        return;
    }
    int i = keep - 1;
    while (i >= 0 && d[i] == '9')
        d[i--] = '0';
    if (i < 0) {
        d[0] = '1';
        n.count = 1;
        ++n.point;
        return;
    }
    ++d[i];
    n.count = i + 1;
}

// Writes the separator; returns the end.
char* putSeparator(char* t, const std::string& separator)
{
    if (separator.size() == 1) {
        *t = separator[0];
        return t + 1;
    }
    return std::copy(separator.begin(), separator.end(), t);
}

void layOut(Digits& n, int places, const NumberLocale& locale, std::string& out)
{
    places = std::clamp(places, 0, maxDisplayPlaces);
    char text[128];
    char* t = text;

    // Places are copied 24 at a time: the text is cut to its length after.
    static_assert(maxDisplayPlaces <= 24 && Digits::before >= 24);
    if (n.count > 0 && n.point > 15) {
        // 1e15 and beyond: a mantissa and an exponent.
        roundTo(n, places + 1);
        if (n.negative)
            *t++ = '-';
        *t++ = n.d()[0];
        t = putSeparator(t, locale.decimalSeparator);
        std::memcpy(t, n.d() + 1, 24);
        t += places;
        *t++ = 'E';
        *t++ = '+';
        const int exponent = n.point - 1;  // 15 to 308
        if (exponent >= 100)
            *t++ = static_cast<char>('0' + exponent / 100);
        *t++ = static_cast<char>('0' + exponent / 10 % 10);
        *t++ = static_cast<char>('0' + exponent % 10);
    } else {
        // After rounding, -maxDisplayPlaces <= point <= 16, and point is 0 for zero.
        roundTo(n, n.point + places);
        if (n.negative && n.count > 0)
            *t++ = '-';
        if (n.point <= 0) {
            *t++ = '0';
        } else {
            std::memcpy(t, n.d(), 16);
            t += n.point;
        }
        t = putSeparator(t, locale.decimalSeparator);
        std::memcpy(t, n.d() + n.point, 24);
        t += places;
    }
    out.assign(text, static_cast<std::size_t>(t - text));
}

}  // namespace

void formatPlaces(double x, int places, const NumberLocale& locale, std::string& out)
{
    Digits digits = shortest(x);
    layOut(digits, places, locale, out);
}

bool formatPlaces(std::string_view text, int places, const NumberLocale& locale, std::string& out)
{
    Digits digits;
    const bool oneByte = locale.decimalSeparator.size() == 1;
    if (!oneByte || !plainDigits(text, locale.decimalSeparator[0], digits)) {
        const Reading value = parseNumber(text, locale);
        if (!value.ok())
            return false;
        digits = shortest(value.value);
    }
    layOut(digits, places, locale, out);
    return true;
}

}  // namespace tessivarne
