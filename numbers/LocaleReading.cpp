#include "numbers/LocaleNumbers.h"

#include "numbers/AsciiDigits.h"
#include "numbers/NumberGrammar.h"
#include "numbers/Powers.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdint>
#include <system_error>

// Reading number text in the locale's conventions. scanNumber() checks the
// form, and the digits are gathered as numbers on the way. A number of at
// most 19 significant digits is converted with one IEEE operation when
// Clinger's exact case applies, a plain one below 2^100 (the velocity sums)
// by exactQuotient(). Everything else has its significant digits copied into
// a fixed buffer as "<digits>e<exponent>" for std::from_chars, which rounds
// exactly (after the form was checked, so that it never sees its own "inf",
// "nan" or hexadecimal forms). Texts with more than maxKeptDigits
// significant digits are cut there, with one nonzero digit standing for
// everything dropped (see DigitCollector).

namespace tessivarne {
namespace {

using detail::bitLength;
using detail::powersOf10;
using detail::powersOf5;
using detail::u128;
using std::int64_t;
using std::uint64_t;

// The powers of ten a double holds exactly.
constexpr double exactPowersOf10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                      1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr int maxExactPow10 = 22;

constexpr int maxKeptDigits = 800;

// The significant digits of a number's digit string D as it is read:
// D = digits·10^scale.
//
// At most maxKeptDigits are kept. A double's rounding is decided by where the
// value lies relative to the midpoints between neighbouring doubles, and no
// midpoint has more than 768 significant digits (an odd multiple of 2^-1075
// below 2^-969, that is of 5^1075·10^-1075). So the first 800 digits followed
// by a single '1' when anything nonzero was dropped lie strictly between the
// same two midpoints as the full value, and round the same.
class DigitCollector {
public:
    // Adds the next digits of the number's digit string (integer and
    // fraction digits alike: the caller accounts for the separator's place).
    void add(std::string_view digits)
    {
        for (const char digit : digits) {
            if (m_count == 0 && digit == '0')  // leading zero
                continue;
            if (m_count < maxKeptDigits) {
                m_digits[m_count++] = digit;
            } else {
                ++m_scale;
                m_sticky |= digit != '0';
            }
        }
    }

    // Drops trailing zeros, or marks dropped digits with a final '1'.
    void close()
    {
        if (m_sticky) {
            m_digits[m_count++] = '1';
            --m_scale;
            return;
        }
        while (m_count > 0 && m_digits[m_count - 1] == '0') {
            --m_count;
            ++m_scale;
        }
    }

    int count() const { return m_count; }
    int64_t scale() const { return m_scale; }
    // Room behind the digits for an exponent.
    char* digits() { return m_digits; }
    char* end() { return m_digits + m_count; }
    char* bufferEnd() { return m_digits + sizeof m_digits; }

private:
    char m_digits[maxKeptDigits + 1 + 24];
    int m_count = 0;
    int64_t m_scale = 0;
    bool m_sticky = false;
};

Reading notANumber()
{
    return {0.0, ReadError::NotANumber};
}

// Clinger's exact case: an integer up to 2^53 and a power of ten a double
// holds exactly are both exact, and one IEEE multiplication or division
// rounds their product correctly. A short integer with a larger exponent
// takes the excess powers into the integer while it stays exact
// ("1e30" = 10^8·10^22). Returns false outside that case.
[[gnu::always_inline]] inline bool exactShort(uint64_t integer, int64_t exponent, double& value)
{
    constexpr uint64_t exactLimit = uint64_t(1) << 53;
    if (integer > exactLimit)
        return false;
    if (exponent >= 0 && exponent <= maxExactPow10) {
        value = static_cast<double>(integer) * exactPowersOf10[exponent];
        return true;
    }
    if (exponent < 0 && exponent >= -maxExactPow10) {
        value = static_cast<double>(integer) / exactPowersOf10[-exponent];
        return true;
    }
    if (exponent > maxExactPow10 && exponent - maxExactPow10 <= 15) {
        const u128 shifted = u128(integer) * powersOf10[exponent - maxExactPow10];
        if (shifted <= exactLimit) {
            value = static_cast<double>(static_cast<uint64_t>(shifted)) * 1e22;
            return true;
        }
    }
    return false;
}

// digits·10^exponent (digits nonzero, no leading zeros) as the nearest double.
Reading nearestDouble(DigitCollector& digits, int64_t exponent)
{
    const int count = digits.count();
    // The value lies in [10^lead, 10^(lead+1)).
    const int64_t lead = exponent + count - 1;
    if (lead > 308)  // at least 1e309 > DBL_MAX
        return {0.0, ReadError::OutOfRange};
    if (lead < -324)  // below 1e-324, less than half the smallest subnormal
        return {0.0, ReadError::None};

    double value = 0.0;
    if (count <= 19) {
        uint64_t integer = 0;
        for (const char* p = digits.digits(); p != digits.end(); ++p)
            integer = integer * 10 + static_cast<uint64_t>(*p - '0');
        if (exactShort(integer, exponent, value))
            return {value, ReadError::None};
    }

    char* end = digits.end();
    *end++ = 'e';
    end = std::to_chars(end, digits.bufferEnd(), exponent).ptr;
    const auto result = std::from_chars(digits.digits(), end, value);
    if (result.ec == std::errc::result_out_of_range)  // rounds to 0 or to infinity
        return lead < 0 ? Reading{0.0, ReadError::None} : Reading{0.0, ReadError::OutOfRange};
    if (result.ec != std::errc() || result.ptr != end)
        return notANumber();  // not expected for the text built above
    return {value, ReadError::None};
}

// The largest scale exactQuotient() takes: N·2^j then stays below 2^121.
constexpr int maxQuotientScale = 28;

// N / 10^s rounded to the nearest double (ties to even), for 0 < N < 2^100
// and s <= maxQuotientScale. Exact: with 10^s = 2^s·5^s, the quotient
// q = floor(N·2^j / 5^s) is taken with j chosen so that q has at least 55
// bits; its top 53 bits, the next one and whether anything below it (in q
// or in the remainder) is nonzero decide the rounding.
[[gnu::always_inline]] inline double exactQuotient(u128 N, int s)
{
    const u128 divisor = powersOf5[s];
    const int j = std::max(0, 55 + bitLength(divisor) - bitLength(N));
    const u128 scaled = N << j;
    const u128 q = scaled / divisor;
    const bool inexact = scaled - q * divisor != 0;
    const int shift = bitLength(q) - 53;  // at least 2
    auto mantissa = static_cast<uint64_t>(q >> shift);
    const u128 rest = q & ((u128(1) << shift) - 1);
    const u128 half = u128(1) << (shift - 1);
    if (rest > half || (rest == half && (inexact || (mantissa & 1))))
        ++mantissa;
    int exponent = shift - j - s;  // value = mantissa·2^exponent
    if (mantissa == uint64_t(1) << 53) {
        mantissa >>= 1;
        ++exponent;
    }
    // N >= 1 and N < 2^100 keep the value well inside the normal range.
    const uint64_t bits =
        (static_cast<uint64_t>(exponent + 52 + 1023) << 52) | (mantissa & ((uint64_t(1) << 52) - 1));
    return std::bit_cast<double>(bits);
}

// The digits of a number as scanNumber() hands them over, gathered as they
// are read: the first 19 (leading zeros included) in high, the next 19 in
// low.
struct GatheredDigits {
    uint64_t high = 0;
    uint64_t low = 0;
    int highLength = 0;
    int lowLength = 0;
    int integerLength = 0;  // how many came before the separator
    bool all = true;        // no more than 38 in all

