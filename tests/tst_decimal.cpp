#include "numbers/Decimal.h"
#include "numbers/LocaleNumbers.h"
#include "tests/support/DigitReference.h"

#include <QtTest>

#include <bit>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <string_view>

using tessivarne::Decimal;

namespace {

// The digit-string reference (tests/support/DigitReference.h), and what the
// checks against it need besides.
namespace reference {

using namespace tessivarne::reference;

std::optional<Fitted> add(const Fitted& a, const Fitted& b)
{
    return sumExactly(a.coefficient, a.scale, a.negative, b.coefficient, b.scale, b.negative);
}

Fitted of(const Decimal& d)
{
    unsigned __int128 c = (static_cast<unsigned __int128>(d.coefficientHigh()) << 64) | d.coefficientLow();
    std::string digits;
    do {
        digits.insert(digits.begin(), char('0' + int(c % 10)));
        c /= 10;
    } while (c != 0);
    return Fitted{digits, d.scale(), d.isNegative()};
}

}  // namespace reference

std::optional<Decimal> parse(const QByteArray& text, const QByteArray& separator = ".")
{
    return Decimal::parse(std::string_view(text.constData(), std::size_t(text.size())),
                          std::string_view(separator.constData(), std::size_t(separator.size())));
}

QByteArray textOf(const Decimal& d, std::string_view separator = ".")
{
    return QByteArray::fromStdString(d.toText(separator));
}

// The text of a parse or a sum; empty where there is no number (a number's
// text never is), so that one comparison checks both.
QByteArray textOf(const std::optional<Decimal>& d)
{
    return d ? textOf(*d) : QByteArray();
}

// A sum, taken both ways round: the same either way, and the expected text
// (nothing when the sum is too large for the type).
void verifySum(const std::optional<Decimal>& sum, const std::optional<Decimal>& swapped,
               const QByteArray& expected)
{
    QVERIFY(swapped == sum);
    QCOMPARE(textOf(sum), expected);
    if (sum)
        QCOMPARE(sum->isNegative(), expected.startsWith('-'));
}

// Random numbers for the checks against the reference, from a fixed seed so
// that a failure repeats.
class RandomDigits {
public:
    explicit RandomDigits(std::uint64_t seed) : m_random(seed) { }

    // 0 to n - 1.
    int below(int n) { return int(m_random() % unsigned(n)); }

    // count digits, zeros more often than the others.
    std::string digits(int count)
    {
        std::string s;
        for (int i = 0; i < count; ++i)
            s += char('0' + (below(4) == 0 ? 0 : below(10)));
        return s;
    }

private:
    std::mt19937_64 m_random;
};

QByteArray zeros(int n)
{
    return QByteArray(n, '0');
}

const QByteArray largestText = "79228162514264337593543950335";

}  // namespace

class TestDecimal : public QObject {
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void parseRejects_data();
    void parseRejects();
    void parseRounds_data();
    void parseRounds();
    void parseLongInputs_data();
    void parseLongInputs();

    void add_data();
    void add();
    void accumulates_data();
    void accumulates();

    void toText_data();
    void toText();
    void toTextReusesTheBuffer();
    void largest();

    void matchesReference();

    void fromParts_data();
    void fromParts();
    void toDouble_data();
    void toDouble();
    void toDoubleIsWhatTheTextReads();

    void sumOf_data();
    void sumOf();
    void sumOfMatchesReference();
};

// Well-formed texts whose value fits exactly: the text read back, and the
// scale, which follows the digits written after the separator and the exponent.
void TestDecimal::parse_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("separator");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<int>("scale");

    QTest::newRow("zero") << QByteArray("0") << QByteArray(".") << QByteArray("0") << 0;
    QTest::newRow("integer") << QByteArray("123") << QByteArray(".") << QByteArray("123") << 0;
    QTest::newRow("fraction") << QByteArray("-123.45") << QByteArray(".") << QByteArray("-123.45") << 2;
    QTest::newRow("plus sign") << QByteArray("+7") << QByteArray(".") << QByteArray("7") << 0;
    QTest::newRow("no integer digits") << QByteArray(".5") << QByteArray(".") << QByteArray("0.5") << 1;
    QTest::newRow("no fraction digits") << QByteArray("5.") << QByteArray(".") << QByteArray("5") << 0;
    QTest::newRow("trailing zeros keep the scale")
        << QByteArray("000123.4500") << QByteArray(".") << QByteArray("123.45") << 4;
    QTest::newRow("minus zero") << QByteArray("-0") << QByteArray(".") << QByteArray("0") << 0;
    QTest::newRow("minus zero with places")
        << QByteArray("-0.000") << QByteArray(".") << QByteArray("0") << 3;
    QTest::newRow("accumulator") << QByteArray("149999.123456789012345678901") << QByteArray(".")
                                 << QByteArray("149999.123456789012345678901") << 21;
    QTest::newRow("smallest step") << QByteArray("0.0000000000000000000000000001") << QByteArray(".")
                                   << QByteArray("0.0000000000000000000000000001") << 28;
    QTest::newRow("largest") << largestText << QByteArray(".") << largestText << 0;
    QTest::newRow("largest negative") << "-" + largestText << QByteArray(".") << "-" + largestText << 0;

    QTest::newRow("E+20") << QByteArray("1E+20") << QByteArray(".") << QByteArray("100000000000000000000")
                          << 0;
    QTest::newRow("E-07") << QByteArray("1.5E-07") << QByteArray(".") << QByteArray("0.00000015") << 8;
    QTest::newRow("E-06 increment") << QByteArray("5.12345678901234E-06") << QByteArray(".")
                                    << QByteArray("0.00000512345678901234") << 20;
    QTest::newRow("lower-case e") << QByteArray("2.5e3") << QByteArray(".") << QByteArray("2500") << 0;
    QTest::newRow("exponent without sign")
        << QByteArray("1.25E1") << QByteArray(".") << QByteArray("12.5") << 1;
    QTest::newRow("exponent keeps places")
        << QByteArray("12.50E-1") << QByteArray(".") << QByteArray("1.25") << 3;
    QTest::newRow("E-28") << QByteArray("1E-28") << QByteArray(".")
                          << QByteArray("0.0000000000000000000000000001") << 28;
    QTest::newRow("largest as E+28") << QByteArray("7.9228162514264337593543950335E+28") << QByteArray(".")
                                     << largestText << 0;
    QTest::newRow("zero with exponent") << QByteArray("0E+5") << QByteArray(".") << QByteArray("0") << 0;
    QTest::newRow("after separator then exponent")
        << QByteArray("5.E2") << QByteArray(".") << QByteArray("500") << 0;
    QTest::newRow(".5E1") << QByteArray(".5E1") << QByteArray(".") << QByteArray("5") << 0;

    QTest::newRow("comma") << QByteArray("3,25") << QByteArray(",") << QByteArray("3.25") << 2;
    QTest::newRow("comma with exponent")
        << QByteArray("-1,5E-07") << QByteArray(",") << QByteArray("-0.00000015") << 8;
    QTest::newRow("two-byte separator") << QByteArray(
        "3\xd9\xab"
        "25") << QByteArray("\xd9\xab") << QByteArray("3.25")
                                        << 2;
    QTest::newRow("word separator") << QByteArray("3dot25") << QByteArray("dot") << QByteArray("3.25") << 2;

    QTest::newRow("leading blanks") << QByteArray("  1.5") << QByteArray(".") << QByteArray("1.5") << 1;
    QTest::newRow("tabs and spaces") << QByteArray("\t 1.5 \t") << QByteArray(".") << QByteArray("1.5") << 1;
    QTest::newRow("blanks around a sign") << QByteArray("  -2  ") << QByteArray(".") << QByteArray("-2") << 0;
}

