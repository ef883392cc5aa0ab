// Scales, mapping, snapping and read-outs of the graph window, on numbers.
// Unless a test says otherwise the plot is 100 x 50 pixels at (10, 20), so a
// point's column is 10 + trunc(sx * offset) and its row 70 - trunc(...).

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "views/graph_model.h"

using qv::GraphRequest;
using qv::views::CurveStep;
using qv::views::GraphModel;
using qv::views::PixelPoint;
using qv::views::PixelRect;

namespace {

const PixelRect kPlot{10, 20, 110, 70};
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

GraphRequest makeRequest(std::vector<double> x, std::vector<double> y1, std::vector<double> y2,
                         bool logarithmic = false) {
    GraphRequest r;
    r.x = std::move(x);
    r.y1 = std::move(y1);
    r.y2 = std::move(y2);
    r.logarithmic = logarithmic;
    return r;
}

std::vector<double> indices(size_t n) {
    std::vector<double> v(n);
    for (size_t i = 0; i < n; ++i) v[i] = static_cast<double>(i);
    return v;
}

}  // namespace

TEST(GraphModel, PlotLiesThreePixelsInsideTheFrame) {
    PixelRect plot = GraphModel::plotInFrame({5, 5, 415, 140});
    EXPECT_EQ(plot.left, 8);
    EXPECT_EQ(plot.top, 8);
    EXPECT_EQ(plot.right, 412);
    EXPECT_EQ(plot.bottom, 137);
}

TEST(GraphModel, LinearScaleMapsValuesAndTruncatesTowardZero) {
    // sx = 100 / (4 - 0) = 25; curve 1 spans -1..3: sy = 50 / 4 = 12.5.
    GraphModel m(makeRequest({0, 1, 2, 4}, {-1, 3, 1, 0}, {7, 7, 7, 7}), kPlot);
    ASSERT_TRUE(m.scaled());
    EXPECT_DOUBLE_EQ(m.sx(), 25);
    EXPECT_DOUBLE_EQ(m.minimum(1), -1);
    EXPECT_DOUBLE_EQ(m.maximum(1), 3);
    EXPECT_DOUBLE_EQ(m.range(1), 4);
    EXPECT_DOUBLE_EQ(m.sy(1), 12.5);

    const int columns[] = {10, 35, 60, 110};
    const int rows1[] = {70, 20, 45, 58};  // 0 sits 1 above the minimum: 70 - trunc(12.5)
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(m.column(i), columns[i]) << i;
        EXPECT_EQ(m.row(1, i), rows1[i]) << i;
        // A flat curve lies along the bottom edge.
        EXPECT_EQ(m.row(2, i), 70) << i;
    }
    EXPECT_DOUBLE_EQ(m.range(2), 0.001);
}

TEST(GraphModel, LogarithmicScaleSpacesPointsEvenlyByIndex) {
    // sx = 100 / (5 - 1) = 25 pixels per point whatever the frequencies.
    GraphModel m(makeRequest({1, 10, 100, 1000, 10000}, {1, 2, 3, 4, 5}, {0, 0, 0, 0, 0}, true), kPlot);
    EXPECT_DOUBLE_EQ(m.sx(), 25);
    const int columns[] = {10, 35, 60, 85, 110};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(m.column(i), columns[i]) << i;
}

TEST(GraphModel, RangeBelowOneThousandthIsRaised) {
    // Range 0.000533 is scaled as 0.001: sy = 50000, the top point lies at
    // 70 - trunc(26.65) = 44, not at the top edge.
    GraphModel m(makeRequest({0, 1}, {0, 0.000533}, {2, 2.0005}), kPlot);
    EXPECT_DOUBLE_EQ(m.range(1), 0.001);
    EXPECT_EQ(m.row(1, 1), 44);
    EXPECT_EQ(m.row(2, 0), 70);
    EXPECT_EQ(m.row(2, 1), 45);  // 0.0005 of 0.001: half-way up
}

