#include "resonance/par_lcr_model.h"
#include "core/translation.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "core/graph_choice.h"
#include "core/state_table.h"
#include "core/text_format.h"
#include "core/unit_selector.h"
#include "resonance/lcr_sweep.h"
#include "core/sweep_file.h"

namespace qv::resonance {

using namespace par_lcr_ids;

namespace {

// Below this loss figure the lower band edge lies above zero frequency (e·d < 1).
constexpr double kLowEdgeLimit = 1.058260084;

const std::vector<int> kCalculatedRadios = {kCalcL, kCalcC, kCalcF};
const std::vector<int> kFixedRadios = {kFixedQ, kFixedR};
const std::vector<int> kScaleRadios = {kScaleLin, kScaleLog};
const std::vector<int> kPhaseRadios = {kRadians, kDegrees};
const std::vector<int> kGraphRadios = {kGraphZPhase, kGraphIcPhase, kGraphZIc};
// The field of each result, in the order of ParLcrModel::Result: the point
// results first, then those of the resonance calculation.
const int kResultIds[ParLcrModel::kResultCount] = {kPointImZ, kPointReZ, kPointModZ, kPointPhase, kPointIcI0, kRho,
                                                   kF0,       kZmax,     kFZmax,     kFLow,       kFHigh};
constexpr size_t kPointResultCount = ParLcrModel::kResultRho;
bool isPointResult(int id) { return std::find(kResultIds, kResultIds + kPointResultCount, id) != kResultIds + kPointResultCount; }

// By graph-content radio: |Z| in ohms, the phase in the selected unit, Ic/I0.
const GraphChoice kGraphChoices[] = {
    {QV_TR("Модуль Z и фаза напряж. на контуре (отн. тока)."), QV_TR("Модуль Z"), QV_TR("Фаза"),
     {kLcrModZ, false, CurveUnit::Ohm}, {kLcrPhase, true, CurveUnit::Phase}},
    {QV_TR("Отнош. Ic/I0 и фаза напряж. на контуре (отн. тока)."), QV_TR("Отношение Ic/I0"), QV_TR("Фаза"),
     {kLcrRatio, false}, {kLcrPhase, true, CurveUnit::Phase}},
    {QV_TR("Модуль Z и отношение Ic/I0."), QV_TR("Модуль Z"), QV_TR("Отношение Ic/I0"),
     {kLcrModZ, false, CurveUnit::Ohm}, {kLcrRatio, false}},
};

// Read-only states: of L, C, F only the calculated one is read-only (none
// without a calculated parameter); of Q and R only the fixed one is editable
// (neither without a fixed parameter).
const StateTable& calculatedStates() {
    static const StateTable table = StateTable::oneOf({kL, kC, kF}, ControlProperty::ReadOnly, true)
                                        .otherwise({ControlState(kL).editable(), ControlState(kC).editable(),
                                                    ControlState(kF).editable()});
    return table;
}
const StateTable& fixedStates() {
    static const StateTable table = StateTable::oneOf({kQ, kR}, ControlProperty::ReadOnly, false)
                                        .otherwise({ControlState(kQ).readOnly(), ControlState(kR).readOnly()});
    return table;
}

// "%0.4g" of a band frequency; "--" where the band has no such edge.
std::string bandText(double value) {
    if (std::isnan(value)) return "--";
    return format("%0.4g", value);
}

}  // namespace

ParLcrBand parLcrBand(double R, double rho, double omega0) {
    ParLcrBand band;
    const double d = R * R / rho / rho;
    const double s = std::sqrt(2 * d + 1);
    const double e = (2 * s - d - 2) * 2;
    const double q = (e + 2 - d) / 2;
    const double inner = q * q + e * d - 1;
    const double root = inner >= 0 ? std::sqrt(inner) : std::numeric_limits<double>::quiet_NaN();
    band.d = d;
    if (d >= 1 + std::sqrt(2.0)) {
        // The impedance falls from zero frequency on.
        band.uMax = 0;
        band.zMax = R;
        band.fLow = 0;
    } else {
        band.uMax = s - d;
        band.zMax = rho / std::sqrt(2 * s - d - 2);
        band.fLow = d >= kLowEdgeLimit ? 0 : std::sqrt(q - root) * omega0 / 2 / kPi;
    }
    // With heavy losses (d above about 3.555) |Z| never falls to |Zmax| / sqrt(2)
    // above the maximum: the radicand is negative and there is no upper edge.
    const double outer = root + q;
    band.fHigh = outer >= 0 ? std::sqrt(outer) * omega0 / 2 / kPi : std::numeric_limits<double>::quiet_NaN();
    return band;
}

ParLcrPoint parLcrPoint(double f, double L, double R, double d, double omega0) {
    ParLcrPoint p;
    const double omega = 2 * kPi * f;
    const double u = omega * omega / omega0 / omega0;
    const double D = d * u + (u - 1) * (u - 1);
    p.imZ = -omega * L * (d + u - 1) / D;
    p.reZ = R / D;
    p.modZ = std::sqrt(p.reZ * p.reZ + p.imZ * p.imZ);
    p.phase = std::atan2(p.imZ, p.reZ);
    p.icI0 = std::sqrt(u) * std::sqrt(d + u) / std::sqrt(d * u + (u - 1) * (u - 1));
    return p;
}

ParLcrModel::ParLcrModel(PageHost& host) : host_(host) {
    const std::vector<DisplayUnit> frequency = selectorUnits(UnitKind::Frequency);
    const std::vector<DisplayUnit> resistance = selectorUnits(UnitKind::Resistance);
    catalogue_.selected(kL, kUnitL, selectorUnits(UnitKind::Inductance))
        .selected(kC, kUnitC, selectorUnits(UnitKind::Capacitance))
        .selected(kF, kUnitF, frequency)
        .plain(kQ)
        .selected(kR, kUnitR, resistance)
        .selected({kPointFreq, kStart, kEnd, kF0, kFZmax, kFLow, kFHigh}, kUnitF, frequency, true)
        .selected({kPointImZ, kPointReZ, kPointModZ, kRho, kZmax}, kUnitR, resistance, true)
        .selected(kPointPhase, kPhaseRadios, phaseUnits(), true)
        .plain(kPointIcI0)
        .plain(kPoints);
    exchange_.useCatalogue(catalogue_);
    exchange_.number(kL, l_)
        .number(kC, c_)
        .number(kR, r_)
        .number(kQ, q_)
        .number(kF, f_)
        .number(kPointFreq, pointFreq_);
    for (Result r : {kResultImZ, kResultReZ, kResultModZ, kResultPhase}) exchange_.text(kResultIds[r], results_[r]);
    exchange_.number(kStart, start_)
        .number(kEnd, end_)
        .radio(kScaleRadios, scale_)
        .radio(kPhaseRadios, phaseUnit_)
        .integerInRange(kPoints, points_, kLcrMinPoints, kLcrMaxPoints)
        .radio(kFixedRadios, fixed_)
        .radio(kCalculatedRadios, calculated_);
    for (Result r : {kResultFZmax, kResultFHigh, kResultFLow, kResultIcI0, kResultZmax, kResultRho, kResultF0}) exchange_.text(kResultIds[r], results_[r]);
    exchange_.radio(kGraphRadios, graphContent_);
    exchangeLcrUnits(exchange_, kUnitIds, units_);
}

void ParLcrModel::initDialog() {
    fillLcrUnitItems(form_, kUnitIds);
    for (int id : kResultIds) form_.setReadOnly(id, true);
    writeFields();
    setReadOnlyStates();
}

void ParLcrModel::command(int id) {
    switch (id) {
        case kCalculate:
            if (readFields()) resonance();
            break;
        case kPointCalculate:
            if (readFields()) pointCommand();
            break;
        case kRadians:
        case kDegrees: phaseUnitClicked(); break;
        case kShowGraph: graph(); break;
        case kCreateFile: createFile(); break;
        case kFormulas: host_.showFormulas(kFormulasDialog); break;
        case kCalcL:
        case kCalcC:
        case kCalcF:
        case kFixedQ:
        case kFixedR: modeClicked(); break;
        default: break;
    }
}

bool ParLcrModel::readFields() { return readLcrFields(exchange_, form_, host_, units_); }

void ParLcrModel::writeFields() {
    writeLcrFields(exchange_, form_, units_);
    stale_.show(form_);
}

ParLcrModel::Calculated ParLcrModel::calculatedOf(int index) {
    return index == 0 ? Calculated::L : index == 1 ? Calculated::C : Calculated::F;
}

ParLcrModel::Fixed ParLcrModel::fixedOf(int index) {
    return index == 0 ? Fixed::Q : index == 1 ? Fixed::R : Fixed::None;
}

std::vector<int> ParLcrModel::resultIds() const {
    std::vector<int> ids(std::begin(kResultIds), std::end(kResultIds));
    // The calculated one of L, C, F (F also without a calculated parameter,
    // as the calculation takes it), and Q or R, whichever is not fixed.
    const int calculatedIds[] = {kL, kC, kF};
    ids.push_back(calculatedIds[static_cast<int>(calculatedOf(calculated_))]);
    const Fixed fix = fixedOf(fixed_);
    if (fix == Fixed::Q) ids.push_back(kR);
    if (fix == Fixed::R) ids.push_back(kQ);
    return ids;
}

void ParLcrModel::modeClicked() {
    const int calculatedBefore = calculated_, fixedBefore = fixed_;
    if (!readFields()) {
        // A failed read refuses the click: the mode held stays in force, and
        // the radios and read-only states show it.
        form_.setRadioIndex(kCalculatedRadios, calculated_);
        form_.setRadioIndex(kFixedRadios, fixed_);
    } else if (calculated_ != calculatedBefore || fixed_ != fixedBefore) {
        // No result outlives the mode it was computed in; inputs keep their
        // text, and one marked "--" in a mode passed through shows its value again.
        const std::vector<int> results = resultIds();
        Form written = form_;
        exchange_.write(written);
        stale_.waitOnly(form_, results, written);
    }
    setReadOnlyStates();
}

void ParLcrModel::setReadOnlyStates() {
    // The radio indices as held: without a checked radio the tables' otherwise() rows apply.
    calculatedStates().apply(form_, calculated_);
    fixedStates().apply(form_, fixed_);
}

bool ParLcrModel::resonance() {
    const Calculated calc = calculatedOf(calculated_);
    const Fixed fix = fixedOf(fixed_);
    const double L = l_ * units_.multL;
    const double C = c_ * units_.multC;
    const double F = f_ * units_.multF;
    const double R = r_ * units_.multR;
    const double lossInput = fix == Fixed::Q ? q_ : R;
    double inputs[3] = {C, L, lossInput};
    if (calc == Calculated::L) inputs[1] = F;
    if (calc == Calculated::C) inputs[0] = L, inputs[1] = F;
    for (double v : inputs) {
        if (!(v > 0)) {
            host_.message(par_lcr_messages::kNotPositive);
            return false;
        }
    }

    w_.L = L;
    w_.C = C;
    if (calc == Calculated::F) {
        w_.omega0 = 1 / std::sqrt(w_.C * w_.L);
        w_.F0 = w_.omega0 / 2 / kPi;
    } else {
        w_.F0 = F;
        w_.omega0 = 2 * kPi * w_.F0;
        if (calc == Calculated::L)
            w_.L = 1 / w_.omega0 / w_.omega0 / w_.C;
        else
            w_.C = 1 / w_.omega0 / w_.omega0 / w_.L;
    }
    w_.rho = std::sqrt(w_.L / w_.C);
    if (fix == Fixed::Q) {
        w_.R = w_.rho / q_;
    } else {
        w_.R = R;
        q_ = w_.rho / w_.R;
    }

    w_.band = parLcrBand(w_.R, w_.rho, w_.omega0);
    w_.d = w_.band.d;
    results_[kResultRho] = format("%0.4g", w_.rho / units_.multR);
    results_[kResultF0] = format("%0.4g", w_.omega0 / 2 / kPi / units_.multF);
    results_[kResultZmax] = format("%0.4g", w_.band.zMax / units_.multR);
    results_[kResultFZmax] = format("%0.4g", std::sqrt(w_.band.uMax) * w_.omega0 / 2 / kPi / units_.multF);
    results_[kResultFLow] = bandText(w_.band.fLow / units_.multF);
    results_[kResultFHigh] = bandText(w_.band.fHigh / units_.multF);

    switch (calc) {
        case Calculated::L: l_ = w_.L / units_.multL; break;
        case Calculated::C: c_ = w_.C / units_.multC; break;
        case Calculated::F: f_ = w_.F0 / units_.multF; break;
    }
    if (fix == Fixed::Q) r_ = w_.R / units_.multR;
    for (int id : resultIds())
        if (!isPointResult(id)) stale_.computed({id});
    writeFields();
    return true;
}

bool ParLcrModel::computePoint(double f) {
    if (!(f > 0)) {
        host_.message(par_lcr_messages::kNotPositive);
        return false;
    }
    w_.point = parLcrPoint(f, w_.L, w_.R, w_.d, w_.omega0);
    return true;
}

void ParLcrModel::phaseUnitClicked() {
    const int before = phaseUnit_;
    if (!readFields()) {
        // A refused field stops the click: the radios show the unit held.
        phaseUnit_ = before;
        form_.setRadioIndex(kPhaseRadios, before);
        return;
    }
    pointCommand();
}

void ParLcrModel::pointCommand() {
    // A refused resonance calculation has shown its message; the point is then
    // computed from the circuit of the last calculation that succeeded.
    resonance();
    if (!computePoint(pointFreq_ * units_.multF)) return;
    const ParLcrPoint& p = w_.point;
    results_[kResultImZ] = format("%.4g", p.imZ / units_.multR);
    results_[kResultReZ] = format("%.4g", p.reZ / units_.multR);
    results_[kResultModZ] = format("%.4g", p.modZ / units_.multR);
    results_[kResultPhase] = format("%.4g", phaseInUnit(p.phase, phaseUnit_));
    results_[kResultIcI0] = format("%.4g", p.icI0);
    stale_.computed(std::vector<int>(kResultIds, kResultIds + kPointResultCount));
    writeFields();
}

LcrSweepContent ParLcrModel::sweepContent() {
    return lcrSweepContent({start_, end_, points_, scale_ == 1}, units_, phaseUnit_, "Ic/I0", [this](double hertz) {
        const ParLcrPoint p = parLcrPoint(hertz, w_.L, w_.R, w_.d, w_.omega0);
        w_.point = p;
        return LcrPointValues{p.modZ, p.imZ, p.reZ, p.phase, p.icI0};
    });
}

std::optional<LcrSweepContent> ParLcrModel::calculatedSweep() {
    if (!readFields()) return std::nullopt;
    // A refused resonance calculation has shown its message; the sweep then
    // runs with the circuit of the last one that succeeded.
    resonance();
    return sweepContent();
}

void ParLcrModel::graph() {
    const std::optional<LcrSweepContent> sweep = calculatedSweep();
    if (!sweep) return;
    const bool circuitPositive = r_ > 0 && c_ > 0 && l_ > 0;
    showLcrGraph(host_, graphChoiceAt(kGraphChoices, graphContent_), *sweep, units_.f, circuitPositive);
}

void ParLcrModel::createFile() { createLcrSweepFile(host_, [this] { return calculatedSweep(); }, kLcrMaxPoints); }

}  // namespace qv::resonance