void TestDecimal::parse()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, separator);
    QFETCH(QByteArray, expected);
    QFETCH(int, scale);

    const auto d = ::parse(text, separator);
    QVERIFY(d);
    QCOMPARE(textOf(*d), expected);
    QCOMPARE(d->scale(), scale);
    QCOMPARE(d->isNegative(), expected.startsWith('-'));
}

void TestDecimal::parseRejects_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("separator");

    QTest::newRow("empty") << QByteArray() << QByteArray(".");
    QTest::newRow("blanks only") << QByteArray(" \t ") << QByteArray(".");
    QTest::newRow("sign only") << QByteArray("-") << QByteArray(".");
    QTest::newRow("separator only") << QByteArray(".") << QByteArray(".");
    QTest::newRow("sign and separator") << QByteArray("+.") << QByteArray(".");
    QTest::newRow("letters") << QByteArray("abc") << QByteArray(".");
    QTest::newRow("trailing letter") << QByteArray("1a") << QByteArray(".");
    QTest::newRow("inf") << QByteArray("inf") << QByteArray(".");
    QTest::newRow("-Infinity") << QByteArray("-Infinity") << QByteArray(".");
    QTest::newRow("nan") << QByteArray("nan") << QByteArray(".");
    QTest::newRow("hex") << QByteArray("0x10") << QByteArray(".");
    QTest::newRow("two separators") << QByteArray("1.2.3") << QByteArray(".");
    QTest::newRow("comma when point") << QByteArray("1,5") << QByteArray(".");
    QTest::newRow("point when comma") << QByteArray("1.5") << QByteArray(",");
    QTest::newRow("grouping") << QByteArray("1,000.5") << QByteArray(".");
    QTest::newRow("grouping with point") << QByteArray("1.000,5") << QByteArray(",");
    QTest::newRow("space grouping") << QByteArray("1 000") << QByteArray(".");
    QTest::newRow("apostrophe grouping") << QByteArray("1'000") << QByteArray(".");
    QTest::newRow("exponent without digits") << QByteArray("1e") << QByteArray(".");
    QTest::newRow("exponent sign only") << QByteArray("1E+") << QByteArray(".");
    QTest::newRow("exponent only") << QByteArray("E5") << QByteArray(".");
    QTest::newRow("separator and exponent") << QByteArray(".E5") << QByteArray(".");
    QTest::newRow("fractional exponent") << QByteArray("1E5.5") << QByteArray(".");
    QTest::newRow("two exponents") << QByteArray("1E5E5") << QByteArray(".");
    QTest::newRow("two signs") << QByteArray("+-1") << QByteArray(".");
    QTest::newRow("double minus") << QByteArray("--1") << QByteArray(".");
    QTest::newRow("blank after sign") << QByteArray("- 1") << QByteArray(".");
    QTest::newRow("trailing sign") << QByteArray("1-") << QByteArray(".");
    QTest::newRow("newline") << QByteArray("1\n") << QByteArray(".");
    QTest::newRow("no-break space") << QByteArray(
        "\xc2\xa0"
        "1") << QByteArray(".");
    QTest::newRow("arabic-indic digits") << QByteArray("\xd9\xa3") << QByteArray(".");
    QTest::newRow("fullwidth digit") << QByteArray("\xef\xbc\x91") << QByteArray(".");
    QTest::newRow("unicode minus") << QByteArray(
        "\xe2\x88\x92"
        "1") << QByteArray(".");
    QTest::newRow("half a two-byte separator") << QByteArray(
        "1\xd9"
        "5") << QByteArray("\xd9\xab");
    QTest::newRow("two-byte separator cut short") << QByteArray("1\xd9") << QByteArray("\xd9\xab");
    QTest::newRow("embedded nul") << QByteArray(
        "1\0"
        "5",
        3) << QByteArray(".");
    QTest::newRow("no separator to match") << QByteArray("1.5") << QByteArray();
}

