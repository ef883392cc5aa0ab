/*
 * Runs the calculators of the tab on a form held in memory. The constructor binds each field id to
 * a member; after that a command reads the whole form into the members, computes from them and
 * writes them all back. Mode clicks compute nothing: they switch the read-only fields and mark the
 * results of the new mode as waiting. Bit masks over the field lists drive both steps, so lists,
 * masks and mode numbers have to keep one order. A failed read ends a calculation before any
 * member is computed or written back.
 */
#include "resistors/res_model.h"

#include <vector>

#include "core/state_table.h"
#include "core/translation.h"
#include "resistors/res_units.h"

namespace qv::resistors {

using namespace res_ids;

namespace {

// Every number field of the first four calculators is shown with four
// significant digits and read back from that text.
constexpr const char* kShownFormat = "%1.4g";

// Position is the mode number, which setSerParMode passes to setRadioIndex.
const std::vector<int> kSerParRadios = {kSerParMode0, kSerParMode1, kSerParMode2};
const std::vector<int> kOhmRadios = {kOhmMode0, kOhmMode1, kOhmMode2, kOhmMode3, kOhmMode4, kOhmMode5};

// Series and parallel, by mode: R2, Rser, Rpar read-only where the mask has
// its bit (R1 is always editable). The read-only fields are the mode's results.
const std::vector<int> kSerParFields = {kSerParR2, kSerParRser, kSerParRpar};
// Bit i stands for kSerParFields[i], the lowest bit for R2. Mode 1 has 0b101: R2 and Rpar are
// read-only, and Rser stays open as the second input.
const std::vector<unsigned> kSerParResults = {0b110, 0b101, 0b011};
// What each mode computes: both equivalents, or R2.
const std::vector<unsigned> kSerParComputed = {0b110, 0b001, 0b001};

// Ohm's law, by mode: the two outputs of R, U, I, Pow read-only; both are computed.
const std::vector<int> kOhmFields = {kOhmR, kOhmU, kOhmI, kOhmPow};
const std::vector<unsigned> kOhmResults = {0b1001, 0b1100, 0b1010, 0b0110, 0b0101, 0b0011};

const StateTable& serParStates() {
    static const StateTable table = StateTable::fromMasks(kSerParFields, kSerParResults, ControlProperty::ReadOnly);
    return table;
}

const StateTable& ohmStates() {
    static const StateTable table = StateTable::fromMasks(kOhmFields, kOhmResults, ControlProperty::ReadOnly);
    return table;
}

// The fields of ids whose bit is set in the mask of mode index.
std::vector<int> maskedIds(const std::vector<int>& ids, const std::vector<unsigned>& masks, int index) {
    std::vector<int> out;
    // An index outside the masks gives mask 0 and so an empty list. With kOhmFields, kOhmResults
    // and index 3 the mask 0b0110 picks kOhmU and kOhmI.
    const unsigned mask = index >= 0 && static_cast<size_t>(index) < masks.size() ? masks[static_cast<size_t>(index)] : 0;
    for (size_t i = 0; i < ids.size(); ++i)
        if (mask & (1u << i)) out.push_back(ids[i]);
    return out;
}

DisplayUnit fixedUnit(Quantity quantity, const char* symbol) { return DisplayUnit::decimal(quantity, symbol, 0); }

}  // namespace

ResModel::ResModel(PageHost& host) : host_(host) {
    // Resistances in ohms; the Ohm's-law fields in the units their labels name.
    const DisplayUnit ohms = fixedUnit(Quantity::Resistance, QV_TR("Ом"));
    for (int id : {kSerParR1, kSerParR2, kSerParRser, kSerParRpar, kTriangleR1, kTriangleR2, kTriangleR3, kStarR1,
                   kStarR2, kStarR3})
        catalogue_.fixed(id, ohms, true);
    // The ids registered with true, here and in the loop above, are the ones beside which the page
    // puts a unit label; the captions of the others name the unit themselves. The selectable units
    // take their symbols from the same scales that fill the combo boxes, so both lists keep one
    // order.
    catalogue_.fixed(kResistance, ohms)
        .fixed(kConductance, fixedUnit(Quantity::Conductance, QV_TR("См")), true)
        .fixed(kOhmR, fixedUnit(Quantity::Resistance, "ohm"))
        .fixed(kOhmU, fixedUnit(Quantity::Voltage, "volt"))
        .fixed(kOhmI, fixedUnit(Quantity::Current, "ampere"))
        .fixed(kOhmPow, fixedUnit(Quantity::Power, "watt"))
        .selected(kNoiseR, kNoiseRUnit, unitSeries(Quantity::Resistance, noiseResistanceScale().captions(), -3))
        .selected(kNoiseT, kNoiseTScale,
                  {DisplayUnit::scaled(Quantity::Other, noiseTemperatureScale().captions().at(0), 1),
                   fixedUnit(Quantity::Temperature, noiseTemperatureScale().captions().at(1).c_str())})
        .selected(kNoiseBand, kNoiseBandUnit, unitSeries(Quantity::Frequency, noiseBandwidthScale().captions(), 0));

    exchange_.useCatalogue(catalogue_);
    // Binds to the members themselves: calculations assign serPar_, star_ or ohm_ in place, and
    // the next write picks up the new values without binding again.
    exchange_.formatted(kSerParR1, serPar_.r1, kShownFormat)
        .formatted(kSerParR2, serPar_.r2, kShownFormat)
        .formatted(kSerParRser, serPar_.rser, kShownFormat)
        .formatted(kSerParRpar, serPar_.rpar, kShownFormat)
        .formatted(kTriangleR1, triangle_[0], kShownFormat)
        .formatted(kTriangleR2, triangle_[1], kShownFormat)
        .formatted(kTriangleR3, triangle_[2], kShownFormat)
        .formatted(kStarR1, star_[0], kShownFormat)
        .formatted(kStarR2, star_[1], kShownFormat)
        .formatted(kStarR3, star_[2], kShownFormat)
        .formatted(kResistance, resistance_, kShownFormat)
        .formatted(kConductance, conductance_, kShownFormat)
        .formatted(kOhmR, ohm_.r, kShownFormat)
        .formatted(kOhmU, ohm_.u, kShownFormat)
        .formatted(kOhmI, ohm_.i, kShownFormat)
        .formatted(kOhmPow, ohm_.pow, kShownFormat)
        .number(kNoiseR, noiseR_)
        .unit(kNoiseRUnit, noiseRUnit_)
        .number(kNoiseT, noiseT_)
        .unit(kNoiseTScale, noiseTScale_)
        .number(kNoiseBand, noiseBand_)
        .unit(kNoiseBandUnit, noiseBandUnit_)
        .text(kNoiseVoltage, noiseVoltage_)
        .text(kNoiseCurrent, noiseCurrent_);
}

// Fills the unit lists before the first write, because the unit members are indexes into them. The
// mode setters come last; on a new model they ask for the modes already in force, so no result is
// marked as waiting.
void ResModel::initDialog() {
    form_[kNoiseRUnit].items = noiseResistanceScale().captions();
    form_[kNoiseTScale].items = noiseTemperatureScale().captions();
    form_[kNoiseBandUnit].items = noiseBandwidthScale().captions();
    for (int id : {kConductance, kNoiseVoltage, kNoiseCurrent}) form_.setReadOnly(id, true);
    writeFields();
    setSerParMode(SerParMode::SeriesParallel);
    setOhmMode(OhmMode::UI);
}

// Maps a control id to one action. Radio ids only change the mode, so the numbers wait for the
// Calculate button; an id not listed does nothing.
void ResModel::command(int id) {
    switch (id) {
        case kSerParCalculate: calculateSerPar(); break;
        case kDeltaToStar: calculateDeltaToStar(); break;
        case kStarToDelta: calculateStarToDelta(); break;
        case kConductanceCalculate: calculateConductance(); break;
        case kOhmCalculate: calculateOhm(); break;
        case kNoiseCalculate: calculateNoise(); break;
        case kFormulas: host_.showFormulas(kFormulasDialog); break;
        case kColourCode: host_.showColourCode(); break;
        case kSerParMode0: setSerParMode(SerParMode::SeriesParallel); break;
        case kSerParMode1: setSerParMode(SerParMode::R2FromRser); break;
        case kSerParMode2: setSerParMode(SerParMode::R2FromRpar); break;
        case kOhmMode0: setOhmMode(OhmMode::UI); break;
        case kOhmMode1: setOhmMode(OhmMode::RU); break;
        case kOhmMode2: setOhmMode(OhmMode::RI); break;
        case kOhmMode3: setOhmMode(OhmMode::RPow); break;
        case kOhmMode4: setOhmMode(OhmMode::PowU); break;
        case kOhmMode5: setOhmMode(OhmMode::PowI); break;
        default: break;
    }
}

bool ResModel::readFields() { return exchange_.read(form_, host_); }

void ResModel::writeFields() {
    exchange_.write(form_);
    stale_.show(form_);
}

void ResModel::setSerParMode(SerParMode mode) {
    // Compared before the member is overwritten. Clicking the radio already in force must not put
    // the stale mark over results that were just computed.
    const bool changed = mode != serParMode_;
    serParMode_ = mode;
    const int index = static_cast<int>(mode);
    form_.setRadioIndex(kSerParRadios, index);
    serParStates().apply(form_, index);
    // Hands over the full field list as well, so a field that becomes an input stops waiting. From
    // mode 0 to mode 1, R2 and Rpar wait and Rser does not.
    if (changed) stale_.modeChanged(form_, kSerParFields, maskedIds(kSerParFields, kSerParResults, index));
}

void ResModel::setOhmMode(OhmMode mode) {
    const bool changed = mode != ohmMode_;
    ohmMode_ = mode;
    const int index = static_cast<int>(mode);
    form_.setRadioIndex(kOhmRadios, index);
    ohmStates().apply(form_, index);
    if (changed) stale_.modeChanged(form_, kOhmFields, maskedIds(kOhmFields, kOhmResults, index));
}

void ResModel::calculateSerPar() {
    if (!readFields()) return;
    serPar_ = solveSerPar(serParMode_, serPar_);
    // Has to come before writeFields, which marks every field still waiting and would cover the
    // new results.
    stale_.computed(maskedIds(kSerParFields, kSerParComputed, static_cast<int>(serParMode_)));
    writeFields();
}

// Both triples stay editable; the button pressed decides which one is the source and which is
// overwritten.
void ResModel::calculateDeltaToStar() {
    if (!readFields()) return;
    star_ = deltaToStar(triangle_);
    writeFields();
}

void ResModel::calculateStarToDelta() {
    if (!readFields()) return;
    triangle_ = starToDelta(star_);
    writeFields();
}

void ResModel::calculateConductance() {
    if (!readFields()) return;
    conductance_ = conductanceOf(resistance_);
    writeFields();
}

void ResModel::calculateOhm() {
    if (!readFields()) return;
    ohm_ = solveOhm(ohmMode_, ohm_);
    // Both locked fields are computed here, so one mask serves for locking and for clearing the
    // marks.
    stale_.computed(maskedIds(kOhmFields, kOhmResults, static_cast<int>(ohmMode_)));
    writeFields();
}

void ResModel::calculateNoise() {
    if (!readFields()) return;
    // The formulas work in ohms, hertz and kelvin, so each number is converted with the index of
    // its unit combo.
    const double ohms = noiseResistanceScale().toSI(noiseR_, noiseRUnit_);
    const double hertz = noiseBandwidthScale().toSI(noiseBand_, noiseBandUnit_);
    const double kelvin = noiseTemperatureScale().toSI(noiseT_, noiseTScale_);
    // A temperature at or below absolute zero has no noise to show: it is
    // refused as a resistance or bandwidth that is not positive is.
    if (!(noiseR_ > 0 && noiseBand_ > 0 && kelvin > 0)) {
        host_.message(res_messages::kErrorData);
        return;
    }
    const double volts = noiseVoltage(ohms, kelvin, hertz);
    noiseVoltage_ = noiseText(volts, NoiseQuantity::Voltage);
    // The current follows from Ohm's law: 2 microvolts across 1000 ohms give 2 nanoamperes. The
    // check above turns a zero resistance away before this division.
    noiseCurrent_ = noiseText(volts / ohms, NoiseQuantity::Current);
    writeFields();
}

}  // namespace qv::resistors