TEST(GraphModel, ZeroLineOnlyForCurvesThatChangeSign) {
    struct Case {
        std::vector<double> values;
        std::optional<int> zeroRow;
    };
    const Case cases[] = {
        {{-1, 1}, 45},        // sy = 25: 70 - trunc(25)
        {{-3, 1}, 33},        // sy = 12.5: 70 - trunc(37.5)
        {{-1, kNaN, 1}, 45},  // a missing value does not change the scale
        {{0, 1}, std::nullopt},  // touches 0 from above
        {{-1, 0}, std::nullopt}, // touches 0 from below
        {{1, 2}, std::nullopt},
        {{-2, -1}, std::nullopt},
        {{0, 0}, std::nullopt},
    };
    for (const Case& c : cases) {
        std::vector<double> x = indices(c.values.size());
        GraphModel m(makeRequest(x, c.values, c.values), kPlot);
        EXPECT_EQ(m.zeroRow(1), c.zeroRow) << c.values.front() << ".." << c.values.back();
        EXPECT_EQ(m.zeroRow(2), c.zeroRow);
    }
}

TEST(GraphModel, LinearClickSnapsToThePointAtOrRightOfIt) {
    GraphModel m(makeRequest({0, 1, 2, 4}, {0, 1, 2, 3}, {0, 1, 2, 3}), kPlot);
    struct Case {
        int px;
        int index;
        int column;
    };
    const Case cases[] = {
        {10, 0, 10},    // on point 0
        {11, 1, 35},    // just right of point 0: the next point
        {35, 1, 35},    // exactly on point 1
        {36, 2, 60},
        {61, 3, 110},   // in the wide gap before the last point
        {109, 3, 110},
        {-100, 0, 10},  // left of the plot
        {500, 3, 110},  // right of the plot
    };
    for (const Case& c : cases) {
        EXPECT_EQ(m.snapIndex(c.px), c.index) << c.px;
        ASSERT_TRUE(m.placeCursor(c.px));
        ASSERT_TRUE(m.cursor().has_value());
        EXPECT_EQ(m.cursor()->index, c.index) << c.px;
        EXPECT_EQ(m.cursor()->column, c.column) << c.px;
    }
}

TEST(GraphModel, LogarithmicClickSnapsToThePointAtOrLeftOfIt) {
    GraphModel m(makeRequest({1, 10, 100, 1000, 10000}, {0, 1, 2, 3, 4}, {0, 1, 2, 3, 4}, true), kPlot);
    struct Case {
        int px;
        int index;
        int column;
    };
    const Case cases[] = {
        {10, 0, 10}, {34, 0, 10}, {35, 1, 35}, {59, 1, 35}, {84, 2, 60},
        {110, 4, 110}, {-5, 0, 10}, {300, 4, 110},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(m.placeCursor(c.px));
        EXPECT_EQ(m.cursor()->index, c.index) << c.px;
        EXPECT_EQ(m.cursor()->column, c.column) << c.px;
    }
}

TEST(GraphModel, CursorRowsAndReadoutsOfTheSelectedPoint) {
    // sx = 50; curve 1 spans -2.5..1.2346 (sy = 50 / 3.73456789).
    GraphModel m(makeRequest({0, 1, 2}, {0.5, 1.23456789, -2.5}, {1e20, 123456.7, 1e-5}), kPlot);
    struct Case {
        int px;
        const char* x;
        const char* v1;
        const char* v2;
        int row1;
        int row2;
    };
    const Case cases[] = {
        {10, "0", "0.5", "1e+020", 70 - 40, 20},     // (0.5 + 2.5) * sy1 = 40.16
        {60, "1", "1.2346", "1.2346e+005", 20, 70},  // 1e20 dwarfs the others: rows at the bottom
        {110, "2", "-2.5", "1e-005", 70, 70},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(m.placeCursor(c.px));
        const auto& cur = *m.cursor();
        EXPECT_EQ(cur.frequencyText, c.x);
        EXPECT_EQ(cur.value1Text, c.v1);
        EXPECT_EQ(cur.value2Text, c.v2);
        EXPECT_EQ(cur.row1, c.row1) << c.px;
        EXPECT_EQ(cur.row2, c.row2) << c.px;
    }
}

