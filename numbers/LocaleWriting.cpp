#include "numbers/LocaleNumbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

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
    const char* const end =
        std::to_chars(text, text + sizeof text, x, std::chars_format::general, std::clamp(digits, 1, 17)).ptr;
    const std::string_view written(text, std::size_t(end - text));
    const std::size_t point = std::min(written.find('.'), written.size());
    out.assign(written.substr(0, point));
    if (point != written.size()) {
        out.append(locale.decimalSeparator);
        out.append(written.substr(point + 1));
    }
    if (const std::size_t e = out.rfind('e'); e != std::string::npos)
        out[e] = 'E';
}

}  // namespace tessivarne
