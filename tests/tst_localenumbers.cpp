// Number text in the locale's conventions: locales by name and from the
// environment, strict reading, and the two writers checked against the C
// library's printf and strtod.

#include "numbers/DisplayNumbers.h"
#include "numbers/LocaleNumbers.h"
#include "platform/UserLocale.h"

#include <QtTest>

#include <algorithm>
#include <bit>
#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>

using namespace tessivarne;

namespace tessivarne {
// How QtTest prints a ReadError in a failure.
char* toString(ReadError error)
{
    switch (error) {
    case ReadError::None:
        return qstrdup("None");
    case ReadError::NotANumber:
        return qstrdup("NotANumber");
    case ReadError::OutOfRange:
        return qstrdup("OutOfRange");
    }
    return qstrdup("?");
}
}  // namespace tessivarne

namespace {

NumberLocale named(const QString& name)
{
    NumberLocale locale;
    const bool known = numberLocaleNamed(name.toStdString(), locale);
    if (!known)
        qFatal("locale %s is not known to Qt", qPrintable(name));
    return locale;
}

// A double in C's exact hexadecimal form, for comparisons that are exact
// (QCOMPARE on doubles is fuzzy) and tell -0.0 from 0.0. (QString::asprintf
// has no "%a".)
QByteArray bits(double x)
{
    char text[64];
    std::snprintf(text, sizeof text, "%a", x);
    return text;
}

// std::string as QtTest prints it in a failure.
QByteArray shown(const std::string& text)
{
    return QByteArray::fromStdString(text);
}

std::string bytes(const QByteArray& text)
{
    return std::string(text.constData(), static_cast<size_t>(text.size()));
}

std::string printfText(const char* format, int precision, double x)
{
    std::string text(static_cast<size_t>(precision) + 400, '\0');
    const int n = std::snprintf(text.data(), text.size(), format, precision, x);
    text.resize(static_cast<size_t>(n));
    return text;
}

// printf's text with another separator in place of '.'.
std::string withSeparator(std::string text, const std::string& separator)
{
    if (const auto dot = text.find('.'); dot != std::string::npos)
        text.replace(dot, 1, separator);
    return text;
}

// A text in the locale's form with '.' in place of its separator, for strtod.
std::string withPoint(std::string text, const std::string& separator)
{
    if (const auto at = text.find(separator); at != std::string::npos)
        text.replace(at, separator.size(), ".");
    return text;
}

// A random finite double drawn from one of several families, weighted toward
// the places where formatting and reading are easiest to get wrong.
double randomDouble(std::mt19937_64& rng)
{
    auto uniform = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    const double sign = (rng() & 1) ? -1.0 : 1.0;
    switch (uniform(0, 8)) {
    case 0: {  // any bit pattern
        double x;
        do {
            x = std::bit_cast<double>(rng());
        } while (!std::isfinite(x));
        return x;
    }
    case 1:  // the whole exponent range, log-uniform
        return sign * std::ldexp(static_cast<double>(rng() >> 11), uniform(-1074 - 52, 1023 - 52));
    case 2: {  // around the powers of ten where the written form or the rounding changes
        static const int edges[] = {-12, -10, -9, -8, -7, -6, 14, 15, 16, 17, 21, 22, 23, 25, 38, 39};
        const int k = edges[uniform(0, static_cast<int>(std::size(edges)) - 1)];
        return sign * std::pow(10.0, k) * std::uniform_real_distribution<double>(0.5, 5.0)(rng);
    }
    case 3: {  // short decimals: their doubles sit next to decimal ties
        char text[64];
        std::snprintf(text, sizeof text, "%llue%d",
                      static_cast<unsigned long long>(rng() % 100000000000000000ull), uniform(-30, 10));
        return sign * std::strtod(text, nullptr);
    }
    case 4:  // few significant bits: exact decimal ties
        return sign * std::ldexp(static_cast<double>((rng() & 0xfffff) | 1), uniform(-70, 70));
    case 5:  // integers
        return sign * static_cast<double>(rng() >> uniform(0, 63));
    case 6:  // subnormals
        return sign * std::ldexp(static_cast<double>(rng() >> 12), -1074);
    case 7: {  // neighbours of powers of ten
        const double p = std::pow(10.0, uniform(-30, 30));
        return sign * (rng() & 1 ? std::nextafter(p, 0.0) : std::nextafter(p, 1e300));
    }
    default:  // values of the size the program shows
        return sign * std::uniform_real_distribution<double>(0.0, 1e6)(rng);
    }
}

}  // namespace

class TestLocaleNumbers : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void userLocaleIsTheEnvironments();
    void localeByName_data();
    void localeByName();
    void localesWithDigitsOfTheirOwn_data();
    void localesWithDigitsOfTheirOwn();
    void currentLocaleIsUsedAfterSetCurrent();

    void readsNumbers_data();
    void readsNumbers();
    void readsTheLocalesOwnDigits_data();
    void readsTheLocalesOwnDigits();
    void rejectsWhatIsNotANumber_data();
    void rejectsWhatIsNotANumber();
    void outOfRange_data();
    void outOfRange();
    void readsLongTextsExactly_data();
    void readsLongTextsExactly();
    void readingMatchesStrtod();
    void readsLongPlainTextsAtMidpoints();

    void formatSignificant_data();
    void formatSignificant();
    void formatSignificantMatchesPrintf();
    void roundSignificant_data();
    void roundSignificant();
    void roundSignificantIsPrintfsDigits();
    void roundTrip();

    void writesInPlace();
};