void TestDecimal::parseRejects()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, separator);

    const auto d = ::parse(text, separator);
    QVERIFY2(!d, d ? d->toText(".").c_str() : "");
}

// Texts with more digits than fit: one correct rounding, half-even, keeping
// as many digits as fit. An empty expectation means the magnitude does not fit.
void TestDecimal::parseRounds_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<int>("scale");

    // Below the 28th place.
    QTest::newRow("29 places") << QByteArray("0.12345678901234567890123456789")
                               << QByteArray("0.1234567890123456789012345679") << 28;
    QTest::newRow("half of 1E-28 to even zero") << "0." + zeros(28) + "5" << QByteArray("0") << 28;
    QTest::newRow("1.5E-28 to even 2E-28") << "0." + zeros(27) + "15"
                                           << "0." + zeros(27) + "2" << 28;
    QTest::newRow("2.5E-28 to even 2E-28") << "0." + zeros(27) + "25"
                                           << "0." + zeros(27) + "2" << 28;
    QTest::newRow("a little above a tie") << "0." + zeros(27) + "25" + zeros(20) + "1"
                                          << "0." + zeros(27) + "3" << 28;
    QTest::newRow("a little below a tie") << "0." + zeros(28) + "4999999999" << QByteArray("0") << 28;
    QTest::newRow("0.6E-28 up") << QByteArray("0.6E-28") << "0." + zeros(27) + "1" << 28;
    QTest::newRow("negative tiny is zero") << QByteArray("-4E-29") << QByteArray("0") << 28;
    QTest::newRow("smallest double") << QByteArray("4.94065645841247E-324") << QByteArray("0") << 28;
    QTest::newRow("1.0 with 40 places") << "1." + zeros(40) << QByteArray("1") << 28;

    // At 29 significant digits.
    QTest::newRow("largest + 0.4") << largestText + ".4" << largestText << 0;
    QTest::newRow("largest + 0.5 overflows") << largestText + ".5" << QByteArray() << 0;
    QTest::newRow("tie below largest to even")
        << QByteArray("79228162514264337593543950334.5") << QByteArray("79228162514264337593543950334") << 0;
    QTest::newRow("just above the tie")
        << QByteArray("79228162514264337593543950334.500000001") << largestText << 0;
    QTest::newRow("tie up to even") << QByteArray("79228162514264337593543950333.5")
                                    << QByteArray("79228162514264337593543950334") << 0;
    QTest::newRow("7.92..5 + 4E-29 stays") << QByteArray("7.92281625142643375935439503354")
                                           << QByteArray("7.9228162514264337593543950335") << 28;
    // Rounds to 2^96 at scale 28, so one place fewer, rounded from the text.
    QTest::newRow("carry to 2^96") << QByteArray("7.92281625142643375935439503355")
                                   << QByteArray("7.922816251426433759354395034") << 27;
    QTest::newRow("carry to 2^96 twice")
        << QByteArray("7922816251426433759354395033.55") << QByteArray("7922816251426433759354395034") << 0;
    QTest::newRow("nines carry to a new digit") << "9." + QByteArray(29, '9') << QByteArray("10") << 27;
    QTest::newRow("8.5 needs 28 digits")
        << QByteArray("8.50000000000000000000000000049") << QByteArray("8.5") << 27;

    // Too large.
    QTest::newRow("2^96") << QByteArray("79228162514264337593543950336") << QByteArray() << 0;
    QTest::newRow("-2^96") << QByteArray("-79228162514264337593543950336") << QByteArray() << 0;
    QTest::newRow("1E+29") << QByteArray("1E+29") << QByteArray() << 0;
    QTest::newRow("8E+28") << QByteArray("8E+28") << QByteArray() << 0;
    QTest::newRow("rounds to 2^96 at scale 0")
        << QByteArray("7.92281625142643375935439503355E+28") << QByteArray() << 0;
    QTest::newRow("1E+39") << QByteArray("1E+39") << QByteArray() << 0;
    QTest::newRow("digits and zeros past 128 bits") << QByteArray("123456789E+35") << QByteArray() << 0;
    QTest::newRow("largest double") << QByteArray("1.79769313486232E+308") << QByteArray() << 0;
}

void TestDecimal::parseRounds()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, expected);
    QFETCH(int, scale);

    const auto d = ::parse(text);
    QCOMPARE(textOf(d), expected);
    if (d) {
        QCOMPARE(d->scale(), scale);
        QCOMPARE(d->isNegative(), expected.startsWith('-'));
    }
}

void TestDecimal::parseLongInputs_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("expected");  // empty: does not fit

    QTest::newRow("10000 leading zeros") << zeros(10000) + "1.5" << QByteArray("1.5");
    QTest::newRow("10000 places of 1/3") << "0." + QByteArray(10000, '3') << "0." + QByteArray(28, '3');
    QTest::newRow("1E-10000 written out") << "0." + zeros(9999) + "1" << QByteArray("0");
    QTest::newRow("tie decided 9000 digits later") << "0." + zeros(28) + "5" + zeros(9000) + "1"
                                                   << "0." + zeros(27) + "1";
    QTest::newRow("exact tie with 9000 zeros") << "0." + zeros(28) + "5" + zeros(9000) << QByteArray("0");
    QTest::newRow("long integer brought down") << "1" + zeros(9999) + "E-9999" << QByteArray("1");
    QTest::newRow("long fraction brought up") << "0." + zeros(9999) + "1E+10000" << QByteArray("1");
    QTest::newRow("long integer") << QByteArray(10000, '9') << QByteArray();
    QTest::newRow("long exponent digits") << "1E+" + zeros(10000) + "2" << QByteArray("100");
    QTest::newRow("E+99999999999") << QByteArray("1E+99999999999") << QByteArray();
    QTest::newRow("E-99999999999") << QByteArray("1E-99999999999") << QByteArray("0");
    QTest::newRow("zero E+99999999999") << QByteArray("0E+99999999999") << QByteArray("0");
    QTest::newRow("zero E-99999999999") << QByteArray("0E-99999999999") << QByteArray("0");
    QTest::newRow("exponent past 64 bits") << QByteArray("1E+9223372036854775808") << QByteArray();
    QTest::newRow("negative exponent past 64 bits")
        << QByteArray("1E-99999999999999999999999999999") << QByteArray("0");
    QTest::newRow("huge exponent on long fraction") << "0." + zeros(9999) + "1E+99999999999" << QByteArray();
}

