// The field store: initial texts, the input mirrors, change tracking, the
// readings it keeps beside the texts and the texts it writes when they are
// read.

#include "numbers/Decimal.h"
#include "numbers/LocaleNumbers.h"
#include "platform/UserLocale.h"
#include "simulation/FieldStore.h"
#include "simulation/NumberText.h"
#include "tests/support/UseLocale.h"

#include <QtTest>

#include <bit>
#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>

using namespace tessivarne;

namespace {

// A reading as ReadNumber() gives it, with its value's bits: -0 is not 0.
QString described(const Reading& r)
{
    return QString("%1 (bits %2) error %3 tiny %4")
        .arg(r.value, 0, 'g', 17)
        .arg(std::bit_cast<std::uint64_t>(r.value), 16, 16, QChar('0'))
        .arg(int(r.error))
        .arg(r.tiny);
}

bool sameReading(const Reading& a, const Reading& b)
{
    return described(a) == described(b);
}

// The store's reading of every field is ReadNumber() of its text, bit for
// bit; the first one that is not, or an empty string.
QString firstWrongReading(const FieldStore& s)
{
    for (int i = 0; i < fieldCount; ++i) {
        const auto f = static_cast<Field>(i);
        const QString kept = described(s.reading(f));
        const QString read = described(ReadNumber(s.text(f)));
        if (kept != read)
            return QString("%1 '%2': kept %3, read %4")
                .arg(QString::fromLatin1(fieldName(f).data(), int(fieldName(f).size())),
                     QString::fromStdString(s.text(f)), kept, read);
    }
    return {};
}

// Texts the store may hold: numbers as the program writes and as users type
// them, and texts that do not read.
const char* const someTexts[] = {"0",
                                 "-0",
                                 "200",
                                 "0,8",
                                 "0.8",
                                 "4,00000000000006",
                                 "1,5E-07",
                                 "1E+15",
                                 "82,4499989629900123456789012",
                                 "-12,5",
                                 " 7 ",
                                 "+3",
                                 "1e400",
                                 "1e-400",
                                 "x",
                                 "",
                                 ",",
                                 "1,2,3",
                                 "1.79769313486231E+308",
                                 "0000000000000000000000001"};

}  // namespace

class TestFieldStore : public QObject {
    Q_OBJECT

private slots:
    void initialTexts_data();
    void initialTexts();
    void namesRoundTrip();
    void mirrorsFollowTheirInputs();
    void changesAreRecorded();
    void tickWritesKeepTheMirrors_data();
    void tickWritesKeepTheMirrors();
    void displayWriteReadsItsTextsFirst();
    void readingsAreWhatTheTextsReadAs_data();
    void readingsAreWhatTheTextsReadAs();
    void readingsFollowTheLocale();
    void pendingDisplayShowsWhatItWasWrittenWith_data();
    void pendingDisplayShowsWhatItWasWrittenWith();
    void pendingTextsAreWrittenInTheirLocale();
    void lengthWrittenWhenRead();
    void numbersWrittenWhenRead_data();
    void numbersWrittenWhenRead();
    void keptSumGoesWithAnyOtherWrite();
};

void TestFieldStore::initialTexts_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("initial");
    // Twelve zeros, the expected start of Text4, Text5, Text14 and Text7.
    const QString twelve(12, '0');
    for (const char* locale : {"de_DE", "en_US"}) {
        // The length starts with a decimal separator in it, so its expected text depends on the
        // locale: "0,8" for de_DE and "0.8" for en_US. Label24 mirrors Text8 and is expected to
        // start with the same text.
        const QString length = QString(locale) == "de_DE" ? "0,8" : "0.8";
        const QList<QPair<QString, QString>> rows = {
            {"Text1", "200"}, {"Text2", "4"},    {"Text8", length}, {"Text6", "1000"},   {"Text3", "0"},
            {"Text9", "0"},   {"Text15", "0"},   {"Text10", "0"},   {"Text11", "0"},     {"Text12", "0"},
            {"Text13", "0"},  {"Text4", twelve}, {"Text5", twelve}, {"Text14", twelve},  {"Text7", twelve},
            {"Label17", "0"}, {"Label18", "0"},  {"Label19", "4"},  {"Label24", length}, {"Label20", "0"},
            {"Label21", "0"},
        };
        for (const auto& [name, initial] : rows)
            QTest::addRow("%s %s", locale, qPrintable(name)) << locale << name << initial;
    }
}

