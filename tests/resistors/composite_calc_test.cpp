/*
 * Exercises the replacement of a needed resistance by two standard values, in series and in
 * parallel. compositeCalculate gives the starting pair of each connection, compositeOptimise walks
 * on from that state and collects rows and the best pairs, and compositeStep makes a single move
 * of such a walk. An R2 of -1 marks a side that one series value meets exactly, and such a side is
 * not walked. The fake host gathers messages, so an empty list means that nothing was reported.
 */
#include "resistors/composite_calc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "support/fake_page_host.h"

namespace {

using namespace qv::resistors;
using FakeHost = qv::testing::FakePageHost;

// The calculations take the series as a number, so the order of the names matters: they stand for
// 0 to 4, from the coarsest series to the finest, and some tests loop over that range.
enum Series { E6, E12, E24, E48, E96 };

// Has no absolute part, so it stays meaningful for resistances of 1e-12 ohms and below, where a
// fixed allowance would hide any error.
bool nearRel(double actual, double expected, double rel = 1e-12) {
    return std::fabs(actual - expected) <= rel * std::fabs(expected);
}

TEST(CompositeCalculation, BuildsSerialAndParallelPairs) {
    struct Case {
        int series;
        double rn;
        double r1ser, r2ser, r1par, r2par;
    };
    // Serial R1 is the series value below Rn, and R2 the one nearest to what is left: 1234 - 1200
    // = 34 gives 33. Parallel R1 is the value above, and R2 is nearest to Rn R1 / (R1 - Rn): 1234
    // * 1300 / 66 is about 24306 and gives 24000. In the third row that rest is 255000, midway
    // between 240000 and 270000, and again the lower value is taken.
    const Case cases[] = {
        {E24, 1234, 1200, 33, 1300, 24000},
        {E6, 9990, 6800, 3300, 10000, 10000000},  // just below a decade
        {E24, 5000, 4700, 300, 5100, 240000},
        {E96, 1234, 1210, 23.7, 1240, 255000},  // the rest 24 lies midway: the lower value
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "series " << c.series << " Rn " << c.rn);
        FakeHost host;
        const CompositeState s = compositeCalculate(host, c.series, c.rn);
        EXPECT_TRUE(host.messages.empty());
        EXPECT_EQ(s.rn, c.rn);
        EXPECT_DOUBLE_EQ(s.serial.r1, c.r1ser);
        EXPECT_DOUBLE_EQ(s.serial.r2, c.r2ser);
        EXPECT_DOUBLE_EQ(s.parallel.r1, c.r1par);
        EXPECT_DOUBLE_EQ(s.parallel.r2, c.r2par);
    }
    FakeHost host;
    const CompositeState s = compositeCalculate(host, E24, 1234);
    EXPECT_DOUBLE_EQ(serialValue(s.serial), 1233);
    EXPECT_DOUBLE_EQ(parallelValue(s.parallel), 1300.0 * 24000 / 25300);
    // The error keeps its sign: 1233 for 1234 is about -0.081 %.
    EXPECT_DOUBLE_EQ(errorPercent(serialValue(s.serial), 1234), -100.0 / 1234);
}

TEST(CompositeCalculation, SeriesValuesMakeExactPairs) {
    for (int k = 0; k < 5; ++k) {
        // Powers of ten belong to every one of the series, so the same four values serve all five.
        for (double rn : {1000.0, 1.0, 1e6, 0.001}) {
            FakeHost host;
            const CompositeState s = compositeCalculate(host, k, rn);
            // Compared exactly: the side must hold the series value itself, without rounding left
            // over from scaling by decades.
            EXPECT_EQ(s.serial.r1, rn);
            EXPECT_EQ(s.serial.r2, -1);
            EXPECT_EQ(s.parallel.r1, rn);
            EXPECT_EQ(s.parallel.r2, -1);
            EXPECT_FALSE(hasWalk(s));
        }
    }
    // Values computed as products are series values too.
    for (double v : {2.2, 4.7, 8.2, 5.1}) {
        FakeHost host;
        // A product can miss the series value in its last bits, as 2.2 * 100 does in doubles. The
        // match has to allow for that, or the value would be split into a pair with a tiny rest.
        const double rn = v * 100;
        const CompositeState s = compositeCalculate(host, E24, rn);
        EXPECT_FALSE(hasWalk(s)) << rn;
        EXPECT_TRUE(host.messages.empty());
    }
}

