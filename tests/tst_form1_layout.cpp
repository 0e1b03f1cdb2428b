#include "tests/support/ShownForm.h"
#include "tests/support/SpinArrows.h"
#include "tests/support/UseLocale.h"
#include "window/form/Artwork.h"
#include "window/form/DisplayLabel.h"
#include "window/form/Fonts.h"
#include "window/form/Form1.h"
#include "window/form/FormLayout.h"
#include "window/form/SpinButton.h"

#include <QAccessible>
#include <QAction>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace tessivarne;

namespace {

// Kept apart from the window's own helper on purpose: the expected pixels
// are worked out here independently.
int px(int twips)
{
    return qRound(twips / 15.0);
}

QRect pxRect(const TwipsRect& twips)
{
    return QRect(px(twips.left), px(twips.top), px(twips.width), px(twips.height));
}

QString nameOf(std::string_view name)
{
    return QString::fromLatin1(name.data(), qsizetype(name.size()));
}

// Where the layout places a control in the client area below the menu bar:
// its rectangle moved by that of each container it lies in.
QRect inClient(const Placement& place)
{
    QRect rect = pxRect(place.twips);
    for (std::string_view container = place.container; container != clientName;) {
        const auto in = std::find_if(std::begin(formLayout), std::end(formLayout),
                                     [container](const Placement& p) { return p.name == container; });
        if (in == std::end(formLayout))
            return {};
        rect.translate(pxRect(in->twips).topLeft());
        container = in->container;
    }
    return rect;
}

// One row of these values for each control of these looks, named for the
// control.
template <typename... Values>
void addRowsOf(std::initializer_list<Look> looks, const Values&... values)
{
    for (const Placement& place : formLayout) {
        if (std::find(looks.begin(), looks.end(), place.look) != looks.end())
            (QTest::newRow(nameOf(place.name).toLatin1().constData()) << ... << values);
    }
}

// The text a control shows, whatever kind of control it is.
QString shownText(QObject* object)
{
    if (auto* label = qobject_cast<QLabel*>(object))
        return label->text();
    if (auto* edit = qobject_cast<QLineEdit*>(object))
        return edit->text();
    if (auto* display = qobject_cast<DisplayLabel*>(object))
        return display->text();
    if (auto* button = qobject_cast<QPushButton*>(object))
        return button->text();
    if (auto* box = qobject_cast<QGroupBox*>(object))
        return box->title();
    return QString();
}

bool near(QColor a, QColor b, int tolerance)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance
        && qAbs(a.blue() - b.blue()) <= tolerance;
}

// Whether some pixel of the image is within tolerance of the colour.
bool containsColour(const QImage& image, QColor colour, int tolerance)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (near(image.pixelColor(x, y), colour, tolerance))
                return true;
    return false;
}

// The controls a user clicks or types into.
const std::initializer_list<Look> clickableLooks = {Look::Input, Look::Spin, Look::Factor, Look::Button};

}  // namespace

class TestForm1Layout : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void windowTitleAndFlags();
    void clientAreaIsFixedBelowMenuBar();
    void menus_data();
    void menus();

    void geometry_data();
    void geometry();
    void initialText_data();
    void initialText();
    void hiddenFieldsAreNotWidgets_data();
    void hiddenFieldsAreNotWidgets();
    void initialEnabledState_data();
    void initialEnabledState();
    void inputs();
    void toolTips_data();
    void toolTips();

    void colours_data();
    void colours();
    void disabledButtonsLookDisabled_data();
    void disabledButtonsLookDisabled();
    void overlapsHideNothing();
    void controlsOwnEveryPixel_data();
    void controlsOwnEveryPixel();
    void spinArrowsTakeTheirLowestRow_data();
    void spinArrowsTakeTheirLowestRow();
    void fonts_data();
    void fonts();
    void tabOrder();

    void accessibleNames_data();
    void accessibleNames();
    void accessibleValues_data();
    void accessibleValues();
    void accessibleStates();
    void accessibleLabels_data();
    void accessibleLabels();

    void artwork();

private:
    ShownForm m_form;
};

void TestForm1Layout::initTestCase()
{
    // The window opens with the length written in the locale: 0,8 here.
    QVERIFY(useLocale("de_DE"));
    QVERIFY(m_form.open());
}

void TestForm1Layout::cleanupTestCase()
{
    m_form.close();
}

