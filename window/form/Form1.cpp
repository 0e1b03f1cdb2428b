#include "window/form/Form1.h"

#include "simulation/FieldStore.h"
#include "window/form/Artwork.h"
#include "window/form/CommandButton.h"
#include "window/form/DisplayLabel.h"
#include "window/form/FocusFrame.h"
#include "window/form/Fonts.h"
#include "window/form/QtText.h"
#include "window/form/SpinButton.h"
#include "window/keys/Keys.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRegion>
#include <QShowEvent>
#include <QWindow>

#include <limits>

namespace tessivarne {

namespace {

// Colours of the form.
const QColor formBackground(0x00, 0x00, 0x00);
const QColor captionText(0x00, 0xC0, 0x00);
const QColor displayText(0xFF, 0xFF, 0xFF);
const QColor displayBackground(0x00, 0x40, 0x00);
const QColor lengthFrameCaption(0xFF, 0x80, 0x00);
const QColor timeFrameCaption(0xC0, 0xC0, 0x00);

// Font sizes were chosen in points at 96 dpi; these are the same sizes in
// logical pixels.
const int captionPixels = 13;    // 9.75 pt
const int valuePixels = 15;      // 11.25 pt
const int framePixels = 12;      // 9 pt
const int timesSignPixels = 19;  // 14.25 pt
const int buttonPixels = 11;

// The digital face is condensed to fit the boxes the form was laid out
// with (in percent of its natural width). Numbers get a pixel between
// cells: DSEG draws the decimal point in the gap between two digits, and
// without it the point is lost.
const int captionWidth = 62;
const int valueWidth = 70;
const int factorWidth = 62;
const int frameCaptionWidth = 72;
const qreal valueLetterSpacing = 1;

// The room a frame's title and a button's text leave at each side: the
// title's offset and padding, the button's border and padding (see the
// style sheets below).
const int frameTitleInset = 8 + 3;
const int buttonTextInset = 2 + 2;

QFont valueFont(int widthPercent)
{
    QFont font = digitalFont(valuePixels, true, widthPercent);
    font.setLetterSpacing(QFont::AbsoluteSpacing, valueLetterSpacing);
    return font;
}

// Every control that takes the keyboard shows it with a frame of
// focusFrameWidth (window/form/FocusFrame.h). The fields' edge is 1 px with 1 px
// of padding inside it, so the wider frame of the focus takes the padding's
// place and the text stays where it is.
QString fieldStyle(const char* colours, const QColor& focus)
{
    return QStringLiteral(
               "QLineEdit { border: 1px solid; padding: 1px; %1 }"
               "QLineEdit:focus { border: %2px solid %3; padding: 0px; }")
        .arg(QLatin1String(colours))
        .arg(focusFrameWidth)
        .arg(focus.name());
}

const char inputColours[] =
    "color: #FFFFFF; background-color: #800080;"
    " border-color: #3C003C #C040C0 #C040C0 #3C003C;"
    " selection-color: #800080; selection-background-color: #FFFFFF;";

const char factorColours[] =
    "color: #000000; background-color: #00FFFF;"
    " border-color: #006060 #80FFFF #80FFFF #006060;"
    " selection-color: #00FFFF; selection-background-color: #000000;";

const char frameStyle[] =
    "QGroupBox {"
    " background: transparent;"
    " border: 1px solid #5A5A5A;"
    " margin-top: 6px;"
    "}"
    "QGroupBox::title {"
    " subcontrol-origin: margin; subcontrol-position: top left;"
    " left: 8px; padding: 0px 3px;"
    " color: %1;"
    "}";

// The colours of a command button: its text (none: the default), face and
// raised edge; its face while pressed; its text and edge while disabled; and
// its focus frame, which stands out from the face.
struct ButtonColours {
    const char* text;
    const char* face;
    const char* edge;
    const char* pressedFace;
    const char* disabledText;
    const char* disabledEdge;
    QColor focus;
};

const ButtonColours accelerateColours = {.text = nullptr,
                                         .face = "#FF8080",
                                         .edge = "#FF9C9C",
                                         .pressedFace = "#F07070",
                                         .disabledText = "#A05050",
                                         .disabledEdge = "#C06060",
                                         .focus = focusOnLight};
const ButtonColours initializeColours = {.text = "#FFFFFF",
                                         .face = "#000000",
                                         .edge = "#707070",
                                         .pressedFace = "#202020",
                                         .disabledText = "#5C5C5C",
                                         .disabledEdge = "#383838",
                                         .focus = focusOnDark};
const ButtonColours stopColours = {.text = "#FFFFFF",
                                   .face = "#0000C0",
                                   .edge = "#3030E0",
                                   .pressedFace = "#0000A0",
                                   .disabledText = "#6868E0",
                                   .disabledEdge = "#3030D8",
                                   .focus = focusOnDark};

// Raised buttons that sink while pressed. Disabled ones keep their face,
// but go flat and their text fades. The focus frame takes the raised edge's
// place.
QString buttonStyle(const ButtonColours& c)
{
    const QString text = c.text ? QStringLiteral(" color: %1;").arg(QLatin1String(c.text)) : QString();
    return QStringLiteral(
               "QPushButton {%1 background-color: %2;"
               " border: 2px outset %3; border-radius: 0px; padding: 0px 2px; outline: none; }"
               "QPushButton:pressed { border-style: inset; background-color: %4; }"
               "QPushButton:focus { border: %5px solid %6; }"
               "QPushButton:disabled { color: %7; border: 1px solid %8; }")
        .arg(text, QLatin1String(c.face), QLatin1String(c.edge), QLatin1String(c.pressedFace))
        .arg(focusFrameWidth)
        .arg(c.focus.name(), QLatin1String(c.disabledText), QLatin1String(c.disabledEdge));
}

// The field texts the window opens with, as the field store starts.
QString initialText(Field field)
{
    return qtext(FieldStore::initialText(field));
}

// The window's own painted texts, its caption, the captions of its fields,
// displays and frames, and the three buttons' captions, are part of its
// look, and the same in every language (a typo such as "Accelaration:"
// included): no translator sees them. What a screen reader or speech input
// is told of them, their controls' names and descriptions, is translated.
QString paintedText(const char* text)
{
    return QString::fromLatin1(text);
}

void setColours(QWidget* widget, const QColor& text, const QColor& background)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Window, background);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

}  // namespace

