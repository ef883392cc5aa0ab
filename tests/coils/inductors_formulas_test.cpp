#include "coils/inductors_formulas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "core/text_parse.h"

namespace {

using namespace qv::coils;

const double kMu0Ref = 4 * 3.141592653589793 * 1e-7;
const double kPiRef = 3.141592653589793;

bool nearRel(double actual, double expected, double rel) {
    return std::fabs(actual - expected) <= rel * std::fabs(expected);
}

// Coils whose inductance physics gives in closed form, or in a limit where
// the empirical fits must agree with it.
TEST(AirCoreFormulas, AgreeWithPhysics) {
    struct Case {
        const char* what;
        double computed;
        double expected;
        double tolerance;
    };
    // A toroid of round section: mu0 N^2 (R - sqrt(R^2 - a^2)), R = D/2, a = d/2.
    auto toroid = [](double n, double D, double d) {
        const double R = D / 2, a = d / 2;
        return kMu0Ref * n * n * (R - std::sqrt(R * R - a * a));
    };
    // A toroid of rectangular section: mu0 N^2 h ln(r2 / r1) / (2 pi).
    auto toroidRect = [](double n, double r1, double r2, double h) {
        return kMu0Ref * n * n * h * std::log(r2 / r1) / (2 * kPiRef);
    };
    // A long solenoid: mu0 N^2 S / l.
    auto solenoid = [](double n, double area, double l) { return kMu0Ref * n * n * area / l; };
    const Case cases[] = {
        {"toroid 10 mm / 2 mm, 100 turns", toroidRound(100, 0.01, 0.002), 1.2695e-6, 1e-4},
        {"toroid by its field", toroidRound(37, 0.05, 0.012), toroid(37, 0.05, 0.012), 1e-12},
        {"rectangular toroid r1 8 mm, r2 12 mm, h 5 mm", toroidRectangular(50, 0.02, 0.005, 0.004),
         toroidRect(50, 0.008, 0.012, 0.005), 1e-12},
        {"long round solenoid", singleLayerRound(200, 0.01, 1.0), solenoid(200, kPiRef * 0.01 * 0.01 / 4, 1.0), 0.02},
        {"long rectangular solenoid", singleLayerRectangular(200, 0.01, 0.02, 2.0),
         solenoid(200, 0.01 * 0.02, 2.0), 0.02},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(nearRel(c.computed, c.expected, c.tolerance)) << c.computed << " vs " << c.expected;
    }
}

// The empirical fits evaluated from their coefficients at one point each.
TEST(AirCoreFormulas, FitsWithTheirCoefficients) {
    auto F = [](double r) { return 10.81194 + 21.37699 / std::pow(r, 0.22286) * std::exp(-1.89935 * r); };
    // Flat spiral, 10 and 30 mm, 12 turns: Davg 20 mm, rho 1.
    const double spiral = 5e-8 * 144 * 0.02 * F(1.0);
    // Flat square: B 10, A 30, D 0.5, H 1 (mm), 5 turns.
    const double a = 0.02, N = 5;
    const double square = (2 * kMu0Ref / kPiRef) * N * a *
                          (std::log(a / 0.00025) - 0.524 + (N - 1) * (std::log(a / 0.001) - 0.744) +
                           0.178 * (N * N - 1) * 0.001 / a + N * (N * N - 1) * 1e-6 / (a * a) -
                           N * (std::log(3.75353 * std::exp(-1.36336 * std::sqrt(N)) + 1.86861 + N) - 1.49929));
    // Single-layer round coil, D = l = 10 mm (x = 1), 20 turns.
    const double round = kMu0Ref / 4 / kPiRef * 0.01 * 400 * 1.59814 *
                         std::log(1 + 6.1004 + 17.65286 + 18.90863 + 26.60031 - 0.03384);
    // Multilayer round coil: D 8, H 2, l 10 mm; s 10 mm, rho 0.2, lambda 5; 100 turns.
    const double rho = 0.2;
    const double k1 = 0.0001 * (10639.71347 + 209826.70848 * (1 - std::exp(-0.22469 * std::sqrt(rho))) *
                                                  std::exp(-3.4 * std::pow(rho, 1.34578)));
    const double k2 = std::pow(5 + 1.01936 + 5.55183 * std::exp(-0.88405 * 1.44), 0.67694 * std::exp(-7.41725 * rho) - 1.10131);
    const double multi = 5e-8 * 1e4 * 0.01 * k2 * k1 * F(rho);
    // Multilayer rectangular: a 10, b 20, h 5, l 30 mm, 50 turns: p 25, q 15 mm.
    const double p = 0.025, q = 0.015, s = std::sqrt(p * p + q * q);
    const double rect = kMu0Ref / kPiRef * 2500 * (p + q) *
                        (std::log(2 * p * q / 0.035) - q / (p + q) * std::log(s + q) - p / (p + q) * std::log(s + p) +
                         2 * s / (p + q) - 0.5 + 0.447 * 0.035 / (p + q));
    struct Case {
        const char* what;
        double computed, expected;
    };
    const Case cases[] = {
        {"flat spiral", flatSpiral(12, 10, 30, 0.001), spiral},
        {"flat square", flatSquare(5, 0.01, 0.03, 0.0005, 0.001), square},
        {"single-layer round", singleLayerRound(20, 0.01, 0.01), round},
        {"multilayer round", multiLayerRound(100, 0.008, 0.002, 0.01), multi},
        {"multilayer rectangular", multiLayerRectangular(50, 0.01, 0.02, 0.005, 0.03), rect},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(nearRel(c.computed, c.expected, 1e-12)) << c.computed << " vs " << c.expected;
    }
}

TEST(AirCoreFormulas, FlatSpiralTakesTheRatioOfTheEnteredNumbers) {
    // The same spiral in mm and in cm: the shape factor is the same, the size scales.
    EXPECT_TRUE(nearRel(flatSpiral(10, 1, 3, 0.01), 10 * flatSpiral(10, 1, 3, 0.001), 1e-12));
}

TEST(AirCoreFormulas, UndefinedInputsGiveNonFiniteResults) {
    EXPECT_TRUE(std::isinf(toroidRectangular(10, 0.01, 0.005, 0.01)));  // D = B: ln of a division by zero
    EXPECT_TRUE(std::isnan(toroidRound(10, 0.002, 0.01)));              // d > D: root of a negative number
}

CoredInput ring(PathMode path, SectionMode section) {
    CoredInput in;
    in.path = path;
    in.section = section;
    return in;
}

TEST(CoredFormulas, EffectiveLengthCountsTheGapWithPermeabilityOne) {
    CoredInput rm10 = ring(PathMode::PathLength, SectionMode::Area);
    rm10.mu = 2500, rm10.q0 = 44, rm10.q1 = 98, rm10.gap = 0.5, rm10.turns = 100;
    const double le = 0.0005 + 0.0435 / 2500;
    EXPECT_TRUE(nearRel(effectiveLength(rm10), le, 1e-12));
    EXPECT_TRUE(nearRel(crossSection(rm10), 98e-6, 1e-12));
    const CoredResult r = coredCoil(rm10);
    // B = mu0 N I / le: L = mu0 S N^2 / le, and Bmax 300 mT is reached at I = Bmax le / (mu0 N).
    EXPECT_TRUE(nearRel(r.inductance, kMu0Ref * 98e-6 * 1e4 / le, 1e-12));
    ASSERT_TRUE(r.imax.has_value());
    EXPECT_TRUE(nearRel(*r.imax, 0.3 * le / (kMu0Ref * 100), 1e-12));
    // The gap dominates: without it the inductance is many times larger.
    rm10.gap = 0;
    EXPECT_GT(coredCoil(rm10).inductance, 20 * r.inductance);
}

TEST(CoredFormulas, PathAndSectionModes) {
    struct Case {
        const char* what;
        PathMode path;
        SectionMode section;
        double k, q0, q1, q2;
        double length, area;
    };
    const Case cases[] = {
        {"path length, width by thickness in cm", PathMode::PathLength, SectionMode::WidthThickness, 0.01, 5, 0.4, 0.5,
         0.05, 0.004 * 0.005},
        {"ring of mean diameter 20 mm, round section 6 mm", PathMode::MeanDiameter, SectionMode::Diameter, 0.001, 20,
         6, 0, kPiRef * 0.02, kPiRef * 0.006 * 0.006 / 4},
        {"area in the square of the unit: 2 cm^2", PathMode::PathLength, SectionMode::Area, 0.01, 10, 2, 0, 0.1,
         2e-4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CoredInput in = ring(c.path, c.section);
        in.k = c.k, in.q0 = c.q0, in.q1 = c.q1, in.q2 = c.q2, in.mu = 1000, in.turns = 10;
        EXPECT_TRUE(nearRel(effectiveLength(in), c.length / 1000, 1e-12));
        EXPECT_TRUE(nearRel(crossSection(in), c.area, 1e-12));
    }
}

TEST(CoredFormulas, KnownAlGivesNoCurrent) {
    CoredInput in = ring(PathMode::KnownAl, SectionMode::WidthThickness);
    in.q0 = 100, in.turns = 10;  // Al 100 µH per turn squared
    const CoredResult r = coredCoil(in);
    EXPECT_TRUE(nearRel(r.inductance, 0.01, 1e-12));
    EXPECT_FALSE(r.imax.has_value());
}

TEST(ResultTexts, UnitByMagnitude) {
    struct Case {
        double henries;
        const char* air;
        const char* cored;
    };
    const Case cases[] = {
        {999e-9, "999.000000(нГн)", "L=999.000000 (нГн)"},
        {1e-6, "1.000000(мкГн)", "L=1.000000 (мкГн)"},
        {1.2694613e-6, "1.269461(мкГн)", "L=1.269461 (мкГн)"},
        {0.001, "1.000000(мГн)", "L=1.000000 (мГн)"},
        {0.5, "500.000000(мГн)", "L=500.000000 (мГн)"},
        {1, "1.000000(Гн)", "L=1.000000 (Гн)"},
        {-2e-3, "-2000000.000000(нГн)", "L=-2000000.000000 (нГн)"},
        {std::numeric_limits<double>::infinity(), "inf(Гн)", "L=inf (Гн)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.henries);
        EXPECT_EQ(airCoreText(c.henries), c.air);
        EXPECT_EQ(coredInductanceText(c.henries), c.cored);
    }
}

TEST(ResultTexts, CurrentInMilliampsBelowOneAmpAndDashesWithoutOne) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        std::optional<double> amperes;
        const char* text;
    };
    const Case cases[] = {
        {0.5, "500.000000(mA)"}, {1, "1.000000(A)"},   {12.25, "12.250000(A)"}, {0, "--"},
        {-1, "--"},              {nan, "--"},          {std::nullopt, "--"},
    };
    for (const Case& c : cases) EXPECT_EQ(imaxText(c.amperes), c.text);
}

TEST(ResultTexts, HugeValuesAreWrittenWhole) {
    // "%f" of 1e294 has 295 digits before the point: nothing may be cut off.
    for (const std::string& text : {airCoreText(1e294), coredInductanceText(1e294), imaxText(1e300)}) {
        SCOPED_TRACE(text);
        const size_t start = text.find_first_of("0123456789");
        const size_t point = text.find('.');
        ASSERT_NE(point, std::string::npos);
        EXPECT_GE(point - start, 295u);
        EXPECT_EQ(text.substr(point, 7), ".000000");
        EXPECT_TRUE(text.back() == ')');
        EXPECT_TRUE(nearRel(qv::readDouble(text.substr(start)), text.find("(A)") != std::string::npos ? 1e300 : 1e294,
                            1e-12));
    }
}

}  // namespace