void TestDecimal::parseLongInputs()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, expected);

    QCOMPARE(textOf(::parse(text)), expected);
}

// Sums, read from and written as texts. An empty expectation means the sum
// does not fit. Each case also runs with the operands swapped.
void TestDecimal::add_data()
{
    QTest::addColumn<QByteArray>("a");
    QTest::addColumn<QByteArray>("b");
    QTest::addColumn<QByteArray>("expected");

    // Exact.
    QTest::newRow("0.1 + 0.2") << QByteArray("0.1") << QByteArray("0.2") << QByteArray("0.3");
    QTest::newRow("tick") << QByteArray("149999.123456789012345678901") << QByteArray("0.0499999999999999")
                          << QByteArray("149999.173456789012345578901");
    QTest::newRow("tick with exponent increment")
        << QByteArray("0.99999") << QByteArray("5.12345678901234E-06")
        << QByteArray("0.99999512345678901234");
    QTest::newRow("29 digits exactly") << QByteArray("1") << "0." + zeros(27) + "1"
                                       << "1." + zeros(27) + "1";
    QTest::newRow("largest by parts")
        << QByteArray("79228162514264337593543950000") << QByteArray("335") << largestText;
    QTest::newRow("up to largest at scale 28")
        << QByteArray("7.9228162514264337593543950334") << "0." + zeros(27) + "1"
        << QByteArray("7.9228162514264337593543950335");
    // Aligned, 34028236692093846346337460743 is 2^128 - 1768211456: the sum
    // passes 128 bits.
    QTest::newRow("aligned sum past 128 bits")
        << QByteArray("34028236692093846346337460743") << QByteArray("0.9999999999")
        << QByteArray("34028236692093846346337460744");
    QTest::newRow("coefficients past 64 bits")
        << QByteArray("18446744073709551615") << QByteArray("1") << QByteArray("18446744073709551616");

    // Mixed signs.
    QTest::newRow("1 - 1") << QByteArray("1") << QByteArray("-1") << QByteArray("0");
    QTest::newRow("0.05 cancels") << QByteArray("-0.05") << QByteArray("0.05") << QByteArray("0");
    QTest::newRow("1E-28 cancels") << QByteArray("1E-28") << QByteArray("-1E-28") << QByteArray("0");
    QTest::newRow("largest cancels") << largestText << "-" + largestText << QByteArray("0");
    QTest::newRow("negative wins") << QByteArray("-1.5") << QByteArray("0.25") << QByteArray("-1.25");
    QTest::newRow("positive wins") << QByteArray("1.5") << QByteArray("-0.25") << QByteArray("1.25");
    QTest::newRow("both negative") << QByteArray("-1.5") << QByteArray("-0.25") << QByteArray("-1.75");
    QTest::newRow("borrow past 64 bits")
        << QByteArray("18446744073709551616") << QByteArray("-0.5") << QByteArray("18446744073709551615.5");

    // Rounded at 29 significant digits.
    QTest::newRow("largest + 0.4") << largestText << QByteArray("0.4") << largestText;
    QTest::newRow("largest + 0.499..") << largestText << "0.4" + QByteArray(27, '9') << largestText;
    QTest::newRow("largest - 0.5 to even")
        << largestText << QByteArray("-0.5") << QByteArray("79228162514264337593543950334");
    QTest::newRow("tie down to even") << QByteArray("79228162514264337593543950334") << QByteArray("0.5")
                                      << QByteArray("79228162514264337593543950334");
    QTest::newRow("tie up to even") << QByteArray("79228162514264337593543950333") << QByteArray("0.5")
                                    << QByteArray("79228162514264337593543950334");
    QTest::newRow("short of the tie by 1E-28")
        << QByteArray("79228162514264337593543950334") << "0.4" + QByteArray(27, '9')
        << QByteArray("79228162514264337593543950334");
    QTest::newRow("1E28 + 0.5 to even") << "1" + zeros(28) << QByteArray("0.5") << "1" + zeros(28);
    QTest::newRow("1E28 + 1.5 to even") << "1" + zeros(28) << QByteArray("1.5") << "1" + zeros(27) + "2";
    QTest::newRow("1E28 - 0.5 carries") << "1" + zeros(28) << QByteArray("-0.5") << "1" + zeros(28);
    QTest::newRow("1E28 - 0.6") << "1" + zeros(28) << QByteArray("-0.6") << QByteArray(28, '9');
    QTest::newRow("1E-28 lost against 8") << QByteArray("8") << "0." + zeros(27) + "1" << QByteArray("8");
    QTest::newRow("5E-28 tie against 8") << QByteArray("8") << "0." + zeros(27) + "5" << QByteArray("8");
    QTest::newRow("1.5E-27 tie against 8") << QByteArray("8") << "0." + zeros(26) + "15"
                                           << "8." + zeros(26) + "2";
    QTest::newRow("scale 28 against largest") << largestText << "0." + zeros(27) + "1" << largestText;
    QTest::newRow("sticky 27 places down") << QByteArray("79228162514264337593543950334")
                                           << QByteArray("0.5000000000000000000000000001") << largestText;
    // The sum rounds to 2^96 at scale 28: one place fewer, still one rounding.
    QTest::newRow("carry to 2^96") << QByteArray("7.9228162514264337593543950335") << "0." + zeros(27) + "1"
                                   << QByteArray("7.922816251426433759354395034");
    QTest::newRow("carry to 2^96 from below")
        << QByteArray("7.9228162514264337593543950335") << QByteArray("-0.0000000000000000000000000001")
        << QByteArray("7.9228162514264337593543950334");
    QTest::newRow("carry to 2^96 then round again")
        << QByteArray("7922816251426433759354395033.5") << QByteArray("0.05")
        << QByteArray("7922816251426433759354395034");

    // Too large.
    QTest::newRow("largest + 0.5") << largestText << QByteArray("0.5") << QByteArray();
    QTest::newRow("largest + 1") << largestText << QByteArray("1") << QByteArray();
    QTest::newRow("largest + largest") << largestText << largestText << QByteArray();
    QTest::newRow("negative largest - 0.5") << "-" + largestText << QByteArray("-0.5") << QByteArray();
    QTest::newRow("largest + tiny still fits")
        << largestText << QByteArray("0.0000000000000000000000000001") << largestText;
}

