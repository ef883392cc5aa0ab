/*
 * Computes the characteristic frequency, time constant and frequency response of four RC networks
 * and describes their tab to the shared RcRlModel. The three calculation functions keep no state;
 * rcCircuit stores them next to the control ids, labels, units and graph captions, and RcModel
 * hands that description to its base together with the charge calculator. Variant numbers follow
 * RcVariant both in the id lists and in rcPointResponse.
 */
#include "rcrl/rc_model.h"

#include <cmath>

#include "core/translation.h"
#include "core/unit_selector.h"
#include "rcrl/charge_model.h"

namespace qv::rcrl {

using namespace rc_ids;

// Scales the two given values to SI units with their factors, then divides by the unknown's own
// factor to return it in its display unit. For R = 1 kOhm and C = 1 nF, F is 0.15915 / 1e-9 / 1e3
// / 1e3, about 159.15 kHz.
std::optional<double> rcCharacteristic(Unknown unknown, const CharacteristicInputs& in) {
    const double k = 1 / (2 * kPi);
    switch (unknown) {
        case Unknown::R:
            // Only the two given values are tested, so whatever stands in the unknown's field does
            // not matter. Written as a negation, the test also rejects NaN.
            if (!(in.x > 0 && in.f > 0)) return std::nullopt;
            return k / (in.x * in.kX) / (in.f * in.kF) / in.kR;
        case Unknown::X:
            if (!(in.f > 0 && in.r > 0)) return std::nullopt;
            return k / (in.f * in.kF) / (in.r * in.kR) / in.kX;
        case Unknown::F:
            if (!(in.x > 0 && in.r > 0)) return std::nullopt;
            return k / (in.x * in.kX) / (in.r * in.kR) / in.kF;
    }
    return std::nullopt;
}

double rcTimeConstant(double r, double c, double kR, double kC) { return r * c * kR * kC; }

PointResponse rcPointResponse(double f, double r, double c, int variant, bool degrees) {
    PointResponse p;
    // The frequency relative to F = 1 / (2 pi R C): x is 1 exactly there, and every variant
    // depends on f, R and C through x alone.
    const double x = 2 * kPi * f * r * c;
    const double d = 1 - x * x;
    switch (variant) {
        case static_cast<int>(RcVariant::Integrating):
            p.magnitude = 1 / std::sqrt(1 + x * x);
            p.phase = std::atan2(-x, 1);
            break;
        case static_cast<int>(RcVariant::Differentiating):
            p.magnitude = x / std::sqrt(1 + x * x);
            p.phase = std::atan2(1, x);
            break;
        case static_cast<int>(RcVariant::Wien):
            // The numerator is 0 at x = 1, the balance point, and the magnitude tends to 1/3 far
            // from it on either side.
            p.magnitude = (std::fabs(d) / 3) / std::sqrt(d * d + 9 * x * x);
            p.phase = std::atan2(d, 3 * x);
            break;
        case static_cast<int>(RcVariant::TwinT):
            // Balances at x = 1 like the Wien case, but tends to 1 far from it. The phase below
            // takes 90 degrees at x = 1 explicitly, where its quotient would divide by 0.
            p.magnitude = std::fabs(d) / std::sqrt(d * d + 16 * x * x);
            // A one-argument arc tangent: the phase changes sign where x passes 1.
            p.phase = x == 1 ? kPi / 2 : std::atan(4 * x / (x * x - 1));
            break;
        default: break;
    }
    // Runs after the switch because each case leaves the phase in radians.
    p.phase = phaseShown(p.phase, degrees);
    p.reactance = 1 / (2 * kPi * f * c);
    return p;
}

// The offset -4 makes the first caption 1000^-4 = 1e-12 and the second, nF, 1000^-3 = 1e-9.
const UnitScale& capacitanceScale() {
    static const UnitScale scale = UnitScale::powersOf1000({"pF", "nF", QV_TR("uF")}, -4);
    return scale;
}

const std::vector<DisplayUnit>& capacitanceUnits() {
    static const std::vector<DisplayUnit> units = unitSeries(Quantity::Capacitance, capacitanceScale().captions(), -12);
    return units;
}

const RcRlCircuit& rcCircuit() {
    static const RcRlCircuit circuit = [] {
        RcRlCircuit c;
        RcRlIds& ids = c.ids;
        ids.variants = {kIntegrating, kDifferentiating, kWien, kTwinT};
        ids.pictures = {kPictureIntegrating, kPictureDifferentiating, kPictureWien, kPictureTwinT};
        ids.fLabel = kFLabel;
        ids.r = kR;
        ids.x = kC;
        ids.f = kF;
        ids.unknowns = {kUnknownR, kUnknownC, kUnknownF};
        ids.calculate = kCalculate;
        ids.formulas = kFormulas;
        ids.timeConstant = kTimeConstant;
        ids.rUnit = {kROhm, kRKiloOhm, kRMegaOhm};
        ids.xUnit = {kCPico, kCNano, kCMicro};
        ids.fUnit = {kFHertz, kFKiloHertz, kFMegaHertz};
        ids.phaseUnit = {kRadians, kDegrees};
        ids.pointFrequency = kPointFrequency;
        ids.pointMagnitude = kPointMagnitude;
        ids.pointPhase = kPointPhase;
        ids.pointReactance = kPointReactance;
        ids.pointCalculate = kPointCalculate;
        ids.start = kStart;
        ids.end = kEnd;
        ids.points = kPoints;
        ids.scale = {kLinear, kLogarithmic};
        ids.createFile = kCreateFile;
        ids.showGraph = kShowGraph;
        // One label per variant, in the order of ids.variants. At this frequency the first two
        // networks give 1/sqrt(2), the two bridges 0.
        c.fLabels = {QV_TR("F среза"), QV_TR("F среза"), QV_TR("F нуля"), QV_TR("F нуля")};
        // Both pointers refer to function-local statics, so they stay valid after this initializer
        // returns.
        c.xScale = &capacitanceScale();
        c.xUnits = &capacitanceUnits();
        c.formulasDialog = kFormulasDialog;
        c.unitR = 1;  // кOm
        c.unitX = 1;  // nF
        c.unitF = 1;  // kHz
        c.characteristic = rcCharacteristic;
        c.timeConstant = rcTimeConstant;
        c.point = rcPointResponse;
        // Index 0 is the linear scale and 1 the logarithmic one, the same order as ids.scale.
        c.graphs[0] = {QV_TR("Графики напряжения и фазы. Линейная шкала частоты"), QV_TR("Напряжение U1"), QV_TR("Фаза U1"), {kGraphMagnitude, false},
                       {kGraphPhase, true, CurveUnit::Phase}};
        c.graphs[1] = {QV_TR("Графики напряжения U1 и его фазы. Логарифмическая шкала частоты"), QV_TR("Напряжение U1"),
                       QV_TR("Фаза U1"), {kGraphMagnitude, false}, {kGraphPhase, true, CurveUnit::Phase}};
        c.fileRows = SweepRows::UntilPastEnd;
        return c;
    }();
    return circuit;
}

RcModel::RcModel(PageHost& host) : RcRlModel(host, rcCircuit(), std::make_unique<TransientCalculator>(chargeDefinition())) {}

}  // namespace qv::rcrl
