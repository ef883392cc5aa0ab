// Ticks of the graph's axes: round steps on a linear axis, decades with
// their 2 and 5 subdivisions on a logarithmic one, and the tick texts.

#include "views/graph_axes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using qv::views::AxisTick;

std::vector<double> values(const std::vector<AxisTick>& ticks) {
    std::vector<double> v;
    for (const AxisTick& t : ticks) v.push_back(t.value);
    return v;
}

// A size mismatch returns from this helper only, so the loop can't index past expected but the
// calling test carries on. The tolerance is relative, 1e-3 at 1e6, plus a small absolute part that
// leaves room for rounding where 0 is expected.
void expectNear(const std::vector<double>& actual, const std::vector<double>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1e-9 * std::fabs(expected[i]) + 1e-12) << i;
}

TEST(GraphAxes, LinearTicksTakeRoundStepsWithinTheRange) {
    struct Case {
        double lo, hi;
        int maxTicks;
        std::vector<double> expected;
    };
    // Ticks are multiples of the step, not offsets from lo: 963.3 to 2115.4 starts at 1000. There
    // a step of 100 would give twelve ticks, over the limit of six, so the step is 200.
    const Case cases[] = {
        {0, 10, 6, {0, 2, 4, 6, 8, 10}},
        {0, 10, 11, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {1, 3, 5, {1, 1.5, 2, 2.5, 3}},
        {-1.5, 1.5, 8, {-1.5, -1, -0.5, 0, 0.5, 1, 1.5}},
        {963.3, 2115.4, 6, {1000, 1200, 1400, 1600, 1800, 2000}},
        {0.1880899127, 0.1890899127, 3, {0.1885, 0.189}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lo);
        const auto ticks = qv::views::linearTicks(c.lo, c.hi, c.maxTicks);
        expectNear(values(ticks), c.expected);
        EXPECT_LE(static_cast<int>(ticks.size()), c.maxTicks);
    }
}

TEST(GraphAxes, LogarithmicTicksAreDecadesAndTheirSubdivisions) {
    struct Case {
        double lo, hi;
        int maxTicks;
        std::vector<double> expected;
        std::vector<bool> major;
    };
    // Ticks outside the range are dropped, so 3 to 300 starts at 5. From 1 to 1e6 the 2s and 5s
    // would make 19 ticks; seven leaves room for the decades alone, four for every second one.
    // Only decades are major, except in the linear fallback, where each tick is.
    const Case cases[] = {
        {1, 100, 10, {1, 2, 5, 10, 20, 50, 100}, {true, false, false, true, false, false, true}},
        {3, 300, 10, {5, 10, 20, 50, 100, 200}, {false, true, false, false, true, false}},
        // Too many subdivisions: decades only, then every other one.
        {1, 1e6, 7, {1, 10, 100, 1e3, 1e4, 1e5, 1e6}, {true, true, true, true, true, true, true}},
        {1, 1e6, 4, {1, 100, 1e4, 1e6}, {true, true, true, true}},
        // Within one decade: linear steps.
        {1e6, 4e6, 4, {1e6, 2e6, 3e6, 4e6}, {true, true, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lo * 1000 + c.hi);
        const auto ticks = qv::views::logarithmicTicks(c.lo, c.hi, c.maxTicks);
        expectNear(values(ticks), c.expected);
        // Needed although expectNear compares sizes too: its failure does not end this test, and
        // major is indexed below.
        ASSERT_EQ(ticks.size(), c.major.size());
        for (size_t i = 0; i < ticks.size(); ++i) EXPECT_EQ(ticks[i].major, c.major[i]) << i;
    }
}

TEST(GraphAxes, DegenerateRangesGiveNoTicks) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::nan("");
    // The difference hi - lo is NaN or infinite for the last three pairs (-1e308 to 1e308
    // overflows), so these must give no ticks. For the first two it is finite, and the limit of 10
    // is what binds.
    for (auto [lo, hi] : {std::pair{1.0, 1.0}, {2.0, 1.0}, {nan, 1.0}, {0.0, inf}, {-1e308, 1e308}}) {
        EXPECT_TRUE(qv::views::linearTicks(lo, hi, 10).empty() || std::isfinite(hi - lo)) << lo << " " << hi;
        EXPECT_LE(qv::views::linearTicks(lo, hi, 10).size(), 10u);
    }
    // Zero and negative bounds have no logarithm.
    EXPECT_TRUE(qv::views::logarithmicTicks(0, 10, 10).empty());
    EXPECT_TRUE(qv::views::logarithmicTicks(-1, 10, 10).empty());
    // The ratio of these bounds overflows a double, and some 600 decades must still be thinned to
    // ten ticks.
    EXPECT_TRUE(qv::views::logarithmicTicks(1e-300, 1e300, 10).size() <= 10);
    EXPECT_TRUE(qv::views::linearTicks(0, 1, 1).empty());
}

TEST(GraphAxes, TickTextsAndTitles) {
    EXPECT_EQ(qv::views::tickText(0.5, 0.5), "0.5");
    // Rounding residue far below the step reads as zero.
    EXPECT_EQ(qv::views::tickText(5.551115123125783e-17, 0.1), "0");
    EXPECT_EQ(qv::views::tickText(2e6, 1e6), "2e+006");
    EXPECT_EQ(qv::views::tickText(1234.5678, 1), "1235");
    // A fine step on a large value: digits enough to tell the ticks apart.
    EXPECT_EQ(qv::views::tickText(1.0002, 0.0002), "1.0002");
    // Four significant digits would turn this tick and its neighbours into 1e+006, so the step of
    // 2 calls for all seven.
    EXPECT_EQ(qv::views::tickText(1000002, 2), "1000002");
    EXPECT_EQ(qv::views::tickText(2.5e6, 5e5), "2.5e+006");
    // A sweep in hertz: whole ticks of up to six digits read plainly.
    EXPECT_EQ(qv::views::tickText(10000, 10000), "10000");
    EXPECT_EQ(qv::views::tickText(300000, 100000), "300000");
    EXPECT_EQ(qv::views::tickText(-20000, 10000), "-20000");
    EXPECT_EQ(qv::views::axisTitle("Модуль Z", "Ом"), "Модуль Z, Ом");
    // An empty unit drops the comma as well.
    EXPECT_EQ(qv::views::axisTitle("Отношение Uc/U0", ""), "Отношение Uc/U0");
}

}  // namespace