void TestDecimal::add()
{
    QFETCH(QByteArray, a);
    QFETCH(QByteArray, b);
    QFETCH(QByteArray, expected);

    const auto x = ::parse(a);
    const auto y = ::parse(b);
    QVERIFY(x && y);
    verifySum(Decimal::add(*x, *y), Decimal::add(*y, *x), expected);
}

// The accumulator as the program runs it: text in, add, text out, repeated.
void TestDecimal::accumulates_data()
{
    QTest::addColumn<QByteArray>("start");
    QTest::addColumn<QByteArray>("step");
    QTest::addColumn<int>("count");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("twenty times 0.05") << QByteArray("0") << QByteArray("0.05") << 20 << QByteArray("1");
    QTest::newRow("ten times 0.1") << QByteArray("0") << QByteArray("0.1") << 10 << QByteArray("1");
    QTest::newRow("twenty times -0.05") << QByteArray("0") << QByteArray("-0.05") << 20 << QByteArray("-1");
    QTest::newRow("back to zero") << QByteArray("1") << QByteArray("-0.05") << 20 << QByteArray("0");
    QTest::newRow("exponent steps") << QByteArray("0") << QByteArray("1.5E-07") << 1000
                                    << QByteArray("0.00015");
    QTest::newRow("steps of 1E-28 on 1")
        << QByteArray("1") << QByteArray("1E-28") << 100 << "1." + zeros(25) + "1";
}

void TestDecimal::accumulates()
{
    QFETCH(QByteArray, start);
    QFETCH(QByteArray, step);
    QFETCH(int, count);
    QFETCH(QByteArray, expected);

    std::string text = start.toStdString();
    for (int i = 0; i < count; ++i) {
        const auto x = Decimal::parse(text, ".");
        const auto y = ::parse(step);
        QVERIFY(x && y);
        const auto sum = Decimal::add(*x, *y);
        QVERIFY(sum);
        sum->toText(".", text);
    }
    QCOMPARE(QByteArray::fromStdString(text), expected);
}

void TestDecimal::toText_data()
{
    QTest::addColumn<QByteArray>("text");  // read with '.'
    QTest::addColumn<QByteArray>("separator");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("zero") << QByteArray("0") << QByteArray(".") << QByteArray("0");
    QTest::newRow("zero with places") << QByteArray("0.000") << QByteArray(",") << QByteArray("0");
    QTest::newRow("1E-28") << QByteArray("1E-28") << QByteArray(".")
                           << QByteArray("0.0000000000000000000000000001");
    QTest::newRow("-1E-28") << QByteArray("-1E-28") << QByteArray(".")
                            << QByteArray("-0.0000000000000000000000000001");
    QTest::newRow("trailing zeros dropped") << QByteArray("1.500") << QByteArray(".") << QByteArray("1.5");
    QTest::newRow("separator dropped") << QByteArray("100.000") << QByteArray(".") << QByteArray("100");
    QTest::newRow("integer zeros kept") << QByteArray("100") << QByteArray(".") << QByteArray("100");
    QTest::newRow("1E+28") << QByteArray("1E+28") << QByteArray(".") << "1" + zeros(28);
    QTest::newRow("zeros inside the low 19 digits")
        << QByteArray("10000000000000000000.5") << QByteArray(".") << QByteArray("10000000000000000000.5");
    QTest::newRow("2^64") << QByteArray("18446744073709551616") << QByteArray(".")
                          << QByteArray("18446744073709551616");
    QTest::newRow("largest at scale 28") << QByteArray("7.9228162514264337593543950335") << QByteArray(".")
                                         << QByteArray("7.9228162514264337593543950335");
    QTest::newRow("rounded at scale 28, negative")
        << QByteArray("-0.79228162514264337593543950335") << QByteArray(".")
        << QByteArray("-0.7922816251426433759354395034");
    QTest::newRow("comma") << QByteArray("-0.5") << QByteArray(",") << QByteArray("-0,5");
    QTest::newRow("two-byte separator") << QByteArray("12.34") << QByteArray("\xd9\xab")
                                        << QByteArray(
                                               "12\xd9\xab"
                                               "34");
}

void TestDecimal::toText()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, separator);
    QFETCH(QByteArray, expected);

    const auto d = ::parse(text);
    QVERIFY(d);
    QCOMPARE(textOf(*d, separator.toStdString()), expected);
}

