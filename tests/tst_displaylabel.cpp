// The read-outs: long texts fit, a repaint only when the text changes, and
// the text that assistive tools read is the text drawn, where it is drawn.

#include "tests/support/ShownForm.h"
#include "window/form/DisplayLabel.h"
#include "window/form/Form1.h"

#include <QAccessible>
#include <QTest>
#include <QTextBoundaryFinder>

using namespace tessivarne;

namespace {

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
};

// Shows a text on a display for the length of a test and puts the display's
// own text back at its end, also when a check fails, so that the next test
// finds the window as it was.
class TextShown {
public:
    TextShown(DisplayLabel* label, const QString& text) : m_label(label), m_before(label->text())
    {
        label->setText(text);
    }
    ~TextShown() { m_label->setText(m_before); }
    TextShown(const TextShown&) = delete;
    TextShown& operator=(const TextShown&) = delete;

private:
    DisplayLabel* m_label;
    QString m_before;
};

}  // namespace

// The window's own read-outs, with their sizes and fonts.
class TestDisplayLabel : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void displayFitsLongText_data();
    void displayFitsLongText();
    void displayShortTextIsNotShrunk();
    void displayCutsShortATextTooLongToShrink_data();
    void displayCutsShortATextTooLongToShrink();
    void displayDrawsMoreOfALongTextWhenWider();
    void displayRepaintsOnlyOnChange();
    void accessibleTextIsTheShownText_data();
    void accessibleTextIsTheShownText();

private:
    ShownForm m_form;
};

void TestDisplayLabel::initTestCase()
{
    QVERIFY(m_form.open());
}

void TestDisplayLabel::cleanupTestCase()
{
    m_form.close();
}

void TestDisplayLabel::displayFitsLongText_data()
{
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("text");

    const QStringList texts = {
        QStringLiteral("299999.9999999999999"),  QStringLiteral("299999,9999999999999"),
        QStringLiteral("0.0499999999999"),       QStringLiteral("12345678.1234567890123"),
        QStringLiteral("9424778.0000000000000"), QStringLiteral("2.5000000000000E+304"),
        QStringLiteral("-2.5000000000000E+304"), QStringLiteral("Korvandule"),
    };
    // The narrowest read-outs and a wide one.
    for (const char* display : {"Label20", "Label21", "Label18"})
        for (const QString& text : texts)
            QTest::addRow("%s %s", display, qPrintable(text)) << QString::fromLatin1(display) << text;
}

void TestDisplayLabel::displayFitsLongText()
{
    QFETCH(QString, display);
    QFETCH(QString, text);

    auto* label = m_form->findChild<DisplayLabel*>(display);
    QVERIFY(label);
    const TextShown showing(label, text);

    QVERIFY(label->availableTextWidth() < label->width());
    QVERIFY2(label->fittedTextWidth() <= label->availableTextWidth() + 0.01,
             qPrintable(QString::number(label->fittedTextWidth())));
    QVERIFY(label->fittedScale() > 0.3);

    // Nothing is drawn into the outermost columns: the text is not cut off.
    const QImage image = label->grab().toImage().scaled(label->size());
    const QColor background(0x00, 0x40, 0x00);
    for (int y = 0; y < image.height(); ++y) {
        QCOMPARE(image.pixelColor(0, y).name(), background.name());
        QCOMPARE(image.pixelColor(image.width() - 1, y).name(), background.name());
    }
}

void TestDisplayLabel::displayShortTextIsNotShrunk()
{
    auto* label = m_form.control<DisplayLabel>("Label18");
    const TextShown showing(label, QStringLiteral("299999.9999999999999999"));
    QVERIFY(label->fittedScale() < 1);
    label->setText(QStringLiteral("1.5"));
    QCOMPARE(label->fittedScale(), 1.0);
}

void TestDisplayLabel::displayCutsShortATextTooLongToShrink_data()
{
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("whole");

    // What an input mirrors as it is typed: any number of characters.
    const QString digits10000(10000, QLatin1Char('7'));
    QTest::newRow("10000 digits") << "Label19" << digits10000 << false;
    QTest::newRow("10000 digits, length") << "Label24" << digits10000 << false;
    QTest::newRow("10000 digits, narrowest") << "Label20" << digits10000 << false;
    QTest::newRow("200 digits") << "Label19" << QString(200, QLatin1Char('9')) << false;
    // Narrow points that fit, then digits that do not: the text is measured
    // to its end, past the first piece.
    QTest::newRow("points, then digits")
        << "Label19" << QString(64, QLatin1Char('.')) + QString(40, QLatin1Char('8')) << false;
    // Characters of two UTF-16 units, and letters with a combining mark: the
    // text is cut between two characters as the reader sees them.
    QTest::newRow("mathematical digits")
        << "Label19" << QString::fromUtf8("\U0001D7D7").repeated(500) << false;
    QTest::newRow("combining marks") << "Label24" << QString::fromUtf8("e\u0301").repeated(500) << false;
    QTest::newRow("Arabic-Indic digits")
        << "Label19" << QString::fromUtf8("\u0664\u066B\u0665").repeated(300) << false;
    // Long, but not too long to be drawn whole at the smallest scale.
    QTest::newRow("30 digits") << "Label19" << QString(30, QLatin1Char('1')) << true;
    QTest::newRow("a long figure") << "Label20"
                                   << "-1.7976931348623157E+308" << true;
}

