#include "numbers/Decimal.h"

#include "numbers/AsciiDigits.h"

#include <algorithm>
#include <cstring>

// The accumulator adds in exact decimal. Coefficients are handled as
// unsigned __int128 wherever they fit (the usual case: two coefficients
// aligned to a common scale and a sum below 2^96); the rare sums whose
// aligned coefficients need up to ~190 bits take a three-word path.

namespace tessivarne {
namespace {

#if !defined(__BYTE_ORDER__) || __BYTE_ORDER__ != __ORDER_LITTLE_ENDIAN__
#error "the digit conversions read and write eight characters as one little-endian word"
#endif

using u128 = unsigned __int128;
using std::int64_t;
using std::uint64_t;

constexpr int maxDigits = 29;                   // 2^96 - 1 has 29 digits
constexpr u128 coefficientEnd = u128(1) << 96;  // first magnitude that does not fit

constexpr uint64_t powersOf10[20] = {
    1ull,
    10ull,
    100ull,
    1000ull,
    10000ull,
    100000ull,
    1000000ull,
    10000000ull,
    100000000ull,
    1000000000ull,
    10000000000ull,
    100000000000ull,
    1000000000000ull,
    10000000000000ull,
    100000000000000ull,
    1000000000000000ull,
    10000000000000000ull,
    100000000000000000ull,
    1000000000000000000ull,
    10000000000000000000ull,
};

constexpr u128 pow10Wide(int k)
{
    return k <= 19 ? u128(powersOf10[k]) : u128(powersOf10[19]) * powersOf10[k - 19];
}

// mulLimit[k] is the largest x with x * 10^k < 2^128: the alignment of a
// coefficient by k digits stays in 128 bits exactly when it is at most this.
struct MulLimits {
    u128 limit[Decimal::maxScale + 1];
    constexpr MulLimits() : limit{}
    {
        for (int k = 0; k <= Decimal::maxScale; ++k)
            limit[k] = ~u128(0) / pow10Wide(k);
    }
};
constexpr MulLimits mulLimits;

inline u128 coefficientOf(const Decimal& d)
{
    return (u128(d.coefficientHigh()) << 64) | d.coefficientLow();
}

// Divides hi:lo by d, which must be greater than hi so that the quotient
// fits in 64 bits. One hardware division; no library call.
inline uint64_t divideWord(uint64_t hi, uint64_t lo, uint64_t d, uint64_t& remainder)
{
#if defined(__x86_64__)
    uint64_t quotient;
    asm("divq %4" : "=a"(quotient), "=d"(remainder) : "a"(lo), "d"(hi), "rm"(d) : "cc");
    return quotient;
#else
    const u128 n = (u128(hi) << 64) | lo;
    remainder = uint64_t(n % d);
    return uint64_t(n / d);
#endif
}

// ---------------------------------------------------------------------------
// Rounding state while digits are removed from the right of a coefficient:
// the most significant digit removed so far, and whether any digit below it
// was non-zero. Together they decide round-half-even exactly, however many
// digits went, so a value is only ever rounded once.

struct Removed {
    unsigned last = 0;
    bool sticky = false;

    // Folds in a removed block of `count` digits (1..19) with value `block`,
    // which lies above every digit removed before it.
    void push(uint64_t block, int count)
    {
        const uint64_t below = powersOf10[count - 1];
        sticky = sticky || last != 0 || block % below != 0;
        last = unsigned(block / below);
    }

    bool roundsUp(bool odd) const { return last > 5 || (last == 5 && (sticky || odd)); }
};

// ---------------------------------------------------------------------------
// A 192-bit unsigned integer, little-endian words. Enough for any aligned
// coefficient ((2^96 - 1) * 10^28 < 2^190) and the sum of two of them.

struct Wide {
    uint64_t w[3] = {0, 0, 0};

    static Wide from(u128 x) { return Wide{{uint64_t(x), uint64_t(x >> 64), 0}}; }