void TestFieldStore::initialTexts()
{
    QFETCH(QString, locale);
    QFETCH(QString, name);
    QFETCH(QString, initial);
    NumberLocale numbers;
    QVERIFY(numberLocaleNamed(locale.toStdString(), numbers));
    // The locale has to be current before the store below is built, because the store's starting
    // length is written with that locale's separator.
    NumberLocale::setCurrent(numbers);
    const auto field = fieldByName(name.toStdString());
    QVERIFY(field);
    QCOMPARE(QString::fromStdString(FieldStore().text(*field)), initial);
}

void TestFieldStore::namesRoundTrip()
{
    // The cast relies on the fields being numbered from 0 to fieldCount - 1 without a gap.
    for (int i = 0; i < fieldCount; ++i) {
        const auto f = static_cast<Field>(i);
        QCOMPARE(fieldByName(fieldName(f)), std::optional<Field>(f));
    }
    // A name that belongs to no field gives an empty optional, and so does a known name in the
    // wrong case.
    QCOMPARE(fieldByName("Text16"), std::nullopt);
    QCOMPARE(fieldByName("text1"), std::nullopt);
}

void TestFieldStore::mirrorsFollowTheirInputs()
{
    FieldStore s;
    std::string typed;
    for (char ch : std::string("12,5")) {
        typed.push_back(ch);
        s.setText(Field::RestMass, typed);
        QCOMPARE(s.text(Field::MassDisplay), typed);
    }
    s.setText(Field::ProperLength, "");
    QCOMPARE(s.text(Field::LengthDisplay), "");
    // The mirror runs one way only.
    s.setText(Field::MassDisplay, "");
    QCOMPARE(s.text(Field::RestMass), "12,5");
    s.setText(Field::LengthDisplay, "7");
    QCOMPARE(s.text(Field::ProperLength), "");
}

void TestFieldStore::changesAreRecorded()
{
    FieldStore s;
    QCOMPARE(s.takeChanged(), (1u << fieldCount) - 1);  // a new store is all new
    QCOMPARE(s.takeChanged(), 0u);
    s.setText(Field::Acceleration, "0,05");
    s.setText(Field::RestMass, "5");
    const std::uint32_t changed = s.takeChanged();
    const std::uint32_t expected = (1u << index(Field::Acceleration)) | (1u << index(Field::RestMass))
        | (1u << index(Field::MassDisplay));
    QCOMPARE(changed, expected);
    QCOMPARE(s.takeChanged(), 0u);
}

void TestFieldStore::tickWritesKeepTheMirrors_data()
{
    QTest::addColumn<QString>("write");  // decimal, number or display
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("mirror");  // the display that follows it, if any
    for (const char* write : {"decimal", "number", "rounded number", "number when read", "copy", "display"}) {
        QTest::addRow("%s: a value", write) << write << "Text9" << QString();
        QTest::addRow("%s: a display", write) << write << "Label17" << QString();
        QTest::addRow("%s: the rest mass", write) << write << "Text2"
                                                  << "Label19";
        QTest::addRow("%s: the length", write) << write << "Text8"
                                               << "Label24";
    }
}

