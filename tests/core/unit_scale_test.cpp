/*
 * Checks how a UnitScale turns a number shown in some unit into its SI value and back, against
 * values worked out by plain arithmetic. Two kinds of scale run through the tests: power scales,
 * whose factor follows from the item's index, and listed scales, whose items divide, multiply or
 * call a pair of functions. Tolerances are used where rounding may differ, exact equality where
 * the floating-point operation itself is the contract. Later tests cover indexes outside the
 * table, an empty scale and the captions.
 */
#include "core/unit_scale.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "core/unit_selector.h"

namespace {

using qv::UnitItem;
using qv::UnitScale;

// The offset is a whole 273, and the expected values below count on it: 0 Kelvin is -273 Celsius,
// and 32 Fahrenheit is 273 Kelvin.
double celsiusFromKelvin(double k) { return k - 273; }
double kelvinFromCelsius(double c) { return c + 273; }
double celsiusFromFahrenheit(double f) { return (f - 32) * 0.5555555555555556; }
double fahrenheitFromCelsius(double c) { return c * 9 / 5 + 32; }
double identity(double v) { return v; }

// Temperatures with Celsius as the base unit, offsets and all.
const UnitScale& temperatures() {
    // The first function of an item leads to the base unit and the second leads back; swapped, 212
    // Fahrenheit would give 413.6 instead of 100. The static scale is built on the first call and
    // lives until the program ends, so table rows can refer to it.
    static const UnitScale scale = UnitScale::items({UnitItem::converted("Цельсия", identity, identity),
                                                     UnitItem::converted("Кельвина", celsiusFromKelvin, kelvinFromCelsius),
                                                     UnitItem::converted("Фаренгейта", celsiusFromFahrenheit,
                                                                         fahrenheitFromCelsius)});
    return scale;
}

// Lengths in metres: divisions for the metric units, factors for the others.
const UnitScale& lengths() {
    // A dividedBy item reaches metres by division, so 250 мм is 250 / 1000 = 0.25, and goes back
    // by multiplication. The order matters because the tests pick units by index: 0 is мм and 5 is
    // фут.
    static const UnitScale scale = UnitScale::items({UnitItem::dividedBy("мм", 1000), UnitItem::dividedBy("см", 100),
                                                     UnitItem::times("м", 1), UnitItem::times("км", 1000),
                                                     UnitItem::times("дюйм", 0.0254), UnitItem::times("фут", 0.3048)});
    return scale;
}

TEST(UnitScale, ConvertsShownValuesToSIAndBack) {
    // The second argument is the power of 1000 that belongs to item 0. With -4, pF is 1000^-4 =
    // 1e-12 and uF at index 2 is 1000^-2 = 1e-6.
    const UnitScale rcResistance = UnitScale::powersOf1000({"Om", "кOm", "МOm"}, 0);
    const UnitScale rcCapacitance = UnitScale::powersOf1000({"pF", "nF", "uF"}, -4);
    const UnitScale rlInductance = UnitScale::powersOf1000({"uG", "mG", "G"}, -2);
    struct Case {
        const char* what;
        const UnitScale& scale;
        int index;
        double shown;
        double si;
    };
    const Case cases[] = {
        {"1 кOm", rcResistance, 1, 1, 1e3},
        {"2.2 МOm", rcResistance, 2, 2.2, 2.2e6},
        {"10 pF", rcCapacitance, 0, 10, 10e-12},
        {"3.3 uF", rcCapacitance, 2, 3.3, 3.3e-6},
        {"1 mG", rlInductance, 1, 1, 1e-3},
        {"1 G", rlInductance, 2, 1, 1},
        {"250 мм", lengths(), 0, 250, 0.25},
        {"3 см", lengths(), 1, 3, 0.03},
        {"1.5 км", lengths(), 3, 1.5, 1500},
        {"1 дюйм", lengths(), 4, 1, 0.0254},
        {"10 фут", lengths(), 5, 10, 3.048},
        {"100 Цельсия", temperatures(), 0, 100, 100},
        {"0 Кельвина", temperatures(), 1, 0, -273},
        {"212 Фаренгейта", temperatures(), 2, 212, 100},
        {"32 Фаренгейта", temperatures(), 2, 32, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The absolute part of the tolerance matters when the expected value is 0, as for 32
        // Fahrenheit, where a purely relative one would leave no room for rounding.
        EXPECT_NEAR(c.scale.toSI(c.shown, c.index), c.si, 1e-12 * std::fabs(c.si) + 1e-12);
        // And back: the SI value is shown as the number typed.
        EXPECT_NEAR(c.scale.fromSI(c.si, c.index), c.shown, 1e-12 * std::fabs(c.shown) + 1e-12);
    }
}

// A change of unit is toSI with the old index, then fromSI with the new one. For 32 Fahrenheit to
// Kelvin that is (32 - 32) * 5/9 = 0 Celsius, then 0 + 273 = 273.
TEST(UnitScale, ChangingTheUnitConvertsBetweenThemThroughSI) {
    struct Case {
        const UnitScale& scale;
        int from;
        int to;
        double value;
        double expected;
    };
    const Case cases[] = {
        {lengths(), 2, 5, 1, 3.280839895013123},  // 1 m in feet
        {lengths(), 4, 0, 1, 25.4},               // 1 inch in millimetres
        {temperatures(), 0, 2, 100, 212},
        {temperatures(), 1, 0, 0, -273},
        {temperatures(), 2, 1, 32, 273},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(c.scale.fromSI(c.scale.toSI(c.value, c.from), c.to), c.expected, 1e-9)
            << c.scale.captions()[static_cast<size_t>(c.from)] << " -> "
            << c.scale.captions()[static_cast<size_t>(c.to)];
}

// The assertion comes first because the rest depends on it: if both forms were equal for 0.9, the
// exact comparisons could not tell division from multiplication.
TEST(UnitScale, DivisionItemsDivideRatherThanMultiplyByTheReciprocal) {
    // 0.9 / 1000 and 0.9 * 0.001 differ in the last bit; a table that
    // divides must give the quotient itself.
    ASSERT_NE(0.9 / 1000, 0.9 * 0.001);
    EXPECT_EQ(lengths().toSI(0.9, 0), 0.9 / 1000);
    EXPECT_EQ(lengths().fromSI(0.0003, 0), 0.0003 * 1000);
}

// Exact equality needs the expected factor formed in the same order: the power first, then times
// the base. The index runs from -2 to 7 over five items, so the rule is checked on both sides of
// the list. With first exponent -4, index 2 gives 1000^-2 = 1e-6.
TEST(UnitScale, PowersOf1000AreBitIdenticalToTheIntegerPowerRule) {
    struct Case {
        int firstExponent;
        double base;
    };
    const Case cases[] = {{0, 1e-9}, {0, 1e-12}, {0, 1e-3}, {-4, 1}, {-2, 1}, {-3, 1}, {0, 1}};
    for (const Case& c : cases) {
        const UnitScale scale = UnitScale::powersOf1000({"a", "b", "c", "d", "e"}, c.firstExponent, c.base);
        for (int i = -2; i < 8; ++i) {
            const double factor = qv::integerPower(1000, i + c.firstExponent) * c.base;
            EXPECT_EQ(scale.multiplier(i), factor) << c.firstExponent << " " << i;
            EXPECT_EQ(scale.toSI(1.7, i), 1.7 * factor);
            // Going back divides by the same factor; multiplying by its reciprocal could differ in
            // the last bit.
            EXPECT_EQ(scale.fromSI(1.7, i), 1.7 / factor);
        }
    }
    // The selectors of the LCR tabs keep their multipliers exactly.
    for (qv::UnitKind kind : {qv::UnitKind::Inductance, qv::UnitKind::Capacitance, qv::UnitKind::Resistance,
                              qv::UnitKind::Frequency}) {
        // 1000^0 is 1, so the multiplier at index 0 is the base itself.
        const double base = qv::unitMultiplier(kind, 0);
        for (int i = -1; i < 6; ++i) EXPECT_EQ(qv::unitMultiplier(kind, i), qv::integerPower(1000, i) * base);
    }
}

TEST(UnitScale, AnIndexOutsideTheTableIsDefined) {
    // A power scale follows its rule beyond its items, even at the ends of int.
    const UnitScale power = UnitScale::powersOf1000({"Om", "кOm", "МOm"}, 0);
    EXPECT_EQ(power.multiplier(-1), 0.001);
    EXPECT_EQ(power.multiplier(3), 1e9);
    EXPECT_EQ(power.multiplier(INT_MIN), 0.0);
    EXPECT_TRUE(std::isinf(power.multiplier(INT_MAX)));
    // INT_MIN plus -4 does not fit in an int. The sum of index and first exponent must not wrap
    // round to a huge positive power, which would give infinity instead of 0.
    const UnitScale shifted = UnitScale::powersOf1000({"pF"}, -4);
    EXPECT_EQ(shifted.multiplier(INT_MIN), 0.0);
    EXPECT_EQ(shifted.multiplier(INT_MAX), qv::integerPower(1000, INT_MAX));

    // A listed scale takes its nearest item.
    struct Case {
        int index;
        double metres;  // of 0.5 shown
    };
    // The listed scale has indexes 0 to 5, so -1 and INT_MIN land on мм, while 6 and INT_MAX land
    // on фут.
    const Case cases[] = {{-1, 0.5 / 1000}, {INT_MIN, 0.5 / 1000}, {6, 0.5 * 0.3048}, {INT_MAX, 0.5 * 0.3048}};
    for (const Case& c : cases) EXPECT_EQ(lengths().toSI(0.5, c.index), c.metres) << c.index;
    EXPECT_EQ(temperatures().toSI(0, -1), 0);                     // Celsius
    EXPECT_NEAR(temperatures().toSI(0, 3), -160.0 / 9, 1e-12);   // Fahrenheit
    // An empty scale leaves values alone.
    const UnitScale empty = UnitScale::items({});
    EXPECT_EQ(empty.toSI(2.5, 0), 2.5);
    EXPECT_EQ(empty.fromSI(2.5, -1), 2.5);
    EXPECT_EQ(empty.multiplier(0), 1);
}

TEST(UnitScale, CaptionsAreTheItemsInOrder) {
    EXPECT_EQ(lengths().captions(), (std::vector<std::string>{"мм", "см", "м", "км", "дюйм", "фут"}));
    EXPECT_EQ(lengths().size(), 6);
    EXPECT_EQ(UnitScale::powersOf1000({"pF", "nF", "uF"}, -4).captions(),
              (std::vector<std::string>{"pF", "nF", "uF"}));
}

}  // namespace