// The writer into an existing string replaces its contents and, when the
// string already has room, writes in place.
void TestDecimal::toTextReusesTheBuffer()
{
    std::string out(100, 'x');
    out.assign("junk that is longer than any number the type writes, by far");
    const auto* const data = out.data();
    const auto capacity = out.capacity();
    for (const char* text : {"-0.0000000000000000000000000001", "79228162514264337593543950335", "0", "-1.25",
                             "149999.123456789012345678901"}) {
        const auto d = Decimal::parse(text, ".");
        QVERIFY(d);
        d->toText(".", out);
        QCOMPARE(QByteArray::fromStdString(out), QByteArray(text));
        QCOMPARE(static_cast<const void*>(out.data()), static_cast<const void*>(data));
        QCOMPARE(out.capacity(), capacity);
    }
}

void TestDecimal::largest()
{
    // The largest magnitude the type holds: every bit of the coefficient
    // set, at scale 0, however it is written.
    const Decimal positive = *Decimal::parse(largestText.toStdString(), ".");
    QCOMPARE(textOf(positive), largestText);
    QCOMPARE(positive.scale(), 0);
    QCOMPARE(positive.coefficientLow(), ~std::uint64_t(0));
    QCOMPARE(positive.coefficientHigh(), ~std::uint32_t(0));
    QVERIFY(Decimal::parse("7.9228162514264337593543950335E+28", ".") == positive);

    const Decimal negative = *Decimal::parse("-" + largestText.toStdString(), ".");
    QVERIFY(negative.isNegative());
    QCOMPARE(textOf(negative), "-" + largestText);
    QVERIFY(!Decimal::add(negative, *Decimal::parse("-1", ".")));
    QCOMPARE(Decimal::add(negative, positive)->toText("."), std::string("0"));
}

// Random texts and sums, checked against the digit-string reference: the
// whole representation (coefficient, scale, sign) and the text written.
void TestDecimal::matchesReference()
{
    RandomDigits random(20240611);

    // Reading: up to 45 digits anywhere around the separator, optional exponent.
    for (int i = 0; i < 20000; ++i) {
        const std::string digits =
            (random.below(5) == 0 ? std::string(std::size_t(random.below(30)), '0') : "")
            + random.digits(1 + random.below(45));
        const int integerDigits = random.below(int(digits.size()) + 1);
        const bool negative = random.below(2) == 0;
        std::string text = (negative ? "-" : "") + digits.substr(0, std::size_t(integerDigits));
        if (integerDigits < int(digits.size()) || random.below(2) == 0)
            text += "." + digits.substr(std::size_t(integerDigits));
        long exponent = 0;
        if (random.below(2) == 0) {
            exponent = random.below(81) - 40;
            text += (random.below(2) == 0 ? "E" : "e") + std::to_string(exponent);
        }
        const long fractionDigits = long(digits.size()) - integerDigits - exponent;

        const auto expected = reference::fit(digits, fractionDigits, negative);
        const auto actual = Decimal::parse(text, ".");
        QVERIFY2(bool(actual) == bool(expected), text.c_str());
        if (actual) {
            QVERIFY2(reference::of(*actual) == *expected, text.c_str());
            QCOMPARE(actual->toText("."), reference::text(*expected));
        }
    }

    // Adding: random coefficients at random scales, often near the largest
    // coefficient or at equal scales, so that rounding and overflow are common.
    auto randomValue = [&]() {
        for (;;) {
            std::string digits =
                random.below(4) == 0 ? largestText.left(20 + random.below(10)).toStdString() : "";
            digits += random.digits(1 + random.below(29));
            digits = reference::trimmed(digits.substr(0, std::min<std::size_t>(digits.size(), 29)));
            if (reference::compare(digits, reference::coefficientEnd) < 0)
                return reference::Fitted{digits, random.below(29), digits != "0" && random.below(2) == 0};
        }
    };
    for (int i = 0; i < 20000; ++i) {
        const reference::Fitted a = randomValue();
        reference::Fitted b = randomValue();
        if (random.below(3) == 0)
            b.scale = a.scale;
        const auto x = Decimal::parse(
            std::string(a.negative ? "-" : "") + a.coefficient + "E-" + std::to_string(a.scale), ".");
        const auto y = Decimal::parse(
            std::string(b.negative ? "-" : "") + b.coefficient + "E-" + std::to_string(b.scale), ".");
        QVERIFY(x && y);
        QVERIFY(reference::of(*x) == a);
        QVERIFY(reference::of(*y) == b);

        const auto expected = reference::add(a, b);
        const auto actual = Decimal::add(*x, *y);
        const std::string what = reference::text(a) + " + " + reference::text(b);
        QVERIFY2(bool(actual) == bool(expected), what.c_str());
        if (actual) {
            QVERIFY2(reference::of(*actual) == *expected, (what + " = " + actual->toText(".")).c_str());
            QCOMPARE(actual->toText("."), reference::text(*expected));
        }
    }
}

void TestDecimal::fromParts_data()
{
    QTest::addColumn<QByteArray>("coefficient");  // decimal digits
    QTest::addColumn<int>("scale");
    QTest::addColumn<bool>("negative");
    QTest::addColumn<QByteArray>("expected");  // the same value as parse() reads it; empty for none

    QTest::newRow("0.50") << QByteArray("50") << 2 << false << QByteArray("0.50");
    QTest::newRow("negative") << QByteArray("125") << 1 << true << QByteArray("-12.5");
    QTest::newRow("zero is never negative") << QByteArray("0") << 3 << true << QByteArray("0.000");
    QTest::newRow("the largest") << largestText << 0 << false << largestText;
    QTest::newRow("the finest") << QByteArray("1") << 28 << false << QByteArray("1E-28");
    QTest::newRow("2^96") << QByteArray("79228162514264337593543950336") << 0 << false << QByteArray();
    QTest::newRow("scale 29") << QByteArray("1") << 29 << false << QByteArray();
    QTest::newRow("scale -1") << QByteArray("1") << -1 << false << QByteArray();
}