void TestLocaleNumbers::initTestCase()
{
    // The references come from printf and strtod in the "C" locale.
    std::setlocale(LC_ALL, "C");
}

// main() below sets LC_NUMERIC=de_DE and LANG=en_US before Qt reads them.
void TestLocaleNumbers::userLocaleIsTheEnvironments()
{
    QCOMPARE(shown(NumberLocale::current().decimalSeparator), ".");
    QCOMPARE(shown(userNumberLocale().decimalSeparator), ",");
    NumberLocale::setCurrent(userNumberLocale());
    std::string text;
    tessivarne::formatSignificant(0.8, 15, NumberLocale::current(), text);
    QCOMPARE(shown(text), "0,8");
}

void TestLocaleNumbers::localeByName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("known");
    QTest::addColumn<QByteArray>("separator");
    QTest::addColumn<QByteArray>("minus");

    QTest::newRow("de_DE") << "de_DE" << true << QByteArray(",") << QByteArray("-");
    QTest::newRow("en_US") << "en_US" << true << QByteArray(".") << QByteArray("-");
    QTest::newRow("codeset") << "de_DE.UTF-8" << true << QByteArray(",") << QByteArray("-");
    QTest::newRow("modifier") << "de_DE@euro" << true << QByteArray(",") << QByteArray("-");
    QTest::newRow("C") << "C" << true << QByteArray(".") << QByteArray("-");
    QTest::newRow("POSIX") << "POSIX" << true << QByteArray(".") << QByteArray("-");
    QTest::newRow("C.UTF-8") << "C.UTF-8" << true << QByteArray(".") << QByteArray("-");
    QTest::newRow("two-byte separator") << "ar_EG" << true << QByteArray("\u066B") << QByteArray("\u061C-");
    QTest::newRow("U+2212 minus") << "sv_SE" << true << QByteArray(",") << QByteArray("\u2212");
    QTest::newRow("marked minus") << "fa_IR" << true << QByteArray("\u066B") << QByteArray("\u200E\u2212");
    QTest::newRow("unknown") << "xx_YY" << false << QByteArray() << QByteArray();
    QTest::newRow("empty") << "" << false << QByteArray() << QByteArray();
    QTest::newRow("junk") << "not a locale" << false << QByteArray() << QByteArray();
    QTest::newRow("C-like junk") << "Cx" << false << QByteArray() << QByteArray();
}

void TestLocaleNumbers::localeByName()
{
    QFETCH(QString, name);
    QFETCH(bool, known);
    QFETCH(QByteArray, separator);
    QFETCH(QByteArray, minus);

    NumberLocale locale;
    locale.decimalSeparator = "untouched";
    locale.minusSign = "untouched";
    QCOMPARE(numberLocaleNamed(name.toStdString(), locale), known);
    QCOMPARE(shown(locale.decimalSeparator), known ? separator : QByteArray("untouched"));
    QCOMPARE(shown(locale.minusSign), known ? minus : QByteArray("untouched"));
}

// The digits a locale reads besides the ASCII ones, and the separator it
// reads besides its own, as the platform's locale data give them.
void TestLocaleNumbers::localesWithDigitsOfTheirOwn_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("ownZero");
    QTest::addColumn<QByteArray>("otherSeparator");

    QTest::newRow("de_DE") << "de_DE" << QByteArray() << QByteArray();
    QTest::newRow("en_US") << "en_US" << QByteArray() << QByteArray();
    QTest::newRow("sv_SE") << "sv_SE" << QByteArray() << QByteArray();
    QTest::newRow("ar_MA, Latin digits") << "ar_MA" << QByteArray() << QByteArray();
    QTest::newRow("ar_EG") << "ar_EG" << QByteArray("\u0660") << QByteArray(".");
    QTest::newRow("fa_IR") << "fa_IR" << QByteArray("\u06F0") << QByteArray(".");
    QTest::newRow("ps_AF") << "ps_AF" << QByteArray("\u06F0") << QByteArray(".");
    QTest::newRow("bn_BD, the point its own") << "bn_BD" << QByteArray("\u09E6") << QByteArray();
}

void TestLocaleNumbers::localesWithDigitsOfTheirOwn()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, ownZero);
    QFETCH(QByteArray, otherSeparator);
    const NumberLocale locale = named(name);
    QCOMPARE(shown(locale.ownZero), ownZero);
    QCOMPARE(shown(locale.otherSeparator), otherSeparator);
    // Written as before: ASCII digits and the locale's separator.
    std::string text;
    tessivarne::formatSignificant(-12.5, 15, locale, text);
    QCOMPARE(shown(text), "-12" + shown(locale.decimalSeparator) + "5");
}

void TestLocaleNumbers::currentLocaleIsUsedAfterSetCurrent()
{
    std::string text;
    NumberLocale::setCurrent(named("en_US"));
    tessivarne::formatSignificant(0.8, 15, NumberLocale::current(), text);
    QCOMPARE(shown(text), "0.8");
    QVERIFY(parseNumber("0,8", NumberLocale::current()).error == ReadError::NotANumber);

    NumberLocale::setCurrent(named("de_DE"));
    tessivarne::formatSignificant(0.8, 15, NumberLocale::current(), text);
    QCOMPARE(shown(text), "0,8");
    const Reading reading = parseNumber("0,8", NumberLocale::current());
    QVERIFY(reading.ok());
    QCOMPARE(bits(reading.value), bits(0.8));
}

