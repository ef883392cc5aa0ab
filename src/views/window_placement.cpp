#include "views/window_placement.h"

#include <algorithm>
#include <optional>

namespace qv::views {

namespace {

int clampInto(int at, int length, int lo, int hi) {
    // hi is one past the last pixel; a window longer than the room starts at lo.
    return std::max(lo, std::min(at, hi - length));
}

// Where a window of that size stands whole beside the main window: to its
// right, left, below or above, in that order; nothing when no side has room.
std::optional<QPoint> placeWholeBeside(const QRect& main, const QSize& size, const QRect& screen) {
    const int screenRight = screen.left() + screen.width();
    const int screenBottom = screen.top() + screen.height();
    const int mainRight = main.left() + main.width();
    const int mainBottom = main.top() + main.height();
    const int level = clampInto(main.top(), size.height(), screen.top(), screenBottom);
    const int levelX = clampInto(main.left(), size.width(), screen.left(), screenRight);
    if (size.width() <= screenRight - mainRight) return QPoint(mainRight, level);
    if (size.width() <= main.left() - screen.left()) return QPoint(main.left() - size.width(), level);
    if (size.height() <= screenBottom - mainBottom) return QPoint(levelX, mainBottom);
    if (size.height() <= main.top() - screen.top()) return QPoint(levelX, main.top() - size.height());
    return std::nullopt;
}

}  // namespace

QPoint placeBeside(const QRect& main, const QSize& size, const QRect& screen) {
    if (const std::optional<QPoint> whole = placeWholeBeside(main, size, screen)) return *whole;
    const int screenRight = screen.left() + screen.width();
    const int screenBottom = screen.top() + screen.height();
    const int mainRight = main.left() + main.width();
    const int mainBottom = main.top() + main.height();
    const int roomRight = screenRight - mainRight;
    const int roomLeft = main.left() - screen.left();
    const int roomBelow = screenBottom - mainBottom;
    const int roomAbove = main.top() - screen.top();
    const int level = clampInto(main.top(), size.height(), screen.top(), screenBottom);
    const int levelX = clampInto(main.left(), size.width(), screen.left(), screenRight);

    // Nowhere whole: the side with the most room, the window kept on the screen.
    const int best = std::max({roomRight, roomLeft, roomBelow, roomAbove});
    if (best == roomRight) return {clampInto(mainRight, size.width(), screen.left(), screenRight), level};
    if (best == roomLeft) return {screen.left(), level};
    if (best == roomBelow) return {levelX, clampInto(mainBottom, size.height(), screen.top(), screenBottom)};
    return {levelX, screen.top()};
}

std::pair<QPoint, QPoint> placePairBeside(const QRect& main, const QSize& size, const QRect& screen) {
    const QSize row(2 * size.width(), size.height());
    if (const std::optional<QPoint> at = placeWholeBeside(main, row, screen))
        return {*at, *at + QPoint(size.width(), 0)};
    // A column taller than the screen would not stand beside the main window.
    const QSize column(size.width(), 2 * size.height());
    if (column.height() <= screen.height()) {
        if (const std::optional<QPoint> at = placeWholeBeside(main, column, screen))
            return {*at, *at + QPoint(0, size.height())};
    }
    const QPoint at = placeBeside(main, row, screen);
    return {at, at + QPoint(size.width(), 0)};
}

}  // namespace qv::views