// A value built from its parts is the one parse() reads from its text,
// scale included; parts the type cannot hold give none.
void TestDecimal::fromParts()
{
    QFETCH(QByteArray, coefficient);
    QFETCH(int, scale);
    QFETCH(bool, negative);
    QFETCH(QByteArray, expected);
    Decimal::Coefficient c = 0;
    for (const char digit : coefficient)
        c = c * 10 + Decimal::Coefficient(digit - '0');
    const std::optional<Decimal> built = Decimal::fromParts(c, scale, negative);
    QCOMPARE(built.has_value(), !expected.isEmpty());
    if (built) {
        QVERIFY(*built == *::parse(expected));
        QVERIFY(!(built->isNegative() && textOf(*built) == "0"));
    }
}

void TestDecimal::toDouble_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<double>("expected");

    QTest::newRow("zero") << QByteArray("0") << 0.0;
    QTest::newRow("negative") << QByteArray("-12.5") << -12.5;
    QTest::newRow("0.1") << QByteArray("0.1") << 0.1;
    QTest::newRow("the largest") << largestText << 7.9228162514264337593543950335e28;
    QTest::newRow("the finest") << QByteArray("1E-28") << 1e-28;
    QTest::newRow("a velocity") << QByteArray("299995.359041655166111677") << 299995.359041655166111677;
    // 2^53 + 1 lies halfway between two doubles: the even one; a digit
    // beyond the halfway point goes up.
    QTest::newRow("tie to even") << QByteArray("9007199254740993") << 9007199254740992.0;
    QTest::newRow("above the tie") << QByteArray("9007199254740993.000000000001") << 9007199254740994.0;
    QTest::newRow("below the tie") << QByteArray("9007199254740992.999999999999") << 9007199254740992.0;
}

void TestDecimal::toDouble()
{
    QFETCH(QByteArray, text);
    QFETCH(double, expected);
    const double x = ::parse(text)->toDouble();
    QCOMPARE(std::bit_cast<std::uint64_t>(x), std::bit_cast<std::uint64_t>(expected));
}

// The double is what the text the value writes reads as, bit for bit, for
// every kind of value: whole, with places, up to 29 digits, near the largest.
void TestDecimal::toDoubleIsWhatTheTextReads()
{
    RandomDigits random(1911);
    tessivarne::NumberLocale comma;
    comma.decimalSeparator = ",";
    for (int i = 0; i < 100000; ++i) {
        std::string digits = random.below(8) == 0 ? largestText.left(random.below(29)).toStdString() : "";
        digits += random.digits(1 + random.below(29));
        digits.resize(std::min<std::size_t>(digits.size(), 29));
        const std::string text =
            (random.below(2) ? "-" : "") + digits + "E-" + std::to_string(random.below(29));
        const std::optional<Decimal> d = Decimal::parse(text, ",");
        if (!d)
            continue;  // 2^96 or more
        const std::string written = d->toText(",");
        const tessivarne::Reading reading = tessivarne::parseNumber(written, comma);
        QVERIFY2(reading.ok(), written.c_str());
        QVERIFY2(std::bit_cast<std::uint64_t>(d->toDouble()) == std::bit_cast<std::uint64_t>(reading.value),
                 written.c_str());
    }
}

