/*
 * Solves one wire problem per call and keeps no state. calculateWire copies the input into the
 * result, may replace the resistance by one derived from two electrical quantities, computes the
 * unknown wire quantity, then completes the electrical quantities and the pulse heating. The order
 * matters: the electrical step may need the final resistance, and the heating needs the final
 * power, area and length. A refused input ends the calculation with a message and a partly filled
 * result.
 */
#include "resistors/wire_calc.h"

#include <algorithm>
#include <cmath>

#include "core/unit_selector.h"
#include "resistors/wire_ids.h"

namespace qv::resistors {

double clampTemperature(double celsius) { return std::min(std::max(celsius, kMinTemperature), kMaxTemperature); }

// The factor is 1 at 20 degrees, so the resistivity is taken as the value at 20 degrees; alpha
// 0.004 at 70 degrees gives 1.2.
double temperatureFactor(double alpha, double celsius) { return alpha * (celsius - 20) + 1; }

double wireArea(double diameterMm) { return kPi * diameterMm * diameterMm / 4 * 1e-6; }

// The area stays in mm^2 here, without the 1e-6 of wireArea, because the density is per mm^2: 1 mm
// at 2 A/mm^2 gives about 1.57 A.
double maxCurrent(double diameterMm, double density) { return kPi * diameterMm * diameterMm / 4 * density; }

namespace {

// R from the pair of electrical quantities; a refusal names its message.
const char* deriveResistance(const WireInput& in, double& resistance) {
    switch (in.pair) {
        case DerivePair::CurrentVoltage:
            // The negated comparison refuses a NaN as well as zero and negative values, before the
            // division.
            if (!(in.current > 0)) return wire_messages::kCurrentNotPositive;
            resistance = in.voltage / in.current;
            return nullptr;
        case DerivePair::CurrentPower:
            if (!(in.current > 0)) return wire_messages::kCurrentNotPositive;
            resistance = in.power / (in.current * in.current);
            return nullptr;
        case DerivePair::PowerVoltage:
            if (!(in.power > 0)) return wire_messages::kPowerNotPositive;
            resistance = in.voltage * in.voltage / in.power;
            return nullptr;
    }
    return nullptr;
}

// The third electrical quantity from the two of the pair.
const char* completePair(DerivePair pair, WireResult& r) {
    switch (pair) {
        case DerivePair::CurrentVoltage: r.power = r.current * r.voltage; return nullptr;
        case DerivePair::CurrentPower:
            if (!(r.current > 0)) return wire_messages::kCurrentNotPositive;
            r.voltage = r.power / r.current;
            return nullptr;
        case DerivePair::PowerVoltage:
            if (!(r.voltage > 0)) return wire_messages::kVoltageNotPositive;
            r.current = r.power / r.voltage;
            return nullptr;
    }
    return nullptr;
}

// The other two electrical quantities from the given one and R.
const char* fromGiven(GivenQuantity given, WireResult& r) {
    const double R = r.resistance;
    switch (given) {
        case GivenQuantity::Current:
            r.voltage = R * r.current;
            r.power = r.current * r.current * R;
            return nullptr;
        case GivenQuantity::Voltage:
            // A given current needs no such check: it only multiplies by R, while voltage and
            // power divide by it.
            if (!(R > 0)) return wire_messages::kResistanceNotPositive;
            r.current = r.voltage / R;
            r.power = r.current * r.voltage;
            return nullptr;
        case GivenQuantity::Power:
            if (!(r.power > 0)) return wire_messages::kPowerNotPositive;
            if (!(R > 0)) return wire_messages::kResistanceNotPositive;
            r.current = std::sqrt(r.power / R);
            r.voltage = R * r.current;
            return nullptr;
    }
    return nullptr;
}

}  // namespace

WireOutcome calculateWire(const WireInput& in) {
    WireOutcome out;
    WireResult& r = out.result;
    const WireMaterial& material = wireMaterialAt(in.material);
    const double rho = material.resistivity;
    const double k = temperatureFactor(material.temperatureCoeff, in.temperature);
    const bool deriving = in.deriveR && in.type != CalculationType::Resistance;

    r.diameter = in.diameter;
    r.length = in.length;
    r.resistance = in.resistance;
    r.current = in.current;
    r.voltage = in.voltage;
    r.power = in.power;

    if (deriving) {
        // Assigns and tests at once: a null message means that the resistance was derived.
        if ((out.message = deriveResistance(in, r.resistance))) return out;
    }

    double area = 0;
    switch (in.type) {
        case CalculationType::Resistance:
            area = wireArea(r.diameter);
            r.resistance = rho * r.length / area * k;
            break;
        case CalculationType::CrossSection:
            area = rho * r.length / r.resistance * k;
            // The inverse of wireArea: 1e6 turns m^2 into mm^2 before the root, so the diameter
            // comes out in mm.
            r.diameter = std::sqrt(area * 4 * 1e6 / kPi);
            break;
        case CalculationType::Length:
            area = wireArea(r.diameter);
            r.length = r.resistance / rho * area / k;
            break;
    }
    r.maxCurrent = maxCurrent(r.diameter, in.density);

    out.message = deriving ? completePair(in.pair, r) : fromGiven(in.given, r);
    if (out.message) return out;

    r.energy = r.power * in.pulseDuration * in.pulseFactor;
    // Area times length is in m^3 and 1e6 makes it cm^3, so the density has to be in grams per
    // cm^3 and the specific heat per gram.
    const double grams = area * r.length * 1e6 * material.density;
    r.temperatureRise = r.energy / material.specificHeat / grams;
    return out;
}

}  // namespace qv::resistors
