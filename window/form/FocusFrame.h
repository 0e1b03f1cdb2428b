#pragma once

#include <QColor>

namespace tessivarne {

// The frame that shows which control has the keyboard's focus: as wide on
// every control, and in a colour that stands out from what it borders,
// inside the control and outside it on the black form: yellow, or blue
// where it would border a light face (yellow on the pink button is hardly
// seen).
inline constexpr int focusFrameWidth = 2;
inline const QColor focusOnDark(0xFF, 0xFF, 0x00);
inline const QColor focusOnLight(0x00, 0x00, 0xC0);

}  // namespace tessivarne
