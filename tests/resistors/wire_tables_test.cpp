/*
 * Checks the unit scales and the material table that wire calculations draw on. Shown values go
 * through toSI into internal units and back through fromSI, then the captions are compared in
 * selector order, and last comes the material lookup with indexes outside its table.
 */
#include "resistors/wire_tables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace qv::resistors;

TEST(WireUnits, ShownValuesBecomeInternalUnits) {
    // Internal units: diameter mm, length m, resistance Ohm, duration s.
    struct Case {
        const qv::UnitScale& scale;
        int item;
        double shown, internal;
        double relative = 1e-12;  // the gauge table is known to four digits
    };
    // Diameter in mm of a circle of 2 mm^2: sqrt(8 / pi) = 1.596.
    const double root = std::sqrt(4 * 2 / 3.141592653589793);
    const Case cases[] = {
        {crossSectionScale(), 0, 2, 2},
        {crossSectionScale(), 1, 2, 50.8},
        {crossSectionScale(), 2, 2, root},
        {crossSectionScale(), 3, 18.203915, 1},
        // AWG 10 is 2.588 mm, AWG 24 is 0.511 mm across.
        {crossSectionScale(), 3, 10, 2.588, 1e-3},
        {crossSectionScale(), 3, 24, 0.511, 1e-3},
        {lengthScale(), 0, 2, 0.002},
        {lengthScale(), 1, 2, 0.02},
        {lengthScale(), 2, 2, 2},
        {lengthScale(), 3, 2, 2000},
        {lengthScale(), 4, 2, 0.0508},
        {lengthScale(), 5, 2, 0.6096},
        {resistanceScale(), 0, 2, 0.002},
        {resistanceScale(), 1, 2, 2},
        {resistanceScale(), 2, 2, 2000},
        {resistanceScale(), 3, 2, 2e6},
        {pulseScale(), 0, 2, 2e-9},
        {pulseScale(), 1, 2, 2e-6},
        {pulseScale(), 2, 2, 2e-3},
        {pulseScale(), 3, 2, 2},
    };
    for (const Case& c : cases) {
        // The tolerance scales with the expected value, since the table runs from 2e-9 to 2e6 and
        // no single absolute limit would suit both ends.
        EXPECT_NEAR(c.scale.toSI(c.shown, c.item), c.internal, c.relative * c.internal)
            << c.scale.captions()[static_cast<size_t>(c.item)];
        // And back again: the quantity shown in the same unit is the number typed.
        EXPECT_NEAR(c.scale.fromSI(c.scale.toSI(c.shown, c.item), c.item), c.shown, 1e-12 * c.shown)
            << c.scale.captions()[static_cast<size_t>(c.item)];
    }
}

TEST(WireUnits, SelectorsListTheirItemsInOrder) {
    struct Case {
        std::vector<std::string> actual, expected;
    };
    const Case cases[] = {
        {crossSectionScale().captions(), {"Диаметр: мм", "Диаметр: дюйм", "Площадь: мм^2", "Площадь: AWG(USA)"}},
        {lengthScale().captions(), {"мм", "см", "м", "км", "дюйм", "фут"}},
        {resistanceScale().captions(), {"мОм", "Ом", "кОм", "МОм"}},
        {pulseScale().captions(), {"нсек", "мксек", "мсек", "сек"}},
    };
    for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected);
}

TEST(WireMaterials, IndexOutsideTheTableIsCopper) {
    // One below the first index, the first past the last entry 5, and one far outside.
    for (int index : {-1, 6, 1000}) EXPECT_STREQ(wireMaterialAt(index).name, "Медь") << index;
    EXPECT_STREQ(wireMaterialAt(5).name, "Нихром");
    EXPECT_EQ(wireMaterialAt(5).resistivity, 1.05e-6);
}

}  // namespace