// The writes a tick makes in place write a field as setText() does: its
// mirror follows, with the text written at once, and the change is
// recorded.
void TestFieldStore::tickWritesKeepTheMirrors()
{
    QFETCH(QString, write);
    QFETCH(QString, name);
    QFETCH(QString, mirror);
    const Field field = *fieldByName(name.toStdString());
    FieldStore s;
    s.setText(field, "old");
    s.setText(Field::VelocitySum, "12.3456");
    s.takeChanged();

    std::string expected;
    if (write == "decimal") {
        const Decimal sum = *Decimal::parse("12.50", ".");
        s.writeDecimal(field, sum, {12.5});
        expected = "12.5";
    } else if (write == "number") {
        s.writeNumber(field, 12.5);
        expected = WriteNumber(12.5);
    } else if (write == "rounded number") {
        s.writeNumber(field, RoundNumber(12.5));
        expected = WriteNumber(12.5);
    } else if (write == "number when read") {
        s.writeNumberWhenRead(field, 12.5);
        expected = WriteNumber(12.5);
    } else if (write == "copy") {
        s.copy(field, Field::Text15);
        expected = "12.3456";
    } else {
        s.writeDisplay(field, Field::VelocitySum, Field::AccelerationAndVelocityMask);
        expected = *FormatDisplay("12.3456", s.text(Field::AccelerationAndVelocityMask));
    }
    QCOMPARE(s.text(field), expected);
    std::uint32_t changed = 1u << index(field);
    if (!mirror.isEmpty()) {
        const Field display = *fieldByName(mirror.toStdString());
        QCOMPARE(s.text(display), expected);
        changed |= 1u << index(display);
    }
    QCOMPARE(s.takeChanged(), changed);
    QCOMPARE(s.text(field), expected);  // read again: no change
    QCOMPARE(s.takeChanged(), 0u);
}

void TestFieldStore::displayWriteReadsItsTextsFirst()
{
    // A display written from a value that does not read keeps its text; one
    // written from its own text rounds it.
    FieldStore s;
    s.setText(Field::Acceleration, "x");
    s.setText(Field::AccelerationDisplay, "0.123456");
    s.takeChanged();
    s.writeDisplay(Field::AccelerationDisplay, Field::Acceleration, Field::AccelerationAndVelocityMask);
    QCOMPARE(s.text(Field::AccelerationDisplay), "0.123456");
    QCOMPARE(s.takeChanged(), 0u);
    s.setText(Field::AccelerationAndVelocityMask, "00");
    s.writeDisplay(Field::AccelerationDisplay, Field::AccelerationDisplay,
                   Field::AccelerationAndVelocityMask);
    QCOMPARE(s.text(Field::AccelerationDisplay), "0.12");
}

void TestFieldStore::readingsAreWhatTheTextsReadAs_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("write");
    for (const char* locale : {"de_DE", "en_US", "fa_IR"}) {
        for (const char* write :
             {"setText", "writeNumber", "writeNumber rounded", "writeNumberWhenRead", "writeDecimal", "copy",
              "copy of a written number", "writeDisplay", "writeDisplay of a written number", "mirror"})
            QTest::addRow("%s: %s", locale, write) << locale << write;
    }
}