void TestForm1Layout::windowTitleAndFlags()
{
    QCOMPARE(m_form->windowTitle(), QStringLiteral("Tessivarne Brondimaxel!"));
    const Qt::WindowFlags flags = m_form->windowFlags();
    QVERIFY(flags.testFlag(Qt::MSWindowsFixedSizeDialogHint));
    QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!m_form->windowIcon().isNull());
}

void TestForm1Layout::clientAreaIsFixedBelowMenuBar()
{
    QWidget* client = m_form->centralWidget();
    QVERIFY(client);
    const QSize size(px(clientWidthTwips), px(clientHeightTwips));
    QCOMPARE(client->size(), size);
    QCOMPARE(client->y(), m_form->menuBar()->geometry().bottom() + 1);
    QCOMPARE(m_form->size(), size + QSize(0, m_form->menuBar()->height()));
    QCOMPARE(m_form->minimumSize(), m_form->maximumSize());
    QCOMPARE(m_form->maximumSize(), m_form->size());
}

void TestForm1Layout::menus_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("enabled");

    QTest::newRow("Initialize") << "mnuFile"
                                << "mnuInitialize"
                                << "&Initialize" << false;
    QTest::newRow("Exit") << "mnuFile"
                          << "mnuExit"
                          << "E&xit" << true;
    QTest::newRow("Chart") << "mnuView"
                           << "mnuChart"
                           << "&Chart of the run" << true;
    QTest::newRow("About") << "mnuHelp"
                           << "mnuAbout"
                           << "&About" << true;
}

void TestForm1Layout::menus()
{
    QFETCH(QString, menu);
    QFETCH(QString, action);
    QFETCH(QString, text);
    QFETCH(bool, enabled);

    auto* m = m_form->findChild<QMenu*>(menu);
    QVERIFY(m);
    QVERIFY(m_form->menuBar()->actions().contains(m->menuAction()));
    // File, View, Help, in this order.
    const QStringList order = {"mnuFile", "mnuView", "mnuHelp"};
    const QStringList titles = {"&File", "&View", "&Help"};
    QCOMPARE(m_form->menuBar()->actions().indexOf(m->menuAction()), order.indexOf(menu));
    QCOMPARE(m->title(), titles.at(order.indexOf(menu)));

    QAction* a = nullptr;
    for (QAction* candidate : m->actions())
        if (candidate->objectName() == action)
            a = candidate;
    QVERIFY2(a, qPrintable(action + QLatin1String(" is not in ") + menu));
    QCOMPARE(a->text(), text);
    QCOMPARE(a->isEnabled(), enabled);
}

void TestForm1Layout::geometry_data()
{
    QTest::addColumn<QString>("container");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QRect>("inClient");
    QTest::addColumn<bool>("frame");

    for (const Placement& place : formLayout) {
        QTest::newRow(nameOf(place.name).toLatin1().constData())
            << nameOf(place.container) << pxRect(place.twips) << inClient(place)
            << (place.look == Look::Frame || place.look == Look::CaptionedFrame);
    }
}

void TestForm1Layout::geometry()
{
    QFETCH(QString, container);
    QFETCH(QRect, rect);
    QFETCH(QRect, inClient);
    QFETCH(bool, frame);

    auto* widget = m_form->findChild<QWidget*>(QLatin1String(QTest::currentDataTag()));
    QVERIFY2(widget, QTest::currentDataTag());
    QVERIFY(widget->parentWidget());
    if (container == nameOf(clientName))
        QCOMPARE(widget->parentWidget(), m_form->centralWidget());
    else
        QCOMPARE(widget->parentWidget()->objectName(), container);
    QCOMPARE(widget->geometry(), rect);
    QVERIFY(widget->isVisible());

    // Where the window shows it: below the menu bar, in its frame.
    const QRect inWindow = inClient.translated(0, m_form->menuBar()->geometry().bottom() + 1);
    QCOMPARE(QRect(widget->mapTo(m_form.get(), QPoint(0, 0)), widget->size()), inWindow);
    // And a control, not a frame, is what lies at its centre there.
    if (!frame)
        QCOMPARE(m_form->childAt(inWindow.center()), widget);
}

