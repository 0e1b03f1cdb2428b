#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tessivarne {

// An exact decimal number of the OLE Automation kind: a 96-bit unsigned
// integer (the coefficient), a sign and a power-of-ten scale from 0 to 28.
// The value is (-1)^negative * coefficient / 10^scale, which gives 28 to 29
// significant digits. The largest coefficient is 2^96 - 1 =
// 79228162514264337593543950335.
//
// Rounding happens only where a value needs more digits than the type holds:
// the result is rounded to the nearest representable value with as many
// significant digits as fit (scale reduced as far as needed), ties to even.
// A zero, also one reached by rounding or cancellation, is never negative.
class Decimal {
public:
    static constexpr int maxScale = 28;
    __extension__ typedef unsigned __int128 Coefficient;

    Decimal() = default;

    // Reads a plain or exponent-notation decimal text: optional blanks (space,
    // tab), an optional sign ('+', '-'), ASCII digits with at most one decimal
    // separator (digits on at least one side of it), an optional exponent
    // ('E' or 'e', an optional sign, one or more digits), optional blanks.
    // The separator is the given text (for example "." or ","). Digits beyond
    // what the type holds are rounded; a magnitude of 2^96 or more after
    // rounding, or any other text, gives nullopt.
    // The scale is the number of digits after the separator, less the
    // exponent, as far as the type allows: "1.50" has scale 2, "1.5E-07"
    // scale 8, "1E+20" scale 0; values too small for scale 28 round to a
    // multiple of 1E-28 (possibly 0). An empty separator is never matched.
    // Used by the tests and benchmarks: the program adds texts with sumOf().
    static std::optional<Decimal> parse(std::string_view text, std::string_view decimalSeparator);

    // Exact sum, rounded only when it needs more significant digits than the
    // type holds. nullopt when the magnitude of the rounded sum does not fit
    // (2^96 or more at scale 0). The sum has the larger of the two scales,
    // reduced only as far as rounding needs.
    static std::optional<Decimal> add(const Decimal& a, const Decimal& b);

    // The exact sum of the values two texts hold, read as parse() reads them
    // but without rounding either: only the sum is rounded, once, where it
    // needs more digits than the type holds. nullopt when a text is not a
    // number of that form or, not being zero, has an exponent of 1E15 or
    // more, or when the magnitude of the rounded sum does not fit (2^96 or
    // more at scale 0).
    // The sum has the larger of the texts' scales (at most 28), reduced only
    // as far as rounding needs. Texts the type holds exactly take add().
    static std::optional<Decimal> sumOf(std::string_view a, std::string_view b,
                                        std::string_view decimalSeparator);

    // A value the caller holds as its parts: coefficient / 10^scale, negative
    // where told (a zero never is). nullopt when the coefficient is 2^96 or
    // more or the scale is not one of 0 to 28. What parse() gives for the
    // same value written out, with the scale as given: "0.50" is 50 at scale
    // 2, and so is fromParts(50, 2, false).
    static std::optional<Decimal> fromParts(Coefficient coefficient, int scale, bool negative);

    // The double nearest to the value, ties to even: what the text toText()
    // writes reads as (std::from_chars of its digits). Every value of the
    // type is within the normal range of doubles.
    double toDouble() const;

    // Plain notation with every significant digit, no exponent, no trailing
    // zeros after the separator, no separator when the value is whole,
    // "-" for negative values, "0" for zero (never "-0").
    // Writes into out, replacing its contents; does not allocate when out
    // already has the capacity (at most 30 characters plus the separator).
    void toText(std::string_view decimalSeparator, std::string& out) const;
    std::string toText(std::string_view decimalSeparator) const;

    // The representation, for the tests.
    bool isNegative() const { return m_negative; }
    int scale() const { return m_scale; }
    // Coefficient as two words: low 64 bits and high 32 bits.
    std::uint64_t coefficientLow() const { return static_cast<std::uint64_t>(m_coefficient); }
    std::uint32_t coefficientHigh() const { return static_cast<std::uint32_t>(m_coefficient >> 64); }

    friend bool operator==(const Decimal&, const Decimal&) = default;  // representation equality

private:
    Decimal(Coefficient coefficient, int scale, bool negative);

    Coefficient m_coefficient = 0;  // below 2^96
    int m_scale = 0;
    bool m_negative = false;
};

}  // namespace tessivarne
