#pragma once

#include <QPointF>
#include <QRectF>
#include <QTextLine>

namespace tessivarne {

// One line of laid-out text as a widget draws it, and so where each of its
// characters is in the widget's own coordinates: the one place that works
// out a character's rectangle, and the character at a point, for the
// read-outs (DisplayLabel) and the inputs (the line edit's accessible
// class). The line is laid out from x = 0 and drawn with its point (0, 0)
// at `origin`, scaled by `scale`.
struct PlacedTextLine {
    QTextLine line;
    QPointF origin;
    qreal scale = 1;
    // The line's height and the width its characters take, before scaling:
    // a point outside them is on no character.
    qreal height = 0;
    qreal width = 0;
    // How many of the line's characters are the text's, from its start; an
    // ellipsis drawn after them is none of them.
    int length = 0;

    // Where the character at `offset` is drawn; empty for no character.
    QRectF characterRect(int offset) const;
    // The character drawn at `point`, or -1 where none is.
    int offsetAt(const QPointF& point) const;
};

}  // namespace tessivarne
