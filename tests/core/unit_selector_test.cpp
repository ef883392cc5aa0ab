/*
 * Checks the free functions behind the unit combos: item captions with their multipliers, the
 * integer power they build on, the Latin suffixes for sweep files, and the phase conversions
 * between radians and degrees. The functions are called directly with a kind and an index, so the
 * tests share no state and can run in any order.
 */
#include "core/unit_selector.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>

namespace {

using qv::UnitKind;

TEST(UnitSelector, ItemsAndMultipliers) {
    struct Case {
        UnitKind kind;
        std::vector<std::string> items;
        std::vector<double> multipliers;
    };
    const Case cases[] = {
        {UnitKind::Inductance, {"нГн", "мкГн", "мГн", "Гн"}, {1e-9, 1e-6, 1e-3, 1}},
        {UnitKind::Capacitance, {"пФ", "нФ", "мкФ", "мФ", "Ф"}, {1e-12, 1e-9, 1e-6, 1e-3, 1}},
        {UnitKind::Resistance, {"мОм", "Ом", "кОм", "МОм"}, {1e-3, 1, 1e3, 1e6}},
        {UnitKind::Frequency, {"mГц", "Гц", "кГц", "МГц"}, {1e-3, 1, 1e3, 1e6}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(qv::unitItems(c.kind), c.items);
        // The tolerance scales with the multiplier, since a fixed one would be meaningless across
        // 1e-12 to 1e6. 1e-15 of the value leaves room for a few rounding steps.
        for (size_t i = 0; i < c.multipliers.size(); ++i)
            EXPECT_NEAR(qv::unitMultiplier(c.kind, static_cast<int>(i)), c.multipliers[i], 1e-15 * c.multipliers[i])
                << c.items[i];
    }
    // The first frequency item starts with a Latin m.
    EXPECT_EQ(qv::unitItems(UnitKind::Frequency)[0][0], 'm');
    // A combo without a selection reports -1: one step below the first item.
    EXPECT_NEAR(qv::unitMultiplier(UnitKind::Resistance, -1), 1e-6, 1e-21);
}

TEST(UnitSelector, IntegerPower) {
    struct Case {
        double base;
        int exponent;
        double expected;
    };
    // The rows cover a zero exponent, negative exponents, and a negative base that keeps its sign
    // under an odd power. 10^308 lies close below the largest double, so the calculation must
    // reach it without overflowing on the way.
    const Case cases[] = {{1000, 0, 1}, {1000, 1, 1000}, {1000, 3, 1e9}, {1000, -2, 1e-6},
                          {2, 10, 1024}, {-3, 3, -27}, {2, -1, 0.5}, {10, 308, 1e308}};
    for (const Case& c : cases)
        EXPECT_NEAR(qv::integerPower(c.base, c.exponent), c.expected, 1e-14 * std::fabs(c.expected))
            << c.base << "^" << c.exponent;
    // The extreme exponent neither overflows the loop counter nor hangs.
    EXPECT_EQ(qv::integerPower(2, INT32_MIN), 0.0);
    EXPECT_TRUE(std::isinf(qv::integerPower(2, INT32_MAX)));
}

// The index means the same step as in the combo, but the file text is Latin where the combo shows
// Cyrillic units.
TEST(UnitSelector, SweepFileSuffixes) {
    const char* frequency[] = {"(mHz)", "(Hz)", "(kHz)", "(MHz)"};
    const char* resistance[] = {"(mOm)", "(Om)", "(kOm)", "(MOm)"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(qv::sweepFileUnitSuffix(UnitKind::Frequency, i), frequency[i]);
        EXPECT_EQ(qv::sweepFileUnitSuffix(UnitKind::Resistance, i), resistance[i]);
    }
    EXPECT_EQ(qv::sweepFileUnitSuffix(UnitKind::Frequency, 4), "");
    EXPECT_EQ(qv::sweepFileUnitSuffix(UnitKind::Resistance, -1), "");
    EXPECT_EQ(qv::sweepFilePhaseSuffix(qv::kPhaseRadians), "(Rad)");
    EXPECT_EQ(qv::sweepFilePhaseSuffix(qv::kPhaseDegrees), "(Grad)");
}

// phaseInUnit takes radians and the wanted unit. convertShownPhase takes a number already on
// display: true turns radians into degrees, so 1.571 becomes 90.0117, and false goes the other
// way.
TEST(UnitSelector, PhaseConversions) {
    EXPECT_DOUBLE_EQ(qv::phaseInUnit(M_PI / 4, qv::kPhaseDegrees), 45);
    EXPECT_DOUBLE_EQ(qv::phaseInUnit(-M_PI / 2, qv::kPhaseDegrees), -90);
    EXPECT_DOUBLE_EQ(qv::phaseInUnit(0.7, qv::kPhaseRadians), 0.7);
    EXPECT_NEAR(qv::convertShownPhase(1.571, true), 90.0117, 1e-4);
    EXPECT_NEAR(qv::convertShownPhase(90, false), M_PI / 2, 1e-15);
    // There and back gives the value again.
    for (double v : {-3.0, -0.1, 0.0, 1.2345, 2.9})
        EXPECT_NEAR(qv::convertShownPhase(qv::convertShownPhase(v, true), false), v, 1e-15);
}

}  // namespace
