// Every caption and button text of the window in the face it gets, with the
// fonts installed and with some of them missing: each text's face draws all
// of its characters, and its ink stays inside its box.
//
// CTest runs this test with the installed fonts and again with each
// fontconfig configuration of tests/fonts/, the last of them without any
// font at all; TESSIVARNE_TEST_FONT_SET names the one in use, so the test
// can check the configuration took effect.

#include "tests/support/ShownForm.h"
#include "window/form/DisplayLabel.h"
#include "window/form/Fonts.h"
#include "window/form/Form1.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRawFont>
#include <QStyleOptionButton>
#include <QTest>

using namespace tessivarne;

namespace {

const QString digitalFamily = QStringLiteral("DSEG14 Classic");

QString fontSet()
{
    return qEnvironmentVariable("TESSIVARNE_TEST_FONT_SET", QStringLiteral("installed"));
}

// A text of the window and where it is drawn: its font, the width it may
// take and how it is aligned in it.
struct Caption {
    QString name, text;
    QFont font;
    qreal width = 0;
    bool centred = false;
};

QList<Caption> captionsOf(QWidget& form)
{
    QList<Caption> captions;
    for (QLabel* label : form.findChildren<QLabel*>()) {
        if (label->text().isEmpty())
            continue;  // the banner
        captions.append({label->objectName(), label->text(), label->font(),
                         qreal(label->contentsRect().width()), bool(label->alignment() & Qt::AlignHCenter)});
    }
    for (QPushButton* button : form.findChildren<QPushButton*>()) {
        // The room inside the button's border and padding, as its style
        // sheet gives them.
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QRect contents =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        captions.append(
            {button->objectName(), button->text(), button->font(), qreal(contents.width()), true});
    }
    for (QGroupBox* frame : form.findChildren<QGroupBox*>()) {
        // The title starts 8 px in, after 3 px of padding; the same room is
        // kept on the right.
        captions.append({frame->objectName(), frame->title(), frame->font(),
                         qreal(frame->width() - 2 * 8 - 2 * 3), false});
    }
    return captions;
}

}  // namespace

class TestFonts : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void fontSetTookEffect();
    void missingFacesAreTold();
    void captions_data();
    void captions();

private:
    ShownForm m_form;
};

void TestFonts::initTestCase()
{
    QVERIFY(m_form.open());
}

void TestFonts::cleanupTestCase()
{
    m_form.close();
}

void TestFonts::fontSetTookEffect()
{
    const bool installed = QFontDatabase::families().contains(digitalFamily);
    QCOMPARE(digitalFaceAvailable(), installed);
    if (fontSet() == "no-digital-face") {
        QVERIFY2(!installed, "the configuration did not hide the digital face");
    } else if (fontSet() == "no-fonts") {
        // Qt still lists its generic names, but no face stands behind them.
        // The face Qt 6.4 gives for one is valid and claims every character
        // all the same (and its familyName() would crash): only its missing
        // character map tells it apart, as isInstalledFace() asks.
        for (const QString& family : QFontDatabase::families()) {
            QFont font(family);
            const QRawFont face = QRawFont::fromFont(font);
            QVERIFY2(face.fontTable("cmap").isEmpty(), qPrintable(family));
            QVERIFY2(face.isValid() && face.supportsCharacter(U'#'), qPrintable(family));
        }
    } else if (fontSet() == "sans-lacks-characters") {
        QVERIFY(!QFontDatabase::families().contains(QStringLiteral("DejaVu Sans")));
        // The system's own sans-serif face is the one without '#'.
        QFont sans(QStringLiteral("sans-serif"));
        QVERIFY2(!QRawFont::fromFont(sans).supportsCharacter(U'#'),
                 qPrintable(QRawFont::fromFont(sans).familyName()));
    } else {
        QCOMPARE(fontSet(), QStringLiteral("installed"));
        if (!installed)
            QSKIP("DSEG14 Classic is not installed");
    }
}

void TestFonts::missingFacesAreTold()
{
    // Each face the window is drawn for and did not find, with what stands
    // in for it, or that nothing does.
    const QStringList notes = missingFaceNotes();
    const QString digitalMissing =
        QStringLiteral("the font DSEG14 Classic (package fonts-dseg) is missing; ");
    const QString sansMissing =
        QStringLiteral("the font DejaVu Sans (package fonts-dejavu-core) is missing; ");
    const QString noStandIn = QStringLiteral("no installed font has every character");
    if (fontSet() == "no-fonts") {
        QCOMPARE(notes.size(), 2);
        QVERIFY2(notes[0].startsWith(digitalMissing + noStandIn), qPrintable(notes[0]));
        QVERIFY2(notes[1].startsWith(sansMissing + noStandIn), qPrintable(notes[1]));
    } else if (fontSet() == "no-digital-face") {
        QCOMPARE(
            notes,
            QStringList{digitalMissing + "the captions, inputs and displays use DejaVu Sans Mono instead"});
    } else if (fontSet() == "sans-lacks-characters") {
        QCOMPARE(notes.size(), 1);
        QVERIFY2(notes[0].startsWith(sansMissing + "the units and buttons use "), qPrintable(notes[0]));
        // The stand-in is named as Qt knows it, and draws every character.
        const QString standIn = notes[0].section(QStringLiteral(" use "), 1).chopped(int(strlen(" instead")));
        QCOMPARE(QFontInfo(unitFont(13)).family(), standIn);
    } else if (digitalFaceAvailable()) {
        QCOMPARE(notes, QStringList());
    }
}

void TestFonts::captions_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QFont>("font");
    QTest::addColumn<qreal>("width");
    QTest::addColumn<bool>("centred");
    for (const Caption& c : captionsOf(*m_form))
        QTest::newRow(qPrintable(c.name)) << c.text << c.font << c.width << c.centred;
}

void TestFonts::captions()
{
    if (fontSet() == "no-fonts")
        QSKIP("no face is installed: every text is drawn as boxes");
    QFETCH(QString, text);
    QFETCH(QFont, font);
    QFETCH(qreal, width);
    QFETCH(bool, centred);

    // The face Qt draws the text in has every character of it.
    const QRawFont face = QRawFont::fromFont(font);
    for (const char32_t c : text.toStdU32String())
        QVERIFY2(
            face.supportsCharacter(c),
            qPrintable(
                QStringLiteral("%1 has no '%2'").arg(face.familyName(), QString::fromStdU32String({c}))));
    if (!digitalFaceAvailable())
        QVERIFY(QFontInfo(font).family() != digitalFamily);

    // The ink, placed as the widget places the text, lies inside the box.
    const QFontMetricsF metrics(font);
    const QRectF ink = metrics.tightBoundingRect(text);
    const qreal start = centred ? (width - metrics.horizontalAdvance(text)) / 2 : 0;
    QVERIFY2(start + ink.left() >= -0.5 && start + ink.right() <= width + 0.5,
             qPrintable(QStringLiteral("'%1' in %2: ink from %3 to %4 in a box %5 wide")
                            .arg(text, face.familyName())
                            .arg(start + ink.left())
                            .arg(start + ink.right())
                            .arg(width)));
}

QTEST_MAIN(TestFonts)
#include "tst_fonts.moc"
