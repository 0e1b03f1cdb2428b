// The field store: initial texts, the input mirrors and change tracking.

#include "numbers/LocaleNumbers.h"
#include "platform/UserLocale.h"
#include "simulation/FieldStore.h"
#include "simulation/NumberText.h"

#include <QtTest>

using namespace tessivarne;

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
};

void TestFieldStore::initialTexts_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("initial");
    const QString twelve(12, '0');
    for (const char* locale : {"de_DE", "en_US"}) {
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
    NumberLocale::setCurrent(numbers);
    const auto field = fieldByName(name.toStdString());
    QVERIFY(field);
    QCOMPARE(QString::fromStdString(FieldStore().text(*field)), initial);
}

void TestFieldStore::namesRoundTrip()
{
    for (int i = 0; i < fieldCount; ++i) {
        const auto f = static_cast<Field>(i);
        QCOMPARE(fieldByName(fieldName(f)), std::optional<Field>(f));
    }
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
    QTest::addColumn<QString>("write");  // exchange, number or display
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("mirror");  // the display that follows it, if any
    for (const char* write : {"exchange", "number", "display"}) {
        QTest::addRow("%s: a value", write) << write << "Text9" << QString();
        QTest::addRow("%s: a display", write) << write << "Label17" << QString();
        QTest::addRow("%s: the rest mass", write) << write << "Text2"
                                                  << "Label19";
        QTest::addRow("%s: the length", write) << write << "Text8"
                                               << "Label24";
    }
}

// The writes a tick makes in place write a field as setText() does: its
// mirror follows and the change is recorded. An exchange trades the two
// strings' storage and hands back the old text.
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
    if (write == "exchange") {
        std::string text = "12.5";
        text.reserve(numberTextCapacity);
        const char* storage = text.data();
        s.exchange(field, text);
        QCOMPARE(text, "old");
        QCOMPARE(static_cast<const void*>(s.text(field).data()), static_cast<const void*>(storage));
        expected = "12.5";
    } else if (write == "number") {
        s.writeNumber(field, 12.5);
        expected = WriteNumber(12.5);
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

QTEST_APPLESS_MAIN(TestFieldStore)
#include "tst_fieldstore.moc"
