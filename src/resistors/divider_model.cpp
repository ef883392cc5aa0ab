/*
 * Runs the divider page: the fields of form_ are tied to members through exchange_, and a command
 * reads them, calculates and writes them back. The state tables decide by mode which fields are
 * typed and which are results, and stale_ is told which results a mode change outdates and which a
 * calculation has renewed. The list of results is taken from the read-only flags on the form, so
 * applyModeStates must run before it is asked for. The series list and the composite-resistance
 * group use the same read, calculate and write path.
 */
#include "resistors/divider_model.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/state_table.h"
#include "core/text_format.h"
#include "core/text_parse.h"
#include "core/translation.h"
#include "resistors/divider_optimizer.h"
#include "resistors/standard_series.h"

namespace qv::resistors {

using namespace divider_ids;

namespace {

// The order is the meaning: a radio's position is the value of first_ or second_, which
// fixedResistanceOf and fixedRatioOf turn into the enumerators.
const std::vector<int> kFirstRadios = {kFixedR1, kFixedR2, kFixedSum, kFixedU0, kFixedU1};
const std::vector<int> kSecondRadios = {kRatioK, kRatioInverseK, kRatioVoltages};
// These are made read-only once, at the start, in contrast to the mode fields, whose flags change
// with the radios.
const int kResultIds[] = {kRInput, kROutput, kKError, kU1Error, kU0Error,
                          kR1Par,  kR2Par,   kParResult, kParError, kR1Ser, kR2Ser, kSerResult, kSerError};

// The divider's fields that a mode makes results, and the results of every mode.
const std::vector<int> kModeFields = {kR1, kR2, kSum, kK, kInverseK, kU0, kU1};
const std::vector<int> kRatioFields = {kK, kInverseK, kU0, kU1};
const std::vector<int> kAlwaysResults = {kRInput, kROutput, kKError, kU1Error, kU0Error};
std::vector<int> allModeResults() {
    std::vector<int> ids = kModeFields;
    ids.insert(ids.end(), kAlwaysResults.begin(), kAlwaysResults.end());
    return ids;
}

// Resistances in ohms and voltages in volts; the ratio and the errors have no unit.
FieldCatalogue dividerCatalogue() {
    const DisplayUnit ohms = DisplayUnit::decimal(Quantity::Resistance, QV_TR("Ом"), 0);
    FieldCatalogue c;
    for (int id : {kR1, kR2, kSum}) c.fixed(id, ohms, true);
    c.plain(kK).plain(kInverseK);
    for (int id : {kU0, kU1}) c.fixed(id, DisplayUnit::decimal(Quantity::Voltage, QV_TR("В"), 0), true);
    for (int id : {kRInput, kROutput, kRNeeded, kR1Par, kR2Par, kParResult, kR1Ser, kR2Ser, kSerResult})
        c.fixed(id, ohms, true);
    for (int id : {kKError, kU1Error, kU0Error, kParError, kSerError}) c.plain(id);
    return c;
}

// Significant digits, not decimals: "%1.5g" shows 1234.56 as 1234.6. A resistance written to its
// field and read back therefore keeps five digits.
const char* const kResistanceFormat = "%1.5g";
const char* const kResultFormat = "%1.4g";
const char* const kErrorFormat = "%1.3g";

// By first fixed parameter: which resistances are typed, the note, the ratio
// radios, and with both resistances fixed which voltage is typed.
ModeStates resistanceMode(bool r1, bool r2, bool sum) {
    // K, 1/K, U0 and U1 are left out here because the second table sets them while one resistance
    // is fixed.
    return {ControlState(kR1).readOnly(!r1), ControlState(kR2).readOnly(!r2), ControlState(kSum).readOnly(!sum),
            ControlState(kNote).hidden(),    ControlState(kRatioK).enabled(),  ControlState(kRatioInverseK).enabled(),
            ControlState(kRatioVoltages).enabled()};
}
ModeStates bothResistancesMode(bool u0Typed) {
    // The second table is not applied in this mode, so this row has to settle the ratio and
    // voltage fields as well. One voltage is typed and the other is a result.
    return {ControlState(kR1).editable(),         ControlState(kR2).editable(),
            ControlState(kSum).readOnly(),        ControlState(kNote).visible(),
            ControlState(kRatioK).disabled(),     ControlState(kRatioInverseK).disabled(),
            ControlState(kRatioVoltages).disabled(), ControlState(kK).readOnly(),
            ControlState(kInverseK).readOnly(),   ControlState(kU0).readOnly(!u0Typed),
            ControlState(kU1).readOnly(u0Typed)};
}
const StateTable& firstFixedStates() {
    // The rows stand in the order of FixedResistance, whose value picks the row.
    static const StateTable table({resistanceMode(true, false, false), resistanceMode(false, true, false),
                                   resistanceMode(false, false, true), bothResistancesMode(true),
                                   bothResistancesMode(false)});
    return table;
}
// By second fixed parameter, while one resistance is fixed: the typed ratio inputs.
const StateTable& secondFixedStates() {
    // A set bit makes a field read-only, the lowest bit being kK. 0b1110 thus leaves K typed,
    // 0b1101 leaves 1/K, and 0b0011 leaves U0 and U1. The rows follow FixedRatio.
    static const StateTable table = StateTable::fromMasks({kK, kInverseK, kU0, kU1}, {0b1110, 0b1101, 0b0011},
                                                          ControlProperty::ReadOnly);
    return table;
}

// A number as its fifteen-digit field gives it back.
double throughNumberField(double x) { return parseWholeDouble(exchangeFormat(x)).value_or(x); }

// The texts of one composite side.
struct SideTexts {
    // The pointers lead to string members of the model, so filling them changes no field on the
    // page until writeFields runs.
    std::string* r1;
    std::string* r2;
    std::string* result;
    std::string* error;
};

// An exact side needs one resistor: R1 and the result both show Rn, while R2 and the error are
// emptied so that no text of an earlier pair remains.
void writeExact(const SideTexts& t, double rn) {
    *t.r1 = format(kResultFormat, rn);
    t.r2->clear();
    t.error->clear();
    *t.result = format(kResultFormat, rn);
}

// The caller passes the combined value, which lets one function serve both the series and the
// parallel side.
void writePair(const SideTexts& t, const CompositePair& pair, double value, double rn, const char* resistanceFormat,
               const char* errorFormat) {
    *t.r1 = formatDouble(resistanceFormat, pair.r1);
    *t.r2 = formatDouble(resistanceFormat, pair.r2);
    *t.error = formatDouble(errorFormat, errorPercent(value, rn));
    *t.result = formatDouble(resistanceFormat, value);
}

std::vector<std::vector<std::string>> rowTexts(const std::vector<CompositeRow>& rows) {
    std::vector<std::vector<std::string>> texts;
    texts.reserve(rows.size());
    for (const CompositeRow& row : rows) texts.push_back(compositeRowTexts(row));
    return texts;
}

ListWindowRequest listRequest(const char* title, std::vector<std::vector<std::string>> rows, bool visible) {
    using namespace divider_texts;
    // The headings match the order of compositeRowTexts: error, R1, R2.
    return {title, {kErrorHeading, kR1Heading, kR2Heading}, std::move(rows), visible};
}

}  // namespace

// Ties each field to a member of this object once; later reads and writes go through these ties.
// New values must therefore be assigned into the same members, and a field that is not listed here
// is neither read nor written by exchange_.
DividerModel::DividerModel(PageHost& host) : host_(host), catalogue_(dividerCatalogue()) {
    exchange_.useCatalogue(catalogue_);
    exchange_.formatted(kR1, values_.r1, kResistanceFormat)
        .formatted(kR2, values_.r2, kResistanceFormat)
        .formatted(kSum, values_.sum, kResistanceFormat)
        .radio(kFirstRadios, first_)
        .radio(kSecondRadios, second_)
        .number(kK, values_.k)
        .number(kInverseK, values_.inverseK)
        .number(kU0, values_.u0)
        .number(kU1, values_.u1)
        .check(kRoundR1, roundR1_)
        .check(kRoundR2, roundR2_)
        .text(kRInput, rInput_)
        .text(kROutput, rOutput_)
        .text(kKError, kError_)
        .text(kU1Error, u1Error_)
        .text(kU0Error, u0Error_)
        .check(kShowDividerList, showDividerList_)
        .selection(kSeries, series_)
        .number(kRNeeded, rNeeded_)
        .text(kR1Par, r1Par_)
        .text(kR2Par, r2Par_)
        .text(kParResult, parResult_)
        .text(kParError, parError_)
        .text(kR1Ser, r1Ser_)
        .text(kR2Ser, r2Ser_)
        .text(kSerResult, serResult_)
        .text(kSerError, serError_)
        .check(kShowCompositeLists, showCompositeLists_);
}

void DividerModel::initDialog() {
    form_[kSeries].items = seriesNames();
    form_.setText(kNote, divider_texts::kNote);
    for (int id : kResultIds) form_.setReadOnly(id, true);
    // Optimize stays off until roundClicked finds both rounding boxes checked.
    form_.enable(kOptimize, false);
    fillSeriesList();
    writeFields();
    // Comes after the general read-only flags, so that the mode held at the start decides which of
    // the divider's own fields can be typed in.
    applyModeStates();
}

// Translates a control id into an action. The two copy commands also arrive through the popup menu
// in doubleClicked, and an id not listed does nothing.
void DividerModel::command(int id) {
    switch (id) {
        case kFixedR1:
        case kFixedR2:
        case kFixedSum:
        case kFixedU0:
        case kFixedU1:
        case kRatioK:
        case kRatioInverseK:
        case kRatioVoltages: modeClicked(); break;
        case kRoundR1:
        case kRoundR2: roundClicked(); break;
        case kCalculate: calculate(); break;
        case kOptimize: optimise(); break;
        case kCopyToR1:
        case kCopyToR2: copyToResistance(id); break;
        case kCompositeCalculate: compositeCalculate(); break;
        case kCompositeOptimize: compositeOptimise(); break;
        default: break;
    }
}

void DividerModel::selectionChanged(int id) {
    // The read brings the new choice into series_. If it fails, the list and listedSeries_ stay as
    // they were and still agree with each other.
    if (id != kSeries || !readFields()) return;
    fillSeriesList();
}

void DividerModel::doubleClicked(int id) {
    if (id != kSeriesList) return;
    const int chosen = host_.popupMenu(kSeriesList, {{kCopyToR1, divider_texts::kCopyToR1},
                                                     {kCopyToR2, divider_texts::kCopyToR2}});
    // Any other answer from the menu copies nothing.
    if (chosen == kCopyToR1 || chosen == kCopyToR2) copyToResistance(chosen);
}

// On false a caller must not go on to calculate. The members may no longer be the ones held before
// the call, which is why modeClicked saves the modes first.
bool DividerModel::readFields() { return exchange_.read(form_, host_); }

void DividerModel::writeFields() {
    exchange_.write(form_);
    // Follows the write, so that the marks apply to the texts just written.
    stale_.show(form_);
}

// An index outside the series, such as -1 for no selection, falls back to 2, the default of
// DividerSettings too.
int DividerModel::series() const { return series_ >= 0 && series_ < kSeriesCount ? series_ : 2; }

DividerSettings DividerModel::settings() const {
    DividerSettings s;
    s.first = fixedResistanceOf(first_);
    s.second = fixedRatioOf(second_);
    s.roundR1 = roundR1_ != 0;
    s.roundR2 = roundR2_ != 0;
    s.series = series();
    return s;
}

// ---- Modes --------------------------------------------------------------------------------

void DividerModel::modeClicked() {
    // Saved before the read, which overwrites both members with the radios just clicked.
    const int first = first_, second = second_;
    if (!readFields()) {
        // The click is refused: the modes held stay in force and the radios show them.
        first_ = first;
        second_ = second;
        form_.setRadioIndex(kFirstRadios, first_);
        form_.setRadioIndex(kSecondRadios, second_);
        applyModeStates();
        return;
    }
    // Must come before dividerResults below, which reads the read-only flags this call sets.
    applyModeStates();
    writeFields();
    // With both resistances fixed the ratio radios have no effect, so a different second_ alone
    // outdates nothing. A click on the radio already chosen does not either.
    const bool oneFixed = first_ < static_cast<int>(FixedResistance::BothWithU0);
    if (first_ != first || (oneFixed && second_ != second))
        stale_.modeChanged(form_, allModeResults(), dividerResults());
}

void DividerModel::applyModeStates() {
    const FixedResistance first = fixedResistanceOf(first_);
    // The first table goes first; the second then sets the four ratio and voltage fields, unless
    // both resistances are fixed and the first has already done so.
    firstFixedStates().apply(form_, static_cast<int>(first));
    if (first != FixedResistance::BothWithU0 && first != FixedResistance::BothWithU1)
        secondFixedStates().apply(form_, static_cast<int>(fixedRatioOf(second_)));
}

// Takes the results from the form as it stands. With R1 fixed and the voltages typed, these are
// R2, the sum, K and 1/K, and then the five that are results in every mode.
std::vector<int> DividerModel::dividerResults() const {
    std::vector<int> ids;
    for (int id : kModeFields)
        if (form_.readOnly(id)) ids.push_back(id);
    ids.insert(ids.end(), kAlwaysResults.begin(), kAlwaysResults.end());
    return ids;
}

// The results a calculation reports as renewed. With one resistance fixed the ratio and voltage
// fields are left out: for R1 and typed voltages, R2, the sum and the five constant results
// remain, but not K and 1/K. With both resistances fixed the whole list counts.
std::vector<int> DividerModel::dividerComputed() const {
    std::vector<int> ids = dividerResults();
    const FixedResistance first = fixedResistanceOf(first_);
    if (first == FixedResistance::BothWithU0 || first == FixedResistance::BothWithU1) return ids;
    std::vector<int> computed;
    for (int id : ids)
        if (std::find(kRatioFields.begin(), kRatioFields.end(), id) == kRatioFields.end()) computed.push_back(id);
    return computed;
}

void DividerModel::roundClicked() {
    // Optimize follows the two boxes as they stand, whatever the read below gives.
    form_.enable(kOptimize, form_.check(kRoundR1) != 0 && form_.check(kRoundR2) != 0);
    // With one resistance fixed the rounding changes the results: they wait for a calculation.
    const FixedResistance first = fixedResistanceOf(form_.radioIndex(kFirstRadios));
    if (first != FixedResistance::BothWithU0 && first != FixedResistance::BothWithU1)
        stale_.modeChanged(form_, allModeResults(), dividerResults());
    // Last, and its result is ignored, because nothing is calculated from it here.
    readFields();
}

// ---- Divider ------------------------------------------------------------------------------

void DividerModel::calculate() {
    if (!readFields()) return;
    runDivider(true);
}

// Calculates from values_ as last read, so readFields must have succeeded before. A refusal leaves
// the values and result texts untouched and returns false; showMessage lets a caller that has
// already reported it keep this one silent.
bool DividerModel::runDivider(bool showMessage) {
    const DividerSettings s = settings();
    const std::optional<DividerOutcome> outcome = calculateDivider(s, values_);
    if (!outcome) {
        if (showMessage) host_.message(divider_messages::kParameters);
        return false;
    }
    // Assigned as a whole into the same member, so the fields stay tied to it.
    values_ = outcome->values;
    // With both resistances fixed the outcome has no ratio, and the earlier one is kept.
    if (outcome->ratio) ratio_ = outcome->ratio;
    if (outcome->errors) {
        kError_ = format(kErrorFormat, outcome->errors->k);
        u1Error_ = format(kErrorFormat, outcome->errors->u1);
        u0Error_ = format(kErrorFormat, outcome->errors->u0);
    } else {
        // Nothing was rounded, so the errors of a previous calculation must not stay on the page.
        kError_.clear();
        u1Error_.clear();
        u0Error_.clear();
    }
    rInput_ = format(kResultFormat, outcome->rInput);
    rOutput_ = format(kResultFormat, outcome->rOutput);
    // Before writeFields, which ends by showing the stale marks.
    stale_.computed(dividerComputed());
    writeFields();
    return true;
}

// Tries rounded pairs, puts the best one on the page and lists the candidates. The search runs on
// a copy of the values, so up to the point where a best pair is known the page keeps what the user
// typed.
void DividerModel::optimise() {
    if (!readFields()) return;
    const DividerSettings s = settings();
    // Refused before anything is touched, the list window of the first slot included.
    if (!canOptimiseDivider(s)) return;

    // Every candidate is written into the fields and read back, so the
    // numbers pass through their display rounding.
    DividerValues shown = values_;
    // The ratio and the voltages go through their number fields' text form; the two resistances
    // and the sum are replaced by the best pair further down.
    shown.k = throughNumberField(shown.k);
    shown.inverseK = throughNumberField(shown.inverseK);
    shown.u0 = throughNumberField(shown.u0);
    shown.u1 = throughNumberField(shown.u1);
    const DividerOptimisation result = optimiseDivider(s, shown);

    // A ratio the calculation refuses is reported once, whatever the number of candidates.
    const bool refused = result.refused > 0;
    if (refused) host_.message(divider_messages::kParameters);
    // Without a best pair the first slot gets an empty list with visible false, and the fields are
    // not changed.
    if (!result.best) {
        host_.openList(divider_slots::kFirst, listRequest(divider_texts::kDividerListTitle, {}, false));
        return;
    }

    std::vector<std::vector<std::string>> rows;
    rows.reserve(result.candidates.size());
    for (const DividerCandidate& c : result.candidates) rows.push_back(dividerRow(c));

    // The best pair into the page, then the user's mode recomputes the dependent resistance.
    values_ = shown;
    values_.r1 = result.best->r1;
    values_.r2 = result.best->r2;
    values_.sum = result.best->sum;
    writeFields();
    // The write and read round the pair to the five digits of its fields before the calculation
    // uses it. A refusal already reported above is not reported again. The list opens whether or
    // not this succeeds.
    if (readFields()) runDivider(!refused);
    host_.openList(divider_slots::kFirst,
                   listRequest(divider_texts::kDividerListTitle, std::move(rows), showDividerList_ != 0));
}

// ---- Series list --------------------------------------------------------------------------

void DividerModel::fillSeriesList() {
    // Remembers which series the rows came from, because copyToResistance uses a row number to
    // index that same table.
    listedSeries_ = series();
    const SeriesTable& table = standardSeries(listedSeries_);
    Control& list = form_[kSeriesList];
    list.items.clear();
    // The text is for display: 4.7 appears as "4.70", while a copy takes the number from the
    // table.
    for (size_t i = 0; i < table.count; ++i) list.items.push_back(format("%4.2f", table.values[i]));
    // A row number kept from the previous series would point at a different value.
    list.selection = -1;
    list.selectedRows.clear();
}

void DividerModel::copyToResistance(int command) {
    const SeriesTable& table = standardSeries(listedSeries_);
    const int index = form_.selection(kSeriesList);
    // No selection (-1) or a row past the table ends here, before the fields are read.
    if (index < 0 || static_cast<size_t>(index) >= table.count) return;
    // The read has to precede the assignment; afterwards it would replace the copied value with
    // the old text of the field.
    if (!readFields()) return;
    const double value = table.values[static_cast<size_t>(index)];
    if (command == kCopyToR1)
        values_.r1 = value;
    else
        values_.r2 = value;
    // The copy changes one resistance and starts no calculation.
    writeFields();
}

// ---- Composite resistance ----------------------------------------------------------------

bool DividerModel::compositeCalculate() {
    if (!readFields()) return false;
    // The negated test also catches NaN. Zero and negative values get their own message, while
    // positive ones out of range get the general one.
    if (!(rNeeded_ > 0)) {
        host_.message(divider_messages::kRNotPositive);
        return false;
    }
    if (!compositeInRange(rNeeded_)) {
        host_.message(divider_messages::kParameters);
        return false;
    }
    // The qualified name is needed: a plain compositeCalculate would find this member function and
    // not the free one.
    composite_ = qv::resistors::compositeCalculate(host_, series(), rNeeded_);
    const double rn = composite_.rn;
    const SideTexts serial{&r1Ser_, &r2Ser_, &serResult_, &serError_};
    const SideTexts parallel{&r1Par_, &r2Par_, &parResult_, &parError_};
    // Equality is the same test the calculation uses to set R2 to -1, so writePair is not handed
    // that marker as a resistance.
    if (composite_.serial.r1 == rn)
        writeExact(serial, rn);
    else
        writePair(serial, composite_.serial, serialValue(composite_.serial), rn, kResultFormat, kErrorFormat);
    if (composite_.parallel.r1 == rn)
        writeExact(parallel, rn);
    else
        writePair(parallel, composite_.parallel, parallelValue(composite_.parallel), rn, kResultFormat,
                  kErrorFormat);
    writeFields();
    return true;
}

void DividerModel::compositeOptimise() {
    if (!readFields()) return;
    if (!(rNeeded_ > 0)) {
        host_.message(divider_messages::kRNotPositive);
        return;
    }
    // Calculates afresh, so the walk starts from the Rn now in the field. If both sides are exact
    // there is nothing to improve: the texts just written stay and no list opens.
    if (!compositeCalculate() || !hasWalk(composite_)) return;

    const CompositeWalk walk = qv::resistors::compositeOptimise(host_, series(), composite_);
    const bool visible = showCompositeLists_ != 0;
    // Takes the slot that the divider's own list uses as well.
    host_.openList(divider_slots::kFirst,
                   listRequest(divider_texts::kParallelListTitle, rowTexts(walk.parallelRows), visible));
    host_.openList(divider_slots::kSecond,
                   listRequest(divider_texts::kSerialListTitle, rowTexts(walk.serialRows), visible));
    // Both lists are opened before one is placed beside the other.
    host_.placeListBeside(divider_slots::kFirst, divider_slots::kSecond);

    // The two best pairs are chosen independently and can come from different rounds.
    composite_ = walk.best;
    const double rn = composite_.rn;
    const SideTexts serial{&r1Ser_, &r2Ser_, &serResult_, &serError_};
    const SideTexts parallel{&r1Par_, &r2Par_, &parResult_, &parError_};
    // A side whose best pair is not exact shows it; otherwise the last step's texts stay.
    if (composite_.serial.r2 > 0)
        writePair(serial, composite_.serial, serialValue(composite_.serial), rn, kResultFormat, kErrorFormat);
    else if (walk.lastSerialStep)
        writePair(serial, *walk.lastSerialStep, serialValue(*walk.lastSerialStep), rn, "%f", "%f");
    // The same choice for the parallel side. A side that was exact from the start was not moved,
    // has no last step, and so keeps the texts compositeCalculate wrote.
    if (composite_.parallel.r2 > 0)
        writePair(parallel, composite_.parallel, parallelValue(composite_.parallel), rn, kResultFormat,
                  kErrorFormat);
    else if (walk.lastParallelStep)
        writePair(parallel, *walk.lastParallelStep, parallelValue(*walk.lastParallelStep), rn, "%f", "%f");
    writeFields();
}

}  // namespace qv::resistors
