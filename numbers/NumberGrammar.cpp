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

// The code point of the UTF-8 sequence of 2 to 4 bytes at the start of s,
// and its length; length 0 where s starts with none.
char32_t decode(std::string_view s, std::size_t& length)
{
    const auto lead = static_cast<unsigned char>(s.empty() ? 0 : s[0]);
    length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (s.size() < length)
        length = 0;
    char32_t c = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(s[i]);
        if ((next & 0xC0) != 0x80)
            length = 0;
        c = (c << 6) | (next & 0x3F);
    }
    return length == 0 ? 0 : c;
}

// The value of the digit of the locale's own at the start of s, whose zero
// is `zero`, and its length; -1 where s starts with none. Unicode's decimal
// digits are ten code points in a row from their zero.
int ownDigit(std::string_view s, char32_t zero, std::size_t& length)
{
    const char32_t c = decode(s, length);
    return length != 0 && c >= zero && c - zero <= 9 ? int(c - zero) : -1;
}

// Writes text into `ascii` with the digits whose zero is `ownZero` as ASCII
// digits; false, leaving ascii alone, when text has none of them.
bool writeInAsciiDigits(std::string_view text, std::string_view ownZero, std::string& ascii)
{
    std::size_t length = 0;
    const char32_t zero = decode(ownZero, length);
    if (length == 0)
        return false;
    bool found = false;
    for (std::size_t i = 0; i < text.size(); i += length) {
        const int digit = ownDigit(text.substr(i), zero, length);
        length = std::max<std::size_t>(length, 1);
        if (digit >= 0 && !found) {
            ascii.assign(text.substr(0, i));
            found = true;
        }
        if (digit >= 0)
            ascii.push_back(static_cast<char>('0' + digit));
        else if (found)
            ascii.append(text.substr(i, length));
    }
    return found;
}

}  // namespace

bool scanLocaleNumber(std::string_view text, const NumberLocale& locale, NumberParts& out, std::string& ascii)
{
    if (!locale.ownZero.empty() && writeInAsciiDigits(text, locale.ownZero, ascii))
        text = ascii;
    return scanNumber(text, {locale.decimalSeparator, locale.otherSeparator, locale.minusSign}, out);
}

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
    else if (startsWith(p, end, form.otherSeparator))
        p += form.otherSeparator.size();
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
        const std::size_t mark = bidiMarkLength(minusSign.substr(i));
        if (mark > 0) {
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
