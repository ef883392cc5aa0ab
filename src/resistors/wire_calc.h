#pragma once
// The wire calculation: the resistance of a round wire, or the cross-section
// or length that gives a wanted resistance, with temperature correction; the
// current, voltage and power in it; the heating by a current pulse.
//
// Units: the diameter in mm, lengths in m, resistances in Ohm, areas in m^2,
// temperatures in degrees C, the current density in A/mm^2, durations in s.

#include "resistors/wire_tables.h"

namespace qv::resistors {

inline constexpr double kMinTemperature = -50;
inline constexpr double kMaxTemperature = 200;

// The temperature limited to the range the resistivity data hold for.
double clampTemperature(double celsius);
// k(T) = alpha * (T - 20) + 1.
double temperatureFactor(double alpha, double celsius);
// The cross-section area of a diameter: pi * d^2 / 4 x 10^-6 m^2.
double wireArea(double diameterMm);
// The current at a density: pi * d^2 / 4 x density.
double maxCurrent(double diameterMm, double density);

struct WireInput {
    int material = 0;
    CalculationType type = CalculationType::Resistance;
    bool deriveR = false;  // R from two electrical quantities (types other than Resistance only)
    DerivePair pair = DerivePair::CurrentVoltage;
    GivenQuantity given = GivenQuantity::Current;
    double diameter = 1;  // from the cross-section field
    double length = 1;    // from the length field
    double resistance = 1;  // from the resistance field
    double temperature = 20;  // already within the limits
    double density = 2;
    double current = 0, voltage = 0, power = 0;
    double pulseDuration = 1;  // as typed
    double pulseFactor = 1;    // seconds per unit of pulseDuration
};

struct WireResult {
    double diameter = 0, length = 0, resistance = 0;
    double maxCurrent = 0;
    double current = 0, voltage = 0, power = 0;
    double energy = 0, temperatureRise = 0;
};

struct WireOutcome {
    const char* message = nullptr;  // a refusal: nothing of the result is to be shown
    WireResult result;
};

WireOutcome calculateWire(const WireInput& in);

}  // namespace qv::resistors
