#include "window/placing/BesidePlacement.h"

#include <algorithm>
#include <optional>
#include <tuple>

namespace tessivarne {

namespace {

long long area(const QRect& r)
{
    return r.isEmpty() ? 0 : static_cast<long long>(r.width()) * r.height();
}

long long covered(const QRect& placed, const QList<QRect>& parts)
{
    long long sum = 0;
    for (const QRect& part : parts)
        sum += area(placed.intersected(part));
    return sum;
}

// The place on `side` of `from`, `gap` pixels apart, in line with `window`,
// pushed onto the screen.
QRect besideOf(Side side, const QRect& from, QSize size, const BesideRequest& r)
{
    QPoint at;
    switch (side) {
    case Side::right:
        at = QPoint(from.right() + 1 + r.gap, r.window.top());
        break;
    case Side::left:
        at = QPoint(from.left() - r.gap - size.width(), r.window.top());
        break;
    case Side::below:
        at = QPoint(r.window.left(), from.bottom() + 1 + r.gap);
        break;
    case Side::above:
        at = QPoint(r.window.left(), from.top() - r.gap - size.height());
        break;
    }
    return ontoScreen(QRect(at, size), r.screen);
}

// The screen's room on `side` of `from`, beyond the gap.
QSize roomBeside(Side side, const QRect& from, const BesideRequest& r)
{
    const QRect& s = r.screen;
    switch (side) {
    case Side::right:
        return QSize(s.right() - from.right() - r.gap, s.height());
    case Side::left:
        return QSize(from.left() - r.gap - s.left(), s.height());
    case Side::below:
        return QSize(s.width(), s.bottom() - from.bottom() - r.gap);
    case Side::above:
        return QSize(s.width(), from.top() - r.gap - s.top());
    }
    return {};
}

// The first place on `sides` of `avoid` that covers nothing of it: at the
// wanted size, else shrunk to the room there, down to the smallest size.
std::optional<QRect> clearOf(const QRect& avoid, const QList<Side>& sides, const BesideRequest& r)
{
    const QSize wanted = r.wanted.boundedTo(r.screen.size());
    for (Side side : sides) {
        const QRect placed = besideOf(side, avoid, wanted, r);
        if (!placed.intersects(avoid))
            return placed;
    }
    if (r.smallest.isEmpty())
        return std::nullopt;
    const QSize smallest = r.smallest.boundedTo(wanted);
    for (Side side : sides) {
        const QSize size = wanted.boundedTo(roomBeside(side, avoid, r));
        if (size.width() < smallest.width() || size.height() < smallest.height())
            continue;
        const QRect placed = besideOf(side, avoid, size, r);
        if (!placed.intersects(avoid))
            return placed;
    }
    return std::nullopt;
}

}  // namespace

QRect ontoScreen(const QRect& frame, const QRect& screen)
{
    const QSize size = frame.size().boundedTo(screen.size());
    const int x = std::max(screen.left(), std::min(frame.x(), screen.right() + 1 - size.width()));
    const int y = std::max(screen.top(), std::min(frame.y(), screen.bottom() + 1 - size.height()));
    return QRect(QPoint(x, y), size);
}

QRect placeBeside(const BesideRequest& r)
{
    if (const std::optional<QRect> clear = clearOf(r.window, r.sides, r))
        return *clear;
    QRect keep;
    for (const QRect& part : r.keep)
        keep |= part;
    if (!keep.isEmpty()) {
        if (const std::optional<QRect> clear =
                clearOf(keep, {Side::right, Side::left, Side::below, Side::above}, r))
            return *clear;
    }
    // No room: what a place costs is what it covers of each in turn.
    const auto cost = [&](const QRect& placed) {
        return std::tuple(covered(placed, r.keep), covered(placed, r.controls), area(placed & r.window));
    };
    const QSize wanted = r.wanted.boundedTo(r.screen.size());
    std::optional<QRect> best;
    for (Side side : r.sides) {
        const QRect placed = besideOf(side, r.window, wanted, r);
        if (!best || cost(placed) < cost(*best))
            best = placed;
    }
    return best ? *best : ontoScreen(QRect(r.window.topLeft(), wanted), r.screen);
}

QPoint messagePlace(const QRect& window, const QList<QRect>& controls, QSize box, const QRect& screen,
                    int gap)
{
    return placeBeside({.window = window, .controls = controls, .wanted = box, .screen = screen, .gap = gap})
        .topLeft();
}

}  // namespace tessivarne
