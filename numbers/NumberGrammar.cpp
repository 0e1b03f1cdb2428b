#include "numbers/NumberGrammar.h"

#include <algorithm>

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

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// The text from p on.
std::string_view rest(const char* p, const char* end)
{
    return std::string_view(p, std::size_t(end - p));
}

// Whether the text from p on starts with s, which is not empty.
bool startsWith(const char* p, const char* end, std::string_view s)
{
    if (s.size() == 1)  // the usual separator: no call of memcmp
        return p != end && *p == s[0];
    return !s.empty() && rest(p, end).starts_with(s);
}

// An optional sign at p, which it passes; true for a minus.
bool readSign(const char*& p, const char* end, std::string_view minusSign)
{
    if (p == end)
        return false;
    if (*p == '+' || *p == '-')
        return *p++ == '-';
    // No minus sign starts with a digit (it would run into the number), so
    // the usual text, which starts with one, needs no look at it.
    if (isDigit(*p))
        return false;
    const std::size_t length = minusSignLength(rest(p, end), minusSign);
    p += length;
    return length != 0;
}

// The run of digits at p (possibly none), which it passes.
std::string_view readDigits(const char*& p, const char* end)
{
    const char* const begin = p;
    while (p != end && isDigit(*p))
        ++p;
    return std::string_view(begin, std::size_t(p - begin));
}

}  // namespace

bool scanNumber(std::string_view text, const NumberForm& form, NumberParts& out)
{
    const char* p = text.data();
    const char* end = p + text.size();
    while (p != end && isBlank(*p))
        ++p;
    while (end != p && isBlank(end[-1]))
        --end;

    out.negative = readSign(p, end, form.minusSign);
    out.integerDigits = readDigits(p, end);
    if (startsWith(p, end, form.separator))
        p += form.separator.size();
    out.fractionDigits = readDigits(p, end);
    if (out.integerDigits.empty() && out.fractionDigits.empty())
        return false;

    out.exponent = 0;
    if (p != end && (*p == 'E' || *p == 'e')) {
        ++p;
        const bool negativeExponent = readSign(p, end, form.minusSign);
        const std::string_view digits = readDigits(p, end);
        if (digits.empty())
            return false;
        for (const char digit : digits) {
            if (out.exponent == exponentLimit)
                break;
            out.exponent = std::min(out.exponent * 10 + (digit - '0'), exponentLimit);
        }
        if (negativeExponent)
            out.exponent = -out.exponent;
    }
    return p == end;
}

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
