#pragma once

#include "window/help/ManualWindow.h"
#include "window/help/ShortcutsWindow.h"

#include <QObject>
#include <QPointer>

namespace tessivarne {

// The help windows, each made the first time it is asked for, beside the
// window it is asked from (placeBeside: right of it, left of it or below it,
// the manual shrunk to the room there, else clear of that window's buttons;
// always on the screen), and raised when asked for again.
class Help : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;
    ~Help() override;

    void showManual(ManualWindow::Section section, const QWidget* from);
    void showShortcuts(const QWidget* from);

    // Null until first shown.
    ManualWindow* manual() const { return m_manual.data(); }
    ShortcutsWindow* shortcuts() const { return m_shortcuts.data(); }

private:
    QPointer<ManualWindow> m_manual;
    QPointer<ShortcutsWindow> m_shortcuts;
};

}  // namespace tessivarne