void TestLocaleNumbers::readsNumbers_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<double>("expected");

    // The separator of each locale.
    QTest::newRow("de comma") << "de_DE" << QByteArray("0,8") << 0.8;
    QTest::newRow("en point") << "en_US" << QByteArray("0.8") << 0.8;
    QTest::newRow("ar two-byte separator") << "ar_EG" << QByteArray("0\u066B5") << 0.5;
    QTest::newRow("ar separator and exponent") << "ar_EG" << QByteArray("1\u066B25E-2") << 0.0125;

    // Signs, blanks and the forms around the separator.
    QTest::newRow("blanks") << "en_US" << QByteArray(" \t-1.5e3\t ") << -1500.0;
    QTest::newRow("plus") << "en_US" << QByteArray("+2") << 2.0;
    QTest::newRow("no integer digits") << "de_DE" << QByteArray(",5") << 0.5;
    QTest::newRow("no fraction digits") << "de_DE" << QByteArray("5,") << 5.0;
    QTest::newRow("separator then exponent") << "en_US" << QByteArray("1.e2") << 100.0;
    QTest::newRow("leading zeros") << "en_US" << QByteArray("000012.50") << 12.5;
    QTest::newRow("zero with 30 places") << "de_DE" << QByteArray("0," + QByteArray(30, '0')) << 0.0;
    QTest::newRow("zero with 20 digits") << "de_DE" << QByteArray(20, '0') << 0.0;
    QTest::newRow("negative zero with 25 places")
        << "de_DE" << QByteArray("-0," + QByteArray(25, '0')) << -0.0;
    QTest::newRow("exponent signs") << "en_US" << QByteArray("25E+01") << 250.0;
    QTest::newRow("exponent zero") << "en_US" << QByteArray("7e-0") << 7.0;
    QTest::newRow("U+2212 minus") << "sv_SE" << QByteArray("\u22123,5") << -3.5;
    QTest::newRow("U+2212 in the exponent") << "sv_SE" << QByteArray("1e\u22122") << 0.01;
    QTest::newRow("ASCII minus in sv_SE") << "sv_SE" << QByteArray("-3,5") << -3.5;
    QTest::newRow("ar minus with its mark") << "ar_EG" << QByteArray("\u061C-4") << -4.0;
    QTest::newRow("ar plain minus") << "ar_EG" << QByteArray("-4") << -4.0;
    QTest::newRow("fa minus with its mark") << "fa_IR" << QByteArray("\u200E\u22122") << -2.0;
    QTest::newRow("fa minus without its mark") << "fa_IR" << QByteArray("\u22122") << -2.0;

    // Rounding.
    QTest::newRow("0.1") << "en_US" << QByteArray("0.1") << 0.1;
    QTest::newRow("19 digits") << "en_US" << QByteArray("1234567890123456789") << 1234567890123456789.0;
    QTest::newRow("2^53 + 1 rounds to even")
        << "en_US" << QByteArray("9007199254740993") << 9007199254740992.0;
    QTest::newRow("2^53 + 3 rounds to even")
        << "en_US" << QByteArray("9007199254740995") << 9007199254740996.0;
    QTest::newRow("1 + 2^-53 ties to even")
        << "en_US" << QByteArray("1.00000000000000011102230246251565404236316680908203125") << 1.0;
    QTest::newRow("just above 1 + 2^-53")
        << "en_US" << QByteArray("1.00000000000000011102230246251565404236316680908203125001")
        << std::nextafter(1.0, 2.0);
    QTest::newRow("1e23") << "en_US" << QByteArray("1e23") << 1e23;
    QTest::newRow("1e30 past the exact powers") << "en_US" << QByteArray("1e30") << 1e30;
    QTest::newRow("largest double") << "en_US" << QByteArray("1.7976931348623157e308") << DBL_MAX;

    // Tiny magnitudes: zero or subnormal, as IEEE rounding gives.
    QTest::newRow("subnormal") << "en_US" << QByteArray("1e-320") << 1e-320;
    QTest::newRow("smallest subnormal")
        << "en_US" << QByteArray("4.9406564584124654e-324") << std::numeric_limits<double>::denorm_min();
    QTest::newRow("just above half the smallest")
        << "en_US" << QByteArray("2.4703282292062328e-324") << std::numeric_limits<double>::denorm_min();
    QTest::newRow("just below half the smallest") << "en_US" << QByteArray("2.4703282292062327e-324") << 0.0;
    QTest::newRow("1e-400") << "en_US" << QByteArray("1e-400") << 0.0;
    QTest::newRow("-1e-400") << "en_US" << QByteArray("-1e-400") << -0.0;
    QTest::newRow("huge negative exponent") << "en_US" << QByteArray("5e-99999999999999999999999") << 0.0;
    QTest::newRow("zero with a huge exponent") << "en_US" << QByteArray("0e99999999999999999999") << 0.0;
    QTest::newRow("negative zero") << "en_US" << QByteArray("-0") << -0.0;
}

void TestLocaleNumbers::readsNumbers()
{
    QFETCH(QString, locale);
    QFETCH(QByteArray, text);
    QFETCH(double, expected);

    const Reading reading = parseNumber(bytes(text), named(locale));
    QVERIFY(reading.ok());
    QCOMPARE(bits(reading.value), bits(expected));
}

