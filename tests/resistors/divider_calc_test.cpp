/*
 * Checks a two-resistor voltage divider with K = U0/U1 = (R1 + R2)/R2. calculateDivider takes the
 * settings, which say which resistance and which form of the ratio are given, works out the rest,
 * rounds to a series on request and returns an empty result for input it refuses. optimiseDivider
 * tries the values of a series as R1 and then as R2, and keeps the pair with the smallest ratio
 * error. canOptimiseDivider tells whether the settings allow that search.
 */
#include "resistors/divider_calc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/text_format.h"
#include "core/text_parse.h"
#include "resistors/divider_optimizer.h"

namespace {

using namespace qv::resistors;

// Used as an int index into the standard series, in the same order as the loops from 0 to 4 below.
enum Series { E6, E12, E24, E48, E96 };

// Sets just the two voltages; the other fields keep their defaults until a test fills in the
// resistance it needs.
DividerValues voltages(double u0, double u1) {
    DividerValues v;
    v.u0 = u0;
    v.u1 = u1;
    return v;
}

// With the defaults nothing is rounded, so a test that names only the two fixed quantities checks
// the bare arithmetic.
DividerSettings mode(FixedResistance first, FixedRatio second, bool roundR1 = false, bool roundR2 = false,
                     int series = E24) {
    DividerSettings s;
    s.first = first;
    s.second = second;
    s.roundR1 = roundR1;
    s.roundR2 = roundR2;
    s.series = series;
    return s;
}

// A divider checked against K = (R1 + R2)/R2 and the parallel output resistance.
void expectConsistent(const DividerOutcome& out) {
    // The sums are taken from the returned resistances, not from what was asked for, so this holds
    // after rounding as well. For 3 and 1 the input resistance is 4 and the output resistance
    // 0.75.
    const DividerValues& v = out.values;
    EXPECT_DOUBLE_EQ(v.sum, v.r1 + v.r2);
    EXPECT_DOUBLE_EQ(out.rInput, v.r1 + v.r2);
    EXPECT_DOUBLE_EQ(out.rOutput, 1 / (1 / v.r1 + 1 / v.r2));
}

TEST(DividerCalculation, ComputesTheMissingResistanceFromEachGivenOne) {
    struct Case {
        const char* name;
        DividerSettings settings;
        DividerValues in;
        double r1, r2;
    };
    DividerValues r1Ten;
    r1Ten.r1 = 10;
    r1Ten.k = 2;
    DividerValues r2Given = voltages(12, 3);  // K = 4: R1 = 3 R2
    r2Given.r2 = 5;
    DividerValues sumGiven = voltages(10, 2.5);  // K = 4: R2 = sum/4
    sumGiven.sum = 200;
    DividerValues inverse;
    inverse.inverseK = 0.25;
    inverse.r1 = 3;
    // With R1 given, R2 = R1/(K - 1): 10/1 = 10. With R2 given, R1 = R2 * (K - 1): 5 * 3 = 15.
    // With the sum given, R2 = sum/K: 200/4 = 50, which leaves 150 for R1. An inverse ratio of
    // 0.25 means K = 4, so R1 = 3 gives R2 = 1.
    const Case cases[] = {
        {"R1 = 10, K = 2", mode(FixedResistance::R1, FixedRatio::K), r1Ten, 10, 10},
        {"R2 = 5, U0/U1 = 4", mode(FixedResistance::R2, FixedRatio::Voltages), r2Given, 15, 5},
        {"R1+R2 = 200, U0/U1 = 4", mode(FixedResistance::Sum, FixedRatio::Voltages), sumGiven, 150, 50},
        {"R1 = 3, 1/K = 0.25", mode(FixedResistance::R1, FixedRatio::InverseK), inverse, 3, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto out = calculateDivider(c.settings, c.in);
        ASSERT_TRUE(out);
        EXPECT_DOUBLE_EQ(out->values.r1, c.r1);
        EXPECT_DOUBLE_EQ(out->values.r2, c.r2);
        // Errors exist only when a rounding was asked for; without one the ratio is met as given.
        EXPECT_FALSE(out->errors);
        expectConsistent(*out);
        // The ratio inputs stay as typed.
        EXPECT_EQ(out->values.k, c.in.k);
        EXPECT_EQ(out->values.u0, c.in.u0);
        EXPECT_EQ(out->values.u1, c.in.u1);
    }
    const auto ten = calculateDivider(cases[0].settings, cases[0].in);
    EXPECT_DOUBLE_EQ(ten->rInput, 20);
    EXPECT_DOUBLE_EQ(ten->rOutput, 5);
    // The ratio worked with is returned apart from the inputs, so a typed K, U0 or U1 is not
    // overwritten.
    EXPECT_DOUBLE_EQ(*ten->ratio, 2);
}

TEST(DividerCalculation, RoundingGivesTheRatioErrors) {
    // R1+R2 = 100 with U0 = 12, U1 = 2.5 (K = 4.8): R2 = 20.83 -> 20, R1 = 79.17 -> 82.
    DividerValues sum = voltages(12, 2.5);
    // R1 is not derived again from the rounded R2: 20 * 3.8 = 76 would round to 75 instead of 82.
    // The typed sum of 100 is replaced by that of the rounded pair, 102.
    sum.sum = 100;
    auto out = calculateDivider(mode(FixedResistance::Sum, FixedRatio::Voltages, true, true), sum);
    ASSERT_TRUE(out && out->errors);
    EXPECT_DOUBLE_EQ(out->values.r2, 20);
    EXPECT_DOUBLE_EQ(out->values.r1, 82);
    EXPECT_DOUBLE_EQ(out->values.sum, 102);
    const double kr = 102.0 / 20.0;
    // The K error is relative to the wanted ratio and the U0 error to the achieved one, so they
    // differ in size as well as sign: -0.3/4.8 is -6.25 % and 0.3/5.1 is 5.88 %. The sign is
    // wanted minus achieved, the reverse of the composite pairs' error.
    EXPECT_DOUBLE_EQ(out->errors->k, (4.8 - kr) / 4.8 * 100);
    EXPECT_DOUBLE_EQ(out->errors->u1, out->errors->k);
    EXPECT_DOUBLE_EQ(out->errors->u0, (kr - 4.8) / kr * 100);
    EXPECT_EQ(qv::format("%1.3g", out->errors->k), "-6.25");
    EXPECT_EQ(qv::format("%1.3g", out->errors->u0), "5.88");

    // R2 given, only R1 rounded: R2 stays, R1 = 3.8 * 10 -> 39.
    DividerValues r2 = voltages(12, 2.5);
    r2.r2 = 10;
    out = calculateDivider(mode(FixedResistance::R2, FixedRatio::Voltages, true, false), r2);
    ASSERT_TRUE(out && out->errors);
    EXPECT_EQ(out->values.r2, 10);
    EXPECT_DOUBLE_EQ(out->values.r1, 39);
    // 39 over 10 achieves 4.9 instead of 4.8, an error of about -2.08 %.
    EXPECT_DOUBLE_EQ(out->errors->k, (4.8 - 4.9) / 4.8 * 100);
    expectConsistent(*out);

    // R1 given and rounded first (E12: 4.75 -> 4.7), then R2 = R1/(K - 1) from the rounded R1.
    DividerValues r1;
    r1.r1 = 4.75;
    r1.k = 3;
    out = calculateDivider(mode(FixedResistance::R1, FixedRatio::K, true, false, E12), r1);
    ASSERT_TRUE(out);
    EXPECT_DOUBLE_EQ(out->values.r1, 4.7);
    // R2 = 4.7/2 = 2.35 stays off the series because its own rounding is not set. Deriving it from
    // the typed 4.75 would give 2.375 and a ratio of about 2.979, so the near-zero error depends
    // on rounding R1 first.
    EXPECT_DOUBLE_EQ(out->values.r2, 2.35);
    EXPECT_NEAR(out->errors->k, 0, 1e-12);
}

TEST(DividerCalculation, BothResistancesGiveTheRatioAndOneVoltage) {
    // The 99 is a filler that must be replaced: with both resistances and U0 fixed, K = (3 + 1)/1
    // = 4 and U1 = 12/4 = 3.
    DividerValues v = voltages(12, 99);
    v.r1 = 3;
    v.r2 = 1;
    auto out = calculateDivider(mode(FixedResistance::BothWithU0, FixedRatio::Voltages, true, true), v);
    ASSERT_TRUE(out);
    EXPECT_DOUBLE_EQ(out->values.k, 4);
    EXPECT_DOUBLE_EQ(out->values.inverseK, 0.25);
    EXPECT_DOUBLE_EQ(out->values.u1, 3);
    EXPECT_EQ(out->values.u0, 12);
    EXPECT_EQ(out->values.r1, 3);  // no rounding in this mode
    EXPECT_FALSE(out->errors);
    // K is a result in this mode and goes into the values, so the separate ratio stays empty.
    EXPECT_FALSE(out->ratio);
    expectConsistent(*out);

    v = voltages(99, 3);
    v.r1 = 3.3;
    v.r2 = 1;
    out = calculateDivider(mode(FixedResistance::BothWithU1, FixedRatio::K), v);
    ASSERT_TRUE(out);
    // With U1 fixed the voltage is worked out the other way, U0 = U1 * K with K = (3.3 + 1)/1 =
    // 4.3, and the filler in U0 is overwritten.
    EXPECT_DOUBLE_EQ(out->values.u0, 3 * 4.3);
    EXPECT_EQ(out->values.u1, 3);
}

TEST(DividerCalculation, RefusesRatiosAndResistancesOutOfRange) {
    struct Case {
        const char* name;
        FixedResistance first;
        FixedRatio second;
        DividerValues v;
    };
    // Applies a change to otherwise default values, so each case spells out only the fields that
    // matter to it. The parameter is auto because every lambda has its own type.
    auto with = [](auto change) {
        DividerValues v;
        change(v);
        return v;
    };
    // K = 1 would divide by zero in R1/(K - 1), and K below 1 would need a negative resistance.
    // 1e-320 is above zero, so a sign check alone lets it through, yet its reciprocal exceeds the
    // largest double and becomes infinite. In the last case both inputs are finite but R1 = 1e300
    // * (1e10 - 1) overflows.
    const Case cases[] = {
        {"K = 1", FixedResistance::R1, FixedRatio::K, with([](DividerValues& v) { v.k = 1; })},
        {"K < 1", FixedResistance::R1, FixedRatio::K, with([](DividerValues& v) { v.k = 0.5; })},
        {"1/K = 1", FixedResistance::R1, FixedRatio::InverseK, with([](DividerValues& v) { v.inverseK = 1; })},
        {"1/K = 0", FixedResistance::R1, FixedRatio::InverseK, with([](DividerValues& v) { v.inverseK = 0; })},
        {"U1 = U0", FixedResistance::R1, FixedRatio::Voltages, with([](DividerValues& v) { v.u1 = v.u0; })},
        {"U1 = 0", FixedResistance::R1, FixedRatio::Voltages, with([](DividerValues& v) { v.u1 = 0; })},
        {"R1 = 0", FixedResistance::R1, FixedRatio::K, with([](DividerValues& v) { v.r1 = 0; })},
        {"R2 < 0", FixedResistance::R2, FixedRatio::K, with([](DividerValues& v) { v.r2 = -5; })},
        {"R1+R2 = 0", FixedResistance::Sum, FixedRatio::K, with([](DividerValues& v) { v.sum = 0; })},
        {"both, R2 = 0", FixedResistance::BothWithU0, FixedRatio::K, with([](DividerValues& v) { v.r2 = 0; })},
        {"both, R1 < 0", FixedResistance::BothWithU1, FixedRatio::K, with([](DividerValues& v) { v.r1 = -1; })},
        // A working value that is not finite: K infinite makes R2 zero or R1 infinite.
        {"U1 = 1e-320, R1 given", FixedResistance::R1, FixedRatio::Voltages, with([](DividerValues& v) { v.u1 = 1e-320; })},
        {"U1 = 1e-320, R2 given", FixedResistance::R2, FixedRatio::Voltages, with([](DividerValues& v) { v.u1 = 1e-320; })},
        {"U1 = 1e-320, sum given", FixedResistance::Sum, FixedRatio::Voltages, with([](DividerValues& v) { v.u1 = 1e-320; })},
        {"1/K = 1e-320", FixedResistance::R2, FixedRatio::InverseK, with([](DividerValues& v) { v.inverseK = 1e-320; })},
        {"R1 infinite", FixedResistance::R1, FixedRatio::K, with([](DividerValues& v) { v.r1 = std::numeric_limits<double>::infinity(); })},
        {"R2 = 1e300, K = 1e10", FixedResistance::R2, FixedRatio::K,
         with([](DividerValues& v) { v.r2 = 1e300; v.k = 1e10; })},
    };
    for (const Case& c : cases) {
        // Refusal has to come out the same with and without rounding, so a bad value must not be
        // hidden by a series lookup.
        for (bool round : {false, true}) {
            SCOPED_TRACE(::testing::Message() << c.name << (round ? ", rounded" : ""));
            EXPECT_FALSE(calculateDivider(mode(c.first, c.second, round, round), c.v));
        }
    }
    // Large but finite working values are fine.
    DividerValues big;
    big.r1 = 1e10;
    // 1e10 + 1 is exact as a double, so K - 1 gives back 1e10 and R2 comes out as 1. Size alone is
    // no ground for refusal.
    big.k = 1e10 + 1;
    const auto out = calculateDivider(mode(FixedResistance::R1, FixedRatio::K, true, true), big);
    ASSERT_TRUE(out);
    EXPECT_DOUBLE_EQ(out->values.r2, 1);
}

TEST(DividerOptimisation, FindsTheExactPairOfRatioTwoInEverySeries) {
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        DividerValues v;
        v.k = 2;
        const DividerOptimisation o = optimiseDivider(mode(FixedResistance::R1, FixedRatio::K, true, true, k), v);
        const SeriesTable& t = standardSeries(k);
        // Each series value is tried twice, once as R1 and once as R2.
        ASSERT_EQ(o.candidates.size(), 2 * t.count);
        EXPECT_EQ(o.refused, 0);
        ASSERT_TRUE(o.best);
        EXPECT_EQ(o.best->error, 0);
        // All candidates have error 0 here, so the tie goes to the first one tried, 1.0 with 1.0.
        EXPECT_EQ(o.best->r1, 1.0);
        EXPECT_EQ(o.best->r2, 1.0);
        EXPECT_EQ(o.best->sum, 2.0);
        // First every series value as R1, then every one as R2, ascending; with K = 2 the other is the same.
        for (size_t i = 0; i < t.count; ++i) {
            EXPECT_EQ(o.candidates[i].r1, t.values[i]);
            EXPECT_EQ(o.candidates[t.count + i].r2, t.values[i]);
            EXPECT_EQ(o.candidates[i].r2, t.values[i]);
            EXPECT_EQ(o.candidates[i].error, 0);
        }
        // The row texts run error, R1, R2, each with six decimals.
        EXPECT_EQ(dividerRow(o.candidates[1]), (std::vector<std::string>{"0.000000", qv::format("%f", t.values[1]),
                                                                         qv::format("%f", t.values[1])}));
    }
}

TEST(DividerOptimisation, TakesTheFirstOfTheSmallestShownErrors) {
    // U0 = 12, U1 = 2.5: R1/R2 should be 3.8. In E24 the nearest pair is 9.1 and 2.4
    // (K = 4.7917, error +0.174 %), found first as R1 = 9.1 and again as R2 = 2.4.
    const DividerOptimisation o =
        optimiseDivider(mode(FixedResistance::Sum, FixedRatio::Voltages, true, true, E24), voltages(12, 2.5));
    ASSERT_TRUE(o.best);
    // 9.1/3.8 = 2.395 rounds to 2.4 in the first sweep, at index 23. The second sweep meets the
    // same pair at index 33, from 2.4 * 3.8 = 9.12 rounded to 9.1; an equal error does not replace
    // the earlier find.
    EXPECT_EQ(o.best->r1, 9.1);
    EXPECT_DOUBLE_EQ(o.best->r2, 2.4);
    EXPECT_DOUBLE_EQ(o.best->error, 0.174);  // as shown with three figures
    ASSERT_EQ(o.candidates.size(), 48u);
    // Every candidate's error is its achieved ratio's, to three figures, and none beats the best.
    for (const DividerCandidate& c : o.candidates) {
        const double kr = (c.r1 + c.r2) / c.r2;
        // The error is formatted to three figures and read back before comparing, so candidates
        // that differ only beyond those figures count as equal.
        EXPECT_DOUBLE_EQ(c.error, qv::readDouble(qv::format("%1.3g", (4.8 - kr) / 4.8 * 100)));
        EXPECT_GE(std::fabs(c.error), 0.174);
    }
    EXPECT_EQ(o.candidates[23].r1, 9.1);  // the winner is the last of the first sweep
}

TEST(DividerOptimisation, RunsOnlyWithBothRoundingsAndOneResistanceFixed) {
    // Both roundings are required because the search picks both resistors from the series. When
    // both resistances are given there is nothing left to pick.
    EXPECT_TRUE(canOptimiseDivider(mode(FixedResistance::R1, FixedRatio::K, true, true)));
    EXPECT_TRUE(canOptimiseDivider(mode(FixedResistance::Sum, FixedRatio::K, true, true)));
    EXPECT_FALSE(canOptimiseDivider(mode(FixedResistance::R1, FixedRatio::K, true, false)));
    EXPECT_FALSE(canOptimiseDivider(mode(FixedResistance::R1, FixedRatio::K, false, true)));
    EXPECT_FALSE(canOptimiseDivider(mode(FixedResistance::BothWithU0, FixedRatio::K, true, true)));
    EXPECT_FALSE(canOptimiseDivider(mode(FixedResistance::BothWithU1, FixedRatio::K, true, true)));
}

TEST(DividerOptimisation, CountsRefusedCandidatesWithoutListingThem) {
    DividerValues v;
    // K = 1 is refused for any resistance, so all 2 * 96 = 192 tries fail. They appear only in the
    // count, and best stays empty, so callers must test it before use.
    v.k = 1;
    const DividerOptimisation o = optimiseDivider(mode(FixedResistance::R1, FixedRatio::K, true, true, E96), v);
    EXPECT_TRUE(o.candidates.empty());
    EXPECT_FALSE(o.best);
    EXPECT_EQ(o.refused, 192);
}

}  // namespace