TEST(CompositeWalk, RunsUntilBothSidesCross) {
    FakeHost host;
    const CompositeWalk walk = compositeOptimise(host, E24, compositeCalculate(host, E24, 1234));
    EXPECT_TRUE(host.messages.empty());
    // The parallel side crosses first, at 2700 and 2200 in round 7, but the walk goes on until the
    // serial side has crossed as well, at 560 and 680 in round 8. Equal values, such as 620 and
    // 620, do not count as crossed.
    EXPECT_EQ(walk.rounds, 8);
    // R1ser walks down the series, R2ser is the nearest value to the rest.
    const double serial[][2] = {{1200, 33},  {1100, 130}, {1000, 240}, {910, 330}, {820, 430},
                                {750, 470},  {680, 560},  {620, 620},  {560, 680}};
    // R1par walks up, R2par is the nearest value for the parallel rest.
    const double parallel[][2] = {{1300, 24000}, {1500, 6800}, {1600, 5600}, {1800, 3900}, {2000, 3300},
                                  {2200, 2700},  {2400, 2400}, {2700, 2200}, {3000, 2000}};
    // The starting pair is row 0 and each round adds one row, so 8 rounds give 9 rows.
    ASSERT_EQ(walk.serialRows.size(), 9u);
    ASSERT_EQ(walk.parallelRows.size(), 9u);
    for (size_t i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        EXPECT_DOUBLE_EQ(walk.serialRows[i].r1, serial[i][0]);
        EXPECT_DOUBLE_EQ(walk.serialRows[i].r2, serial[i][1]);
        // The error is a signed percentage of Rn: 1100 + 130 = 1230 gives -4 / 1234 * 100, about
        // -0.324.
        EXPECT_DOUBLE_EQ(walk.serialRows[i].error, (serial[i][0] + serial[i][1] - 1234) / 1234 * 100);
        EXPECT_DOUBLE_EQ(walk.parallelRows[i].r1, parallel[i][0]);
        EXPECT_DOUBLE_EQ(walk.parallelRows[i].r2, parallel[i][1]);
        const double rpar = parallel[i][0] * parallel[i][1] / (parallel[i][0] + parallel[i][1]);
        EXPECT_DOUBLE_EQ(walk.parallelRows[i].error, (rpar - 1234) / 1234 * 100);
    }
    // No later pair is nearer than the first ones.
    EXPECT_DOUBLE_EQ(walk.best.serial.r1, 1200);
    EXPECT_DOUBLE_EQ(walk.best.serial.r2, 33);
    EXPECT_DOUBLE_EQ(walk.best.parallel.r1, 1300);
    EXPECT_DOUBLE_EQ(walk.best.parallel.r2, 24000);
    // The texts come in the order error, R1, R2, each with six decimals.
    EXPECT_EQ(compositeRowTexts(walk.serialRows[1]),
              (std::vector<std::string>{"-0.324149", "1100.000000", "130.000000"}));
}

TEST(CompositeWalk, FindsExactPairsOfFiveKilohms) {
    FakeHost host;
    // The serial start, 4700 + 300, is already exact. The parallel start, 5100 with 240000, gives
    // about 4993.9, so the best parallel pair has to come from a later row of the walk.
    const CompositeWalk walk = compositeOptimise(host, E24, compositeCalculate(host, E24, 5000));
    EXPECT_DOUBLE_EQ(walk.best.serial.r1, 4700);
    EXPECT_DOUBLE_EQ(walk.best.serial.r2, 300);
    EXPECT_DOUBLE_EQ(walk.best.parallel.r1, 7500);
    EXPECT_DOUBLE_EQ(walk.best.parallel.r2, 15000);
    EXPECT_DOUBLE_EQ(parallelValue(walk.best.parallel), 5000);
}

