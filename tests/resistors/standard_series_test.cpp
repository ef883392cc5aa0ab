#include "resistors/standard_series.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "core/text_format.h"
#include "core/text_parse.h"
#include "support/fake_page_host.h"

namespace {

using qv::resistors::getNearValue;
using qv::resistors::nearValue;
using qv::resistors::RoundMode;
using qv::resistors::SeriesTable;
using qv::resistors::standardSeries;

enum Series { E6, E12, E24, E48, E96 };
const RoundMode kModes[] = {RoundMode::Down, RoundMode::Up, RoundMode::Nearest};

std::vector<double> valuesOf(int series) {
    const SeriesTable& t = standardSeries(series);
    return std::vector<double>(t.values, t.values + t.count);
}

// The number a user types as text, e.g. "2.2e2": the double nearest to the decimal value.
double typed(double mantissa, int exponent) { return qv::readDouble(qv::format("%.2fe%d", mantissa, exponent)); }

TEST(StandardSeriesTables, EachDecadeHasItsCountAscendingFromOneBelowTen) {
    const char* names[] = {"E6", "E12", "E24", "E48", "E96"};
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(names[k]);
        const SeriesTable& t = standardSeries(k);
        EXPECT_STREQ(t.name, names[k]);
        EXPECT_EQ(t.count, 6u << k);
        EXPECT_EQ(t.values[0], 1.0);
        for (size_t i = 1; i < t.count; ++i) EXPECT_LT(t.values[i - 1], t.values[i]) << i;
        EXPECT_LT(t.values[t.count - 1], 10.0);
    }
    EXPECT_EQ(qv::resistors::seriesNames(), (std::vector<std::string>{"E6", "E12", "E24", "E48", "E96"}));
}

TEST(StandardSeriesTables, CoarserSeriesAreEveryOtherValueOfTheFinerOne) {
    for (int k = 0; k + 1 < 5; ++k) {
        if (k == E24) continue;  // E48 is a three-figure series of its own, not a refinement of E24
        const std::vector<double> coarse = valuesOf(k), fine = valuesOf(k + 1);
        for (size_t i = 0; i < coarse.size(); ++i) EXPECT_EQ(coarse[i], fine[2 * i]) << "series " << k << " item " << i;
    }
}

TEST(StandardSeriesTables, TwoFigureSeriesHoldTheStandardValues) {
    EXPECT_EQ(valuesOf(E24), (std::vector<double>{1.0, 1.1, 1.2, 1.3, 1.5, 1.6, 1.8, 2.0, 2.2, 2.4, 2.7, 3.0,
                                                  3.3, 3.6, 3.9, 4.3, 4.7, 5.1, 5.6, 6.2, 6.8, 7.5, 8.2, 9.1}));
    EXPECT_EQ(valuesOf(E6), (std::vector<double>{1.0, 1.5, 2.2, 3.3, 4.7, 6.8}));
}

// The three-figure series are the tenth roots of ten rounded to three figures.
TEST(StandardSeriesTables, ThreeFigureSeriesFollowTheGeometricRule) {
    for (int k : {E48, E96}) {
        const std::vector<double> v = valuesOf(k);
        for (size_t i = 0; i < v.size(); ++i) {
            const double ideal = std::pow(10.0, static_cast<double>(i) / static_cast<double>(v.size()));
            EXPECT_NEAR(v[i], ideal, 0.005 + 1e-12) << "series " << k << " item " << i;
        }
    }
}

struct NearCase {
    int series;
    double x;
    double down, up, nearest;
};

TEST(NearValue, RoundsDownUpAndToTheNearestSeriesValue) {
    const NearCase cases[] = {
        {E6, 4700, 4700, 4700, 4700},
        {E6, 5000, 4700, 6800, 4700},
        {E6, 9000, 6800, 10000, 10000},
        {E6, 1000, 1000, 1000, 1000},
        {E6, 1.25, 1.0, 1.5, 1.0},            // exact midpoint: the lower value
        {E12, 9500, 8200, 10000, 10000},      // nearer to the next decade
        {E96, 9.9, 9.76, 10, 10},
        {E24, 9.5, 9.1, 10, 9.1},             // above the last value: up is the next decade
        {E24, 0.0000047, 0.0000047, 0.0000047, 0.0000047},
        {E24, 1e-6, 1e-6, 1e-6, 1e-6},
        {E24, 1e9, 1e9, 1e9, 1e9},
        {E24, 1.234e9, 1.2e9, 1.3e9, 1.2e9},
        {E24, 0.00345, 0.0033, 0.0036, 0.0033},
        {E48, 123, 121, 127, 121},
        {E96, 4990, 4990, 4990, 4990},
        {E96, 5000, 4990, 5110, 4990},
    };
    for (const NearCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "series " << c.series << " x " << c.x);
        EXPECT_DOUBLE_EQ(*nearValue(c.series, RoundMode::Down, c.x), c.down);
        EXPECT_DOUBLE_EQ(*nearValue(c.series, RoundMode::Up, c.x), c.up);
        EXPECT_DOUBLE_EQ(*nearValue(c.series, RoundMode::Nearest, c.x), c.nearest);
    }
}