    bool fitsCoefficient() const { return w[2] == 0 && (w[1] >> 32) == 0; }
    u128 low128() const { return (u128(w[1]) << 64) | w[0]; }

    int bitLength() const
    {
        for (int i = 2; i >= 0; --i)
            if (w[i] != 0)
                return 64 * i + 64 - __builtin_clzll(w[i]);
        return 0;
    }

    // *this *= m; the caller guarantees the product stays below 2^192.
    void multiply(uint64_t m)
    {
        uint64_t carry = 0;
        for (uint64_t& word : w) {
            const u128 p = u128(word) * m + carry;
            word = uint64_t(p);
            carry = uint64_t(p >> 64);
        }
    }

    void multiplyByPow10(int k)
    {
        while (k > 0) {
            const int step = std::min(k, 19);
            multiply(powersOf10[step]);
            k -= step;
        }
    }

    // *this /= d, returning the remainder.
    uint64_t divide(uint64_t d)
    {
        uint64_t remainder = 0;
        for (int i = 2; i >= 0; --i)
            w[i] = divideWord(remainder, w[i], d, remainder);
        return remainder;
    }

    void add(const Wide& o)
    {
        unsigned char carry = 0;
        for (int i = 0; i < 3; ++i) {
            const u128 s = u128(w[i]) + o.w[i] + carry;
            w[i] = uint64_t(s);
            carry = static_cast<unsigned char>(s >> 64);
        }
    }

    // *this -= o, with *this >= o.
    void subtract(const Wide& o)
    {
        uint64_t borrow = 0;
        for (int i = 0; i < 3; ++i) {
            const uint64_t a = w[i];
            const uint64_t d = a - o.w[i] - borrow;
            borrow = (a < o.w[i] || (a == o.w[i] && borrow)) ? 1 : 0;
            w[i] = d;
        }
    }

    friend bool operator<(const Wide& a, const Wide& b)
    {
        for (int i = 2; i >= 0; --i)
            if (a.w[i] != b.w[i])
                return a.w[i] < b.w[i];
        return false;
    }
};

// Removes `count` digits (any number) from the right of x, in blocks.
void removeDigits(Wide& x, int count, Removed& removed)
{
    while (count > 0) {
        const int step = std::min(count, 19);
        removed.push(x.divide(powersOf10[step]), step);
        count -= step;
    }
}

struct Parts {
    u128 coefficient;
    int scale;
};

// Brings an exact magnitude x / 10^scale (scale <= 28) into the type: digits
// are removed from the right, lowering the scale, until the rounded
// coefficient is below 2^96. nullopt when that needs a negative scale.
std::optional<Parts> reduceToFit(Wide x, int scale)
{
    Removed removed;

    // Remove at once the digits that must go in any case. With b bits,
    // x >= 2^(b-1), so x / 10^k stays at or above 2^96 for every
    // k <= (b - 97) * log10(2); 1233 / 4096 is just below log10(2).
    const int bits = x.bitLength();
    if (bits > 97) {
        const int surelyTooMany = std::min(scale, ((bits - 97) * 1233) >> 12);
        removeDigits(x, surelyTooMany, removed);
        scale -= surelyTooMany;
    }

    for (;;) {
        while (!x.fitsCoefficient() && scale > 0) {
            removeDigits(x, 1, removed);
            --scale;
        }
        if (!x.fitsCoefficient())
            return std::nullopt;
        const u128 rounded = x.low128() + (removed.roundsUp(x.w[0] & 1) ? 1 : 0);
        if (rounded < coefficientEnd)
            return Parts{rounded, scale};
        // Rounding carried to 2^96. Remove one more digit from the truncated
        // value (not the rounded one), so the value is still rounded once.
        if (scale == 0)
            return std::nullopt;
        removeDigits(x, 1, removed);
        --scale;
    }
}

// ---------------------------------------------------------------------------
// Reading texts.

constexpr int64_t exponentLimit = 1'000'000'000'000'000;  // 1E15

using ascii::eightDigits;
using ascii::isBlank;
using ascii::isDigit;

constexpr uint64_t eightZeroDigits = 0x3030303030303030;  // "00000000"

bool eightZeros(const char* p)
{
    return ascii::loadWord(p) == eightZeroDigits;
}

const char* skipZeros(const char* p, const char* end)
{
    while (end - p >= 8 && eightZeros(p))
        p += 8;
    while (p != end && *p == '0')
        ++p;
    return p;
}

// The significant digits of a mantissa (leading zeros skipped) in at most
// two runs: what is left of the integer digits, then the fraction digits.
// While the text is scanned, the first 29 of them are also gathered as
// numbers (19 in `head`, up to 10 more in `tail`), which is all the usual
// texts need.
struct DigitRuns {
    const char* run[2] = {nullptr, nullptr};
    int64_t length[2] = {0, 0};
    uint64_t head = 0;
    uint64_t tail = 0;
    int headLength = 0;
    int tailLength = 0;

