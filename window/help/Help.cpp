#include "window/help/Help.h"

#include "window/placing/BesidePlacement.h"
#include "window/placing/WindowParts.h"

#include <QScreen>

namespace tessivarne {

namespace {

// The least a help window is still read at.
constexpr QSize smallest(360, 300);

void placeBesideOf(QWidget& window, const QWidget* from)
{
    if (!from || !from->isVisible() || !from->screen())
        return;
    // Not framed yet: framed as the window it is asked from.
    const QMargins frame = frameMargins(*from);
    const QRect placed = placeBeside({.window = from->frameGeometry(),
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
        placeBesideOf(*m_manual, from);
    }
    bringUp(m_manual);
    m_manual->showSection(section);
}

void Help::showShortcuts(const QWidget* from)
{
    if (!m_shortcuts) {
        m_shortcuts = new ShortcutsWindow;
        placeBesideOf(*m_shortcuts, from);
    }
    bringUp(m_shortcuts);
}

}  // namespace tessivarne
