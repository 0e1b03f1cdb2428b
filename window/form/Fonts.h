#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

namespace tessivarne {

// The two faces of the window.
//
// The digital face is the segment-display font DSEG14 Classic, with a little
// extra room between words (DSEG's own space is barely wider than a colon).
// Its cells are much wider than those of the LCD face the window was laid
// out for, so callers may ask for it condensed: widthPercent is the width of
// a cell in percent of DSEG's natural cell. The unit face is a plain bold sans.
//
// Sizes are in logical pixels, so the layout does not follow the screen's
// logical dpi. When a face is missing, a face that is installed and draws
// every printable ASCII character itself is used instead: a monospaced one
// for the digital face, condensed to about the same cell width, if there is
// one. A face that lacks characters (DSEG has no '#', for one) is never a
// stand-in, even where the system would pick it.

QFont digitalFont(qreal pixelSize, bool bold = true, int widthPercent = 100);
QFont unitFont(qreal pixelSize, bool bold = true);

// True when DSEG14 Classic is installed.
bool digitalFaceAvailable();

// One line for each of the two faces that is missing, naming it, its
// Debian package and what is drawn in its place; empty when both are there.
QStringList missingFaceNotes();

// The font, condensed as little as needed for the ink of text to stay inside
// a box width logical pixels wide, drawn from the box's left edge or centred
// in it; the font itself when the text fits.
QFont fittedFont(const QFont& font, const QString& text, qreal width, bool centred = false);

}  // namespace tessivarne
