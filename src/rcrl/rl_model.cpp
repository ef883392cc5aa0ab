/*
 * Supplies the RL formulas and control data that the shared RcRlModel works with. The functions
 * compute the missing one of R, L and F, the time constant and the response at one frequency;
 * rlCircuit bundles them with the control ids, unit scales and graph captions. RlModel passes that
 * bundle to its base together with a transient calculator for the current rise. The scales and the
 * bundle are built on first use and then shared.
 */
#include "rcrl/rl_model.h"

#include <cmath>

#include "core/translation.h"
#include "core/unit_selector.h"
#include "rcrl/rise_model.h"

namespace qv::rcrl {

using namespace rl_ids;

std::optional<double> rlCharacteristic(Unknown unknown, const CharacteristicInputs& in) {
    const double k = 1 / (2 * kPi);
    switch (unknown) {
        // A shown value times its factor is in base units, and dividing by the factor of the
        // unknown brings the result into its display unit. With L = 1 mG (kX = 0.001), F = 1 kHz
        // (kF = 1000) and kR = 1, R is 2 * pi * 0.001 * 1000 = 6.283.
        case Unknown::R:
            // Only the two values the formula reads are tested, so the unknown's own field may
            // hold anything. The negated form also turns NaN away.
            if (!(in.x > 0 && in.f > 0)) return std::nullopt;
            return 2 * kPi * (in.x * in.kX) * (in.f * in.kF) / in.kR;
        case Unknown::X:
            if (!(in.f > 0 && in.r > 0)) return std::nullopt;
            return k / (in.f * in.kF) * (in.r * in.kR) / in.kX;
        case Unknown::F:
            if (!(in.x > 0 && in.r > 0)) return std::nullopt;
            return k / (in.x * in.kX) * (in.r * in.kR) / in.kF;
    }
    return std::nullopt;
}

// For 1 mG and 1 kOhm this gives 0.001 / 1000 = 1e-6 s.
double rlTimeConstant(double r, double l, double kR, double kL) { return l * kL / (r * kR); }

PointResponse rlPointResponse(double f, double r, double l, int variant, bool degrees) {
    PointResponse p;
    // The ratio of reactance to resistance, which is also f divided by the cut-off frequency. At x
    // = 1 both variants have magnitude 0.7071.
    const double x = 2 * kPi * f / r * l;
    switch (variant) {
        case static_cast<int>(RlVariant::Integrating):
            p.magnitude = 1 / std::sqrt(1 + x * x);
            // The phase falls from 0 at zero frequency through -45 degrees at the cut-off towards
            // -90.
            p.phase = std::atan2(-x, 1);
            break;
        case static_cast<int>(RlVariant::Differentiating):
            p.magnitude = x / std::sqrt(1 + x * x);
            // Passing x as the second argument avoids dividing by it: at x = 0 the phase is 90
            // degrees, and at the cut-off 45.
            p.phase = std::atan2(1, x);
            break;
        default: break;
    }
    // Both branches leave radians, so the conversion to the chosen unit is done once here.
    p.phase = phaseShown(p.phase, degrees);
    p.reactance = 2 * kPi * f * l;
    return p;
}

const UnitScale& inductanceScale() {
    // The exponent -2 belongs to the first caption, so the factors are 1e-6, 1e-3 and 1.
    static const UnitScale scale = UnitScale::powersOf1000({QV_TR("uG"), QV_TR("mG"), QV_TR("G")}, -2);
    return scale;
}

const std::vector<DisplayUnit>& inductanceUnits() {
    // Taking the captions from the scale keeps both lists in one order; -6 is the power of ten of
    // the first, equal to 1000^-2.
    static const std::vector<DisplayUnit> units = unitSeries(Quantity::Inductance, inductanceScale().captions(), -6);
    return units;
}

const RcRlCircuit& rlCircuit() {
    static const RcRlCircuit circuit = [] {
        RcRlCircuit c;
        RcRlIds& ids = c.ids;
        ids.variants = {kIntegrating, kDifferentiating};
        ids.pictures = {kPictureIntegrating, kPictureDifferentiating};
        ids.fLabel = kFLabel;
        ids.r = kR;
        ids.x = kL;
        ids.f = kF;
        ids.unknowns = {kUnknownR, kUnknownL, kUnknownF};
        ids.calculate = kCalculate;
        ids.formulas = kFormulas;
        ids.timeConstant = kTimeConstant;
        ids.rUnit = {kROhm, kRKiloOhm, kRMegaOhm};
        // Listed from the smallest unit up to match the captions of inductanceScale, although the
        // id of the last radio is the lowest.
        ids.xUnit = {kLMicro, kLMilli, kLHenry};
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
        c.fLabels = {QV_TR("F среза"), QV_TR("F среза")};
        // The circuit holds plain pointers; the scale and the unit list are static, so they stay
        // valid.
        c.xScale = &inductanceScale();
        c.xUnits = &inductanceUnits();
        c.formulasDialog = kFormulasDialog;
        // These are positions in rUnit, xUnit and fUnit above; 2 for L means a factor of 1.
        c.unitR = 0;  // Om
        c.unitX = 2;  // G
        c.unitF = 0;  // Hz
        c.characteristic = rlCharacteristic;
        c.timeConstant = rlTimeConstant;
        c.point = rlPointResponse;
        // The RL titles name U1 on the linear scale, the RC titles on the logarithmic one.
        c.graphs[0] = {QV_TR("Графики напряжения U1 и его фазы. Линейная шкала частоты"), QV_TR("Напряжение U1"), QV_TR("Фаза U1"),
                       {kGraphMagnitude, false}, {kGraphPhase, true, CurveUnit::Phase}};
        c.graphs[1] = {QV_TR("Графики напряжения и фазы. Логарифмическая шкала частоты"), QV_TR("Напряжение U1"), QV_TR("Фаза U1"),
                       {kGraphMagnitude, false}, {kGraphPhase, true, CurveUnit::Phase}};
        c.fileRows = SweepRows::ExactlyN;
        return c;
    }();
    return circuit;
}

// The calculator keeps a reference to its definition, which is why it is given the static one.
RlModel::RlModel(PageHost& host) : RcRlModel(host, rlCircuit(), std::make_unique<TransientCalculator>(riseDefinition())) {}

}  // namespace qv::rcrl