QString Form1::decimalsToolTip()
{
    return tr("Increase/Decrease decimal places");
}

Form1::Form1(QWidget* parent)
    : QMainWindow(parent,
                  Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint
                      | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                      | Qt::WindowCloseButtonHint)
{
    // Every line edit of the program, this window's inputs and the file
    // dialog's name field, is told to assistive tools by our own class.

    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(paintedText("Tessivarne Brondimaxel!"));
    setWindowIcon(tessivarne::windowIcon());

    createMenus();

    auto* client = new QWidget(this);
    client->setObjectName(qtext(clientName));
    setColours(client, captionText, formBackground);
    client->setFixedSize(twipsToPixels(clientWidthTwips), twipsToPixels(clientHeightTwips));
    setCentralWidget(client);

    constexpr Placement banner = placement("Image1");
    static_assert(banner.look == Look::Banner);
    Image1 = new QLabel(client);
    put(Image1, banner);
    Image1->setAlignment(Qt::AlignCenter);
    updateBanner();

    // Later siblings are drawn over earlier ones, and a few controls reach
    // into the next frame: the frames are created top to bottom and draw no
    // background of their own.
    createInputFrame();
    createMotionFrame();
    createLengthFrame();
    createTimeFrame();
    createSpeedFrame();
    createButtons();
    leaveOutOverlaps({Frame1, Frame3, Frame5, Frame4, Frame2});

    setUpAccessibility();
    setUpToolTips();
    setUpTabOrder();

    // The window is exactly as large as the menu bar and the client area.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    setFixedSize(sizeHint());
    Text1->setFocus();
}

