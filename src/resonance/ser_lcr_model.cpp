#include "resonance/ser_lcr_model.h"
#include "core/translation.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
#include <vector>

#include "core/graph_choice.h"
#include "core/state_table.h"
#include "core/text_format.h"
#include "core/text_parse.h"
#include "core/unit_selector.h"
#include "resonance/lcr_sweep.h"
#include "core/sweep_file.h"

namespace qv::resonance {

using namespace ser_lcr_ids;

namespace {

const std::vector<int> kCalculatedRadios = {kCalcL, kCalcC, kCalcF};
const std::vector<int> kFixedRadios = {kFixedQ, kFixedR, kFixedDeltaF};
const std::vector<int> kScaleRadios = {kScaleLin, kScaleLog};
const std::vector<int> kPhaseRadios = {kRadians, kDegrees};
const std::vector<int> kGraphRadios = {kGraphZPhase, kGraphUcPhase, kGraphZUc};
const int kResultIds[5] = {kPointImZ, kPointReZ, kPointModZ, kPointPhase, kPointUcU0};

// By graph-content radio: |Z| in ohms, the phase in the selected unit, Uc/U0.
const GraphChoice kGraphChoices[] = {
    {QV_TR("Модуль Z и фаза напряж. на контуре (отн. тока)."), QV_TR("Модуль Z"), QV_TR("Фаза"),
     {kLcrModZ, false, CurveUnit::Ohm}, {kLcrPhase, true, CurveUnit::Phase}},
    {QV_TR("Отнош. Uc/U0 и фаза напряж. на контуре (отн. тока)."), QV_TR("Отношение Uc/U0"), QV_TR("Фаза"),
     {kLcrRatio, false}, {kLcrPhase, true, CurveUnit::Phase}},
    {QV_TR("Модуль Z и отношение Uc/U0."), QV_TR("Модуль Z"), QV_TR("Отношение Uc/U0"),
     {kLcrModZ, false, CurveUnit::Ohm}, {kLcrRatio, false}},
};

// Read-only states by calculated parameter (L, C, F: only the calculated one
// is read-only) and by fixed parameter (Q, R, dF: only the fixed one is editable).
const StateTable& calculatedStates() {
    static const StateTable table = StateTable::oneOf({kL, kC, kF}, ControlProperty::ReadOnly, true);
    return table;
}
const StateTable& fixedStates() {
    static const StateTable table = StateTable::oneOf({kQ, kR, kDeltaF}, ControlProperty::ReadOnly, false);
    return table;
}

}  // namespace

SerLcrPoint serLcrPoint(double L, double C, double R, double f) {
    SerLcrPoint p;
    double omega = 2 * kPi * f;
    p.imZ = omega * L - 1 / omega / C;
    p.reZ = R;
    double sum = p.reZ * p.reZ + p.imZ * p.imZ;
    p.modZ = std::sqrt(sum);
    p.phase = std::atan2(p.imZ, p.reZ);
    p.ucU0 = (1 / omega / C) / std::sqrt(sum);
    return p;
}

SerLcrModel::SerLcrModel(PageHost& host) : host_(host) {
    const std::vector<DisplayUnit> frequency = selectorUnits(UnitKind::Frequency);
    const std::vector<DisplayUnit> resistance = selectorUnits(UnitKind::Resistance);
    catalogue_.selected(kL, kUnitL, selectorUnits(UnitKind::Inductance))
        .selected(kC, kUnitC, selectorUnits(UnitKind::Capacitance))
        .selected(kF, kUnitF, frequency)
        .plain(kQ)
        .selected(kR, kUnitR, resistance)
        .selected({kDeltaF, kPointFreq, kStart, kEnd}, kUnitF, frequency, true)
        .selected({kPointImZ, kPointReZ, kPointModZ, kRho}, kUnitR, resistance, true)
        .selected(kPointPhase, kPhaseRadios, phaseUnits(), true)
        .plain(kPointUcU0)
        .plain(kPoints);
    exchange_.useCatalogue(catalogue_);
    exchange_.number(kL, l_)
        .number(kC, c_)
        .number(kR, r_)
        .number(kQ, q_)
        .number(kF, f_)
        .number(kDeltaF, deltaF_)
        .number(kPointFreq, pointFreq_);
    for (int i = 0; i < 5; ++i) exchange_.text(kResultIds[i], results_[static_cast<size_t>(i)]);
    exchange_.number(kStart, start_)
        .number(kEnd, end_)
        .radio(kScaleRadios, scale_)
        .radio(kPhaseRadios, phaseUnit_)
        .integerInRange(kPoints, points_, kLcrMinPoints, kLcrMaxPoints)
        .radio(kFixedRadios, fixed_)
        .radio(kCalculatedRadios, calculated_)
        .radio(kGraphRadios, graphContent_)
        .number(kRho, rhoShown_);
    exchangeLcrUnits(exchange_, kUnitIds, units_);
}

void SerLcrModel::initDialog() {
    fillLcrUnitItems(form_, kUnitIds);
    for (int id : kResultIds) form_.setReadOnly(id, true);
    form_.setReadOnly(kRho, true);
    writeFields();
    setReadOnlyStates(calculated_, fixed_);
}

void SerLcrModel::command(int id) {
    switch (id) {
        case kCalculate:
            if (readFields()) resonance();
            break;
        case kPointCalculate: pointCommand(); break;
        case kShowGraph: graph(); break;
        case kCreateFile: createFile(); break;
        case kFormulas: host_.showFormulas(kFormulasDialog); break;
        case kCalcL:
        case kCalcC:
        case kCalcF:
        case kFixedQ:
        case kFixedR:
        case kFixedDeltaF: modeClicked(); break;
        case kRadians:
        case kDegrees: phaseUnitClicked(); break;
        default: break;
    }
}

bool SerLcrModel::readFields() { return readLcrFields(exchange_, form_, host_, units_); }

void SerLcrModel::writeFields() {
    writeLcrFields(exchange_, form_, units_);
    stale_.show(form_);
}

std::vector<int> SerLcrModel::resultIds(int calculated, int fixed) const {
    std::vector<int> ids(std::begin(kResultIds), std::end(kResultIds));
    ids.push_back(kRho);
    const int calculatedIds[] = {kL, kC, kF};
    ids.push_back(calculatedIds[static_cast<int>(calculatedOf(calculated))]);
    const int fixedIds[] = {kQ, kR, kDeltaF};
    for (int i = 0; i < 3; ++i)
        if (i != static_cast<int>(fixedOf(fixed))) ids.push_back(fixedIds[i]);
    return ids;
}

void SerLcrModel::modeClicked() {
    const int calculatedBefore = calculated_, fixedBefore = fixed_;
    if (!readFields()) {
        // A failed read refuses the click: the mode held stays in force, and
        // the radios and read-only states show it.
        form_.setRadioIndex(kCalculatedRadios, calculated_);
        form_.setRadioIndex(kFixedRadios, fixed_);
    } else if (calculatedOf(calculated_) != calculatedOf(calculatedBefore) || fixedOf(fixed_) != fixedOf(fixedBefore)) {
        // No result outlives the mode it was computed in; inputs keep their
        // text, and one marked "--" in a mode passed through shows its value again.
        const std::vector<int> results = resultIds(calculated_, fixed_);
        Form written = form_;
        exchange_.write(written);
        stale_.waitOnly(form_, results, written);
    }
    setReadOnlyStates(calculated_, fixed_);
}

SerLcrModel::Calculated SerLcrModel::calculatedOf(int index) {
    return index == 0 ? Calculated::L : index == 1 ? Calculated::C : Calculated::F;
}

SerLcrModel::Fixed SerLcrModel::fixedOf(int index) {
    return index == 0 ? Fixed::Q : index == 1 ? Fixed::R : Fixed::DeltaF;
}

void SerLcrModel::setReadOnlyStates(int calculated, int fixed) {
    // The modes as the calculation takes them: an index outside is the last mode.
    calculatedStates().apply(form_, static_cast<int>(calculatedOf(calculated)));
    fixedStates().apply(form_, static_cast<int>(fixedOf(fixed)));
}

bool SerLcrModel::resonance() {
    const Calculated calc = calculatedOf(calculated_);
    const Fixed fix = fixedOf(fixed_);

    // The three inputs in their checking order. They are taken into the
    // working values only when all three have passed, so a refused calculation
    // leaves the circuit of the last one that succeeded.
    struct Input {
        double value;
        double* working;
    };
    const Input inductance{l_ * units_.multL, &w_.L};
    const Input capacitance{c_ * units_.multC, &w_.C};
    const Input frequency{f_ * units_.multF, &w_.F0};
    Input fixedInput{q_, &w_.Q};
    if (fix == Fixed::R) fixedInput = {r_ * units_.multR, &w_.R};
    if (fix == Fixed::DeltaF) fixedInput = {deltaF_ * units_.multF, &w_.deltaF};

    Input inputs[3] = {capacitance, frequency, fixedInput};
    if (calc == Calculated::C) inputs[0] = inductance;
    if (calc == Calculated::F) inputs[1] = inductance;
    for (const Input& input : inputs) {
        if (!(input.value > 0)) {
            host_.message(ser_lcr_messages::kNotPositive);
            return false;
        }
    }
    for (const Input& input : inputs) *input.working = input.value;

    if (calc == Calculated::F) {
        w_.omega0 = 1 / std::sqrt(w_.L * w_.C);
        w_.F0 = w_.omega0 / 2 / kPi;
    } else {
        w_.omega0 = 2 * kPi * w_.F0;
    }
    if (calc == Calculated::L) w_.L = 1 / w_.omega0 / w_.omega0 / w_.C;
    if (calc == Calculated::C) w_.C = 1 / w_.omega0 / w_.omega0 / w_.L;
    w_.rho = std::sqrt(w_.L / w_.C);
    switch (fix) {
        case Fixed::Q:
            w_.R = w_.rho / w_.Q;
            w_.k = w_.R / w_.L;
            w_.deltaF = w_.k / 2 / kPi;
            break;
        case Fixed::R:
            w_.Q = w_.rho / w_.R;
            w_.k = w_.R / w_.L;
            w_.deltaF = w_.k / 2 / kPi;
            break;
        case Fixed::DeltaF:
            w_.k = 2 * kPi * w_.deltaF;
            w_.R = w_.k * w_.L;
            w_.Q = w_.rho / w_.R;
            break;
    }

    switch (calc) {
        case Calculated::L: l_ = w_.L / units_.multL; break;
        case Calculated::C: c_ = w_.C / units_.multC; break;
        case Calculated::F: f_ = w_.F0 / units_.multF; break;
    }
    if (fix != Fixed::Q) q_ = w_.Q;
    if (fix != Fixed::R) r_ = w_.R / units_.multR;
    if (fix != Fixed::DeltaF) deltaF_ = w_.deltaF / units_.multF;
    rhoShown_ = std::sqrt(w_.L) / std::sqrt(w_.C) / units_.multR;
    for (int id : resultIds(calculated_, fixed_))
        if (std::find(std::begin(kResultIds), std::end(kResultIds), id) == std::end(kResultIds)) stale_.computed({id});
    writeFields();
    return true;
}

bool SerLcrModel::computePoint(double f) {
    if (!(f > 0)) return false;
    w_.f = f;
    w_.omega = 2 * kPi * f;
    w_.point = serLcrPoint(w_.L, w_.C, w_.R, f);
    return true;
}

void SerLcrModel::pointCommand() {
    if (!readFields()) return;
    // A refused resonance calculation has shown its message; the point is then
    // computed from the circuit of the last one that succeeded.
    resonance();
    if (!computePoint(pointFreq_ * units_.multF)) {
        host_.message(ser_lcr_messages::kNotPositive);
        return;
    }
    const SerLcrPoint& p = w_.point;
    results_[0] = format("%.4g", p.imZ / units_.multR);
    results_[1] = format("%.4g", p.reZ / units_.multR);
    results_[2] = format("%.4g", p.modZ / units_.multR);
    results_[3] = format("%.4g", phaseInUnit(p.phase, phaseUnit_));
    results_[4] = format("%.4g", p.ucU0);
    shownPhaseUnit_ = phaseUnit_ == kPhaseDegrees ? kPhaseDegrees : kPhaseRadians;
    stale_.computed(std::vector<int>(std::begin(kResultIds), std::end(kResultIds)));
    writeFields();
}

void SerLcrModel::phaseUnitClicked() {
    const int before = phaseUnit_;
    if (!readFields()) {
        // A refused field stops the click: the radios show the unit held.
        phaseUnit_ = before;
        form_.setRadioIndex(kPhaseRadios, before);
        return;
    }
    const int now = phaseUnit_;
    if (now != kPhaseRadians && now != kPhaseDegrees) return;
    // The shown text is converted only when its unit really changes: a second
    // click on the checked radio would otherwise convert it once more. A
    // phase not computed in the present mode stays "--".
    if (stale_.waiting(kPointPhase)) {
        results_[3] = kStaleText;
    } else if (now != shownPhaseUnit_) {
        double shown = readDouble(form_.text(kPointPhase));
        results_[3] = format("%.4g", convertShownPhase(shown, now == kPhaseDegrees));
        shownPhaseUnit_ = now;
    } else {
        results_[3] = form_.text(kPointPhase);
    }
    writeFields();
}

LcrSweepContent SerLcrModel::sweepContent() {
    return lcrSweepContent({start_, end_, points_, scale_ == 1}, units_, phaseUnit_, "Uc/U0", [this](double hertz) {
        // hertz >= start > 0; a point below the range of doubles keeps the last values
        computePoint(hertz);
        const SerLcrPoint& p = w_.point;
        return LcrPointValues{p.modZ, p.imZ, p.reZ, p.phase, p.ucU0};
    });
}

std::optional<LcrSweepContent> SerLcrModel::calculatedSweep() {
    if (!readFields()) return std::nullopt;
    // A refused resonance calculation has shown its message; the sweep then
    // runs with the circuit of the last one that succeeded.
    resonance();
    return sweepContent();
}

void SerLcrModel::graph() {
    const std::optional<LcrSweepContent> sweep = calculatedSweep();
    if (!sweep) return;
    const bool circuitPositive = r_ > 0 && c_ > 0 && l_ > 0;
    showLcrGraph(host_, graphChoiceAt(kGraphChoices, graphContent_), *sweep, units_.f, circuitPositive);
}

void SerLcrModel::createFile() { createLcrSweepFile(host_, [this] { return calculatedSweep(); }, kLcrMaxPoints); }

}  // namespace qv::resonance
