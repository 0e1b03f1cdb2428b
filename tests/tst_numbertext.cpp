// The five conversions between field texts and numbers, in both kinds of
// locale, with the cases the run depends on.

#include "numbers/DisplayNumbers.h"
#include "simulation/Accelerate.h"
#include "simulation/FieldStore.h"
#include "simulation/NumberText.h"

#include "tests/support/DigitReference.h"
#include "tests/support/UseLocale.h"

#include <QtTest>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>

using namespace tessivarne;

namespace {

// Writes a text with '.' in the form of the current locale.
std::string local(std::string text)
{
    const std::string& sep = NumberLocale::current().decimalSeparator;
    if (const auto dot = text.find('.'); dot != std::string::npos)
        text.replace(dot, 1, sep);
    return text;
}

// A host that lets the run go on for a number of ticks and, after each,
// checks the velocity display against reference::roundedPlainly(). Between ticks, as
// the spin buttons would, it turns the places of the display through 0 to 13.
class VelocityWatch final : public ControlHost {
public:
    VelocityWatch(FieldStore& store, int ticks) : m_store(store), m_ticks(ticks) { }

    bool processPendingEvents() override
    {
        if (m_calls > 0)
            check();  // the tick before has completed
        ++m_calls;
        m_store.setText(Field::AccelerationAndVelocityMask, std::string(std::size_t(m_calls % 14), '0'));
        return m_calls <= m_ticks;
    }
    void pause(int) override { }
    void setEnabled(Control, bool) override { }
    void setLocked(Field, bool) override { }

    int checked = 0;
    int wrong = 0;
    int unlikeTheDouble = 0;  // where the double the text reads as would show otherwise
    QString firstWrong;

private:
    void check()
    {
        const std::string& velocity = m_store.text(Field::Velocity);
        const std::string& shown = m_store.text(Field::VelocityDisplay);
        const int places = placesOf(m_store.text(Field::AccelerationAndVelocityMask));
        const std::string expected =
            reference::roundedPlainly(velocity, places, NumberLocale::current().decimalSeparator);
        ++checked;
        if (shown != expected && wrong++ == 0)
            firstWrong = QString::fromStdString(velocity + " with " + std::to_string(places)
                                                + " places shows " + shown + ", not " + expected);
        std::string viaDouble;
        formatPlaces(ReadNumber(velocity).value, places, NumberLocale::current(), viaDouble);
        unlikeTheDouble += viaDouble != expected;
    }

    FieldStore& m_store;
    int m_ticks;
    int m_calls = 0;
};

}  // namespace

class TestNumberText : public QObject {
    Q_OBJECT

private slots:
    void locales_data();

    void writeNumber_data();
    void writeNumber();
    void formatDisplay_data();
    void formatDisplay();
    void readNumberRejects_data();
    void readNumberRejects();
    void twentySmallStepsMakeExactlyOne_data() { locales_data(); }
    void twentySmallStepsMakeExactlyOne();
    void addDecimalRoundsOnlyWhatDoesNotFit_data();
    void addDecimalRoundsOnlyWhatDoesNotFit();
    void addDecimalReadsEveryWrittenNumber_data() { locales_data(); }
    void addDecimalReadsEveryWrittenNumber();
    void writtenNumbersReadBack_data() { locales_data(); }
    void writtenNumbersReadBack();
    void writeInteger();
    void displaysAgreeWithTheValueRead_data() { locales_data(); }
    void displaysAgreeWithTheValueRead();
    void longTextsShowTheirOwnDigits_data();
    void longTextsShowTheirOwnDigits();
    void velocityDisplaysOfTheDefaultRun_data() { locales_data(); }
    void velocityDisplaysOfTheDefaultRun();
    void writtenReadingIsTheReading_data();
    void writtenReadingIsTheReading();
    void writtenNumbersReadTheSame_data();
    void writtenNumbersReadTheSame();
    void keptSumAddsAsTheTexts_data();
    void keptSumAddsAsTheTexts();
    void keptSumAddsTextsTheTypeRounds_data();
    void keptSumAddsTextsTheTypeRounds();
    void roundedNumberIsItsText_data();
    void roundedNumberIsItsText();
    void roundedNumbersAreTheirTexts_data();
    void roundedNumbersAreTheirTexts();
};