// After every kind of write, to every field, the store's reading of each
// field is ReadNumber() of its text, bit for bit, refusals included: the
// kept readings are never stale, whoever wrote last.
void TestFieldStore::readingsAreWhatTheTextsReadAs()
{
    QFETCH(QString, locale);
    QFETCH(QString, write);
    QVERIFY(useLocale(locale.toStdString()));
    std::mt19937_64 random(42);
    auto anyDouble = [&random] {
        // Every kind of double: whole, fractions, tiny, huge, subnormal; half
        // of them of the magnitudes of a run, whose digits read without their
        // text.
        const std::uint64_t bits = random();
        if (bits % 2)
            return std::ldexp(double(bits >> 11) / double(1ull << 53) + 0.5, int(random() % 80) - 40);
        const double x = std::bit_cast<double>(bits);
        return std::isfinite(x) ? x : double(std::int64_t(bits) % 100000);
    };
    // A sum with up to 29 digits, at any scale of the decimal type.
    auto anySum = [&random] {
        std::optional<Decimal> sum;
        while (!sum) {
            const std::string text = (random() % 2 ? "-" : "")
                + std::to_string(random() % 100000000000000000ull)
                + std::to_string(random() % 1000000000000ull) + "E-" + std::to_string(random() % 29);
            sum = Decimal::parse(text, ".");
        }
        return sum;
    };
    FieldStore s;
    // One of the program's writes of a number, to f.
    auto anyWrite = [&](Field f) {
        switch (random() % 3) {
        case 0:
            s.writeNumber(f, anyDouble());
            break;
        case 1:
            s.writeNumberWhenRead(f, anyDouble());
            break;
        default:
            const std::optional<Decimal> sum = anySum();
            s.writeDecimal(f, *sum, Reading{sum->toDouble()});
        }
    };
    QCOMPARE(firstWrongReading(s), QString());
    for (int round = 0; round < 300; ++round) {
        const auto f = static_cast<Field>(random() % fieldCount);
        const auto other = static_cast<Field>(random() % fieldCount);
        const std::string text = someTexts[random() % std::size(someTexts)];
        s.reading(f);  // a reading kept from before the write
        s.reading(other);
        if (write == "setText") {
            s.setText(f, text);
        } else if (write == "writeNumber") {
            s.writeNumber(f, anyDouble());
        } else if (write == "writeNumberWhenRead") {
            s.writeNumberWhenRead(f, anyDouble());
        } else if (write == "writeNumber rounded") {
            s.writeNumber(f, RoundNumber(anyDouble()));
        } else if (write == "writeDecimal") {
            const std::optional<Decimal> sum = anySum();
            s.writeDecimal(f, *sum, Reading{sum->toDouble()});
        } else if (write == "copy") {
            s.setText(other, text);
            s.copy(f, other);
        } else if (write == "copy of a written number") {
            anyWrite(other);
            s.copy(f, other);
        } else if (write == "writeDisplay") {
            s.setText(other, text);
            s.writeDisplay(f, other, maskFields[random() % std::size(maskFields)]);
        } else if (write == "writeDisplay of a written number") {
            anyWrite(other);
            s.writeDisplay(f, other, maskFields[random() % std::size(maskFields)]);
        } else {
            s.setText(random() % 2 ? Field::RestMass : Field::ProperLength, text);
        }
        const QString wrong = firstWrongReading(s);
        QVERIFY2(wrong.isEmpty(), qPrintable(QString("round %1: %2").arg(round).arg(wrong)));
    }
}

void TestFieldStore::readingsFollowTheLocale()
{
    // A text read in one locale reads anew in another: "0,8" is the length
    // with a decimal comma and no number with a decimal point.
    QVERIFY(useLocale("de_DE"));
    FieldStore s;
    QCOMPARE(storedNumber(s, Field::ProperLength), 0.8);
    s.writeNumber(Field::Text12, 0.25);
    QCOMPARE(storedNumber(s, Field::Text12), 0.25);
    s.writeDecimal(Field::Text15, *Decimal::parse("0,25", ","), {0.25});
    QVERIFY(s.decimal(Field::Text15));
    QVERIFY(useLocale("en_US"));
    QVERIFY(std::isnan(storedNumber(s, Field::ProperLength)));
    QVERIFY(std::isnan(storedNumber(s, Field::Text12)));
    QVERIFY(std::isnan(storedNumber(s, Field::Text15)));
    QVERIFY(!s.decimal(Field::Text15));  // its text "0,25" is no number now
    QCOMPARE(firstWrongReading(s), QString());
    QVERIFY(useLocale("de_DE"));
    QCOMPARE(storedNumber(s, Field::ProperLength), 0.8);
}

void TestFieldStore::pendingDisplayShowsWhatItWasWrittenWith_data()
{
    QTest::addColumn<QString>("change");  // what changes before the display is read
    QTest::newRow("nothing") << "nothing";
    QTest::newRow("the mask") << "mask";
    QTest::newRow("the value") << "value";
    QTest::newRow("the value to a text that does not read") << "value unread";
    QTest::newRow("the value and the mask, twice") << "both twice";
}