// Locales that write digits of their own read them too, and the ASCII
// point, which is no grouping sign there; the displays take them alike.
void TestLocaleNumbers::readsTheLocalesOwnDigits_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<double>("expected");

    QTest::newRow("ar digits") << "ar_EG" << QByteArray("\u0661\u0662") << 12.0;
    QTest::newRow("ar digits and separator") << "ar_EG" << QByteArray("\u0660\u066B\u0665") << 0.5;
    QTest::newRow("ar point") << "ar_EG" << QByteArray("0.5") << 0.5;
    QTest::newRow("ar digits and point") << "ar_EG" << QByteArray("\u0661.\u0662\u0665") << 1.25;
    QTest::newRow("ar minus and exponent")
        << "ar_EG" << QByteArray("\u061C-\u0663\u066B\u0665E-\u0662") << -0.035;
    QTest::newRow("ar digits mixed with ASCII ones") << "ar_EG" << QByteArray("\u06612") << 12.0;
    QTest::newRow("fa digits and separator") << "fa_IR" << QByteArray("\u06F0\u066B\u06F8") << 0.8;
    QTest::newRow("fa digits and point") << "fa_IR" << QByteArray("\u06F1\u06F2.\u06F5") << 12.5;
    QTest::newRow("fa minus") << "fa_IR" << QByteArray("\u200E\u2212\u06F2\u06F0\u06F0") << -200.0;
    QTest::newRow("fa point") << "fa_IR" << QByteArray("0.8") << 0.8;
    QTest::newRow("ps digits") << "ps_AF" << QByteArray("\u06F4") << 4.0;
    QTest::newRow("ps minus") << "ps_AF" << QByteArray("\u200E-\u200E\u06F4") << -4.0;
    QTest::newRow("ps point") << "ps_AF" << QByteArray("0.8") << 0.8;
    QTest::newRow("ps long") << "ps_AF"
                             << "\u06F0." + QByteArray(40, '3') << 1.0 / 3;
}

void TestLocaleNumbers::readsTheLocalesOwnDigits()
{
    QFETCH(QString, locale);
    QFETCH(QByteArray, text);
    QFETCH(double, expected);

    const NumberLocale l = named(locale);
    const Reading reading = parseNumber(bytes(text), l);
    QVERIFY(reading.ok());
    QCOMPARE(bits(reading.value), bits(expected));
    std::string shown, expectedShown;
    QVERIFY(formatPlaces(bytes(text), 3, l, shown));
    formatPlaces(expected, 3, l, expectedShown);
    QCOMPARE(shown, expectedShown);
}

void TestLocaleNumbers::rejectsWhatIsNotANumber_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QByteArray>("text");

    QTest::newRow("empty") << "en_US" << QByteArray("");
    QTest::newRow("blanks only") << "en_US" << QByteArray("  ");
    QTest::newRow("separator only") << "en_US" << QByteArray(".");
    QTest::newRow("sign only") << "en_US" << QByteArray("-");
    QTest::newRow("inf") << "en_US" << QByteArray("inf");
    QTest::newRow("infinity") << "en_US" << QByteArray("infinity");
    QTest::newRow("nan") << "en_US" << QByteArray("nan");
    QTest::newRow("hex") << "en_US" << QByteArray("0x10");
    QTest::newRow("exponent without digits") << "en_US" << QByteArray("1e");
    QTest::newRow("exponent sign without digits") << "en_US" << QByteArray("1e+");
    QTest::newRow("exponent without mantissa") << "en_US" << QByteArray("e5");
    QTest::newRow("separator and exponent only") << "en_US" << QByteArray(".e5");
    QTest::newRow("fractional exponent") << "en_US" << QByteArray("1e5.5");
    QTest::newRow("double minus") << "en_US" << QByteArray("--1");
    QTest::newRow("two signs") << "en_US" << QByteArray("+-1");
    QTest::newRow("two exponent signs") << "en_US" << QByteArray("1e--5");
    QTest::newRow("blank after sign") << "en_US" << QByteArray("- 1");
    QTest::newRow("blank inside") << "en_US" << QByteArray("1 2");
    QTest::newRow("trailing sign") << "en_US" << QByteArray("5-");
    QTest::newRow("two separators") << "en_US" << QByteArray("1.2.3");
    QTest::newRow("letters after") << "en_US" << QByteArray("12abc");
    QTest::newRow("no-break space") << "en_US" << QByteArray("\u00A012");
    QTest::newRow("comma in en_US") << "en_US" << QByteArray("0,8");
    QTest::newRow("point in de_DE") << "de_DE" << QByteArray("0.8");
    QTest::newRow("grouping in de_DE") << "de_DE" << QByteArray("1.000,5");
    QTest::newRow("grouping in en_US") << "en_US" << QByteArray("1,000.5");
    QTest::newRow("point in sv_SE, which has no digits of its own") << "sv_SE" << QByteArray("0.5");
    QTest::newRow("comma in ar_EG") << "ar_EG" << QByteArray("0,5");
    QTest::newRow("point and separator in ar_EG") << "ar_EG" << QByteArray("1.5\u066B5");
    QTest::newRow("grouping in ar_EG") << "ar_EG" << QByteArray("1\u066C000");
    QTest::newRow("Arabic-Indic digit") << "en_US" << QByteArray("\u0663");
    QTest::newRow("Persian digits in ar_EG") << "ar_EG" << QByteArray("\u06F1\u06F2");
    QTest::newRow("Arabic-Indic digits in fa_IR") << "fa_IR" << QByteArray("\u0661\u0662");
    QTest::newRow("fullwidth digit") << "en_US" << QByteArray("\uFF11");
    QTest::newRow("U+2212 where the locale has none") << "en_US" << QByteArray("\u22121");
    QTest::newRow("bidi mark alone") << "fa_IR" << QByteArray("\u200E2");
}