void TestNumberText::locales_data()
{
    QTest::addColumn<QString>("locale");
    QTest::newRow("de_DE") << "de_DE";
    QTest::newRow("en_US") << "en_US";
}

void TestNumberText::writeNumber_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    for (const QString locale : {"de_DE", "en_US"}) {
        const QString sep = locale == "de_DE" ? "," : ".";
        auto row = [&](const char* name, double value, QString text) {
            QTest::addRow("%s %s", qPrintable(locale), name) << locale << value << text.replace('.', sep);
        };
        row("acceleration of the first tick", 200.0 / 4 * 0.001, "0.05");
        row("length", 0.8, "0.8");
        row("whole", 1.0, "1");
        row("time factor", 1000.0, "1000");
        row("fifteen digits", 1.0 / 3, "0.333333333333333");
        row("rounded to fifteen", 4.0000000012345678, "4.00000000123457");
        row("negative", -12.5, "-12.5");
        row("negative zero", -0.0, "0");
        row("large", 1e15, "1E+15");
        row("small", 1.5e-7, "1.5E-07");
        row("smallest plain", 0.0001, "0.0001");
        row("exponent below 1E-04", 0.00001, "1E-05");
        row("rounds up to the smallest plain", 0.000099999999999999995, "0.0001");
        row("largest plain", 999999999999999.0, "999999999999999");
        row("subnormal", 4.9406564584124654e-324, "4.94065645841247E-324");
        // Rounded to nearest it would be 1.79769313486232E+308, past the
        // largest double: that text would not read back.
        row("largest double", std::numeric_limits<double>::max(), "1.79769313486231E+308");
    }
}

void TestNumberText::writeNumber()
{
    QFETCH(QString, locale);
    QFETCH(double, value);
    QFETCH(QString, text);
    QVERIFY(useLocale(locale.toStdString()));
    QCOMPARE(QString::fromStdString(WriteNumber(value)), text);
}

void TestNumberText::formatDisplay_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("places");
    QTest::addColumn<QString>("shown");
    for (const QString locale : {"de_DE", "en_US"}) {
        const QString sep = locale == "de_DE" ? "," : ".";
        auto row = [&](const char* name, QString text, int places, QString shown) {
            QTest::addRow("%s %s", qPrintable(locale), name)
                << locale << text.replace('.', sep) << places << shown.replace('.', sep);
        };
        row("twelve places", "0.05", 12, "0.050000000000");
        row("empty mask rounds to whole", "2.71", 0, "3.");
        row("one place", "2.71", 1, "2.7");
        row("thirteen places", "0.05", 13, "0.0500000000000");
        row("whole number", "4", 12, "4.000000000000");
        row("clock", "9424778", 13, "9424778.0000000000000");
        row("velocity near the limit", "299999.99999999999999", 12, "300000.000000000000");
        row("velocity with thirteen", "299999.9999999", 13, "299999.9999999000000");
        row("negative", "-0.05", 2, "-0.05");
        row("negative rounding to zero", "-0.0001", 2, "0.00");
        row("exponent text", "1.5E-07", 12, "0.000000150000");
        row("half away from zero", "0.125", 2, "0.13");
        row("huge", "2.5E+304", 12, "2.500000000000E+304");
        row("rounding carries into a new digit", "9.9995", 3, "10.000");
        row("rounding carries past fifteen digits", "999999999999999.9", 0, "1000000000000000.");
        row("twenty places, the last rounded up", "1.5E-20", 20, "0.00000000000000000002");
        row("zeros past the last of twenty places", "4E-21", 20, "0.00000000000000000000");
        row("fifteen digits, trailing zeros", "100000000000000", 1, "100000000000000.0");
        row("leading and trailing zeros", "000123.4500", 3, "123.450");
        row("no digit before the separator", ".5", 2, "0.50");
        row("no digit after the separator", "5.", 1, "5.0");
        row("negative zero", "-0.000", 2, "0.00");
        row("zeros after the separator, digits past a word", "0.000000000012345678", 20,
            "0.00000000001234567800");
        row("forty digits", "1234567890123456789012345678901234567890", 2, "1.23E+39");

        // Longer texts than a double holds show their own digits, rounded once.
        row("velocity accumulator, 18 digits", "43.2499998504414976", 12, "43.249999850441");
        row("velocity accumulator, 22 digits", "299001.5145039305275273", 12, "299001.514503930528");
        row("29 digits, half away from zero", "1.2345678901234567890123456789", 13, "1.2345678901235");
        row("29 digits, carrying into a new digit", "299999.99999999999999999999999", 13,
            "300000.0000000000000");
        row("29 digits, below a half", "2.4999999999999999999999999999", 0, "2.");
        row("29 digits, negative, a half", "-2.5000000000000000000000000000", 0, "-3.");
        row("28 places, negative rounding to zero", "-0.0000000000000000000000000005", 13, "0.0000000000000");
        row("28 places, up to a whole", "0.9999999999999999999999999999", 0, "1.");
        row("fifty digits, the 41st past the kept ones",
            "0.12345678901234567890123456789012345678901234567890", 13, "0.1234567890123");
        row("reads as 1E+15, holds less", "999999999999999.99999", 2, "1000000000000000.00");
        row("long exponent text, plain", "1.99999999999999999999999999E+14", 13,
            "199999999999999.9999999999990");
        row("long exponent text, carrying", "1.99999999999999999999999999E+14", 11,
            "200000000000000.00000000000");
        row("long exponent text, shown with an exponent", "1.23456789012345678901234567E+20", 2, "1.23E+20");
        row("29 digits beyond 1E+300", "1.2345678901234567890123456789E+305", 20,
            "1.23456789012345678901E+305");
        row("sign and blanks, 29 digits", " +0.12345678901234567890123456785 ", 13, "0.1234567890123");
        row("subnormal", "1.5E-320", 13, "0.0000000000000");
    }
}