TEST(GraphModel, OpeningClickIsTheMiddleWithIntegerHalves) {
    GraphModel m(makeRequest({0, 1}, {0, 1}, {0, 1}), {10, 20, 111, 71});  // 101 x 51
    PixelPoint p = m.openingClick();
    EXPECT_EQ(p.x, 60);
    EXPECT_EQ(p.y, 45);
}

TEST(GraphModel, CurveStepsJoinConsecutivePointsWithMarkers) {
    GraphModel m(makeRequest({0, 1, 2, 4}, {-1, 3, 1, 0}, {0, 0, 0, 0}), kPlot);
    std::vector<CurveStep> steps = m.curveSteps(1);
    ASSERT_EQ(steps.size(), 4u);
    const PixelPoint at[] = {{10, 70}, {35, 20}, {60, 45}, {110, 58}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(steps[i].index, i);
        EXPECT_EQ(steps[i].lineFromPrevious, i > 0);
        EXPECT_EQ(steps[i].at.x, at[i].x);
        EXPECT_EQ(steps[i].at.y, at[i].y);
    }
    PixelRect marker = GraphModel::markerRect({35, 20});
    EXPECT_EQ(marker.left, 33);
    EXPECT_EQ(marker.top, 18);
    EXPECT_EQ(marker.right, 37);
    EXPECT_EQ(marker.bottom, 22);
}

TEST(GraphModel, NonFiniteValuesAreLeftOutOfScalesAndDrawingButReadOut) {
    // Columns 10, 35, 60, 85, 110. Curve 1 scales over 1..3 (sy = 25),
    // curve 2 over 0..4 (sy = 12.5).
    GraphModel m(makeRequest({0, 1, 2, 3, 4}, {1, kNaN, 3, kInf, 2}, {-kInf, 0, 1, 2, 4}), kPlot);
    EXPECT_DOUBLE_EQ(m.minimum(1), 1);
    EXPECT_DOUBLE_EQ(m.maximum(1), 3);
    EXPECT_DOUBLE_EQ(m.minimum(2), 0);
    EXPECT_DOUBLE_EQ(m.maximum(2), 4);

    struct Step {
        int index;
        bool line;
        int x, y;
    };
    auto check = [](const std::vector<CurveStep>& got, const std::vector<Step>& want) {
        ASSERT_EQ(got.size(), want.size());
        for (size_t i = 0; i < want.size(); ++i) {
            EXPECT_EQ(got[i].index, want[i].index);
            EXPECT_EQ(got[i].lineFromPrevious, want[i].line) << want[i].index;
            EXPECT_EQ(got[i].at.x, want[i].x) << want[i].index;
            EXPECT_EQ(got[i].at.y, want[i].y) << want[i].index;
        }
    };
    // No line to or from a missing point.
    check(m.curveSteps(1), {{0, false, 10, 70}, {2, false, 60, 20}, {4, false, 110, 45}});
    check(m.curveSteps(2), {{1, false, 35, 70}, {2, true, 60, 58}, {3, true, 85, 45}, {4, true, 110, 20}});

    struct Readout {
        int px;
        const char* v1;
        const char* v2;
        bool hasRow1;
        bool hasRow2;
    };
    const Readout readouts[] = {
        {10, "1", "-inf", true, false},
        {35, "nan", "0", false, true},
        {85, "inf", "2", false, true},
    };
    for (const Readout& r : readouts) {
        ASSERT_TRUE(m.placeCursor(r.px));
        EXPECT_EQ(m.cursor()->value1Text, r.v1);
        EXPECT_EQ(m.cursor()->value2Text, r.v2);
        EXPECT_EQ(m.cursor()->row1.has_value(), r.hasRow1) << r.px;
        EXPECT_EQ(m.cursor()->row2.has_value(), r.hasRow2) << r.px;
        EXPECT_EQ(m.cursor()->column, r.px);
    }
}