void Form1::leaveOutOverlaps(const QList<QWidget*>& framesTopToBottom)
{
    // A later sibling also lies over an earlier one for the mouse: where a
    // frame overlaps the one above it (Frame2 the lowest 9 px of Frame4), it
    // leaves that part out, so the controls above keep their clicks there.
    for (qsizetype i = 1; i < framesTopToBottom.size(); ++i) {
        QWidget* lower = framesTopToBottom.at(i);
        const QRect overlap = lower->geometry() & framesTopToBottom.at(i - 1)->geometry();
        if (!overlap.isEmpty())
            lower->setMask(QRegion(lower->rect()).subtracted(overlap.translated(-lower->pos())));
    }
}

void Form1::createMenus()
{
    // Each menu and item with its mnemonic, and the items' shortcuts, from
    // the program's table of keys.
    const auto addMenu = [this](Key key, const char* name) {
        QMenu* menu = menuBar()->addMenu(Keys::label(key));
        menu->setObjectName(QLatin1String(name));
        return menu;
    };
    const auto addItem = [](QMenu* menu, Key key, const char* name) {
        QAction* item = menu->addAction(Keys::label(key));
        item->setObjectName(QLatin1String(name));
        item->setShortcuts(Keys::shortcuts(key));
        // Those of every window work from any of the program's windows.
        if (Keys::entry(key).place == KeyPlace::everyWindow)
            item->setShortcutContext(Qt::ApplicationShortcut);
        return item;
    };
    mnuFile = addMenu(Key::fileMenu, "mnuFile");
    mnuInitialize = addItem(mnuFile, Key::initialize, "mnuInitialize");
    mnuInitialize->setEnabled(false);
    mnuExit = addItem(mnuFile, Key::exit, "mnuExit");

    mnuView = addMenu(Key::viewMenu, "mnuView");
    mnuChart = addItem(mnuView, Key::chart, "mnuChart");

    mnuHelp = addMenu(Key::helpMenu, "mnuHelp");
    mnuManual = addItem(mnuHelp, Key::manual, "mnuManual");
    mnuShortcuts = addItem(mnuHelp, Key::shortcuts, "mnuShortcuts");
    mnuAbout = addItem(mnuHelp, Key::about, "mnuAbout");
}

void Form1::createInputFrame()
{
    Frame1 = createFrame(placement("Frame1"));
    Label1 = createLabel(placement("Label1"), paintedText("Force:"));
    Text1 = createInput(placement("Text1"), initialText(Field::Text1));
    Label15 = createLabel(placement("Label15"), paintedText("N"));
    Label2 = createLabel(placement("Label2"), paintedText("Rest Mass:"));
    Text2 = createInput(placement("Text2"), initialText(Field::Text2));
    Label14 = createLabel(placement("Label14"), paintedText("Kg"));
    Label22 = createLabel(placement("Label22"), paintedText("Length:"));
    Text8 = createInput(placement("Text8"), initialText(Field::Text8));
    Label23 = createLabel(placement("Label23"), paintedText("m"));
}

void Form1::createMotionFrame()
{
    Frame3 = createFrame(placement("Frame3"));
    Label3 = createLabel(placement("Label3"), paintedText("Accelaration:"));
    Label17 = createDisplay(placement("Label17"), initialText(Field::Label17));
    SpinButton2 = createSpin(placement("SpinButton2"), decimalsToolTip());
    Label11 = createLabel(placement("Label11"), paintedText("Km/sec^2"));
    Label4 = createLabel(placement("Label4"), paintedText("Velocity:"));
    Label18 = createDisplay(placement("Label18"), initialText(Field::Label18));
    Label7 = createLabel(placement("Label7"), paintedText("Km/sec"));
    Label5 = createLabel(placement("Label5"), paintedText("Inertial Mass:"));
    Label19 = createDisplay(placement("Label19"), initialText(Field::Label19));
    SpinButton3 = createSpin(placement("SpinButton3"), decimalsToolTip());
    Label16 = createLabel(placement("Label16"), paintedText("Kg"));
}

