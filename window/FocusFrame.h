#pragma once

#include <QColor>

namespace tessivarne {

// The frame that shows which control has the keyboard's focus: as wide on
// every control, yellow on a dark face and blue on a light one, so that it
// stands out from the face it is drawn on.
inline constexpr int focusFrameWidth = 2;
inline const QColor focusOnDark(0xFF, 0xFF, 0x00);
inline const QColor focusOnLight(0x00, 0x00, 0xC0);

}  // namespace tessivarne
