/*
 * Computes the inductance of air-core coils, toroids and cored coils, and formats inductances and
 * currents for display. The air-core functions are independent closed formulas, except that
 * flatSpiral and multiLayerRound share flatSpiralFactor. Most take lengths in metres; flatSpiral
 * and the cored functions take a factor k that converts their lengths. For a cored coil, coredCoil
 * combines effectiveLength and crossSection. The formulas do not check their input, so zero or
 * impossible dimensions can give infinity or NaN.
 */
#include "coils/inductors_formulas.h"

#include <cmath>

#include "core/text_format.h"
#include "core/translation.h"

namespace qv::coils {

// Depends only on the ratio rho, which must be above 0: at 0 the division gives infinity, and a
// negative rho gives NaN. At rho = 1 the factor is about 14.01.
double flatSpiralFactor(double rho) {
    return 10.81194 + (21.37699 / std::pow(rho, 0.22286)) * std::exp(-1.89935 * rho);
}

double flatSpiral(double n, double inner, double outer, double k) {
    const double davg = (inner + outer) / 2;
    // A ratio of two lengths needs no k; only davg is converted below. Diameters 10 and 30 give
    // davg 20 and rho 1, so 10 turns with k = 0.001 come to about 1.4 µH.
    const double rho = (outer - inner) / davg;
    return 5e-8 * n * n * (davg * k) * flatSpiralFactor(rho);
}

double flatSquare(double n, double B, double A, double D, double H) {
    const double a = (A + B) / 2;
    // For n = 1 the terms with H are multiplied by zero, yet H must still be nonzero, since zero
    // times an infinite logarithm is NaN.
    const double bracket = (std::log(a / (D / 2)) - 0.524) + (n - 1) * (std::log(a / H) - 0.744) +
                           0.178 * (n * n - 1) * H / a + n * (n * n - 1) * H * H / (a * a) -
                           n * (std::log(3.75353 * std::exp(-1.36336 * std::sqrt(n)) + 1.86861 + n) - 1.49929);
    return (2 * kMu0 / kPi) * n * a * bracket;
}

double singleLayerRound(double n, double D, double l) {
    // The fit works on the ratio D / l, while the leading D carries the length. With D equal to l
    // the logarithm is about 4.25. The last coefficient is negative, so the argument itself turns
    // negative once x passes roughly 787.
    const double x = D / l;
    const double x2 = x * x, x3 = x2 * x, x4 = x3 * x, x5 = x4 * x;
    return (kMu0 / 4 / kPi) * D * n * n * 1.59814 *
           std::log(1 + 6.1004 * x + 17.65286 * x2 + 18.90863 * x3 + 26.60031 * x4 - 0.03384 * x5);
}

double multiLayerRound(double n, double D, double H, double l) {
    const double s = D + H;
    const double rho = H / s;
    // H has to be nonzero, as lambda divides by it. For positive rho the exponent of k2 is below
    // zero and its base above 1, so a larger lambda lowers the inductance.
    const double lambda = l / H;
    const double k1 =
        0.0001 * (10639.71347 + 209826.70848 * (1 - std::exp(-0.22469 * std::sqrt(rho))) *
                                    std::exp(-3.4 * std::pow(rho, 1.34578)));
    const double k2 = std::pow(lambda + 1.01936 + 5.55183 * std::exp(-0.88405 * (rho + 1) * (rho + 1)),
                               0.67694 * std::exp(-7.41725 * rho) - 1.10131);
    return 5e-8 * n * n * s * k2 * k1 * flatSpiralFactor(rho);
}

double singleLayerRectangular(double n, double a, double b, double l) {
    const double rab = std::sqrt(a * a + b * b);
    const double rla = std::sqrt(l * l + a * a);
    const double rlb = std::sqrt(l * l + b * b);
    const double r = std::sqrt(l * l + b * b + a * a);
    // Swapping a and b leaves this sum unchanged, which is a useful check after any edit. All
    // three lengths appear as divisors.
    const double s = (l / a) * std::log((b + rlb) / l) + (l / b) * std::log((a + rla) / l) -
                     (l / b - b / l) * std::log((a + r) / rlb) - (l / a - a / l) * std::log((b + r) / rla) -
                     (b / l) * std::log((a + rab) / b) - (a / l) * std::log((b + rab) / a) +
                     (2.0 / 3.0) * l * l / (b * a) - (1.0 / 3.0) * (rla / b) * (2 * l / a - a / l) -
                     (1.0 / 3.0) * (rlb / a) * (2 * l / b - b / l) + (r / 3) * (2 * l * l - rab * rab) / (l * b * a) +
                     (rab * rab * rab - b * b * b - a * a * a) / (3 * l * b * a);
    // For a coil much longer than its sides the arctangent and s tend to 0, leaving kMu0 * n² * a
    // * b / l, the long solenoid value.
    return (kMu0 / kPi) * n * n * b * a / l * (2 * (kPi / 2 - std::atan(b * a / (l * r))) + s);
}

double multiLayerRectangular(double n, double a, double b, double h, double l) {
    // The winding depth h is added once to each side, giving the mean side lengths used below; sum
    // is half the mean perimeter.
    const double p = b + h;
    const double q = a + h;
    const double s = std::sqrt(p * p + q * q);
    const double sum = p + q;
    return (kMu0 / kPi) * n * n * sum *
           (std::log(2 * p * q / (l + h)) - (q / sum) * std::log(s + q) - (p / sum) * std::log(s + p) + 2 * s / sum -
            0.5 + 0.447 * (l + h) / sum);
}

double toroidRound(double n, double D, double d) {
    // Equals D - sqrt(D² - d²) without subtracting two nearly equal numbers when d is small. For D
    // = 5 and d = 3 the fraction is 9 / (5 + 4) = 1. A d larger than D gives NaN.
    return (kMu0 / 2) * n * n * d * d / (D + std::sqrt(D * D - d * d));
}

double toroidRectangular(double n, double D, double A, double B) {
    // B must be smaller than D. With D = 20 and B = 10 the ratio is 30 / 10 = 3.
    return (kMu0 / 2 / kPi) * n * n * A * std::log((D + B) / (D - B));
}

double effectiveLength(const CoredInput& in) {
    const double g = in.gap * in.k;
    const double path = in.path == PathMode::MeanDiameter ? in.q0 * in.k * kPi : in.q0 * in.k;
    // The core part counts 1/mu of its length and the gap counts in full. A path of 100 and a gap
    // of 1 with k = 0.001 and mu = 2000 give 0.0000495 + 0.001 = 0.0010495 m, nearly all of it
    // gap.
    return (path - g) / in.mu + g;
}

double crossSection(const CoredInput& in) {
    switch (in.section) {
        case SectionMode::WidthThickness: return (in.q1 * in.k) * (in.q2 * in.k);
        case SectionMode::Diameter: return kPi * (in.q1 * in.k) * (in.q1 * in.k) / 4;
        case SectionMode::Area: break;
    }
    // q1 is already an area here, so k is applied twice.
    return in.q1 * in.k * in.k;
}

CoredResult coredCoil(const CoredInput& in) {
    CoredResult result;
    const double n = in.turns;
    // With a known Al, q0 is in µH per turn squared rather than a length, so this must return
    // before effectiveLength treats it as one. No current limit is computed.
    if (in.path == PathMode::KnownAl) {
        result.inductance = in.q0 * n * n * 1e-6;
        return result;
    }
    const double le = effectiveLength(in);
    result.inductance = kMu0 * crossSection(in) * n * n / le;
    // The 0.001 turns mT into T. With 400 mT, le = 0.0010495 m and 10 turns the limit is about
    // 33.4 A; the cross-section plays no part.
    result.imax = in.bmaxMilliTesla * le / kMu0 / n * 0.001;
    return result;
}

namespace {

// The unit of an inductance text: below 1 µH in nH, below 1 mH in µH, below
// 1 H in mH, otherwise (a non-finite value included) in H.
struct Magnitude {
    double factor;
    const char* unit;
};
Magnitude magnitudeOf(double henries) {
    // The limits are strict, so exactly 1e-6 is shown as 1 µH. A negative value passes this first
    // test and is shown in nH.
    if (henries < 1e-6) return {1e9, QV_TR("нГн")};
    if (henries < 0.001) return {1e6, QV_TR("мкГн")};
    if (henries < 1) return {1e3, QV_TR("мГн")};
    return {1, QV_TR("Гн")};
}

// The unit word of a result, looked up apart from the number, in its parentheses.
std::string inParentheses(const char* unit) { return "(" + translated(unit) + ")"; }

}  // namespace

std::string airCoreText(double henries) {
    const Magnitude m = magnitudeOf(henries);
    return format("%f", henries * m.factor) + inParentheses(m.unit);
}

std::string coredInductanceText(double henries) {
    const Magnitude m = magnitudeOf(henries);
    return format("L=%f ", henries * m.factor) + inParentheses(m.unit);
}

std::string imaxText(std::optional<double> amperes) {
    // The negated comparison also catches NaN, which "<= 0" would let through.
    if (!amperes || !(*amperes > 0)) return "--";
    // 0.25 is shown as "250.000000(mA)".
    if (*amperes < 1) return format("%f(mA)", *amperes * 1000);
    return format("%f(A)", *amperes);
}

}  // namespace qv::coils
