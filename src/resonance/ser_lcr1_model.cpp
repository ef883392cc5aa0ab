/*
 * Computes a resonant chain at a test frequency and draws pairs of its quantities over a frequency
 * sweep. A command reads the form into display values, scales them to the SI array, evaluates
 * serLcr1Point and writes inputs and results back. Graphing runs that whole calculation first and
 * then evaluates the same circuit at each frequency of the sweep. The tables of selectors, inputs
 * and results are indexed by the enums of the class, so their rows must keep the enums' order.
 */
#include "resonance/ser_lcr1_model.h"
#include "core/translation.h"

#include <cmath>

#include "core/graph_choice.h"
#include "core/sweep_file.h"
#include "core/table_items.h"
#include "core/text_format.h"
#include "core/unit_selector.h"
#include "resonance/lcr_sweep.h"
#include "resonance/lcr_units.h"

namespace qv::resonance {

using namespace ser_lcr1_ids;

namespace {

// A row's position is the unit slot that kInputFields refers to and units_ is indexed by.
// initialIndex counts from zero into the captions of serLcr1UnitScale for that unit.
struct UnitSelector {
    int combo;
    SerLcr1Unit unit;
    int initialIndex;
};
// By unit slot, in reading order: L, R1, R2, R3, C, frequency.
const UnitSelector kUnitSelectors[] = {
    {kUnitL, SerLcr1Unit::Inductance, 2},   // "мГ"
    {kUnitR1, SerLcr1Unit::Resistance, 3},  // "MOm"
    {kUnitR2, SerLcr1Unit::Resistance, 1},  // "Om"
    {kUnitR3, SerLcr1Unit::Resistance, 2},  // "kOm"
    {kUnitC, SerLcr1Unit::Capacitance, 1},  // "pF"
    {kUnitF, SerLcr1Unit::Frequency, 2},    // "кГц"
};

// Rows follow the Input enum. initialSI is independent of the unit shown: R1 starts at 1000000
// ohms with its selector on item 3, a multiplier of 10^6, and so appears as 1.0000. The test,
// start and end frequencies share slot 5, so one selector rescales all three.
struct InputField {
    int edit;
    int unitSlot;
    const char* format;
    double initialSI;
};
// By input, in reading order.
const InputField kInputFields[] = {
    {kL, 0, "%.4f", 0.001},        {kR1, 1, "%.4f", 1000000},    {kR2, 2, "%.4f", 10},
    {kR3, 3, "%.4f", 1200},        {kC, 4, "%.4f", 4.4e-9},      {kTestFreq, 5, "%.4f", 40000},
    {kStart, 5, "%.4g", 10000},    {kEnd, 5, "%.4g", 100000},
};

// Rows follow the Result enum, because writeFields uses one index for both this table and
// results_.
struct ResultField {
    int edit;
    const char* format;
};
// By result, in writing order.
const ResultField kResultFields[] = {
    {kF0, "%.4f"},          {kModZ0, "%.4f"},      {kModU1U0, "%.4f"},     {kModU2U0, "%.4f"},
    {kPhaseU1, "%.4f"},     {kCurrentMod, "%.4g"}, {kCurrentPhase, "%.4g"},
};

const char* const kMissingResult = kStaleText;

// The units of a selector's items, for the field catalogue.
std::vector<DisplayUnit> selectorUnits(SerLcr1Unit unit) {
    // The last argument of unitSeries is the decimal exponent of the first item, three times the
    // power of 1000 that serLcr1UnitScale starts from: inductance starts at -3 there and at -9
    // here, capacitance at -5 and -15. Change both together, or the catalogue and the calculation
    // disagree about a unit.
    const std::vector<std::string> symbols = serLcr1UnitScale(unit).captions();
    switch (unit) {
        case SerLcr1Unit::Inductance: return unitSeries(Quantity::Inductance, symbols, -9);
        case SerLcr1Unit::Capacitance: return unitSeries(Quantity::Capacitance, symbols, -15);
        case SerLcr1Unit::Resistance: return unitSeries(Quantity::Resistance, symbols, -3);
        case SerLcr1Unit::Frequency: break;
    }
    return unitSeries(Quantity::Frequency, symbols, -3);
}

// The phases are shown in radians, or in degrees while "PhGrad" is checked.
const UnitControl kPhaseUnitControl = UnitControl::checkBox(kPhGrad);

// The values of a point that the graphs draw.
enum GraphValue { kValueModZ0, kValuePhaseU1, kValueModU1U0, kValueCurrentMod, kValueCurrentPhase };

// The caption is the text of the combo item; the choice holds the graph title, the two curve names
// and the two curves.
struct GraphType {
    const char* caption;
    GraphChoice choice;
};
// The first member is the slot of the array that graph() fills for each frequency; the flag after
// it is true for the two phase curves.
constexpr GraphCurve kModZ0{kValueModZ0, false, CurveUnit::Ohm};
constexpr GraphCurve kPhaseU1Curve{kValuePhaseU1, true, CurveUnit::Phase};
constexpr GraphCurve kModU1U0Curve{kValueModU1U0, false};
constexpr GraphCurve kCurrentModCurve{kValueCurrentMod, false, CurveUnit::AmperePerVolt};
constexpr GraphCurve kCurrentPhaseCurve{kValueCurrentPhase, true, CurveUnit::Phase};
// The row number is the combo index held in graphType_, so inserting or moving a row changes what
// a stored index means. The ten rows are all pairs of the five curves, 5 * 4 / 2.
const GraphType kGraphTypes[] = {
    {"ModZ0+PhaseU1",
     {QV_TR("Модуль Z и фаза U1(отн. U0)"), QV_TR("Модуль Z"), QV_TR("Фаза U1"), kModZ0, kPhaseU1Curve}},
    {"ModZ0+U1/U0",
     {QV_TR("Модуль Z и Отнош. U1/U0"), QV_TR("Модуль Z"), QV_TR("Отношение U1/U0"), kModZ0, kModU1U0Curve}},
    {"ModZ0+ModComCur",
     {QV_TR("Модуль Z и модуль общего тока"), QV_TR("Модуль Z"), QV_TR("Модуль общего тока"), kModZ0,
      kCurrentModCurve}},
    {"ModZ0+PhaseComCur(U0)",
     {QV_TR("Модуль Z и фаза общего тока (от U0)"), QV_TR("Модуль Z"), QV_TR("Фаза общего тока (от U0)"), kModZ0,
      kCurrentPhaseCurve}},
    {"PhaseU1+U1/U0",
     {QV_TR("Фаза напряж. U1(отн. U0) и отношение U1/U0"), QV_TR("Фаза U1"), QV_TR("Отношение U1/U0"), kPhaseU1Curve,
      kModU1U0Curve}},
    {"PhaseU1+ModComCur",
     {QV_TR("Фаза напряж. U1(отн. U0) и модуль общего тока"), QV_TR("Фаза U1"), QV_TR("Модуль общего тока"),
      kPhaseU1Curve, kCurrentModCurve}},
    {"PhaseU1+PhaseComCur(U0)",
     {QV_TR("Фаза напряж. U1(отн. U0) и фаза общего тока (от U0)"), QV_TR("Фаза U1"), QV_TR("Фаза общего тока (от U0)"),
      kPhaseU1Curve, kCurrentPhaseCurve}},
    {"U1/U0+ModComCur",
     {QV_TR("Отношение U1/U0 и модуль общего тока"), QV_TR("Отношение U1/U0"), QV_TR("Модуль общего тока"),
      kModU1U0Curve, kCurrentModCurve}},
    {"U1/U0+PhaseComCur(U0)",
     {QV_TR("Отношение U1/U0 и фаза общего тока (от U0)"), QV_TR("Отношение U1/U0"), QV_TR("Фаза общего тока (от U0)"),
      kModU1U0Curve, kCurrentPhaseCurve}},
    {"ModComCur+PhaseComCur",
     {QV_TR("Модуль общего тока и фаза общего тока"), QV_TR("Модуль общего тока"), QV_TR("Фаза общего тока (от U0)"),
      kCurrentModCurve, kCurrentPhaseCurve}},
};

// An index without a row falls back to the first graph type. The reference points into the static
// table, so graph() can hold it without a copy.
const GraphChoice& graphChoiceOf(int graphType) {
    const GraphType* row = rowAt(kGraphTypes, graphType);
    return row ? row->choice : kGraphTypes[0].choice;
}

}  // namespace

// The scales are built on the first call and live until the program ends, so callers may keep the
// reference. The second argument is the power of 1000 of the first item: a frequency at index 2
// has the multiplier 1000^(-1 + 2) = 1000.
const UnitScale& serLcr1UnitScale(SerLcr1Unit unit) {
    static const UnitScale inductance =
        UnitScale::powersOf1000({QV_TR("нГ"), QV_TR("мкГ"), QV_TR("мГ"), QV_TR("Г")}, -3);
    static const UnitScale capacitance = UnitScale::powersOf1000({"fF", "pF", QV_TR("nf"), QV_TR("uF")}, -5);
    static const UnitScale resistance =
        UnitScale::powersOf1000({QV_TR("mOm"), QV_TR("Om"), QV_TR("kOm"), QV_TR("MOm")}, -1);
    static const UnitScale frequency =
        UnitScale::powersOf1000({QV_TR("мГц"), QV_TR("Гц"), QV_TR("кГц"), QV_TR("МГц")}, -1);
    switch (unit) {
        case SerLcr1Unit::Inductance: return inductance;
        case SerLcr1Unit::Capacitance: return capacitance;
        case SerLcr1Unit::Resistance: return resistance;
        case SerLcr1Unit::Frequency: break;
    }
    return frequency;
}

std::vector<std::string> serLcr1GraphTypes() { return captionsOf(kGraphTypes, &GraphType::caption); }

// The order of registration is the order of reading: unit selectors, input texts, count of points,
// then the check boxes and the graph type. readFields depends on the units and inputs coming ahead
// of the count.
SerLcr1Model::SerLcr1Model(PageHost& host) : host_(host) {
    for (const InputField& input : kInputFields) {
        const UnitSelector& selector = kUnitSelectors[input.unitSlot];
        // The start and end frequency stand away from the selector that sets their unit.
        const bool shownBeside = input.edit == kStart || input.edit == kEnd;
        catalogue_.selected(input.edit, selector.combo, selectorUnits(selector.unit), shownBeside);
    }
    // F0 follows the frequency selector, which is why calc() divides it by that selector's
    // multiplier, while |Z0| and the current keep fixed units.
    catalogue_.selected(kF0, kUnitF, selectorUnits(SerLcr1Unit::Frequency), true)
        .fixed(ser_lcr1_ids::kModZ0, DisplayUnit::decimal(Quantity::Resistance, QV_TR("Om"), 0), true)
        .plain(kModU1U0)
        .plain(kModU2U0)
        .selected({kPhaseU1, kCurrentPhase}, kPhaseUnitControl, phaseUnits(), true)
        .fixed(kCurrentMod, DisplayUnit::decimal(Quantity::Other, "A/V", 0), true)
        .plain(kPoints);
    exchange_.useCatalogue(catalogue_);
    for (int slot = 0; slot < kUnitSlotCount; ++slot) {
        units_[slot] = kUnitSelectors[slot].initialIndex;
        exchange_.unit(kUnitSelectors[slot].combo, units_[slot]);
    }
    for (int input = 0; input < kInputCount; ++input) {
        // Only the SI value is set here; shown_ stays zero until writeFields derives it from the
        // unit indices.
        si_[input] = kInputFields[input].initialSI;
        exchange_.formatted(kInputFields[input].edit, shown_[input], kInputFields[input].format);
    }
    exchange_.integerInRange(kPoints, points_, kMinPoints, kMaxPoints)
        .check(kLogScale, logScale_)
        .check(kPhGrad, phGrad_)
        .selection(kGraphType, graphType_);
    // Zeros rather than empty optionals, so before the first calculation the results show a number
    // and not the missing-result text.
    results_.fill(0.0);
}

// Writing the fields comes last, when the selectors have their items, and turns the initial SI
// values into display text.
void SerLcr1Model::initDialog() {
    for (const UnitSelector& selector : kUnitSelectors)
        form_[selector.combo].items = serLcr1UnitScale(selector.unit).captions();
    form_[kGraphType].items = serLcr1GraphTypes();
    for (const ResultField& result : kResultFields) form_.setReadOnly(result.edit, true);
    writeFields();
}

// A change of unit does no work here. The number in the edit stays and is read in the new unit by
// the next command.
void SerLcr1Model::command(int id) {
    switch (id) {
        case kCalc: calc(); break;
        case kGraph: graph(); break;
        default: break;
    }
}

// SI units per displayed unit, taken from the selector index in units_, so it reflects the last
// reading of the form and not a later change on screen.
double SerLcr1Model::multiplier(Input input) const {
    const int slot = kInputFields[input].unitSlot;
    return serLcr1UnitScale(kUnitSelectors[slot].unit).multiplier(units_[slot]);
}

// The SI values are refreshed even when the read fails, so circuit() follows the inputs although
// the command stops. An entry of 4400 with the item "pF" becomes 4400 * 1e-12 = 4.4e-9 farads.
bool SerLcr1Model::readFields() {
    const int heldPoints = points_;
    const bool read = exchange_.read(form_, host_);
    if (!read && exchange_.failedId() == kPoints) points_ = heldPoints;
    // The units and the input texts come before every field that can fail.
    for (int input = 0; input < kInputCount; ++input)
        si_[input] = shown_[input] * multiplier(static_cast<Input>(input));
    return read;
}

// The inputs are recomputed from SI before the exchange writes them. The results lie outside the
// exchange because they may be empty; they are already in display units and are only formatted.
void SerLcr1Model::writeFields() {
    for (int input = 0; input < kInputCount; ++input)
        shown_[input] = si_[input] / multiplier(static_cast<Input>(input));
    exchange_.write(form_);
    for (int result = 0; result < kResultCount; ++result) {
        const std::optional<double>& value = results_[result];
        form_.setText(kResultFields[result].edit,
                      value ? formatDouble(kResultFields[result].format, *value) : kMissingResult);
    }
}

// The values are matched to the struct by position, so this list must keep the member order of
// SerLcr1Circuit.
SerLcr1Circuit SerLcr1Model::circuit() const {
    return {si_[kInL], si_[kInR1], si_[kInR2], si_[kInR3], si_[kInC]};
}

// A refused read returns before anything is computed, leaving the earlier results and the fields
// as they are.
bool SerLcr1Model::calc() {
    if (!readFields()) return false;
    const SerLcr1Point p = serLcr1Point(circuit(), si_[kInTestFreq]);
    // An empty phase stays empty through the conversion, so a step that was not reached shows as
    // missing and not as zero.
    const auto inPhaseUnit = [this](const std::optional<double>& radians) -> std::optional<double> {
        if (!radians) return std::nullopt;
        return phaseInUnit(*radians, phGrad_ ? kPhaseDegrees : kPhaseRadians);
    };
    // Independent of the test frequency, so it is set even when the point is incomplete. The
    // initial L = 0.001 and C = 4.4e-9 give about 75874 Hz, shown as 75.8741 with the multiplier
    // 1000.
    results_[kResF0] = serLcr1ResonantFrequency(si_[kInL], si_[kInC]) / multiplier(kInTestFreq);
    results_[kResModZ0] = p.modZ0;
    results_[kResModU1U0] = p.modU1U0;
    results_[kResModU2U0] = p.modU2U0;
    results_[kResPhaseU1] = inPhaseUnit(p.phaseU1);
    results_[kResCurrentMod] = p.currentMod;
    results_[kResCurrentPhase] = inPhaseUnit(p.currentPhase);
    writeFields();
    return true;
}

void SerLcr1Model::graph() {
    if (!calc()) return;

    const double start = si_[kInStart];
    // An end that is not above the start is replaced by twice the start: 10000 to 10000 becomes
    // 10000 to 20000. The replacement is local, and the field keeps its own value.
    const double end = si_[kInEnd] > start ? si_[kInEnd] : 2 * start;
    // The field accepts counts from 1, but a graph uses at least ten: 5 is drawn as 10 while
    // points_ stays 5.
    const int count = points_ < kGraphMinPoints ? kGraphMinPoints : points_;
    const Sweep sweep{start, end, count, logScale_ != 0};
    const GraphChoice& choice = graphChoiceOf(graphType_);
    const SerLcr1Circuit chain = circuit();

    // The sweep runs in hertz whatever the selector shows. The callback returns phases in radians,
    // and the unit for drawing them is passed to buildGraph separately.
    std::optional<GraphRequest> request =
        buildGraph(choice, sweep, phGrad_ ? kPhaseDegrees : kPhaseRadians, QV_TR("Гц"), [&chain](double x) {
            const SerLcr1Point p = serLcr1Point(chain, x);
            // A zero divisor, and a value that is not a finite number, fail the point.
            if (!std::isfinite(x) || !p.finite()) return std::optional<GraphValues>();
            // finite() includes completeness, so each optional read below holds a value. It also
            // covers U2/U0, which no curve draws but which can still fail the point.
            GraphValues values{};
            values[kValueModZ0] = *p.modZ0;
            values[kValuePhaseU1] = *p.phaseU1;
            values[kValueModU1U0] = *p.modU1U0;
            values[kValueCurrentMod] = *p.currentMod;
            values[kValueCurrentPhase] = *p.currentPhase;
            return std::optional<GraphValues>(values);
        });
    // A sweep whose step cannot move the frequency on (a repeated, falling or
    // not-a-number frequency) ends short of its count: it fails as well.
    if (!request || request->x.size() != static_cast<size_t>(count)) {
        host_.message(ser_lcr1_messages::kErrorCount);
        return;
    }
    request->title = lcrGraphTitle(choice.title, sweep.logarithmic);
    host_.showGraph(*request);
}

}  // namespace qv::resonance