void TestNumberText::formatDisplay()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(int, places);
    QFETCH(QString, shown);
    QVERIFY(useLocale(locale.toStdString()));
    const auto result = FormatDisplay(text.toStdString(), std::string(places, '0'));
    QVERIFY(result);
    QCOMPARE(QString::fromStdString(*result), shown);
}

void TestNumberText::readNumberRejects_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<double>("value");
    auto row = [](const char* name, const char* locale, const char* text, bool ok, double v) {
        QTest::newRow(name) << locale << QString::fromUtf8(text) << ok << v;
    };
    row("comma in comma locale", "de_DE", "0,8", true, 0.8);
    row("point in comma locale", "de_DE", "0.8", false, 0);
    row("point in point locale", "en_US", "0.8", true, 0.8);
    row("comma in point locale", "en_US", "0,8", false, 0);
    row("grouping", "en_US", "1,000.5", false, 0);
    row("surrounding blanks", "en_US", "  12.5 ", true, 12.5);
    row("exponent", "de_DE", "1,5E-07", true, 1.5e-7);
    row("empty", "de_DE", "", false, 0);
    row("letters", "de_DE", "vier", false, 0);
    row("trailing junk", "de_DE", "4kg", false, 0);
    row("inf", "en_US", "inf", false, 0);
    row("nan", "en_US", "nan", false, 0);
    row("non-ASCII digits", "en_US", "\u0664", false, 0);
    row("display text with empty mask", "de_DE", "3,", true, 3);
}

void TestNumberText::readNumberRejects()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    QFETCH(double, value);
    QVERIFY(useLocale(locale.toStdString()));
    const Reading r = ReadNumber(text.toStdString());
    QCOMPARE(r.ok(), accepted);
    if (accepted)
        QCOMPARE(r.value, value);
    else
        QCOMPARE(r.value, 0.0);
}

void TestNumberText::twentySmallStepsMakeExactlyOne()
{
    QFETCH(QString, locale);
    QVERIFY(useLocale(locale.toStdString()));
    std::string sum = "0";
    const std::string step = local("0.05");
    for (int i = 0; i < 20; ++i)
        sum = AddDecimal(sum, step).value();
    QCOMPARE(sum, "1");
    QCOMPARE(ReadNumber(sum).value, 1.0);
}

