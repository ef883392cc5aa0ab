/*
 * Turns a graph request into pixel positions and a snapped cursor. The constructor fixes the point
 * count and computes the scales; column and row then apply them to points, columnOfValue and
 * rowOfValue to axis ticks, and curveSteps collects the drawable points. A click goes through
 * snapIndex to an index, from which placeCursorAtIndex builds the cursor. The scales depend on the
 * plot rectangle, so a new one means recomputing them before any position is read.
 */
#include "views/graph_model.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>

#include "core/text_format.h"

namespace qv::views {

GraphModel::GraphModel(GraphRequest request, PixelRect plot) : request_(std::move(request)), plot_(plot) {
    // The three arrays are meant to be equally long; should they not be, only
    // the points present in all three exist.
    size_t n = std::min({request_.x.size(), request_.y1.size(), request_.y2.size()});
    count_ = static_cast<int>(std::min<size_t>(n, INT_MAX));
    computeScales();
}

void GraphModel::setPlot(PixelRect plot) {
    plot_ = plot;
    computeScales();
    // Runs after computeScales because the cursor stores pixels, which must come from the new
    // scales; its index is unaffected by the resize.
    if (cursor_) placeCursorAtIndex(cursor_->index);
}

void GraphModel::computeScales() {
    if (!scaled()) return;

    const std::vector<double>& x = request_.x;
    if (request_.logarithmic)
        sx_ = plot_.width() / static_cast<double>(count_ - 1);
    else
        sx_ = plot_.width() / (x[count_ - 1] - x[0]);
    scale1_ = computeScale(request_.y1);
    scale2_ = computeScale(request_.y2);
}

PixelRect GraphModel::plotInFrame(PixelRect frame) {
    return {frame.left + 3, frame.top + 3, frame.right - 3, frame.bottom - 3};
}

const std::vector<double>& GraphModel::values(int curve) const {
    return curve == 2 ? request_.y2 : request_.y1;
}

// With no finite value min and max stay 0 and the range becomes kMinimumRange, so sy does not
// divide by zero. Values from -5 to 5 on a plot 200 high give sy = 20.
GraphModel::CurveScale GraphModel::computeScale(const std::vector<double>& v) const {
    CurveScale s;
    bool any = false;
    for (int i = 0; i < count_; ++i) {
        if (!std::isfinite(v[i])) continue;
        if (!any) {
            s.min = s.max = v[i];
            any = true;
        } else {
            s.min = std::min(s.min, v[i]);
            s.max = std::max(s.max, v[i]);
        }
    }
    s.range = s.max - s.min;
    if (s.range < kMinimumRange) s.range = kMinimumRange;
    s.sy = plot_.height() / s.range;
    return s;
}

std::optional<int> GraphModel::truncatePixel(double offset) {
    // NaN fails both comparisons below and would reach the cast, which is undefined for it.
    if (std::isnan(offset)) return std::nullopt;
    if (offset >= kPixelLimit) return kPixelLimit;
    if (offset <= -kPixelLimit) return -kPixelLimit;
    return static_cast<int>(offset);  // in range: truncates toward zero
}

std::optional<int> GraphModel::column(int i) const {
    if (!scaled() || i < 0 || i >= count_) return std::nullopt;
    std::optional<int> offset;
    if (request_.logarithmic) {
        offset = truncatePixel(sx_ * i);
    } else {
        const std::vector<double>& x = request_.x;
        if (!std::isfinite(x[i]) || !std::isfinite(x[0])) return std::nullopt;
        offset = truncatePixel(sx_ * (x[i] - x[0]));
    }
    if (!offset) return std::nullopt;
    return plot_.left + *offset;
}

std::optional<int> GraphModel::row(int curve, int i) const {
    if (!scaled() || i < 0 || i >= count_) return std::nullopt;
    double v = values(curve)[i];
    if (!std::isfinite(v)) return std::nullopt;
    const CurveScale& s = scale(curve);
    std::optional<int> offset = truncatePixel((v - s.min) * s.sy);
    if (!offset) return std::nullopt;
    // Rows grow downwards, so the offset is taken from the bottom: with min -5 and sy 20, value 0
    // lies 100 pixels above it.
    return plot_.bottom - *offset;
}

std::optional<PixelPoint> GraphModel::point(int curve, int i) const {
    // column ignores x on the logarithmic scale, so a non-finite abscissa has to be rejected here.
    if (!scaled() || i < 0 || i >= count_ || !std::isfinite(request_.x[i])) return std::nullopt;
    std::optional<int> c = column(i);
    std::optional<int> r = row(curve, i);
    if (!c || !r) return std::nullopt;
    return PixelPoint{*c, *r};
}

std::optional<int> GraphModel::zeroRow(int curve) const {
    if (!scaled()) return std::nullopt;
    const CurveScale& s = scale(curve);
    if (!(s.min < 0 && 0 < s.max)) return std::nullopt;
    std::optional<int> offset = truncatePixel((0 - s.min) * s.sy);
    if (!offset) return std::nullopt;
    return plot_.bottom - *offset;
}

std::vector<CurveStep> GraphModel::curveSteps(int curve) const {
    std::vector<CurveStep> steps;
    if (!scaled()) return steps;
    // Not -1, which would equal i - 1 at the first point and claim a line from nowhere. If point 2
    // has no pixel, point 3 finds previous = 1 and is not joined.
    int previous = -2;  // index of the last point that has a pixel
    for (int i = 0; i < count_; ++i) {
        std::optional<PixelPoint> p = point(curve, i);
        if (!p) continue;
        steps.push_back({i, previous == i - 1, *p});
        previous = i;
    }
    return steps;
}

std::optional<int> GraphModel::columnOfValue(double x) const {
    if (!scaled() || !std::isfinite(x)) return std::nullopt;
    const std::vector<double>& xs = request_.x;
    const double first = xs[0], last = xs[count_ - 1];
    double offset;
    if (request_.logarithmic) {
        if (!(x > 0 && first > 0 && last > first)) return std::nullopt;
        // sx_ * (count_ - 1) is the plot width; between 10 and 1000, x = 100 gives log 10 / log
        // 100 = 0.5, the middle.
        offset = sx_ * (count_ - 1) * (std::log(x / first) / std::log(last / first));
    } else {
        offset = sx_ * (x - first);
    }
    std::optional<int> pixels = truncatePixel(offset);
    if (!pixels) return std::nullopt;
    return plot_.left + *pixels;
}

std::optional<int> GraphModel::rowOfValue(int curve, double v) const {
    if (!scaled() || !std::isfinite(v)) return std::nullopt;
    const CurveScale& s = scale(curve);
    std::optional<int> offset = truncatePixel((v - s.min) * s.sy);
    if (!offset) return std::nullopt;
    return plot_.bottom - *offset;
}

PixelRect GraphModel::markerRect(PixelPoint p) {
    return {p.x - 2, p.y - 2, p.x + 2, p.y + 2};
}

PixelPoint GraphModel::openingClick() const {
    return {plot_.left + plot_.width() / 2, plot_.top + plot_.height() / 2};
}

int GraphModel::snapIndex(int px) const {
    if (!scaled()) return -1;
    int offset = std::clamp(px, plot_.left, plot_.right) - plot_.left;
    if (request_.logarithmic) {
        double q = offset / sx_;
        // A plot of zero width makes q 0 / 0, a NaN, which selects the first point.
        if (std::isnan(q) || q <= 0) return 0;
        if (q >= count_ - 1) return count_ - 1;
        return static_cast<int>(q);  // 0 < q < count_ - 1: truncates toward zero
    }
    const std::vector<double>& x = request_.x;
    double target = offset / sx_ + x[0];
    // The first match wins, so x is expected in ascending order; a NaN abscissa fails the test and
    // is passed over. With x = 0, 1, 2, 3 and sx_ = 2, offset 5 gives target 2.5 and index 3.
    for (int i = 0; i < count_; ++i)
        if (x[i] >= target) return i;
    return count_ - 1;
}

bool GraphModel::placeCursor(int px) {
    if (!scaled()) return false;
    return placeCursorAtIndex(snapIndex(px));
}

bool GraphModel::placeCursorAtIndex(int i) {
    // Without points the clamp below would get an upper bound of -1, under its lower bound of 0.
    if (!scaled()) return false;
    GraphCursor c;
    c.index = std::clamp(i, 0, count_ - 1);
    c.column = column(c.index);
    c.row1 = row(1, c.index);
    c.row2 = row(2, c.index);
    c.frequencyText = qv::format("%.5g", request_.x[c.index]);
    c.value1Text = qv::format("%.5g", request_.y1[c.index]);
    c.value2Text = qv::format("%.5g", request_.y2[c.index]);
    cursor_ = std::move(c);
    return true;
}

}  // namespace qv::views
