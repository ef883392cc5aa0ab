/*
 * Runs the calculators behind the tab without touching any widget. The constructor ties each field
 * id to a member, initDialog fills the form, and command turns a control id into a calculation or
 * a change of mode. A calculation moves the form's fields into the members, calls a free function
 * from the formulas, and moves the members back to the form. The two modes are kept outside that
 * exchange and change through their setters, which also update the radio buttons and the read-only
 * fields.
 */
#include "resistors/res_model.h"

#include <vector>

#include "core/state_table.h"
#include "resistors/res_units.h"

namespace qv::resistors {

using namespace res_ids;

namespace {

// Every number field of the first four calculators is shown with four
// significant digits and read back from that text.
constexpr const char* kShownFormat = "%1.4g";

// The position in each list is the numeric value of the mode, so the lists must keep the order of
// the enumerators.
const std::vector<int> kSerParRadios = {kSerParMode0, kSerParMode1, kSerParMode2};
const std::vector<int> kOhmRadios = {kOhmMode0, kOhmMode1, kOhmMode2, kOhmMode3, kOhmMode4, kOhmMode5};

// Series and parallel, by mode: R2, Rser, Rpar read-only where the mask has
// its bit (R1 is always editable).
const StateTable& serParStates() {
    // Bit 0 stands for the first id of the list. Mode 0 has 0b110: R2 is open, Rser and Rpar are
    // locked. Mode 1 has 0b101: Rser is open, R2 and Rpar are locked, although that mode computes
    // R2 alone.
    static const StateTable table =
        StateTable::fromMasks({kSerParR2, kSerParRser, kSerParRpar}, {0b110, 0b101, 0b011}, ControlProperty::ReadOnly);
    return table;
}

// Ohm's law, by mode: the two outputs of R, U, I, Pow read-only.
const StateTable& ohmStates() {
    // Read from bit 0 as R, U, I, Pow. The first mode takes U and I, so 0b1001 locks R and Pow;
    // the last takes Pow and I, so 0b0011 locks R and U.
    static const StateTable table = StateTable::fromMasks(
        {kOhmR, kOhmU, kOhmI, kOhmPow}, {0b1001, 0b1100, 0b1010, 0b0110, 0b0101, 0b0011}, ControlProperty::ReadOnly);
    return table;
}

}  // namespace

ResModel::ResModel(PageHost& host) : host_(host) {
    // The exchange works on these members from here on, since read and write are given no
    // variables of their own. Calculations must assign to the members in place, and a new field
    // needs an entry here to reach the form.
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

void ResModel::initDialog() {
    // The unit lists are filled before writeFields, so that the stored unit indexes refer to
    // entries that exist.
    form_[kNoiseRUnit].items = noiseResistanceScale().captions();
    form_[kNoiseTScale].items = noiseTemperatureScale().captions();
    form_[kNoiseBandUnit].items = noiseBandwidthScale().captions();
    for (int id : {kConductance, kNoiseVoltage, kNoiseCurrent}) form_.setReadOnly(id, true);
    writeFields();
    // The setters run here as well as on a click, because writeFields covers neither the radio
    // buttons nor the locked fields.
    setSerParMode(SerParMode::SeriesParallel);
    setOhmMode(OhmMode::UI);
}

// Choosing a mode changes which fields are open but computes nothing; the numbers stay until the
// matching Calculate command. An unknown id is ignored.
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

// On false the caller must return at once, leaving its formula and writeFields unrun.
bool ResModel::readFields() { return exchange_.read(form_, host_); }

void ResModel::writeFields() { exchange_.write(form_); }

void ResModel::setSerParMode(SerParMode mode) {
    serParMode_ = mode;
    const int index = static_cast<int>(mode);
    form_.setRadioIndex(kSerParRadios, index);
    // The same index selects the radio button and the mask row, so adding a mode means extending
    // the enum, the id list and the masks together.
    serParStates().apply(form_, index);
}

void ResModel::setOhmMode(OhmMode mode) {
    ohmMode_ = mode;
    const int index = static_cast<int>(mode);
    form_.setRadioIndex(kOhmRadios, index);
    ohmStates().apply(form_, index);
}

void ResModel::calculateSerPar() {
    if (!readFields()) return;
    serPar_ = solveSerPar(serParMode_, serPar_);
    writeFields();
}

void ResModel::calculateDeltaToStar() {
    if (!readFields()) return;
    star_ = deltaToStar(triangle_);
    writeFields();
}

// Works from the rounded texts on the page: the triangle 1, 1, 1 becomes a star of 0.3333 each,
// and converting that back gives 0.9999, not 1.
void ResModel::calculateStarToDelta() {
    if (!readFields()) return;
    triangle_ = starToDelta(star_);
    writeFields();
}

void ResModel::calculateConductance() {
    if (!readFields()) return;
    // No unit is applied. 4 gives 0.25, to be read as siemens for ohms or millisiemens for
    // kilohms, as the captions pair them.
    conductance_ = conductanceOf(resistance_);
    writeFields();
}

void ResModel::calculateOhm() {
    if (!readFields()) return;
    ohm_ = solveOhm(ohmMode_, ohm_);
    writeFields();
}

void ResModel::calculateNoise() {
    if (!readFields()) return;
    const double ohms = noiseResistanceScale().toSI(noiseR_, noiseRUnit_);
    const double hertz = noiseBandwidthScale().toSI(noiseBand_, noiseBandUnit_);
    // The temperature is tested after conversion, because zero or negative degrees Celsius can
    // still be a valid temperature.
    const double kelvin = noiseTemperatureScale().toSI(noiseT_, noiseTScale_);
    // A temperature at or below absolute zero has no noise to show: it is
    // refused as a resistance or bandwidth that is not positive is.
    if (!(noiseR_ > 0 && noiseBand_ > 0 && kelvin > 0)) {
        // Leaves before the result texts are assigned, so the previous ones stay on the page.
        host_.message(res_messages::kErrorData);
        return;
    }
    const double volts = noiseVoltage(ohms, kelvin, hertz);
    noiseVoltage_ = noiseText(volts, NoiseQuantity::Voltage);
    // Divides by the resistance in ohms, not by the number typed: 4.02e-9 V across 1000 ohms is
    // 4.02e-12 A, shown with the pico prefix.
    noiseCurrent_ = noiseText(volts / ohms, NoiseQuantity::Current);
    writeFields();
}

}  // namespace qv::resistors