void TestLocaleNumbers::rejectsWhatIsNotANumber()
{
    QFETCH(QString, locale);
    QFETCH(QByteArray, text);
    QCOMPARE(parseNumber(bytes(text), named(locale)).error, ReadError::NotANumber);
}

void TestLocaleNumbers::outOfRange_data()
{
    QTest::addColumn<QByteArray>("text");

    QTest::newRow("1e400") << QByteArray("1e400");
    QTest::newRow("-1e309") << QByteArray("-1e309");
    QTest::newRow("400-digit integer") << QByteArray(400, '9');
    QTest::newRow("1.8e308") << QByteArray("1.8e308");
    QTest::newRow("huge exponent") << QByteArray("1e99999999999999999999999");
    // Halfway between the largest double and 2^1024 rounds to even, that is up.
    QTest::newRow("2^1024 - 2^970") << QByteArray(
        "17976931348623158079372897140530341507993413271003782693617377898044496829276475094664"
        "90179775872070963302864166928879109465555478519404026306574886715058206819089020007083"
        "83676273854845817711531764475730270069855571366959622842914819860834936475292719074168"
        "444365510704342711559699508093042880177904174497792");
}

void TestLocaleNumbers::outOfRange()
{
    QFETCH(QByteArray, text);
    QCOMPARE(parseNumber(bytes(text), named("en_US")).error, ReadError::OutOfRange);
    // One below the halfway point still rounds down to the largest double.
    if (text.startsWith("1797693")) {
        QByteArray below = text;
        below.back() = '1';
        const Reading reading = parseNumber(bytes(below), named("en_US"));
        QVERIFY(reading.ok());
        QCOMPARE(bits(reading.value), bits(DBL_MAX));
    }
}

void TestLocaleNumbers::readsLongTextsExactly_data()
{
    QTest::addColumn<QByteArray>("text");

    // The exact midpoint between 2^-1000 and the next double, about 750
    // significant digits: 2^-1000 + 2^-1053, added as decimal texts.
    const std::string a = printfText("%.*f", 1100, std::ldexp(1.0, -1000));
    const std::string b = printfText("%.*f", 1100, std::ldexp(1.0, -1053));
    std::string midpoint(a.size(), '0');
    int carry = 0;
    for (size_t i = a.size(); i-- > 0;) {
        if (a[i] == '.') {
            midpoint[i] = '.';
            continue;
        }
        const int sum = (a[i] - '0') + (b[i] - '0') + carry;
        midpoint[i] = static_cast<char>('0' + sum % 10);
        carry = sum / 10;
    }
    const QByteArray mid = QByteArray::fromStdString(midpoint.substr(0, midpoint.find_last_not_of('0') + 1));
    auto padded = [](QByteArray head, char last) {
        head += QByteArray(10000 - head.size() - 1, '0');
        head += last;
        return head;
    };

    QTest::newRow("midpoint, ties to even") << mid;
    QTest::newRow("midpoint, a 1 at the 10,000th character") << padded(mid, '1');
    QTest::newRow("midpoint, zeros to the 10,000th character") << padded(mid, '0');
    QTest::newRow("1 + 2^-53, a 1 at the 10,000th character")
        << padded("1.00000000000000011102230246251565404236316680908203125", '1');
    QTest::newRow("10,000 nines") << QByteArray(10000, '9') + "e-9999";
    QTest::newRow("10,000 digits, most after the point")
        << QByteArray(200, '3') + "." + QByteArray(9799, '7');
    QTest::newRow("leading zeros, then digits")
        << "0." + QByteArray(9000, '0') + QByteArray(998, '6') + "e9000";
    QTest::newRow("a long subnormal") << "0." + QByteArray(320, '0') + QByteArray(9600, '4');
}

void TestLocaleNumbers::readsLongTextsExactly()
{
    QFETCH(QByteArray, text);
    const Reading reading = parseNumber(bytes(text), named("en_US"));
    QVERIFY(reading.ok());
    // glibc's strtod reads any length exactly.
    QCOMPARE(bits(reading.value), bits(std::strtod(text.constData(), nullptr)));
}

// Random decimal texts of every shape against strtod: short and long ones,
// and those at the edges where a reading is easy to get wrong (19 digits,
// 2^53, powers up to 10^22 and past them).
void TestLocaleNumbers::readingMatchesStrtod()
{
    const NumberLocale de = named("de_DE");
    std::mt19937_64 rng(20240611);
    auto uniform = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    std::string text, cText;
    for (int i = 0; i < 100000; ++i) {
        const int digits = uniform(1, i % 4 == 0 ? 40 : 20);
        const int point = uniform(0, digits);
        text.clear();
        if (rng() & 1)
            text += '-';
        for (int d = 0; d < digits; ++d) {
            if (d == point)
                text += ',';
            text += static_cast<char>('0' + rng() % 10);
        }
        if (rng() & 1) {
            text += 'e';
            text += std::to_string(uniform(-340, 330));
        }
        cText = withPoint(text, de.decimalSeparator);
        const double expected = std::strtod(cText.c_str(), nullptr);
        const Reading reading = parseNumber(text, de);
        if (std::isinf(expected)) {
            QVERIFY2(reading.error == ReadError::OutOfRange, text.c_str());
        } else {
            QVERIFY2(reading.ok(), text.c_str());
            QVERIFY2(reading.value == expected, text.c_str());
        }
    }
}