// The walk ends by crossing over, long before its round limit, whatever the series.
TEST(CompositeWalk, EndsCrossedWellWithinTheRoundLimit) {
    struct Case {
        int series;
        int fewest, most;
    };
    // The finer the series, the more values R1 passes before the sides cross, hence separate
    // bounds for each one.
    const Case cases[] = {{E6, 2, 3}, {E12, 3, 8}, {E24, 6, 14}, {E48, 12, 25}, {E96, 25, 40}};
    for (const Case& c : cases) {
        for (double rn : {1234.0, 1.05e3, 7777.0, 3.14159, 456e3}) {
            SCOPED_TRACE(::testing::Message() << "series " << c.series << " Rn " << rn);
            FakeHost host;
            const CompositeState start = compositeCalculate(host, c.series, rn);
            // 1050 is itself a value of E48 and E96, so there is nothing to walk there.
            if (!hasWalk(start)) continue;
            const CompositeWalk walk = compositeOptimise(host, c.series, start);
            EXPECT_GE(walk.rounds, c.fewest);
            EXPECT_LE(walk.rounds, c.most);
            ASSERT_TRUE(walk.lastSerialStep && walk.lastParallelStep);
            // Crossing is the opposite condition on the two sides: the serial R1 falls until R2 is
            // larger, the parallel R1 rises until R2 is smaller.
            EXPECT_GT(walk.lastSerialStep->r2, walk.lastSerialStep->r1);
            EXPECT_LT(walk.lastParallelStep->r2, walk.lastParallelStep->r1);
            EXPECT_EQ(walk.serialRows.size(), static_cast<size_t>(walk.rounds) + 1);
            EXPECT_TRUE(host.messages.empty());
        }
    }
}

// The step is relative: the same pairs at every scale, also where an
// absolute step of 0.0001 goes negative (below 1e-4) or vanishes (above 1e12).
TEST(CompositeWalk, WalksTheSamePairsAtEveryScale) {
    FakeHost reference;
    // The walk for 1234 is the pattern; every scaled walk must repeat its rows multiplied by the
    // scale.
    const CompositeWalk unit = compositeOptimise(reference, E24, compositeCalculate(reference, E24, 1234));
    for (double scale : {1e-12, 1e-9, 1e-6, 1e-3, 1e3, 1e9, 1e12, 1e15}) {
        SCOPED_TRACE(scale);
        FakeHost host;
        const CompositeWalk walk = compositeOptimise(host, E24, compositeCalculate(host, E24, 1234 * scale));
        EXPECT_TRUE(host.messages.empty());
        EXPECT_EQ(walk.rounds, unit.rounds);
        // Equal sizes are required before the loop indexes both walks with the same i.
        ASSERT_EQ(walk.serialRows.size(), unit.serialRows.size());
        ASSERT_EQ(walk.parallelRows.size(), unit.parallelRows.size());
        for (size_t i = 0; i < unit.serialRows.size(); ++i) {
            // Compared within a relative tolerance, since scaling by a power of ten rounds
            // differently from one decade to another.
            EXPECT_TRUE(nearRel(walk.serialRows[i].r1, unit.serialRows[i].r1 * scale)) << i;
            EXPECT_TRUE(nearRel(walk.serialRows[i].r2, unit.serialRows[i].r2 * scale)) << i;
            EXPECT_TRUE(nearRel(walk.parallelRows[i].r1, unit.parallelRows[i].r1 * scale)) << i;
            EXPECT_TRUE(nearRel(walk.parallelRows[i].r2, unit.parallelRows[i].r2 * scale)) << i;
        }
    }
}

