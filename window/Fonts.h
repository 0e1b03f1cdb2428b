#pragma once

#include <QFont>

namespace tessivarne {

// The two faces of the window.
//
// The digital face is the segment-display font DSEG14 Classic. Its cells are
// much wider than the LCD face the window was laid out for, so it comes back
// condensed, with a little extra room between words (DSEG's own space is
// barely wider than a colon). The unit face is a plain bold sans.
//
// Sizes are in logical pixels, so the layout does not follow the screen's
// logical dpi. When a face is missing, a face that exists and reads well at
// the same size is used instead.

QFont digitalFont(qreal pixelSize, bool bold = true);
QFont unitFont(qreal pixelSize, bool bold = true);

// True when DSEG14 Classic is installed or could be loaded from its file.
bool digitalFaceAvailable();

// The family name digitalFont() asks for when the face is available.
QString digitalFamily();

} // namespace tessivarne