// Plain texts of 16 to 36 digits, as the velocity sums are written, at and
// next to the exact midpoint between two neighbouring doubles: where a
// reading that is not exact rounds the wrong way, or breaks the tie wrongly.
void TestLocaleNumbers::readsLongPlainTextsAtMidpoints()
{
    __extension__ typedef unsigned __int128 u128;
    auto decimal = [](u128 n) {
        std::string digits;
        do {
            digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(n % 10)));
            n /= 10;
        } while (n != 0);
        return digits;
    };
    const NumberLocale de = named("de_DE");
    std::mt19937_64 rng(4711);
    for (int i = 0; i < 60000; ++i) {
        // The midpoint is odd·2^b: odd·5^-b / 10^-b below 1 ulp of an integer.
        const uint64_t m = (uint64_t(1) << 52) | (rng() & ((uint64_t(1) << 52) - 1));
        const u128 odd = 2 * u128(m) + 1;
        const int b = std::uniform_int_distribution<int>(-28, 45)(rng);
        u128 midpoint = odd;
        int scale = 0;
        if (b >= 0) {
            midpoint <<= b;
        } else {
            for (int k = 0; k < -b; ++k)
                midpoint *= 5;
            scale = -b;
        }
        for (int offset = -1; offset <= 1; ++offset) {
            std::string text = decimal(midpoint + offset);
            if (scale > 0) {
                if (static_cast<int>(text.size()) <= scale)
                    text.insert(0, static_cast<size_t>(scale + 1) - text.size(), '0');
                text.insert(text.size() - static_cast<size_t>(scale), ",");
            }
            if (i % 3 == 0)
                text.insert(0, "-");
            const double expected = std::strtod(withPoint(text, de.decimalSeparator).c_str(), nullptr);
            const Reading reading = parseNumber(text, de);
            QVERIFY2(reading.ok(), text.c_str());
            QVERIFY2(bits(reading.value) == bits(expected), text.c_str());
        }
    }
}

void TestLocaleNumbers::formatSignificant_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("digits");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("de 0.8") << "de_DE" << 0.8 << 15 << QByteArray("0,8");
    QTest::newRow("en 0.8") << "en_US" << 0.8 << 15 << QByteArray("0.8");
    QTest::newRow("ar 0.5") << "ar_EG" << 0.5 << 15 << QByteArray("0\u066B5");
    QTest::newRow("ar exponent") << "ar_EG" << 1.5e-7 << 15 << QByteArray("1\u066B5E-07");
    QTest::newRow("sv writes ASCII minus") << "sv_SE" << -2.5 << 15 << QByteArray("-2,5");
    QTest::newRow("zero") << "en_US" << 0.0 << 15 << QByteArray("0");
    QTest::newRow("negative zero") << "en_US" << -0.0 << 15 << QByteArray("0");
    QTest::newRow("typical small") << "en_US" << 0.0499999999999999 << 15 << QByteArray("0.0499999999999999");
    QTest::newRow("typical") << "en_US" << 149999.123456789 << 15 << QByteArray("149999.123456789");
    QTest::newRow("16 digits shown in 15")
        << "en_US" << 4.000000000123456 << 15 << QByteArray("4.00000000012346");
    QTest::newRow("integer") << "en_US" << 1234567.0 << 15 << QByteArray("1234567");
    QTest::newRow("largest plain") << "en_US" << 999999999999999.0 << 15 << QByteArray("999999999999999");
    QTest::newRow("rounds up to 1E+15") << "en_US" << 999999999999999.5 << 15 << QByteArray("1E+15");
    QTest::newRow("1E+15") << "en_US" << 1e15 << 15 << QByteArray("1E+15");
    QTest::newRow("exponent form") << "de_DE" << 1234567890123456.0 << 15
                                   << QByteArray("1,23456789012346E+15");
    QTest::newRow("0.0001 plain") << "en_US" << 0.0001 << 15 << QByteArray("0.0001");
    QTest::newRow("1E-05") << "en_US" << 1e-5 << 15 << QByteArray("1E-05");
    QTest::newRow("0.0001 from below") << "en_US" << 0.0000999999999999999999 << 15 << QByteArray("0.0001");
    QTest::newRow("three-digit exponent") << "en_US" << 1e100 << 15 << QByteArray("1E+100");
    QTest::newRow("largest double") << "en_US" << DBL_MAX << 15 << QByteArray("1.79769313486232E+308");
    QTest::newRow("smallest subnormal")
        << "en_US" << std::numeric_limits<double>::denorm_min() << 15 << QByteArray("4.94065645841247E-324");
    QTest::newRow("17 digits") << "en_US" << 0.1 << 17 << QByteArray("0.10000000000000001");
    QTest::newRow("17 digits, 16 zeros") << "en_US" << 1e16 << 17 << QByteArray("10000000000000000");
    QTest::newRow("17 digits, 15 zeros") << "en_US" << 1.5e16 << 17 << QByteArray("15000000000000000");
    QTest::newRow("separator after 8 digits") << "de_DE" << 12345678.5 << 15 << QByteArray("12345678,5");
    QTest::newRow("separator after 9 digits") << "de_DE" << 123456789.25 << 15 << QByteArray("123456789,25");
    QTest::newRow("separator after 16 digits")
        << "de_DE" << 1234567890123456.75 << 17 << QByteArray("1234567890123456,8");
    QTest::newRow("separator after 16 digits, two bytes")
        << "ar_EG" << 1234567890123456.75 << 17 << QByteArray("1234567890123456\u066B8");
    QTest::newRow("1 digit") << "en_US" << 0.07 << 1 << QByteArray("0.07");
    // Exact ties go to the even digit.
    QTest::newRow("tie 0.125 down") << "en_US" << 0.125 << 2 << QByteArray("0.12");
    QTest::newRow("tie 0.375 up") << "en_US" << 0.375 << 2 << QByteArray("0.38");
    QTest::newRow("tie 2.5") << "en_US" << 2.5 << 1 << QByteArray("2");
    QTest::newRow("tie 9.5 carries") << "en_US" << 9.5 << 1 << QByteArray("1E+01");
    QTest::newRow("tie in the 16th digit, down")
        << "en_US" << 1000000000000005.0 << 15 << QByteArray("1E+15");
    QTest::newRow("tie in the 16th digit, up")
        << "en_US" << 1000000000000015.0 << 15 << QByteArray("1.00000000000002E+15");
    QTest::newRow("tie at 1.5e21") << "en_US" << 1.5e21 << 1 << QByteArray("2E+21");
    QTest::newRow("tie at 2.5e21") << "en_US" << 2.5e21 << 1 << QByteArray("2E+21");
    // Out-of-range arguments.
    QTest::newRow("digits clamped to 17") << "en_US" << 0.1 << 30 << QByteArray("0.10000000000000001");
    QTest::newRow("digits clamped to 1") << "en_US" << 0.25 << 0 << QByteArray("0.2");
    QTest::newRow("infinity") << "en_US" << -std::numeric_limits<double>::infinity() << 15
                              << QByteArray("-INF");
}

