#include "window/presentation/MessagePlacement.h"

#include <algorithm>
#include <array>
#include <utility>

namespace tessivarne {

namespace {

long long area(const QRect& r)
{
    return r.isEmpty() ? 0 : static_cast<long long>(r.width()) * r.height();
}

// The box at `at`, moved as little as it takes to lie on the screen (its
// top left corner on it, where the box is larger than the screen).
QRect onScreen(QPoint at, QSize box, const QRect& screen)
{
    const int x = std::max(screen.left(), std::min(at.x(), screen.right() + 1 - box.width()));
    const int y = std::max(screen.top(), std::min(at.y(), screen.bottom() + 1 - box.height()));
    return QRect(QPoint(x, y), box);
}

}  // namespace

QPoint messagePlace(const QRect& window, const QList<QRect>& controls, QSize box, const QRect& screen,
                    int gap)
{
    const std::array<QPoint, 4> places = {
        QPoint(window.right() + 1 + gap, window.top()),
        QPoint(window.left() - gap - box.width(), window.top()),
        QPoint(window.left(), window.bottom() + 1 + gap),
        QPoint(window.left(), window.top() - gap - box.height()),
    };
    // What a place costs: the controls it covers, then the window.
    const auto cost = [&](const QRect& placed) {
        long long covered = 0;
        for (const QRect& control : controls)
            covered += area(placed.intersected(control));
        return std::pair(covered, area(placed.intersected(window)));
    };
    QRect best = onScreen(places[0], box, screen);
    for (const QPoint& at : places) {
        const QRect placed = onScreen(at, box, screen);
        if (cost(placed) < cost(best))
            best = placed;
    }
    return best.topLeft();
}

}  // namespace tessivarne