void Form1::createLengthFrame()
{
    Frame5 = createCaptionedFrame(
        placement("Frame5"), paintedText("length measurement from a stationary system"), lengthFrameCaption);
    Label24 = createDisplay(placement("Label24"), initialText(Field::Label24));
    SpinButton4 = createSpin(placement("SpinButton4"), decimalsToolTip());
    Label25 = createLabel(placement("Label25"), paintedText("m"));
}

void Form1::createTimeFrame()
{
    Frame4 = createCaptionedFrame(placement("Frame4"), paintedText("Elapsed Time"), timeFrameCaption);
    Label8 = createLabel(placement("Label8"), paintedText("Stationary system:"));
    Label20 = createDisplay(placement("Label20"), initialText(Field::Label20));
    Label12 = createLabel(placement("Label12"), paintedText("sec"));
    Label10 = createLabel(placement("Label10"), paintedText("Accelarated system:"));
    Label21 = createDisplay(placement("Label21"), initialText(Field::Label21));
    SpinButton5 = createSpin(placement("SpinButton5"), decimalsToolTip());
    Label13 = createLabel(placement("Label13"), paintedText("sec"));
}

void Form1::createSpeedFrame()
{
    Frame2 = createFrame(placement("Frame2"));
    Label6 = createLabel(placement("Label6"), paintedText("time ffwd factor:"));
    SpinButton1 = createSpin(placement("SpinButton1"), QString());
    Text6 = createInput(placement("Text6"), initialText(Field::Text6));
    Text6->setReadOnly(true);
    // The factor is read and set at its spin button, whose value it is:
    // the field only shows it, and is no second stop of the Tab key.
    Text6->setFocusPolicy(Qt::NoFocus);
    Label9 = createLabel(placement("Label9"), paintedText("X"));
}

void Form1::createButtons()
{
    CommandButton1 = createButton(placement("CommandButton1"), paintedText("Axlarate to Warp#1 Zarnik !"),
                                  buttonStyle(accelerateColours));
    CommandButton3 =
        createButton(placement("CommandButton3"), paintedText("Initaliz"), buttonStyle(initializeColours));
    CommandButton3->setEnabled(false);
    CommandButton2 =
        createButton(placement("CommandButton2"), paintedText("Stop !"), buttonStyle(stopColours));
    CommandButton2->setEnabled(false);
}

void Form1::setUpAccessibility()
{
    Image1->setAccessibleName(tr("A starship among the stars"));

    // Each input and read-out is named for what it holds, is labelled by
    // the caption beside it, and says its unit in words, as a screen reader
    // speaks them.
    Text1->setAccessibleName(tr("Force"));
    Text1->setAccessibleDescription(tr("Newtons"));
    Label1->setBuddy(Text1);
    Text2->setAccessibleName(tr("Rest mass"));
    Text2->setAccessibleDescription(tr("Kilograms"));
    Label2->setBuddy(Text2);
    Text8->setAccessibleName(tr("Length"));
    Text8->setAccessibleDescription(tr("Metres"));
    Label22->setBuddy(Text8);
    Text6->setAccessibleName(tr("Time fast-forward factor"));
    Text6->setAccessibleDescription(tr("Simulated seconds per real second"));
    Label6->setBuddy(Text6);

    Label17->setAccessibleName(tr("Acceleration"));
    Label17->setAccessibleDescription(tr("Kilometres per second squared"));
    Label17->setCaption(Label3);
    Label18->setAccessibleName(tr("Velocity"));
    Label18->setAccessibleDescription(tr("Kilometres per second"));
    Label18->setCaption(Label4);
    Label19->setAccessibleName(tr("Inertial mass"));
    Label19->setAccessibleDescription(tr("Kilograms"));
    Label19->setCaption(Label5);
    Label24->setAccessibleName(tr("Length seen from the stationary system"));
    Label24->setAccessibleDescription(tr("Metres"));
    Label24->setCaption(Frame5);
    Label20->setAccessibleName(tr("Stationary system time"));
    Label20->setAccessibleDescription(tr("Seconds"));
    Label20->setCaption(Label8);
    Label21->setAccessibleName(tr("Accelerated system time"));
    Label21->setAccessibleDescription(tr("Seconds"));
    Label21->setCaption(Label10);

    // The buttons are named by their captions, so that speech input finds
    // them by what it sees; what they do is their description.
    CommandButton1->setAccessibleDescription(tr("Start or continue the run"));
    CommandButton3->setAccessibleDescription(tr("Start afresh"));
    CommandButton2->setAccessibleDescription(tr("Pause the run"));

    SpinButton1->setAccessibleName(tr("Time fast-forward factor"));
    SpinButton2->setAccessibleName(tr("Decimal places of acceleration and velocity"));
    SpinButton3->setAccessibleName(tr("Decimal places of inertial mass"));
    SpinButton4->setAccessibleName(tr("Decimal places of length"));
    SpinButton5->setAccessibleName(tr("Decimal places of accelerated system time"));
}