void TestLocaleNumbers::formatSignificant()
{
    QFETCH(QString, locale);
    QFETCH(double, x);
    QFETCH(int, digits);
    QFETCH(QByteArray, expected);

    std::string text = "previous contents";
    tessivarne::formatSignificant(x, digits, named(locale), text);
    QCOMPARE(shown(text), expected);
}

void TestLocaleNumbers::formatSignificantMatchesPrintf()
{
    const NumberLocale locales[] = {named("de_DE"), named("ar_EG")};
    std::mt19937_64 rng(1977);
    // Into a string with room, and into a fresh one each time.
    std::string roomy, text;
    roomy.reserve(64);
    for (int i = 0; i < 300000; ++i) {
        const double x = randomDouble(rng);
        const int digits = i % 4 == 0 ? static_cast<int>(1 + rng() % 17) : 15;
        const NumberLocale& locale = locales[i % 8 == 0 ? 1 : 0];
        std::string& out = i % 2 ? roomy : text;
        if (&out == &text)
            text = std::string();
        tessivarne::formatSignificant(x, digits, locale, out);
        const std::string expected =
            x == 0 ? std::string("0") : withSeparator(printfText("%.*G", digits, x), locale.decimalSeparator);
        if (out != expected)
            QFAIL(QByteArray(bits(x) + " with " + QByteArray::number(digits) + " digits: got " + out.c_str()
                             + ", expected " + expected.c_str()));
    }
}

void TestLocaleNumbers::roundSignificant_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("digits");
    QTest::addColumn<qulonglong>("coefficient");
    QTest::addColumn<int>("exponent");
    QTest::addColumn<bool>("negative");

    QTest::newRow("zero") << 0.0 << 15 << 0ull << 0 << false;
    QTest::newRow("negative zero is zero") << -0.0 << 15 << 0ull << 0 << false;
    QTest::newRow("0.05") << 0.05 << 15 << 5ull << -2 << false;
    QTest::newRow("negative") << -12.5 << 15 << 125ull << -1 << true;
    QTest::newRow("16 digits rounded to 15") << 4.000000000123456 << 15 << 400000000012346ull << -14 << false;
    // Whole numbers of up to `digits` digits are their own digits; beyond,
    // they are rounded.
    QTest::newRow("the clock") << 9424770.0 << 15 << 942477ull << 1 << false;
    QTest::newRow("largest 15-digit whole") << 999999999999999.0 << 15 << 999999999999999ull << 0 << false;
    QTest::newRow("16-digit whole rounded") << 1234567890123456.0 << 15 << 123456789012346ull << 1 << false;
    QTest::newRow("rounds up to 1E+15") << 999999999999999.5 << 15 << 1ull << 15 << false;
    QTest::newRow("17-digit whole") << 1.5e16 << 17 << 15ull << 15 << false;
    QTest::newRow("whole, one digit") << 7.0 << 1 << 7ull << 0 << false;
    QTest::newRow("whole, rounded to one digit") << 75.0 << 1 << 8ull << 1 << false;
    // Ties go to the even digit.
    QTest::newRow("tie 0.125 down") << 0.125 << 2 << 12ull << -2 << false;
    QTest::newRow("tie 0.375 up") << 0.375 << 2 << 38ull << -2 << false;
    QTest::newRow("tie 9.5 carries") << 9.5 << 1 << 1ull << 1 << false;
    QTest::newRow("tie in the 16th digit") << 1000000000000015.0 << 15 << 100000000000002ull << 1 << false;
    // Where the written form changes, and at the ends of the doubles.
    QTest::newRow("0.0001") << 0.0001 << 15 << 1ull << -4 << false;
    QTest::newRow("0.0001 from below") << 0.0000999999999999999999 << 15 << 1ull << -4 << false;
    QTest::newRow("1E-05") << 1e-5 << 15 << 1ull << -5 << false;
    QTest::newRow("largest double") << DBL_MAX << 15 << 179769313486232ull << 294 << false;
    QTest::newRow("smallest subnormal")
        << std::numeric_limits<double>::denorm_min() << 15 << 494065645841247ull << -338 << false;
    QTest::newRow("digits clamped to 17") << 0.1 << 30 << 10000000000000001ull << -17 << false;
    QTest::newRow("digits clamped to 1") << 0.25 << 0 << 2ull << -1 << false;
}

