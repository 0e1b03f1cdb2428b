#pragma once

#include <QFont>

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
// logical dpi. When a face is missing, a face that exists and reads well at
// the same size is used instead, condensed to about the same cell width.

QFont digitalFont(qreal pixelSize, bool bold = true, int widthPercent = 100);
QFont unitFont(qreal pixelSize, bool bold = true);

// True when DSEG14 Classic is installed or could be loaded from its file.
bool digitalFaceAvailable();

// The family name digitalFont() asks for when the face is available.
QString digitalFamily();

}  // namespace tessivarne
