#pragma once

#include <QIcon>
#include <QPixmap>

namespace tessivarne {

// The size of the banner in logical pixels.
QSize bannerSize();

// The banner (a starship against the stars), rendered for a screen with the
// given device pixel ratio, so it stays crisp on high-density screens.
QPixmap bannerPixmap(qreal devicePixelRatio);

// The program's icon, rendered at the sizes window managers and task bars ask for.
QIcon windowIcon();

}  // namespace tessivarne
