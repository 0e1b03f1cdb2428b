// The window's words for what the simulation returns: every input problem
// and every end of a run, word for word in two locales, each one whole
// sentence that a translation replaces as a whole, its figures filled in
// afterwards.

#include "simulation/Accelerate.h"
#include "simulation/FieldStore.h"
#include "tests/support/UseLocale.h"
#include "window/presentation/Sentences.h"

#include <QTranslator>
#include <QtTest>

#include <functional>

using namespace tessivarne;

Q_DECLARE_METATYPE(tessivarne::Field)
Q_DECLARE_METATYPE(tessivarne::InputProblem::Kind)
Q_DECLARE_METATYPE(tessivarne::EndReason)

namespace {

// A translation that takes every sentence of the window's words as one
// piece: it brackets the source text, placeholders and all.
class BracketingTranslator final : public QTranslator {
public:
    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override
    {
        (void)disambiguation;
        (void)n;
        if (QByteArray(context) != "Sentences")
            return {};
        return u'[' + QString::fromUtf8(sourceText) + u']';
    }
    bool isEmpty() const override { return false; }
};

// The sentence as given, and again with the bracketing translation: one
// pair of brackets around the whole, with the figures inside.
void verifyWhole(const std::function<QString()>& sentence, const QString& expected)
{
    QCOMPARE(sentence(), expected);
    BracketingTranslator translator;
    QVERIFY(QCoreApplication::installTranslator(&translator));
    const QString translated = sentence();
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(translated, u'[' + expected + u']');
}

}  // namespace

class TestSentences : public QObject {
    Q_OBJECT

private slots:
    void inputProblems_data();
    void inputProblems();
    void messagesNameTheFieldAndShowTheLocale();
    void runEnds_data();
    void runEnds();
    void decimalPlaces_data();
    void decimalPlaces();
};

void TestSentences::inputProblems_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<Field>("field");
    QTest::addColumn<InputProblem::Kind>("kind");
    QTest::addColumn<QString>("sentence");
    using K = InputProblem::Kind;
    struct Row {
        const char* name;
        Field field;
        K kind;
        const char* deDE;
        const char* enUS;
    };
    const Row rows[] = {
        {"force not a number", Field::Force, K::NotANumber, "Force must be a number, such as 200 or -12,5.",
         "Force must be a number, such as 200 or -12.5."},
        {"mass not a number", Field::RestMass, K::NotANumber,
         "Rest mass must be a number, such as 4 or 0,25.", "Rest mass must be a number, such as 4 or 0.25."},
        {"length not a number", Field::ProperLength, K::NotANumber,
         "Length must be a number, such as 0,8 or 12.", "Length must be a number, such as 0.8 or 12."},
        {"force too large", Field::Force, K::TooLarge,
         "Force is too large to compute with. Type a number such as 200 or -12,5.",
         "Force is too large to compute with. Type a number such as 200 or -12.5."},
        {"mass too large", Field::RestMass, K::TooLarge,
         "Rest mass is too large to compute with. Type a number such as 4 or 0,25.",
         "Rest mass is too large to compute with. Type a number such as 4 or 0.25."},
        {"length too large", Field::ProperLength, K::TooLarge,
         "Length is too large to compute with. Type a number such as 0,8 or 12.",
         "Length is too large to compute with. Type a number such as 0.8 or 12."},
        {"mass not positive", Field::RestMass, K::NotPositive,
         "Rest mass must be greater than 0, such as 4 or 0,25.",
         "Rest mass must be greater than 0, such as 4 or 0.25."},
        {"mass too small", Field::RestMass, K::TooSmall,
         "Rest mass is too small to compute with. Type a number such as 4 or 0,25.",
         "Rest mass is too small to compute with. Type a number such as 4 or 0.25."},
        {"acceleration too large", Field::Force, K::AccelerationTooLarge,
         "Force is too large for this rest mass: the acceleration cannot be computed. Type a smaller force, "
         "such as 200 or -12,5.",
         "Force is too large for this rest mass: the acceleration cannot be computed. Type a smaller force, "
         "such as 200 or -12.5."},
    };
    for (const Row& row : rows) {
        QTest::addRow("de_DE %s", row.name)
            << "de_DE" << row.field << row.kind << QString::fromUtf8(row.deDE);
        QTest::addRow("en_US %s", row.name)
            << "en_US" << row.field << row.kind << QString::fromUtf8(row.enUS);
    }
}

