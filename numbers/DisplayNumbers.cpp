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

    void append(std::string_view digits)
    {
        for (const char digit : digits) {
            if (count == maxKept)
                return;
            if (count > 0 || digit != '0')
                d[count++] = digit;
        }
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

void layOut(Digits& n, int places, const NumberLocale& locale, std::string& out)
{
    places = std::clamp(places, 0, maxDisplayPlaces);
    out.clear();
    if (n.count > 0 && n.point > 15) {
        // 1e15 and beyond: a mantissa and an exponent.
        roundTo(n, places + 1);
        if (n.negative)
            out.push_back('-');
        out.push_back(n.d[0]);
        out.append(locale.decimalSeparator);
        for (int i = 1; i <= places; ++i)
            out.push_back(n.at(i));
        char exponent[8];
        const auto end = std::to_chars(exponent, exponent + sizeof exponent, n.point - 1).ptr;  // 15 to 308
        out.append("E+").append(exponent, end);
        return;
    }
    roundTo(n, n.point + places);
    if (n.negative && n.count > 0)
        out.push_back('-');
    if (n.point <= 0)
        out.push_back('0');
    for (int i = 0; i < n.point; ++i)
        out.push_back(n.at(i));
    out.append(locale.decimalSeparator);
    for (int i = 0; i < places; ++i)
        out.push_back(n.at(n.point + i));
}

}  // namespace

void formatPlaces(double x, int places, const NumberLocale& locale, std::string& out)
{
    // The shortest text that reads back as x, in the "C" form.
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, x, std::chars_format::scientific).ptr;
    detail::NumberParts parts;
    std::string ascii;
    detail::scanNumber(std::string_view(text, std::size_t(end - text)), {.separator = "."}, parts, ascii);
    Digits digits = digitsOf(parts);
    layOut(digits, places, locale, out);
}

bool formatPlaces(std::string_view text, int places, const NumberLocale& locale, std::string& out)
{
    detail::NumberParts parts;
    std::string ascii;
    if (!detail::scanNumber(text, detail::formOf(locale), parts, ascii))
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
