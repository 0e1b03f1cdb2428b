// The words, sentences, lines and characters of every text of the window as
// a screen reader asks for them: the piece at, before or after an offset.
// Each question is asked in a child process that is stopped after a while,
// so an endless loop (a word or a sentence at the end of a text once had
// none) fails the case instead of hanging the test.

#include "tests/support/AnswerInTime.h"
#include "tests/support/UseLocale.h"
#include "tests/support/WindowDriver.h"
#include "window/accessibility/ReadOnlyAccessibleText.h"
#include "window/chart/ChartWindow.h"
#include "window/saving/SaveFileDialog.h"

#include <QAccessible>
#include <QDataStream>
#include <QLineEdit>
#include <QtTest>

#include <map>
#include <memory>

using namespace tessivarne;

namespace {

// How long a question may take before it counts as never answered.
constexpr unsigned answerSeconds = 2;

struct Piece {
    QString text;
    int start = -1;
    int end = -1;
    bool operator==(const Piece&) const = default;
};

char* toString(const Piece& piece)
{
    return QTest::toString(QStringLiteral("'%1' [%2, %3)").arg(piece.text).arg(piece.start).arg(piece.end));
}

enum class Side { At, Before, After };

Piece ask(const QAccessibleTextInterface* text, Side side, int offset, QAccessible::TextBoundaryType type)
{
    Piece piece;
    switch (side) {
    case Side::At:
        piece.text = text->textAtOffset(offset, type, &piece.start, &piece.end);
        break;
    case Side::Before:
        piece.text = text->textBeforeOffset(offset, type, &piece.start, &piece.end);
        break;
    case Side::After:
        piece.text = text->textAfterOffset(offset, type, &piece.start, &piece.end);
        break;
    }
    return piece;
}

// The answers to `questions`, each a side and an offset, asked of `text`
// in a child process; nothing when they did not all come in time.
std::optional<QList<Piece>> askInTime(const QAccessibleTextInterface* text,
                                      const QList<std::pair<Side, int>>& questions,
                                      QAccessible::TextBoundaryType type)
{
    const std::optional<QByteArray> answered = answerWithin(answerSeconds, [&] {
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        for (const auto& [side, offset] : questions) {
            const Piece piece = ask(text, side, offset, type);
            out << piece.text << piece.start << piece.end;
        }
        return bytes;
    });
    if (!answered)
        return std::nullopt;
    QDataStream in(*answered);
    QList<Piece> pieces;
    for (qsizetype i = 0; i < questions.size(); ++i) {
        Piece piece;
        in >> piece.text >> piece.start >> piece.end;
        pieces << piece;
    }
    if (in.status() != QDataStream::Ok)
        return std::nullopt;
    return pieces;
}

// A read-only text of our own with a text given by the test.
class FixedText : public ReadOnlyAccessibleText {
public:
    explicit FixedText(const QString& text) : m_text(text) { }
    QString accessibleText() const override { return m_text; }

private:
    QString m_text;
};

const char* nameOf(QAccessible::TextBoundaryType type)
{
    switch (type) {
    case QAccessible::CharBoundary:
        return "character";
    case QAccessible::WordBoundary:
        return "word";
    case QAccessible::SentenceBoundary:
        return "sentence";
    case QAccessible::ParagraphBoundary:
        return "paragraph";
    case QAccessible::LineBoundary:
        return "line";
    case QAccessible::NoBoundary:
        return "whole text";
    }
    return "";
}

constexpr QAccessible::TextBoundaryType everyBoundary[] = {
    QAccessible::CharBoundary,      QAccessible::WordBoundary, QAccessible::SentenceBoundary,
    QAccessible::ParagraphBoundary, QAccessible::LineBoundary, QAccessible::NoBoundary,
};

// Every object of the window with a text.
const char* const inputs[] = {"Text1", "Text2", "Text8", "Text6"};
const char* const readOnlyTexts[] = {
    "Label17",     "Label18",     "Label19",     "Label24",     "Label20",     "Label21",
    "SpinButton1", "SpinButton2", "SpinButton3", "SpinButton4", "SpinButton5",
};

// The situations the window's texts are asked about in.
const char* const situations[] = {"opened", "after a run", "after the credits", "a long mass"};

}  // namespace

Q_DECLARE_METATYPE(Side)
Q_DECLARE_METATYPE(Piece)
Q_DECLARE_METATYPE(QAccessible::TextBoundaryType)