void TestNumberText::addDecimalRoundsOnlyWhatDoesNotFit_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("sum");
    // 29 significant digits fit while the coefficient stays below 2^96.
    QTest::newRow("exact at 28 places") << "0.0000000000000000000000000001"
                                        << "0.0000000000000000000000000002"
                                        << "0.0000000000000000000000000003";
    QTest::newRow("below scale 28 rounds away") << "0.05"
                                                << "4E-30"
                                                << "0.05";
    QTest::newRow("29 digits kept") << "1.2345678901234567890123456789"
                                    << "1"
                                    << "2.2345678901234567890123456789";
    QTest::newRow("30 digits rounded to 29") << "12345.678901234567890123456789"
                                             << "0.0000000000000000000000006"
                                             << "12345.678901234567890123456790";
    QTest::newRow("a step too small for the sum is lost") << "299999.99999999999999999999"
                                                          << "0.0000000000000000000000001"
                                                          << "299999.99999999999999999999";
    QTest::newRow("negative step") << "0.05"
                                   << "-0.0499999999999999"
                                   << "0.0000000000000001";
    // The step has 36 places: it is added exactly, and only the sum rounded.
    QTest::newRow("a step with more places than the type") << "8"
                                                           << "9.41111477901476E-22"
                                                           << "8.000000000000000000000941111";
}

void TestNumberText::addDecimalRoundsOnlyWhatDoesNotFit()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QString, sum);
    QVERIFY(useLocale("en_US"));
    const auto result = AddDecimal(a.toStdString(), b.toStdString());
    QVERIFY(result);
    // Trailing zeros do not matter: compare as numbers written in full.
    QCOMPARE(AddDecimal(*result, "0").value(), AddDecimal(sum.toStdString(), "0").value());
}

void TestNumberText::addDecimalReadsEveryWrittenNumber()
{
    QFETCH(QString, locale);
    QVERIFY(useLocale(locale.toStdString()));
    std::mt19937_64 random(20131101);
    std::uniform_real_distribution<double> exponent(-40, 28);
    std::uniform_real_distribution<double> mantissa(1, 10);
    for (int i = 0; i < 20000; ++i) {
        const double x = (i % 2 ? -1 : 1) * mantissa(random) * std::pow(10.0, std::floor(exponent(random)));
        const std::string written = WriteNumber(x);
        const auto sum = AddDecimal("0", written);
        QVERIFY2(sum, written.c_str());
        // Exact for everything with at most 28 places; below that the decimal
        // type keeps what fits.
        if (std::abs(x) >= 1e-13)
            QCOMPARE(ReadNumber(*sum).value, ReadNumber(written).value);
    }
    QVERIFY(!AddDecimal("0", WriteNumber(1e30)));
    QVERIFY(!AddDecimal("79228162514264337593543950335", "1"));
}

void TestNumberText::writtenNumbersReadBack()
{
    QFETCH(QString, locale);
    QVERIFY(useLocale(locale.toStdString()));
    std::mt19937_64 random(7);
    for (int i = 0; i < 200000; ++i) {
        double x;
        do {
            const std::uint64_t bits = random();
            std::memcpy(&x, &bits, sizeof x);
        } while (!std::isfinite(x));
        const std::string written = WriteNumber(x);
        const Reading back = ReadNumber(written);
        QVERIFY2(back.ok(), written.c_str());
        // The text is the value rounded to fifteen digits: written again, it
        // gives itself.
        QCOMPARE(WriteNumber(back.value), written);
    }
}

void TestNumberText::writeInteger()
{
    QCOMPARE(WriteInteger(0), "0");
    QCOMPARE(WriteInteger(1), "1");
    QCOMPARE(WriteInteger(200), "200");
    QCOMPARE(WriteInteger(-4), "-4");
}

