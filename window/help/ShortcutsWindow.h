#pragma once

#include <QWidget>

class QTreeWidget;

namespace tessivarne {

// Help > Keyboard Shortcuts: every key of the program, from its one table
// of keys (Keys), by the window where it works: the keys, and what they do.
// Escape or Ctrl+W closes it.
class ShortcutsWindow : public QWidget {
    Q_OBJECT

public:
    ShortcutsWindow();

    // The list: one item a window, with a row a command (its keys in the
    // first column, what they do in the second).
    QTreeWidget* list() const { return m_list; }

private:
    QTreeWidget* m_list = nullptr;
};

}  // namespace tessivarne