void TestDisplayLabel::displayCutsShortATextTooLongToShrink()
{
    QFETCH(QString, display);
    QFETCH(QString, text);
    QFETCH(bool, whole);
    auto* label = m_form->findChild<DisplayLabel*>(display);
    QVERIFY(label);
    const TextShown showing(label, text);

    // Drawn no smaller than the smallest scale, and inside the label.
    QVERIFY2(label->fittedScale() >= DisplayLabel::minimumScale - 1e-9,
             qPrintable(QString::number(label->fittedScale())));
    QVERIFY2(label->fittedTextWidth() <= label->availableTextWidth() + 0.01,
             qPrintable(QString::number(label->fittedTextWidth())));
    const QImage image = label->grab().toImage().scaled(label->size());
    const QColor background(0x00, 0x40, 0x00);
    for (int y = 0; y < image.height(); ++y) {
        QCOMPARE(image.pixelColor(0, y).name(), background.name());
        QCOMPARE(image.pixelColor(image.width() - 1, y).name(), background.name());
    }

    const qsizetype drawn = label->drawnLength();
    if (whole) {
        QCOMPARE(drawn, text.size());
    } else {
        // The start of the text, cut between two characters, and an
        // ellipsis after it that is no character of the text.
        QVERIFY2(drawn > 10 && drawn < 200, qPrintable(QString::number(drawn)));
        QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
        graphemes.setPosition(drawn);
        QVERIFY2(graphemes.isAtBoundary(), qPrintable(QString::number(drawn)));
        const QRectF last = label->characterRect(int(graphemes.toPreviousBoundary()));
        QVERIFY(!last.isEmpty());
        QVERIFY(QRectF(label->rect()).contains(last));
        QVERIFY(label->characterRect(int(drawn)).isEmpty());
        const QPointF onEllipsis(last.right() + last.width(), last.center().y());
        QCOMPARE(label->offsetAt(onEllipsis), -1);
    }

    // Assistive tools read the whole text all the same.
    QAccessibleTextInterface* read = QAccessible::queryAccessibleInterface(label)->textInterface();
    QVERIFY(read);
    QCOMPARE(read->characterCount(), text.size());
    QCOMPARE(read->text(0, -1), text);
}

void TestDisplayLabel::displayDrawsMoreOfALongTextWhenWider()
{
    auto* label = m_form.control<DisplayLabel>("Label19");
    const TextShown showing(label, QString(1000, QLatin1Char('5')));
    const qsizetype narrow = label->drawnLength();
    const QSize size = label->size();
    label->resize(size.width() * 2, size.height());
    const qsizetype wide = label->drawnLength();
    label->resize(size);
    QVERIFY2(wide > narrow * 3 / 2 && wide < 1000,
             qPrintable(QStringLiteral("%1, %2").arg(narrow).arg(wide)));
    QCOMPARE(label->drawnLength(), narrow);
}

void TestDisplayLabel::displayRepaintsOnlyOnChange()
{
    auto* label = m_form.control<DisplayLabel>("Label19");
    PaintCounter counter;
    label->installEventFilter(&counter);

    const TextShown showing(label, QStringLiteral("17.25"));
    QTRY_VERIFY(counter.count > 0);

    counter.count = 0;
    label->setText(QStringLiteral("17.25"));
    QTest::qWait(50);
    QCOMPARE(counter.count, 0);

    label->removeEventFilter(&counter);
}

void TestDisplayLabel::accessibleTextIsTheShownText_data()
{
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("text");
    QTest::newRow("short") << "Label18"
                           << "1,5";
    QTest::newRow("shrunk") << "Label20"
                            << "9424778.0000000000000";
    QTest::newRow("a word") << "Label21"
                            << "Vesmor";
    QTest::newRow("empty") << "Label24" << QString();
}

void TestDisplayLabel::accessibleTextIsTheShownText()
{
    QFETCH(QString, display);
    QFETCH(QString, text);
    auto* label = m_form->findChild<DisplayLabel*>(display);
    QVERIFY(label);
    const TextShown showing(label, text);

    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(label);
    QVERIFY(iface);
    QAccessibleTextInterface* shown = iface->textInterface();
    QVERIFY(shown);
    QCOMPARE(shown->characterCount(), text.size());
    QCOMPARE(shown->text(0, shown->characterCount()), text);
    QCOMPARE(shown->text(0, -1), text);

    // Each character where it is drawn: inside the label, left to right,
    // each after the one before, and found again at its own centre.
    const QRect labelOnScreen(label->mapToGlobal(QPoint(0, 0)), label->size());
    qreal previousRight = 0;
    for (int i = 0; i < text.size(); ++i) {
        const QRectF r = label->characterRect(i);
        const QString at = QString::number(i);
        QVERIFY2(QRectF(label->rect()).contains(r), qPrintable(at));
        QVERIFY2(r.left() >= previousRight - 0.01, qPrintable(at));
        previousRight = r.right();
        if (r.width() > 0)
            QCOMPARE(label->offsetAt(r.center()), i);
        const QRect onScreen = shown->characterRect(i);
        QVERIFY2(labelOnScreen.adjusted(-1, -1, 1, 1).contains(onScreen), qPrintable(at));
    }
    QVERIFY(shown->characterRect(int(text.size())).isNull());
    QCOMPARE(shown->offsetAtPoint(labelOnScreen.topLeft()), -1);
    if (!text.isEmpty()) {
        const QRect first = shown->characterRect(0);
        QCOMPARE(shown->offsetAtPoint(first.topLeft() + QPoint(1, first.height() / 2)), 0);
    }
}

QTEST_MAIN(TestDisplayLabel)
#include "tst_displaylabel.moc"