class TestAccessibleText : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(useLocale("de_DE")); }
    void cleanupTestCase() { m_windows.clear(); }

    void pieces_data();
    void pieces();
    void windowTextsAnswerAtTheEnd_data();
    void windowTextsAnswerAtTheEnd();
    void fileNameFieldAnswersAtTheEnd_data();
    void fileNameFieldAnswersAtTheEnd();

private:
    WindowDriver& window(const QString& situation);
    // Checks the answers at the end of `text`, asked at `offset` (its
    // length, -1, or -2 with the caret there).
    void checkTheEnd(const QAccessibleTextInterface* text, QAccessible::TextBoundaryType type, int offset);

    std::map<QString, std::unique_ptr<WindowDriver>> m_windows;
};

void TestAccessibleText::pieces_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QAccessible::TextBoundaryType>("type");
    QTest::addColumn<Side>("side");
    QTest::addColumn<int>("offset");
    QTest::addColumn<Piece>("expected");

    const auto row = [](const char* name, const QString& text, QAccessible::TextBoundaryType type, Side side,
                        int offset, Piece expected) {
        QTest::newRow(name) << text << type << side << offset << expected;
    };
    using enum Side;
    const QString places = QStringLiteral("7 decimal places");
    // Words, and the runs of spaces between them, are pieces of their own.
    row("word at a word's start", places, QAccessible::WordBoundary, At, 2, {"decimal", 2, 9});
    row("word inside a word", places, QAccessible::WordBoundary, At, 5, {"decimal", 2, 9});
    row("word at a space", places, QAccessible::WordBoundary, At, 1, {" ", 1, 2});
    row("word before a word", places, QAccessible::WordBoundary, Before, 5, {" ", 1, 2});
    row("word after a word", places, QAccessible::WordBoundary, After, 5, {" ", 9, 10});
    row("word before the first", places, QAccessible::WordBoundary, Before, 0, {"", 0, 0});
    row("word after the last", places, QAccessible::WordBoundary, After, 12, {"", 16, 16});
    row("word at the end", places, QAccessible::WordBoundary, At, 16, {"", 16, 16});
    row("word at -1", places, QAccessible::WordBoundary, At, -1, {"", 16, 16});
    row("word before the end", places, QAccessible::WordBoundary, Before, 16, {"places", 10, 16});
    row("word before -1", places, QAccessible::WordBoundary, Before, -1, {"places", 10, 16});
    row("word after the end", places, QAccessible::WordBoundary, After, 16, {"", 16, 16});
    // A read-only text's caret is at its start.
    row("word at the caret", places, QAccessible::WordBoundary, At, -2, {"7", 0, 1});
    // A number with its decimal sign is one word.
    row("a decimal comma", "0,8", QAccessible::WordBoundary, At, 1, {"0,8", 0, 3});
    row("a decimal point", "82.449998962990", QAccessible::WordBoundary, At, 9, {"82.449998962990", 0, 15});
    row("punctuation after a word", "Stop !", QAccessible::WordBoundary, At, 4, {" !", 4, 6});
    row("punctuation at the end", "Stop !", QAccessible::WordBoundary, Before, 6, {" !", 4, 6});

    const QString sentences = QStringLiteral("Paused. Velocity 82,4 kilometres per second.");
    row("sentence at the start", sentences, QAccessible::SentenceBoundary, At, 3, {"Paused. ", 0, 8});
    row("sentence inside the second", sentences, QAccessible::SentenceBoundary, At, 20,
        {"Velocity 82,4 kilometres per second.", 8, 44});
    row("sentence before the second", sentences, QAccessible::SentenceBoundary, Before, 20,
        {"Paused. ", 0, 8});
    row("sentence after the first", sentences, QAccessible::SentenceBoundary, After, 0,
        {"Velocity 82,4 kilometres per second.", 8, 44});
    row("sentence at the end", sentences, QAccessible::SentenceBoundary, At, 44, {"", 44, 44});
    row("sentence before the end", sentences, QAccessible::SentenceBoundary, Before, 44,
        {"Velocity 82,4 kilometres per second.", 8, 44});
    row("sentence after the end", sentences, QAccessible::SentenceBoundary, After, -1, {"", 44, 44});

    row("character", "0,8", QAccessible::CharBoundary, At, 1, {",", 1, 2});
    row("character before", "0,8", QAccessible::CharBoundary, Before, 1, {"0", 0, 1});
    row("character after", "0,8", QAccessible::CharBoundary, After, 1, {"8", 2, 3});
    row("character before the first", "0,8", QAccessible::CharBoundary, Before, 0, {"", 0, 0});
    row("character after the last", "0,8", QAccessible::CharBoundary, After, 2, {"", 3, 3});
    row("character at the end", "0,8", QAccessible::CharBoundary, At, 3, {"", 3, 3});
    row("character before the end", "0,8", QAccessible::CharBoundary, Before, 3, {"8", 2, 3});
    // A letter and its combining accent are one character to the reader.
    row("a combining accent", QStringLiteral("e\u0301x"), QAccessible::CharBoundary, At, 0,
        {QStringLiteral("e\u0301"), 0, 2});

    // A line ends after its newline; at the end the caret is still on the
    // last line, unless that ended with a newline.
    const QString lines = QStringLiteral("one\ntwo");
    row("line with its newline", lines, QAccessible::LineBoundary, At, 1, {"one\n", 0, 4});
    row("line at its newline", lines, QAccessible::LineBoundary, At, 3, {"one\n", 0, 4});
    row("last line", lines, QAccessible::LineBoundary, At, 5, {"two", 4, 7});
    row("line at the end", lines, QAccessible::LineBoundary, At, 7, {"two", 4, 7});
    row("line before the end", lines, QAccessible::LineBoundary, Before, 7, {"one\n", 0, 4});
    row("line after the first", lines, QAccessible::LineBoundary, After, 0, {"two", 4, 7});
    row("line after the last", lines, QAccessible::LineBoundary, After, 5, {"", 7, 7});
    row("line before the first", lines, QAccessible::LineBoundary, Before, 2, {"", 0, 0});
    row("line at the end after a newline", "one\n", QAccessible::LineBoundary, At, 4, {"", 4, 4});
    row("line before the end after a newline", "one\n", QAccessible::LineBoundary, Before, 4,
        {"one\n", 0, 4});
    row("one line to the end", "200", QAccessible::LineBoundary, At, 3, {"200", 0, 3});
    row("paragraph as a line", lines, QAccessible::ParagraphBoundary, At, 6, {"two", 4, 7});

    row("whole text", places, QAccessible::NoBoundary, At, 4, {places, 0, 16});
    row("whole text at the end", places, QAccessible::NoBoundary, At, 16, {places, 0, 16});
    row("nothing before the whole text", places, QAccessible::NoBoundary, Before, 4, {"", 0, 0});
    row("nothing after the whole text", places, QAccessible::NoBoundary, After, 4, {"", 16, 16});

    // An empty text has its end at its start; past its ends there is no
    // offset at all.
    row("word in an empty text", "", QAccessible::WordBoundary, At, 0, {"", 0, 0});
    row("sentence in an empty text", "", QAccessible::SentenceBoundary, At, -1, {"", 0, 0});
    row("line in an empty text", "", QAccessible::LineBoundary, At, 0, {"", 0, 0});
    row("word past the end", "0,8", QAccessible::WordBoundary, At, 4, {"", -1, -1});
    row("word before the start", "0,8", QAccessible::WordBoundary, Before, -3, {"", -1, -1});
}

