#include "views/window_placement.h"

#include <algorithm>

namespace qv::views {

namespace {

int clampInto(int at, int length, int lo, int hi) {
    // hi is one past the last pixel; a window longer than the room starts at lo.
    return std::max(lo, std::min(at, hi - length));
}

}  // namespace

QPoint placeBeside(const QRect& main, const QSize& size, const QRect& screen) {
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
    if (size.width() <= roomRight) return {mainRight, level};
    if (size.width() <= roomLeft) return {main.left() - size.width(), level};
    if (size.height() <= roomBelow) return {levelX, mainBottom};
    if (size.height() <= roomAbove) return {levelX, main.top() - size.height()};

    // Nowhere whole: the side with the most room, the window kept on the screen.
    const int best = std::max({roomRight, roomLeft, roomBelow, roomAbove});
    if (best == roomRight) return {clampInto(mainRight, size.width(), screen.left(), screenRight), level};
    if (best == roomLeft) return {screen.left(), level};
    if (best == roomBelow) return {levelX, clampInto(mainBottom, size.height(), screen.top(), screenBottom)};
    return {levelX, screen.top()};
}

}  // namespace qv::views
