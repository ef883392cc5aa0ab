#pragma once
// The two-resistor voltage divider: R1 from U0 to the output U1, R2 from the
// output to ground, K = U0/U1 = (R1 + R2)/R2. From one resistance (or their
// sum) and the ratio it computes the other resistance, optionally rounding
// both onto a standard series and giving the ratio errors the rounding
// causes; from both resistances it computes the ratio and one voltage.

#include <optional>

#include "resistors/standard_series.h"

namespace qv::resistors {

// What the user fixes: one resistance, or both resistances and one voltage.
enum class FixedResistance { R1 = 0, R2 = 1, Sum = 2, BothWithU0 = 3, BothWithU1 = 4 };
// How the ratio is given when one resistance is fixed.
enum class FixedRatio { K = 0, InverseK = 1, Voltages = 2 };

FixedResistance fixedResistanceOf(int index);  // an index outside gives R1
FixedRatio fixedRatioOf(int index);            // an index outside gives K

// The values of the divider as the page's fields hold them.
struct DividerValues {
    double r1 = 1.0;
    double r2 = 1.0;
    double sum = 1.0;  // R1+R2
    double k = 2.0;
    double inverseK = 0.0;
    double u0 = 12.0;
    double u1 = 2.5;
};

struct DividerSettings {
    FixedResistance first = FixedResistance::R1;
    FixedRatio second = FixedRatio::Voltages;
    bool roundR1 = false;
    bool roundR2 = false;
    int series = 2;
};

// Ratio errors in percent caused by rounding, with Kr = (R1 + R2)/R2 the achieved ratio.
struct DividerErrors {
    double k = 0;   // (K - Kr)/K * 100
    double u1 = 0;  // the same as k
    double u0 = 0;  // (Kr - K)/Kr * 100
};

struct DividerOutcome {
    DividerValues values;                 // the fields after the calculation
    std::optional<double> ratio;          // the working K, when one resistance was fixed
    std::optional<DividerErrors> errors;  // when R1 or R2 was rounded
    double rInput = 0;                    // R1 + R2
    double rOutput = 0;                   // R1 R2 / (R1 + R2)
};

// The working ratio K from the second fixed parameter, or nothing when it is
// refused: K > 1; 0 < 1/K < 1; 0 < U1 < U0.
std::optional<double> dividerRatio(FixedRatio second, const DividerValues& values);

// The whole calculation; nothing when an input is refused (the page then
// shows "Error Parameters"). A resistance that is not finite and positive,
// given or computed, is refused before any rounding.
std::optional<DividerOutcome> calculateDivider(const DividerSettings& settings, const DividerValues& values);

}  // namespace qv::resistors
