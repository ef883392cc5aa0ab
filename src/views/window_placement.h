#pragma once
// Where a result window opens: beside the main window, never over it, on the
// side of the screen that has room.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <utility>

namespace qv::views {

// The top-left corner for a window (or a row of windows side by side) of
// frame size size next to the main window's frame main, within the screen's
// available area: to its right when it fits there, else to its left, else
// below it, else above it; top edge (or left edge, below and above) level
// with the main window's as far as the screen allows. When it fits on no
// side it goes to the side with the most room, kept on the screen.
QPoint placeBeside(const QRect& main, const QSize& size, const QRect& screen);

// The top-left corners of two windows of frame size size that belong
// together (the first one read first): side by side as one row where the row
// fits on a side, else one above the other where that column fits on a side,
// else the row on the side with the most room.
std::pair<QPoint, QPoint> placePairBeside(const QRect& main, const QSize& size, const QRect& screen);

}  // namespace qv::views