// A series value comes back as the very same double: the composite
// calculation compares the rounded value with the needed one.
TEST(NearValue, SeriesValuesComeBackUnchangedInEveryMode) {
    struct Scale {
        int series;
        int lowExponent, highExponent;
    };
    const Scale scales[] = {{E24, 0, 5}, {E6, -3, 9}, {E96, -2, 6}, {E48, 0, 3}};
    for (const Scale& s : scales) {
        for (int e = s.lowExponent; e <= s.highExponent; ++e) {
            for (double v : valuesOf(s.series)) {
                // As typed, and as a product such as 4.7 * 100 = 470.00000000000006.
                const double xs[] = {typed(v, e), v * std::pow(10.0, e)};
                for (double x : xs)
                    for (RoundMode mode : kModes)
                        EXPECT_EQ(*nearValue(s.series, mode, x), x)
                            << "series " << s.series << " x " << qv::format("%.17g", x) << " mode " << int(mode);
            }
        }
    }
    // One megaohm closes the E24 range from one ohm.
    for (RoundMode mode : kModes) EXPECT_EQ(*nearValue(E24, mode, 1e6), 1e6);
    // Cases computed literally go wrong: 220 down gave 220.00000000000003, E96 10.7 down gave 10.5.
    EXPECT_EQ(*nearValue(E24, RoundMode::Down, 220), 220);
    EXPECT_EQ(*nearValue(E96, RoundMode::Down, 10.7), 10.7);
    EXPECT_EQ(*nearValue(E24, RoundMode::Up, 820e3), 820e3);
}

// Over a dense sweep of values, in every series: down <= x <= up, both are
// series values next to each other, and nearest is the nearer of the two.
TEST(NearValue, DownAndUpBracketXWithNeighbouringSeriesValues) {
    for (int k = 0; k < 5; ++k) {
        const std::vector<double> v = valuesOf(k);
        auto indexOf = [&](double r) -> long {
            // Position in the endless ladder of series values: decade * count + index.
            const double d = std::floor(std::log10(r) + 1e-12);
            const double m = r / std::pow(10.0, d);
            for (size_t i = 0; i < v.size(); ++i)
                if (std::fabs(m - v[i]) <= 1e-9 * v[i]) return static_cast<long>(d) * static_cast<long>(v.size()) + static_cast<long>(i);
            return std::numeric_limits<long>::min();
        };
        for (int step = 0; step < 2000; ++step) {
            const double x = std::pow(10.0, -3 + 10.0 * step / 2000.0) * 1.000123;
            const double down = *nearValue(k, RoundMode::Down, x);
            const double up = *nearValue(k, RoundMode::Up, x);
            const double nearest = *nearValue(k, RoundMode::Nearest, x);
            SCOPED_TRACE(::testing::Message() << "series " << k << " x " << x);
            ASSERT_LE(down, x);
            ASSERT_GE(up, x);
            const long di = indexOf(down), ui = indexOf(up);
            ASSERT_NE(di, std::numeric_limits<long>::min());
            ASSERT_NE(ui, std::numeric_limits<long>::min());
            ASSERT_EQ(ui, di + 1);
            // The mantissas decide which is nearer; compare them on the decade of down.
            const double scale = std::pow(10.0, std::floor(std::log10(down) + 1e-12));
            const double toDown = x / scale - down / scale, toUp = up / scale - x / scale;
            ASSERT_DOUBLE_EQ(nearest, toUp < toDown ? up : down);
        }
    }
}

TEST(NearValue, RefusesValuesThatAreNotFiniteAndPositive) {
    const double inf = std::numeric_limits<double>::infinity();
    const double bad[] = {0.0, -0.0, -1.0, -4700.0, inf, -inf, std::numeric_limits<double>::quiet_NaN()};
    for (double x : bad) {
        for (RoundMode mode : kModes) {
            EXPECT_FALSE(nearValue(E24, mode, x).has_value()) << x;
            qv::testing::FakePageHost host;
            EXPECT_EQ(getNearValue(host, E24, mode, x), -1.0);
            EXPECT_EQ(host.messages, std::vector<std::string>{"Error GetNearValue"});
        }
    }
    // The extremes of the double range still round.
    EXPECT_TRUE(nearValue(E24, RoundMode::Nearest, std::numeric_limits<double>::denorm_min()).has_value());
    EXPECT_DOUBLE_EQ(*nearValue(E24, RoundMode::Down, 1.7e308), 1.6e308);
    qv::testing::FakePageHost host;
    EXPECT_EQ(getNearValue(host, E6, RoundMode::Up, 5000), 6800);
    EXPECT_TRUE(host.messages.empty());
}

}  // namespace
