#include "numbers/Decimal.h"

#include "numbers/NumberGrammar.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>
#include <vector>

// The accumulator adds in exact decimal. A sum that the type holds without
// rounding, of operands it holds, is added in unsigned __int128. Any other
// (a sum that must be rounded, or a text with more digits or places than the
// type keeps) is worked out digit by digit, exactly, and then rounded once.

namespace tessivarne {
namespace {

using u128 = Decimal::Coefficient;
using std::int64_t;

constexpr u128 coefficientEnd = u128(1) << 96;  // the first magnitude that does not fit
constexpr int maxDigits = 29;                   // 2^96 - 1 has 29 digits

constexpr auto powersOf10 = [] {
    std::array<u128, 39> powers{};  // 10^38 < 2^128
    powers[0] = 1;
    for (std::size_t k = 1; k < powers.size(); ++k)
        powers[k] = powers[k - 1] * 10;
    return powers;
}();

// alignLimits[k] is the largest coefficient whose product with 10^k stays
// within 128 bits.
constexpr auto alignLimits = [] {
    std::array<u128, Decimal::maxScale + 1> limits{};
    for (std::size_t k = 0; k < limits.size(); ++k)
        limits[k] = ~u128(0) / powersOf10[k];
    return limits;
}();

// Writes the digits of c < 2^96 so that they end at `end`; returns where
// they begin. Split in two words, whose digits come without a 128-bit
// division each.
char* writeDigits(u128 c, char* end)
{
    const u128 tenTo19 = powersOf10[19];
    auto high = static_cast<std::uint64_t>(c / tenTo19);  // below 2^34
    auto low = static_cast<std::uint64_t>(c - high * tenTo19);
    char* p = end;
    do {
        *--p = static_cast<char>('0' + low % 10);
        low /= 10;
    } while (low != 0);
    if (high != 0) {
        while (p != end - 19)
            *--p = '0';
        do {
            *--p = static_cast<char>('0' + high % 10);
            high /= 10;
        } while (high != 0);
    }
    return p;
}

// An exact value: (-1)^negative × digits × 10^bottom. Its digits have no
// leading or trailing zeros, and zero has none.
struct Exact {
    std::string digits;
    int64_t bottom = 0;  // the place of the last digit
    bool negative = false;

    bool isZero() const { return digits.empty(); }
    int64_t top() const { return bottom + int64_t(digits.size()) - 1; }
    int at(int64_t place) const { return place < bottom || place > top() ? 0 : digits[top() - place] - '0'; }

    // Drops leading and trailing zeros.
    void trim()
    {
        digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size()));
        while (!digits.empty() && digits.back() == '0') {
            digits.pop_back();
            ++bottom;
        }
    }
};

Exact exactOf(const detail::NumberParts& parts)
{
    Exact x;
    x.digits.append(parts.integerDigits).append(parts.fractionDigits);
    x.bottom = parts.exponent - int64_t(parts.fractionDigits.size());
    x.negative = parts.negative;
    x.trim();
    return x;
}

// The digits of a value in the places low - 1 to high, lowest first. Below
// `low` they are one digit at low - 1: a 1 for any nonzero tail.
std::vector<int> placed(const Exact& x, int64_t low, int64_t high)
{
    std::vector<int> digits(std::size_t(high - low + 2));
    for (int64_t place = std::max(low, x.bottom); place <= std::min(high, x.top()); ++place)
        digits[std::size_t(place - low + 1)] = x.at(place);
    digits[0] = x.bottom < low ? 1 : 0;  // the last digit is not zero
    return digits;
}

