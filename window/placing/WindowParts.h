#pragma once

#include <QList>
#include <QMargins>
#include <QRect>

class QWidget;

namespace tessivarne {

// The parts of a window that a window placed beside it must leave in sight
// (BesideRequest), in the screen's coordinates, and its frame.

// What takes a click or a key (the menu bar, the inputs, the buttons and
// spin buttons), and the displays.
QList<QRect> controlsOf(const QWidget& window);
// The push buttons alone: the commands.
QList<QRect> buttonsOf(const QWidget& window);
// The frame around a window's client area, as far as it is known: none
// before a window manager has framed the window.
QMargins frameMargins(const QWidget& window);

}  // namespace tessivarne