void TestNumberText::displaysAgreeWithTheValueRead()
{
    QFETCH(QString, locale);
    QVERIFY(useLocale(locale.toStdString()));
    std::mt19937_64 random(299792458);
    std::uniform_real_distribution<double> exponent(-20, 20);
    std::uniform_real_distribution<double> mantissa(1, 10);
    std::uniform_int_distribution<int> places(0, 13);
    std::string fromText, fromValue;
    for (int i = 0; i < 100000; ++i) {
        const double x = (i % 3 ? 1 : -1) * mantissa(random) * std::pow(10.0, std::floor(exponent(random)));
        const int p = places(random);
        // A stored text (fifteen digits) and the double it reads as must show
        // alike: the text's own digits are that double's shortest form.
        const std::string written = WriteNumber(x);
        QVERIFY(formatPlaces(written, p, NumberLocale::current(), fromText));
        formatPlaces(ReadNumber(written).value, p, NumberLocale::current(), fromValue);
        QCOMPARE(fromText, fromValue);
        // Rounded to p places: within half a unit of the last place.
        if (std::abs(x) < 1e15) {
            const Reading shown = ReadNumber(fromText);
            QVERIFY2(shown.ok(), fromText.c_str());
            const double unit = std::pow(10.0, -p);
            QVERIFY2(std::abs(shown.value - ReadNumber(written).value)
                         <= unit / 2 * (1 + 1e-9) + std::abs(x) * 1e-15,
                     fromText.c_str());
            const auto sep = fromText.find(NumberLocale::current().decimalSeparator);
            QCOMPARE(int(fromText.size() - sep - NumberLocale::current().decimalSeparator.size()), p);
        }
    }
    // The same over every magnitude a double has, subnormals and the
    // largest ones included.
    for (int i = 0; i < 100000; ++i) {
        double x;
        do {
            const std::uint64_t bits = random();
            std::memcpy(&x, &bits, sizeof x);
        } while (!std::isfinite(x));
        const int p = places(random);
        const std::string written = WriteNumber(x);
        QVERIFY(formatPlaces(written, p, NumberLocale::current(), fromText));
        formatPlaces(ReadNumber(written).value, p, NumberLocale::current(), fromValue);
        QCOMPARE(fromText, fromValue);
    }
}

void TestNumberText::longTextsShowTheirOwnDigits_data()
{
    QTest::addColumn<QString>("locale");
    QTest::newRow("de_DE") << "de_DE";
    QTest::newRow("en_US") << "en_US";
    QTest::newRow("fa_IR, a two-byte separator") << "fa_IR";
}

// Random plain texts of up to 29 significant digits below 1e15, as the
// velocity accumulator and the number writer make them, with every number
// of places a display takes.
void TestNumberText::longTextsShowTheirOwnDigits()
{
    QFETCH(QString, locale);
    QVERIFY(useLocale(locale.toStdString()));
    const std::string& separator = NumberLocale::current().decimalSeparator;
    std::mt19937_64 random(43249999);
    auto below = [&](int n) { return int(random() % unsigned(n)); };
    std::string shown;
    for (int i = 0; i < 100000; ++i) {
        const int digits = 1 + below(29);
        const int whole = std::min(below(digits + 1), 15);
        std::string text = below(2) == 0 ? "-" : "";
        for (int k = 0; k < whole; ++k)
            text += char('0' + (k == 0 ? 1 + below(9) : below(4) == 0 ? 9 : below(10)));
        if (whole == 0)
            text += "0";
        if (whole < digits) {
            text += separator + std::string(std::size_t(below(2) == 0 ? below(8) : 0), '0');
            for (int k = whole; k < digits; ++k)
                text += char('0' + (below(4) == 0 ? 9 : below(10)));
        }
        const int places = below(14);
        QVERIFY(FormatDisplay(text, std::string(std::size_t(places), '0'), shown));
        QCOMPARE(shown, reference::roundedPlainly(text, places, separator));
    }
}

// The first 200,000 ticks of the default run: every velocity display shows
// the accumulator's text rounded once, at 0 to 13 places.
void TestNumberText::velocityDisplaysOfTheDefaultRun()
{
    QFETCH(QString, locale);
    QVERIFY(useLocale(locale.toStdString()));
    FieldStore store;
    VelocityWatch watch(store, 200000);
    QCOMPARE(Accelerate(store, watch).outcome, RunOutcome::Quit);
    QCOMPARE(watch.checked, 200000);
    QVERIFY2(watch.wrong == 0,
             qPrintable(QString::number(watch.wrong) + " wrong, first " + watch.firstWrong));
    // The run does meet texts whose double would show other digits.
    QVERIFY(watch.unlikeTheDouble > 0);
}

