#include "simulation/NumberText.h"

#include "numbers/Decimal.h"
#include "numbers/DisplayNumbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace tessivarne {

namespace {

// Stored numbers carry fifteen significant digits: what a double holds
// reliably in decimal.
constexpr int storedDigits = 15;

}  // namespace

Reading ReadNumber(std::string_view text)
{
    return parseNumber(text, NumberLocale::current());
}

void WriteNumber(double x, std::string& out)
{
    // Above the largest 15-digit number a double holds, rounding to nearest
    // gives 1.79769313486232E+308, which reads as no double: write those
    // magnitudes rounded towards zero, so every stored text reads back.
    constexpr double largestStored = 1.79769313486231e308;
    if (std::fabs(x) > largestStored)
        x = std::copysign(largestStored, x);
    formatSignificant(x, storedDigits, NumberLocale::current(), out);
}

std::string WriteNumber(double x)
{
    std::string out;
    WriteNumber(x, out);
    return out;
}

std::string WriteInteger(long long n)
{
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, n);
    return std::string(buffer, result.ptr);
}

bool AddDecimal(std::string_view a, std::string_view b, std::string& out)
{
    const std::string& separator = NumberLocale::current().decimalSeparator;
    const auto sum = Decimal::sumOf(a, b, separator);
    if (!sum)
        return false;
    sum->toText(separator, out);
    return true;
}

std::optional<std::string> AddDecimal(std::string_view a, std::string_view b)
{
    std::string out;
    if (!AddDecimal(a, b, out))
        return std::nullopt;
    return out;
}

bool FormatDisplay(std::string_view text, std::string_view mask, std::string& out)
{
    return formatPlaces(text, placesOf(mask), NumberLocale::current(), out);
}

int placesOf(std::string_view mask)
{
    return static_cast<int>(std::min<std::size_t>(mask.size(), maxDisplayPlaces));
}

std::optional<std::string> FormatDisplay(std::string_view text, std::string_view mask)
{
    std::string out;
    if (!FormatDisplay(text, mask, out))
        return std::nullopt;
    return out;
}

}  // namespace tessivarne
