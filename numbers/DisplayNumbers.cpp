#include "numbers/DisplayNumbers.h"

#include "numbers/AsciiDigits.h"
#include "numbers/NumberGrammar.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace tessivarne {

namespace {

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

// The digits a display can need: up to 15 before the separator (from 1e15 on
// a mantissa and an exponent are written) and maxDisplayPlaces after it, and
// the next one, which alone decides the rounding, as ties go away from zero.
// Texts with more significant digits keep this many; the rest cannot change
// what is shown.
constexpr int maxCollected = 40;
static_assert(15 + maxDisplayPlaces + 1 <= maxCollected);
// Every write into the field stays inside: a word copied at up to
// maxCollected, and runs of places copied 24 at a time from a digit at most
// 16 past the first.
static_assert(maxCollected + 8 <= Digits::room && 16 + 24 <= Digits::room);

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

// The significant digits of a number as scanNumber() hands them over,
// copied into a Digits field a word at a time: leading zeros only move the
// point, and the point counts the digits before the separator.
class CopiedDigits {
public:
    CopiedDigits(std::string_view text, Digits& out) : m_begin(text.data()), m_d(out.d()) { }

    const char* integer(const char* p, const char* end)
    {
        while (p != end && *p == '0')
            ++p;
        p = copy(p, end);
        m_point = m_count;
        return p;
    }

    const char* fraction(const char* p, const char* end)
    {
        if (m_count == 0) {
            const char* const zeros = p;
            while (p != end && *p == '0')
                ++p;
            m_point = -static_cast<std::int64_t>(p - zeros);
        }
        return copy(p, end);
    }

    // The number of digits kept (at most maxCollected, no trailing zeros)
    // and the point, with the field cleared behind them.
    int close(std::int64_t& point)
    {
        // What the last word copied past the digits, or past maxCollected.
        int kept = static_cast<int>(std::min<std::int64_t>(m_count, maxCollected));
        std::memset(m_d + kept, '0', 8);
        while (kept > 0 && m_d[kept - 1] == '0')
            --kept;
        point = m_point;
        return kept;
    }

private:
    const char* copy(const char* p, const char* end)
    {
        return ascii::forEachDigitWord(m_begin, p, end, [&](std::uint64_t word, int k) {
            if (m_count <= maxCollected)
                std::memcpy(m_d + m_count, &word, 8);
            m_count += k;
        });
    }

    const char* m_begin;
    char* m_d;
    std::int64_t m_count = 0;
    std::int64_t m_point = 0;
};

// The digits of a text in the locale's conventions (see parseNumber); false
// when it is not a number or is too large for a double.
bool textDigits(std::string_view text, const NumberLocale& locale, Digits& out)
{
    detail::NumberParts parts;
    CopiedDigits copied(text, out);
    if (!detail::scanNumber(text, locale.decimalSeparator, locale.minusSign, parts, copied))
        return false;
    std::int64_t point = 0;
    const int kept = copied.close(point);
    point += parts.exponent;
    out.negative = parts.negative;
    out.count = kept;
    if (kept == 0) {
        out.point = 0;
        return true;
    }
    // Inside the normal range of doubles every text reads as one. Beyond it,
    // the reading says whether it does; a value far below every place shows
    // as zero wherever its point is, and a double keeps the point below 310.
    if ((point <= -300 || point >= 300) && !parseNumber(text, locale).ok())
        return false;
    out.point = static_cast<int>(std::clamp<std::int64_t>(point, -1000, 1000));
    return true;
}

// Rounds to `keep` significant digits, ties away from zero. Dropped digits
// become zeros again; zero has its point at 0.
void roundTo(Digits& n, int keep)
{
    if (keep >= n.count)
        return;
    char* const d = n.d();
    if (keep < 0) {
        std::memset(d, '0', static_cast<std::size_t>(n.count));
        n.count = 0;
        n.point = 0;
        return;
    }
    const bool up = d[keep] >= '5';
    std::memset(d + keep, '0', static_cast<std::size_t>(n.count - keep));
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
    if (!textDigits(text, locale, digits))
        return false;
    layOut(digits, places, locale, out);
    return true;
}

}  // namespace tessivarne
