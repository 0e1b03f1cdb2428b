#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace tessivarne {

// Where a message box goes beside the window it tells of, so that it hides
// none of the window's controls and takes none of the clicks meant for
// them. The places are right of the window, left of it, below it and above
// it, `gap` pixels apart from it, each pushed onto the screen as far as it
// takes; the first that covers nothing of the window is taken. Where the
// screen has room for none of them, the one that covers the least of
// `controls` is, and of two alike the one that covers the least of the
// window, then the first.
//
// Every rectangle is in the screen's coordinates: `window` is the window's
// frame, `controls` what must stay in sight and within reach, `screen` the
// screen's available area; `box` is the size of the box's frame. Returns the
// top left corner of the box's frame.
QPoint messagePlace(const QRect& window, const QList<QRect>& controls, QSize box, const QRect& screen,
                    int gap = 8);

}  // namespace tessivarne