void TestForm1Layout::initialText_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("Label1") << "Force:";
    QTest::newRow("Text1") << "200";
    QTest::newRow("Label15") << "N";
    QTest::newRow("Label2") << "Rest Mass:";
    QTest::newRow("Text2") << "4";
    QTest::newRow("Label14") << "Kg";
    QTest::newRow("Label22") << "Length:";
    QTest::newRow("Text8") << "0,8";
    QTest::newRow("Label23") << "m";
    QTest::newRow("Label3") << "Accelaration:";
    QTest::newRow("Label17") << "0";
    QTest::newRow("Label11") << "Km/sec^2";
    QTest::newRow("Label4") << "Velocity:";
    QTest::newRow("Label18") << "0";
    QTest::newRow("Label7") << "Km/sec";
    QTest::newRow("Label5") << "Inertial Mass:";
    QTest::newRow("Label19") << "4";
    QTest::newRow("Label16") << "Kg";
    QTest::newRow("Frame5") << "length measurement from a stationary system";
    QTest::newRow("Label24") << "0,8";
    QTest::newRow("Label25") << "m";
    QTest::newRow("Frame4") << "Elapsed Time";
    QTest::newRow("Label8") << "Stationary system:";
    QTest::newRow("Label20") << "0";
    QTest::newRow("Label12") << "sec";
    QTest::newRow("Label10") << "Accelarated system:";
    QTest::newRow("Label21") << "0";
    QTest::newRow("Label13") << "sec";
    QTest::newRow("Label6") << "time ffwd factor:";
    QTest::newRow("Text6") << "1000";
    QTest::newRow("Label9") << "X";
    QTest::newRow("CommandButton1") << "Axlarate to Warp#1 Zarnik !";
    QTest::newRow("CommandButton3") << "Initaliz";
    QTest::newRow("CommandButton2") << "Stop !";
}

void TestForm1Layout::initialText()
{
    QFETCH(QString, text);
    QObject* object = m_form->findChild<QWidget*>(QLatin1String(QTest::currentDataTag()));
    QVERIFY2(object, QTest::currentDataTag());
    QCOMPARE(shownText(object), text);
}

void TestForm1Layout::hiddenFieldsAreNotWidgets_data()
{
    QTest::addColumn<int>("unused");
    for (const char* name : {"Text3", "Text4", "Text5", "Text7", "Text9", "Text10", "Text11", "Text12",
                             "Text13", "Text14", "Text15"})
        QTest::newRow(name) << 0;
}

void TestForm1Layout::hiddenFieldsAreNotWidgets()
{
    QVERIFY(!m_form->findChild<QObject*>(QLatin1String(QTest::currentDataTag())));
}

void TestForm1Layout::initialEnabledState_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::newRow("CommandButton1") << true;
    QTest::newRow("CommandButton2") << false;
    QTest::newRow("CommandButton3") << false;
    QTest::newRow("Text1") << true;
    QTest::newRow("Text2") << true;
    QTest::newRow("Text8") << true;
    QTest::newRow("SpinButton1") << true;
    QTest::newRow("SpinButton2") << true;
    QTest::newRow("SpinButton3") << true;
    QTest::newRow("SpinButton4") << true;
    QTest::newRow("SpinButton5") << true;
}

void TestForm1Layout::initialEnabledState()
{
    QFETCH(bool, enabled);
    auto* widget = m_form->findChild<QWidget*>(QLatin1String(QTest::currentDataTag()));
    QVERIFY(widget);
    QCOMPARE(widget->isEnabled(), enabled);
}