// a + b, exactly up to one thing: digits below place -31 that only one of
// them has stand for themselves as a single 1 below the others, which
// changes no rounding at places 10^-28 and above (the type's finest). nullopt
// when the sum's magnitude is plainly beyond the type's.
std::optional<Exact> sumExactly(const Exact& a, const Exact& b)
{
    if (a.isZero() || b.isZero())
        return a.isZero() ? b : a;
    // With a digit at 10^29 or above, the sum is at least 9E+28 > 2^96,
    // unless the other operand nearly cancels it.
    const bool cancels = a.negative != b.negative && std::abs(a.top() - b.top()) <= 1;
    if (std::max(a.top(), b.top()) >= maxDigits && !cancels)
        return std::nullopt;

    // Below `low` only one of them has digits, and those lie below 10^-31:
    // the work grows with the texts' lengths, not with their exponents.
    const int64_t low =
        std::max(std::min(a.bottom, b.bottom), std::min<int64_t>(-31, std::max(a.bottom, b.bottom)));
    const int64_t high = std::max(a.top(), b.top()) + 1;  // room for a carry
    std::vector<int> x = placed(a, low, high);
    std::vector<int> y = placed(b, low, high);
    Exact sum;
    sum.negative = a.negative;
    if (a.negative != b.negative) {
        // The smaller magnitude from the larger; the sum takes the sign of the larger.
        if (std::lexicographical_compare(x.rbegin(), x.rend(), y.rbegin(), y.rend())) {
            std::swap(x, y);
            sum.negative = b.negative;
        }
        std::transform(y.begin(), y.end(), y.begin(), [](int d) { return -d; });
    }
    int carry = 0;  // -1 for a borrow
    for (std::size_t i = 0; i < x.size(); ++i) {
        const int digit = x[i] + y[i] + carry;
        carry = digit >= 10 ? 1 : digit < 0 ? -1 : 0;
        sum.digits.push_back(static_cast<char>('0' + digit - 10 * carry));
    }
    std::reverse(sum.digits.begin(), sum.digits.end());
    sum.bottom = low - 1;
    sum.trim();
    return sum;
}

struct Parts {
    u128 coefficient;
    int scale;
};

// x brought into the type, rounded once, ties to even: at `scale` (0 to 28)
// or, where its digits need it, a smaller one. nullopt when even scale 0
// does not hold it.
std::optional<Parts> fit(const Exact& x, int scale)
{
    if (x.isZero())
        return Parts{0, scale};
    for (int s = scale; s >= 0; --s) {
        const int64_t last = -s;  // the place of the last digit kept
        if (x.top() - last + 1 > maxDigits)
            continue;
        u128 c = 0;
        for (int64_t place = x.top(); place >= last; --place)
            c = c * 10 + unsigned(x.at(place));
        const int next = x.at(last - 1);
        const bool below = x.bottom < last - 1;  // a nonzero digit below the next one
        if (next > 5 || (next == 5 && (below || (c & 1) != 0)))
            ++c;
        if (c < coefficientEnd)
            return Parts{c, s};
    }
    return std::nullopt;
}

// The scale a text asks for: its places less its exponent, within the type's.
int scaleOf(const detail::NumberParts& parts)
{
    return int(
        std::clamp<int64_t>(int64_t(parts.fractionDigits.size()) - parts.exponent, 0, Decimal::maxScale));
}

// An exponent that reached its limit (see scanNumber) makes a magnitude far
// beyond the type's, which no other text's can cancel.
bool beyondEveryText(const detail::NumberParts& parts)
{
    return parts.exponent == detail::exponentLimit
        && (parts.integerDigits.find_first_not_of('0') != std::string_view::npos
            || parts.fractionDigits.find_first_not_of('0') != std::string_view::npos);
}

}  // namespace

Decimal::Decimal(Coefficient coefficient, int scale, bool negative)
    : m_coefficient(coefficient), m_scale(scale), m_negative(negative && coefficient != 0)
{ }

namespace {

// The usual text: as it stands a coefficient below 2^96 at a scale of 0 to
// 28.
std::optional<Decimal::Coefficient> exactCoefficient(const detail::NumberParts& parts)
{
    const int64_t scale = int64_t(parts.fractionDigits.size()) - parts.exponent;
    if (scale < 0 || scale > Decimal::maxScale)
        return std::nullopt;
    u128 c = 0;
    for (const std::string_view run : {parts.integerDigits, parts.fractionDigits}) {
        for (const char digit : run) {
            c = c * 10 + unsigned(digit - '0');
            if (c >= coefficientEnd)
                return std::nullopt;
        }
    }
    return c;
}

Exact exactOf(const Decimal& d)
{
    char text[40];
    char* const end = text + sizeof text;
    Exact x;
    x.digits.assign(writeDigits((u128(d.coefficientHigh()) << 64) | d.coefficientLow(), end), end);
    x.bottom = -d.scale();
    x.negative = d.isNegative();
    x.trim();
    return x;
}

}  // namespace

std::optional<Decimal> Decimal::parse(std::string_view text, std::string_view decimalSeparator)
{
    detail::NumberParts parts;
    if (!detail::scanNumber(text, {.separator = decimalSeparator}, parts))
        return std::nullopt;
    const auto c = exactCoefficient(parts);
    if (c)
        return Decimal(*c, scaleOf(parts), parts.negative);
    const auto fitted = fit(exactOf(parts), scaleOf(parts));
    if (!fitted)
        return std::nullopt;
    return Decimal(fitted->coefficient, fitted->scale, parts.negative);
}