TEST(GraphModel, MissingAbscissaIsLeftOutOfDrawingAndSnapping) {
    // sx = 100 / 3; the click at offset 60 aims at 1.8 and passes over the NaN.
    GraphModel m(makeRequest({0, 1, kNaN, 3}, {1, 2, 3, 4}, {1, 2, 3, 4}), kPlot);
    std::vector<CurveStep> steps = m.curveSteps(1);
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_EQ(steps[1].index, 1);
    EXPECT_TRUE(steps[1].lineFromPrevious);
    EXPECT_EQ(steps[2].index, 3);
    EXPECT_FALSE(steps[2].lineFromPrevious);
    ASSERT_TRUE(m.placeCursor(70));
    EXPECT_EQ(m.cursor()->index, 3);
    EXPECT_EQ(m.cursor()->frequencyText, "3");
}

TEST(GraphModel, PixelOffsetsTruncateTowardZeroAndClampHugeValues) {
    struct Case {
        double offset;
        std::optional<int> pixel;
    };
    const int limit = GraphModel::kPixelLimit;
    const Case cases[] = {
        {2.9, 2}, {-2.9, -2}, {0.0, 0}, {1e300, limit}, {-1e300, -limit},
        {kInf, limit}, {-kInf, -limit}, {kNaN, std::nullopt}, {3e9, limit},
    };
    for (const Case& c : cases) EXPECT_EQ(GraphModel::truncatePixel(c.offset), c.pixel) << c.offset;
}

TEST(GraphModel, ExtremeNumbersStayWithinPixelRange) {
    // Abscissae out of order put point 1 far right of the plot: clamped, still drawn.
    GraphModel wide(makeRequest({0, 1e12, 1}, {0, 1, 2}, {0, 1, 2}), kPlot);
    ASSERT_TRUE(wide.column(1).has_value());
    EXPECT_GT(*wide.column(1), kPlot.right);
    EXPECT_EQ(wide.column(2), 110);
    EXPECT_EQ(wide.curveSteps(1).size(), 3u);

    // A span beyond the double range makes sy = 0: the lowest point sits on
    // the bottom, the highest has no pixel (its offset is inf * 0).
    GraphModel tall(makeRequest({0, 1}, {-1e308, 1e308}, {0, 1}), kPlot);
    EXPECT_EQ(tall.row(1, 0), 70);
    EXPECT_EQ(tall.row(1, 1), std::nullopt);

    // All abscissae equal: sx is infinite and no column can be computed.
    GraphModel flat(makeRequest({5, 5, 5}, {0, 1, 2}, {0, 1, 2}), kPlot);
    EXPECT_EQ(flat.column(1), std::nullopt);
    EXPECT_TRUE(flat.curveSteps(1).empty());
    ASSERT_TRUE(flat.placeCursor(60));
    EXPECT_EQ(flat.cursor()->index, 0);
    EXPECT_EQ(flat.cursor()->column, std::nullopt);
}

TEST(GraphModel, FewerThanTwoPointsScaleNothing) {
    const GraphRequest requests[] = {
        makeRequest({}, {}, {}),
        makeRequest({5}, {1}, {2}),
        makeRequest({1, 2, 3}, {1}, {1, 2, 3}),  // only as many points as the shortest array
    };
    for (const GraphRequest& r : requests) {
        GraphModel m(r, kPlot);
        EXPECT_FALSE(m.scaled());
        EXPECT_LE(m.count(), 1);
        EXPECT_EQ(m.snapIndex(50), -1);
        EXPECT_FALSE(m.placeCursor(50));
        EXPECT_FALSE(m.cursor().has_value());
        EXPECT_TRUE(m.curveSteps(1).empty());
        EXPECT_EQ(m.column(0), std::nullopt);
        EXPECT_EQ(m.row(1, 0), std::nullopt);
        EXPECT_EQ(m.zeroRow(1), std::nullopt);
    }
}

TEST(GraphModel, CountIsThatOfTheShortestArray) {
    GraphModel m(makeRequest({0, 1, 2, 3}, {0, 1, 2}, {0, 1, 2, 3}), kPlot);
    EXPECT_EQ(m.count(), 3);
    // sx from the last common point: 100 / 2.
    EXPECT_DOUBLE_EQ(m.sx(), 50);
    ASSERT_TRUE(m.placeCursor(500));
    EXPECT_EQ(m.cursor()->index, 2);
    EXPECT_EQ(m.row(1, 3), std::nullopt);
}