void TestForm1Layout::inputs()
{
    for (const char* name : {"Text1", "Text2", "Text8", "Text6"}) {
        auto* edit = m_form.control<QLineEdit>(name);
        QVERIFY(edit);
        QCOMPARE(edit->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        QCOMPARE(edit->isReadOnly(), qstrcmp(name, "Text6") == 0);
    }
}

void TestForm1Layout::toolTips_data()
{
    QTest::addColumn<QString>("toolTip");
    const QString decimals = QStringLiteral("Increase/Decrease decimal places");
    // The factor's spin button, which had none, says what it sets and its keys.
    QTest::newRow("SpinButton1") << QStringLiteral(
        "Sets the time fast-forward factor: 1, 10, 100 or 1000\nKeys: Up or Down");
    QTest::newRow("SpinButton2") << decimals;
    QTest::newRow("SpinButton3") << decimals;
    QTest::newRow("SpinButton4") << decimals;
    QTest::newRow("SpinButton5") << decimals;
}

void TestForm1Layout::toolTips()
{
    QFETCH(QString, toolTip);
    auto* spin = m_form.control<SpinButton>(QTest::currentDataTag());
    QVERIFY(spin);
    QCOMPARE(spin->toolTip(), toolTip);
}

void TestForm1Layout::colours_data()
{
    QTest::addColumn<QPoint>("backgroundAt");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QColor>("text");

    const QColor black(0x00, 0x00, 0x00);
    const QColor green(0x00, 0xC0, 0x00);
    const QColor white(0xFF, 0xFF, 0xFF);
    const QColor purple(0x80, 0x00, 0x80);
    const QColor darkGreen(0x00, 0x40, 0x00);

    // Captions and units are left aligned: their bottom right corner is
    // background. Inputs and displays are centred: their left edge is.
    const QPoint labelCorner(-1, -1);
    // Inside the field's edge, and inside the wider frame of the focus,
    // which the first input has.
    const QPoint leftInside(3, -3);
    addRowsOf({Look::Caption, Look::Unit}, labelCorner, black, green);
    addRowsOf({Look::Input}, leftInside, purple, white);
    addRowsOf({Look::Display}, QPoint(0, 0), darkGreen, white);
    addRowsOf({Look::Factor}, leftInside, QColor(0x00, 0xFF, 0xFF), black);
    addRowsOf({Look::TimesSign}, QPoint(0, 0), black, white);
    QTest::newRow("CommandButton1") << QPoint(4, 4) << QColor(0xFF, 0x80, 0x80) << QColor();
    QTest::newRow("CommandButton3") << QPoint(4, 4) << black << QColor();
    QTest::newRow("CommandButton2") << QPoint(4, 4) << QColor(0x00, 0x00, 0xC0) << QColor();
    QTest::newRow("Frame5 caption") << QPoint() << QColor() << QColor(0xFF, 0x80, 0x00);
    QTest::newRow("Frame4 caption") << QPoint() << QColor() << QColor(0xC0, 0xC0, 0x00);
}

void TestForm1Layout::colours()
{
    QFETCH(QPoint, backgroundAt);
    QFETCH(QColor, background);
    QFETCH(QColor, text);

    const QString name = QString::fromLatin1(QTest::currentDataTag()).section(QLatin1Char(' '), 0, 0);
    auto* widget = m_form->findChild<QWidget*>(name);
    QVERIFY(widget);
    const QImage image = widget->grab().toImage().scaled(widget->size());

    if (background.isValid()) {
        QPoint at = backgroundAt;
        if (at.x() < 0)
            at.rx() += image.width();
        if (at.y() < 0)
            at.ry() += image.height();
        QCOMPARE(image.pixelColor(at).name(), background.name());
    }
    if (text.isValid()) {
        // Somewhere the text is drawn in its colour (small tolerance for
        // the edges of glyphs).
        QVERIFY2(containsColour(image, text, 24), qPrintable(text.name()));
    }
}

void TestForm1Layout::disabledButtonsLookDisabled_data()
{
    QTest::addColumn<QColor>("enabledText");
    QTest::newRow("CommandButton3") << QColor(0xFF, 0xFF, 0xFF);
    QTest::newRow("CommandButton2") << QColor(0xFF, 0xFF, 0xFF);
}

void TestForm1Layout::disabledButtonsLookDisabled()
{
    QFETCH(QColor, enabledText);
    auto* button = m_form.control<QPushButton>(QTest::currentDataTag());
    QVERIFY(button);
    QVERIFY(!button->isEnabled());

    const QImage disabled = button->grab().toImage();
    button->setEnabled(true);
    const QImage enabled = button->grab().toImage();
    button->setEnabled(false);

    QVERIFY(containsColour(enabled, enabledText, 8));
    QVERIFY(!containsColour(disabled, enabledText, 60));
}

void TestForm1Layout::overlapsHideNothing()
{
    QWidget* client = m_form->centralWidget();
    const QImage image = client->grab().toImage().scaled(client->size());

    // Label21 reaches a few pixels into Frame2: its bottom rows still show.
    auto* label21 = m_form.control<DisplayLabel>("Label21");
    const QPoint label21Bottom = label21->mapTo(client, QPoint(2, label21->height() - 1));
    QVERIFY(m_form.control<QWidget>("Frame2")->geometry().contains(label21Bottom));
    QCOMPARE(image.pixelColor(label21Bottom).name(), QColor(0x00, 0x40, 0x00).name());

    // Frame4's bottom edge runs through Frame2 and stays visible.
    auto* frame4 = m_form.control<QWidget>("Frame4");
    const QPoint frame4Edge(frame4->x() + 20, frame4->geometry().bottom());
    QVERIFY(m_form.control<QWidget>("Frame2")->geometry().contains(frame4Edge));
    QVERIFY(image.pixelColor(frame4Edge) != QColor(Qt::black));

    // Frame1 overlaps the banner's last rows; the banner is not painted over.
    auto* image1 = m_form.control<QLabel>("Image1");
    const QImage banner = bannerPixmap(1).toImage();
    const int row = image1->height() - 1;
    QVERIFY(m_form.control<QWidget>("Frame1")->geometry().contains(image1->mapTo(client, QPoint(0, row))));
    int same = 0;
    for (int x = 0; x < image1->width(); ++x)
        same += image.pixel(image1->mapTo(client, QPoint(x, row))) == banner.pixel(x, row);
    QVERIFY(same > image1->width() * 9 / 10);
}

void TestForm1Layout::controlsOwnEveryPixel_data()
{
    QTest::addColumn<int>("unused");
    addRowsOf(clickableLooks, 0);
}

void TestForm1Layout::controlsOwnEveryPixel()
{
    // Whatever lies over a control (a frame reaching into the one above,
    // a neighbour) would take the clicks on its pixels.
    auto* widget = m_form->findChild<QWidget*>(QLatin1String(QTest::currentDataTag()));
    QVERIFY(widget);
    QWidget* client = m_form->centralWidget();
    for (int y = 0; y < widget->height(); ++y)
        for (int x = 0; x < widget->width(); ++x) {
            QWidget* hit = client->childAt(widget->mapTo(client, QPoint(x, y)));
            if (hit != widget)
                QFAIL(qPrintable(QStringLiteral("%1,%2 belongs to %3")
                                     .arg(x)
                                     .arg(y)
                                     .arg(hit ? hit->objectName() : QStringLiteral("nothing"))));
        }
}

void TestForm1Layout::spinArrowsTakeTheirLowestRow_data()
{
    addSpinArrowRows();
}

void TestForm1Layout::spinArrowsTakeTheirLowestRow()
{
    QFETCH(QString, spin);
    QFETCH(bool, upper);
    auto* button = m_form->findChild<SpinButton*>(spin);
    QVERIFY(button);
    QSignalSpy ups(button, &SpinButton::spinUp);
    QSignalSpy downs(button, &SpinButton::spinDown);

    // A click on the window, as the pointer gives it: the window decides
    // which widget is under it. The upper arrow is the upper half.
    const int lowestRow = upper ? button->height() / 2 - 1 : button->height() - 1;
    for (int x = 0; x < button->width(); ++x) {
        const QPoint at = button->mapTo(m_form.get(), QPoint(x, lowestRow));
        QTest::mouseClick(m_form->windowHandle(), Qt::LeftButton, {}, at);
    }
    QCOMPARE(ups.count(), upper ? button->width() : 0);
    QCOMPARE(downs.count(), upper ? 0 : button->width());
}

void TestForm1Layout::fonts_data()
{
    QTest::addColumn<bool>("digital");
    QTest::addColumn<int>("pixelSize");

    addRowsOf({Look::Caption}, true, 13);
    addRowsOf({Look::Input, Look::Factor, Look::Display}, true, 15);
    addRowsOf({Look::TimesSign}, true, 19);
    addRowsOf({Look::CaptionedFrame}, true, 12);
    addRowsOf({Look::Unit}, false, 13);
}

void TestForm1Layout::fonts()
{
    QFETCH(bool, digital);
    QFETCH(int, pixelSize);

    auto* widget = m_form->findChild<QWidget*>(QLatin1String(QTest::currentDataTag()));
    QVERIFY(widget);
    const QFontInfo info(widget->font());
    QCOMPARE(info.pixelSize(), pixelSize);
    QVERIFY(info.bold() || qobject_cast<QGroupBox*>(widget));

    if (digital) {
        if (!digitalFaceAvailable())
            QSKIP("DSEG14 Classic is not installed");
        QCOMPARE(info.family(), QStringLiteral("DSEG14 Classic"));
    } else {
        if (!QFontDatabase::families().contains(QStringLiteral("DejaVu Sans")))
            QSKIP("DejaVu Sans is not installed");
        QCOMPARE(info.family(), QStringLiteral("DejaVu Sans"));
    }
}

void TestForm1Layout::tabOrder()
{
    const QStringList expected = {QStringLiteral("Text1"),          QStringLiteral("Text2"),
                                  QStringLiteral("Text8"),          QStringLiteral("CommandButton1"),
                                  QStringLiteral("CommandButton3"), QStringLiteral("CommandButton2")};
    QStringList seen;
    QWidget* start = m_form.control<QWidget>("Text1");
    QWidget* w = start;
    do {
        if (expected.contains(w->objectName()) && !seen.contains(w->objectName()))
            seen << w->objectName();
        w = w->nextInFocusChain();
    } while (w != start);
    QCOMPARE(seen, expected);

    // The spin buttons can be reached from the keyboard; the read-outs cannot.
    QVERIFY(m_form.control<SpinButton>("SpinButton2")->focusPolicy() & Qt::TabFocus);
    QCOMPARE(m_form.control<DisplayLabel>("Label18")->focusPolicy(), Qt::NoFocus);
}

void TestForm1Layout::accessibleNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::addColumn<int>("role");

    const int edit = QAccessible::EditableText;
    const int display = QAccessible::StaticText;
    const int button = QAccessible::Button;
    const int spin = QAccessible::SpinBox;
    const QString decimals = QStringLiteral("Increase/Decrease decimal places");

    QTest::newRow("Text1") << "Force"
                           << "Newtons" << edit;
    QTest::newRow("Text2") << "Rest mass"
                           << "Kilograms" << edit;
    QTest::newRow("Text8") << "Length"
                           << "Metres" << edit;
    QTest::newRow("Text6") << "Time fast-forward factor"
                           << "Simulated seconds per real second" << edit;
    QTest::newRow("Label17") << "Acceleration"
                             << "Kilometres per second squared" << display;
    QTest::newRow("Label18") << "Velocity"
                             << "Kilometres per second" << display;
    QTest::newRow("Label19") << "Inertial mass"
                             << "Kilograms" << display;
    QTest::newRow("Label24") << "Length seen from the stationary system"
                             << "Metres" << display;
    QTest::newRow("Label20") << "Stationary system time"
                             << "Seconds" << display;
    QTest::newRow("Label21") << "Accelerated system time"
                             << "Seconds" << display;
    // Speech input finds a button by the caption it shows.
    QTest::newRow("CommandButton1") << "Axlarate to Warp#1 Zarnik !"
                                    << "Start or continue the run" << button;
    QTest::newRow("CommandButton3") << "Initaliz"
                                    << "Start afresh" << button;
    QTest::newRow("CommandButton2") << "Stop !"
                                    << "Pause the run" << button;
    QTest::newRow("SpinButton1") << "Time fast-forward factor"
                                 << "Sets the time fast-forward factor: 1, 10, 100 or 1000\nKeys: Up or Down"
                                 << spin;
    QTest::newRow("SpinButton2") << "Decimal places of acceleration and velocity" << decimals << spin;
    QTest::newRow("SpinButton3") << "Decimal places of inertial mass" << decimals << spin;
    QTest::newRow("SpinButton4") << "Decimal places of length" << decimals << spin;
    QTest::newRow("SpinButton5") << "Decimal places of accelerated system time" << decimals << spin;
}