    int64_t count() const { return length[0] + length[1]; }

    unsigned at(int64_t i) const
    {
        return unsigned(i < length[0] ? run[0][i] - '0' : run[1][i - length[0]] - '0');
    }

    // Reads the run of digits starting at p, gathering them; returns its end.
    [[gnu::always_inline]] const char* gather(const char* p, const char* end)
    {
        p = ascii::gatherDigits<19>(p, end, head, headLength);
        p = ascii::gatherDigits<10>(p, end, tail, tailLength);
        uint64_t ignored;
        while (end - p >= 8 && eightDigits(p, ignored))
            p += 8;
        while (p != end && isDigit(*p))
            ++p;
        return p;
    }

    // The integer formed by the first `count` digits, count <= 29.
    u128 leading(int64_t count) const
    {
        if (count == headLength + tailLength)
            return u128(head) * powersOf10[tailLength] + tail;
        u128 value = 0;
        uint64_t part = 0;
        int partLength = 0;
        for (int r = 0; r < 2 && count > 0; ++r) {
            const int64_t take = std::min(count, length[r]);
            for (int64_t i = 0; i < take; ++i) {
                part = part * 10 + unsigned(run[r][i] - '0');
                if (++partLength == 19) {
                    value = value * powersOf10[19] + part;
                    part = 0;
                    partLength = 0;
                }
            }
            count -= take;
        }
        return value * powersOf10[partLength] + part;
    }

