/*
 * Computes capacitances and self-inductances from closed formulas in SI units and turns them into
 * display text. Both calculations switch on the geometry and read the dimensions by position, so
 * the meaning of d[0], d[1] and so on changes with each case. A refused capacitance travels as an
 * empty optional, a refused inductance as a message beside a zero value. The functions share no
 * state and may be called in any order.
 */
#include "coils/cand_l_formulas.h"

#include <cmath>

#include "coils/cand_l_ids.h"
#include "core/text_format.h"
#include "core/translation.h"

namespace qv::coils {

namespace {


// A ratio below 1 of the two sides of a bar's cross section.
double sideRatio(double a, double b) { return a < b ? a / b : b / a; }

// D is the diameter and l the length, both divisors here, so they must be positive. The term kMuR
// / 4 is the field inside the wire. For D = 1 mm and l = 1 m the bracket is about 7.545, which
// times 2e-7 gives 1.509e-6 H.
double roundWire(double D, double l) {
    const double r = D / 2;
    return (kMu0 * l / 2 / kPi) *
           (std::log(l / r + std::sqrt(l * l / r / r + 1)) - std::sqrt(r * r / l / l + 1) + r / l + kMuR / 4);
}

// The sides enter only as their sum, so A and B may be swapped. The factor 2e-7 is the vacuum
// permeability divided by 2 pi.
double rectangularWire(double A, double B, double l) {
    return 2e-7 * l * (std::log(2 * l / (A + B)) + 0.225 * (A + B) / l + 0.5);
}

double coaxialLine(double d0, double d1, double d2, double l) {
    const double d1sq = d1 * d1, d2sq = d2 * d2;
    const double diff = d2sq - d1sq;
    // The three terms are the field between the conductors, inside the inner one and inside the
    // shield. Only ratios of the diameters count, so no radii are needed. The formula takes d0 <
    // d1 < d2, as diff is a divisor.
    const double perMetre = (kMuR * kMu0 / 2 / kPi) * std::log(d1 / d0) + kMuR * kMu0 / 8 / kPi +
                            (kMuR * kMu0 / 2 / kPi) *
                                (std::log(d2 / d1) * d2sq * d2sq / (diff * diff) - (3 * d2sq - d1sq) / 4 / diff);
    return perMetre * l;
}

double roundLoopOfRoundWire(double d, double D) {
    const double r = d / 2, R = D / 2;
    const double ln8 = std::log(8 * R / r);
    return kMuR * kMu0 * R * (ln8 - 1.75 + (r * r / 8 / R / R) * (ln8 + 1.0 / 3));
}

double rectangularLoopOfRoundWire(double A, double B, double D) {
    const double g = std::sqrt(A * A + B * B);
    // The logarithms take lengths, not ratios. Their weights A + B, A and B cancel the unit of
    // length, so all three arguments must stay in the same unit.
    return 4e-7 * kMuR *
           ((A + B) * std::log(4 * A * B / D) - A * std::log(A + g) - B * std::log(B + g) +
            0.4 * (2 * g + D - 2 * (A + B)));
}

}  // namespace

// The conditions are written as !(x > 0) rather than x <= 0 so that a NaN dimension is refused
// too.
std::optional<double> capacitance(Arrangement arrangement, const std::array<double, 3>& d, double epsilon) {
    const double e = kEpsilon0 * epsilon;
    switch (arrangement) {
        case Arrangement::Plates: {
            const double H = d[0], A = d[1], B = d[2];
            if (!(H > 0)) return std::nullopt;
            return e * A * B / H;
        }
        case Arrangement::Sphere: {
            const double D = d[0];
            if (!(D > 0)) return std::nullopt;
            // The usual 4 pi e r, written with the diameter.
            return 2 * e * kPi * D;
        }
        case Arrangement::Coaxial: {
            const double inner = d[0], outer = d[1], L = d[2];
            // The strict inner < outer keeps the logarithm above zero; equal diameters would
            // divide by zero.
            if (!(inner > 0 && outer > 0 && L > 0 && inner < outer)) return std::nullopt;
            return 2 * e * kPi * L / std::log(outer / inner);
        }
        case Arrangement::Spherical: {
            const double inner = d[0], outer = d[1];
            if (!(inner > 0 && outer > 0 && inner < outer)) return std::nullopt;
            return 2 * e * kPi * inner * outer / (outer - inner);
        }
        case Arrangement::WireOverPlane: {
            // The wire against the plane, twice the capacitance between the
            // wire and its mirror image below the plane.
            const double D = d[0], H = d[1], L = d[2];
            // The axis must lie more than a radius above the plane. Then 4 * H / D exceeds 2 and
            // the logarithm stays positive.
            if (!(D > 0 && H > 0 && L > 0 && D / 2 < H)) return std::nullopt;
            return 2 * e * kPi * L / std::log(4 * H / D);
        }
        case Arrangement::TwoWires: {
            const double D = d[0], H = d[1], L = d[2];
            if (!(D > 0 && H > 0 && L > 0 && D < H)) return std::nullopt;
            return e * kPi * L / std::log(2 * H / D);
        }
    }
    return std::nullopt;
}

std::string capacitanceText(std::optional<double> farads) {
    if (!farads) return cand_l_messages::kNoResult;
    // Two significant digits in a field of eight: 5.563e-11 F is 55.63 pF and shows as "56",
    // padded on the left. %g changes to an exponent when two digits cannot hold the integer part,
    // so 556.3 pF shows as "5.6e+02".
    return format("%8.2g", *farads * 1e12);
}

// Symmetric in a and b through sideRatio(). The value barely moves: 0.22314 for a very thin bar
// and about 0.22352 for a square one.
double barLineKappa(double a, double b) {
    const double r = sideRatio(a, b);
    return 0.22314 + 0.00069 * (1 - std::exp(-r / 0.11127)) * std::exp(-r / 0.27495) +
           0.00036 * (1 - std::exp(-r / 0.13932));
}

double barLineDelta(double a, double b, double h) {
    // In both branches t is the shorter side over the longer and s the longer side over h. This
    // branch is an even polynomial in s whose coefficients depend on t.
    if (a <= b) {
        const double t = a / b, s = b / h;
        const double t2 = t * t, t3 = t2 * t, t4 = t3 * t;
        const double c2 = 0.0804079254 * t2 + 0.00412843823 * t - 0.08463517;
        const double c4 = 0.0940656566 * t3 - 0.00589252 - 0.0353345 * t + 0.0366127622 * t2 - 0.0814393939 * t4;
        const double c6 = 0.126223776 * t4 + 0.106612 * t2 + 0.0385714 * t - 0.02230944 - 0.250571096 * t3;
        const double s2 = s * s;
        return c2 * s2 + c4 * s2 * s2 + c6 * s2 * s2 * s2;
    }
    const double t = b / a, s = a / h;
    const double c2 = 0.1395676 * t * t + 0.24069741 - 0.28188305 * t;
    // Needs t <= 1 for the square root, which the branch on a <= b ensures.
    const double p = 1.87032 * std::exp(-4.71314 * std::sqrt(1 - t)) + 2.06189 - 0.21699 * (1 - t);
    const double q = 2.88829 * std::exp(-11.81561 * std::pow(t, 1.50463)) + 4;
    const double m = 1.20648 * std::exp(-8.3025 * (1 - t)) + 0.47737 + 0.112 * (1 - t);
    return c2 * std::pow(s, p) / std::pow(s * s + q, m);
}

InductanceResult inductance(Shape shape, const std::array<double, 4>& d) {
    InductanceResult result;
    // An empty text, unlike nothing, replaces a note that is still shown. A refusal resets it to
    // nothing and so leaves that note alone.
    result.note = std::string();
    auto refuse = [&result](const char* message) {
        result.henries = 0;
        result.message = message;
        result.note.reset();
        return result;
    };
    switch (shape) {
        case Shape::RoundWire: result.henries = roundWire(d[0], d[1]); break;
        case Shape::RectangularWire: result.henries = rectangularWire(d[0], d[1], d[2]); break;
        case Shape::RoundWireLine: {
            const double D = d[0], H = d[1], l = d[2];
            const double x = H / D;
            if (!(x > 1)) return refuse(cand_l_messages::kMustBeHOverD);
            // The logarithm is arcosh(x), real only from x = 1 on, where the wires touch. For H =
            // 2 D it is about 1.317, or 5.268e-7 H per metre.
            result.henries = (kMuR * kMu0 / kPi) * l * std::log(x + std::sqrt(x * x - 1));
            break;
        }
        case Shape::RectangularBarLine: {
            const double A = d[0], B = d[1], H = d[2], l = d[3];
            if (!(B < H)) return refuse(cand_l_messages::kMustBeHOverB);
            const double kappa = barLineKappa(A, B);
            const double delta = barLineDelta(A, B, H);
            // Beyond this ratio the value is still computed and returned, only with a note.
            if (A > B && A / H > 9) result.note = cand_l_messages::kOutOfRange;
            // For A = B = 10 mm and H = 100 mm, delta is negligible and the bracket is ln 5 + 1.5
            // - 0.2235 = 2.886, or about 1.154e-6 H per metre.
            result.henries = (kMuR * kMu0 / kPi) * l * (std::log(H / (B + A)) + 1.5 + delta - kappa);
            break;
        }
        case Shape::CoaxialLine: result.henries = coaxialLine(d[0], d[1], d[2], d[3]); break;
        case Shape::RoundLoopOfRoundWire: result.henries = roundLoopOfRoundWire(d[0], d[1]); break;
        case Shape::RoundLoopOfRectangularWire: {
            const double A = d[0], B = d[1], R = d[2] / 2;
            if (!(B / 2 < R)) return refuse(cand_l_messages::kMustBeDOverB);
            // The mean of the two section sides relative to the loop radius; the fitted formula
            // below depends on the section through x alone.
            const double x = ((A + B) / 2) / R;
            result.henries = (kMuR * kMu0 * R / 2 / kPi) * (12.74682 / std::sqrt(x + 0.15627) - 5.51063);
            break;
        }
        case Shape::RectangularLoopOfRoundWire: result.henries = rectangularLoopOfRoundWire(d[0], d[1], d[2]); break;
    }
    return result;
}

std::string inductanceText(double henries) {
    // The unit word in its parentheses is looked up apart from the number.
    auto shown = [](double value, const char* unit) {
        return format("%1.4g", value) + " (" + translated(unit) + ")";
    };
    // The limits are strict, so exactly 1e-6 H shows as 1 in the second unit. A zero or negative
    // value takes the first unit, and NaN fails each comparison and falls through to the last.
    if (henries < 1e-6) return shown(henries * 1e9, QV_TR("нГн"));
    if (henries < 0.001) return shown(henries * 1e6, QV_TR("мкГн"));
    if (henries < 1) return shown(henries * 1e3, QV_TR("мГн"));
    return shown(henries, QV_TR("Гн"));
}

}  // namespace qv::coils