void TestAccessibleText::pieces()
{
    QFETCH(QString, text);
    QFETCH(QAccessible::TextBoundaryType, type);
    QFETCH(Side, side);
    QFETCH(int, offset);
    QFETCH(Piece, expected);
    const FixedText fixed(text);
    const auto answers = askInTime(&fixed, {{side, offset}}, type);
    QVERIFY2(answers, "no answer: an endless loop");
    QCOMPARE(answers->at(0), expected);
}

WindowDriver& TestAccessibleText::window(const QString& situation)
{
    std::unique_ptr<WindowDriver>& w = m_windows[situation];
    if (w)
        return *w;
    w = std::make_unique<WindowDriver>();
    if (situation == "after a run") {
        w->runAndStop(3);
    } else if (situation == "after the credits") {
        w->form.mnuAbout->trigger();
    } else if (situation == "a long mass") {
        // Typed or pasted: the mass display mirrors it.
        w->form.Text2->setText(QString(10000, QLatin1Char('4')));
    }
    return *w;
}

void TestAccessibleText::checkTheEnd(const QAccessibleTextInterface* text, QAccessible::TextBoundaryType type,
                                     int offset)
{
    const int length = text->characterCount();
    const QString all = text->text(0, length);
    QVERIFY2(!all.contains(QLatin1Char('\n')), "the window's texts are one line each");
    const auto answers = askInTime(
        text, {{Side::At, offset}, {Side::Before, offset}, {Side::After, offset}, {Side::At, length - 1}},
        type);
    QVERIFY2(
        answers,
        qPrintable(
            QStringLiteral("no answer at offset %1 of '%2': an endless loop").arg(offset).arg(all.left(40))));
    const Piece at = answers->at(0);
    const Piece before = answers->at(1);
    const Piece after = answers->at(2);
    const Piece holdingTheLast = answers->at(3);
    const Piece nothingAtTheStart{QString(), 0, 0};
    const Piece nothingAtTheEnd{QString(), length, length};
    switch (type) {
    case QAccessible::LineBoundary:
    case QAccessible::ParagraphBoundary:
    case QAccessible::NoBoundary:
        // The caret at the end is still on the text's one line.
        QCOMPARE(at, (Piece{all, 0, length}));
        QCOMPARE(before, nothingAtTheStart);
        break;
    default:
        // No character, word or sentence starts at the end; the one before
        // it holds the last character.
        QCOMPARE(at, nothingAtTheEnd);
        if (length > 0) {
            QCOMPARE(before, holdingTheLast);
            QCOMPARE(before.end, length);
            QVERIFY(!before.text.isEmpty());
        } else {
            QCOMPARE(before, nothingAtTheStart);
        }
    }
    QCOMPARE(after, nothingAtTheEnd);
}