namespace {

// Two readings alike, the value bit for bit.
bool sameReading(const Reading& a, const Reading& b)
{
    return std::bit_cast<std::uint64_t>(a.value) == std::bit_cast<std::uint64_t>(b.value)
        && a.error == b.error && a.tiny == b.tiny;
}

const char* const readingLocales[] = {"de_DE", "en_US", "fa_IR"};

// What is wrong with the digits of x against its text (see
// roundedNumberIsItsText), or an empty string.
QString unlikeItsText(double x)
{
    const std::string& separator = NumberLocale::current().decimalSeparator;
    const std::string text = WriteNumber(x);
    const SignificantDigits rounded = RoundNumber(x);
    const QString what = QString("%1 ('%2')").arg(x, 0, 'g', 17).arg(QString::fromStdString(text));
    std::string written;
    WriteNumber(rounded, NumberLocale::current(), written);
    if (written != text)
        return what + " is written from its digits as " + QString::fromStdString(written);
    const std::optional<Reading> reading = ReadWrittenNumber(rounded);
    if (reading && !sameReading(*reading, ReadNumber(text)))
        return what + ": its digits read as " + QString::number(reading->value, 'g', 17);
    const bool readsWithoutText = rounded.exponent >= -22 && rounded.exponent <= 22;
    if (reading.has_value() != readsWithoutText)
        return what + ": its digits read " + (reading ? "" : "not ") + "without the text";
    const std::optional<Decimal> exact = ExactDecimal(rounded);
    const std::optional<std::string> sum = AddDecimal(text, "0");
    if (exact && (!sum || exact->toText(separator) != *sum))
        return what + ": its digits as the decimal type are "
            + QString::fromStdString(exact->toText(separator));
    const bool held = rounded.exponent >= -Decimal::maxScale && rounded.exponent <= 13;
    if (exact.has_value() != held)
        return what + ": its digits are " + (exact ? "" : "not ") + "taken as the decimal type";
    return {};
}

}  // namespace

void TestNumberText::writtenReadingIsTheReading_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");  // '.' stands for the locale's separator
    const char* const texts[] = {
        // The forms the program writes, at the edges of the quick ways.
        "0", "-0", "7", "0.05", "0.0499999999999992", "4.00000000000006", "-12.5", "1E+15", "1.5E-07",
        "9007199254740992", "9007199254740993", "9999999999999999999", "99999999999999999999", "1E+22",
        "1E+23", "1.23456789012345E-22", "1.23456789012345E-23", "1.79769313486231E+308",
        "4.94065645841247E-324", "2.2250738585072E-308", "82.4499989629900123456789012",
        "-299999.9999999999999999999999", "0.0000000000000000000000000001", "5.", ".5",
        // Texts of other forms, which the grammar decides.
        "", ".", "-", "+3", " 7", "7 ", "1e5", "1E", "1E+", "1E+99999", "1e400", "1e-400", "-1e-400", "1..5",
        "1.5.", "0x10", "inf", "nan", "1,5", "١٫٥", "۱٫۵", "00000000000000000000000000001.5", "−5"};
    for (const char* locale : readingLocales) {
        for (const char* text : texts)
            QTest::addRow("%s '%s'", locale, text) << locale << text;
    }
}

// ReadWrittenNumber() is ReadNumber() for every text: the quick ways for
// the program's own forms, and the grammar for the rest.
void TestNumberText::writtenReadingIsTheReading()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QVERIFY(useLocale(locale.toStdString()));
    const std::string t = local(text.toStdString());
    QVERIFY2(sameReading(ReadWrittenNumber(t), ReadNumber(t)), t.c_str());
}

void TestNumberText::writtenNumbersReadTheSame_data()
{
    QTest::addColumn<QString>("locale");
    for (const char* locale : readingLocales)
        QTest::newRow(locale) << locale;
}

// Every double the tick could write, written and read both ways: the same
// double, bit for bit. Likewise the accumulator's sums.
void TestNumberText::writtenNumbersReadTheSame()
{
    QFETCH(QString, locale);
    QVERIFY(useLocale(locale.toStdString()));
    std::mt19937_64 random(7);
    std::string sum = "0";
    for (int i = 0; i < 200000; ++i) {
        double x = std::bit_cast<double>(random());
        if (!std::isfinite(x))
            continue;
        if (i % 2)  // the magnitudes of a run
            x = std::ldexp(std::fmod(std::fabs(x), 1.0) + 0.5, int(random() % 80) - 40);
        const std::string written = WriteNumber(x);
        QVERIFY2(sameReading(ReadWrittenNumber(written), ReadNumber(written)), written.c_str());
        const std::string added = WriteNumber(x > 0 ? std::fmod(x, 1000.0) : 0.125);
        if (AddDecimal(sum, added, sum))
            QVERIFY2(sameReading(ReadWrittenNumber(sum), ReadNumber(sum)), sum.c_str());
        else
            sum = "0";
    }
}

