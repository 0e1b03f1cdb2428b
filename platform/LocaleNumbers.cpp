#include "LocaleNumbers.h"

#include <QLocale>
#include <QString>

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <system_error>

// Number text in the locale's conventions.
//
// Reading: the text is checked and its significant digits copied into a
// fixed buffer as "<digits>e<exponent>". Short numbers take Clinger's exact
// fast path; the rest go to std::from_chars, which rounds exactly. Texts with
// more than kMaxKeptDigits significant digits are cut there, with one
// nonzero digit standing for everything dropped (see DigitCollector).
//
// Writing: a double is m·2^e with an integer m < 2^53. The rounded decimal
// digits are computed exactly as floor(m·2^e·10^p) plus the class of the
// remainder (zero, below half, half, above half) in unsigned __int128
// arithmetic, which covers every magnitude at which a decimal tie can occur;
// beyond that std::to_chars supplies the digits, and without ties its
// rounding agrees with either tie rule.

namespace tessivarne {
namespace {

__extension__ typedef unsigned __int128 u128;
using std::int64_t;
using std::uint64_t;

// ---------------------------------------------------------------------------
// Tables

constexpr int kMaxPow5 = 55;   // 5^55 < 2^128 <= 5^56
constexpr int kMaxPow10 = 38;  // 10^38 < 2^128

constexpr std::array<u128, kMaxPow5 + 1> makePowers5()
{
    std::array<u128, kMaxPow5 + 1> t{};
    t[0] = 1;
    for (int i = 1; i <= kMaxPow5; ++i)
        t[i] = t[i - 1] * 5;
    return t;
}

constexpr std::array<u128, kMaxPow10 + 1> makePowers10()
{
    std::array<u128, kMaxPow10 + 1> t{};
    t[0] = 1;
    for (int i = 1; i <= kMaxPow10; ++i)
        t[i] = t[i - 1] * 10;
    return t;
}

constexpr auto kPow5 = makePowers5();
constexpr auto kPow10 = makePowers10();

// The powers of ten a double holds exactly.
constexpr double kExactPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                  1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                  1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr int kMaxExactPow10 = 22;

constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

int bitLength(u128 v)
{
    const auto hi = static_cast<uint64_t>(v >> 64);
    const auto lo = static_cast<uint64_t>(v);
    return hi ? 128 - std::countl_zero(hi) : 64 - std::countl_zero(lo);
}

// floor(b·log10(2)) for |b| <= 1650; 78913 / 2^18 is log10(2) to enough bits.
int floorLog10Pow2(int b)
{
    return (b * 78913) >> 18;
}

// ---------------------------------------------------------------------------
// Decimal digits

// Writes v as exactly n digits (zero-padded on the left) at first.
void writeDigits(uint64_t v, char* first, int n)
{
    char* p = first + n;
    // Peel off groups of eight so the pair loops below are independent.
    while (p - first > 8) {
        uint64_t low = v % 100000000u;
        v /= 100000000u;
        for (int i = 0; i < 4; ++i) {
            p -= 2;
            std::memcpy(p, kDigitPairs + 2 * (low % 100), 2);
            low /= 100;
        }
    }
    while (p - first >= 2) {
        p -= 2;
        std::memcpy(p, kDigitPairs + 2 * (v % 100), 2);
        v /= 100;
    }
    if (p > first)
        *first = static_cast<char>('0' + v % 10);
}

// The same for values below 10^38.
void writeDigits(u128 v, char* first, int n)
{
    if ((v >> 64) == 0) {
        writeDigits(static_cast<uint64_t>(v), first, n);
        return;
    }
    constexpr uint64_t tenTo19 = 10000000000000000000u;
    writeDigits(static_cast<uint64_t>(v % tenTo19), first + n - 19, 19);
    writeDigits(static_cast<uint64_t>(v / tenTo19), first, n - 19);
}

// The number of decimal digits of v (1 for 0).
int decimalLength(u128 v)
{
    const int t = (bitLength(v) * 1233) >> 12;  // floor or one below the true count
    return t + (v >= kPow10[t] ? 1 : 0) + (v == 0 ? 1 : 0);
}

// ---------------------------------------------------------------------------
// Exact scaling of a double by a power of ten

// A positive finite double as m·2^e, 0 < m < 2^53.
struct Binary {
    uint64_t m;
    int e;
};

Binary decompose(double x)
{
    const auto bits = std::bit_cast<uint64_t>(x);
    const int biased = static_cast<int>((bits >> 52) & 0x7ff);
    const uint64_t fraction = bits & ((uint64_t(1) << 52) - 1);
    if (biased == 0)
        return {fraction, -1074};  // subnormal
    return {fraction | (uint64_t(1) << 52), biased - 1075};
}

// What is left below the integer part, relative to one half.
enum class Rest { Zero, BelowHalf, Half, AboveHalf };

struct Scaled {
    u128 q;     // integer part
    Rest rest;  // the fraction dropped from it
};

// The class of r / d, for 0 <= r < d.
Rest classify(u128 r, u128 d)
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
bool scaleByPow10(uint64_t m, int e, int p, Scaled& out)
{
    const int t = e + p;
    if (p >= 0) {
        if (p > kMaxPow5)
            return false;
        u128 a;
        if (kPow5[p] >> 64 == 0) {
            a = u128(m) * static_cast<uint64_t>(kPow5[p]);  // one 64x64 multiply
        } else {
            if (bitLength(m) + bitLength(kPow5[p]) > 128)
                return false;
            a = kPow5[p] * m;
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
    if (-p > kMaxPow5)
        return false;
    u128 numerator, denominator;
    if (t >= 0) {
        if (bitLength(m) + t > 128)
            return false;
        numerator = u128(m) << t;
        denominator = kPow5[-p];
    } else {
        if (bitLength(kPow5[-p]) - t > 127)
            return false;
        numerator = m;
        denominator = kPow5[-p] << -t;
    }
    u128 r;
    out.q = divide(numerator, denominator, r);
    out.rest = classify(r, denominator);
    return true;
}

// The same value with one decimal digit less in the integer part.
Scaled divideByTen(const Scaled& s)
{
    unsigned digit;
    u128 q;
    if ((s.q >> 64) == 0) {
        const auto v = static_cast<uint64_t>(s.q);
        q = v / 10;
        digit = static_cast<unsigned>(v % 10);
    } else {
        q = s.q / 10;
        digit = static_cast<unsigned>(s.q % 10);
    }
    const bool more = s.rest != Rest::Zero;
    Rest rest;
    if (digit == 0)
        rest = more ? Rest::BelowHalf : Rest::Zero;
    else if (digit < 5)
        rest = Rest::BelowHalf;
    else if (digit == 5)
        rest = more ? Rest::AboveHalf : Rest::Half;
    else
        rest = Rest::AboveHalf;
    return {q, rest};
}

enum class Ties { ToEven, AwayFromZero };

u128 roundScaled(const Scaled& s, Ties ties)
{
    bool up;
    if (ties == Ties::ToEven)
        up = s.rest == Rest::AboveHalf || (s.rest == Rest::Half && (s.q & 1) != 0);
    else
        up = s.rest == Rest::Half || s.rest == Rest::AboveHalf;
    return s.q + (up ? 1 : 0);
}

// The first n significant digits of a positive double, rounded, and the
// decimal exponent of the first one.
struct SignificantDigits {
    char digits[24];
    int exponent;
};

// Exact rounding to n (1..21) significant digits. Returns false when the
// magnitude is outside what scaleByPow10 handles.
bool roundSignificantExact(Binary x, int n, Ties ties, SignificantDigits& out)
{
    // 2^b <= x < 2^(b+1), so the decimal exponent is the estimate or one more.
    const int b = x.e + 63 - std::countl_zero(x.m);
    int exponent = floorLog10Pow2(b);
    Scaled s;
    if (!scaleByPow10(x.m, x.e, n - 1 - exponent, s))
        return false;
    if (s.q >= kPow10[n]) {
        s = divideByTen(s);
        ++exponent;
    }
    if (s.q < kPow10[n - 1] || s.q >= kPow10[n])
        return false;  // cannot happen with a correct estimate; to_chars then
    u128 q = roundScaled(s, ties);
    if (q == kPow10[n]) {  // 9.99..95 rounded up to 10.00..0
        q = kPow10[n - 1];
        ++exponent;
    }
    writeDigits(q, out.digits, n);
    out.exponent = exponent;
    return true;
}

// The same through std::to_chars. Only used for magnitudes at which no
// decimal tie exists (see the callers), so its ties-to-even rounding is also
// right where ties go away from zero.
void roundSignificantFallback(double x, int n, SignificantDigits& out)
{
    char text[64];
    const auto result = std::to_chars(text, text + sizeof text, x, std::chars_format::scientific, n - 1);
    // "d.ddde+XX", or "de+XX" for one digit.
    const char* p = text;
    out.digits[0] = *p++;
    if (*p == '.') {
        std::memcpy(out.digits + 1, p + 1, static_cast<size_t>(n - 1));
        p += n;
    }
    ++p;  // 'e'
    const bool negative = *p++ == '-';
    int exponent = 0;
    std::from_chars(p, result.ptr, exponent);
    out.exponent = negative ? -exponent : exponent;
}

// ---------------------------------------------------------------------------
// Laying out the text

// Longest text either formatter writes with a one-byte separator:
// "-" + 16 integer digits + "." + 20 places, or "-d.<20 digits>E+308".
constexpr int kTextCapacity = 48;

// Writes "E+XX" / "E-XXX" at p and returns the end.
char* writeExponent(char* p, int exponent)
{
    *p++ = 'E';
    *p++ = exponent < 0 ? '-' : '+';
    unsigned magnitude = static_cast<unsigned>(exponent < 0 ? -exponent : exponent);
    if (magnitude >= 100) {
        *p++ = static_cast<char>('0' + magnitude / 100);
        magnitude %= 100;
    }
    std::memcpy(p, kDigitPairs + 2 * magnitude, 2);
    return p + 2;
}

// Copies text (built with '.' at separatorAt, or none when separatorAt < 0)
// into out with the locale's separator. Reuses out's storage.
void finish(char* text, char* end, char* separatorAt, const std::string& separator, std::string& out)
{
    if (separatorAt == nullptr) {
        out.assign(text, end);
    } else if (separator.size() == 1) {
        *separatorAt = separator[0];
        out.assign(text, end);
    } else {
        out.assign(text, separatorAt);
        out.append(separator);
        out.append(separatorAt + 1, end);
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

constexpr int kMaxKeptDigits = 800;

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The significant digits of a number as it is read: value = digits·10^scale.
//
// At most kMaxKeptDigits are kept. A double's rounding is decided by where the
// value lies relative to the midpoints between neighbouring doubles, and no
// midpoint has more than 767 significant digits. So the first 800 digits
// followed by a single '1' when anything nonzero was dropped lie strictly
// between the same two midpoints as the full value, and round the same.
class DigitCollector {
public:
    void add(char digit, bool fraction)
    {
        if (count_ == 0 && digit == '0') {  // leading zero
            scale_ -= fraction;
            return;
        }
        if (count_ < kMaxKeptDigits) {
            digits_[count_++] = digit;
            scale_ -= fraction;
        } else {
            scale_ += !fraction;
            sticky_ |= digit != '0';
        }
    }

    // Drops trailing zeros, or marks dropped digits with a final '1'.
    void close()
    {
        if (sticky_) {
            digits_[count_++] = '1';
            --scale_;
            return;
        }
        while (count_ > 0 && digits_[count_ - 1] == '0') {
            --count_;
            ++scale_;
        }
    }

    int count() const { return count_; }
    int64_t scale() const { return scale_; }
    // Room behind the digits for an exponent.
    char* digits() { return digits_; }
    char* end() { return digits_ + count_; }
    char* bufferEnd() { return digits_ + sizeof digits_; }

private:
    char digits_[kMaxKeptDigits + 1 + 24];
    int count_ = 0;
    int64_t scale_ = 0;
    bool sticky_ = false;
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
    const size_t length = minusSignLength(std::string_view(p, static_cast<size_t>(end - p)), locale.minusSign);
    p += length;
    return length != 0;
}

Reading notANumber()
{
    return {0.0, ReadError::NotANumber};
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

    if (count <= 19) {
        uint64_t integer = 0;
        for (const char* p = digits.digits(); p != digits.end(); ++p)
            integer = integer * 10 + static_cast<uint64_t>(*p - '0');
        // Clinger: an integer below 2^53 and a power of ten a double holds
        // exactly are both exact, and one IEEE operation rounds correctly.
        constexpr uint64_t exactLimit = uint64_t(1) << 53;
        if (integer <= exactLimit) {
            if (exponent >= 0 && exponent <= kMaxExactPow10)
                return {static_cast<double>(integer) * kExactPow10[exponent], ReadError::None};
            if (exponent < 0 && exponent >= -kMaxExactPow10)
                return {static_cast<double>(integer) / kExactPow10[-exponent], ReadError::None};
            // A short integer with a large exponent: move the excess powers
            // into the integer while it stays exact ("1e30" = 10^8·10^22).
            if (exponent > kMaxExactPow10 && exponent - kMaxExactPow10 <= 15) {
                const u128 shifted = u128(integer) * kPow10[exponent - kMaxExactPow10];
                if (shifted <= exactLimit)
                    return {static_cast<double>(static_cast<uint64_t>(shifted)) * 1e22, ReadError::None};
            }
        }
    }

    char* end = digits.end();
    *end++ = 'e';
    end = std::to_chars(end, digits.bufferEnd(), exponent).ptr;
    double value = 0.0;
    const auto result = std::from_chars(digits.digits(), end, value);
    if (result.ec == std::errc::result_out_of_range)  // rounds to 0 or to infinity
        return lead < 0 ? Reading{0.0, ReadError::None} : Reading{0.0, ReadError::OutOfRange};
    if (result.ec != std::errc() || result.ptr != end)
        return notANumber();  // not expected for the text built above
    return {value, ReadError::None};
}

NumberLocale fromQLocale(const QLocale& qlocale)
{
    NumberLocale locale;
    const std::string separator = qlocale.decimalPoint().toStdString();
    const std::string minus = qlocale.negativeSign().toStdString();
    if (!separator.empty())
        locale.decimalSeparator = separator;
    if (!minus.empty())
        locale.minusSign = minus;
    return locale;
}

NumberLocale& currentLocale()
{
    static NumberLocale locale = NumberLocale::system();
    return locale;
}

} // namespace

// ---------------------------------------------------------------------------
// NumberLocale

NumberLocale NumberLocale::system()
{
    return fromQLocale(QLocale::system());
}

bool NumberLocale::fromName(std::string_view name, NumberLocale& out)
{
    const std::string_view base = name.substr(0, name.find_first_of(".@"));
    if (base.empty())
        return false;
    const QLocale qlocale(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    // QLocale answers "C" for every name it does not know.
    if (qlocale.language() == QLocale::C && base != "C" && base != "POSIX")
        return false;
    out = fromQLocale(qlocale);
    return true;
}

const NumberLocale& NumberLocale::current()
{
    return currentLocale();
}

void NumberLocale::setCurrent(const NumberLocale& locale)
{
    currentLocale() = locale;
}

// ---------------------------------------------------------------------------
// Reading

Reading parseNumber(std::string_view text, const NumberLocale& locale)
{
    const char* p = text.data();
    const char* end = p + text.size();
    while (p != end && isBlank(*p))
        ++p;
    while (end != p && isBlank(end[-1]))
        --end;

    const bool negative = readSign(p, end, locale);

    DigitCollector digits;
    bool anyDigit = false;
    for (; p != end && isDigit(*p); ++p) {
        digits.add(*p, false);
        anyDigit = true;
    }
    const std::string_view separator = locale.decimalSeparator;
    if (!separator.empty() && std::string_view(p, static_cast<size_t>(end - p)).starts_with(separator)) {
        p += separator.size();
        for (; p != end && isDigit(*p); ++p) {
            digits.add(*p, true);
            anyDigit = true;
        }
    }
    if (!anyDigit)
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

    digits.close();
    Reading reading;
    if (digits.count() != 0)
        reading = nearestDouble(digits, digits.scale() + exponent);
    if (negative)
        reading.value = -reading.value;
    return reading;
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
    SignificantDigits rounded;
    if (!roundSignificantExact(decompose(magnitude), n, Ties::ToEven, rounded))
        roundSignificantFallback(magnitude, n, rounded);
    const int exponent = rounded.exponent;
    const char* d = rounded.digits;

    int kept = n;  // significant digits after dropping trailing zeros
    while (kept > 1 && d[kept - 1] == '0')
        --kept;

    char text[kTextCapacity];
    char* p = text;
    char* separatorAt = nullptr;
    if (x < 0)
        *p++ = '-';
    if (exponent >= -4 && exponent < n) {
        if (exponent >= 0) {
            const int integerDigits = exponent + 1;
            std::memcpy(p, d, static_cast<size_t>(integerDigits));
            p += integerDigits;
            if (kept > integerDigits) {
                separatorAt = p;
                *p++ = '.';
                std::memcpy(p, d + integerDigits, static_cast<size_t>(kept - integerDigits));
                p += kept - integerDigits;
            }
        } else {
            *p++ = '0';
            separatorAt = p;
            *p++ = '.';
            for (int i = exponent; i < -1; ++i)
                *p++ = '0';
            std::memcpy(p, d, static_cast<size_t>(kept));
            p += kept;
        }
    } else {
        *p++ = d[0];
        if (kept > 1) {
            separatorAt = p;
            *p++ = '.';
            std::memcpy(p, d + 1, static_cast<size_t>(kept - 1));
            p += kept - 1;
        }
        p = writeExponent(p, exponent);
    }
    finish(text, p, separatorAt, locale.decimalSeparator, out);
}

void formatFixed(double x, int places, const NumberLocale& locale, std::string& out)
{
    if (!std::isfinite(x)) {
        writeNonFinite(x, out);
        return;
    }
    places = std::clamp(places, 0, 20);
    const double magnitude = std::fabs(x);
    char text[kTextCapacity];
    char* p = text;
    char* separatorAt = nullptr;

    if (magnitude < 1e15) {
        // |x|·10^places < 10^35, exact in 128 bits (or, for tiny x, beyond
        // 2^-128 of a unit: zero).
        u128 q = 0;
        if (magnitude != 0) {
            const Binary b = decompose(magnitude);
            Scaled s;
            scaleByPow10(b.m, b.e, places, s);  // always fits here
            q = roundScaled(s, Ties::AwayFromZero);
        }
        if (q != 0 && x < 0)
            *p++ = '-';
        const int length = std::max(decimalLength(q), places + 1);
        char digits[40];
        writeDigits(q, digits, length);
        const int integerDigits = length - places;
        std::memcpy(p, digits, static_cast<size_t>(integerDigits));
        p += integerDigits;
        separatorAt = p;
        *p++ = '.';
        std::memcpy(p, digits + integerDigits, static_cast<size_t>(places));
        p += places;
        finish(text, p, separatorAt, locale.decimalSeparator, out);
        return;
    }

    // Mantissa and exponent: places + 1 significant digits. Exact ties need
    // |x| < 1e23 here (see formatSignificant), well inside the 2^128 up to
    // which the exact path is used.
    SignificantDigits rounded;
    const bool exact = magnitude < 0x1p128
        && roundSignificantExact(decompose(magnitude), places + 1, Ties::AwayFromZero, rounded);
    if (!exact)
        roundSignificantFallback(magnitude, places + 1, rounded);
    if (x < 0)
        *p++ = '-';
    *p++ = rounded.digits[0];
    separatorAt = p;
    *p++ = '.';
    std::memcpy(p, rounded.digits + 1, static_cast<size_t>(places));
    p += places;
    p = writeExponent(p, rounded.exponent);
    finish(text, p, separatorAt, locale.decimalSeparator, out);
}

} // namespace tessivarne
