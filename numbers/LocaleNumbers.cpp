#include "numbers/LocaleNumbers.h"

#include "numbers/AsciiDigits.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <system_error>
#include <type_traits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Number text in the locale's conventions.
//
// Reading: the text's form is checked first. A number of at most 19
// significant digits is then read straight from the text and, when Clinger's
// exact case applies, converted with one IEEE operation. Everything else has
// its significant digits copied into a fixed buffer as "<digits>e<exponent>"
// for std::from_chars, which rounds exactly (after the form was checked, so
// that it never sees its own "inf", "nan" or hexadecimal forms). Texts with
// more than maxKeptDigits significant digits are cut there, with one nonzero
// digit standing for everything dropped (see DigitCollector).
//
// Writing: a double is m·2^e with an integer m < 2^53. The rounded decimal
// digits are computed exactly as floor(m·2^e·10^p) plus the class of the
// remainder (zero, below half, half, above half) in unsigned __int128
// arithmetic, which covers every magnitude at which a decimal tie can occur;
// beyond that std::to_chars supplies the digits, and without ties its
// rounding agrees with either tie rule. The digits are then turned into text
// sixteen at a time and laid out with word stores, straight into the
// caller's string.

namespace tessivarne {
namespace {

__extension__ typedef unsigned __int128 u128;
using std::int64_t;
using std::uint64_t;

// Digit strings are built in integer and vector registers and stored as
// words, first digit at the lowest address.
static_assert(std::endian::native == std::endian::little);

// The small helpers on the formatting paths are marked always_inline: at -O2
// GCC keeps several of them out of line, and the calls cost a third of the
// time of a formatted number.

// ---------------------------------------------------------------------------
// Tables

constexpr int maxPow5 = 55;        // 5^55 < 2^128 <= 5^56
constexpr int maxPow10 = 38;       // 10^38 < 2^128
constexpr int maxPow5InWord = 27;  // 5^27 < 2^64

constexpr std::array<u128, maxPow5 + 1> makePowers5()
{
    std::array<u128, maxPow5 + 1> t{};
    t[0] = 1;
    for (int i = 1; i <= maxPow5; ++i)
        t[i] = t[i - 1] * 5;
    return t;
}

constexpr std::array<u128, maxPow10 + 1> makePowers10()
{
    std::array<u128, maxPow10 + 1> t{};
    t[0] = 1;
    for (int i = 1; i <= maxPow10; ++i)
        t[i] = t[i - 1] * 10;
    return t;
}

constexpr auto powersOf5 = makePowers5();
constexpr auto powersOf10 = makePowers10();

// The powers of ten a double holds exactly.
constexpr double exactPowersOf10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                      1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr int maxExactPow10 = 22;

constexpr char digitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

[[gnu::always_inline]] inline int bitLength(u128 v)
{
    const auto hi = static_cast<uint64_t>(v >> 64);
    const auto lo = static_cast<uint64_t>(v);
    return hi ? 128 - std::countl_zero(hi) : 64 - std::countl_zero(lo);
}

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

// The number of decimal digits of v (1 for 0).
[[gnu::always_inline]] inline int decimalLength(uint64_t v)
{
    const int t = ((64 - std::countl_zero(v)) * 1233) >> 12;  // floor(bits·log10 2): the count or one less
    return t + (v >= static_cast<uint64_t>(powersOf10[t]) ? 1 : 0) + (v == 0 ? 1 : 0);
}

// Sixteen ASCII digits of v < 10^16, in memory order on this little-endian
// machine (the first digit in the lowest byte). v is cut into four groups of
// four digits, and each lane is then divided at once, first by 100 and then
// by 10, with multiplications that stay exact for the lane's range:
// (v·5243) >> 19 is v/100 for v < 10^4, (v·6554) >> 16 is v/10 for v < 100.
#if defined(__SSE2__)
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
// The same in 64-bit words: two lanes of 32 bits, four of 16, eight of 8.
// Here the products must stay inside their lanes, hence other constants:
// (v·10486) >> 20 is v/100 for v < 10^4, (v·103) >> 10 is v/10 for v < 100.
[[gnu::always_inline]] inline uint64_t digits8(uint32_t v)
{
    const uint64_t x = (v / 10000) | (uint64_t(v % 10000) << 32);
    const uint64_t hundreds = ((x * 10486) >> 20) & 0x0000007F0000007Fu;
    const uint64_t y = hundreds | ((x - hundreds * 100) << 16);
    const uint64_t tens = ((y * 103) >> 10) & 0x000F000F000F000Fu;
    const uint64_t z = tens | ((y - tens * 10) << 8);
    return z | 0x3030303030303030u;
}

[[gnu::always_inline]] inline u128 digits16(uint64_t v)
{
    return digits8(static_cast<uint32_t>(v / 100000000u))
        | (u128(digits8(static_cast<uint32_t>(v % 100000000u))) << 64);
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
template <typename Word>
[[gnu::always_inline]] inline void dropLastDigit(Word& v, Rest& rest)
{
    // By the dropped digit: 0 is zero, 1-4 below half, 5 half, 6-9 above;
    // anything nonzero below it moves zero and half one class up, and leaves
    // the others (that is the "| more" on the enumerators' order).
    static constexpr unsigned char byDigit[10] = {0, 1, 1, 1, 1, 2, 3, 3, 3, 3};
    const Word shortened = v / 10;
    const auto digit = static_cast<unsigned>(v - shortened * 10);
    const unsigned more = rest != Rest::Zero ? 1 : 0;
    v = shortened;
    rest = static_cast<Rest>(byDigit[digit] | more);
}

enum class Ties { ToEven, AwayFromZero };

// v rounded by the rest below it.
template <typename Word>
[[gnu::always_inline]] inline Word rounded(Word v, Rest rest, Ties ties)
{
    bool up;
    if (ties == Ties::ToEven)
        up = rest == Rest::AboveHalf || (rest == Rest::Half && (v & 1) != 0);
    else
        up = rest == Rest::Half || rest == Rest::AboveHalf;
    return v + (up ? 1 : 0);
}

// Whether v < 10^k, k <= 38; cheaper where 10^k fits a word.
[[gnu::always_inline]] inline bool below(u128 v, int k)
{
    const auto high = static_cast<uint64_t>(v >> 64);
    if (k <= 19)
        return high == 0 && static_cast<uint64_t>(v) < static_cast<uint64_t>(powersOf10[k]);
    return v < powersOf10[k];
}

// Exact rounding of a positive double to n (1..21) significant digits: the
// digits as an integer q in [10^(n-1), 10^n) and the decimal exponent of the
// first one. Word is uint64_t for n <= 18, u128 beyond. Returns false when
// the magnitude is outside what scaleByPow10 handles.
template <typename Word>
[[gnu::always_inline]] inline bool roundSignificantExact(Binary x, int n, Ties ties, Word& q, int& exponent)
{
    // 2^b <= x < 2^(b+1), so the decimal exponent is the estimate or one
    // more, and the integer part below has n or n + 1 digits.
    const int b = x.e + 63 - std::countl_zero(x.m);
    exponent = floorLog10Pow2(b);
    Scaled s;
    if (!scaleByPow10(x.m, x.e, n - 1 - exponent, s) || !below(s.q, n + 1))
        return false;  // out of range (the second test never fails)
    auto v = static_cast<Word>(s.q);
    Rest rest = s.rest;
    const auto limit = static_cast<Word>(powersOf10[n]);
    if constexpr (std::is_same_v<Word, uint64_t>) {
        // Without a branch: the estimate is one too low for about a third of
        // all numbers, with no pattern to learn.
        const bool over = v >= limit;
        Word shortened = v;
        Rest shortenedRest = rest;
        dropLastDigit(shortened, shortenedRest);
        v = over ? shortened : v;
        rest = over ? shortenedRest : rest;
        exponent += over;
    } else if (v >= limit) {
        dropLastDigit(v, rest);
        ++exponent;
    }
    v = rounded(v, rest, ties);
    if (v == limit) {  // 9.99..95 rounded up to 10.00..0
        v = static_cast<Word>(powersOf10[n - 1]);
        ++exponent;
    }
    q = v;
    return true;
}

// The same through std::to_chars, as n digit characters; returns the
// exponent. Only used for magnitudes at which no decimal tie exists (see the
// callers), so its ties-to-even rounding is also right where ties go away
// from zero.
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

// Room for the longest text either formatter writes with a one-byte
// separator, including the whole-word stores that run past the text's end:
// at most 38 bytes ("-", 16 integer digits, the separator, 20 places).
constexpr int textCapacity = static_cast<int>(numberTextCapacity);
static_assert(textCapacity >= 38);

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

// ---------------------------------------------------------------------------
// Reading

constexpr int maxKeptDigits = 800;

using ascii::isBlank;
using ascii::isDigit;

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
    // Adds the next digit of the number's digit string (integer and fraction
    // digits alike: the caller accounts for the separator's place).
    void add(char digit)
    {
        if (m_count == 0 && digit == '0')  // leading zero
            return;
        if (m_count < maxKeptDigits) {
            m_digits[m_count++] = digit;
        } else {
            ++m_scale;
            m_sticky |= digit != '0';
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

// Bidirectional marks some locales put around their minus sign:
// U+200E, U+200F (E2 80 8E/8F) and U+061C (D8 9C).
size_t bidiMarkLength(std::string_view s)
{
    if (s.size() >= 3 && static_cast<unsigned char>(s[0]) == 0xE2 && static_cast<unsigned char>(s[1]) == 0x80
        && (static_cast<unsigned char>(s[2]) == 0x8E || static_cast<unsigned char>(s[2]) == 0x8F))
        return 3;
    if (s.size() >= 2 && static_cast<unsigned char>(s[0]) == 0xD8 && static_cast<unsigned char>(s[1]) == 0x9C)
        return 2;
    return 0;
}

// The length of the locale's minus sign at the start of text, as given or
// without its bidirectional marks; 0 when text does not start with it.
size_t minusSignLength(std::string_view text, std::string_view minus)
{
    if (minus.empty())
        return 0;
    if (text.starts_with(minus))
        return minus.size();
    size_t t = 0;
    for (size_t i = 0; i < minus.size();) {
        if (const size_t mark = bidiMarkLength(minus.substr(i))) {
            i += mark;
            continue;
        }
        if (t >= text.size() || text[t] != minus[i])
            return 0;
        ++t;
        ++i;
    }
    return t;
}

// Reads an optional sign at p; returns true for a minus.
bool readSign(const char*& p, const char* end, const NumberLocale& locale)
{
    if (p == end)
        return false;
    if (*p == '+' || *p == '-')
        return *p++ == '-';
    const size_t length =
        minusSignLength(std::string_view(p, static_cast<size_t>(end - p)), locale.minusSign);
    p += length;
    return length != 0;
}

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

}  // namespace

// ---------------------------------------------------------------------------
// Reading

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

// The digits of a plain number as they are read: the first 19 in high,
// the next 19 in low.
struct PlainDigits {
    uint64_t high = 0;
    uint64_t low = 0;
    int highLength = 0;
    int lowLength = 0;

    int count() const { return highLength + lowLength; }
    u128 value() const { return u128(high) * static_cast<uint64_t>(powersOf10[lowLength]) + low; }

    // Gathers the run of digits at p; returns where it stopped, which is
    // at a digit when the run is longer than 38 digits in all.
    [[gnu::always_inline]] const char* gather(const char* p, const char* end)
    {
        p = ascii::gatherDigits<19>(p, end, high, highLength);
        return ascii::gatherDigits<19>(p, end, low, lowLength);
    }
};

// The plain texts the program writes itself: an optional '-', ASCII digits
// with at most one one-byte separator, nothing else. Up to 19 digits that
// Clinger's exact case covers take one IEEE operation; longer ones below
// 2^100 (the velocity sums) take exactQuotient(). Returns false for
// anything else, which the general reading below then takes.
[[gnu::always_inline]] inline bool readPlain(std::string_view text, char separator, double& value)
{
    const char* p = text.data();
    const char* const end = p + text.size();
    const bool negative = p != end && *p == '-';
    p += negative;
    PlainDigits digits;
    p = digits.gather(p, end);
    int fractionDigits = 0;
    if (p != end && *p == separator) {
        const int integerDigits = digits.count();
        p = digits.gather(p + 1, end);
        fractionDigits = digits.count() - integerDigits;
    }
    if (p != end || digits.count() == 0)
        return false;  // another character, or more than 38 digits
    const bool shortAndExact = digits.lowLength == 0 && exactShort(digits.high, -fractionDigits, value);
    if (!shortAndExact) {
        const u128 N = digits.value();
        if (N == 0)
            value = 0.0;
        else if (N >> 100 == 0 && fractionDigits <= maxQuotientScale)
            value = exactQuotient(N, fractionDigits);
        else
            return false;
    }
    if (negative)
        value = -value;
    return true;
}

namespace {

// Every form parseNumber() reads. Kept out of line, so that the plain
// reading does not pay for this one's registers and stack.
[[gnu::noinline]] Reading parseAnyForm(std::string_view text, const NumberLocale& locale)
{
    const char* p = text.data();
    const char* end = p + text.size();
    while (p != end && isBlank(*p))
        ++p;
    while (end != p && isBlank(end[-1]))
        --end;

    // Check the form first and note where the digits are: the value is the
    // integer digits followed by the fraction digits, times 10^(exponent -
    // number of fraction digits).
    const bool negative = readSign(p, end, locale);
    const char* const integerBegin = p;
    while (p != end && isDigit(*p))
        ++p;
    const char* const integerEnd = p;
    const std::string_view separator = locale.decimalSeparator;
    if (!separator.empty() && std::string_view(p, static_cast<size_t>(end - p)).starts_with(separator))
        p += separator.size();
    const char* const fractionBegin = p;
    while (p != end && isDigit(*p))
        ++p;
    const char* const fractionEnd = p;
    if (integerBegin == integerEnd && fractionBegin == fractionEnd)
        return notANumber();

    int64_t exponent = 0;
    if (p != end && (*p == 'e' || *p == 'E')) {
        ++p;
        const bool negativeExponent = readSign(p, end, locale);
        if (p == end || !isDigit(*p))
            return notANumber();
        // Beyond 10^17 the value is 0 or out of range whatever the digits,
        // so the exponent saturates there (the scale stays far smaller).
        for (; p != end && isDigit(*p); ++p) {
            if (exponent < 100000000000000000)
                exponent = exponent * 10 + (*p - '0');
        }
        if (negativeExponent)
            exponent = -exponent;
    }
    if (p != end)
        return notANumber();
    exponent -= fractionEnd - fractionBegin;

    Reading reading;
    // The usual short number: at most 19 digits after the leading zeros fit
    // a word, read straight from the text.
    const char* first = integerBegin;
    while (first != integerEnd && *first == '0')
        ++first;
    const char* firstInFraction = fractionBegin;
    if (first == integerEnd) {
        while (firstInFraction != fractionEnd && *firstInFraction == '0')
            ++firstInFraction;
    }
    if ((integerEnd - first) + (fractionEnd - firstInFraction) <= 19) {
        uint64_t integer = 0;
        for (const char* d = first; d != integerEnd; ++d)
            integer = integer * 10 + static_cast<uint64_t>(*d - '0');
        for (const char* d = firstInFraction; d != fractionEnd; ++d)
            integer = integer * 10 + static_cast<uint64_t>(*d - '0');
        if (integer == 0 || exactShort(integer, exponent, reading.value)) {
            reading.value = negative ? -reading.value : reading.value;
            return reading;
        }
    }

    // Everything else through the digit buffer.
    DigitCollector digits;
    for (const char* d = integerBegin; d != integerEnd; ++d)
        digits.add(*d);
    for (const char* d = fractionBegin; d != fractionEnd; ++d)
        digits.add(*d);
    digits.close();
    if (digits.count() != 0)
        reading = nearestDouble(digits, digits.scale() + exponent);
    if (negative)
        reading.value = -reading.value;
    return reading;
}

}  // namespace

Reading parseNumber(std::string_view text, const NumberLocale& locale)
{
    if (locale.decimalSeparator.size() == 1) {
        double value;
        if (readPlain(text, locale.decimalSeparator[0], value))
            return {value, ReadError::None};
    }
    return parseAnyForm(text, locale);
}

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
    if (!roundSignificantExact(decompose(magnitude), n, Ties::ToEven, q, exponent)) {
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
