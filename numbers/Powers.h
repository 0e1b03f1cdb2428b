#pragma once

// Powers of ten and five as 128-bit integers, for the decimal type and the
// conversions between doubles and text. Internal to numbers/.

#include <array>
#include <bit>
#include <cstdint>

namespace tessivarne::detail {

__extension__ typedef unsigned __int128 u128;

inline constexpr int maxPow10 = 38;  // 10^38 < 2^128
inline constexpr int maxPow5 = 55;   // 5^55 < 2^128 <= 5^56

template <int base, int last>
constexpr std::array<u128, last + 1> powersOf()
{
    std::array<u128, last + 1> t{};
    t[0] = 1;
    for (int i = 1; i <= last; ++i)
        t[i] = t[i - 1] * base;
    return t;
}

inline constexpr auto powersOf10 = powersOf<10, maxPow10>();
inline constexpr auto powersOf5 = powersOf<5, maxPow5>();

// 10^k for k <= 19, the powers of ten a word holds.
[[gnu::always_inline]] constexpr std::uint64_t pow10Word(int k)
{
    return static_cast<std::uint64_t>(powersOf10[k]);
}

// The number of significant bits of v (0 for 0).
[[gnu::always_inline]] inline int bitLength(u128 v)
{
    const auto hi = static_cast<std::uint64_t>(v >> 64);
    const auto lo = static_cast<std::uint64_t>(v);
    return hi ? 128 - std::countl_zero(hi) : 64 - std::countl_zero(lo);
}

}  // namespace tessivarne::detail
