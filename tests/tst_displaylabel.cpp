// The read-outs: long texts fit, a repaint only when the text changes, and
// the text that assistive tools read is the text drawn, where it is drawn.

#include "window/DisplayLabel.h"
#include "window/Form1.h"

#include <QAccessible>
#include <QTest>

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
    void displayRepaintsOnlyOnChange();
    void accessibleTextIsTheShownText_data();
    void accessibleTextIsTheShownText();

private:
    template <typename T>
    T* control(const char* name)
    {
        return m_form->findChild<T*>(QLatin1String(name));
    }

    Form1* m_form = nullptr;
};

void TestDisplayLabel::initTestCase()
{
    m_form = new Form1;
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form));
}

void TestDisplayLabel::cleanupTestCase()
{
    delete m_form;
    m_form = nullptr;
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
    auto* label = control<DisplayLabel>("Label18");
    const TextShown showing(label, QStringLiteral("299999.9999999999999999"));
    QVERIFY(label->fittedScale() < 1);
    label->setText(QStringLiteral("1.5"));
    QCOMPARE(label->fittedScale(), 1.0);
}

void TestDisplayLabel::displayRepaintsOnlyOnChange()
{
    auto* label = control<DisplayLabel>("Label19");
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