void TestForm1Layout::accessibleNames()
{
    QFETCH(QString, name);
    QFETCH(QString, description);
    QFETCH(int, role);

    auto* widget = m_form->findChild<QWidget*>(QLatin1String(QTest::currentDataTag()));
    QVERIFY(widget);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(iface);
    QCOMPARE(iface->text(QAccessible::Name), name);
    QCOMPARE(iface->text(QAccessible::Description), description);
    QCOMPARE(int(iface->role()), role);
}

void TestForm1Layout::accessibleValues_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("Label17") << "0.0499999999999";
    QTest::newRow("Label18") << "299999,9999999999999";
    QTest::newRow("Label19") << "12345678.1234567890123";
    QTest::newRow("Label24") << "2.5000000000000E+304";
    QTest::newRow("Label20") << "9424778.0000000000000";
    QTest::newRow("Label21") << "Vesmor";
    QTest::newRow("Text1") << "150";
    QTest::newRow("Text2") << "2,5";
    QTest::newRow("Text8") << "1";
    QTest::newRow("Text6") << "100";
}

void TestForm1Layout::accessibleValues()
{
    QFETCH(QString, text);
    auto* widget = m_form->findChild<QWidget*>(QLatin1String(QTest::currentDataTag()));
    QVERIFY(widget);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(iface);

    const QString before = shownText(widget);
    QCOMPARE(iface->text(QAccessible::Value), before);

    if (auto* display = qobject_cast<DisplayLabel*>(widget))
        display->setText(text);
    else
        qobject_cast<QLineEdit*>(widget)->setText(text);
    QCOMPARE(iface->text(QAccessible::Value), text);

    if (auto* display = qobject_cast<DisplayLabel*>(widget))
        display->setText(before);
    else
        qobject_cast<QLineEdit*>(widget)->setText(before);
}

