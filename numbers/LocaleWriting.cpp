#include "numbers/LocaleNumbers.h"

#include "numbers/AsciiDigits.h"
#include "numbers/Powers.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

// TESSIVARNE_PORTABLE builds the portable twin of every path that is written
// for one processor, so that the tests can run it.
#if defined(__SSE2__) && !defined(TESSIVARNE_PORTABLE)
#define TESSIVARNE_SSE2_DIGITS 1
#include <emmintrin.h>
#endif

// Writing number text in the locale's conventions: a double is m·2^e with an
// integer m < 2^53. The rounded decimal digits are computed exactly as
// floor(m·2^e·10^p) plus the class of the remainder (zero, below half, half,
// above half) in unsigned __int128 arithmetic, which covers every magnitude
// at which a decimal tie can occur; beyond that std::to_chars supplies the
// digits, and its rounding needs no tie rule there. The digits are then
// turned into text sixteen at a time and laid out with word stores, straight
// into the caller's string.

namespace tessivarne {
namespace {

using detail::bitLength;
using detail::maxPow5;
using detail::powersOf10;
using detail::powersOf5;
using detail::u128;
using std::uint64_t;

// Digit strings are built in integer and vector registers and stored as
// words, first digit at the lowest address.
static_assert(std::endian::native == std::endian::little);

// The small helpers on the formatting paths are marked always_inline: at -O2
// GCC keeps several of them out of line, and the calls cost a third of the
// time of a formatted number.

constexpr int maxPow5InWord = 27;  // 5^27 < 2^64

constexpr char digitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// floor(b·log10(2)) for |b| <= 1650; 78913 / 2^18 is log10(2) to enough bits.
[[gnu::always_inline]] inline int floorLog10Pow2(int b)
{
    return (b * 78913) >> 18;
}

// ---------------------------------------------------------------------------
// Decimal digits
//
// Digits are made in fixed-width fields, zero-padded, a whole field at a
// time, and without a loop per digit.

// Sixteen ASCII digits of v < 10^16, in memory order on this little-endian
// machine (the first digit in the lowest byte).
//
// With SSE2, v is cut into four groups of four digits, one per 32-bit lane,
// and each lane is then divided at once, first by 100 and then by 10, with
// multiplications that stay exact for the lane's range: (v·5243) >> 19 is
// v/100 for v < 10^4, (v·6554) >> 16 is v/10 for v < 100. One vector does
// the work of the two words of the portable twin below; every number the
// tick writes comes through here, and the whole headless run is held to a
// microsecond a tick.
#if TESSIVARNE_SSE2_DIGITS
[[gnu::always_inline]] inline u128 digits16(uint64_t v)
{
    const auto high = static_cast<uint32_t>(v / 100000000u);
    const auto low = static_cast<uint32_t>(v % 100000000u);
    // One group per 32-bit lane, the first group in lane 0.
    const __m128i groups = _mm_set_epi32(static_cast<int>(low % 10000), static_cast<int>(low / 10000),
                                         static_cast<int>(high % 10000), static_cast<int>(high / 10000));
    const __m128i hundreds = _mm_srli_epi16(_mm_mulhi_epu16(groups, _mm_set1_epi16(5243)), 3);
    const __m128i belowHundred = _mm_sub_epi16(groups, _mm_mullo_epi16(hundreds, _mm_set1_epi16(100)));
    const __m128i pairs = _mm_or_si128(hundreds, _mm_slli_epi32(belowHundred, 16));  // 16-bit lanes < 100
    const __m128i tens = _mm_mulhi_epu16(pairs, _mm_set1_epi16(6554));
    const __m128i ones = _mm_sub_epi16(pairs, _mm_mullo_epi16(tens, _mm_set1_epi16(10)));
    const __m128i digits = _mm_or_si128(tens, _mm_slli_epi16(ones, 8));  // byte lanes < 10
    const __m128i ascii = _mm_or_si128(digits, _mm_set1_epi8('0'));
    const auto first = static_cast<uint64_t>(_mm_cvtsi128_si64(ascii));
    const auto second = static_cast<uint64_t>(_mm_cvtsi128_si64(_mm_unpackhi_epi64(ascii, ascii)));
    return first | (u128(second) << 64);
}
#else
// The same in two words of eight digits each.
[[gnu::always_inline]] inline u128 digits16(uint64_t v)
{
    const uint64_t first = ascii::eightDigitValues(v / 100000000u) | ascii::eightZeroDigits;
    const uint64_t second = ascii::eightDigitValues(v % 100000000u) | ascii::eightZeroDigits;
    return first | (u128(second) << 64);
}
#endif

// Stores the 16 bytes of v at out, as two 8-byte stores. (A 16-byte memcpy
// makes GCC pass the value through the stack into a vector register, and
// that load has to wait for the two stores before it.)
[[gnu::always_inline]] inline void store16(char* out, u128 v)
{
    const auto low = static_cast<uint64_t>(v);
    const auto high = static_cast<uint64_t>(v >> 64);
    std::memcpy(out, &low, 8);
    std::memcpy(out + 8, &high, 8);
}

// Up to 17 significant digits as a byte string held in registers: the first
// 16 in `first` (memory order), the 17th in `last`, '0' where there are fewer.
struct DigitString {
    u128 first;
    char last;
};

// The n (1..17) digits of q, left-aligned.
[[gnu::always_inline]] inline DigitString leftAligned(uint64_t q, int n)
{
    if (n == 17)
        return {digits16(q / 10), static_cast<char>('0' + q % 10)};
    return {digits16(q * static_cast<uint64_t>(powersOf10[16 - n])), '0'};
}

// The inverse of 5^k modulo 2^64 (Newton's iteration doubles the correct
// low bits each step: 5^k·x = 1 mod 2^64 after six).
constexpr uint64_t inverseOfPow5(int k)
{
    uint64_t d = 1;
    for (int i = 0; i < k; ++i)
        d *= 5;
    uint64_t x = d;
    for (int i = 0; i < 6; ++i)
        x *= 2 - d * x;
    return x;
}

// Divides q by 10^k when it is a multiple of it; returns whether it was.
// With q = 2^k·5^k·j exactly when q·(5^k)^-1 mod 2^64 is 2^k·j with
// j <= (2^64 - 1)/10^k, and turning it right by k bits gives j; any other q
// turns into something larger (its low k bits are not all zero, or it is not
// a multiple of 5^k, and multiplying by the inverse is one-to-one).
template <int k>
[[gnu::always_inline]] inline bool divideIfMultipleOfPow10(uint64_t& q)
{
    constexpr uint64_t inverse = inverseOfPow5(k);
    constexpr uint64_t limit = ~uint64_t(0) / static_cast<uint64_t>(powersOf10[k]);
    const uint64_t quotient = std::rotr(q * inverse, k);
    const bool multiple = quotient <= limit;
    q = multiple ? quotient : q;
    return multiple;
}

// Removes the trailing zeros of q > 0 with n digits and returns how many
// there were (at most n - 1). Without branches on the digits: the outcome
// varies from number to number.
[[gnu::always_inline]] inline int removeTrailingZeros(uint64_t& q, int n)
{
    int zeros = 0;
    if (n == 17)  // 10^16 itself
        zeros += divideIfMultipleOfPow10<16>(q) ? 16 : 0;
    zeros += divideIfMultipleOfPow10<8>(q) ? 8 : 0;
    zeros += divideIfMultipleOfPow10<4>(q) ? 4 : 0;
    zeros += divideIfMultipleOfPow10<2>(q) ? 2 : 0;
    zeros += divideIfMultipleOfPow10<1>(q) ? 1 : 0;
    return zeros;
}

// Stores the 17 digits at out.
[[gnu::always_inline]] inline void store(char* out, const DigitString& d)
{
    store16(out, d.first);
    out[16] = d.last;
}

// The 8 bytes of w with c put after the first k (0 <= k < 8), the bytes
// after it moved up by one and the last one dropped.
[[gnu::always_inline]] inline uint64_t insertByte(uint64_t w, int k, char c)
{
    const uint64_t low = (uint64_t(1) << (8 * k)) - 1;
    return (w & low) | (uint64_t(static_cast<unsigned char>(c)) << (8 * k)) | ((w & ~low) << 8);
}

// Stores the 17 digits at out with `point` after the first k (1..16). The
// digits go in whole, once shifted by one for the part after the point; the
// word holding the point is stored over them.
[[gnu::always_inline]] inline void storeWithPoint(char* out, const DigitString& d, int k, char point)
{
    const auto first = static_cast<uint64_t>(d.first);
    const auto second = static_cast<uint64_t>(d.first >> 64);
    out[17] = d.last;
    if (k < 8) {
        store16(out + 1, d.first);
        const uint64_t word = insertByte(first, k, point);
        std::memcpy(out, &word, 8);
    } else if (k < 16) {
        std::memcpy(out, &first, 8);
        const uint64_t word = insertByte(second, k - 8, point);
        std::memcpy(out + 8, &word, 8);
        out[16] = static_cast<char>(second >> 56);  // the digit moved out of the word
    } else {
        store16(out, d.first);
        out[16] = point;
    }
}

// ---------------------------------------------------------------------------
// Exact scaling of a double by a power of ten

// A positive finite double as m·2^e, 0 < m < 2^53.
struct Binary {
    uint64_t m;
    int e;
};

[[gnu::always_inline]] inline Binary decompose(double x)
{
    const auto bits = std::bit_cast<uint64_t>(x);
    const int biased = static_cast<int>((bits >> 52) & 0x7ff);
    const uint64_t fraction = bits & ((uint64_t(1) << 52) - 1);
    if (biased == 0)
        return {fraction, -1074};  // subnormal
    return {fraction | (uint64_t(1) << 52), biased - 1075};
}

// What is left below the integer part, relative to one half. (The order of
// the enumerators is used by dropLastDigit.)
enum class Rest { Zero, BelowHalf, Half, AboveHalf };

struct Scaled {
    u128 q;     // integer part
    Rest rest;  // the fraction dropped from it
};

// The class of r / d, for 0 <= r < d.
[[gnu::always_inline]] inline Rest classify(u128 r, u128 d)
{
    if (r == 0)
        return Rest::Zero;
    const u128 other = d - r;
    return r < other ? Rest::BelowHalf : r == other ? Rest::Half : Rest::AboveHalf;
}

u128 divide(u128 a, u128 d, u128& r)
{
    if ((a >> 64) == 0 && (d >> 64) == 0) {  // the common case, without the library call
        const auto a64 = static_cast<uint64_t>(a), d64 = static_cast<uint64_t>(d);
        r = a64 % d64;
        return a64 / d64;
    }
    r = a % d;
    return a / d;
}

// Exactly m·2^e·10^p, split into integer part and rest. Writing 10^p as
// 5^p·2^p, that is m·5^p·2^t with t = e + p: a product and a shift for
// p >= 0, a division by 5^-p (times 2^-t when t < 0) for p < 0. Returns
// false when an operand would not fit in 128 bits.
bool scaleByPow10General(uint64_t m, int e, int p, Scaled& out)
{
    const int t = e + p;
    if (p >= 0) {
        if (p > maxPow5)
            return false;
        u128 a;
        if (powersOf5[p] >> 64 == 0) {
            a = u128(m) * static_cast<uint64_t>(powersOf5[p]);  // one 64x64 multiply
        } else {
            if (bitLength(m) + bitLength(powersOf5[p]) > 128)
                return false;
            a = powersOf5[p] * m;
        }
        if (t >= 0) {
            if (bitLength(a) + t > 128)
                return false;
            out = {a << t, Rest::Zero};
            return true;
        }
        const int s = -t;
        if (s >= 128) {
            // a < 2^128 and the unit is 2^s: the integer part is zero, and
            // only s == 128 can reach one half (2^127).
            const u128 half = u128(1) << 127;
            out.q = 0;
            out.rest = s > 128 || a < half ? Rest::BelowHalf : a == half ? Rest::Half : Rest::AboveHalf;
            return true;
        }
        const u128 unit = u128(1) << s;
        out = {a >> s, classify(a & (unit - 1), unit)};
        return true;
    }
    if (-p > maxPow5)
        return false;
    u128 numerator, denominator;
    if (t >= 0) {
        if (bitLength(m) + t > 128)
            return false;
        numerator = u128(m) << t;
        denominator = powersOf5[-p];
    } else {
        if (bitLength(powersOf5[-p]) - t > 127)
            return false;
        numerator = m;
        denominator = powersOf5[-p] << -t;
    }
    u128 r;
    out.q = divide(numerator, denominator, r);
    out.rest = classify(r, denominator);
    return true;
}

// The same, with the usual case inline: 5^p fits in a word and the product
// is shifted right by 1 to 63 bits, so that the rest is a single word. That
// covers 15 significant digits for 1e-10 <= |x| < 1e15.
[[gnu::always_inline]] inline bool scaleByPow10(uint64_t m, int e, int p, Scaled& out)
{
    const int s = -(e + p);
    if (p >= 0 && p <= maxPow5InWord && s > 0 && s < 64) {
        const u128 a = u128(m) * static_cast<uint64_t>(powersOf5[p]);
        const uint64_t rest = static_cast<uint64_t>(a) & ((uint64_t(1) << s) - 1);
        const uint64_t half = uint64_t(1) << (s - 1);
        out.q = a >> s;
        out.rest = rest == 0 ? Rest::Zero
            : rest < half    ? Rest::BelowHalf
            : rest == half   ? Rest::Half
                             : Rest::AboveHalf;
        return true;
    }
    return scaleByPow10General(m, e, p, out);
}

// Drops the last digit of v into the rest: v/10, with the rest of that
// division (the dropped digit and what was below it) relative to one half.
[[gnu::always_inline]] inline void dropLastDigit(uint64_t& v, Rest& rest)
{
    // By the dropped digit: 0 is zero, 1-4 below half, 5 half, 6-9 above;
    // anything nonzero below it moves zero and half one class up, and leaves
    // the others (that is the "| more" on the enumerators' order).
    static constexpr unsigned char byDigit[10] = {0, 1, 1, 1, 1, 2, 3, 3, 3, 3};
    const uint64_t shortened = v / 10;
    const auto digit = static_cast<unsigned>(v - shortened * 10);
    const unsigned more = rest != Rest::Zero ? 1 : 0;
    v = shortened;
    rest = static_cast<Rest>(byDigit[digit] | more);
}

// v rounded by the rest below it, ties to even.
[[gnu::always_inline]] inline uint64_t rounded(uint64_t v, Rest rest)
{
    const bool up = rest == Rest::AboveHalf || (rest == Rest::Half && (v & 1) != 0);
    return v + (up ? 1 : 0);
}

// Whether v < 10^k, k <= 19.
[[gnu::always_inline]] inline bool below(u128 v, int k)
{
    return static_cast<uint64_t>(v >> 64) == 0 && static_cast<uint64_t>(v) < detail::pow10Word(k);
}

// Exact rounding of a positive double to n (1..17) significant digits, ties
// to even: the digits as an integer q in [10^(n-1), 10^n) and the decimal
// exponent of the first one. Returns false when the magnitude is outside
// what scaleByPow10 handles.
[[gnu::always_inline]] inline bool roundSignificantExact(Binary x, int n, uint64_t& q, int& exponent)
{
    // 2^b <= x < 2^(b+1), so the decimal exponent is the estimate or one
    // more, and the integer part below has n or n + 1 digits.
    const int b = x.e + 63 - std::countl_zero(x.m);
    exponent = floorLog10Pow2(b);
    Scaled s;
    if (!scaleByPow10(x.m, x.e, n - 1 - exponent, s) || !below(s.q, n + 1))
        return false;  // out of range (the second test never fails)
    auto v = static_cast<uint64_t>(s.q);
    Rest rest = s.rest;
    const uint64_t limit = detail::pow10Word(n);
    // Without a branch: the estimate is one too low for about a third of
    // all numbers, with no pattern to learn.
    const bool over = v >= limit;
    uint64_t shortened = v;
    Rest shortenedRest = rest;
    dropLastDigit(shortened, shortenedRest);
    v = over ? shortened : v;
    rest = over ? shortenedRest : rest;
    exponent += over;
    v = rounded(v, rest);
    if (v == limit) {  // 9.99..95 rounded up to 10.00..0
        v = detail::pow10Word(n - 1);
        ++exponent;
    }
    q = v;
    return true;
}

// The same through std::to_chars, as n digit characters; returns the
// exponent. Only used for magnitudes at which no decimal tie exists (see
// formatSignificant), where its correct rounding needs no tie rule.
int roundSignificantFallback(double x, int n, char* digits)
{
    char text[64];
    const auto result = std::to_chars(text, text + sizeof text, x, std::chars_format::scientific, n - 1);
    // "d.ddde+XX", or "de+XX" for one digit.
    const char* p = text;
    digits[0] = *p++;
    if (*p == '.') {
        std::memcpy(digits + 1, p + 1, static_cast<size_t>(n - 1));
        p += n;
    }
    ++p;  // 'e'
    const bool negative = *p++ == '-';
    int exponent = 0;
    std::from_chars(p, result.ptr, exponent);
    return negative ? -exponent : exponent;
}

// ---------------------------------------------------------------------------
// Laying out the text

// Room for the longest text formatSignificant writes with a one-byte
// separator, including the whole-word stores that run past the text's end:
// at most 24 bytes ("-", 17 digits with the separator, "E-308").
constexpr int textCapacity = static_cast<int>(numberTextCapacity);
static_assert(textCapacity >= 24);

// Writes "E+XX" / "E-XXX" at p and returns the end.
[[gnu::always_inline]] inline char* writeExponent(char* p, int exponent)
{
    *p++ = 'E';
    *p++ = exponent < 0 ? '-' : '+';
    unsigned magnitude = static_cast<unsigned>(exponent < 0 ? -exponent : exponent);
    if (magnitude >= 100) {
        *p++ = static_cast<char>('0' + magnitude / 100);
        magnitude %= 100;
    }
    std::memcpy(p, digitPairs + 2 * magnitude, 2);
    return p + 2;
}

// A laid-out text: where it ends and where its separator is.
struct Layout {
    char* end;
    char* separatorAt;  // nullptr when there is none
};

// Lays out a text with `layout` and puts it in out with the locale's
// separator. `layout` takes the start of textCapacity writable bytes and the
// character to write for the separator (the separator itself when it is one
// byte, else '.' to be replaced), and returns the Layout.
//
// With a one-byte separator and room in out, the text is written straight
// into out's storage: building it on the stack and copying it over adds a
// quarter to the time, as the copy's wide loads must wait for the narrower
// stores that just wrote the text.
template <typename LayOut>
[[gnu::always_inline]] inline void deliver(std::string& out, const std::string& separator, LayOut layout)
{
    const bool oneByte = separator.size() == 1;
    const bool direct = oneByte && out.capacity() >= static_cast<size_t>(textCapacity);
    char buffer[textCapacity];
    if (direct)
        out.assign(textCapacity, '\0');  // within capacity: no allocation; a fixed size, so no memset call
    char* text = direct ? out.data() : buffer;
    const Layout laid = layout(text, oneByte ? separator[0] : '.');  // one call, so that it is inlined
    if (direct) {
        out.resize(static_cast<size_t>(laid.end - text));
    } else if (oneByte || laid.separatorAt == nullptr) {
        out.assign(text, laid.end);
    } else {
        out.assign(text, laid.separatorAt);
        out.append(separator);
        out.append(laid.separatorAt + 1, laid.end);
    }
}

void writeNonFinite(double x, std::string& out)
{
    if (std::isnan(x))
        out.assign("NAN");
    else
        out.assign(x < 0 ? "-INF" : "INF");
}

}  // namespace

// ---------------------------------------------------------------------------
// Writing

void formatSignificant(double x, int digits, const NumberLocale& locale, std::string& out)
{
    if (!std::isfinite(x)) {
        writeNonFinite(x, out);
        return;
    }
    if (x == 0) {
        out.assign("0");
        return;
    }
    const int n = std::clamp(digits, 1, 17);
    const double magnitude = std::fabs(x);

    // Decimal ties with at most 17 significant digits need
    // 1e-8 <= |x| < 1e23 (a tie is (2k+1)·10^j/2 with k >= 10^(n-1): for
    // j < 0 its odd part must be divisible by 5^-j, for j > 0 its odd part
    // (2k+1)·5^j must stay below 2^53). The exact path covers well beyond
    // that; to_chars only sees magnitudes without ties.
    uint64_t q;
    int exponent;
    if (!roundSignificantExact(decompose(magnitude), n, q, exponent)) {
        char fallback[24];
        exponent = roundSignificantFallback(magnitude, n, fallback);
        q = 0;
        for (int i = 0; i < n; ++i)
            q = q * 10 + static_cast<uint64_t>(fallback[i] - '0');
    }
    // The digits shown, without trailing zeros. Counted from q rather than
    // from its digit string, which is ready much later.
    const int kept = n - removeTrailingZeros(q, n);
    const DigitString d = leftAligned(q, kept);
    const bool negative = x < 0;

    // The digits are stored whole, 17 at a time; the length counts only
    // those that are shown. Past the kept digits they are zeros, which is
    // what an integer part longer than them needs.
    deliver(out, locale.decimalSeparator, [&](char* text, char point) {
        char* p = text;
        char* separatorAt = nullptr;
        if (negative)
            *p++ = '-';
        if (exponent >= -4 && exponent < n) {
            if (exponent >= 0) {
                const int integerDigits = exponent + 1;
                if (kept <= integerDigits) {
                    store(p, d);
                    p += integerDigits;
                } else {
                    storeWithPoint(p, d, integerDigits, point);
                    separatorAt = p + integerDigits;
                    p += kept + 1;
                }
            } else {
                std::memcpy(p, "00000", 5);
                separatorAt = p + 1;
                *separatorAt = point;
                p += 1 - exponent;  // "0." and -exponent - 1 zeros
                store(p, d);
                p += kept;
            }
        } else {
            if (kept == 1) {
                store(p, d);
                p += 1;
            } else {
                storeWithPoint(p, d, 1, point);
                separatorAt = p + 1;
                p += kept + 1;
            }
            p = writeExponent(p, exponent);
        }
        return Layout{p, separatorAt};
    });
}

}  // namespace tessivarne
