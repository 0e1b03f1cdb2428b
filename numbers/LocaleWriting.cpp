#include "numbers/LocaleNumbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>

// Writing number text in the locale's conventions. std::to_chars writes the
// digits as C's "%.*g" does in the "C" locale, rounded exactly, ties to even;
// the text then takes the locale's separator and an upper-case 'E'.

namespace tessivarne {

void formatSignificant(double x, int digits, const NumberLocale& locale, std::string& out)
{
    if (std::isnan(x)) {
        out.assign("NAN");
        return;
    }
    if (std::isinf(x)) {
        out.assign(x < 0 ? "-INF" : "INF");
        return;
    }
    if (x == 0) {  // also -0
        out.assign("0");
        return;
    }
    // At most "-1.2345678901234567e-308": 24 characters.
    char text[32];
    char* const end =
        std::to_chars(text, text + sizeof text, x, std::chars_format::general, std::clamp(digits, 1, 17)).ptr;
    std::replace(text, end, 'e', 'E');
    char* const point = std::find(text, end, '.');
    if (point == end) {
        out.assign(text, end);
        return;
    }
    const std::string& separator = locale.decimalSeparator;
    out.resize(std::size_t(end - text) - 1 + separator.size());
    char* p = std::copy(text, point, out.data());
    p = std::copy(separator.begin(), separator.end(), p);
    std::copy(point + 1, end, p);
}

}  // namespace tessivarne