void TestSentences::inputProblems()
{
    QFETCH(QString, locale);
    QFETCH(Field, field);
    QFETCH(InputProblem::Kind, kind);
    QFETCH(QString, sentence);
    QVERIFY(useLocale(locale.toStdString()));
    verifyWhole([&] { return Sentences::inputProblem({field, kind}); }, sentence);
}

void TestSentences::messagesNameTheFieldAndShowTheLocale()
{
    QVERIFY(useLocale("de_DE"));
    const QString comma = Sentences::inputProblem({Field::RestMass, InputProblem::Kind::NotPositive});
    QVERIFY2(comma.startsWith("Rest mass"), qPrintable(comma));
    QVERIFY2(comma.contains("0,25"), qPrintable(comma));
    // A positive mass that reads as 0 is not called "not greater than 0".
    const QString tiny = Sentences::inputProblem({Field::RestMass, InputProblem::Kind::TooSmall});
    QVERIFY2(tiny.startsWith("Rest mass is too small"), qPrintable(tiny));
    QVERIFY2(!tiny.contains("greater than 0"), qPrintable(tiny));
    QVERIFY(useLocale("en_US"));
    const QString point = Sentences::inputProblem({Field::ProperLength, InputProblem::Kind::NotANumber});
    QVERIFY2(point.startsWith("Length"), qPrintable(point));
    QVERIFY2(point.contains("0.8"), qPrintable(point));
}

void TestSentences::runEnds_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<EndReason>("reason");
    QTest::addColumn<QString>("sentence");
    const QString massTooLarge = QStringLiteral(
        "The run ended at tick 9424771, before the speed limit: the inertial mass no longer fits a double "
        "(above 1.8E+308 kg).");
    const QString notComputable = QStringLiteral(
        "The run ended at tick 9424771, before the speed limit: a value could not be computed.");
    for (const char* locale : {"de_DE", "en_US"}) {
        const QString bound = QString::fromLatin1(locale) == "de_DE" ? "7,9E+28" : "7.9E+28";
        QTest::addRow("%s the speed limit", locale)
            << locale << EndReason::SpeedLimit << QStringLiteral("The speed of light is reached.");
        // The largest double is written with a point in every locale.
        QTest::addRow("%s a mass too large", locale) << locale << EndReason::MassTooLarge << massTooLarge;
        QTest::addRow("%s a sum too large", locale)
            << locale << EndReason::SumTooLarge
            << "The run ended at tick 9424771: the velocity sum no longer fits the exact decimal type (its "
               "magnitude would pass "
                + bound + " km/s).";
        QTest::addRow("%s not computable", locale) << locale << EndReason::NotComputable << notComputable;
        QTest::addRow("%s no end", locale) << locale << EndReason::None << QStringLiteral("The run ended.");
    }
}

void TestSentences::runEnds()
{
    QFETCH(QString, locale);
    QFETCH(EndReason, reason);
    QFETCH(QString, sentence);
    QVERIFY(useLocale(locale.toStdString()));
    FieldStore store;
    store.setText(Field::StationaryClock, "9424770");
    verifyWhole([&] { return Sentences::runEnd(reason, endFigures(reason, store)); }, sentence);
}

void TestSentences::decimalPlaces_data()
{
    QTest::addColumn<int>("places");
    QTest::addColumn<QString>("sentence");
    QTest::newRow("none") << 0 << "0 decimal places";
    QTest::newRow("one") << 1 << "1 decimal place";
    QTest::newRow("two") << 2 << "2 decimal places";
    QTest::newRow("the most") << 13 << "13 decimal places";
}

// The count is filled in after the translation, which has its forms.
void TestSentences::decimalPlaces()
{
    QFETCH(int, places);
    QFETCH(QString, sentence);
    verifyWhole([&] { return Sentences::decimalPlaces(places); }, sentence);
}

QTEST_GUILESS_MAIN(TestSentences)
#include "tst_sentences.moc"