// Sums of texts, added exactly and rounded once: texts the type holds only
// rounded (more than 28 places, more than 29 digits, 2^96 or more) are not
// rounded before they are added. An empty expectation means the sum does not
// fit. Each case also runs with the texts swapped.
void TestDecimal::sumOf_data()
{
    QTest::addColumn<QByteArray>("a");
    QTest::addColumn<QByteArray>("b");
    QTest::addColumn<QByteArray>("expected");

    // 9.41111477901476E-22 read alone is ...9411115 at 28 places; 8 plus that
    // rounds again, at 27 places, to ...941112.
    QTest::newRow("8 + 36 places") << QByteArray("8") << QByteArray("9.41111477901476E-22")
                                   << QByteArray("8.000000000000000000000941111");
    QTest::newRow("-8 - 36 places") << QByteArray("-8") << QByteArray("-9.41111477901476E-22")
                                    << QByteArray("-8.000000000000000000000941111");
    QTest::newRow("-8 + 36 places") << QByteArray("-8") << QByteArray("9.41111477901476E-22")
                                    << QByteArray("-7.999999999999999999999058889");
    QTest::newRow("8 - 36 places") << QByteArray("8") << QByteArray("-9.41111477901476E-22")
                                   << QByteArray("7.999999999999999999999058889");

    // Ties. The tail past the 28th place decides, also where it would have
    // been rounded away first.
    QTest::newRow("just above a tie")
        << QByteArray("79228162514264337593543950334") << "0.5" + zeros(30) + "1" << largestText;
    QTest::newRow("a tie written with 32 places, to even")
        << QByteArray("79228162514264337593543950334") << "0.5" + zeros(31)
        << QByteArray("79228162514264337593543950334");
    QTest::newRow("a tie written with 31 places, up to even")
        << QByteArray("79228162514264337593543950333") << "0.5" + zeros(30)
        << QByteArray("79228162514264337593543950334");
    // 0.1...015 alone is a tie at 28 places, to even ...02; the other text
    // puts the sum below it.
    QTest::newRow("a tie broken by the other text")
        << QByteArray("0.10000000000000000000000000015") << QByteArray("-0.00000000000000000000000000000001")
        << QByteArray("0.1000000000000000000000000001");

    // Cancellation.
    QTest::newRow("cancels to below the last place")
        << QByteArray("1.00000000000000000000000000000000001") << QByteArray("-1") << QByteArray("0");
    QTest::newRow("cancels past 29 digits")
        << QByteArray("12345678901234567890.1234567890123") << QByteArray("-0.1234567890123")
        << QByteArray("12345678901234567890");
    QTest::newRow("2^96 brought back into the type")
        << QByteArray("79228162514264337593543950336") << QByteArray("-1") << largestText;
    QTest::newRow("1E+40 cancels") << QByteArray("1E+40") << QByteArray("-1E+40") << QByteArray("0");
    QTest::newRow("long texts cancel exactly") << "-0." + QByteArray(40, '3') + "7"
                                               << "0." + QByteArray(40, '3') + "7" << QByteArray("0");

    // Far apart in magnitude.
    QTest::newRow("a tie pushed up from 1E-1000")
        << QByteArray("79228162514264337593543950334.5") << QByteArray("1E-1000") << largestText;
    QTest::newRow("a tie pushed down from 1E-1000")
        << QByteArray("79228162514264337593543950334.5") << QByteArray("-1E-1000")
        << QByteArray("79228162514264337593543950334");
    QTest::newRow("5 less 1E-1000") << QByteArray("5") << QByteArray("-1E-1000") << QByteArray("5");
    QTest::newRow("1E+20 and 1E-1000")
        << QByteArray("1E+20") << QByteArray("1E-1000") << QByteArray("100000000000000000000");
    QTest::newRow("1E-99999999999 decides a tie")
        << QByteArray("79228162514264337593543950334.5") << QByteArray("1E-99999999999") << largestText;
    QTest::newRow("two far below the last place")
        << QByteArray("3E-1000") << QByteArray("-7E-2000") << QByteArray("0");

    // Carries.
    QTest::newRow("nines carry past the type")
        << "9." + QByteArray(28, '9') << QByteArray("1E-100") << QByteArray("10");
    QTest::newRow("thirds and two-thirds")
        << "0." + QByteArray(40, '3') << "0." + QByteArray(40, '6') << QByteArray("1");

    // Too large.
    QTest::newRow("1E+40 + 1") << QByteArray("1E+40") << QByteArray("1") << QByteArray();
    QTest::newRow("2^96 + 0.1") << QByteArray("79228162514264337593543950336") << QByteArray("0.1")
                                << QByteArray();
    QTest::newRow("an exponent at its limit")
        << QByteArray("1E+1000000000000000") << QByteArray("-1E+1000000000000000") << QByteArray();

    // Both exact: the usual sum.
    QTest::newRow("tick") << QByteArray("149999.123456789012345678901") << QByteArray("0.0499999999999999")
                          << QByteArray("149999.173456789012345578901");
    QTest::newRow("exact, rounded at 29 digits")
        << QByteArray("79228162514264337593543950333") << QByteArray("0.5")
        << QByteArray("79228162514264337593543950334");
}

void TestDecimal::sumOf()
{
    QFETCH(QByteArray, a);
    QFETCH(QByteArray, b);
    QFETCH(QByteArray, expected);

    for (const char* separator : {".", ","}) {
        QByteArray x = a, y = b;
        x.replace('.', separator);
        y.replace('.', separator);
        verifySum(Decimal::sumOf(x.toStdString(), y.toStdString(), separator),
                  Decimal::sumOf(y.toStdString(), x.toStdString(), separator), expected);
        if (QTest::currentTestFailed())
            return;
    }
}

// Random texts (up to 45 digits, exponents near and far, often cancelling),
// summed and checked against the digit-string reference's one rounding of
// the exact sum: coefficient, scale and sign.
void TestDecimal::sumOfMatchesReference()
{
    RandomDigits random(1561);
    struct Operand {
        std::string digits;
        long fraction;
        bool negative;
        std::string text;
    };
    auto written = [&](std::string digits, long fraction, bool negative) {
        // The same value in one of several forms: plain, or with an exponent.
        std::string text = digits;
        if (random.below(2) == 0 || fraction < 0 || fraction > 60) {
            text += "E" + std::to_string(-fraction);
        } else {
            if (std::size_t(fraction) >= text.size())
                text.insert(0, std::size_t(fraction) - text.size() + 1, '0');
            text.insert(text.size() - std::size_t(fraction), ".");
        }
        return Operand{digits, fraction, negative, (negative ? "-" : "") + text};
    };
    for (int i = 0; i < 20000; ++i) {
        const int kind = random.below(6);
        const long aFraction = kind == 0 ? random.below(601) - 300 : random.below(81) - 30;
        const Operand a = written(random.digits(1 + random.below(45)), aFraction, random.below(2) == 0);
        Operand b;
        if (kind == 1) {
            // Nearly the negative of a: the same digits with another tail.
            std::string digits = a.digits;
            const std::size_t tail = std::size_t(random.below(int(digits.size()) + 1));
            digits.replace(digits.size() - tail, tail, random.digits(int(tail)));
            b = written(digits + random.digits(random.below(4)), a.fraction + random.below(4), !a.negative);
        } else {
            const long bFraction = kind == 2 ? random.below(601) - 300 : random.below(81) - 30;
            b = written(random.digits(1 + random.below(45)), bFraction, random.below(2) == 0);
        }

        const auto expected =
            reference::sumExactly(a.digits, a.fraction, a.negative, b.digits, b.fraction, b.negative);
        const auto actual = Decimal::sumOf(a.text, b.text, ".");
        const std::string what = a.text + " + " + b.text;
        QVERIFY2(bool(actual) == bool(expected), what.c_str());
        if (actual) {
            QVERIFY2(reference::of(*actual) == *expected, (what + " = " + actual->toText(".")).c_str());
            QCOMPARE(actual->toText("."), reference::text(*expected));
        }
    }
}

QTEST_APPLESS_MAIN(TestDecimal)
#include "tst_decimal.moc"
