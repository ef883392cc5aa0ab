/*
 * Treats the chain as complex impedances at one frequency. The two parallel pairs are reduced
 * first and added to R2; both voltage ratios and the current are then quotients by that total. A
 * failed division returns the point as filled so far, so the order of the steps decides which
 * results survive.
 */
#include "resonance/ser_lcr1_circuit.h"

#include <cmath>

#include "core/unit_selector.h"
#include "resonance/ccompl.h"

namespace qv::resonance {

namespace {
constexpr double kTwoPi = 6.283185307179586;

bool isFinite(const std::optional<double>& v) { return v && std::isfinite(*v); }
}  // namespace

bool SerLcr1Point::finite() const {
    return isFinite(modU2U0) && isFinite(modZ0) && isFinite(currentMod) && isFinite(currentPhase) &&
           isFinite(modU1U0) && isFinite(phaseU1);
}

SerLcr1Point serLcr1Point(const SerLcr1Circuit& c, double f) {
    const Ccompl cx;
    SerLcr1Point p;
    const double omega = kTwoPi * f;
    const ComplexPair zL{0, omega * c.L};
    const double xC = -1 / omega / c.C;
    const ComplexPair zC{0, xC};
    const ComplexPair r1{c.R1, 0}, r2{c.R2, 0}, r3{c.R3, 0};

    ComplexPair z3, z1, u2, current, u1;
    if (!cx.Div(cx.Mul(r3, zC), cx.Add(r3, zC), z3)) return p;  // R3 || C
    if (!cx.Div(cx.Mul(r1, zL), cx.Add(r1, zL), z1)) return p;  // R1 || L
    const ComplexPair z = cx.Add(z1, cx.Add(z3, r2));
    if (!cx.Div(cx.Add(z3, r2), z, u2)) return p;
    p.modU2U0 = cx.Abs(u2);
    p.modZ0 = cx.Abs(cx.Add(cx.Add(z1, r2), z3));
    if (!cx.Div({1, 0}, z, current)) return p;
    p.currentMod = cx.Abs(current);
    p.currentPhase = cx.Arg(current, false);
    if (!cx.Div(z3, z, u1)) return p;
    p.modU1U0 = cx.Abs(u1);
    p.phaseU1 = cx.Arg(u1, false);
    return p;
}

// The lossless value, which R1, R2 and R3 do not enter: 1 mH with 4.4 nF gives about 75874 Hz.
double serLcr1ResonantFrequency(double L, double C) { return 1 / std::sqrt(L * C) / 2 / kPi; }

}  // namespace qv::resonance