// A display a tick wrote and nobody read shows, when it is read at last,
// exactly what formatting it at once would have shown: its value's text
// and its mask's places as they were when it was written.
void TestFieldStore::pendingDisplayShowsWhatItWasWrittenWith()
{
    QFETCH(QString, change);
    QVERIFY(useLocale("de_DE"));
    FieldStore s;
    s.setText(Field::Text4, "000");
    s.writeNumber(Field::Text11, 4.123456789);
    const std::string expected = *FormatDisplay(s.text(Field::Text11), s.text(Field::Text4));
    s.writeDisplay(Field::Label19, Field::Text11, Field::Text4);
    s.takeChanged();
    const int rounds = change == "both twice" ? 2 : 1;
    for (int i = 0; i < rounds; ++i) {
        if (change == "mask" || change == "both twice")
            s.setText(Field::Text4, std::string(std::size_t(7 + i), '0'));
        if (change == "value" || change == "both twice")
            s.writeNumber(Field::Text11, 9.87654321 + i);
        if (change == "value unread")
            s.setText(Field::Text11, "x");
    }
    QCOMPARE(s.text(Field::Label19), expected);
    QCOMPARE(s.reading(Field::Label19).value, ReadNumber(expected).value);
    QCOMPARE(s.takeChanged() & (1u << index(Field::Label19)), 0u);  // reading it is no write
    // A value that does not read leaves the display as it was.
    s.setText(Field::Text11, "x");
    s.writeDisplay(Field::Label19, Field::Text11, Field::Text4);
    QCOMPARE(s.text(Field::Label19), expected);
}

void TestFieldStore::pendingTextsAreWrittenInTheirLocale()
{
    // Written in one locale, read in another: the texts are the first
    // locale's, as they would have been had they been written at once.
    QVERIFY(useLocale("de_DE"));
    FieldStore s;
    s.writeNumber(Field::Text13, 1.25);
    s.writeDisplay(Field::Label21, Field::Text13, Field::Text7);
    s.writeNumberWhenRead(Field::Text12, 0.5);
    s.writeDisplay(Field::Label24, Field::Text12, Field::Text14);
    s.writeDecimal(Field::Text15, *Decimal::parse("0,75", ","), {0.75});
    s.copy(Field::Text10, Field::Text15);
    s.writeDisplay(Field::Label18, Field::Text10, Field::Text4);
    s.followLocale();
    QVERIFY(useLocale("en_US"));
    QCOMPARE(s.text(Field::Label21), "1,250000000000");
    QCOMPARE(s.text(Field::Text13), "1,25");
    QCOMPARE(s.text(Field::Text12), "0,5");
    QCOMPARE(s.text(Field::Label24), "0,500000000000");
    QCOMPARE(s.text(Field::Text15), "0,75");
    QCOMPARE(s.text(Field::Text10), "0,75");
    QCOMPARE(s.text(Field::Label18), "0,750000000000");
    QVERIFY(std::isnan(storedNumber(s, Field::Text12)));  // a comma is no number in en_US
}

void TestFieldStore::lengthWrittenWhenRead()
{
    // A number written when it is read is the text writeNumber() writes, on
    // its display too, and nobody but its reader pays for it.
    QVERIFY(useLocale("de_DE"));
    FieldStore s;
    s.takeChanged();
    const double x = 0.799999999999989123;
    s.writeNumberWhenRead(Field::Text12, x);
    s.writeDisplay(Field::Label24, Field::Text12, Field::Text14);
    QCOMPARE(s.takeChanged(), (1u << index(Field::Text12)) | (1u << index(Field::Label24)));
    QCOMPARE(s.text(Field::Label24), *FormatDisplay(WriteNumber(x), s.text(Field::Text14)));
    QCOMPARE(s.text(Field::Text12), WriteNumber(x));
    QCOMPARE(s.reading(Field::Text12).value, ReadNumber(WriteNumber(x)).value);
    // The rest mass and the length take their mirror's text at once.
    s.writeNumberWhenRead(Field::Text2, 2.5);
    QCOMPARE(s.text(Field::Label19), "2,5");
}

void TestFieldStore::numbersWrittenWhenRead_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("write");
    QTest::addColumn<QString>("read");  // first the text, or first the reading
    for (const char* locale : {"de_DE", "fa_IR"}) {
        for (const char* write : {"number", "rounded number", "decimal"}) {
            for (const char* read : {"text", "reading"})
                QTest::addRow("%s %s, %s first", locale, write, read) << locale << write << read;
        }
    }
}