    bool anyNonZeroFrom(int64_t i) const
    {
        for (int r = 0; r < 2; ++r) {
            const char* const end = run[r] + length[r];
            if (i < length[r] && skipZeros(run[r] + std::max<int64_t>(i, 0), end) != end)
                return true;
            i -= length[r];
        }
        return false;
    }
};

struct Scanned {
    DigitRuns digits;
    int64_t fractionLength = 0;  // digits after the separator, leading zeros included
    int64_t exponent = 0;        // clamped to +-exponentLimit
    bool negative = false;
};

bool startsWith(const char* p, const char* end, std::string_view prefix)
{
    if (prefix.size() == 1)
        return p != end && *p == prefix[0];
    return !prefix.empty() && std::size_t(end - p) >= prefix.size()
        && std::memcmp(p, prefix.data(), prefix.size()) == 0;
}

// Checks the form of the text, finds its parts and gathers the leading digits.
bool scan(std::string_view text, std::string_view separator, Scanned& out)
{
    const char* p = text.data();
    const char* const end = p + text.size();
    DigitRuns& digits = out.digits;

    while (p != end && isBlank(*p))
        ++p;
    if (p != end && (*p == '+' || *p == '-')) {
        out.negative = *p == '-';
        ++p;
    }

    const char* const intBegin = p;
    digits.run[0] = skipZeros(p, end);
    p = digits.gather(digits.run[0], end);
    digits.length[0] = p - digits.run[0];
    bool anyDigit = p != intBegin;

    if (startsWith(p, end, separator)) {
        p += separator.size();
        const char* const fracBegin = p;
        digits.run[1] = digits.length[0] == 0 ? skipZeros(p, end) : p;
        p = digits.gather(digits.run[1], end);
        digits.length[1] = p - digits.run[1];
        out.fractionLength = p - fracBegin;
        anyDigit = anyDigit || p != fracBegin;
    }
    if (!anyDigit)
        return false;

    if (p != end && (*p == 'E' || *p == 'e')) {
        ++p;
        bool negativeExponent = false;
        if (p != end && (*p == '+' || *p == '-')) {
            negativeExponent = *p == '-';
            ++p;
        }
        if (p == end || !isDigit(*p))
            return false;
        // Saturate: beyond 1E15 every result is already decided (zero or
        // overflow), as no text in memory has that many digits. This also
        // keeps fractionLength - exponent far from the int64_t limits.
        int64_t exponent = 0;
        for (; p != end && isDigit(*p); ++p)
            if (exponent < exponentLimit)
                exponent = exponent * 10 + (*p - '0');
        exponent = std::min(exponent, exponentLimit);
        out.exponent = negativeExponent ? -exponent : exponent;
    }

    while (p != end && isBlank(*p))
        ++p;
    return p == end;
}

// The value of the digits d[0..n) times 10^-fractionDigits, brought into the
// type. fractionDigits may be far outside 0..28.
std::optional<Parts> fitDigits(const DigitRuns& digits, int64_t fractionDigits)
{
    const int64_t n = digits.count();
    if (n == 0)
        return Parts{0, int(std::clamp<int64_t>(fractionDigits, 0, Decimal::maxScale))};

    if (fractionDigits < 0) {
        // A whole number with -fractionDigits zeros appended: exact or overflow.
        if (n - fractionDigits > maxDigits)
            return std::nullopt;  // at least 10^29
        const u128 value = digits.leading(n) * pow10Wide(int(-fractionDigits));
        if (value >= coefficientEnd)
            return std::nullopt;
        return Parts{value, 0};
    }

    // Keep the digits down to scale min(fractionDigits, 28), but never more
    // than 29 of them. `keep` counts significant digits kept; it is zero or
    // negative for a value that lies wholly below the last place.
    int64_t scale = std::min<int64_t>(fractionDigits, Decimal::maxScale);
    int64_t keep = n - (fractionDigits - scale);
    if (keep > maxDigits) {
        scale -= keep - maxDigits;
        keep = maxDigits;
        if (scale < 0)
            return std::nullopt;  // more than 29 integer digits
    }

    for (;;) {
        u128 value = 0;
        if (keep > 0)
            value = digits.leading(keep);  // keep <= n, as scale <= fractionDigits
        if (keep >= 0 && keep < n) {
            const unsigned next = digits.at(keep);
            const bool up = next > 5 || (next == 5 && (digits.anyNonZeroFrom(keep + 1) || (value & 1) != 0));
            value += up ? 1 : 0;
        }
        if (value < coefficientEnd)
            return Parts{value, int(scale)};
        // Rounded (or already) at 2^96 or more: keep one digit fewer, rounding
        // again from the text's exact digits.
        if (scale == 0)
            return std::nullopt;
        --keep;
        --scale;
    }
}

// ---------------------------------------------------------------------------
// Writing texts.

// Splits c < 2^96 into c / 10^16 and c % 10^16 without a division: the
// quotient (< 2^43) is estimated from the top bits of c times a reciprocal,
// which can only come out low, by at most 1, and is then corrected.
void splitAt16(u128 c, uint64_t& quotient, uint64_t& remainder)
{
    constexpr uint64_t ten16 = powersOf10[16];
    constexpr uint64_t reciprocal = uint64_t((u128(1) << 116) / ten16);  // < 2^64
    const uint64_t top = uint64_t(c >> 52);                              // < 2^44
    const uint64_t estimate = uint64_t((u128(top) * reciprocal) >> 64);
    const u128 rest = c - u128(estimate) * ten16;  // < 2 * 10^16
    const bool low = rest >= ten16;
    quotient = estimate + (low ? 1 : 0);
    remainder = uint64_t(rest) - (low ? ten16 : 0);
}

// The eight decimal digits of v < 10^8 as byte values 0..9, one per byte,
// the most significant in the low byte (the order they have in memory on a
// little-endian machine). The value is split into halves of four digits,
// each half into pairs, each pair into digits, all lanes at once; the
// quotients by 100 and 10 are multiplications that are exact in range.
uint64_t eightDigitValues(uint64_t v)
{
    const uint64_t quads = (v / 10000) | ((v % 10000) << 32);
    const uint64_t hundreds = ((quads * 5243) >> 19) & 0x0000007F0000007F;
    const uint64_t pairs = hundreds | ((quads - 100 * hundreds) << 16);
    const uint64_t tens = ((pairs * 103) >> 10) & 0x000F000F000F000F;
    return tens | ((pairs - 10 * tens) << 8);
}

// The digits of a coefficient c < 2^96 as 32 zero-padded characters, with
// the position of the first significant digit and the number of trailing
// zero digits. c must not be zero.
struct CoefficientDigits {
    char text[32];
    int first;
    int trailingZeros;

