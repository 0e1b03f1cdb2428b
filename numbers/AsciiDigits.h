#pragma once

// ASCII digits, one at a time and eight at a time, read and written. The
// eight-byte forms work on all the bytes of a word at once; the caller makes
// sure that eight bytes are there to read. Internal to numbers/.

#include <cstdint>
#include <cstring>

namespace tessivarne::ascii {

#if !defined(__BYTE_ORDER__) || __BYTE_ORDER__ != __ORDER_LITTLE_ENDIAN__
#error "the digit helpers read and write eight characters as one little-endian word"
#endif

inline constexpr std::uint64_t eightZeroDigits = 0x3030303030303030;  // "00000000"

inline bool isDigit(char c)
{
    return static_cast<unsigned>(c - '0') < 10;
}

inline bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// The eight bytes at p as a little-endian word: p[0] in the low byte.
[[gnu::always_inline]] inline std::uint64_t loadWord(const char* p)
{
    std::uint64_t v;
    std::memcpy(&v, p, 8);
    return v;
}

// Whether every byte of v is a digit (0x30..0x39): its high nibble is 3 and
// stays 3 after adding 6. A byte that carries into its neighbour fails itself.
[[gnu::always_inline]] inline bool allDigits(std::uint64_t v)
{
    constexpr std::uint64_t ones = 0x0101010101010101;
    return ((v & (0xF0 * ones)) | (((v + 6 * ones) & (0xF0 * ones)) >> 4)) == 0x33 * ones;
}

// The value of eight digits loaded by loadWord (allDigits(v) must hold), the
// first one the most significant. Neighbours combine into digit pairs in
// 16-bit lanes, then groups of four in 32-bit lanes, then all eight; no lane
// overflows into the next.
[[gnu::always_inline]] inline std::uint64_t valueOfDigits(std::uint64_t v)
{
    constexpr std::uint64_t ones = 0x0101010101010101;
    v -= 0x30 * ones;
    v = (v * 10 + (v >> 8)) & 0x00FF00FF00FF00FF;
    v = (v * 100 + (v >> 16)) & 0x0000FFFF0000FFFF;
    return (v * 10000 + (v >> 32)) & 0xFFFFFFFF;
}

// How many of v's bytes, from the first, are digits (0 to 8). Past the first
// non-digit the bytes may be misjudged (borrows and carries cross from it),
// which does not matter here.
[[gnu::always_inline]] inline int leadingDigitCount(std::uint64_t v)
{
    constexpr std::uint64_t ones = 0x0101010101010101;
    // A byte's high bit is set when it is above '9' (adding 0x46 reaches
    // 0x80) or below '0' or past 0xAF (subtracting 0x30 leaves it set).
    const std::uint64_t nonDigit = ((v + 0x46 * ones) | (v - 0x30 * ones)) & (0x80 * ones);
    return nonDigit ? __builtin_ctzll(nonDigit) >> 3 : 8;
}

// Walks the run of digits that starts at p, a word at a time: take(word, k)
// gets each piece of k >= 1 digits, in order, as the first k bytes of word.
// Bytes before p, back to begin, may be read but are not taken. Returns the
// end of the run.
template <class Take>
[[gnu::always_inline]] inline const char* forEachDigitWord(const char* begin, const char* p, const char* end,
                                                           Take take)
{
    while (end - p >= 8) {
        const std::uint64_t v = loadWord(p);
        const int k = leadingDigitCount(v);
        if (k != 0)
            take(v, k);
        p += k;
        if (k < 8)
            return p;
    }
    if (p == end)
        return p;
    // Fewer than eight bytes are left: the word ending at end, moved down
    // (the vacated bytes are zero, which is no digit), or byte by byte when
    // the text is shorter than a word.
    const auto rest = static_cast<int>(end - p);
    std::uint64_t v = 0;
    if (end - begin >= 8) {
        v = loadWord(end - 8) >> (8 * (8 - rest));
    } else {
        for (int i = 0; i < rest; ++i)
            v |= std::uint64_t(static_cast<unsigned char>(p[i])) << (8 * i);
    }
    const int k = leadingDigitCount(v);
    if (k != 0)
        take(v, k);
    return p + k;
}

// The end of the run of digits that starts at p, a word at a time.
[[gnu::always_inline]] inline const char* skipDigits(const char* p, const char* end)
{
    while (end - p >= 8) {
        const int k = leadingDigitCount(loadWord(p));
        p += k;
        if (k < 8)
            return p;
    }
    while (p != end && isDigit(*p))
        ++p;
    return p;
}

// Whether the eight bytes at p are digits; if so, their value.
[[gnu::always_inline]] inline bool eightDigits(const char* p, std::uint64_t& value)
{
    const std::uint64_t v = loadWord(p);
    if (!allDigits(v))
        return false;
    value = valueOfDigits(v);
    return true;
}

// Appends the digits at p to word, eight at a time where it can, up to
// `capacity` digits in all (at most 19, so that word cannot overflow), and
// returns where it stopped. (Works on copies: stores through references
// would have to be assumed to change the text.)
template <int capacity>
[[gnu::always_inline]] inline const char* gatherDigits(const char* p, const char* end, std::uint64_t& wordOut,
                                                       int& lengthOut)
{
    static_assert(capacity <= 19);
    std::uint64_t word = wordOut;
    int length = lengthOut;
    std::uint64_t block;
    while (length + 8 <= capacity && end - p >= 8 && eightDigits(p, block)) {
        word = word * 100000000 + block;
        length += 8;
        p += 8;
    }
    for (; p != end && isDigit(*p) && length < capacity; ++p, ++length)
        word = word * 10 + static_cast<unsigned>(*p - '0');
    wordOut = word;
    lengthOut = length;
    return p;
}

// The eight decimal digits of v < 10^8 as byte values 0..9, one per byte,
// the most significant in the low byte (the order they have in memory);
// `| eightZeroDigits` makes them ASCII. The value is split into halves of
// four digits in 32-bit lanes, each half into pairs in 16-bit lanes, each
// pair into digits in bytes, all lanes at once; the quotients by 100 and 10
// are multiplications that are exact in range ((x * 5243) >> 19 is x / 100
// for x < 10^4, (x * 103) >> 10 is x / 10 for x < 100) and whose products
// stay inside their lanes.
[[gnu::always_inline]] inline std::uint64_t eightDigitValues(std::uint64_t v)
{
    const std::uint64_t quads = (v / 10000) | ((v % 10000) << 32);
    const std::uint64_t hundreds = ((quads * 5243) >> 19) & 0x0000007F0000007F;
    const std::uint64_t pairs = hundreds | ((quads - 100 * hundreds) << 16);
    const std::uint64_t tens = ((pairs * 103) >> 10) & 0x000F000F000F000F;
    return tens | ((pairs - 10 * tens) << 8);
}

}  // namespace tessivarne::ascii
