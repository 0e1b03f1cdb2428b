#include "window/keys/Keys.h"

#include <QKeyEvent>

namespace tessivarne {

namespace {

constexpr QKeySequence::StandardKey none = QKeySequence::UnknownKey;
constexpr QKeyCombination noKey = Qt::Key_unknown;

#define NO_LABEL nullptr, nullptr

using enum Key;
using enum KeyPlace;
using enum KeyKind;

// In the order the Keyboard Shortcuts window lists them, each place apart.
// Each text in a QT_TRANSLATE_NOOP of its own (lupdate expands no macro):
// a control's text in the context of the class that showed it before the
// table, so that its translations stay; what a key does in Keys'.
const KeyEntry keyTable[] = {
    {fileMenu,
     mainWindow,
     menu,
     "tessivarne::Form1",
     QT_TRANSLATE_NOOP("tessivarne::Form1", "&File"),
     QT_TRANSLATE_NOOP("tessivarne::Keys", "Opens the File menu"),
     fileMenu,
     none,
     {}},
    {initialize,
     mainWindow,
     menuItem,
     "tessivarne::Form1",
     QT_TRANSLATE_NOOP("tessivarne::Form1", "&Initialize"),
     QT_TRANSLATE_NOOP("tessivarne::Keys",
                       "Starts afresh, as Initaliz does: the displays and clocks back at their start"),
     fileMenu,
     none,
     {}},
    {exit,
     everyWindow,
     menuItem,
     "tessivarne::Form1",
     QT_TRANSLATE_NOOP("tessivarne::Form1", "E&xit"),
     QT_TRANSLATE_NOOP("tessivarne::Keys", "Ends the program, from any of its windows"),
     fileMenu,
     QKeySequence::Quit,
     {Qt::CTRL | Qt::Key_Q}},
    {viewMenu,
     mainWindow,
     menu,
     "tessivarne::Form1",
     QT_TRANSLATE_NOOP("tessivarne::Form1", "&View"),
     QT_TRANSLATE_NOOP("tessivarne::Keys", "Opens the View menu"),
     viewMenu,
     none,
     {}},
    {chart,
     mainWindow,
     menuItem,
     "tessivarne::Form1",
     QT_TRANSLATE_NOOP("tessivarne::Form1", "&Chart of the run"),
     QT_TRANSLATE_NOOP("tessivarne::Keys", "Opens the chart of the run"),
     viewMenu,
     none,
     {}},
    {helpMenu,
     mainWindow,
     menu,
     "tessivarne::Form1",
     QT_TRANSLATE_NOOP("tessivarne::Form1", "&Help"),
     QT_TRANSLATE_NOOP("tessivarne::Keys", "Opens the Help menu"),
     helpMenu,
     none,
     {}},
    {manual,
     everyWindow,
     menuItem,
     "tessivarne::Form1",
     QT_TRANSLATE_NOOP("tessivarne::Form1", "&Manual"),
     QT_TRANSLATE_NOOP("tessivarne::Keys", "Opens the manual, from any of the windows at what it shows"),
     helpMenu,
     QKeySequence::HelpContents,
     {Qt::Key_F1}},
    {shortcuts,
     mainWindow,
     menuItem,
     "tessivarne::Form1",
     QT_TRANSLATE_NOOP("tessivarne::Form1", "&Keyboard Shortcuts"),
     QT_TRANSLATE_NOOP("tessivarne::Keys", "Lists the program's keys"),
     helpMenu,
     none,
     {}},
    {about,
     mainWindow,
     menuItem,
     "tessivarne::Form1",
     QT_TRANSLATE_NOOP("tessivarne::Form1", "&About"),
     QT_TRANSLATE_NOOP("tessivarne::Keys", "Types the credits into the window"),
     helpMenu,
     none,
     {}},
    {clickButton,
     mainWindow,
     control,
     NO_LABEL,
     QT_TRANSLATE_NOOP("tessivarne::Keys", "Clicks the button with the focus"),
     clickButton,
     none,
     {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}},
    {spinStep,
     mainWindow,
     control,
     NO_LABEL,
     QT_TRANSLATE_NOOP(
         "tessivarne::Keys",
         "Steps the spin button with the focus: the time factor, or a display's decimal places"),
     spinStep,
     none,
     {Qt::Key_Up, Qt::Key_Down}},

    {chartPage,
     chartWindow,
     mnemonic,
     "tessivarne::ChartWindow",
     QT_TRANSLATE_NOOP("tessivarne::ChartWindow", "&Chart"),
     QT_TRANSLATE_NOOP("tessivarne::Keys", "Shows the chart"),
     chartPage,
     none,
     {}},
    {tablePage,
     chartWindow,
     mnemonic,
     "tessivarne::ChartWindow",
     QT_TRANSLATE_NOOP("tessivarne::ChartWindow", "&Table"),
     QT_TRANSLATE_NOOP("tessivarne::Keys", "Shows the table"),
     tablePage,
     none,
     {}},
    {nextPage,
     chartWindow,
     shortcut,
     NO_LABEL,
     QT_TRANSLATE_NOOP("tessivarne::Keys", "Turns to the next page"),
     nextPage,
     none,
     {Qt::CTRL | Qt::Key_Tab, Qt::CTRL | Qt::Key_PageDown}},
    // Qt names Shift+Tab Backtab when it comes with Shift: both are bound.
    {previousPage,
     chartWindow,
     shortcut,
     NO_LABEL,
     QT_TRANSLATE_NOOP("tessivarne::Keys", "Turns to the page before"),
     previousPage,
     none,
     {Qt::CTRL | Qt::SHIFT | Qt::Key_Tab, Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab, Qt::CTRL | Qt::Key_PageUp}},
    {savePicture,
     chartWindow,
     mnemonic,
     "tessivarne::ChartWindow",
     QT_TRANSLATE_NOOP("tessivarne::ChartWindow", "Save &picture…"),
     QT_TRANSLATE_NOOP("tessivarne::Keys", "Saves the chart as a PNG picture"),
     savePicture,
     none,
     {}},
    {saveTable,
     chartWindow,
     mnemonic,
     "tessivarne::ChartWindow",
     QT_TRANSLATE_NOOP("tessivarne::ChartWindow", "&Save table…"),
     QT_TRANSLATE_NOOP("tessivarne::Keys",
                       "Saves the table as tab-separated text, as tessivarne-run writes it"),
     saveTable,
     none,
     {}},
    {closeChart,
     chartWindow,
     shortcut,
     NO_LABEL,
     QT_TRANSLATE_NOOP("tessivarne::Keys", "Closes the chart's window"),
     closeChart,
     QKeySequence::Close,
     {Qt::CTRL | Qt::Key_W, Qt::Key_Escape}},
    {moveInTable,
     chartWindow,
     control,
     NO_LABEL,
     QT_TRANSLATE_NOOP("tessivarne::Keys", "Moves from cell to cell in the table"),
     moveInTable,
     none,
     {Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right}},
    {latestRow,
     chartWindow,
     control,
     NO_LABEL,
     QT_TRANSLATE_NOOP("tessivarne::Keys", "Goes to the latest row of the table"),
     latestRow,
     none,
     {Qt::CTRL | Qt::Key_End}},
    {selectAllRows,
     chartWindow,
     control,
     NO_LABEL,
     QT_TRANSLATE_NOOP("tessivarne::Keys", "Selects every row of the table"),
     selectAllRows,
     QKeySequence::SelectAll,
     {Qt::CTRL | Qt::Key_A}},
    {copyRows,
     chartWindow,
     control,
     NO_LABEL,
     QT_TRANSLATE_NOOP("tessivarne::Keys",
                       "Copies the selected rows, under a header line, for a spreadsheet"),
     copyRows,
     QKeySequence::Copy,
     {Qt::CTRL | Qt::Key_C}},

    {lookIn,
     saveDialog,
     mnemonic,
     "tessivarne::SaveFileDialog",
     QT_TRANSLATE_NOOP("tessivarne::SaveFileDialog", "Look &in:"),
     QT_TRANSLATE_NOOP("tessivarne::Keys", "Goes to the folder's name"),
     lookIn,
     none,
     {}},
    {fileName,
     saveDialog,
     mnemonic,
     "tessivarne::SaveFileDialog",
     QT_TRANSLATE_NOOP("tessivarne::SaveFileDialog", "File &name:"),
     QT_TRANSLATE_NOOP("tessivarne::Keys", "Goes to the file's name"),
     fileName,
     none,
     {}},
    {fileType,
     saveDialog,
     mnemonic,
     "tessivarne::SaveFileDialog",
     QT_TRANSLATE_NOOP("tessivarne::SaveFileDialog", "Files of &type:"),
     QT_TRANSLATE_NOOP("tessivarne::Keys", "Goes to the file's type"),
     fileType,
     none,
     {}},
    {hiddenFiles,
     saveDialog,
     shortcut,
     "tessivarne::SaveFileDialog",
     QT_TRANSLATE_NOOP("tessivarne::SaveFileDialog", "Show &hidden files"),
     QT_TRANSLATE_NOOP("tessivarne::Keys", "Shows hidden files, or hides them"),
     hiddenFiles,
     none,
     {Qt::CTRL | Qt::Key_H}},
    {openFolder,
     saveDialog,
     control,
     NO_LABEL,
     QT_TRANSLATE_NOOP("tessivarne::Keys", "Opens the folder chosen in the list"),
     openFolder,
     none,
     {Qt::Key_Return, Qt::Key_Enter}},
    {parentFolder,
     saveDialog,
     control,
     NO_LABEL,
     QT_TRANSLATE_NOOP("tessivarne::Keys", "Goes up to the folder around it, from the list"),
     parentFolder,
     none,
     {Qt::Key_Backspace}},
    {cancelSaving,
     saveDialog,
     control,
     NO_LABEL,
     QT_TRANSLATE_NOOP("tessivarne::Keys", "Closes the dialog without saving"),
     cancelSaving,
     none,
     {Qt::Key_Escape}},

    {closeHelp,
     helpWindows,
     shortcut,
     NO_LABEL,
     QT_TRANSLATE_NOOP("tessivarne::Keys", "Closes the help window"),
     closeHelp,
     QKeySequence::Close,
     {Qt::CTRL | Qt::Key_W, Qt::Key_Escape}},

    {nextControl,
     everyWindow,
     control,
     NO_LABEL,
     QT_TRANSLATE_NOOP("tessivarne::Keys", "Moves to the next control, or back"),
     nextControl,
     none,
     {Qt::Key_Tab, Qt::SHIFT | Qt::Key_Tab}},
};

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

namespace {

// The ways to a command, joined: "Ctrl+W or Esc".
QString eitherOf(const QStringList& ways)
{
    QString text = ways.value(0);
    for (qsizetype i = 1; i < ways.size(); ++i)
        //: Two keys that do the same: "Ctrl+W or Esc".
        text = Keys::tr("%1 or %2").arg(text, ways.at(i));
    return text;
}

// The mnemonic ways to a command, in `format`: Alt and the letter of its
// menu or control; for a menu's item, its menu's keys, then its letter.
QStringList mnemonicWays(const KeyEntry& e, QKeySequence::SequenceFormat format)
{
    if (e.kind == KeyKind::menu || e.kind == KeyKind::mnemonic)
        return {QKeySequence::mnemonic(Keys::label(e.key)).toString(format)};
    if (e.kind == KeyKind::menuItem)
        //: A menu's item by keys: first the menu's (Alt+F), then the item's letter (X).
        return {Keys::tr("%1, then %2")
                    .arg(QKeySequence::mnemonic(Keys::label(e.menu)).toString(format),
                         mnemonicLetter(Keys::label(e.key), format))};
    return {};
}

}  // namespace

QString Keys::keysText(Key key)
{
    const KeyEntry& e = entry(key);
    return eitherOf(mnemonicWays(e, QKeySequence::NativeText)
                    + readable(shortcuts(key), QKeySequence::NativeText));
}

QString Keys::ownKeysText(Key key)
{
    const KeyEntry& e = entry(key);
    return eitherOf(mnemonicWays(e, QKeySequence::PortableText)
                    + readable(ownKeys(e), QKeySequence::PortableText));
}

QString Keys::placeName(KeyPlace place)
{
    switch (place) {
    case KeyPlace::mainWindow:
        return tr("The main window");
    case KeyPlace::chartWindow:
        return tr("The chart's window");
    case KeyPlace::saveDialog:
        return tr("The save dialog");
    case KeyPlace::helpWindows:
        return tr("The help windows");
    case KeyPlace::everyWindow:
        return tr("Every window");
    }
    return {};
}

QString Keys::toolTip(const QString& what, Key key)
{
    const QString keys = keysText(key);
    //: A control's tooltip: what it is, then on a line of its own the keys that reach it.
    return keys.isEmpty() ? what : tr("%1\nKeys: %2").arg(what, keys);
}

}  // namespace tessivarne
