/*
 * Lays the graph out and draws it from a GraphModel, which maps values to pixels, and a GraphLook,
 * which holds colours, font and switches. axisMargins comes first: it takes a plot height and says
 * how much room the axes need, so the caller can choose the plot rectangle and set it in the
 * model. paintGraph then derives the ticks from that rectangle and paints from back to front.
 * Margins and painting share the tick and text helpers, so their spacing has to be changed
 * together. paintCursor is a separate pass on top, which lets a caller keep the rest as a picture.
 */
#include "views/graph_painter.h"

#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>

namespace qv::views {

namespace {

// Used both for the room in axisMargins and for the drawing in paintGraph. Subdivisions of the
// frequency axis get half of it, 2 pixels.
constexpr int kTickLength = 4;

// Passes width and height rather than corners, because QRect::right() and bottom() name the last
// pixel inside.
QRect toQRect(const PixelRect& r) { return QRect(r.left, r.top, r.width(), r.height()); }

// Qt measures dash patterns in pen widths, so dashes grow with the line: {18, 6} at width 2 gives
// 36 pixels drawn and 12 left out.
QPen pen(const QColor& color, int width, Qt::PenStyle style = Qt::SolidLine) {
    QPen p(color);
    p.setWidth(width);
    p.setCapStyle(Qt::FlatCap);  // the end point of a line is not drawn
    if (style == Qt::DashLine) p.setDashPattern({18, 6});
    if (style == Qt::DotLine) p.setDashPattern({1, 3});
    return p;
}

// Values shown on a curve's axis: from its minimum over its (raised) range.
std::vector<AxisTick> valueTicks(const GraphModel& model, int curve, int maxTicks) {
    return linearTicks(model.minimum(curve), model.minimum(curve) + model.range(curve), maxTicks);
}

// The gap between the first two ticks, handed to tickText with each value. Logarithmic gaps
// differ, and the first one stands for all of them. With fewer than two ticks there is no gap to
// take, and 1 is used.
double stepOf(const std::vector<AxisTick>& ticks) {
    return ticks.size() > 1 ? std::fabs(ticks[1].value - ticks[0].value) : 1;
}

// Formats with the same step as paintGraph does, so the width measured is the width drawn. Without
// ticks the result is 0.
int widestText(const std::vector<AxisTick>& ticks, const QFontMetrics& metrics) {
    const double step = stepOf(ticks);
    int widest = 0;
    for (const AxisTick& t : ticks)
        widest = std::max(widest, metrics.horizontalAdvance(QString::fromStdString(tickText(t.value, step))));
    return widest;
}

// Allows two text heights per tick and asks for at least 2 ticks: 200 pixels with a 15 pixel font
// give 200 / 30 = 6. The inner max keeps the divisor above zero.
int verticalTickCount(int height, const QFontMetrics& metrics) {
    return std::max(2, height / std::max(1, 2 * metrics.height()));
}

// Moves the origin to the title's centre and turns the axes there, so the text box only has to be
// centred on (0, 0). Without save and restore, everything painted afterwards would be turned too.
void drawVerticalTitle(QPainter& painter, const QString& text, int centreX, int centreY, bool readsUp) {
    painter.save();
    painter.translate(centreX, centreY);
    painter.rotate(readsUp ? -90 : 90);
    const QFontMetrics metrics(painter.font());
    const int width = metrics.horizontalAdvance(text);
    painter.drawText(QRect(-width / 2 - 1, -metrics.height() / 2, width + 2, metrics.height()), Qt::AlignCenter, text);
    painter.restore();
}

}  // namespace

// A plot 400 pixels wide gets a frame 406 wide. GraphWindow counts the same 6 pixels when it sizes
// the canvas and the plot.
QRect frameAround(const PixelRect& plot) { return toQRect(plot).adjusted(-3, -3, 3, 3); }

GraphTicks graphTicks(const GraphModel& model, const QFontMetrics& metrics) {
    GraphTicks ticks;
    if (!model.scaled()) return ticks;
    const PixelRect& plot = model.plot();
    const std::vector<double>& x = model.request().x;
    // Ends at the last point the model counts rather than at x.back(), so the axis covers the
    // points in use.
    const double first = x.front(), last = x[static_cast<size_t>(model.count() - 1)];
    // At least 1, because it divides below. With 7 pixel characters, a plot 400 wide asks for up
    // to 400 / 70 = 5 linear ticks or 400 / 21 = 19 logarithmic ones.
    const int charWidth = std::max(1, metrics.averageCharWidth());
    // A linear axis labels every tick; a logarithmic one keeps its 2 and 5
    // subdivisions as ticks and grid lines where they are a few characters
    // apart, and labels those that have room.
    ticks.x = model.request().logarithmic
                  ? logarithmicTicks(first, last, std::max(2, plot.width() / (3 * charWidth)))
                  : linearTicks(first, last, std::max(2, plot.width() / (10 * charWidth)));
    // The count must come from the same height that axisMargins was given, or the texts drawn may
    // be wider than the margin kept for them.
    const int yCount = verticalTickCount(plot.height(), metrics);
    ticks.y1 = valueTicks(model, 1, yCount);
    ticks.y2 = valueTicks(model, 2, yCount);
    return ticks;
}

AxisMargins axisMargins(const GraphModel& model, int plotHeight, const QFontMetrics& metrics) {
    AxisMargins m;
    const int h = metrics.height();
    // The text of a tick at the very top is centred on its row and reaches half a line above it.
    m.top = h / 2 + 3;
    // Tick, tick text, then a title box of one and a half lines, as paintGraph stacks them: 4 + 15
    // + 15 + 7 = 41 for a 15 pixel font.
    m.bottom = kTickLength + h + h + h / 2;
    // The least text width on either side, which also serves a graph that has no scale.
    int left = metrics.horizontalAdvance(QStringLiteral("0.000"));
    int right = left;
    if (model.scaled()) {
        const int yCount = verticalTickCount(plotHeight, metrics);
        left = std::max(left, widestText(valueTicks(model, 1, yCount), metrics));
        right = std::max(right, widestText(valueTicks(model, 2, yCount), metrics));
    }
    // From the frame outwards: tick, gap of 3, text, gap of 4, the turned title's height and 2
    // spare pixels. A 35 pixel text in a 15 pixel font needs 4 + 3 + 35 + 4 + 15 + 2 = 63.
    m.left = kTickLength + 3 + left + 4 + h + 2;
    m.right = kTickLength + 3 + right + 4 + h + 2;
    return m;
}

void paintGraph(QPainter& painter, const GraphModel& model, const GraphLook& look) {
    painter.setRenderHint(QPainter::Antialiasing, false);
    // Needed before the value axes are drawn, since drawVerticalTitle measures with the painter's
    // own font.
    painter.setFont(look.font);
    const QFontMetrics metrics(look.font);
    const PixelRect& plot = model.plot();
    const QRect frame = frameAround(plot);
    // Fills the frame only; the area under the axes is left to the caller to fill.
    painter.fillRect(frame, look.background);

    const int width = look.lineWidth;
    const GraphTicks ticks = graphTicks(model, metrics);

    // The grid: a line at every tick of the frequency axis and of the first
    // shown curve's axis, under everything else.
    if (look.showGrid && model.scaled()) {
        painter.setPen(pen(look.grid, width));
        for (const AxisTick& t : ticks.x)
            if (std::optional<int> c = model.columnOfValue(t.value)) painter.drawLine(*c, plot.top, *c, plot.bottom);
        // Curve 2 supplies the rows only when it is shown alone; with both curves hidden the grid
        // stays on curve 1.
        const int gridCurve = look.show1 || !look.show2 ? 1 : 2;
        for (const AxisTick& t : gridCurve == 1 ? ticks.y1 : ticks.y2)
            if (std::optional<int> r = model.rowOfValue(gridCurve, t.value))
                painter.drawLine(plot.left, *r, plot.right, *r);
    }

    if (model.scaled()) {
        // Markers are filled with the background, so the curve's line does not show through them.
        painter.setBrush(look.background);
        for (int curve : {1, 2}) {
            if (!(curve == 1 ? look.show1 : look.show2)) continue;
            const QColor& colour = curve == 1 ? look.curve1 : look.curve2;
            if (std::optional<int> zero = model.zeroRow(curve)) {
                painter.setPen(pen(colour, width, Qt::DashLine));
                painter.drawLine(plot.left, *zero, plot.left + plot.width(), *zero);
            }
            painter.setPen(pen(colour, width));
            const std::vector<CurveStep> steps = model.curveSteps(curve);
            // The lines first, as one polyline per unbroken run, then the markers.
            std::vector<QPoint> run;
            // A run of one point has no line to draw and is seen by its marker alone.
            auto flush = [&painter, &run] {
                if (run.size() > 1) painter.drawPolyline(run.data(), static_cast<int>(run.size()));
                run.clear();
            };
            for (const CurveStep& step : steps) {
                // Flushes before the point is added, so a point without a line to its predecessor
                // opens the next run: A, B joined, C not joined, D joined gives AB and CD.
                if (!step.lineFromPrevious) flush();
                run.emplace_back(step.at.x, step.at.y);
            }
            flush();
            for (const CurveStep& step : steps) {
                // A stroked rectangle covers one pixel more than its size:
                // shrink it so that the right and bottom edges stay exclusive.
                painter.drawRect(toQRect(GraphModel::markerRect(step.at)).adjusted(0, 0, -1, -1));
            }
        }
    }

    // Without this, the rectangle below would be filled with the background and cover the curves.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(pen(look.foreground, width));
    painter.drawRect(frame.adjusted(0, 0, -1, -1));
    if (!model.scaled()) return;

    // The frequency axis: ticks below the frame, their texts under them
    // (the decades' first, then the subdivisions' where they run into no
    // other text), the title centred below.
    const int h = metrics.height();
    const int below = frame.bottom() + 1;
    const double xStep = stepOf(ticks.x);
    painter.setPen(pen(look.foreground, width));
    std::vector<std::pair<int, int>> taken;  // text spans drawn, left and right
    for (bool major : {true, false}) {
        for (const AxisTick& t : ticks.x) {
            if (t.major != major) continue;
            std::optional<int> c = model.columnOfValue(t.value);
            if (!c) continue;
            // The tick is drawn before the room for its text is tested, so a tick whose text is
            // dropped still shows.
            painter.drawLine(*c, below, *c, below + (major ? kTickLength : kTickLength / 2));
            const QString text = QString::fromStdString(tickText(t.value, xStep));
            const int w = metrics.horizontalAdvance(text);
            const int left = *c - w / 2, right = left + w;
            // Texts keep one average character apart. With a gap of 7 and a text over 100 to 130,
            // one starting at 135 is dropped and one starting at 137 is kept.
            const int gap = metrics.averageCharWidth();
            bool free = true;
            for (const auto& [l, r] : taken)
                if (left < r + gap && right + gap > l) free = false;
            if (!free) continue;
            painter.drawText(QRect(left, below + kTickLength, w, h), Qt::AlignCenter, text);
            taken.emplace_back(left, right);
        }
    }
    const QString xTitle = QString::fromStdString(axisTitle("F", model.request().unitX));
    painter.drawText(QRect(frame.left(), below + kTickLength + h, frame.width(), h + h / 2), Qt::AlignCenter, xTitle);

    // A value axis per curve: ticks outside the frame, their texts beside
    // them, the curve's name and unit along the outer edge, all in its colour.
    for (int curve : {1, 2}) {
        // Both axes are drawn whatever show1 and show2 say, so hiding a curve does not move the
        // plot.
        const bool leftSide = curve == 1;
        const QColor& colour = leftSide ? look.curve1 : look.curve2;
        const std::vector<AxisTick>& axis = leftSide ? ticks.y1 : ticks.y2;
        const double step = stepOf(axis);
        painter.setPen(pen(colour, width));
        // The first column outside the frame on this side; direction then points away from the
        // plot, so one set of offsets serves both sides.
        const int edge = leftSide ? frame.left() - 1 : frame.right() + 1;
        const int direction = leftSide ? -1 : 1;
        int widest = 0;
        for (const AxisTick& t : axis) {
            std::optional<int> r = model.rowOfValue(curve, t.value);
            if (!r) continue;
            painter.drawLine(edge, *r, edge + direction * kTickLength, *r);
            const QString text = QString::fromStdString(tickText(t.value, step));
            const int w = metrics.horizontalAdvance(text);
            widest = std::max(widest, w);
            const int textEdge = edge + direction * (kTickLength + 3);
            const QRect box = leftSide ? QRect(textEdge - w, *r - h / 2, w, h) : QRect(textEdge, *r - h / 2, w, h);
            painter.drawText(box, (leftSide ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter, text);
        }
        const GraphRequest& r = model.request();
        const QString title = QString::fromStdString(
            leftSide ? axisTitle(r.name1, r.unit1) : axisTitle(r.name2, r.unit2));
        // Half a text height is added because the position is the title's centre. It follows the
        // widest text drawn, so short tick texts bring the title closer to the frame.
        const int titleCentre = edge + direction * (kTickLength + 3 + widest + 4 + h / 2);
        drawVerticalTitle(painter, title, titleCentre, frame.center().y(), leftSide);
    }
}

void paintCursor(QPainter& painter, const GraphModel& model, const GraphLook& look) {
    const std::optional<GraphCursor>& cursor = model.cursor();
    if (!cursor || !(look.show1 || look.show2)) return;
    // Set again because the painter may not be the one paintGraph used, as when GraphCanvas draws
    // the cursor over its kept picture.
    painter.setRenderHint(QPainter::Antialiasing, false);
    const PixelRect& plot = model.plot();
    // Column and rows are optional one by one; a part without a position is left out and the
    // others are still drawn.
    if (cursor->column) {
        painter.setPen(pen(look.foreground, look.lineWidth));
        painter.drawLine(*cursor->column, plot.top, *cursor->column, plot.bottom);
    }
    if (look.show1 && cursor->row1) {
        painter.setPen(pen(look.curve1, look.lineWidth));
        painter.drawLine(plot.left, *cursor->row1, plot.right, *cursor->row1);
    }
    if (look.show2 && cursor->row2) {
        painter.setPen(pen(look.curve2, look.lineWidth));
        painter.drawLine(plot.left, *cursor->row2, plot.right, *cursor->row2);
    }
}

}  // namespace qv::views