    int count() const { return highLength + lowLength; }
    u128 value() const { return u128(high) * static_cast<uint64_t>(powersOf10[lowLength]) + low; }

    [[gnu::always_inline]] const char* gather(const char* p, const char* end)
    {
        p = ascii::gatherDigits<19>(p, end, high, highLength);
        p = ascii::gatherDigits<19>(p, end, low, lowLength);
        if (p != end && ascii::isDigit(*p)) {
            all = false;
            p = ascii::skipDigits(p, end);
        }
        return p;
    }
    [[gnu::always_inline]] const char* integer(const char* p, const char* end)
    {
        p = gather(p, end);
        integerLength = count();
        return p;
    }
    [[gnu::always_inline]] const char* fraction(const char* p, const char* end) { return gather(p, end); }
};

std::string_view withoutLeadingZeros(std::string_view digits)
{
    const auto first = digits.find_first_not_of('0');
    return first == std::string_view::npos ? std::string_view() : digits.substr(first);
}

// The value of a number's digits times 10^exponent, the digits as
// scanNumber() found them, when the fast cases of parseNumber() do not
// apply. Kept out of line, so that those do not pay for this one's
// registers and stack.
[[gnu::noinline]] Reading readDigits(const detail::NumberParts& parts, int64_t exponent)
{
    Reading reading;
    // At most 19 digits after the leading zeros fit a word, read straight
    // from the text.
    const std::string_view integer = withoutLeadingZeros(parts.integerDigits);
    const std::string_view fraction =
        integer.empty() ? withoutLeadingZeros(parts.fractionDigits) : parts.fractionDigits;
    if (integer.size() + fraction.size() <= 19) {
        uint64_t value = 0;
        for (const char d : integer)
            value = value * 10 + static_cast<uint64_t>(d - '0');
        for (const char d : fraction)
            value = value * 10 + static_cast<uint64_t>(d - '0');
        if (value == 0 || exactShort(value, exponent, reading.value))
            return reading;
    }

    // Everything else through the digit buffer.
    DigitCollector digits;
    digits.add(parts.integerDigits);
    digits.add(parts.fractionDigits);
    digits.close();
    if (digits.count() != 0)
        reading = nearestDouble(digits, digits.scale() + exponent);
    return reading;
}

}  // namespace

Reading parseNumber(std::string_view text, const NumberLocale& locale)
{
    // The value is the integer digits followed by the fraction digits, times
    // 10^(exponent - number of fraction digits).
    detail::NumberParts parts;
    GatheredDigits digits;
    if (!detail::scanNumber(text, locale.decimalSeparator, locale.minusSign, parts, digits))
        return notANumber();
    const int64_t exponent = parts.exponent - static_cast<int64_t>(parts.fractionDigits.size());

    // The texts the program writes: up to 19 digits that Clinger's exact
    // case covers take one IEEE operation; plain ones below 2^100 (the
    // velocity sums) take exactQuotient().
    Reading reading;
    const bool shortAndExact = digits.lowLength == 0 && exactShort(digits.high, exponent, reading.value);
    if (!shortAndExact) {
        const int fractionDigits = digits.count() - digits.integerLength;
        const u128 N = digits.value();
        if (digits.all && parts.exponent == 0 && N >> 100 == 0 && fractionDigits <= maxQuotientScale)
            reading.value = N == 0 ? 0.0 : exactQuotient(N, fractionDigits);
        else
            reading = readDigits(parts, exponent);
    }
    if (parts.negative)
        reading.value = -reading.value;
    return reading;
}

}  // namespace tessivarne
