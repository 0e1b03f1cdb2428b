#include "DisplayNumbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>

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

// The significant digits of a text already known to be a number, when it
// has few enough of them to be its double's shortest form. Signs and blanks
// are skipped: the sign comes from the double.
bool fromText(std::string_view text, std::string_view separator, Digits& out)
{
    std::size_t i = 0;
    bool afterPoint = false;
    int point = 0;         // digits before the separator, less leading zeros
    int count = 0;
    int zerosPending = 0;  // zeros that count only if a non-zero digit follows
    for (; i < text.size() && text[i] != 'e' && text[i] != 'E'; ++i) {
        const char ch = text[i];
        if (ch < '0' || ch > '9') {
            if (!afterPoint && text.substr(i).starts_with(separator)) {
                afterPoint = true;
                i += separator.size() - 1;
            }
            continue;
        }
        if (count == 0 && ch == '0') {
            if (afterPoint)
                --point;  // a leading zero after the separator
            continue;
        }
        if (ch == '0') {
            ++zerosPending;
        } else {
            if (count + zerosPending + 1 > exactDigits)
                return false;
            std::fill_n(out.d + count, zerosPending, '0');
            count += zerosPending;
            zerosPending = 0;
            out.d[count++] = ch;
        }
        if (!afterPoint)
            ++point;
    }
    if (count == 0) {
        out.count = 0;
        out.point = 0;
        return true;  // zero
    }
    long long exponent = 0;
    if (i < text.size()) {
        ++i;
        // The text is a number, so whatever stands between the 'e' and the
        // digits is the exponent's sign: '+', '-', or the locale's minus
        // sign with or without its bidirectional marks, as parseNumber
        // reads it.
        bool negativeExponent = false;
        if (i < text.size() && (text[i] < '0' || text[i] > '9')) {
            negativeExponent = text[i] != '+';
            while (i < text.size() && (text[i] < '0' || text[i] > '9'))
                ++i;
        }
        for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
            exponent = exponent * 10 + (text[i] - '0');
            if (exponent > 100000)
                return false;
        }
        if (negativeExponent)
            exponent = -exponent;
    }
    const long long shifted = point + exponent;
    // Outside the normal range the shortest form can be shorter.
    if (shifted < -300 || shifted > 300)
        return false;
    out.count = count;
    out.point = static_cast<int>(shifted);
    return true;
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

char digitAt(const Digits& n, int position)
{
    return position >= 0 && position < n.count ? n.d[position] : '0';
}

void layOut(Digits n, int places, const NumberLocale& locale, std::string& out)
{
    places = std::clamp(places, 0, maxPlaces);
    char text[128];
    int size = 0;
    auto separator = [&] {
        for (char ch : locale.decimalSeparator)
            text[size++] = ch;
    };

    const bool exponentForm = n.count > 0 && n.point > 15;
    if (exponentForm) {
        roundTo(n, places + 1);
        if (n.negative)
            text[size++] = '-';
        text[size++] = n.d[0];
        separator();
        for (int i = 1; i <= places; ++i)
            text[size++] = digitAt(n, i);
        text[size++] = 'E';
        text[size++] = '+';
        const int exponent = n.point - 1;
        if (exponent < 10)
            text[size++] = '0';
        size = static_cast<int>(std::to_chars(text + size, text + sizeof text, exponent).ptr - text);
    } else {
        roundTo(n, n.point + places);
        if (n.negative && n.count > 0)
            text[size++] = '-';
        if (n.count == 0 || n.point <= 0) {
            text[size++] = '0';
        } else {
            for (int i = 0; i < n.point; ++i)
                text[size++] = digitAt(n, i);
        }
        separator();
        for (int i = 0; i < places; ++i)
            text[size++] = digitAt(n, n.point + i);
    }
    out.assign(text, static_cast<std::size_t>(size));
}

} // namespace

void formatPlaces(double x, int places, const NumberLocale& locale, std::string& out)
{
    layOut(shortest(x), places, locale, out);
}

bool formatPlaces(std::string_view text, int places, const NumberLocale& locale, std::string& out)
{
    const Reading value = parseNumber(text, locale);
    if (!value.ok())
        return false;
    Digits digits;
    if (!fromText(text, locale.decimalSeparator, digits))
        digits = shortest(value.value);
    digits.negative = std::signbit(value.value);
    layOut(digits, places, locale, out);
    return true;
}

} // namespace tessivarne