void Form1::setUpToolTips()
{
    // What each control and display is, its unit, and the keys that reach
    // it (from the program's table of keys). The decimal places' spin
    // buttons keep the tooltip they always had.
    Text1->setToolTip(tr("The force that pushes the body, in newtons (N)"));
    Text2->setToolTip(tr("The body's mass at rest, in kilograms (kg)"));
    Text8->setToolTip(tr("The body's length at rest, in metres (m)"));
    Text6->setToolTip(tr("The time fast-forward factor: simulated seconds per real second"));
    Label17->setToolTip(tr("The acceleration, in kilometres per second squared (km/s²)"));
    Label18->setToolTip(tr("The velocity, in kilometres per second (km/s)"));
    Label19->setToolTip(tr("The inertial mass, in kilograms (kg)"));
    Label24->setToolTip(tr("The length seen from the stationary system, in metres (m)"));
    Label20->setToolTip(tr("The time elapsed in the stationary system, in seconds (s)"));
    Label21->setToolTip(tr("The time elapsed on board, in the accelerated system, in seconds (s)"));
    SpinButton1->setToolTip(
        Keys::toolTip(tr("Sets the time fast-forward factor: 1, 10, 100 or 1000"), Key::spinStep));
    CommandButton1->setToolTip(Keys::toolTip(tr("Starts the run, or continues it"), Key::clickButton));
    CommandButton3->setToolTip(
        Keys::toolTip(tr("Starts afresh: the displays and clocks back at their start"), Key::initialize));
    CommandButton2->setToolTip(Keys::toolTip(tr("Pauses the run"), Key::clickButton));
}

void Form1::setUpTabOrder()
{
    // The inputs, then the commands, then the smaller controls.
    const QList<QWidget*> order = {Text1,          Text2,          Text8,       CommandButton1,
                                   CommandButton3, CommandButton2, SpinButton2, SpinButton3,
                                   SpinButton4,    SpinButton5,    SpinButton1};
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order.at(i - 1), order.at(i));
}

QWidget* Form1::containerOf(const Placement& place) const
{
    QWidget* client = centralWidget();
    if (place.container == clientName)
        return client;
    auto* frame = client->findChild<QWidget*>(qtext(place.container), Qt::FindDirectChildrenOnly);
    Q_ASSERT_X(frame, "Form1", "a frame is made before the controls in it");
    return frame;
}

void Form1::put(QWidget* control, const Placement& place)
{
    control->setObjectName(qtext(place.name));
    control->setGeometry(place.twips.toPixels());
}

QLabel* Form1::createLabel(const Placement& place, const QString& text)
{
    auto* label = new QLabel(text, containerOf(place));
    put(label, place);
    const int width = label->width();
    switch (place.look) {
    case Look::Caption:
        label->setFont(fittedFont(digitalFont(captionPixels, true, captionWidth), text, width));
        setColours(label, captionText, formBackground);
        break;
    case Look::Unit:
        label->setFont(fittedFont(unitFont(captionPixels, true), text, width));
        setColours(label, captionText, formBackground);
        break;
    case Look::TimesSign:
        // The sign is a little wider than its box; centred, its strokes fit.
        label->setFont(fittedFont(digitalFont(timesSignPixels, true), text, width, true));
        label->setAlignment(Qt::AlignCenter);
        setColours(label, displayText, formBackground);
        break;
    default:
        Q_ASSERT_X(false, "Form1", "a label is a caption, a unit or the times sign");
    }
    return label;
}

