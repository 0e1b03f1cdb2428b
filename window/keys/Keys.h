#pragma once

#include <QCoreApplication>
#include <QKeySequence>
#include <QList>
#include <QString>

#include <array>
#include <span>

class QKeyEvent;

namespace tessivarne {

// Every key of the program, by what it does.
enum class Key {
    // the main window
    fileMenu,
    initialize,
    exit,
    viewMenu,
    chart,
    helpMenu,
    manual,
    shortcuts,
    about,
    clickButton,
    spinStep,
    // the chart's window
    chartPage,
    tablePage,
    nextPage,
    previousPage,
    savePicture,
    saveTable,
    closeChart,
    moveInTable,
    latestRow,
    selectAllRows,
    copyRows,
    // the save dialog
    lookIn,
    fileName,
    fileType,
    hiddenFiles,
    openFolder,
    parentFolder,
    cancelSaving,
    // the help windows
    closeHelp,
    // every window
    nextControl,
};

// The windows, as the keys are listed by where they work.
enum class KeyPlace { mainWindow, chartWindow, saveDialog, helpWindows, everyWindow };

// How a window takes a key.
enum class KeyKind {
    menu,      // a menu of the menu bar: Alt and the mnemonic of its title
    menuItem,  // an item of a menu: its mnemonic once the menu is open, and its shortcut if any
    mnemonic,  // a button, a page or a field's caption: Alt and the mnemonic of its text
    shortcut,  // keys bound to a command of the window (an action's or a QShortcut)
    control,   // keys a control takes itself, as Qt's controls do
};

struct KeyEntry {
    Key key;
    KeyPlace place;
    KeyKind kind;
    // The control's text with its mnemonic (&), translated in `context`
    // (the class that shows it); null where the key has no text.
    const char* context;
    const char* label;
    const char* what;  // what the key does, translated in the context of Keys
    Key menu;          // the menu of a menu item
    // The desktop's keys for the command (QKeySequence::keyBindings), if it
    // has a standard one, and the program's own beside them.
    QKeySequence::StandardKey standard;
    std::array<QKeyCombination, 4> own;
};

// The one table of the program's keys. The windows take their menus,
// mnemonics and shortcuts from it, and the Keyboard Shortcuts window and
// --help list it.
class Keys {
    Q_DECLARE_TR_FUNCTIONS(tessivarne::Keys)

public:
    static std::span<const KeyEntry> table();
    static const KeyEntry& entry(Key key);

    // The text of the control the key belongs to, with its mnemonic.
    static QString label(Key key);
    // What the key does.
    static QString what(Key key);
    // The keys bound to the command: the desktop's first, then the
    // program's own. Needs the application object (the desktop's theme).
    static QList<QKeySequence> shortcuts(Key key);
    // Whether a key press is one of them.
    static bool matches(Key key, const QKeyEvent* event);
    // The keys as a user presses them, in the desktop's words: "Ctrl+Q",
    // "Alt+F", "Alt+F, then X", "Tab or Shift+Tab".
    static QString keysText(Key key);
    // The same of the program's own keys alone, with the keys' portable
    // names, for --help, which has no desktop theme to ask.
    static QString ownKeysText(Key key);
    // The heading of the keys of a place.
    static QString placeName(KeyPlace place);
    // A control's tooltip: what it is, and, where it has some, its keys.
    static QString toolTip(const QString& what, Key key);
};

}  // namespace tessivarne