// A number the program writes is its text as writing it at once would
// have written it, on its copy and its display too, whichever is read
// first; and it reads as that text does.
void TestFieldStore::numbersWrittenWhenRead()
{
    QFETCH(QString, locale);
    QFETCH(QString, write);
    QFETCH(QString, read);
    QVERIFY(useLocale(locale.toStdString()));
    const std::string& separator = NumberLocale::current().decimalSeparator;
    for (const double x : {0.0, -0.0, 0.05, -12.5, 0.0001, 0.00001, 1.5e-7, 1e-23, 999999999999999.0, 1e15,
                           1.23456789012345678e37, 4.9406564584124654e-324, 1.7976931348623157e308}) {
        FieldStore s;
        s.setText(Field::Text4, "0000");
        std::string expected = WriteNumber(x);
        if (write == "number") {
            s.writeNumber(Field::Text13, x);
        } else if (write == "rounded number") {
            s.writeNumber(Field::Text13, RoundNumber(x));
        } else {
            const std::optional<Decimal> sum = Decimal::parse(std::to_string(x), ".");
            if (!sum)
                continue;  // beyond the decimal type
            expected = sum->toText(separator);
            s.writeDecimal(Field::Text13, *sum, {sum->toDouble()});
        }
        s.copy(Field::Text10, Field::Text13);
        s.writeDisplay(Field::Label21, Field::Text13, Field::Text4);
        const QString what = QString::number(x, 'g', 17);
        if (read == "reading") {
            QVERIFY2(sameReading(s.reading(Field::Text13), ReadNumber(expected)), qPrintable(what));
            QVERIFY2(sameReading(s.reading(Field::Text10), ReadNumber(expected)), qPrintable(what));
        }
        QCOMPARE(s.text(Field::Text13), expected);
        QCOMPARE(s.text(Field::Text10), expected);
        QCOMPARE(s.text(Field::Label21), *FormatDisplay(expected, "0000"));
        QVERIFY2(firstWrongReading(s).isEmpty(), qPrintable(what + ": " + firstWrongReading(s)));
    }
}

// The sum kept beside the velocity sum's text is there while the field
// holds the text written from it (a copy takes it along), and gone after
// any other write of the field, or when the locale changes; reads keep it.
void TestFieldStore::keptSumGoesWithAnyOtherWrite()
{
    QVERIFY(useLocale("de_DE"));
    FieldStore s;
    const Decimal sum = *Decimal::parse("82,44999896299001234567890123", ",");
    auto writeSum = [&] {
        s.writeDecimal(Field::Text15, sum, {sum.toDouble()});
        QVERIFY(s.decimal(Field::Text15) && *s.decimal(Field::Text15) == sum);
    };
    QVERIFY(!s.decimal(Field::Text15));  // "0", set as a text
    const std::function<void(Field)> writes[] = {
        [&](Field f) { s.setText(f, "1"); },
        [&](Field f) { s.writeNumber(f, 2); },
        [&](Field f) { s.writeNumber(f, RoundNumber(2.5)); },
        [&](Field f) { s.writeNumberWhenRead(f, 3); },
        [&](Field f) { s.copy(f, Field::Text1); },
        [&](Field f) { s.writeDisplay(f, Field::Text1, Field::Text4); },
        [&](Field f) { s.writeDisplay(f, f, Field::Text4); },
        [&](Field) { QVERIFY(useLocale("en_US")); },
    };
    for (const auto& write : writes) {
        QVERIFY(useLocale("de_DE"));
        writeSum();
        s.text(Field::Text15);  // reads are no change
        s.reading(Field::Text15);
        QVERIFY(s.decimal(Field::Text15));
        write(Field::Text15);
        QVERIFY(!s.decimal(Field::Text15));
    }
    // A copy takes it along, and the same conventions set again keep it.
    QVERIFY(useLocale("de_DE"));
    writeSum();
    s.copy(Field::Text10, Field::Text15);
    QVERIFY(useLocale("de_DE"));
    QVERIFY(s.decimal(Field::Text10) && *s.decimal(Field::Text10) == sum);
    QCOMPARE(s.text(Field::Text10), "82,44999896299001234567890123");
}

QTEST_APPLESS_MAIN(TestFieldStore)
#include "tst_fieldstore.moc"
