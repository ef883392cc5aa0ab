/*
 * Checks calculateWire against worked numbers and against formulas restated here. Each test fills
 * a WireInput, often starting from copperWire, and reads the WireOutcome: a null message means the
 * result can be used, otherwise the message names the cause of the refusal. The calculation type
 * selects whether resistance, cross-section or length is worked out, while the given quantity or
 * the derived pair settles current, voltage and power. Computed values are compared by relative
 * error through expectClose, and typed ones exactly.
 */
#include "resistors/wire_calc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "resistors/wire_ids.h"

namespace {

using namespace qv::resistors;

const double kPi = 3.141592653589793;

// The tolerance scales with the expected value, so one setting suits tiny and large results:
// 0.0222817 at 1e-5 allows about 2.2e-7. An expected value of zero would leave no tolerance at
// all.
void expectClose(double actual, double expected, double relative, const std::string& what) {
    EXPECT_NEAR(actual, expected, relative * std::fabs(expected)) << what;
}

// The enumerators serve as the material index in WireInput, so their order must match the order of
// the materials behind calculateWire.
enum Material { kCopper, kAluminium, kNickel, kConstantan, kManganin, kNichrome };

// Copper, 1 mm across, 1 m long, at 20 degrees C: the wire of the worked examples.
WireInput copperWire() {
    WireInput in;
    in.material = kCopper;
    in.diameter = 1;
    in.length = 1;
    in.temperature = 20;
    // This is current density in A/mm^2, not mass density; it sets maxCurrent and leaves the
    // resistance alone.
    in.density = 2;
    return in;
}

// The resistance of a round wire from its resistivity at 20 degrees and its
// coefficient: rho * L / (pi d^2 / 4) * (1 + alpha (T - 20)).
double ohms(double rho, double alpha, double diameterMm, double length, double celsius) {
    // Millimetres become metres before squaring, because rho is in Ohm m: a diameter of 0.5 mm
    // gives 1.963e-7 m^2.
    const double area = kPi * (diameterMm * 1e-3) * (diameterMm * 1e-3) / 4;
    return rho * length / area * (1 + alpha * (celsius - 20));
}

TEST(WireCalculation, WorkedExamplesOfACopperWire) {
    // 1 mm copper: area 7.854e-7 m^2, R = 1.75e-8 / 7.854e-7 = 0.022282 Ohm,
    // at 70 degrees 1.195 times that; 2 A/mm^2 over 0.7854 mm^2 is 1.5708 A.
    WireInput in = copperWire();
    WireOutcome out = calculateWire(in);
    ASSERT_EQ(out.message, nullptr);
    expectClose(out.result.resistance, 0.0222817, 1e-5, "R at 20 C");
    expectClose(out.result.maxCurrent, 1.570796, 1e-6, "Imax");

    in.temperature = 70;
    out = calculateWire(in);
    expectClose(out.result.resistance, 0.0222817 * 1.195, 1e-5, "R at 70 C");

    // 10 A through it at 20 C for 1 s: U = 0.2228 V, P = 2.228 W, E = 2.228 J;
    // the wire weighs 0.7854 cm^3 x 8.93 g/cm^3 = 7.014 g, so dT = 2.228 / 0.385 / 7.014.
    in.temperature = 20;
    // The given quantity is left at its default, and the expected voltage of 10 x 0.0222817 holds
    // only if that default is the current.
    in.current = 10;
    in.pulseDuration = 1;
    out = calculateWire(in);
    ASSERT_EQ(out.message, nullptr);
    expectClose(out.result.voltage, 0.222817, 1e-5, "U");
    expectClose(out.result.power, 2.22817, 1e-5, "P");
    expectClose(out.result.energy, 2.22817, 1e-5, "E");
    expectClose(out.result.temperatureRise, 2.22817 / 0.385 / (0.785398 * 8.93), 1e-5, "dT");

    // 1 Ohm of 1 m copper: A = 1.75e-8 m^2, d = sqrt(4 A / pi) = 0.14927 mm.
    in = copperWire();
    // The input was reset first, so the current and pulse of the previous step do not carry over.
    in.type = CalculationType::CrossSection;
    in.resistance = 1;
    out = calculateWire(in);
    ASSERT_EQ(out.message, nullptr);
    expectClose(out.result.diameter, 0.149270, 1e-5, "d for 1 Ohm");
    // The current limit must come from the computed section, not from the 1 mm still in the input:
    // 0.0175 mm^2 x 2 A/mm^2 is 0.035 A, where 1 mm would give 1.57 A.
    expectClose(out.result.maxCurrent, 1.75e-2 * 2, 1e-9, "Imax of 0.0175 mm^2");
}

TEST(WireCalculation, ResistanceFollowsEachMaterialAndTemperature) {
    struct Case {
        int material;
        double rho, alpha;
        double diameter, length, celsius;
    };
    // The temperatures lie below, at and above 20 degrees, so the factor is tried on both sides of
    // 1. Copper at -50 gives 1 + 0.0039 x (-70) = 0.727.
    const Case cases[] = {
        {kCopper, 1.75e-8, 0.0039, 0.5, 10, -50},
        {kAluminium, 2.8e-8, 0.0049, 2, 100, 200},
        {kNickel, 1e-7, 0.005, 0.1, 0.3, 20},
        {kConstantan, 4.8e-7, 1e-5, 0.2, 2, 150},
        {kManganin, 4.5e-7, 3e-5, 0.3, 1.5, -10},
        {kNichrome, 1.05e-6, 0.0002, 0.8, 5, 90},
    };
    for (const Case& c : cases) {
        WireInput in;
        in.material = c.material;
        in.diameter = c.diameter;
        in.length = c.length;
        in.temperature = c.celsius;
        const WireOutcome out = calculateWire(in);
        ASSERT_EQ(out.message, nullptr);
        // Both sides evaluate the same formula in doubles, so only rounding error is allowed for.
        expectClose(out.result.resistance, ohms(c.rho, c.alpha, c.diameter, c.length, c.celsius), 1e-12,
                    "material " + std::to_string(c.material));
    }
}

TEST(WireCalculation, CrossSectionAndLengthInvertTheResistance) {
    // From the resistance of a wire, the wire's other two quantities come back.
    struct Case {
        int material;
        double diameter, length, celsius;
    };
    const Case cases[] = {{kCopper, 1, 1, 20}, {kAluminium, 0.35, 12, -40}, {kNichrome, 0.08, 0.25, 180},
                          {kConstantan, 1.5, 300, 60}};
    for (const Case& c : cases) {
        WireInput in;
        in.material = c.material;
        in.diameter = c.diameter;
        in.length = c.length;
        in.temperature = c.celsius;
        // The forward result is fed back unrounded, which is why the inverse can be held to 1e-12.
        const double resistance = calculateWire(in).result.resistance;

        WireInput section = in;
        section.type = CalculationType::CrossSection;
        // A deliberately wrong diameter: the calculation has to replace it, and merely handing the
        // input back would fail.
        section.diameter = 99;
        section.resistance = resistance;
        expectClose(calculateWire(section).result.diameter, c.diameter, 1e-12, "d back");

        WireInput length = in;
        length.type = CalculationType::Length;
        // Wrong on purpose, as with the diameter above, so that the length has to come from the
        // resistance.
        length.length = 99;
        length.resistance = resistance;
        expectClose(calculateWire(length).result.length, c.length, 1e-12, "L back");
    }
}

TEST(WireCalculation, ElectricalQuantitiesObeyOhmsLaw) {
    // Each given quantity or derived pair ends with U = I R and P = U I, and the
    // quantities typed are left as they were.
    struct Case {
        const char* what;
        CalculationType type;
        bool derive;
        DerivePair pair;
        GivenQuantity given;
        double current, voltage, power;
        double resistance;  // expected R
    };
    const double copperR = 0.0222817;
    // A zero marks a quantity that is not supplied and must be worked out. For the pairs, 4 A and
    // 2 V give 0.5 Ohm; 2 A and 12 W give 6 V and so 3 Ohm; 9 W at 6 V give 1.5 A and so 4 Ohm.
    const Case cases[] = {
        {"current given", CalculationType::Resistance, false, {}, GivenQuantity::Current, 3, 0, 0, copperR},
        {"voltage given", CalculationType::Resistance, false, {}, GivenQuantity::Voltage, 0, 0.5, 0, copperR},
        {"power given", CalculationType::Resistance, false, {}, GivenQuantity::Power, 0, 0, 8, copperR},
        {"type 0 ignores the check box", CalculationType::Resistance, true, DerivePair::PowerVoltage,
         GivenQuantity::Current, 2, 0, 0, copperR},
        {"I and U", CalculationType::CrossSection, true, DerivePair::CurrentVoltage, GivenQuantity::Power, 4, 2, 0, 0.5},
        {"I and P", CalculationType::Length, true, DerivePair::CurrentPower, GivenQuantity::Voltage, 2, 0, 12, 3},
        {"P and U", CalculationType::CrossSection, true, DerivePair::PowerVoltage, GivenQuantity::Current, 0, 6, 9, 4},
    };
    for (const Case& c : cases) {
        WireInput in = copperWire();
        in.type = c.type;
        // Differs from every expected resistance in the table, so a result that just echoed this
        // field would be caught.
        in.resistance = 1;
        in.deriveR = c.derive;
        in.pair = c.pair;
        in.given = c.given;
        in.current = c.current;
        in.voltage = c.voltage;
        in.power = c.power;
        const WireOutcome out = calculateWire(in);
        ASSERT_EQ(out.message, nullptr) << c.what;
        const WireResult& r = out.result;
        expectClose(r.resistance, c.resistance, 1e-5, c.what);
        expectClose(r.voltage, r.current * r.resistance, 1e-12, c.what);
        expectClose(r.power, r.voltage * r.current, 1e-12, c.what);
        // Exact equality, because a supplied quantity has to pass through untouched rather than be
        // recomputed from the others with rounding.
        if (c.current != 0) {
            EXPECT_EQ(r.current, c.current) << c.what;
        }
        if (c.voltage != 0) {
            EXPECT_EQ(r.voltage, c.voltage) << c.what;
        }
        if (c.power != 0) {
            EXPECT_EQ(r.power, c.power) << c.what;
        }
    }
}

TEST(WireCalculation, RefusalsNameTheirCause) {
    struct Case {
        const char* what;
        CalculationType type;
        bool derive;
        DerivePair pair;
        GivenQuantity given;
        double current, voltage, power, resistance;
        const char* message;
    };
    using namespace wire_messages;
    // In the rows with a derived pair the resistance field is a valid 1, so the refusal can only
    // come from the pair's own values. Negative values are refused like zero.
    const Case cases[] = {
        {"voltage given, R field 0, type 1", CalculationType::CrossSection, false, {}, GivenQuantity::Voltage, 0, 1, 0, 0,
         kResistanceNotPositive},
        {"voltage given, R field 0, type 2", CalculationType::Length, false, {}, GivenQuantity::Voltage, 0, 1, 0, 0,
         kResistanceNotPositive},
        {"power given as 0", CalculationType::Resistance, false, {}, GivenQuantity::Power, 0, 0, 0, 1, kPowerNotPositive},
        {"power given, R 0", CalculationType::Length, false, {}, GivenQuantity::Power, 0, 0, 1, 0,
         kResistanceNotPositive},
        {"P and U with P 0", CalculationType::Length, true, DerivePair::PowerVoltage, {}, 1, 1, 0, 1, kPowerNotPositive},
        {"P and U with U 0", CalculationType::Length, true, DerivePair::PowerVoltage, {}, 1, 0, 1, 1,
         kVoltageNotPositive},
        {"P and U with U < 0", CalculationType::CrossSection, true, DerivePair::PowerVoltage, {}, 1, -2, 1, 1,
         kVoltageNotPositive},
        {"I and U with I 0", CalculationType::CrossSection, true, DerivePair::CurrentVoltage, {}, 0, 1, 1, 1,
         kCurrentNotPositive},
        {"I and P with I < 0", CalculationType::Length, true, DerivePair::CurrentPower, {}, -1, 1, 1, 1,
         kCurrentNotPositive},
    };
    for (const Case& c : cases) {
        // The dimensions are valid, so the refusal has to come from the electrical fields set
        // below.
        WireInput in = copperWire();
        in.type = c.type;
        in.deriveR = c.derive;
        in.pair = c.pair;
        in.given = c.given;
        in.current = c.current;
        in.voltage = c.voltage;
        in.power = c.power;
        in.resistance = c.resistance;
        const WireOutcome out = calculateWire(in);
        ASSERT_NE(out.message, nullptr) << c.what;
        // Compares the text and not the pointers, so equal messages stored in different places
        // still match.
        EXPECT_STREQ(out.message, c.message) << c.what;
    }
}

TEST(WireCalculation, PulseHeatsOnlyTheWiresMass) {
    // 1 W for the pulse's duration into 1 m of 1 mm wire: E = P t, heating
    // 0.7854 cm^3 of the material's density.
    struct Case {
        int material;
        double specificHeat, density;
        double seconds, factor;
    };
    const Case cases[] = {{kAluminium, 0.896, 2.71, 1, 1e-3}, {kCopper, 0.385, 8.93, 250, 1e-6},
                          {kNichrome, 0.46, 8.5, 3, 1}};
    for (const Case& c : cases) {
        WireInput in = copperWire();
        in.material = c.material;
        // With power given, the energy depends only on time and not on the wire's resistance.
        in.given = GivenQuantity::Power;
        in.power = 1;
        in.pulseDuration = c.seconds;
        // The factor scales the duration to seconds: 250 with 1e-6 is 2.5e-4 s, so 1 W delivers
        // 2.5e-4 J.
        in.pulseFactor = c.factor;
        const WireResult r = calculateWire(in).result;
        const double joules = c.seconds * c.factor;
        const double grams = 0.7853981633974483 * c.density;  // cm^3 of 1 m of 1 mm wire
        expectClose(r.energy, joules, 1e-12, "E");
        expectClose(r.temperatureRise, joules / c.specificHeat / grams, 1e-12, "dT");
    }
}

TEST(WireCalculation, TemperatureStaysWithinItsLimits) {
    // Pairs of input and expected result. Both limits are themselves allowed, and a fraction
    // inside the range such as 199.5 is kept.
    const double cases[][2] = {{-273, -50}, {-50, -50}, {20, 20}, {199.5, 199.5}, {200, 200}, {1e300, 200}};
    for (const auto& c : cases) EXPECT_EQ(clampTemperature(c[0]), c[1]) << c[0];
    EXPECT_DOUBLE_EQ(temperatureFactor(0.0039, 70), 1.195);
    EXPECT_DOUBLE_EQ(temperatureFactor(0.0039, 20), 1);
}

}  // namespace