void TestForm1Layout::accessibleStates()
{
    auto state = [this](const char* name) {
        return QAccessible::queryAccessibleInterface(m_form.control<QWidget>(name))->state();
    };
    QVERIFY(state("Text6").readOnly);
    QVERIFY(!state("Text1").readOnly);
    QVERIFY(state("Label18").readOnly);
    QVERIFY(state("CommandButton2").disabled);
    QVERIFY(state("CommandButton3").disabled);
    QVERIFY(!state("CommandButton1").disabled);
    QVERIFY(state("SpinButton2").focusable);

    auto* spin = m_form.control<SpinButton>("SpinButton2");
    spin->setEnabled(false);
    QVERIFY(state("SpinButton2").disabled);
    spin->setEnabled(true);
}

void TestForm1Layout::accessibleLabels_data()
{
    QTest::addColumn<QString>("caption");
    QTest::newRow("Text1") << "Label1";
    QTest::newRow("Text2") << "Label2";
    QTest::newRow("Text8") << "Label22";
    QTest::newRow("Text6") << "Label6";
    QTest::newRow("Label17") << "Label3";
    QTest::newRow("Label18") << "Label4";
    QTest::newRow("Label19") << "Label5";
    QTest::newRow("Label24") << "Frame5";
    QTest::newRow("Label20") << "Label8";
    QTest::newRow("Label21") << "Label10";
}

