/*
 * Runs the tab between its form and calculateWire. An event first reads fields into the members;
 * then a unit change converts one number, a calculation replaces the results, or a choice selects
 * a row of the two state tables that lock and unlock controls. Shown numbers stay in the unit
 * recorded in the matching InEffect member, which may lag behind the selector just read, and every
 * conversion has to start from that member. New numbers reach the form through writeFields.
 */
#include "resistors/wire_model.h"

#include <vector>

#include "core/state_table.h"
#include "core/table_items.h"
#include "core/text_format.h"
#include "resistors/wire_calc.h"

namespace qv::resistors {

using namespace wire_ids;

namespace {

// The order current, voltage, power matches rows 0 to 2 of electricalStates, so both have to
// change together.
const std::vector<int> kGivenRadios = {kGivenCurrent, kGivenVoltage, kGivenPower};
const char* const kShownFormat = "%10.4g";
// Two significant digits: a rise of 12.34 shows as 12, one of 0.1234 as 0.12.
const char* const kRiseFormat = "%10.2g";

// By calculation type: which of the three wire quantities is computed (read-only),
// and whether R may be derived from the electrical quantities.
const StateTable& calculationTypeStates() {
    // The rows follow the numeric values of CalculationType, which applyCalculationTypeStates uses
    // as the row index: resistance, cross-section, length.
    static const StateTable table({
        {ControlState(kCrossSection).editable(), ControlState(kLength).editable(),
         ControlState(kResistance).readOnly(), ControlState(kDeriveR).disabled(), ControlState(kDerivePair).hidden()},
        {ControlState(kCrossSection).readOnly(), ControlState(kLength).editable(),
         ControlState(kResistance).editable(), ControlState(kDeriveR).enabled(), ControlState(kDerivePair).visible()},
        {ControlState(kCrossSection).editable(), ControlState(kLength).readOnly(),
         ControlState(kResistance).editable(), ControlState(kDeriveR).enabled(), ControlState(kDerivePair).visible()},
    });
    return table;
}

// Modes 0 to 2: the given quantity (current, voltage, power) is the one
// editable field. Modes 3 to 5: R is derived from a pair (current and
// voltage, current and power, power and voltage), both editable, the third
// read-only, and the radios do not apply.
const StateTable& electricalStates() {
    // The last three flags lock a field when true; the first enables all three radios together.
    auto row = [](bool radios, bool currentRo, bool voltageRo, bool powerRo) {
        return ModeStates{ControlState(kGivenCurrent).enabled(radios), ControlState(kGivenVoltage).enabled(radios),
                          ControlState(kGivenPower).enabled(radios),  ControlState(kCurrent).readOnly(currentRo),
                          ControlState(kVoltage).readOnly(voltageRo), ControlState(kPower).readOnly(powerRo)};
    };
    static const StateTable table({
        row(true, false, true, true),
        row(true, true, false, true),
        row(true, true, true, false),
        row(false, false, false, true),
        row(false, false, true, false),
        row(false, true, false, false),
    });
    return table;
}

}  // namespace

std::string temperatureRangeMessage() {
    return "Enter a number between " + formatG(kMinTemperature, 15) + " and " + formatG(kMaxTemperature, 15) + ".";
}

WireModel::WireModel(PageHost& host) : host_(host) {
    // Register every selector in this chain, before the copy into exchange_ below. One added to
    // selections_ later would be missing from exchange_, and so from readFields and writeFields.
    selections_.selection(kMaterial, material_)
        .unit(kCrossSectionKind, crossSectionKind_)
        .unit(kLengthUnit, lengthUnit_)
        .unit(kResistanceUnit, resistanceUnit_)
        .selection(kCalculationType, calculationType_)
        .radio(kGivenRadios, given_)
        .check(kDeriveR, deriveR_)
        .selection(kDerivePair, derivePair_)
        .unit(kPulseUnit, pulseUnit_);

    // The choices first and the fields the page formats itself next: neither
    // can fail, so a number refused further on never keeps them from being read.
    exchange_ = selections_;
    exchange_.formatted(kCrossSection, crossSection_, kShownFormat)
        .formatted(kLength, lengthShown_, kShownFormat)
        .formatted(kResistance, resistanceShown_, kShownFormat)
        .formatted(kMaxCurrent, maxCurrent_, kShownFormat)
        .formatted(kCurrent, current_, kShownFormat)
        .formatted(kVoltage, voltage_, kShownFormat)
        .formatted(kPower, power_, kShownFormat)
        .formatted(kPulseEnergy, energy_, kShownFormat)
        .formatted(kTemperatureRise, temperatureRise_, kRiseFormat)
        .number(kCurrentDensity, density_)
        .number(kPulseDuration, pulseDuration_);
    // The temperature has its own exchange so that readFields can take it after all the other
    // fields and follow it with the limit check.
    temperatureField_.number(kTemperature, temperature_);
}

void WireModel::initDialog() {
    // The lists are filled before writeFields sets the selections in them.
    form_[kMaterial].items = captionsOf(kWireMaterials, &WireMaterial::name);
    form_[kCrossSectionKind].items = crossSectionScale().captions();
    form_[kLengthUnit].items = lengthScale().captions();
    form_[kResistanceUnit].items = resistanceScale().captions();
    form_[kPulseUnit].items = pulseScale().captions();
    form_[kCalculationType].items = itemsOf(kCalculationTypeItems);
    form_[kDerivePair].items = itemsOf(kDerivePairItems);
    // These three are results in every mode. Neither state table mentions them, so this setting
    // holds for the life of the form.
    for (int id : {kMaxCurrent, kPulseEnergy, kTemperatureRise}) form_.setReadOnly(id, true);
    writeFields();
    applyCalculationTypeStates();
}

void WireModel::command(int id) {
    switch (id) {
        case kCalculate: calculate(); break;
        case kFormulas: host_.showFormulas(kFormulasDialog); break;
        case kDeriveR:
            // The outcome is ignored on purpose: the choices are read ahead of the numbers, so
            // deriveR_ is current even when a number is refused.
            readFields();
            applyCalculationTypeStates();
            break;
        case kGivenCurrent:
        case kGivenVoltage:
        case kGivenPower:
            // Reading only the choices lets the user switch radios over a half-typed number
            // without getting a message.
            selections_.read(form_, host_);
            applyElectricalStates();
            break;
        default: break;
    }
}

void WireModel::selectionChanged(int id) {
    switch (id) {
        case kCrossSectionKind:
        case kLengthUnit:
        case kResistanceUnit: changeUnit(id); break;
        case kCalculationType:
            readFields();
            applyCalculationTypeStates();
            break;
        case kDerivePair:
            selections_.read(form_, host_);
            applyElectricalStates();
            break;
        // A new material or pulse unit changes nothing at once; calculate reads it the next time
        // it runs.
        default: break;
    }
}

bool WireModel::readFields() {
    if (!exchange_.read(form_, host_)) return false;
    if (!temperatureField_.read(form_, host_)) return false;
    // A NaN fails this test too. The refused number stays in temperature_, which is why calculate
    // clamps it afterwards.
    if (!(temperature_ >= kMinTemperature && temperature_ <= kMaxTemperature)) {
        host_.message(temperatureRangeMessage());
        host_.focusControl(kTemperature);
        return false;
    }
    return true;
}

// Writes all fields, not just the changed ones, so a text that failed to read is replaced by the
// value held.
void WireModel::writeFields() {
    exchange_.write(form_);
    temperatureField_.write(form_);
}

void WireModel::changeUnit(int comboId) {
    // A field that fails to read has shown its message; the conversion goes
    // on with the values held.
    readFields();
    // At this point the selector member already holds the new unit, while the number shown is
    // still in the old one, the unit in effect.
    switch (comboId) {
        case kCrossSectionKind:
            // The three steps depend on their order: convert out of the old unit, adopt the new
            // one, convert into it. Adopting first would reinterpret the number instead of
            // converting it.
            diameter_ = crossSectionScale().toSI(crossSection_, crossSectionInEffect_);
            crossSectionInEffect_ = crossSectionKind_;
            crossSection_ = crossSectionScale().fromSI(diameter_, crossSectionInEffect_);
            // The allowed current follows from diameter and density alone, so it can be refreshed
            // here; the other results wait for the next calculation.
            maxCurrent_ = maxCurrent(diameter_, density_);
            break;
        case kLengthUnit:
            // For example, going from a unit of 1 m to one of 0.01 m, a shown 2 gives a length_ of
            // 2 and then a shown 200.
            length_ = lengthScale().toSI(lengthShown_, lengthInEffect_);
            lengthInEffect_ = lengthUnit_;
            lengthShown_ = lengthScale().fromSI(length_, lengthInEffect_);
            break;
        case kResistanceUnit:
            resistance_ = resistanceScale().toSI(resistanceShown_, resistanceInEffect_);
            resistanceInEffect_ = resistanceUnit_;
            resistanceShown_ = resistanceScale().fromSI(resistance_, resistanceInEffect_);
            break;
        default: return;
    }
    writeFields();
}

void WireModel::calculate() {
    // A field that fails to read has shown its message; the calculation goes
    // on with the values held, the temperature brought within its limits.
    readFields();
    // A typed 250 has brought up the range message by now; the calculation uses 200, and
    // writeFields puts 200 into the field.
    temperature_ = clampTemperature(temperature_);

    WireInput in;
    in.material = material_;
    in.type = calculationTypeOf(calculationType_);
    in.deriveR = deriveR_ != 0;
    in.pair = derivePairOf(derivePair_);
    in.given = givenQuantityOf(given_);
    // The three wire quantities are converted by the unit in effect, because that is the unit
    // their numbers are shown in.
    in.diameter = crossSectionScale().toSI(crossSection_, crossSectionInEffect_);
    in.length = lengthScale().toSI(lengthShown_, lengthInEffect_);
    in.resistance = resistanceScale().toSI(resistanceShown_, resistanceInEffect_);
    in.temperature = temperature_;
    in.density = density_;
    in.current = current_;
    in.voltage = voltage_;
    in.power = power_;
    in.pulseDuration = pulseDuration_;
    // The pulse duration is never converted on a unit change, so the selected unit applies
    // directly: 5 with a multiplier of 0.001 means 0.005 s.
    in.pulseFactor = pulseScale().multiplier(pulseUnit_);

    const WireOutcome outcome = calculateWire(in);
    // A refusal returns before any result member is assigned, so the previous results stay on the
    // form.
    if (outcome.message) {
        host_.message(outcome.message);
        return;
    }
    const WireResult& r = outcome.result;
    diameter_ = r.diameter;
    length_ = r.length;
    resistance_ = r.resistance;
    // The same condition as deriving in calculateWire; the two must stay in step, or a derived
    // resistance would not be shown.
    const bool derived = in.deriveR && in.type != CalculationType::Resistance;
    if (in.type == CalculationType::Resistance || derived)
        resistanceShown_ = resistanceScale().fromSI(r.resistance, resistanceInEffect_);
    // Only a computed quantity is converted back for display. The typed ones keep their numbers
    // and avoid a needless round trip through the internal unit.
    if (in.type == CalculationType::CrossSection)
        crossSection_ = crossSectionScale().fromSI(r.diameter, crossSectionInEffect_);
    if (in.type == CalculationType::Length) lengthShown_ = lengthScale().fromSI(r.length, lengthInEffect_);
    maxCurrent_ = r.maxCurrent;
    current_ = r.current;
    voltage_ = r.voltage;
    power_ = r.power;
    energy_ = r.energy;
    temperatureRise_ = r.temperatureRise;
    writeFields();
}

void WireModel::applyCalculationTypeStates() {
    const CalculationType type = calculationTypeOf(calculationType_);
    if (type == CalculationType::Resistance) {
        // Both the member and the check box are cleared, so the box stays unchecked when the user
        // goes back to another type.
        deriveR_ = 0;
        form_.setCheck(kDeriveR, 0);
    }
    calculationTypeStates().apply(form_, static_cast<int>(type));
    // The table only shows or hides the pair list; whether it can be used depends on the check
    // box.
    form_.enable(kDerivePair, deriveR_ != 0);
    applyElectricalStates();
}

void WireModel::applyElectricalStates() {
    const bool derived = deriveR_ != 0 && calculationTypeOf(calculationType_) != CalculationType::Resistance;
    // With R derived and pair 1, current and power, the mode is 3 + 1 = 4, the row that locks the
    // voltage.
    const int mode = derived ? 3 + static_cast<int>(derivePairOf(derivePair_))
                             : static_cast<int>(givenQuantityOf(given_));
    electricalStates().apply(form_, mode);
}

}  // namespace qv::resistors
