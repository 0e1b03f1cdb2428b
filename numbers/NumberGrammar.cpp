#include "numbers/NumberGrammar.h"

namespace tessivarne::detail {

namespace {

// Bidirectional marks some locales put around their minus sign:
// U+200E, U+200F (E2 80 8E/8F) and U+061C (D8 9C).
std::size_t bidiMarkLength(std::string_view s)
{
    if (s.size() >= 3 && static_cast<unsigned char>(s[0]) == 0xE2 && static_cast<unsigned char>(s[1]) == 0x80
        && (static_cast<unsigned char>(s[2]) == 0x8E || static_cast<unsigned char>(s[2]) == 0x8F))
        return 3;
    if (s.size() >= 2 && static_cast<unsigned char>(s[0]) == 0xD8 && static_cast<unsigned char>(s[1]) == 0x9C)
        return 2;
    return 0;
}

}  // namespace

std::size_t minusSignLength(std::string_view text, std::string_view minusSign)
{
    if (minusSign.empty())
        return 0;
    if (text.starts_with(minusSign))
        return minusSign.size();
    std::size_t t = 0;
    for (std::size_t i = 0; i < minusSign.size();) {
        if (const std::size_t mark = bidiMarkLength(minusSign.substr(i))) {
            i += mark;
            continue;
        }
        if (t >= text.size() || text[t] != minusSign[i])
            return 0;
        ++t;
        ++i;
    }
    return t;
}

}  // namespace tessivarne::detail