void TestNumberText::keptSumAddsAsTheTexts_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("scale");  // the decimal exponent of the addends; mixed for 99
    for (const char* locale : {"de_DE", "en_US"}) {
        for (int scale : {0, -3, -12, -15, -20, 5, 26})
            QTest::addRow("%s, addends near 1E%d", locale, scale) << locale << scale;
        QTest::addRow("%s, addends of 1E-16 to 1E+12", locale) << locale << 99;
    }
}

// The sum kept as the decimal type beside its text adds as the texts do:
// the same texts, also where the sum is rounded (past 28 places, or past
// the type's 29 digits), where an addend has places below the type's last
// and where the sum no longer fits. So does a sum that adds the addend's
// digits (RoundNumber()) where the type holds them exactly, and its text
// otherwise, as the tick adds the acceleration.
void TestNumberText::keptSumAddsAsTheTexts()
{
    QFETCH(QString, locale);
    QFETCH(int, scale);
    QVERIFY(useLocale(locale.toStdString()));
    const std::string& separator = NumberLocale::current().decimalSeparator;
    std::mt19937_64 random(std::uint64_t(scale) + 11);
    std::uniform_real_distribution<double> addend(-0.3, 1.0);
    std::optional<Decimal> kept, keptByDigits;
    std::string text = "0";
    int byDigits = 0;
    for (int i = 0; i < 20000; ++i) {
        const int power = scale == 99 ? int(random() % 29) - 16 : scale + int(random() % 5) - 2;
        const double x = addend(random) * std::pow(10.0, power);
        const std::string b = WriteNumber(x);
        std::string sum;
        const bool byTexts = AddDecimal(text, b, sum);
        const std::optional<Decimal> next = AddDecimal(kept ? &*kept : nullptr, text, b);
        const std::optional<Decimal> exact = keptByDigits ? ExactDecimal(RoundNumber(x)) : std::nullopt;
        const std::optional<Decimal> nextByDigits = exact
            ? Decimal::add(*keptByDigits, *exact)
            : AddDecimal(keptByDigits ? &*keptByDigits : nullptr, text, b);
        byDigits += exact.has_value();
        QCOMPARE(next.has_value(), byTexts);
        QCOMPARE(nextByDigits.has_value(), byTexts);
        if (!byTexts) {
            kept.reset();
            keptByDigits.reset();
            text = "0";
            continue;
        }
        QCOMPARE(next->toText(separator), sum);
        QCOMPARE(nextByDigits->toText(separator), sum);
        QCOMPARE(std::bit_cast<std::uint64_t>(nextByDigits->toDouble()),
                 std::bit_cast<std::uint64_t>(ReadNumber(sum).value));
        kept = next;
        keptByDigits = nextByDigits;
        text = sum;
    }
    if (scale > -Decimal::maxScale + 14)
        QVERIFY(byDigits > 0);  // where 15 digits have room in 28 places
}

void TestNumberText::keptSumAddsTextsTheTypeRounds_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("next");  // added to the sum of a and b
    // Addends with more digits or places than the type holds: the kept sum
    // must not add them rounded.
    QTest::newRow("31 digits") << "79228162514264337593543950334.5001"
                               << "-79228162514264337593543950335"
                               << "79228162514264337593543950334.5001";
    QTest::newRow("30 places") << "0.1"
                               << "0"
                               << "0.000000000000000000000000000015";
    QTest::newRow("places in the exponent") << "0.1"
                                            << "0"
                                            << "1.5E-29";
    QTest::newRow("a whole number in the exponent") << "1"
                                                    << "0"
                                                    << "1.5E+20";
    QTest::newRow("beyond the type") << "-1E+28"
                                     << "0"
                                     << "7.95E+28";
    QTest::newRow("trailing zeros in the kept sum") << "0.05"
                                                    << "0.05"
                                                    << "0.0000000000000000000000000001";
}

