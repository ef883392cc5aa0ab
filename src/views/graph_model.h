#pragma once
// The arithmetic of the graph window on plain numbers: scales, the mapping of
// points to pixels, the snapping of a click to a point and the cursor read-outs.
//
// Pixel rectangles follow the drawing convention of the window: right and
// bottom are one past the last pixel, so width = right - left. Every
// conversion of a pixel offset to an integer truncates toward zero. A point
// whose abscissa or value is not finite (NaN, infinity) has no pixel: it is
// left out of the minimum and maximum of its curve and out of the drawing,
// while its read-out still shows the number as printf prints it.

#include <optional>
#include <string>
#include <vector>

#include "core/page_host.h"

namespace qv::views {

struct PixelRect {
    int left = 0;
    int top = 0;
    int right = 0;   // one past the last column
    int bottom = 0;  // one past the last row
    int width() const { return right - left; }
    int height() const { return bottom - top; }
};

struct PixelPoint {
    int x = 0;
    int y = 0;
};

// One point of a curve as drawn: a line from the previous drawn point (when
// that point directly precedes it and has a pixel), then its marker.
struct CurveStep {
    int index = 0;
    bool lineFromPrevious = false;
    PixelPoint at;
};

// The cursor after a click: the point it snapped to, its pixel column and the
// rows of both curves there (absent when the point has no pixel), and the
// three read-outs formatted "%.5g".
struct GraphCursor {
    int index = 0;
    std::optional<int> column;
    std::optional<int> row1;
    std::optional<int> row2;
    std::string frequencyText;
    std::string value1Text;
    std::string value2Text;
};

class GraphModel {
public:
    // Pixel offsets are clamped to +-kPixelLimit before they become integers:
    // far beyond any screen, and far from the ends of the int range so that
    // adding the plot's origin or a marker's half-size cannot overflow.
    static constexpr int kPixelLimit = 1 << 24;
    // Smallest vertical range of a curve; a flatter curve is scaled as if it spanned this.
    static constexpr double kMinimumRange = 0.001;

    // Keeps its own copy of the request. The number of points is that of the
    // shortest of the three arrays.
    GraphModel(GraphRequest request, PixelRect plot);

    // The plot rectangle inside the frame: 3 pixels in from every side.
    static PixelRect plotInFrame(PixelRect frame);

    // A new plot rectangle (the window was resized): the scales follow it and
    // the cursor stays on its point.
    void setPlot(PixelRect plot);

    const GraphRequest& request() const { return request_; }
    const PixelRect& plot() const { return plot_; }
    int count() const { return count_; }
    // With fewer than two points nothing is scaled, plotted or read out.
    bool scaled() const { return count_ > 1; }

    // Horizontal scale: pixels per unit of x (linear) or per point index (logarithmic).
    double sx() const { return sx_; }
    // Curve 1 or 2: extremes over the finite values, the range (at least
    // kMinimumRange) and pixels per unit of value.
    double minimum(int curve) const { return scale(curve).min; }
    double maximum(int curve) const { return scale(curve).max; }
    double range(int curve) const { return scale(curve).range; }
    double sy(int curve) const { return scale(curve).sy; }

    // Pixel column of point i and the row of curve 1 or 2 there; absent when
    // nothing is scaled, i is not a point, or the numbers give no pixel.
    std::optional<int> column(int i) const;
    std::optional<int> row(int curve, int i) const;
    std::optional<PixelPoint> point(int curve, int i) const;

    // Row of the value 0 of a curve, only for a curve that changes sign (min < 0 < max).
    std::optional<int> zeroRow(int curve) const;

    // The points of a curve in drawing order; empty when nothing is scaled.
    std::vector<CurveStep> curveSteps(int curve) const;

    // The marker of a point: from (x - 2, y - 2) to (x + 2, y + 2), right and
    // bottom exclusive.
    static PixelRect markerRect(PixelPoint p);

    // Where the cursor is put when the window opens: the middle of the plot.
    PixelPoint openingClick() const;

    // The point a click at pixel column px selects: on the linear scale the
    // first point at or to the right of it, on the logarithmic scale the point
    // at or to the left of it; px is clamped to the plot first. -1 when
    // nothing is scaled.
    int snapIndex(int px) const;

    // Moves the cursor to the point a click at column px selects; does
    // nothing and returns false when nothing is scaled.
    bool placeCursor(int px);
    // Moves the cursor to point i (clamped to the points), as the keys and a
    // new plot size do; false when nothing is scaled.
    bool placeCursorAtIndex(int i);

    // Where an axis puts a tick: the column of abscissa x (on the
    // logarithmic scale where the geometric series would have it) and the
    // row of value v of a curve; absent when nothing is scaled or the value
    // gives no pixel.
    std::optional<int> columnOfValue(double x) const;
    std::optional<int> rowOfValue(int curve, double v) const;
    const std::optional<GraphCursor>& cursor() const { return cursor_; }

    // Truncates a pixel offset toward zero: NaN gives nothing, infinities and
    // values beyond kPixelLimit are clamped to +-kPixelLimit.
    static std::optional<int> truncatePixel(double offset);

private:
    struct CurveScale {
        double min = 0;
        double max = 0;
        double range = kMinimumRange;
        double sy = 0;
    };

    const std::vector<double>& values(int curve) const;
    const CurveScale& scale(int curve) const { return curve == 2 ? scale2_ : scale1_; }
    CurveScale computeScale(const std::vector<double>& v) const;
    void computeScales();

    GraphRequest request_;
    PixelRect plot_;
    int count_ = 0;
    double sx_ = 0;
    CurveScale scale1_;
    CurveScale scale2_;
    std::optional<GraphCursor> cursor_;
};

}  // namespace qv::views
