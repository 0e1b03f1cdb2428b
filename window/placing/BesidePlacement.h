#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace tessivarne {

// The sides of a window where another one may go.
enum class Side { right, left, below, above };

// What a window to be placed beside another one asks for. Every rectangle
// is a frame, in the screen's coordinates.
struct BesideRequest {
    QRect window;  // the frame of the window to stay beside
    // Of that window, what must stay in sight and within reach where the
    // screen has no room beside the whole window (the buttons). Empty: the
    // placed window is not shrunk to keep clear of it.
    QList<QRect> keep;
    // Of that window, what a place that must cover some of it covers least:
    // what takes a click or a key, and what tells the user something.
    QList<QRect> controls;
    QSize wanted;    // the size of the placed window's frame
    QSize smallest;  // the least it may be shrunk to, to stay clear; empty: never shrunk
    QRect screen;    // the screen's available area
    QList<Side> sides = {Side::right, Side::left, Side::below, Side::above};
    int gap = 8;  // pixels between the two windows
};

// Where a window goes beside another one, and how large it is. The places
// are on `sides` of the window, in that order, `gap` pixels apart from it,
// each pushed onto the screen as far as it takes, with the top edges in line
// (on the left and right) or the left edges (below and above). In turn:
//   1. the first that covers nothing of the window, at the wanted size;
//   2. the first where the room beside the window holds at least the
//      smallest size, the window shrunk to that room;
//   3. likewise beside what it must keep in sight (right, left, below,
//      above of all of `keep`): the first that covers none of it, at the
//      wanted size or shrunk to the room there;
//   4. where the screen has room for none of them, the place on `sides` at
//      the wanted size that covers the least of `keep`, then of `controls`,
//      then of the window; of two alike, the first.
// The window is never larger than the screen, and always on it.
QRect placeBeside(const BesideRequest& request);

// A frame brought onto the screen: no larger than it, and moved as little
// as it takes to lie on it.
QRect ontoScreen(const QRect& frame, const QRect& screen);

// Where a message box goes beside the window it tells of, so that it hides
// none of the window's controls and takes none of the clicks meant for
// them: right of the window, left of it, below it or above it, never
// shrunk (placeBeside). `box` is the size of the box's frame. Returns the
// top left corner of the box's frame.
QPoint messagePlace(const QRect& window, const QList<QRect>& controls, QSize box, const QRect& screen,
                    int gap = 8);

}  // namespace tessivarne