void TestNumberText::keptSumAddsTextsTheTypeRounds()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QString, next);
    QVERIFY(useLocale("de_DE"));
    const std::string& separator = NumberLocale::current().decimalSeparator;
    const std::optional<Decimal> kept = AddDecimal(nullptr, local(a.toStdString()), local(b.toStdString()));
    QVERIFY(kept);
    const std::string sum = kept->toText(separator);
    const std::optional<std::string> byTexts = AddDecimal(sum, local(next.toStdString()));
    const std::optional<Decimal> byKept = AddDecimal(&*kept, sum, local(next.toStdString()));
    QCOMPARE(byKept.has_value(), byTexts.has_value());
    if (byTexts)
        QCOMPARE(byKept->toText(separator), *byTexts);
}

void TestNumberText::roundedNumberIsItsText_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<double>("x");
    const std::pair<const char*, double> values[] = {
        {"zero", 0.0},
        {"negative zero", -0.0},
        {"the first acceleration", 0.05},
        {"negative", -12.5},
        {"whole", 9424770.0},
        {"whole with trailing zeros", 1200.0},
        {"rounded in the 16th digit", 4.0000000012345678},
        {"a tie in the 16th digit, down", 1000000000000005.0},
        {"a tie in the 16th digit, up", 1000000000000015.0},
        {"largest plain", 999999999999999.0},
        {"rounds up to 1E+15", 999999999999999.5},
        {"1E+15", 1e15},
        {"smallest plain", 0.0001},
        {"rounds up to the smallest plain", 0.000099999999999999995},
        {"exponent below 1E-04", 0.00001},
        {"1.5E-07", 1.5e-7},
        // Where the digits read without their text: a last digit at 1E-22 to
        // 1E+22.
        {"last digit at 1E-22", 1.23456789012345e-8},
        {"last digit at 1E-23", 1.23456789012345e-9},
        {"last digit at 1E+22", 1.23456789012345e36},
        {"last digit at 1E+23", 1.23456789012345e37},
        // Where the decimal type holds the digits: places up to 28, whole
        // numbers up to 1E+13 apart.
        {"last digit at 1E-28", 1.23456789012345e-14},
        {"last digit at 1E-29", 1.23456789012345e-15},
        {"a whole number of 1E+13s", 1.2e14},
        {"a whole number of 1E+14s", 1.2e15},
        {"beyond the decimal type", 8e28},
        {"subnormal", 4.9406564584124654e-324},
        {"largest double", std::numeric_limits<double>::max()},
        {"a long velocity", 299999.99612931319562791},
    };
    for (const char* locale : readingLocales) {
        for (const auto& [name, x] : values) {
            QTest::addRow("%s %s", locale, name) << locale << x;
            if (x != 0)
                QTest::addRow("%s %s, negative", locale, name) << locale << -x;
        }
    }
}

// The digits RoundNumber() gives stand for the text WriteNumber() writes:
// written out, they are that text; where they read without it, they read as
// it does; where the decimal type holds them exactly, they are its value,
// which the text adds as.
void TestNumberText::roundedNumberIsItsText()
{
    QFETCH(QString, locale);
    QFETCH(double, x);
    QVERIFY(useLocale(locale.toStdString()));
    const QString failure = unlikeItsText(x);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

void TestNumberText::roundedNumbersAreTheirTexts_data()
{
    QTest::addColumn<QString>("locale");
    for (const char* locale : readingLocales)
        QTest::newRow(locale) << locale;
}

// The same for every kind of double, and the magnitudes of a run.
void TestNumberText::roundedNumbersAreTheirTexts()
{
    QFETCH(QString, locale);
    QVERIFY(useLocale(locale.toStdString()));
    std::mt19937_64 random(1789);
    for (int i = 0; i < 200000; ++i) {
        double x = std::bit_cast<double>(random());
        if (!std::isfinite(x))
            continue;
        if (i % 2)
            x = std::ldexp(std::fmod(std::fabs(x), 1.0) + 0.5, int(random() % 200) - 100);
        const QString failure = unlikeItsText(x);
        if (!failure.isEmpty())
            QFAIL(qPrintable(failure));
    }
}

QTEST_APPLESS_MAIN(TestNumberText)
#include "tst_numbertext.moc"