void TestForm1Layout::accessibleLabels()
{
    // Labelled by the caption beside it, and the caption the label for it,
    // once each. A captioned frame labels everything in it besides.
    QFETCH(QString, caption);
    auto* widget = m_form->findChild<QWidget*>(QLatin1String(QTest::currentDataTag()));
    auto* captionWidget = m_form->findChild<QWidget*>(caption);
    QVERIFY(widget && captionWidget);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    QAccessibleInterface* captionIface = QAccessible::queryAccessibleInterface(captionWidget);

    QList<QAccessibleInterface*> labels;
    for (const auto& relation : iface->relations(QAccessible::Label))
        labels << relation.first;
    QCOMPARE(labels.count(captionIface), 1);
    for (QAccessibleInterface* label : labels)
        QVERIFY(label == captionIface || label->object() == widget->parentWidget());

    int labelFor = 0;
    for (const auto& relation : captionIface->relations(QAccessible::Labelled))
        labelFor += relation.first == iface;
    QCOMPARE(labelFor, 1);
}

void TestForm1Layout::artwork()
{
    auto* image1 = m_form.control<QLabel>("Image1");
    const QPixmap shown = image1->pixmap();
    QVERIFY(!shown.isNull());
    QCOMPARE(shown.deviceIndependentSize(), QSizeF(288, 63));

    // Rendered for the screen, not scaled up from a small picture.
    const QPixmap sharp = bannerPixmap(2);
    QCOMPARE(sharp.size(), QSize(576, 126));
    QCOMPARE(sharp.devicePixelRatio(), 2.0);

    // Dark space with bright things in it.
    const QImage image = sharp.toImage();
    int dark = 0;
    int bright = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            QCOMPARE(c.alpha(), 255);
            if (c.lightness() < 40)
                ++dark;
            else if (c.lightness() > 200)
                ++bright;
        }
    QVERIFY(dark > image.width() * image.height() / 2);
    QVERIFY(bright > 500);

    const QIcon icon = windowIcon();
    QVERIFY(!icon.isNull());
    for (int side : {16, 32, 64}) {
        const QImage small = icon.pixmap(side, side).toImage();
        QCOMPARE(small.size(), QSize(side, side));
        QVERIFY(small.pixelColor(side / 2, side / 2).alpha() > 0);
    }
}

QTEST_MAIN(TestForm1Layout)
#include "tst_form1_layout.moc"
