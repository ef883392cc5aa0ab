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
const std::vector<int> kPhaseRadios = {kRadians, kDegrees};
const std::vector<int> kPointResultIds = {kPointImZ, kPointReZ, kPointModZ, kPointPhase, kPointIcI0};
const std::vector<int> kResonanceResultIds = {kRho, kF0, kZmax, kFZmax, kFLow, kFHigh};
// The fields the page writes numbers into.
const std::vector<int> kNumericIds = {kL, kC, kF, kQ, kR, kPointFreq, kStart, kEnd, kPoints};

// The values of a frequency point that the graphs draw.
enum GraphValue { kValueModZ, kValuePhase, kValueIcI0 };

// By graph-content radio: |Z| in ohms, the phase in the selected unit, Ic/I0.
const GraphChoice kGraphChoices[] = {
    {QV_TR("Модуль Z и фаза напряж. на контуре (отн. тока)."), QV_TR("Модуль Z"), QV_TR("Фаза"), {kValueModZ, false, CurveUnit::Ohm},
     {kValuePhase, true, CurveUnit::Phase}},
    {QV_TR("Отнош. Ic/I0 и фаза напряж. на контуре (отн. тока)."), QV_TR("Отношение Ic/I0"), QV_TR("Фаза"), {kValueIcI0, false},
     {kValuePhase, true, CurveUnit::Phase}},
    {QV_TR("Модуль Z и отношение Ic/I0."), QV_TR("Модуль Z"), QV_TR("Отношение Ic/I0"), {kValueModZ, false, CurveUnit::Ohm},
     {kValueIcI0, false}},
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

ParLcrModel::ParLcrModel(qv::PageHost& host) : host_(host) {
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
    exchange_.number(kL, lShown_)
        .number(kC, cShown_)
        .number(kR, rShown_)
        .number(kQ, q_)
        .number(kF, fShown_)
        .number(kPointFreq, pointFreqShown_)
        .text(kPointImZ, imZText_)
        .text(kPointReZ, reZText_)
        .text(kPointModZ, modZText_)
        .text(kPointPhase, phaseText_)
        .number(kStart, start_)
        .number(kEnd, end_)
        .radio({kScaleLin, kScaleLog}, scale_)
        .radio(kPhaseRadios, phaseUnit_)
        .integerInRange(kPoints, points_, kLcrMinPoints, kLcrMaxPoints)
        .radio(kFixedRadios, fixed_)
        .radio(kCalculatedRadios, calculated_)
        .text(kFZmax, fZMaxText_)
        .text(kFHigh, fHighText_)
        .text(kFLow, fLowText_)
        .text(kPointIcI0, icI0Text_)
        .text(kZmax, zMaxText_)
        .text(kRho, rhoText_)
        .text(kF0, f0Text_)
        .radio({kGraphZPhase, kGraphIcPhase, kGraphZIc}, graphContent_);
    exchangeLcrUnits(exchange_, kUnitIds, units_);
}

void ParLcrModel::initDialog() {
    fillLcrUnitItems(form_, kUnitIds);
    for (int id : {kPointImZ, kPointReZ, kPointModZ, kPointPhase, kPointIcI0, kRho, kF0, kZmax, kFZmax, kFLow, kFHigh})
        form_.setReadOnly(id, true);
    writeFields();
    updateReadOnly();
}

void ParLcrModel::command(int id) {
    switch (id) {
        case kCalculate:
            if (readFields()) calculateResonance();
            break;
        case kPointCalculate:
            if (readFields()) pointCommand();
            break;
        case kRadians:
        case kDegrees: phaseClicked(); break;
        case kShowGraph: showGraph(); break;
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

bool ParLcrModel::readFields() { return readLcrFields(exchange_, written_.forReading(form_), host_, units_); }

void ParLcrModel::writeFields() {
    writeLcrFields(exchange_, form_, units_);
    markStale(form_, std::vector<int>(stale_.begin(), stale_.end()));
    written_.remember(form_, kNumericIds);
}

std::vector<int> ParLcrModel::resultIds() const {
    std::vector<int> ids = kPointResultIds;
    ids.insert(ids.end(), kResonanceResultIds.begin(), kResonanceResultIds.end());
    // The calculated one of L, C, F (F also without a calculated parameter,
    // as the calculation takes it), and Q or R, whichever is not fixed.
    ids.push_back(calculated_ == 0 ? kL : calculated_ == 1 ? kC : kF);
    if (fixed_ == 0) ids.push_back(kR);
    if (fixed_ == 1) ids.push_back(kQ);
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
        const std::set<int> wasStale = stale_;
        stale_ = std::set<int>(results.begin(), results.end());
        Form written = form_;
        exchange_.write(written);
        for (int id : wasStale)
            if (!stale_.count(id)) form_.setText(id, written.text(id));
        markStale(form_, results);
    }
    updateReadOnly();
}

void ParLcrModel::updateReadOnly() {
    calculatedStates().apply(form_, calculated_);
    fixedStates().apply(form_, fixed_);
}

bool ParLcrModel::calculateResonance() {
    const double L = lShown_ * units_.multL;
    const double C = cShown_ * units_.multC;
    const double F = fShown_ * units_.multF;
    const double R = rShown_ * units_.multR;
    const double lossInput = fixed_ == 0 ? q_ : R;
    std::vector<double> inputs;
    if (calculated_ == 0)
        inputs = {C, F, lossInput};
    else if (calculated_ == 1)
        inputs = {L, F, lossInput};
    else
        inputs = {C, L, lossInput};
    for (double v : inputs) {
        if (!(v > 0)) {
            host_.message(par_lcr_messages::kNotPositive);
            return false;
        }
    }

    L_ = L;
    C_ = C;
    if (calculated_ == 0 || calculated_ == 1) {
        f0_ = F;
        omega0_ = 2 * kPi * f0_;
        if (calculated_ == 0)
            L_ = 1 / omega0_ / omega0_ / C_;
        else
            C_ = 1 / omega0_ / omega0_ / L_;
    } else {
        omega0_ = 1 / std::sqrt(C_ * L_);
        f0_ = omega0_ / 2 / kPi;
    }
    rho_ = std::sqrt(L_ / C_);
    if (fixed_ == 0) {
        R_ = rho_ / q_;
    } else {
        R_ = R;
        q_ = rho_ / R_;
    }

    band_ = parLcrBand(R_, rho_, omega0_);
    d_ = band_.d;
    rhoText_ = format("%0.4g", rho_ / units_.multR);
    f0Text_ = format("%0.4g", omega0_ / 2 / kPi / units_.multF);
    zMaxText_ = format("%0.4g", band_.zMax / units_.multR);
    fZMaxText_ = format("%0.4g", std::sqrt(band_.uMax) * omega0_ / 2 / kPi / units_.multF);
    fLowText_ = bandText(band_.fLow / units_.multF);
    fHighText_ = bandText(band_.fHigh / units_.multF);

    if (calculated_ == 0) lShown_ = L_ / units_.multL;
    if (calculated_ == 1) cShown_ = C_ / units_.multC;
    if (calculated_ != 0 && calculated_ != 1) fShown_ = f0_ / units_.multF;
    if (fixed_ == 0) rShown_ = R_ / units_.multR;
    for (int id : resultIds())
        if (std::find(kPointResultIds.begin(), kPointResultIds.end(), id) == kPointResultIds.end()) stale_.erase(id);
    writeFields();
    return true;
}

bool ParLcrModel::calculatePoint(double f) {
    if (!(f > 0)) {
        host_.message(par_lcr_messages::kNotPositive);
        return false;
    }
    point_ = parLcrPoint(f, L_, R_, d_, omega0_);
    return true;
}

void ParLcrModel::phaseClicked() {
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
    calculateResonance();
    if (!calculatePoint(pointFreqShown_ * units_.multF)) return;
    imZText_ = format("%.4g", point_.imZ / units_.multR);
    reZText_ = format("%.4g", point_.reZ / units_.multR);
    modZText_ = format("%.4g", point_.modZ / units_.multR);
    phaseText_ = format("%.4g", phaseInUnit(point_.phase, phaseUnit_));
    icI0Text_ = format("%.4g", point_.icI0);
    for (int id : kPointResultIds) stale_.erase(id);
    writeFields();
}

void ParLcrModel::showGraph() {
    if (!readFields()) return;
    calculateResonance();
    const Sweep sweep{start_, end_, points_, scale_ == 1};
    const bool circuitPositive = rShown_ > 0 && cShown_ > 0 && lShown_ > 0;
    const GraphChoice& choice = graphChoiceAt(kGraphChoices, graphContent_);
    showLcrGraph(host_, choice, sweep, phaseUnit_, units_.f, circuitPositive, [this](double x) {
        point_ = parLcrPoint(x * units_.multF, L_, R_, d_, omega0_);
        GraphValues values{};
        values[kValueModZ] = point_.modZ;
        values[kValuePhase] = point_.phase;
        values[kValueIcI0] = point_.icI0;
        return std::optional<GraphValues>(values);
    });
}

void ParLcrModel::createFile() {
    createLcrSweepFile(
        host_,
        [this]() -> std::optional<LcrSweepContent> {
            if (!readFields()) return std::nullopt;
            // A refused resonance calculation has shown its message; the sweep
            // then runs with the circuit of the last one that succeeded, as the
            // point and graph commands do.
            calculateResonance();
            return lcrSweepContent({start_, end_, points_, scale_ == 1}, units_, phaseUnit_, "Ic/I0", [this](double hertz) {
                point_ = parLcrPoint(hertz, L_, R_, d_, omega0_);
                return LcrPointValues{point_.modZ, point_.imZ, point_.reZ, point_.phase, point_.icI0};
            });
        },
        kLcrMaxPoints);
}

}  // namespace qv::resonance
