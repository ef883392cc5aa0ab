#pragma once
// Draws the graph: the plot with its grid, curves, markers and zero lines,
// the frequency axis under it and a value axis per curve beside it (curve 1
// left, curve 2 right, each in its curve's colour), and the cursor. The
// window draws through it on screen, into the picture it copies and into the
// PNG and SVG files it saves, so all of them look alike.

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QRect>
#include <vector>

#include "views/graph_axes.h"
#include "views/graph_model.h"

class QPainter;

namespace qv::views {

struct GraphLook {
    QColor background;  // inside the frame
    QColor foreground;  // frame, axes, tick texts, cursor
    QColor grid;
    QColor curve1;
    QColor curve2;
    QFont font;
    int lineWidth = 1;
    bool showGrid = true;
    bool show1 = true;
    bool show2 = true;
};

// The room the axes take around the frame.
struct AxisMargins {
    int left = 0, top = 0, right = 0, bottom = 0;
};

// The ticks of the three axes for a plot rectangle.
struct GraphTicks {
    std::vector<AxisTick> x;
    std::vector<AxisTick> y1;
    std::vector<AxisTick> y2;
};

// Ticks as many as fit the plot's width and height with this font.
GraphTicks graphTicks(const GraphModel& model, const QFontMetrics& metrics);

// Margins for a frame whose plot is plotHeight tall: the top and bottom ones
// depend on the font only, the side ones on the widest tick text of each
// value axis at that height.
AxisMargins axisMargins(const GraphModel& model, int plotHeight, const QFontMetrics& metrics);

// Everything but the cursor: the frame's fill (the plot rectangle with 3
// pixels more on every side), the grid, the zero lines, the curves with their
// markers, the frame and the three axes.
void paintGraph(QPainter& painter, const GraphModel& model, const GraphLook& look);
// The cursor: its column in the foreground colour and a row per shown curve
// in that curve's colour, drawn only while a curve is shown.
void paintCursor(QPainter& painter, const GraphModel& model, const GraphLook& look);

// The frame around a plot rectangle.
QRect frameAround(const PixelRect& plot);

}  // namespace qv::views
