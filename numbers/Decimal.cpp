#include "numbers/Decimal.h"

#include "numbers/AsciiDigits.h"
#include "numbers/NumberGrammar.h"
#include "numbers/Powers.h"

#include <algorithm>
#include <cstring>

// The accumulator adds in exact decimal. Coefficients are handled as
// unsigned __int128 wherever they fit (the usual case: two coefficients
// aligned to a common scale and a sum below 2^96); the rare sums whose
// aligned coefficients need up to ~190 bits take a three-word path, and sums
// of texts the type cannot hold exactly are added digit by digit.

namespace tessivarne {
namespace {

using detail::u128;
using std::int64_t;
using std::uint64_t;

constexpr int maxDigits = 29;                   // 2^96 - 1 has 29 digits
constexpr u128 coefficientEnd = u128(1) << 96;  // first magnitude that does not fit

// 10^k as a word (k <= 19) and in 128 bits (k <= 38).
constexpr uint64_t tenTo(int k)
{
    return detail::pow10Word(k);
}

constexpr u128 pow10Wide(int k)
{
    return detail::powersOf10[k];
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
// fits in 64 bits. On amd64 one hardware division, in place of the call of
// the library's general 128-bit division that the portable twin compiles
// to: it takes about a tenth off a sum that rounds (BM_AddRounding in
// bench_decimal), which every tick's sum does once the accumulator has more
// than 29 digits (late in a run with a small acceleration), and the whole
// headless run is held to a microsecond a tick. TESSIVARNE_PORTABLE builds
// the twin, so that the tests run it.
inline uint64_t divideWord(uint64_t hi, uint64_t lo, uint64_t d, uint64_t& remainder)
{
#if defined(__x86_64__) && !defined(TESSIVARNE_PORTABLE)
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
        const uint64_t below = tenTo(count - 1);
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
            multiply(tenTo(step));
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
        removed.push(x.divide(tenTo(step)), step);
        count -= step;
    }
}

struct Parts {
    u128 coefficient;
    int scale;
};

// Brings a magnitude x / 10^scale (scale <= 28) into the type: digits are
// removed from the right, lowering the scale, until the rounded coefficient
// is below 2^96. `removed` holds what lies below x's last digit (nothing when
// x / 10^scale is exact). nullopt when that needs a negative scale.
std::optional<Parts> reduceToFit(Wide x, int scale, Removed removed = {})
{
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

const char* skipZeros(const char* p, const char* end)
{
    while (end - p >= 8 && ascii::loadWord(p) == ascii::eightZeroDigits)
        p += 8;
    while (p != end && *p == '0')
        ++p;
    return p;
}

// The significant digits of a mantissa (leading zeros skipped) in at most
// two runs: what is left of the integer digits, then the fraction digits.
// The first 29 of them are also gathered as numbers (19 in `head`, up to 10
// more in `tail`), which is all the usual texts need.
struct DigitRuns {
    const char* run[2] = {nullptr, nullptr};
    int64_t length[2] = {0, 0};
    uint64_t head = 0;
    uint64_t tail = 0;
    int headLength = 0;
    int tailLength = 0;

    int64_t count() const { return length[0] + length[1]; }
    bool allGathered() const { return count() == headLength + tailLength; }

    unsigned at(int64_t i) const
    {
        return unsigned(i < length[0] ? run[0][i] - '0' : run[1][i - length[0]] - '0');
    }

    // Reads the run of digits at p (leading zeros skipped when no digit came
    // before) as run r, gathering what fits of them; returns its end. For
    // scanNumber, which hands each run over as it finds it.
    [[gnu::always_inline]] const char* take(int r, const char* p, const char* end)
    {
        if (r == 0 || length[0] == 0)
            p = skipZeros(p, end);
        run[r] = p;
        p = ascii::gatherDigits<19>(p, end, head, headLength);
        p = ascii::gatherDigits<10>(p, end, tail, tailLength);
        p = ascii::skipDigits(p, end);
        length[r] = p - run[r];
        return p;
    }
    const char* integer(const char* p, const char* end) { return take(0, p, end); }
    const char* fraction(const char* p, const char* end) { return take(1, p, end); }

    // The integer formed by the first `count` digits, count <= 29.
    u128 leading(int64_t count) const
    {
        if (count == headLength + tailLength)
            return u128(head) * tenTo(tailLength) + tail;
        u128 value = 0;
        uint64_t part = 0;
        int partLength = 0;
        for (int r = 0; r < 2 && count > 0; ++r) {
            const int64_t take = std::min(count, length[r]);
            for (int64_t i = 0; i < take; ++i) {
                part = part * 10 + unsigned(run[r][i] - '0');
                if (++partLength == 19) {
                    value = value * tenTo(19) + part;
                    part = 0;
                    partLength = 0;
                }
            }
            count -= take;
        }
        return value * tenTo(partLength) + part;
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
    int64_t fractionDigits = 0;  // the value is digits * 10^-fractionDigits
    int64_t exponent = 0;        // as written, clamped to +-exponentLimit
    bool negative = false;
};

// Checks the form of the text, finds its significant digits and gathers the
// leading ones. The sign is '+' or '-' only: the type's texts are the ones
// the program writes, with an ASCII '-', and it knows no locale beyond the
// separator it is given.
bool scan(std::string_view text, std::string_view separator, Scanned& out)
{
    detail::NumberParts parts;
    if (!detail::scanNumber(text, separator, {}, parts, out.digits))
        return false;
    out.exponent = parts.exponent;
    out.fractionDigits = static_cast<int64_t>(parts.fractionDigits.size()) - parts.exponent;
    out.negative = parts.negative;
    return true;
}

// The usual case: every significant digit was gathered and the scale is in
// range, so the text is exact as it stands.
[[gnu::always_inline]] inline bool exactly(const Scanned& scanned, u128& coefficient, int& scale)
{
    const DigitRuns& digits = scanned.digits;
    if (!digits.allGathered() || scanned.fractionDigits < 0 || scanned.fractionDigits > Decimal::maxScale)
        return false;
    coefficient = digits.leading(digits.count());
    scale = int(scanned.fractionDigits);
    return coefficient < coefficientEnd;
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
// Exact sums of texts.
//
// Texts that the type cannot hold exactly (more than 28 places, more than 29
// digits, 2^96 or more) are added digit by digit, from the lowest place up,
// keeping the sum's digits from the place 10^28 down to 10^-30 and whether
// any below or above those is nonzero. That is all the one rounding of the
// exact sum needs: the type keeps at most 28 places, and half-even looks at
// the digit after the last kept one and at whether anything below it is
// nonzero. Places at which neither text has a digit are passed over at once,
// so the work grows with the texts' lengths, not with the distance between
// their exponents.

// A text's exact value: digit i of `digits` at the place top - i. A zero
// has no digits, and its top and bottom lie beyond every place.
struct ExactValue {
    const DigitRuns* digits;
    int64_t top = INT64_MIN;
    int64_t bottom = INT64_MAX;
    bool negative = false;

    explicit ExactValue(const Scanned& s) : digits(&s.digits), negative(s.negative)
    {
        if (!isZero()) {
            top = s.digits.count() - 1 - s.fractionDigits;
            bottom = -s.fractionDigits;
        }
    }

    bool isZero() const { return digits->count() == 0; }
    bool covers(int64_t place) const { return !isZero() && place >= bottom && place <= top; }
    unsigned at(int64_t place) const { return covers(place) ? digits->at(top - place) : 0; }
};

// The lowest place above `place` at which a or b has a digit (the callers
// know there is one).
int64_t nextCovered(const ExactValue& a, const ExactValue& b, int64_t place)
{
    int64_t next = INT64_MAX;
    for (const ExactValue* x : {&a, &b}) {
        if (!x->isZero() && x->bottom > place)
            next = std::min(next, x->bottom);
    }
    return next;
}

// The highest place below `place` at which a or b has a digit; INT64_MIN when
// there is none.
int64_t previousCovered(const ExactValue& a, const ExactValue& b, int64_t place)
{
    int64_t previous = INT64_MIN;
    for (const ExactValue* x : {&a, &b}) {
        if (!x->isZero() && x->top < place)
            previous = std::max(previous, x->top);
    }
    return previous;
}

// The digits of an exact magnitude as the adders below produce them.
struct SumDigits {
    static constexpr int low = -30;
    static constexpr int high = 28;  // a nonzero digit above is 10^29 > 2^96

    unsigned char digit[high - low + 1] = {};  // digit[place - low]
    bool below = false;                        // a nonzero digit below `low`
    bool above = false;                        // a nonzero digit above `high`

    // The digit d at every place from `from` to `to`.
    void put(int64_t from, int64_t to, unsigned d)
    {
        if (d == 0)
            return;
        below = below || from < low;
        above = above || to > high;
        for (int64_t place = std::max<int64_t>(from, low); place <= std::min<int64_t>(to, high); ++place)
            digit[place - low] = static_cast<unsigned char>(d);
    }

    unsigned at(int place) const { return digit[place - low]; }
};

// |a| + |b|; either or both may be zero (a zero has no digits: it adds
// nothing, and two of them leave the sum zero).
void addMagnitudes(const ExactValue& a, const ExactValue& b, SumDigits& out)
{
    const int64_t top = std::max(a.top, b.top);
    int64_t place = std::min(a.bottom, b.bottom);
    unsigned carry = 0;
    while (place <= top) {
        if (!a.covers(place) && !b.covers(place)) {
            // Between the two: only a carry lands here.
            out.put(place, place, carry);
            carry = 0;
            place = nextCovered(a, b, place);
            continue;
        }
        const unsigned sum = a.at(place) + b.at(place) + carry;
        carry = sum >= 10 ? 1 : 0;
        out.put(place, place, sum - 10 * carry);
        ++place;
    }
    out.put(place, place, carry);
}

// |a| - |b|, for |a| > |b| > 0.
void subtractMagnitudes(const ExactValue& a, const ExactValue& b, SumDigits& out)
{
    int64_t place = std::min(a.bottom, b.bottom);
    unsigned borrow = 0;
    while (place <= a.top) {
        if (!a.covers(place) && !b.covers(place)) {
            // Between the two: a borrow runs through as nines.
            const int64_t next = nextCovered(a, b, place);
            out.put(place, next - 1, borrow * 9);
            place = next;
            continue;
        }
        int difference = int(a.at(place)) - int(b.at(place)) - int(borrow);
        borrow = difference < 0 ? 1 : 0;
        difference += 10 * int(borrow);
        out.put(place, place, unsigned(difference));
        ++place;
    }
}

// The order of |a| and |b|, neither zero: -1, 0 or 1.
int compareMagnitudes(const ExactValue& a, const ExactValue& b)
{
    if (a.top != b.top)  // both start with a nonzero digit
        return a.top > b.top ? 1 : -1;
    int64_t place = a.top;
    const int64_t bottom = std::min(a.bottom, b.bottom);
    while (place >= bottom) {
        if (!a.covers(place) && !b.covers(place)) {
            place = previousCovered(a, b, place);
            continue;
        }
        const unsigned x = a.at(place), y = b.at(place);
        if (x != y)
            return x > y ? 1 : -1;
        --place;
    }
    return 0;
}

// The exact sum's digits brought into the type at the given scale or, where
// rounding needs it, a smaller one.
std::optional<Parts> fitSum(const SumDigits& sum, int scale)
{
    if (sum.above)
        return std::nullopt;
    Wide x;
    uint64_t block = 0;
    int blockLength = 0;
    for (int place = SumDigits::high; place >= -scale; --place) {
        block = block * 10 + sum.at(place);
        if (++blockLength == 19 || place == -scale) {
            x.multiply(tenTo(blockLength));
            x.add(Wide::from(block));
            block = 0;
            blockLength = 0;
        }
    }
    Removed removed;
    removed.last = sum.at(-scale - 1);
    removed.sticky = sum.below;
    for (int place = SumDigits::low; place < -scale - 1; ++place)
        removed.sticky = removed.sticky || sum.at(place) != 0;
    return reduceToFit(x, scale, removed);
}

// The exact sum of two texts brought into the type, rounded once, with its
// sign. The scale is the larger of the texts' (at most 28), reduced only as
// far as rounding needs.
std::optional<Parts> addExactly(const Scanned& a, const Scanned& b, bool& negative)
{
    // An exponent that reached its limit makes a magnitude far beyond the
    // type's, which no other text's can cancel.
    for (const Scanned* s : {&a, &b}) {
        if (s->exponent == detail::exponentLimit && s->digits.count() != 0)
            return std::nullopt;
    }
    const int scale =
        int(std::clamp<int64_t>(std::max(a.fractionDigits, b.fractionDigits), 0, Decimal::maxScale));
    const ExactValue x(a), y(b);
    SumDigits sum;
    if (x.negative == y.negative || x.isZero() || y.isZero()) {
        addMagnitudes(x, y, sum);
        negative = x.isZero() ? y.negative : x.negative;
    } else {
        const int order = compareMagnitudes(x, y);
        if (order != 0)
            subtractMagnitudes(order > 0 ? x : y, order > 0 ? y : x, sum);
        negative = order > 0 ? x.negative : y.negative;
    }
    const auto parts = fitSum(sum, scale);
    negative = negative && parts && parts->coefficient != 0;
    return parts;
}

// ---------------------------------------------------------------------------
// Writing texts.

// Splits c < 2^96 into c / 10^16 and c % 10^16 without a division: the
// quotient (< 2^43) is estimated from the top bits of c times a reciprocal,
// which can only come out low, by at most 1, and is then corrected. Two
// multiplications in place of the call of the library's 128-bit division
// that c / 10^16 compiles to: every tick writes the accumulator, and the
// whole headless run is held to a microsecond a tick.
void splitAt16(u128 c, uint64_t& quotient, uint64_t& remainder)
{
    constexpr uint64_t ten16 = tenTo(16);
    constexpr uint64_t reciprocal = uint64_t((u128(1) << 116) / ten16);  // < 2^64
    const uint64_t top = uint64_t(c >> 52);                              // < 2^44
    const uint64_t estimate = uint64_t((u128(top) * reciprocal) >> 64);
    const u128 rest = c - u128(estimate) * ten16;  // < 2 * 10^16
    const bool low = rest >= ten16;
    quotient = estimate + (low ? 1 : 0);
    remainder = uint64_t(rest) - (low ? ten16 : 0);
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
            ascii::eightDigitValues(high / tenTo(8)),
            ascii::eightDigitValues(high % tenTo(8)),
            ascii::eightDigitValues(low / tenTo(8)),
            ascii::eightDigitValues(low % tenTo(8)),
        };
        const uint64_t digits[4] = {values[0] | ascii::eightZeroDigits, values[1] | ascii::eightZeroDigits,
                                    values[2] | ascii::eightZeroDigits, values[3] | ascii::eightZeroDigits};
        std::memcpy(text, digits, sizeof text);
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
    u128 coefficient;
    int scale;
    if (exactly(scanned, coefficient, scale))
        return Decimal(uint64_t(coefficient), uint32_t(coefficient >> 64), scale,
                       scanned.negative && coefficient != 0);

    const auto parts = fitDigits(scanned.digits, scanned.fractionDigits);
    if (!parts)
        return std::nullopt;
    const bool negative = scanned.negative && parts->coefficient != 0;
    return Decimal(uint64_t(parts->coefficient), uint32_t(parts->coefficient >> 64), parts->scale, negative);
}

std::optional<Decimal> Decimal::sumOf(std::string_view a, std::string_view b,
                                      std::string_view decimalSeparator)
{
    Scanned x, y;
    if (!scan(a, decimalSeparator, x) || !scan(b, decimalSeparator, y))
        return std::nullopt;
    // The usual case: both texts are exact in the type, and add() rounds
    // only what the sum needs.
    u128 xCoefficient, yCoefficient;
    int xScale, yScale;
    if (exactly(x, xCoefficient, xScale) && exactly(y, yCoefficient, yScale)) {
        return add(Decimal(uint64_t(xCoefficient), uint32_t(xCoefficient >> 64), xScale,
                           x.negative && xCoefficient != 0),
                   Decimal(uint64_t(yCoefficient), uint32_t(yCoefficient >> 64), yScale,
                           y.negative && yCoefficient != 0));
    }
    bool negative = false;
    const auto parts = addExactly(x, y, negative);
    if (!parts)
        return std::nullopt;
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
