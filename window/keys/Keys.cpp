#include "window/keys/Keys.h"

#include <QKeyEvent>

namespace tessivarne {

namespace {

constexpr QKeySequence::StandardKey none = QKeySequence::UnknownKey;
constexpr QKeyCombination noKey = Qt::Key_unknown;

#define FORM1(text) "tessivarne::Form1", QT_TRANSLATE_NOOP("tessivarne::Form1", text)
#define CHART(text) "tessivarne::ChartWindow", QT_TRANSLATE_NOOP("tessivarne::ChartWindow", text)
#define DIALOG(text) "tessivarne::SaveFileDialog", QT_TRANSLATE_NOOP("tessivarne::SaveFileDialog", text)
#define WHAT(text) QT_TRANSLATE_NOOP("tessivarne::Keys", text)
#define NO_LABEL nullptr, nullptr

using enum Key;
using enum KeyPlace;
using enum KeyKind;

// In the order the Keyboard Shortcuts window lists them, each place apart.
const KeyEntry keyTable[] = {
    {fileMenu, mainWindow, menu, FORM1("&File"), WHAT("Opens the File menu"), fileMenu, none, {}},
    {initialize,
     mainWindow,
     menuItem,
     FORM1("&Initialize"),
     WHAT("Starts afresh, as Initaliz does: the displays and clocks back at their start"),
     fileMenu,
     none,
     {}},
    {exit,
     everyWindow,
     menuItem,
     FORM1("E&xit"),
     WHAT("Ends the program, from any of its windows"),
     fileMenu,
     QKeySequence::Quit,
     {Qt::CTRL | Qt::Key_Q}},
    {viewMenu, mainWindow, menu, FORM1("&View"), WHAT("Opens the View menu"), viewMenu, none, {}},
    {chart,
     mainWindow,
     menuItem,
     FORM1("&Chart of the run"),
     WHAT("Opens the chart of the run"),
     viewMenu,
     none,
     {}},
    {helpMenu, mainWindow, menu, FORM1("&Help"), WHAT("Opens the Help menu"), helpMenu, none, {}},
    {manual,
     everyWindow,
     menuItem,
     FORM1("&Manual"),
     WHAT("Opens the manual, from any of the windows at what it shows"),
     helpMenu,
     QKeySequence::HelpContents,
     {Qt::Key_F1}},
    {shortcuts,
     mainWindow,
     menuItem,
     FORM1("&Keyboard Shortcuts"),
     WHAT("Lists the program's keys"),
     helpMenu,
     none,
     {}},
    {about,
     mainWindow,
     menuItem,
     FORM1("&About"),
     WHAT("Types the credits into the window"),
     helpMenu,
     none,
     {}},
    {clickButton,
     mainWindow,
     control,
     NO_LABEL,
     WHAT("Clicks the button with the focus"),
     clickButton,
     none,
     {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}},
    {spinStep,
     mainWindow,
     control,
     NO_LABEL,
     WHAT("Steps the spin button with the focus: the time factor, or a display's decimal places"),
     spinStep,
     none,
     {Qt::Key_Up, Qt::Key_Down}},

    {chartPage, chartWindow, mnemonic, CHART("&Chart"), WHAT("Shows the chart"), chartPage, none, {}},
    {tablePage, chartWindow, mnemonic, CHART("&Table"), WHAT("Shows the table"), tablePage, none, {}},
    {nextPage,
     chartWindow,
     shortcut,
     NO_LABEL,
     WHAT("Turns to the next page"),
     nextPage,
     none,
     {Qt::CTRL | Qt::Key_Tab, Qt::CTRL | Qt::Key_PageDown}},
    // Qt names Shift+Tab Backtab when it comes with Shift: both are bound.
    {previousPage,
     chartWindow,
     shortcut,
     NO_LABEL,
     WHAT("Turns to the page before"),
     previousPage,
     none,
     {Qt::CTRL | Qt::SHIFT | Qt::Key_Tab, Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab, Qt::CTRL | Qt::Key_PageUp}},
    {savePicture,
     chartWindow,
     mnemonic,
     CHART("Save &picture…"),
     WHAT("Saves the chart as a PNG picture"),
     savePicture,
     none,
     {}},
    {saveTable,
     chartWindow,
     mnemonic,
     CHART("&Save table…"),
     WHAT("Saves the table as tab-separated text, as tessivarne-run writes it"),
     saveTable,
     none,
     {}},
    {closeChart,
     chartWindow,
     shortcut,
     NO_LABEL,
     WHAT("Closes the chart's window"),
     closeChart,
     QKeySequence::Close,
     {Qt::CTRL | Qt::Key_W, Qt::Key_Escape}},
    {moveInTable,
     chartWindow,
     control,
     NO_LABEL,
     WHAT("Moves from cell to cell in the table"),
     moveInTable,
     none,
     {Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right}},
    {latestRow,
     chartWindow,
     control,
     NO_LABEL,
     WHAT("Goes to the latest row of the table"),
     latestRow,
     none,
     {Qt::CTRL | Qt::Key_End}},
    {selectAllRows,
     chartWindow,
     control,
     NO_LABEL,
     WHAT("Selects every row of the table"),
     selectAllRows,
     QKeySequence::SelectAll,
     {Qt::CTRL | Qt::Key_A}},
    {copyRows,
     chartWindow,
     control,
     NO_LABEL,
     WHAT("Copies the selected rows, under a header line, for a spreadsheet"),
     copyRows,
     QKeySequence::Copy,
     {Qt::CTRL | Qt::Key_C}},

    {lookIn, saveDialog, mnemonic, DIALOG("Look &in:"), WHAT("Goes to the folder's name"), lookIn, none, {}},
    {fileName,
     saveDialog,
     mnemonic,
     DIALOG("File &name:"),
     WHAT("Goes to the file's name"),
     fileName,
     none,
     {}},
    {fileType,
     saveDialog,
     mnemonic,
     DIALOG("Files of &type:"),
     WHAT("Goes to the file's type"),
     fileType,
     none,
     {}},
    {hiddenFiles,
     saveDialog,
     shortcut,
     DIALOG("Show &hidden files"),
     WHAT("Shows hidden files, or hides them"),
     hiddenFiles,
     none,
     {Qt::CTRL | Qt::Key_H}},
    {openFolder,
     saveDialog,
     control,
     NO_LABEL,
     WHAT("Opens the folder chosen in the list"),
     openFolder,
     none,
     {Qt::Key_Return, Qt::Key_Enter}},
    {parentFolder,
     saveDialog,
     control,
     NO_LABEL,
     WHAT("Goes up to the folder around it, from the list"),
     parentFolder,
     none,
     {Qt::Key_Backspace}},
    {cancelSaving,
     saveDialog,
     control,
     NO_LABEL,
     WHAT("Closes the dialog without saving"),
     cancelSaving,
     none,
     {Qt::Key_Escape}},

    {closeHelp,
     helpWindows,
     shortcut,
     NO_LABEL,
     WHAT("Closes the help window"),
     closeHelp,
     QKeySequence::Close,
     {Qt::CTRL | Qt::Key_W, Qt::Key_Escape}},

    {nextControl,
     everyWindow,
     control,
     NO_LABEL,
     WHAT("Moves to the next control, or back"),
     nextControl,
     none,
     {Qt::Key_Tab, Qt::SHIFT | Qt::Key_Tab}},
};

#undef FORM1
#undef CHART
#undef DIALOG
#undef WHAT
#undef NO_LABEL

// The program's own keys of an entry, in its order.
QList<QKeySequence> ownKeys(const KeyEntry& e)
{
    QList<QKeySequence> keys;
    for (QKeyCombination combination : e.own) {
        if (combination != noKey)
            keys << QKeySequence(combination);
    }
    return keys;
}

// Alternatives as a user reads them: Backtab, Qt's second name of Shift+Tab,
// is bound but not listed.
QStringList readable(const QList<QKeySequence>& keys, QKeySequence::SequenceFormat format)
{
    QStringList texts;
    for (const QKeySequence& keys : keys) {
        if (keys[0].key() != Qt::Key_Backtab && !texts.contains(keys.toString(format)))
            texts << keys.toString(format);
    }
    return texts;
}

// The key that a mnemonic (&X) of `text` stands for, without Alt.
QString mnemonicLetter(const QString& text, QKeySequence::SequenceFormat format)
{
    const QKeySequence alt = QKeySequence::mnemonic(text);
    return alt.isEmpty() ? QString() : QKeySequence(alt[0].key()).toString(format);
}

}  // namespace

std::span<const KeyEntry> Keys::table()
{
    return keyTable;
}

const KeyEntry& Keys::entry(Key key)
{
    for (const KeyEntry& e : keyTable) {
        if (e.key == key)
            return e;
    }
    qFatal("no entry for key %d", int(key));
}

QString Keys::label(Key key)
{
    const KeyEntry& e = entry(key);
    return e.label ? QCoreApplication::translate(e.context, e.label) : QString();
}

QString Keys::what(Key key)
{
    return tr(entry(key).what);
}

QList<QKeySequence> Keys::shortcuts(Key key)
{
    const KeyEntry& e = entry(key);
    QList<QKeySequence> keys;
    if (e.standard != QKeySequence::UnknownKey)
        keys = QKeySequence::keyBindings(e.standard);
    for (const QKeySequence& own : ownKeys(e)) {
        if (!keys.contains(own))
            keys << own;
    }
    return keys;
}

bool Keys::matches(Key key, const QKeyEvent* event)
{
    return shortcuts(key).contains(QKeySequence(event->keyCombination()));
}

QString Keys::keysText(Key key)
{
    const KeyEntry& e = entry(key);
    QStringList ways;
    if (e.kind == KeyKind::menu || e.kind == KeyKind::mnemonic)
        ways << QKeySequence::mnemonic(label(key)).toString(QKeySequence::NativeText);
    if (e.kind == KeyKind::menuItem)
        //: A menu's item by keys: first the menu's (Alt+F), then the item's letter (X).
        ways << tr("%1, then %2")
                    .arg(QKeySequence::mnemonic(label(e.menu)).toString(QKeySequence::NativeText),
                         mnemonicLetter(label(key), QKeySequence::NativeText));
    ways << readable(shortcuts(key), QKeySequence::NativeText);
    QString text = ways.value(0);
    for (qsizetype i = 1; i < ways.size(); ++i)
        //: Two keys that do the same: "Ctrl+W or Esc".
        text = tr("%1 or %2").arg(text, ways.at(i));
    return text;
}

QString Keys::portableKeysText(Key key)
{
    const KeyEntry& e = entry(key);
    const auto altOf = [](const char* label) {
        return QKeySequence::mnemonic(QString::fromUtf8(label)).toString(QKeySequence::PortableText);
    };
    QStringList ways;
    if (e.kind == KeyKind::menu || e.kind == KeyKind::mnemonic)
        ways << altOf(e.label);
    if (e.kind == KeyKind::menuItem)
        ways << QStringLiteral("%1, then %2")
                    .arg(altOf(entry(e.menu).label),
                         mnemonicLetter(QString::fromUtf8(e.label), QKeySequence::PortableText));
    ways << readable(ownKeys(e), QKeySequence::PortableText);
    return ways.join(QLatin1String(" or "));
}

QString Keys::placeName(KeyPlace place)
{
    return tr(portablePlaceName(place));
}

const char* Keys::portablePlaceName(KeyPlace place)
{
    switch (place) {
    case KeyPlace::mainWindow:
        return QT_TR_NOOP("The main window");
    case KeyPlace::chartWindow:
        return QT_TR_NOOP("The chart's window");
    case KeyPlace::saveDialog:
        return QT_TR_NOOP("The save dialog");
    case KeyPlace::helpWindows:
        return QT_TR_NOOP("The help windows");
    case KeyPlace::everyWindow:
        return QT_TR_NOOP("Every window");
    }
    return "";
}

QString Keys::toolTip(const QString& what, Key key)
{
    const QString keys = keysText(key);
    //: A control's tooltip: what it is, then on a line of its own the keys that reach it.
    return keys.isEmpty() ? what : tr("%1\nKeys: %2").arg(what, keys);
}

}  // namespace tessivarne
