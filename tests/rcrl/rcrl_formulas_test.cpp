// The formulas of the RC and RL tabs, called directly: the characteristic
// relations, the time constant text, the point responses of every network,
// and the header and rows of the sweep file.

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <string>

#include "core/text_format.h"
#include "core/translation.h"
#include "rcrl/rc_model.h"
#include "rcrl/rcrl_common.h"
#include "rcrl/rl_model.h"

namespace {

using namespace qv::rcrl;

const double kPi = 3.141592653589793;

bool nearRel(double actual, double expected, double rel) {
    return std::fabs(actual - expected) <= rel * std::fabs(expected) + 1e-300;
}

TEST(TimeConstantText, PicksTheUnitByMagnitudeWithItsBoundaryInTheLargerUnit) {
    const struct {
        double seconds;
        const char* text;
    } cases[] = {
        {1, "1 сек"},           {2.5, "2.5 сек"},          {0.999999, "1000 мсек"}, {0.001, "1 мсек"},
        {0.0005, "500 мксек"},  {1e-6, "1 мксек"},         {9.99e-7, "999 нсек"},   {1.5e-9, "1.5 нсек"},
        {0, "0 нсек"},          {12345.6, "1.235e+004 сек"}, {1e-13, "0.0001 нсек"},
    };
    for (const auto& c : cases) EXPECT_EQ(timeConstantText(c.seconds), c.text) << c.seconds;
}

std::string siTimeSymbol(const char* source) {
    const std::pair<const char*, const char*> words[] = {{"сек", "s"}, {"мсек", "ms"}, {"мксек", "µs"}, {"нсек", "ns"}};
    for (const auto& [russian, english] : words)
        if (std::string(source) == russian) return english;
    return source;
}

TEST(TimeConstantText, InEnglishTheNumberStaysAndOnlyTheUnitWordChanges) {
    const struct {
        double seconds;
        const char* text;
    } cases[] = {
        {2.5, "2.5 s"}, {0.999999, "1000 ms"}, {0.0005, "500 µs"}, {9.99e-7, "999 ns"}, {12345.6, "1.235e+004 s"},
    };
    qv::setTextLookup(&siTimeSymbol);
    for (const auto& c : cases) EXPECT_EQ(timeConstantText(c.seconds), c.text) << c.seconds;
    qv::setTextLookup(nullptr);
}

TEST(Characteristic, EachUnknownSatisfiesTheRelationOfItsTab) {
    // RC: F = 1/(2 pi R C); RL: F = R/(2 pi L). Inputs in display units with
    // their multipliers; the unknown comes back in its display unit.
    struct Case {
        const char* name;
        std::optional<double> (*fn)(Unknown, const CharacteristicInputs&);
        double (*relationF)(double rOhm, double xSI);
        CharacteristicInputs in;
    };
    auto rcF = [](double r, double c) { return 1 / (2 * kPi * r * c); };
    auto rlF = [](double r, double l) { return r / (2 * kPi * l); };
    const Case cases[] = {
        {"RC kOhm nF kHz", rcCharacteristic, rcF, {4.7, 33, 2.2, 1e3, 1e-9, 1e3}},
        {"RC MOhm pF MHz", rcCharacteristic, rcF, {1.5, 220, 0.3, 1e6, 1e-12, 1e6}},
        {"RL Ohm mG kHz", rlCharacteristic, rlF, {220, 10, 3.5, 1, 1e-3, 1e3}},
        {"RL kOhm uG MHz", rlCharacteristic, rlF, {2, 47, 6.8, 1e3, 1e-6, 1e6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CharacteristicInputs& in = c.in;
        // F from R and X.
        std::optional<double> f = c.fn(Unknown::F, in);
        ASSERT_TRUE(f);
        EXPECT_TRUE(nearRel(*f * in.kF, c.relationF(in.r * in.kR, in.x * in.kX), 1e-13));
        // R and X back from the F just found give the typed values.
        CharacteristicInputs back = in;
        back.f = *f;
        std::optional<double> r = c.fn(Unknown::R, back);
        std::optional<double> x = c.fn(Unknown::X, back);
        ASSERT_TRUE(r && x);
        EXPECT_TRUE(nearRel(*r, in.r, 1e-13)) << *r;
        EXPECT_TRUE(nearRel(*x, in.x, 1e-13)) << *x;
    }
}

TEST(Characteristic, AnInputItNeedsNotAboveZeroGivesNothingButAnUnusedOneDoesNotMatter) {
    using Fn = std::optional<double> (*)(Unknown, const CharacteristicInputs&);
    for (Fn fn : {Fn(rcCharacteristic), Fn(rlCharacteristic)}) {
        const struct {
            Unknown unknown;
            double r, x, f;
            bool computed;
        } cases[] = {
            {Unknown::R, 5, 0, 1, false}, {Unknown::R, 5, 1, -1, false}, {Unknown::R, -5, 1, 1, true},
            {Unknown::X, 0, 5, 1, false}, {Unknown::X, 1, 5, 0, false},  {Unknown::X, 1, -5, 1, true},
            {Unknown::F, 1, 0, 7, false}, {Unknown::F, -1, 1, 7, false}, {Unknown::F, 1, 1, -7, true},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(qv::format("unknown %d r %g x %g f %g", static_cast<int>(c.unknown), c.r, c.x, c.f));
            EXPECT_EQ(fn(c.unknown, {c.r, c.x, c.f, 1, 1, 1}).has_value(), c.computed);
        }
    }
}

TEST(TimeConstants, AreRCAndLOverRInSeconds) {
    EXPECT_DOUBLE_EQ(rcTimeConstant(1, 1, 1e3, 1e-9), 1e-6);
    EXPECT_DOUBLE_EQ(rcTimeConstant(2, 3, 1e6, 1e-12), 6e-6);
    EXPECT_DOUBLE_EQ(rlTimeConstant(1, 1, 1, 1), 1);
    EXPECT_DOUBLE_EQ(rlTimeConstant(2, 10, 1e3, 1e-3), 5e-6);
}

// The networks by circuit analysis: the output over the input as a complex ratio.
std::complex<double> rcNetwork(int variant, double x) {
    const std::complex<double> j(0, 1);
    switch (variant) {
        case 0: return 1.0 / (1.0 + j * x);     // R series, C shunt
        case 1: return j * x / (1.0 + j * x);   // C series, R shunt
        case 2: {                                // Wien network minus a 1/3 divider
            const std::complex<double> series = 1.0 + 1.0 / (j * x);
            const std::complex<double> parallel = 1.0 / (1.0 + j * x);
            return parallel / (series + parallel) - 1.0 / 3;
        }
        default: return (1.0 - x * x) / (1.0 - x * x + 4.0 * j * x);  // twin-T
    }
}

TEST(RcPointResponse, MagnitudesFollowTheNetworksAndPhasesTheirFormulas) {
    // R = 1 kOhm, C = 1 nF: x = 2 pi f R C is 1 at f = 159.155 kHz.
    const double R = 1e3, C = 1e-9;
    for (int variant = 0; variant < 4; ++variant) {
        for (double x : {0.01, 0.3, 0.999, 1.001, 2.0, 50.0}) {
            SCOPED_TRACE(qv::format("variant %d x %g", variant, x));
            const double f = x / (2 * kPi * R * C);
            const PointResponse rad = rcPointResponse(f, R, C, variant, false);
            const PointResponse deg = rcPointResponse(f, R, C, variant, true);
            EXPECT_TRUE(nearRel(rad.magnitude, std::abs(rcNetwork(variant, x)), 1e-9)) << rad.magnitude;
            EXPECT_TRUE(nearRel(deg.phase, rad.phase * 180 / kPi, 1e-15));
            EXPECT_TRUE(nearRel(rad.reactance, 1 / (2 * kPi * f * C), 1e-15));
            // The first three give the argument of the output; the twin-T takes a
            // one-argument arc tangent that flips sign where x passes 1.
            if (variant == 0) {
                EXPECT_NEAR(rad.phase, -std::atan(x), 1e-12);
            }
            if (variant == 1) {
                EXPECT_NEAR(rad.phase, kPi / 2 - std::atan(x), 1e-12);
            }
            if (variant == 2) {
                EXPECT_NEAR(rad.phase, std::atan2(1 - x * x, 3 * x), 1e-12);
            }
            if (variant == 3) {
                EXPECT_EQ(rad.phase > 0, x > 1);
            }
        }
    }
}

TEST(RcPointResponse, BridgesAtTheirZeroAndTheWienBridgeFarBelowIt) {
    // f R C with x = 1 exactly: 2 pi f R C computed with R = 1, C = 1 / (2 pi).
    const double C = 1 / (2 * kPi);
    ASSERT_EQ(2 * kPi * 1 * 1 * C, 1.0);
    const PointResponse wien = rcPointResponse(1, 1, C, 2, true);
    EXPECT_EQ(wien.magnitude, 0);
    const PointResponse twinDeg = rcPointResponse(1, 1, C, 3, true);
    const PointResponse twinRad = rcPointResponse(1, 1, C, 3, false);
    EXPECT_EQ(twinDeg.magnitude, 0);
    EXPECT_EQ(twinDeg.phase, 90);
    EXPECT_EQ(qv::format("%1.4g", twinRad.phase), "1.571");
    // Just below and above x = 1 the twin-T phase has opposite signs.
    EXPECT_LT(rcPointResponse(0.999, 1, C, 3, true).phase, 0);
    EXPECT_GT(rcPointResponse(1.001, 1, C, 3, true).phase, 0);
    // As x goes to 0 the Wien bridge output tends to 1/3.
    EXPECT_NEAR(rcPointResponse(1e-6, 1, C, 2, false).magnitude, 1.0 / 3, 1e-9);
}

TEST(RlPointResponse, IntegratingAndDifferentiatingNetworksAndXL) {
    // R = 100 Ohm, L = 10 mH: x = 2 pi f L / R.
    const double R = 100, L = 0.01;
    for (double x : {0.05, 1.0, 20.0}) {
        SCOPED_TRACE(x);
        const double f = x * R / (2 * kPi * L);
        const PointResponse low = rlPointResponse(f, R, L, 0, true);
        const PointResponse high = rlPointResponse(f, R, L, 1, false);
        EXPECT_TRUE(nearRel(low.magnitude, 1 / std::sqrt(1 + x * x), 1e-12));
        EXPECT_NEAR(low.phase, -std::atan(x) * 180 / kPi, 1e-9);
        EXPECT_TRUE(nearRel(high.magnitude, x / std::sqrt(1 + x * x), 1e-12));
        EXPECT_NEAR(high.phase, kPi / 2 - std::atan(x), 1e-12);
        EXPECT_TRUE(nearRel(low.reactance, 2 * kPi * f * L, 1e-15));
    }
}

TEST(SweepFileText, HeaderNamesTheUnitsAndRowsHaveSixDigits) {
    EXPECT_EQ(sweepHeader(0, 0), "Freq(Hz)\tUout(%)\tPhase(Rad)\n");
    EXPECT_EQ(sweepHeader(1, 1), "Freq(kHz)\tUout(%)\tPhase(Grad)\n");
    EXPECT_EQ(sweepHeader(2, 1), "Freq(MHz)\tUout(%)\tPhase(Grad)\n");
    EXPECT_EQ(sweepHeader(-1, 5), "Freq\tUout(%)\tPhase\n");
    EXPECT_EQ(sweepRow(2.5, 0.70710678, -45), "2.5\t0.707107\t-45\n");
    EXPECT_EQ(sweepRow(1e20, 1e-7, 0), "1e+020\t1e-007\t0\n");
}

}  // namespace
