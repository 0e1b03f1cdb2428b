#include "numbers/DisplayNumbers.h"

#include "numbers/NumberGrammar.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace tessivarne {

namespace {

// The digits a display can need: up to 15 before the separator (from 1e15 on
// a mantissa and an exponent are written) and maxDisplayPlaces after it, and
// the next one, which alone decides the rounding, as ties go away from zero.
// Texts with more significant digits keep this many; the rest cannot change
// what is shown.
constexpr int maxKept = 40;
static_assert(15 + maxDisplayPlaces + 1 <= maxKept);

// A decimal number as significant digits: the value is 0.d[0]d[1]...
// d[count-1] x 10^point, with d[0] != '0' and no trailing zeros; zero has no
// digits and its point at 0.
struct Digits {
    bool negative = false;
    char d[maxKept];
    int count = 0;
    int point = 0;

    // Digit i, '0' beyond the ones held (also for i < 0).
    char at(int i) const { return i >= 0 && i < count ? d[i] : '0'; }

    // Appends digits, as many as there is room for; leading zeros only move
    // the point.
    void append(std::string_view digits)
    {
        if (count == 0)
            digits.remove_prefix(std::min(digits.find_first_not_of('0'), digits.size()));
        const int taken = std::min(int(digits.size()), maxKept - count);
        std::copy_n(digits.begin(), taken, d + count);
        count += taken;
    }
};

// The significant digits of a number as scanNumber() found them; its point
// is kept within +-1000, far past every place a display shows.
Digits digitsOf(const detail::NumberParts& parts)
{
    Digits n;
    n.negative = parts.negative;
    const std::string_view integer = parts.integerDigits;
    const auto first = integer.find_first_not_of('0');
    std::int64_t point = 0;
    if (first != std::string_view::npos) {
        point = std::int64_t(integer.size() - first);
        n.append(integer);
    } else {
        point =
            -std::int64_t(std::min(parts.fractionDigits.find_first_not_of('0'), parts.fractionDigits.size()));
    }
    n.append(parts.fractionDigits);
    while (n.count > 0 && n.d[n.count - 1] == '0')
        --n.count;
    if (n.count > 0)
        n.point = int(std::clamp<std::int64_t>(point + parts.exponent, -1000, 1000));
    return n;
}

// Rounds to `keep` significant digits, ties away from zero.
void roundTo(Digits& n, int keep)
{
    if (keep >= n.count)
        return;
    const bool up = keep >= 0 && n.d[keep] >= '5';
    n.count = std::max(keep, 0);
    if (up) {
        int i = keep - 1;
        while (i >= 0 && n.d[i] == '9')
            --i;
        if (i < 0) {  // 9.99... rounded up to 10
            n.d[0] = '1';
            n.count = 1;
            ++n.point;
        } else {
            ++n.d[i];
            n.count = i + 1;
        }
    }
    while (n.count > 0 && n.d[n.count - 1] == '0')
        --n.count;
    if (n.count == 0)
        n.point = 0;
}

// Writes the digits first to last-1 of n at p; returns the end.
char* writeDigits(const Digits& n, int first, int last, char* p)
{
    for (int i = first; i < last; ++i)
        *p++ = n.at(i);
    return p;
}

void layOut(Digits& n, int places, const NumberLocale& locale, std::string& out)
{
    places = std::clamp(places, 0, maxDisplayPlaces);
    // At most "-d", the separator, 20 places and "E+308"; or "-", 16 digits,
    // the separator and 20 places.
    const std::string& separator = locale.decimalSeparator;
    out.resize(40 + separator.size());
    char* const text = out.data();
    char* p = text;
    if (n.count > 0 && n.point > 15) {
        // 1e15 and beyond: a mantissa and an exponent.
        roundTo(n, places + 1);
        if (n.negative)
            *p++ = '-';
        *p++ = n.d[0];
        p = std::copy(separator.begin(), separator.end(), p);
        p = writeDigits(n, 1, places + 1, p);
        *p++ = 'E';
        *p++ = '+';
        p = std::to_chars(p, text + out.size(), n.point - 1).ptr;  // 15 to 308
    } else {
        // After rounding, -maxDisplayPlaces <= point <= 16.
        roundTo(n, n.point + places);
        if (n.negative && n.count > 0)
            *p++ = '-';
        if (n.point <= 0)
            *p++ = '0';
        p = writeDigits(n, 0, n.point, p);
        p = std::copy(separator.begin(), separator.end(), p);
        p = writeDigits(n, n.point, n.point + places, p);
    }
    out.resize(std::size_t(p - text));
}

}  // namespace

void formatPlaces(double x, int places, const NumberLocale& locale, std::string& out)
{
    // The shortest text that reads back as x, in the "C" form.
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, x, std::chars_format::scientific).ptr;
    detail::NumberParts parts;
    detail::scanNumber(std::string_view(text, std::size_t(end - text)), {.separator = "."}, parts);
    Digits digits = digitsOf(parts);
    layOut(digits, places, locale, out);
}

bool formatPlaces(std::string_view text, int places, const NumberLocale& locale, std::string& out)
{
    detail::NumberParts parts;
    std::string ascii;
    if (!detail::scanLocaleNumber(text, locale, parts, ascii))
        return false;
    Digits digits = digitsOf(parts);
    // Inside the normal range of doubles every text reads as one. Beyond it,
    // the reading says whether it does (a double keeps the point below 310).
    if ((digits.point <= -300 || digits.point >= 300) && !parseNumber(text, locale).ok())
        return false;
    layOut(digits, places, locale, out);
    return true;
}

}  // namespace tessivarne