TEST(CompositeWalk, OneStepMovesEachOpenSideByOneSeriesValue) {
    FakeHost host;
    CompositeState s = compositeCalculate(host, E24, 0.0001234);
    // Changes the state in place. Serial R1 goes from 0.00012 down to 0.00011, which leaves
    // 0.0000134 and so 0.000013; parallel R1 goes from 0.00013 up to 0.00015, with a rest of about
    // 0.000696 and so 0.00068.
    compositeStep(host, E24, s);
    EXPECT_TRUE(nearRel(s.serial.r1, 0.00011));
    EXPECT_TRUE(nearRel(s.serial.r2, 0.000013));
    EXPECT_TRUE(nearRel(s.parallel.r1, 0.00015));
    EXPECT_TRUE(nearRel(s.parallel.r2, 0.00068));

    // An exact side stays where it is.
    CompositeState exact = compositeCalculate(host, E24, 470);
    // 470 is exact on both sides, so the parallel side is opened by hand. One step then has to
    // move R1 from 510 to 560 and leave the serial side alone.
    exact.parallel = {510, 5600};
    compositeStep(host, E24, exact);
    EXPECT_EQ(exact.serial.r1, 470);
    EXPECT_EQ(exact.serial.r2, -1);
    EXPECT_DOUBLE_EQ(exact.parallel.r1, 560);
    EXPECT_TRUE(host.messages.empty());
}

}  // namespace

namespace {

// A pair side as the page shows it: an exact side (R2 = -1) or two finite
// normal positive resistances whose composite value is finite and normal too.
bool sound(const CompositePair& p, double value) {
    // isnormal turns away zero, subnormal numbers, infinities and NaN; the second condition turns
    // away negative values.
    auto normal = [](double x) { return std::isnormal(x) && x > 0; };
    // Must come before the check of R2, because the marker -1 is not a positive resistance. The
    // composite value plays no part for a single resistor.
    if (p.r2 == -1) return normal(p.r1);
    return normal(p.r1) && normal(p.r2) && normal(value);
}

}  // namespace

// At both ends of the needed resistances the page accepts, in every series,
// the calculation and every step of the walk give sound pairs without a
// rounding failure; just outside, the range refuses.
TEST(CompositeCalculation, PairsAreSoundOverTheWholeAcceptedRange) {
    // Includes the doubles next to 1 and just under 10, where rounding could put a value in the
    // wrong decade, and one barely above 4.7, which leaves an extremely small rest in the series
    // that contain 4.7.
    const double mantissas[] = {1, 1.0000000000000002, 1.234, 4.7000000001, 9.99, 9.999999999999998};
    for (int series = E6; series <= E96; ++series) {
        // The upper bound is divided by 10 because the mantissas reach almost 10; the products
        // then stay inside the accepted range.
        for (double bound : {kMinCompositeR, kMaxCompositeR / 10}) {
            for (double m : mantissas) {
                const double rn = bound * m;
                SCOPED_TRACE(::testing::Message() << series << " " << rn);
                ASSERT_TRUE(compositeInRange(rn));
                FakeHost host;
                const CompositeState start = compositeCalculate(host, series, rn);
                EXPECT_TRUE(sound(start.serial, serialValue(start.serial)));
                EXPECT_TRUE(sound(start.parallel, parallelValue(start.parallel)));
                // The walk is run for every start without asking hasWalk, so a start that needs no
                // walk must be accepted as well.
                const CompositeWalk walk = compositeOptimise(host, series, start);
                for (const CompositeRow& row : walk.serialRows)
                    EXPECT_TRUE(sound({row.r1, row.r2}, serialValue({row.r1, row.r2})) && std::isfinite(row.error));
                for (const CompositeRow& row : walk.parallelRows)
                    EXPECT_TRUE(sound({row.r1, row.r2}, parallelValue({row.r1, row.r2})) && std::isfinite(row.error));
                EXPECT_TRUE(host.messages.empty());
            }
        }
    }
    // One percent beyond each bound, then the smallest positive double and the largest finite one.
    for (double rn : {kMinCompositeR * 0.99, kMaxCompositeR * 1.01, 4.9e-324, 1.7976931348623157e308})
        EXPECT_FALSE(compositeInRange(rn)) << rn;
}
