#include "window/help/Help.h"

#include "window/placing/BesidePlacement.h"
#include "window/placing/WindowParts.h"

#include <QScreen>

namespace tessivarne {

namespace {

// Beside `from`, shrunk to the room there down to `smallest`.
void placeBesideOf(QWidget& window, const QWidget* from, QSize smallest)
{
    if (!from || !from->isVisible() || !from->screen())
        return;
    // Not framed yet: framed as the window it is asked from.
    const QMargins frame = frameMargins(*from);
    const QRect placed = placeBeside({.window = from->frameGeometry(),
                                      .keep = buttonsOf(*from),
                                      .controls = controlsOf(*from),
                                      .wanted = window.size().grownBy(frame),
                                      .smallest = smallest.grownBy(frame),
                                      .screen = from->screen()->availableGeometry(),
                                      .sides = {Side::right, Side::left, Side::below}});
    window.setGeometry(placed.marginsRemoved(frame));
}

void bringUp(QWidget* window)
{
    window->show();
    window->raise();
    window->activateWindow();
}

}  // namespace

Help::~Help()
{
    delete m_manual.data();
    delete m_shortcuts.data();
}

void Help::showManual(ManualWindow::Section section, const QWidget* from)
{
    if (!m_manual) {
        m_manual = new ManualWindow;
        // Its text wraps: it is read in a narrow window too.
        placeBesideOf(*m_manual, from, QSize(360, 300));
    }
    bringUp(m_manual);
    m_manual->showSection(section);
}

void Help::showShortcuts(const QWidget* from)
{
    if (!m_shortcuts) {
        m_shortcuts = new ShortcutsWindow;
        // Never shrunk: its list's lines do not wrap.
        placeBesideOf(*m_shortcuts, from, m_shortcuts->size());
    }
    bringUp(m_shortcuts);
}

}  // namespace tessivarne