void TestAccessibleText::windowTextsAnswerAtTheEnd_data()
{
    QTest::addColumn<QString>("situation");
    QTest::addColumn<QString>("object");
    QTest::addColumn<QAccessible::TextBoundaryType>("type");
    QTest::addColumn<QString>("offset");  // "length", "-1", or "caret" (-2, the caret at the end)
    QStringList objects;
    for (const char* name : inputs)
        objects << QLatin1String(name);
    for (const char* name : readOnlyTexts)
        objects << QLatin1String(name);
    for (const char* situation : situations) {
        for (const QString& object : objects) {
            const bool input = object.startsWith(QLatin1String("Text"));
            for (QAccessible::TextBoundaryType type : everyBoundary) {
                for (const char* offset : {"length", "-1", "caret"}) {
                    // A read-only text's caret stays at its start.
                    if (!input && QLatin1String(offset) == QLatin1String("caret"))
                        continue;
                    QTest::addRow("%s, %s, %s at %s", situation, qPrintable(object), nameOf(type), offset)
                        << QString::fromLatin1(situation) << object << type << QString::fromLatin1(offset);
                }
            }
        }
    }
}

void TestAccessibleText::windowTextsAnswerAtTheEnd()
{
    QFETCH(QString, situation);
    QFETCH(QString, object);
    QFETCH(QAccessible::TextBoundaryType, type);
    QFETCH(QString, offset);
    WindowDriver& w = window(situation);
    auto* widget = w.form.findChild<QWidget*>(object);
    QVERIFY(widget);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(iface);
    QAccessibleTextInterface* text = iface->textInterface();
    QVERIFY(text);
    const int length = text->characterCount();
    if (situation == "a long mass" && (object == "Text2" || object == "Label19"))
        QCOMPARE(length, 10000);
    if (offset == "caret") {
        qobject_cast<QLineEdit*>(widget)->setCursorPosition(length);
        QCOMPARE(text->cursorPosition(), length);
    }
    checkTheEnd(text, type, offset == "length" ? length : offset == "-1" ? -1 : -2);
}

void TestAccessibleText::fileNameFieldAnswersAtTheEnd_data()
{
    QTest::addColumn<QAccessible::TextBoundaryType>("type");
    QTest::addColumn<QString>("offset");
    for (QAccessible::TextBoundaryType type : everyBoundary) {
        for (const char* offset : {"length", "-1", "caret"})
            QTest::addRow("%s at %s", nameOf(type), offset) << type << QString::fromLatin1(offset);
    }
}

void TestAccessibleText::fileNameFieldAnswersAtTheEnd()
{
    // The chart's Save picture… asks for the file's name in a field of its
    // dialog.
    QFETCH(QAccessible::TextBoundaryType, type);
    QFETCH(QString, offset);
    WindowDriver& w = window("opened");
    if (!w.controller.chart().window())
        w.form.mnuChart->trigger();
    ChartWindow* chart = w.controller.chart().window();
    QVERIFY(chart);
    auto* dialog = chart->findChild<SaveFileDialog*>();
    if (!dialog) {
        chart->saveButton()->click();
        dialog = chart->findChild<SaveFileDialog*>();
    }
    QVERIFY(dialog);
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    QVERIFY(name);
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(name)->textInterface();
    QVERIFY(text);
    const int length = text->characterCount();
    QVERIFY(length > 0);
    name->setCursorPosition(length);
    checkTheEnd(text, type, offset == "length" ? length : offset == "-1" ? -1 : -2);
}

QTEST_MAIN(TestAccessibleText)
#include "tst_accessible_text.moc"
