/*
 * Checks how a row of a graph list, a sweep and a point function are combined into one graph
 * request. The point function returns a set of values for one x; a row picks by index the two that
 * become curves, and marks those that are angles. An angle comes out in radians or degrees
 * depending on the phase unit passed to buildGraph. The tests share knownPoint and kChoices, so an
 * expected curve is a simple function of x.
 */
#include "core/graph_choice.h"
#include "core/unit_selector.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace {

using qv::GraphChoice;
using qv::GraphValues;

constexpr double kPi = 3.141592653589793;

// Indices into GraphValues. knownPoint fills the values by these names and the rows of kChoices
// pick them by the same names.
enum { kSquare, kAngle, kHalf };

// A point function with known values: x^2, an angle of x/10 radians, x/2.
std::optional<GraphValues> knownPoint(double x) {
    GraphValues v{};
    v[kSquare] = x * x;
    v[kAngle] = x / 10;
    v[kHalf] = x / 2;
    return v;
}

// The flag after the index marks an angle, and only a flagged curve reacts to the phase unit. A
// curve that leaves its unit out gets an empty unit word.
const GraphChoice kChoices[] = {
    {"Квадрат и угол", "Квадрат", "Угол", {kSquare, false, qv::CurveUnit::Ohm}, {kAngle, true, qv::CurveUnit::Phase}},
    {"Угол и половина", "Угол", "Половина", {kAngle, true, qv::CurveUnit::Phase}, {kHalf, false}},
    {"Половина и квадрат", "Половина", "Квадрат", {kHalf, false}, {kSquare, false}},
};

TEST(GraphChoice, EachRowFeedsItsValuesIntoItsCurves) {
    struct Case {
        int choice;
        int phaseUnit;
        double (*curve1)(double);
        double (*curve2)(double);
    };
    const Case cases[] = {
        {0, 0, [](double x) { return x * x; }, [](double x) { return x / 10; }},
        {0, 1, [](double x) { return x * x; }, [](double x) { return x / 10 * 180 / kPi; }},
        {1, 1, [](double x) { return x / 10 * 180 / kPi; }, [](double x) { return x / 2; }},
        {1, 0, [](double x) { return x / 10; }, [](double x) { return x / 2; }},
        {2, 1, [](double x) { return x / 2; }, [](double x) { return x * x; }},
    };
    // Five linear points from 1 to 5 are a step of (5 - 1) / 4 = 1 apart, so x runs through 1, 2,
    // 3, 4, 5.
    const qv::Sweep sweep{1, 5, 5, false};
    for (const Case& c : cases) {
        // The trace number packs both inputs: 11 is choice 1 in degrees.
        SCOPED_TRACE(c.choice * 10 + c.phaseUnit);
        const GraphChoice& choice = qv::graphChoiceAt(kChoices, c.choice);
        const std::optional<qv::GraphRequest> r = qv::buildGraph(choice, sweep, c.phaseUnit, "кГц", knownPoint);
        ASSERT_TRUE(r);
        ASSERT_EQ(r->x.size(), 5u);
        ASSERT_EQ(r->y1.size(), 5u);
        ASSERT_EQ(r->y2.size(), 5u);
        for (size_t i = 0; i < 5; ++i) {
            const double x = 1.0 + static_cast<double>(i);
            EXPECT_DOUBLE_EQ(r->x[i], x);
            EXPECT_DOUBLE_EQ(r->y1[i], c.curve1(x));
            EXPECT_DOUBLE_EQ(r->y2[i], c.curve2(x));
        }
        EXPECT_EQ(r->title, choice.title);
        EXPECT_EQ(r->name1, choice.name1);
        EXPECT_EQ(r->name2, choice.name2);
        EXPECT_FALSE(r->logarithmic);
        EXPECT_EQ(r->unitX, "кГц");
    }
}

TEST(GraphChoice, EachCurveCarriesTheWordOfItsUnit) {
    struct Case {
        int choice;
        int phaseUnit;
        const char* unit1;
        const char* unit2;
    };
    const Case cases[] = {
        {0, qv::kPhaseRadians, "Ом", "рад"},
        {0, qv::kPhaseDegrees, "Ом", "град"},
        {1, qv::kPhaseDegrees, "град", ""},  // a ratio has no unit
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.choice * 10 + c.phaseUnit);
        const auto r = qv::buildGraph(kChoices[c.choice], qv::Sweep{1, 5, 5, false}, c.phaseUnit, "Гц", knownPoint);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->unit1, c.unit1);
        EXPECT_EQ(r->unit2, c.unit2);
    }
    EXPECT_EQ(qv::curveUnitWord(qv::CurveUnit::AmperePerVolt, 0), "А/В");
}

TEST(GraphChoice, TheSweepGivesTheAbscissaeAndTheScale) {
    // Three logarithmic points from 1 to 100 have the ratio 100^(1/2) = 10, which gives 1, 10,
    // 100.
    const qv::Sweep sweep{1, 100, 3, true};
    const auto r = qv::buildGraph(kChoices[2], sweep, 0, "Гц", knownPoint);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->logarithmic);
    ASSERT_EQ(r->x.size(), 3u);
    EXPECT_DOUBLE_EQ(r->x[0], 1);
    EXPECT_DOUBLE_EQ(r->x[1], 10);
    EXPECT_NEAR(r->x[2], 100, 1e-12);
    // Row 2 draws the half first and the square second: at x = 10 that is 5 and 100.
    EXPECT_DOUBLE_EQ(r->y1[1], 5);
    EXPECT_DOUBLE_EQ(r->y2[1], 100);
}

TEST(GraphChoice, AFailedPointOpensNoGraphAndOddIndicesAreSafe) {
    int calls = 0;
    const auto failsAtThree = [&calls](double x) -> std::optional<GraphValues> {
        ++calls;
        if (x >= 3) return std::nullopt;
        return knownPoint(x);
    };
    // The sweep asks for x = 1, 2 and 3; the third call fails, so 4 and 5 are not computed and the
    // two good points are dropped.
    EXPECT_FALSE(qv::buildGraph(kChoices[0], qv::Sweep{1, 5, 5, false}, 0, "", failsAtThree));
    EXPECT_EQ(calls, 3);  // stops at the failing point

    // A choice index outside the rows gives the first row.
    for (int index : {-1, 3, 1000}) EXPECT_EQ(&qv::graphChoiceAt(kChoices, index), &kChoices[0]) << index;
    // A value index outside the values gives a curve of NaN, no read outside.
    const GraphChoice odd{"", "", "", {-1, false}, {qv::kGraphValueCount, true}};
    // The two bad indices lie just outside either end of the values. The second curve is also an
    // angle shown in degrees, so the conversion has to leave NaN as it is.
    const auto r = qv::buildGraph(odd, qv::Sweep{1, 2, 2, false}, 1, "", knownPoint);
    ASSERT_TRUE(r);
    for (double v : r->y1) EXPECT_TRUE(std::isnan(v));
    for (double v : r->y2) EXPECT_TRUE(std::isnan(v));
}

}  // namespace
