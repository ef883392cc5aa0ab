// The capacitance and inductance formulas of the "C and L" tab against the
// physics of each arrangement, their conditions and their result texts.

#include "coils/cand_l_formulas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "coils/cand_l_ids.h"
#include "core/text_format.h"

namespace {

using qv::coils::Arrangement;
using qv::coils::Shape;
namespace msg = qv::coils::cand_l_messages;

const double kPi = 3.141592653589793;
const double kE0 = 8.85e-12;
const double kMu0 = 4 * kPi * 1e-7;

bool nearRel(double actual, double expected, double rel) {
    return std::fabs(actual - expected) <= rel * std::fabs(expected);
}

// ---- Capacitance -------------------------------------------------------------------------

struct CapacitanceCase {
    const char* what;
    Arrangement arrangement;
    std::array<double, 3> d;  // metres
    double epsilon;
    double expected;  // farads, from the field theory of the arrangement
    double tolerance;  // relative; above 0 where the formula is the thin-wire limit
};

TEST(CandLCapacitance, MatchesThePhysicsOfEachArrangement) {
    const CapacitanceCase cases[] = {
        {"plates 10 cm square, 1 mm apart", Arrangement::Plates, {1e-3, 0.1, 0.1}, 1, kE0 * 0.01 / 1e-3, 1e-12},
        {"plates in a dielectric of 4", Arrangement::Plates, {2e-3, 0.05, 0.2}, 4, kE0 * 4 * 0.01 / 2e-3, 1e-12},
        // 4 pi e0 e R for a sphere of radius R.
        {"sphere of 1 m", Arrangement::Sphere, {1, 0, 0}, 1, 4 * kPi * kE0 * 0.5, 1e-12},
        {"sphere in water", Arrangement::Sphere, {0.02, 0, 0}, 81, 4 * kPi * kE0 * 81 * 0.01, 1e-12},
        // 2 pi e0 e L / ln(b/a) for coaxial cylinders.
        {"coaxial 1/3.5 mm, 2 m", Arrangement::Coaxial, {1e-3, 3.5e-3, 2}, 2.3,
         2 * kPi * kE0 * 2.3 * 2 / std::log(3.5), 1e-12},
        // 4 pi e0 e r1 r2 / (r2 - r1) for concentric spheres.
        {"spheres of 10 and 30 cm", Arrangement::Spherical, {0.1, 0.3, 0}, 1,
         4 * kPi * kE0 * 0.05 * 0.15 / 0.1, 1e-12},
        // A wire of radius r with its axis at height h over a plane: 2 pi e0 e L / acosh(h / r).
        {"wire 1 mm at 10 mm, 1 m", Arrangement::WireOverPlane, {1e-3, 10e-3, 1}, 1,
         2 * kPi * kE0 / std::acosh(10.0 / 0.5), 1e-3},
        {"wire 2 mm at 1 m, 5 m", Arrangement::WireOverPlane, {2e-3, 1, 5}, 3,
         2 * kPi * kE0 * 3 * 5 / std::acosh(1.0 / 1e-3), 1e-6},
        // Two wires of radius r, axes d apart: pi e0 e L / acosh(d / 2r).
        {"two wires 1 mm, 10 cm apart", Arrangement::TwoWires, {1e-3, 0.1, 1}, 1,
         kPi * kE0 / std::acosh(100.0), 1e-4},
    };
    for (const CapacitanceCase& c : cases) {
        std::optional<double> farads = qv::coils::capacitance(c.arrangement, c.d, c.epsilon);
        ASSERT_TRUE(farads.has_value()) << c.what;
        EXPECT_TRUE(nearRel(*farads, c.expected, c.tolerance)) << c.what << ": " << *farads << " vs " << c.expected;
    }
}

TEST(CandLCapacitance, BrokenConditionsGiveNoCapacitance) {
    const struct {
        const char* what;
        Arrangement arrangement;
        std::array<double, 3> d;
    } cases[] = {
        {"plates touching", Arrangement::Plates, {0, 1, 1}},
        {"plates a negative distance apart", Arrangement::Plates, {-1, 1, 1}},
        {"sphere of no size", Arrangement::Sphere, {0, 1, 1}},
        {"coaxial with d = D", Arrangement::Coaxial, {2, 2, 1}},
        {"coaxial with d > D", Arrangement::Coaxial, {3, 2, 1}},
        {"coaxial of no length", Arrangement::Coaxial, {1, 2, 0}},
        {"coaxial without inner cylinder", Arrangement::Coaxial, {0, 2, 1}},
        {"spheres with d = D", Arrangement::Spherical, {2, 2, 0}},
        {"spheres with d > D", Arrangement::Spherical, {3, 2, 0}},
        {"wire touching the plane", Arrangement::WireOverPlane, {2, 1, 1}},
        {"wire of no length", Arrangement::WireOverPlane, {1, 2, 0}},
        {"wire of no size", Arrangement::WireOverPlane, {0, 2, 1}},
        {"two wires touching", Arrangement::TwoWires, {1, 1, 1}},
        {"two wires overlapping", Arrangement::TwoWires, {2, 1, 1}},
        {"two wires of no length", Arrangement::TwoWires, {1, 2, 0}},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(qv::coils::capacitance(c.arrangement, c.d, 1).has_value()) << c.what;
    // Just inside the conditions there is a capacitance.
    EXPECT_TRUE(qv::coils::capacitance(Arrangement::WireOverPlane, {2, 1.0001, 1}, 1).has_value());
    EXPECT_TRUE(qv::coils::capacitance(Arrangement::TwoWires, {1, 1.0001, 1}, 1).has_value());
}

TEST(CandLCapacitance, ResultTextIsTwoDigitsOfPicofaradsInEightCharacters) {
    const struct {
        std::optional<double> farads;
        const char* text;
    } cases[] = {
        {8.85e-15, "  0.0089"},
        {2 * kPi * 8.85e-12, "      56"},
        {166e-12, "1.7e+002"},
        {1.5e-19, "1.5e-007"},
        {std::nullopt, "--"},
        {0.0, "       0"},
        // Far beyond any field width: the whole text, never cut.
        {5e289, "  5e+301"},
        {std::numeric_limits<double>::infinity(), "     inf"},
    };
    for (const auto& c : cases) EXPECT_EQ(qv::coils::capacitanceText(c.farads), c.text);
}

// ---- Inductance --------------------------------------------------------------------------

struct InductanceCase {
    const char* what;
    Shape shape;
    std::array<double, 4> d;  // metres
    double expected;          // henries
    double tolerance;         // relative
};

TEST(CandLInductance, MatchesTheTextbookLimitsOfEachShape) {
    const double r = 0.5e-3;
    const InductanceCase cases[] = {
        // A straight wire of radius r, l >> r, with its internal inductance:
        // (mu0 l / 2 pi) (ln(2l/r) - 3/4), to within the order of r/l.
        {"round wire 1 mm, 1 m", Shape::RoundWire, {1e-3, 1}, 2e-7 * (std::log(2 / r) - 0.75), 1e-4},
        {"round wire 0.1 mm, 10 cm", Shape::RoundWire, {1e-4, 0.1}, 2e-8 * (std::log(0.2 / 5e-5) - 0.75), 1e-4},
        // A flat bar (Rosa): 2e-7 l (ln(2l/(a+b)) + 1/2 + 0.2235 (a+b)/l).
        {"bar 10 x 1 mm, 1 m", Shape::RectangularWire, {10e-3, 1e-3, 1},
         2e-7 * (std::log(2 / 11e-3) + 0.5 + 0.2235 * 11e-3), 1e-5},
        // Two parallel wires, axes H apart, external flux: (mu0 / pi) l acosh(H / D).
        {"wire line 1 mm, 5 mm apart, 2 m", Shape::RoundWireLine, {1e-3, 5e-3, 2},
         kMu0 / kPi * 2 * std::acosh(5.0), 1e-12},
        {"wire line 1 mm, 1.1 mm apart", Shape::RoundWireLine, {1e-3, 1.1e-3, 1}, kMu0 / kPi * std::acosh(1.1), 1e-12},
        // A coaxial line with a thin shield: (mu0 / 2 pi) ln(d1/d0) + mu0 / 8 pi per metre.
        {"coaxial 1/5 mm, thin shield, 3 m", Shape::CoaxialLine, {1e-3, 5e-3, 5.0001e-3, 3},
         3 * (kMu0 / 2 / kPi * std::log(5.0) + kMu0 / 8 / kPi), 1e-4},
        // A circular loop of radius R, R >> r, with its internal inductance: mu0 R (ln(8R/r) - 7/4).
        {"loop of 10 cm, wire 1 mm", Shape::RoundLoopOfRoundWire, {1e-3, 0.2},
         kMu0 * 0.1 * (std::log(0.8 / r) - 1.75), 1e-5},
        // A rectangular loop of thin wire (Grover): within the fit's few per cent.
        {"square loop of 10 cm, wire 1 mm", Shape::RectangularLoopOfRoundWire, {0.1, 0.1, 1e-3},
         4e-7 * (0.2 * std::log(4 * 0.01 / 1e-3) - 0.2 * std::log(0.1 + std::sqrt(0.02)) - 1.75 * 0.2 +
                 2 * std::sqrt(0.02) + 0.5e-3),
         0.03},
    };
    for (const InductanceCase& c : cases) {
        const qv::coils::InductanceResult result = qv::coils::inductance(c.shape, c.d);
        EXPECT_EQ(result.message, nullptr) << c.what;
        EXPECT_TRUE(nearRel(result.henries, c.expected, c.tolerance))
            << c.what << ": " << result.henries << " vs " << c.expected;
    }
}

// The empirical fits of the bar line and of the loop of rectangular wire, by
// their published coefficients.
TEST(CandLInductance, EmpiricalFitsGiveTheirPublishedValues) {
    const InductanceCase cases[] = {
        {"square bars 1 mm, 10 cm apart", Shape::RectangularBarLine, {1e-3, 1e-3, 0.1, 1}, 2.075402041854528e-06,
         1e-9},
        {"bars 1 x 2 mm (A < B), 5 cm apart", Shape::RectangularBarLine, {1e-3, 2e-3, 0.05, 1}, 1.63588399238465e-06,
         1e-9},
        {"bars 4 x 1 mm (A > B), 20 cm apart", Shape::RectangularBarLine, {4e-3, 1e-3, 0.2, 1},
         1.9860920497785366e-06, 1e-9},
        {"strips 10 x 1 mm, 2 mm apart", Shape::RectangularBarLine, {10e-3, 1e-3, 2e-3, 1}, 7.338006030115598e-08,
         1e-9},
        {"loop of 10 cm, 1 x 1 mm wire", Shape::RoundLoopOfRectangularWire, {1e-3, 1e-3, 0.1},
         2.4850130845680557e-07, 1e-9},
        {"loop of 5 cm, 2 x 1 mm wire", Shape::RoundLoopOfRectangularWire, {2e-3, 1e-3, 0.05},
         1.0949517037558671e-07, 1e-9},
    };
    for (const InductanceCase& c : cases) {
        const qv::coils::InductanceResult result = qv::coils::inductance(c.shape, c.d);
        EXPECT_TRUE(nearRel(result.henries, c.expected, c.tolerance))
            << c.what << ": " << qv::format("%.17g", result.henries);
    }
    // The bar-section correction of square bars is ln 1.25; the proximity term of
    // far bars vanishes.
    EXPECT_NEAR(qv::coils::barLineKappa(1, 1), 0.2235178909913083, 1e-12);
    EXPECT_NEAR(qv::coils::barLineDelta(1, 1, 1e4), 0, 1e-12);
}

// Inductance, like every geometric quantity of its kind, grows in proportion
// to the size when every dimension is scaled alike; a line's inductance grows
// in proportion to its length.
TEST(CandLInductance, ScalesWithSizeAndLineLength) {
    const struct {
        Shape shape;
        std::array<double, 4> d;
    } cases[] = {
        {Shape::RoundWire, {1e-3, 0.5}},
        {Shape::RectangularWire, {3e-3, 1e-3, 0.5}},
        {Shape::RoundWireLine, {1e-3, 4e-3, 0.5}},
        {Shape::RectangularBarLine, {3e-3, 1e-3, 4e-3, 0.5}},
        {Shape::RectangularBarLine, {1e-3, 3e-3, 4e-3, 0.5}},
        {Shape::CoaxialLine, {1e-3, 4e-3, 5e-3, 0.5}},
        {Shape::RoundLoopOfRoundWire, {1e-3, 0.05}},
        {Shape::RoundLoopOfRectangularWire, {2e-3, 1e-3, 0.05}},
        {Shape::RectangularLoopOfRoundWire, {0.05, 0.08, 1e-3}},
    };
    for (const auto& c : cases) {
        const double base = qv::coils::inductance(c.shape, c.d).henries;
        std::array<double, 4> scaled = c.d;
        for (double& x : scaled) x *= 10;
        EXPECT_TRUE(nearRel(qv::coils::inductance(c.shape, scaled).henries, 10 * base, 1e-9))
            << static_cast<int>(c.shape);
    }
    // The lines: only the length doubled.
    const struct {
        Shape shape;
        std::array<double, 4> d;
        size_t lengthIndex;
    } lines[] = {
        {Shape::RoundWireLine, {1e-3, 4e-3, 0.5}, 2},
        {Shape::RectangularBarLine, {3e-3, 1e-3, 4e-3, 0.5}, 3},
        {Shape::CoaxialLine, {1e-3, 4e-3, 5e-3, 0.5}, 3},
    };
    for (const auto& line : lines) {
        std::array<double, 4> doubled = line.d;
        doubled[line.lengthIndex] *= 2;
        EXPECT_DOUBLE_EQ(qv::coils::inductance(line.shape, doubled).henries,
                         2 * qv::coils::inductance(line.shape, line.d).henries)
            << static_cast<int>(line.shape);
    }
}

TEST(CandLInductance, BrokenConditionsGiveTheirMessageAndNoInductance) {
    const struct {
        const char* what;
        Shape shape;
        std::array<double, 4> d;
        const char* message;
    } cases[] = {
        {"wires touching", Shape::RoundWireLine, {1e-3, 1e-3, 1}, msg::kMustBeHOverD},
        {"wires overlapping", Shape::RoundWireLine, {2e-3, 1e-3, 1}, msg::kMustBeHOverD},
        {"bars touching", Shape::RectangularBarLine, {1e-3, 2e-3, 2e-3, 1}, msg::kMustBeHOverB},
        {"bars overlapping", Shape::RectangularBarLine, {1e-3, 3e-3, 2e-3, 1}, msg::kMustBeHOverB},
        {"loop as thick as it is wide", Shape::RoundLoopOfRectangularWire, {1e-3, 0.1, 0.1}, msg::kMustBeDOverB},
        {"loop thicker than wide", Shape::RoundLoopOfRectangularWire, {1e-3, 0.2, 0.1}, msg::kMustBeDOverB},
    };
    for (const auto& c : cases) {
        const qv::coils::InductanceResult result = qv::coils::inductance(c.shape, c.d);
        ASSERT_NE(result.message, nullptr) << c.what;
        EXPECT_STREQ(result.message, c.message) << c.what;
        EXPECT_EQ(result.henries, 0) << c.what;
        EXPECT_FALSE(result.note.has_value()) << c.what << ": the note keeps its text";
    }
}

TEST(CandLInductance, NoteTellsWhenWideStripsAreTooClose) {
    const struct {
        const char* what;
        std::array<double, 4> d;
        const char* note;
    } cases[] = {
        {"A/H = 10", {20e-3, 1e-3, 2e-3, 1}, msg::kOutOfRange},
        {"A/H = 9 exactly", {18e-3, 1e-3, 2e-3, 1}, ""},
        {"A/H = 5", {10e-3, 1e-3, 2e-3, 1}, ""},
        // Tall bars (A <= B) use the other fit, which has no range note.
        {"A < B, B/H near 1", {1e-3, 19e-3, 20e-3, 1}, ""},
    };
    for (const auto& c : cases) {
        const qv::coils::InductanceResult result = qv::coils::inductance(Shape::RectangularBarLine, c.d);
        ASSERT_TRUE(result.note.has_value()) << c.what;
        EXPECT_EQ(*result.note, c.note) << c.what;
        EXPECT_EQ(result.message, nullptr) << c.what;
    }
    // Out of its range the result is still computed.
    EXPECT_GT(qv::coils::inductance(Shape::RectangularBarLine, {20e-3, 1e-3, 2e-3, 1}).henries, 0);
    // Every other shape clears the note.
    const qv::coils::InductanceResult wire = qv::coils::inductance(Shape::RoundWire, {1e-3, 1});
    ASSERT_TRUE(wire.note.has_value());
    EXPECT_EQ(*wire.note, "");
}

TEST(CandLInductance, ResultTextPicksItsUnitByMagnitude) {
    const struct {
        double henries;
        const char* text;
    } cases[] = {
        {0, "0 (нГн)"},
        {12.5e-9, "12.5 (нГн)"},
        {0.99999e-6, "1000 (нГн)"},
        {1e-6, "1 (мкГн)"},
        {1.5089e-6, "1.509 (мкГн)"},
        {999e-6, "999 (мкГн)"},
        {1e-3, "1 (мГн)"},
        {0.25, "250 (мГн)"},
        {1, "1 (Гн)"},
        {1234.4, "1234 (Гн)"},
        {2e20, "2e+020 (Гн)"},
        {-3e-9, "-3 (нГн)"},
        {1e-20, "1e-011 (нГн)"},
    };
    for (const auto& c : cases) EXPECT_EQ(qv::coils::inductanceText(c.henries), c.text) << c.henries;
}

}  // namespace
