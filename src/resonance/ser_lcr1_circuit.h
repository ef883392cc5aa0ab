#pragma once
// The chain of the "SerLCR1" tab, driven by U0: L with R1 in parallel, then
// R2, then C with R3 in parallel. U1 is taken across C || R3, U2 across R2
// and C || R3; the common current flows through the whole chain.

#include <optional>

namespace qv::resonance {

// SI values: henries, ohms, farads.
struct SerLcr1Circuit {
    double L = 0.001;
    double R1 = 1000000;
    double R2 = 10;
    double R3 = 1200;
    double C = 4.4e-9;
};

// The results at one frequency. The calculation stops at the first quotient
// whose divisor is zero; the values of the steps after it are then missing.
struct SerLcr1Point {
    std::optional<double> modU2U0;
    std::optional<double> modZ0;          // ohms
    std::optional<double> currentMod;     // amperes per volt of U0
    std::optional<double> currentPhase;   // radians, from U0
    std::optional<double> modU1U0;
    std::optional<double> phaseU1;        // radians, from U0

    // Every step was carried out (no zero divisor).
    bool complete() const { return phaseU1.has_value(); }
    // Complete, and every value a finite number.
    bool finite() const;
};

// The chain at f hertz, all complex arithmetic through Ccompl.
SerLcr1Point serLcr1Point(const SerLcr1Circuit& circuit, double f);

// 1 / sqrt(L * C) / 2 / pi, in hertz.
double serLcr1ResonantFrequency(double L, double C);

}  // namespace qv::resonance
