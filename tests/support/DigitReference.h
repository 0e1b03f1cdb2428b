#pragma once

// Slow, obviously correct references for the number code, worked out on
// decimal digit strings with schoolbook arithmetic: the exact decimal type's
// rounding and sums, and what a display shows for a plain text. Plain C++,
// for the tests and the fuzz targets alike.
//
// A value is digits / 10^scale. It is fitted into the decimal type by trying
// every scale from the finest allowed downwards, rounding the exact digits
// half-even at each, and keeping the first whose coefficient is below 2^96.

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tessivarne::reference {

inline const std::string coefficientEnd = "79228162514264337593543950336";  // 2^96

// Digits without leading zeros; "0" for zero.
inline std::string trimmed(std::string s)
{
    const auto first = s.find_first_not_of('0');
    return first == std::string::npos ? "0" : s.substr(first);
}

// The order of two trimmed digit strings: -1, 0 or 1.
inline int compare(const std::string& a, const std::string& b)
{
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
}

inline std::string sum(const std::string& a, const std::string& b)
{
    std::string r(std::max(a.size(), b.size()) + 1, '0');
    int carry = 0;
    for (std::size_t i = 0; i < r.size(); ++i) {
        const int d = (i < a.size() ? a[a.size() - 1 - i] - '0' : 0)
            + (i < b.size() ? b[b.size() - 1 - i] - '0' : 0) + carry;
        r[r.size() - 1 - i] = static_cast<char>('0' + d % 10);
        carry = d / 10;
    }
    return trimmed(r);
}

inline std::string difference(const std::string& a, const std::string& b)  // a >= b
{
    std::string r = a;
    int borrow = 0;
    for (std::size_t i = 0; i < r.size(); ++i) {
        const int d = (a[a.size() - 1 - i] - '0') - borrow - (i < b.size() ? b[b.size() - 1 - i] - '0' : 0);
        borrow = d < 0 ? 1 : 0;
        r[r.size() - 1 - i] = static_cast<char>('0' + d + 10 * borrow);
    }
    return trimmed(r);
}

// Trimmed digits with the last `drop` digits removed, rounded half-even.
inline std::string roundOff(const std::string& digits, std::size_t drop)
{
    if (drop == 0)
        return digits;
    if (drop > digits.size())
        return "0";
    const std::string kept = drop == digits.size() ? "0" : digits.substr(0, digits.size() - drop);
    const int next = digits[digits.size() - drop] - '0';
    const bool sticky = digits.find_first_not_of('0', digits.size() - drop + 1) != std::string::npos;
    const bool odd = (kept.back() - '0') % 2 == 1;
    const bool up = next > 5 || (next == 5 && (sticky || odd));
    return up ? sum(kept, "1") : kept;
}

// A value as the decimal type holds it.
struct Fitted {
    std::string coefficient;
    int scale;
    bool negative;
    bool operator==(const Fitted&) const = default;
};

// digits / 10^fractionDigits (any number of digits, any fractionDigits)
// fitted into the type; nullopt when it is too large.
inline std::optional<Fitted> fit(std::string digits, long fractionDigits, bool negative)
{
    digits = trimmed(digits);
    if (fractionDigits < 0) {
        if (digits != "0")
            digits.append(std::size_t(-fractionDigits), '0');
        fractionDigits = 0;
    }
    for (long s = std::min(fractionDigits, 28L); s >= 0; --s) {
        const std::string c = roundOff(digits, std::size_t(fractionDigits - s));
        if (compare(c, coefficientEnd) < 0)
            return Fitted{c, int(s), negative && c != "0"};
    }
    return std::nullopt;
}

// The exact sum of two values given as digits / 10^fraction, fitted into the
// type once.
inline std::optional<Fitted> sumExactly(const std::string& a, long aFraction, bool aNegative,
                                        const std::string& b, long bFraction, bool bNegative)
{
    const long fraction = std::max(aFraction, bFraction);
    const std::string x = trimmed(a + std::string(std::size_t(fraction - aFraction), '0'));
    const std::string y = trimmed(b + std::string(std::size_t(fraction - bFraction), '0'));
    if (aNegative == bNegative)
        return fit(sum(x, y), fraction, aNegative);
    if (compare(x, y) >= 0)
        return fit(difference(x, y), fraction, aNegative);
    return fit(difference(y, x), fraction, bNegative);
}

// The text of a fitted value, as the type writes it: no trailing zeros after
// the separator, and no separator with nothing after it.
inline std::string text(const Fitted& f, std::string_view separator = ".")
{
    std::string digits = f.coefficient;
    const auto scale = std::size_t(f.scale);
    if (digits.size() <= scale)
        digits.insert(0, scale + 1 - digits.size(), '0');
    std::string s = digits.substr(0, digits.size() - scale);
    std::string fraction = digits.substr(digits.size() - scale);
    while (!fraction.empty() && fraction.back() == '0')
        fraction.pop_back();
    if (!fraction.empty())
        s += std::string(separator) + fraction;
    return (f.negative && s != "0" ? "-" : "") + s;
}

// What a display shows for a plain text ([-]digits[separator digits], below
// 1e15) with `places` decimal places: the digits as written, rounded half
// away from zero.
inline std::string roundedPlainly(std::string text, int places, const std::string& separator)
{
    const bool negative = !text.empty() && text[0] == '-';
    if (negative)
        text.erase(0, 1);
    std::string whole = text, fraction;
    if (const auto at = text.find(separator); at != std::string::npos) {
        whole = text.substr(0, at);
        fraction = text.substr(at + separator.size());
    }
    fraction.resize(std::max(fraction.size(), std::size_t(places) + 1), '0');
    std::string digits = whole + fraction.substr(0, std::size_t(places));
    if (fraction[std::size_t(places)] >= '5') {
        int i = int(digits.size()) - 1;
        while (i >= 0 && digits[std::size_t(i)] == '9')
            digits[std::size_t(i--)] = '0';
        if (i < 0)
            digits.insert(0, "1");
        else
            ++digits[std::size_t(i)];
    }
    std::string shownWhole = digits.substr(0, digits.size() - std::size_t(places));
    shownWhole.erase(0, std::min(shownWhole.find_first_not_of('0'), shownWhole.size()));
    if (shownWhole.empty())
        shownWhole = "0";
    const bool zero = digits.find_first_not_of('0') == std::string::npos;
    return (negative && !zero ? "-" : "") + shownWhole + separator
        + digits.substr(digits.size() - std::size_t(places));
}

}  // namespace tessivarne::reference