// The digits are the rounded value itself, with no trailing zeros: zero
// has none and no sign.
void TestLocaleNumbers::roundSignificant()
{
    QFETCH(double, x);
    QFETCH(int, digits);
    QFETCH(qulonglong, coefficient);
    QFETCH(int, exponent);
    QFETCH(bool, negative);
    const SignificantDigits rounded = tessivarne::roundSignificant(x, digits);
    QCOMPARE(qulonglong(rounded.coefficient), coefficient);
    QCOMPARE(rounded.exponent, exponent);
    QCOMPARE(rounded.negative, negative);
}

// The digits of C's "%.*E" with `digits` significant digits, for every
// kind of double and every number of digits, and the text written from
// them that of "%.*G".
void TestLocaleNumbers::roundSignificantIsPrintfsDigits()
{
    const NumberLocale de = named("de_DE");
    std::mt19937_64 rng(4711);
    std::string text;
    for (int i = 0; i < 100000; ++i) {
        const double x = randomDouble(rng);
        const int digits = 1 + i % 17;
        const SignificantDigits rounded = tessivarne::roundSignificant(x, digits);

        // "-d.dddE+XX": the digits without the point and the trailing zeros.
        const std::string e = printfText("%.*E", digits - 1, x);
        const std::size_t at = e.find('E');
        std::string mantissa = e.substr(0, at);
        mantissa.erase(std::remove(mantissa.begin(), mantissa.end(), '.'), mantissa.end());
        const bool negative = mantissa.front() == '-';
        mantissa.erase(0, negative ? 1 : 0);
        int exponent = std::atoi(e.c_str() + at + 1) - (digits - 1);
        while (mantissa.size() > 1 && mantissa.back() == '0') {
            mantissa.pop_back();
            ++exponent;
        }
        const QByteArray what = bits(x) + " with " + QByteArray::number(digits) + " digits, " + e.c_str();
        if (x == 0) {
            QVERIFY2(rounded == SignificantDigits{}, what);
            continue;
        }
        QVERIFY2(std::to_string(rounded.coefficient) == mantissa, what);
        QVERIFY2(rounded.exponent == exponent, what);
        QVERIFY2(rounded.negative == negative, what);

        tessivarne::formatSignificant(rounded, digits, de, text);
        QVERIFY2(text == withSeparator(printfText("%.*G", digits, x), de.decimalSeparator), what);
    }
}

// What formatSignificant writes reads back as strtod reads the same digits,
// and a number read from such a text is written as the same text. Seventeen
// digits identify every double.
void TestLocaleNumbers::roundTrip()
{
    const NumberLocale de = named("de_DE");
    std::mt19937_64 rng(31337);
    std::string text, again;
    for (int i = 0; i < 100000; ++i) {
        const double x = randomDouble(rng);
        tessivarne::formatSignificant(x, 15, de, text);
        const double expected = std::strtod(withPoint(text, de.decimalSeparator).c_str(), nullptr);
        const Reading reading = parseNumber(text, de);
        if (std::isinf(expected)) {  // values next to DBL_MAX round past it
            QVERIFY2(reading.error == ReadError::OutOfRange, text.c_str());
            continue;
        }
        QVERIFY2(reading.ok(), text.c_str());
        QVERIFY2(reading.value == expected, text.c_str());
        tessivarne::formatSignificant(reading.value, 15, de, again);
        QCOMPARE(shown(again), shown(text));

        tessivarne::formatSignificant(x, 17, de, text);
        const Reading exact = parseNumber(text, de);
        QVERIFY2(exact.ok() && exact.value == x, text.c_str());
    }
}

// With room for the result, out keeps its storage: whether it has plenty of
// room or just enough for the text.
void TestLocaleNumbers::writesInPlace()
{
    for (const char* name : {"de_DE", "ar_EG"}) {
        for (const size_t room : {numberTextCapacity, size_t(30)}) {
            const NumberLocale locale = named(name);
            std::string text;
            text.reserve(room);
            QVERIFY(text.capacity() >= room);
            const void* storage = text.data();
            tessivarne::formatSignificant(-1.23456789012345e-200, 15, locale, text);
            QCOMPARE(static_cast<const void*>(text.data()), storage);
        }
    }
}

int main(int argc, char** argv)
{
    // Before Qt first reads the environment: LC_NUMERIC decides the numbers,
    // not LANG.
    unsetenv("LC_ALL");
    setenv("LC_NUMERIC", "de_DE.UTF-8", 1);
    setenv("LANG", "en_US.UTF-8", 1);
    TestLocaleNumbers test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_localenumbers.moc"