    explicit CoefficientDigits(u128 c)
    {
        uint64_t high, low;
        splitAt16(c, high, low);
        const uint64_t values[4] = {
            eightDigitValues(high / powersOf10[8]),
            eightDigitValues(high % powersOf10[8]),
            eightDigitValues(low / powersOf10[8]),
            eightDigitValues(low % powersOf10[8]),
        };
        const uint64_t ascii[4] = {values[0] | eightZeroDigits, values[1] | eightZeroDigits,
                                   values[2] | eightZeroDigits, values[3] | eightZeroDigits};
        std::memcpy(text, ascii, sizeof text);
        // Zero digits are zero bytes: count them from either end.
        int i = 0;
        while (values[i] == 0)
            ++i;
        first = 8 * i + __builtin_ctzll(values[i]) / 8;
        int j = 3;
        while (values[j] == 0)
            --j;
        trailingZeros = 8 * (3 - j) + __builtin_clzll(values[j]) / 8;
    }
};

}  // namespace

// ---------------------------------------------------------------------------

std::optional<Decimal> Decimal::parse(std::string_view text, std::string_view decimalSeparator)
{
    Scanned scanned;
    if (!scan(text, decimalSeparator, scanned))
        return std::nullopt;
    const DigitRuns& digits = scanned.digits;
    const int64_t fractionDigits = scanned.fractionLength - scanned.exponent;

    // Usual case: all significant digits were gathered and the scale is in
    // range, so the text is exact as it stands.
    if (digits.count() == digits.headLength + digits.tailLength && fractionDigits >= 0
        && fractionDigits <= maxScale) {
        const u128 coefficient = digits.leading(digits.count());
        if (coefficient < coefficientEnd)
            return Decimal(uint64_t(coefficient), uint32_t(coefficient >> 64), int(fractionDigits),
                           scanned.negative && coefficient != 0);
    }

    const auto parts = fitDigits(digits, fractionDigits);
    if (!parts)
        return std::nullopt;
    const bool negative = scanned.negative && parts->coefficient != 0;
    return Decimal(uint64_t(parts->coefficient), uint32_t(parts->coefficient >> 64), parts->scale, negative);
}

std::optional<Decimal> Decimal::add(const Decimal& a, const Decimal& b)
{
    // Let `fine` be the operand with the larger scale; the other is aligned
    // to it by multiplying its coefficient by 10^shift.
    const bool aIsFine = a.m_scale >= b.m_scale;
    const Decimal& fine = aIsFine ? a : b;
    const Decimal& coarse = aIsFine ? b : a;
    const int scale = fine.m_scale;
    const int shift = scale - coarse.m_scale;
    const u128 fineCoefficient = coefficientOf(fine);
    const u128 coarseCoefficient = coefficientOf(coarse);
    const bool sameSign = a.m_negative == b.m_negative;

    // Usual case: the aligned coefficients and their sum or difference stay
    // in 128 bits, and the result is below 2^96, so nothing is rounded.
    if (coarseCoefficient <= mulLimits.limit[shift]) {
        const u128 x = fineCoefficient;
        const u128 y = coarseCoefficient * pow10Wide(shift);
        u128 magnitude;
        bool negative;
        bool inRange;
        if (sameSign) {
            magnitude = x + y;
            inRange = magnitude >= x;  // no wrap-around
            negative = a.m_negative;
        } else {
            const bool fineLarger = x >= y;
            magnitude = fineLarger ? x - y : y - x;
            inRange = true;
            negative = fineLarger ? fine.m_negative : coarse.m_negative;
        }
        if (inRange && magnitude < coefficientEnd)
            return Decimal(uint64_t(magnitude), uint32_t(magnitude >> 64), scale, negative && magnitude != 0);
    }

    // General case, in 192 bits, with rounding.
    Wide x = Wide::from(fineCoefficient);
    Wide y = Wide::from(coarseCoefficient);
    y.multiplyByPow10(shift);
    bool negative;
    if (sameSign) {
        x.add(y);
        negative = a.m_negative;
    } else if (y < x) {
        x.subtract(y);
        negative = fine.m_negative;
    } else {
        y.subtract(x);
        x = y;
        negative = coarse.m_negative;
    }
    const auto parts = reduceToFit(x, scale);
    if (!parts)
        return std::nullopt;
    return Decimal(uint64_t(parts->coefficient), uint32_t(parts->coefficient >> 64), parts->scale,
                   negative && parts->coefficient != 0);
}

Decimal Decimal::largest(bool negative)
{
    return Decimal(~uint64_t(0), ~uint32_t(0), 0, negative);
}

void Decimal::toText(std::string_view decimalSeparator, std::string& out) const
{
    if (m_lo == 0 && m_hi == 0) {
        out.assign(1, '0');
        return;
    }

    const CoefficientDigits digits(coefficientOf(*this));
    const char* first = digits.text + digits.first;

    // Trailing zeros after the separator are not written.
    const int droppedZeros = std::min<int>(digits.trailingZeros, m_scale);
    const int scale = m_scale - droppedZeros;
    const char* const last = digits.text + 32 - droppedZeros;

    const int digitCount = int(last - first);
    const int integerDigits = digitCount - scale;  // may be zero or negative
    const std::size_t size = (m_negative ? 1 : 0) + std::size_t(integerDigits > 0 ? integerDigits : 1)
        + (scale > 0 ? decimalSeparator.size() + std::size_t(scale) : 0);
    out.resize(size);
    char* p = out.data();
    if (m_negative)
        *p++ = '-';
    if (integerDigits > 0) {
        std::memcpy(p, first, std::size_t(integerDigits));
        p += integerDigits;
        first += integerDigits;
    } else {
        *p++ = '0';
    }
    if (scale > 0) {
        std::memcpy(p, decimalSeparator.data(), decimalSeparator.size());
        p += decimalSeparator.size();
        if (integerDigits < 0) {
            std::memset(p, '0', std::size_t(-integerDigits));
            p += -integerDigits;
        }
        std::memcpy(p, first, std::size_t(last - first));
    }
}

std::string Decimal::toText(std::string_view decimalSeparator) const
{
    std::string out;
    toText(decimalSeparator, out);
    return out;
}

}  // namespace tessivarne