std::optional<Decimal> Decimal::sumOf(std::string_view a, std::string_view b,
                                      std::string_view decimalSeparator)
{
    detail::NumberParts x, y;
    if (!detail::scanNumber(a, {.separator = decimalSeparator}, x)
        || !detail::scanNumber(b, {.separator = decimalSeparator}, y))
        return std::nullopt;
    const auto cx = exactCoefficient(x);
    const auto cy = exactCoefficient(y);
    if (cx && cy)
        return add(Decimal(*cx, scaleOf(x), x.negative), Decimal(*cy, scaleOf(y), y.negative));
    if (beyondEveryText(x) || beyondEveryText(y))
        return std::nullopt;
    const auto sum = sumExactly(exactOf(x), exactOf(y));
    const auto fitted = sum ? fit(*sum, std::max(scaleOf(x), scaleOf(y))) : std::nullopt;
    if (!fitted)
        return std::nullopt;
    return Decimal(fitted->coefficient, fitted->scale, sum->negative);
}

std::optional<Decimal> Decimal::add(const Decimal& a, const Decimal& b)
{
    // The coefficient of the coarser operand (the smaller scale) is brought
    // to the finer one's scale.
    const Decimal& fine = a.m_scale >= b.m_scale ? a : b;
    const Decimal& coarse = a.m_scale >= b.m_scale ? b : a;
    const int shift = fine.m_scale - coarse.m_scale;
    if (coarse.m_coefficient <= alignLimits[shift]) {
        const u128 x = fine.m_coefficient;
        const u128 y = coarse.m_coefficient * powersOf10[shift];
        u128 magnitude = 0;
        bool negative = fine.m_negative;
        if (a.m_negative == b.m_negative) {
            magnitude = x + y;
            if (magnitude < y)  // past 2^128
                magnitude = coefficientEnd;
        } else {
            magnitude = x >= y ? x - y : y - x;
            negative = x >= y ? fine.m_negative : coarse.m_negative;
        }
        if (magnitude < coefficientEnd)
            return Decimal(magnitude, fine.m_scale, negative);
    }
    const auto sum = sumExactly(exactOf(a), exactOf(b));
    const auto fitted = sum ? fit(*sum, fine.m_scale) : std::nullopt;
    if (!fitted)
        return std::nullopt;
    return Decimal(fitted->coefficient, fitted->scale, sum->negative);
}

std::optional<Decimal> Decimal::fromParts(Coefficient coefficient, int scale, bool negative)
{
    if (coefficient >= coefficientEnd || scale < 0 || scale > maxScale)
        return std::nullopt;
    return Decimal(coefficient, scale, negative);
}

double Decimal::toDouble() const
{
    // "<digits>e-<scale>": the same value as the text, in the form
    // std::from_chars reads.
    char text[48];
    char* const digitsEnd = text + 40;
    const char* const begin = writeDigits(m_coefficient, digitsEnd);
    char* p = digitsEnd;
    *p++ = 'e';
    *p++ = '-';
    p = std::to_chars(p, text + sizeof text, m_scale).ptr;
    double magnitude = 0;
    std::from_chars(begin, p, magnitude);
    return m_negative ? -magnitude : magnitude;
}

void Decimal::toText(std::string_view decimalSeparator, std::string& out) const
{
    if (m_coefficient == 0) {
        out.assign(1, '0');
        return;
    }
    char text[40];
    char* end = text + sizeof text;
    char* const begin = writeDigits(m_coefficient, end);
    // Trailing zeros after the separator are not written.
    int scale = m_scale;
    while (scale > 0 && end[-1] == '0') {
        --end;
        --scale;
    }
    const int integerDigits = int(end - begin) - scale;  // zero or less for a value below 1
    out.clear();
    if (m_negative)
        out.push_back('-');
    if (integerDigits > 0)
        out.append(begin, std::size_t(integerDigits));
    else
        out.push_back('0');
    if (scale > 0) {
        out.append(decimalSeparator);
        out.append(std::size_t(std::max(-integerDigits, 0)), '0');
        out.append(begin + std::max(integerDigits, 0), end);
    }
}

std::string Decimal::toText(std::string_view decimalSeparator) const
{
    std::string out;
    toText(decimalSeparator, out);
    return out;
}

}  // namespace tessivarne
