/*
 * Computes sums, products, quotients, moduli and arguments of complex numbers passed by value;
 * only division can fail, and it reports that through its return value.
 */
#include "resonance/ccompl.h"

#include <cmath>

#include "core/unit_selector.h"
#include "core/angles.h"

namespace qv::resonance {

ComplexPair Ccompl::Add(ComplexPair a, ComplexPair b) const { return {a.re + b.re, a.im + b.im}; }

ComplexPair Ccompl::Sub(ComplexPair a, ComplexPair b) const { return {a.re - b.re, a.im - b.im}; }

ComplexPair Ccompl::Mul(ComplexPair a, ComplexPair b) const {
    return {a.re * b.re - a.im * b.im, a.im * b.re + a.re * b.im};
}

bool Ccompl::Div(ComplexPair a, ComplexPair b, ComplexPair& out) const {
    // Multiplying a and b by the conjugate of b leaves the real divisor d: (1 + 2i) / (3 + 4i) has
    // d = 25 and gives 0.44 + 0.08i.
    const double d = b.re * b.re + b.im * b.im;
    if (d == 0) {
        out = {0, 0};
        return false;
    }
    out = {(a.re * b.re + a.im * b.im) / d, (a.im * b.re - a.re * b.im) / d};
    return true;
}

double Ccompl::Abs(ComplexPair z) const { return std::pow(std::pow(z.im, 2) + std::pow(z.re, 2), 0.5); }

double Ccompl::Arg(ComplexPair z, bool degrees) const {
    // atan2 of a signed zero pair would give +-pi; the origin has no direction.
    const double radians = z.re == 0 && z.im == 0 ? 0.0 : std::atan2(z.im, z.re);
    return degrees ? radiansToDegrees(radians) : radians;
}

}  // namespace qv::resonance