QLineEdit* Form1::createInput(const Placement& place, const QString& text)
{
    Q_ASSERT(place.look == Look::Input || place.look == Look::Factor);
    auto* edit = new QLineEdit(text, containerOf(place));
    put(edit, place);
    // Qt 6.4's line edit cuts a text longer than its maxLength, 32767 by
    // default, without a word, whether typed, pasted or set: the window
    // would run with another text than the user gave. Any length is taken
    // whole, as the runner takes it; a key costs time linear in the length
    // (30 ms at 100,000 characters, bench_displaylabel).
    edit->setMaxLength(std::numeric_limits<int>::max());
    edit->setAlignment(Qt::AlignCenter);
    if (place.look == Look::Factor) {
        edit->setStyleSheet(fieldStyle(factorColours, focusOnLight));
        edit->setFont(valueFont(factorWidth));
    } else {
        edit->setStyleSheet(fieldStyle(inputColours, focusOnDark));
        edit->setFont(valueFont(valueWidth));
    }
    return edit;
}

DisplayLabel* Form1::createDisplay(const Placement& place, const QString& text)
{
    Q_ASSERT(place.look == Look::Display);
    auto* display = new DisplayLabel(containerOf(place));
    put(display, place);
    display->setFont(valueFont(valueWidth));
    setColours(display, displayText, displayBackground);
    display->setText(text);
    return display;
}

SpinButton* Form1::createSpin(const Placement& place, const QString& toolTip)
{
    Q_ASSERT(place.look == Look::Spin);
    auto* spin = new SpinButton(containerOf(place));
    put(spin, place);
    spin->setToolTip(toolTip);
    return spin;
}

QWidget* Form1::createFrame(const Placement& place)
{
    Q_ASSERT(place.look == Look::Frame);
    auto* frame = new QWidget(containerOf(place));
    put(frame, place);
    // Black like the form, but drawn by the form, so where frames overlap
    // nothing is painted over.
    QPalette palette = frame->palette();
    palette.setColor(QPalette::Window, formBackground);
    frame->setPalette(palette);
    frame->setAutoFillBackground(false);
    return frame;
}

QGroupBox* Form1::createCaptionedFrame(const Placement& place, const QString& caption,
                                       const QColor& captionColor)
{
    Q_ASSERT(place.look == Look::CaptionedFrame);
    auto* frame = new QGroupBox(caption, containerOf(place));
    put(frame, place);
    frame->setFont(fittedFont(digitalFont(framePixels, false, frameCaptionWidth), caption,
                              frame->width() - 2 * frameTitleInset));
    frame->setStyleSheet(QString::fromLatin1(frameStyle).arg(captionColor.name()));
    frame->setAutoFillBackground(false);
    return frame;
}

QPushButton* Form1::createButton(const Placement& place, const QString& text, const QString& styleSheet)
{
    Q_ASSERT(place.look == Look::Button);
    auto* button = new CommandButton(text, containerOf(place));
    put(button, place);
    button->setStyleSheet(styleSheet);
    QFont font = unitFont(buttonPixels, true);
    font.setStretch(QFont::SemiCondensed);
    button->setFont(fittedFont(font, text, button->width() - 2 * buttonTextInset, true));
    button->setAutoDefault(false);
    return button;
}

void Form1::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!m_screenWatched && windowHandle()) {
        m_screenWatched = true;
        connect(windowHandle(), &QWindow::screenChanged, this, &Form1::updateBanner);
        updateBanner();
    }
}

void Form1::updateBanner()
{
    Image1->setPixmap(bannerPixmap(devicePixelRatioF()));
}

}  // namespace tessivarne
