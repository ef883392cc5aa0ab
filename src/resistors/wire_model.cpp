/*
 * Holds the state of the wire tab and moves it between the form and calculateWire. A calculation
 * reads the fields into members, converts them to internal units, and writes the result back in
 * the units shown. Two state tables decide which fields are editable, one by calculation type and
 * one by electrical mode; results that a mode change has outdated are tracked in stale_ until the
 * next calculation. For the three wire quantities the selected unit is kept apart from the unit in
 * effect, so that a shown number can still be read in its old unit while the selector already
 * shows the new one.
 */
#include "resistors/wire_model.h"

#include <vector>

#include "core/field_catalogue.h"
#include "core/state_table.h"
#include "core/table_items.h"
#include "core/text_format.h"
#include "core/translation.h"
#include "resistors/wire_calc.h"

namespace qv::resistors {

using namespace wire_ids;

namespace {

// The order has to match rows 0 to 2 of electricalStates: current, voltage, power.
const std::vector<int> kGivenRadios = {kGivenCurrent, kGivenVoltage, kGivenPower};
// Four significant digits, padded to ten characters: 1234.56 shows as 1235 and 12345.6 as
// 1.235e+04.
const char* const kShownFormat = "%10.4g";
const char* const kRiseFormat = "%10.2g";

// By calculation type: which of the three wire quantities is computed (read-only),
// and whether R may be derived from the electrical quantities.
const StateTable& calculationTypeStates() {
    // The row number is the CalculationType value, so the rows follow the enum: resistance,
    // cross-section, length. In the first row R is the result, so it cannot also be derived and
    // the check box is disabled.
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
    // The first flag enables the radios, while the other three make a field read-only, so false
    // marks the editable quantity.
    auto row = [](bool radios, bool currentRo, bool voltageRo, bool powerRo) {
        return ModeStates{ControlState(kGivenCurrent).enabled(radios), ControlState(kGivenVoltage).enabled(radios),
                          ControlState(kGivenPower).enabled(radios),  ControlState(kCurrent).readOnly(currentRo),
                          ControlState(kVoltage).readOnly(voltageRo), ControlState(kPower).readOnly(powerRo)};
    };
    // The last three rows are reached as 3 + pair. Row 4, for example, is current and power given,
    // which leaves voltage read-only.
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

// The fields that are results where the states make them read-only: all of
// them follow the calculation type and the check box; the electrical mode
// decides only the current, voltage and power and the pulse they heat with.
const std::vector<int> kResultFields = {kCrossSection, kLength, kResistance, kMaxCurrent, kCurrent,
                                        kVoltage,      kPower,  kPulseEnergy, kTemperatureRise};
// The maximum current is left out: it depends on diameter and density alone, which the radios and
// the pair selector do not touch.
const std::vector<int> kElectricalResults = {kCurrent, kVoltage, kPower, kPulseEnergy, kTemperatureRise};

// The quantity and unit of every number field: the unit selectors' items,
// or the unit its label names.
FieldCatalogue wireCatalogue() {
    // The unit lists have to keep the order of the selectors' items. AWG is entered as
    // Quantity::Other with factor 1, because a gauge number is not proportional to a length or an
    // area.
    FieldCatalogue c;
    c.selected(kCrossSection, kCrossSectionKind,
               {DisplayUnit::decimal(Quantity::Length, QV_TR("мм"), -3),
                DisplayUnit::scaled(Quantity::Length, QV_TR("дюйм"), 0.0254),
                DisplayUnit::decimal(Quantity::Area, QV_TR("мм^2"), -6), DisplayUnit::scaled(Quantity::Other, "AWG", 1)})
        .selected(kLength, kLengthUnit,
                  {DisplayUnit::decimal(Quantity::Length, QV_TR("мм"), -3),
                   DisplayUnit::decimal(Quantity::Length, QV_TR("см"), -2),
                   DisplayUnit::decimal(Quantity::Length, QV_TR("м"), 0),
                   DisplayUnit::decimal(Quantity::Length, QV_TR("км"), 3),
                   DisplayUnit::scaled(Quantity::Length, QV_TR("дюйм"), 0.0254),
                   DisplayUnit::scaled(Quantity::Length, QV_TR("фут"), 0.3048)})
        .selected(kResistance, kResistanceUnit, unitSeries(Quantity::Resistance, resistanceScale().captions(), -3))
        .fixed(kTemperature, DisplayUnit::scaled(Quantity::Other, QV_TR("С"), 1))
        .fixed(kCurrentDensity, DisplayUnit::scaled(Quantity::Other, QV_TR("А/мм^2"), 1))
        .fixed(kMaxCurrent, DisplayUnit::decimal(Quantity::Current, QV_TR("А"), 0))
        .fixed(kCurrent, DisplayUnit::decimal(Quantity::Current, QV_TR("А"), 0))
        .fixed(kVoltage, DisplayUnit::decimal(Quantity::Voltage, QV_TR("В"), 0))
        .fixed(kPower, DisplayUnit::decimal(Quantity::Power, QV_TR("Вт"), 0))
        .selected(kPulseDuration, kPulseUnit, unitSeries(Quantity::Time, pulseScale().captions(), -9))
        .fixed(kPulseEnergy, DisplayUnit::scaled(Quantity::Other, QV_TR("Дж"), 1))
        .fixed(kTemperatureRise, DisplayUnit::scaled(Quantity::Other, QV_TR("град"), 1));
    return c;
}

}  // namespace

// Built from the same constants that readFields checks, so the text follows a change of the
// limits.
std::string temperatureRangeMessage() {
    return "Enter a number between " + formatG(kMinTemperature, 15) + " and " + formatG(kMaxTemperature, 15) + ".";
}

// Binds controls to members once; later reads and writes move values between the form and these
// members. The catalogue is built in the initializer list because the exchanges are given it at
// the end of the body.
WireModel::WireModel(PageHost& host) : host_(host), catalogue_(wireCatalogue()) {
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
    exchange_.useCatalogue(catalogue_);
    // The temperature has its own exchange so that it is read after the other fields, and its
    // range check then runs with their values already stored.
    temperatureField_.number(kTemperature, temperature_).useCatalogue(catalogue_);
}

// The selectors, radios and check box are included through exchange_, which started as a copy of
// selections_; adding selections_ here would list them twice.
std::vector<int> WireModel::exchangedIds() const {
    std::vector<int> ids = exchange_.ids();
    for (int id : temperatureField_.ids()) ids.push_back(id);
    return ids;
}

// The item lists are filled before writeFields sets the selections, and the states are applied
// last, because they can clear the check box that writeFields has just set.
void WireModel::initDialog() {
    form_[kMaterial].items = captionsOf(kWireMaterials, &WireMaterial::name);
    form_[kCrossSectionKind].items = crossSectionScale().captions();
    form_[kLengthUnit].items = lengthScale().captions();
    form_[kResistanceUnit].items = resistanceScale().captions();
    form_[kPulseUnit].items = pulseScale().captions();
    form_[kCalculationType].items = itemsOf(kCalculationTypeItems);
    form_[kDerivePair].items = itemsOf(kDerivePairItems);
    // Neither state table mentions these three fields, so read-only is set here once.
    for (int id : {kMaxCurrent, kPulseEnergy, kTemperatureRise}) form_.setReadOnly(id, true);
    writeFields();
    applyCalculationTypeStates();
}

void WireModel::command(int id) {
    switch (id) {
        case kCalculate: calculate(); break;
        case kFormulas: host_.showFormulas(kFormulasDialog); break;
        // The check box takes the same path as the calculation type, since the two together decide
        // whether R is derived.
        case kDeriveR: calculationTypeChanged(); break;
        case kGivenCurrent:
        case kGivenVoltage:
        case kGivenPower: {
            // Has to be taken before the read, which overwrites given_. With the resistance type,
            // going from current to power changes the key from 0 to 2.
            const int before = modeKey();
            // Reads the choices alone, so a number that does not parse in some field cannot block
            // the switch.
            selections_.read(form_, host_);
            applyElectricalStates();
            markResultsOnChange(before, kElectricalResults);
            break;
        }
        default: break;
    }
}

// The material and pulse unit selectors have no case here; their choice is picked up by the next
// read of the fields.
void WireModel::selectionChanged(int id) {
    switch (id) {
        case kCrossSectionKind:
        case kLengthUnit:
        case kResistanceUnit: changeUnit(id); break;
        case kCalculationType: calculationTypeChanged(); break;
        case kDerivePair: {
            const int before = modeKey();
            selections_.read(form_, host_);
            applyElectricalStates();
            markResultsOnChange(before, kElectricalResults);
            break;
        }
        default: break;
    }
}

WireModel::Read WireModel::readFields(const Form& form) {
    if (!exchange_.read(form, host_)) return Read::Refused;
    if (!temperatureField_.read(form, host_)) return Read::Refused;
    // Written as a negated in-range test so that NaN, for which both comparisons are false, is
    // reported too.
    if (!(temperature_ >= kMinTemperature && temperature_ <= kMaxTemperature)) {
        host_.message(temperatureRangeMessage());
        host_.focusControl(kTemperature);
        // Not a refusal: the callers compare with Refused, so a type or unit change still goes
        // through and calculate limits the value.
        return Read::OutOfRange;
    }
    return Read::Done;
}

void WireModel::writeFields() {
    exchange_.write(form_);
    temperatureField_.write(form_);
    // Comes after both writes, so that the marks of waiting results are applied to the freshly
    // written fields.
    stale_.show(form_);
}

void WireModel::calculationTypeChanged() {
    // The old key and choices are saved first because the read stores the new choices in the same
    // members even when a number after them is refused.
    const int before = modeKey();
    const int type = calculationType_, derive = deriveR_;
    if (readFields() == Read::Refused) {
        // The change is refused: the choices in force stay and the controls show them.
        calculationType_ = type;
        deriveR_ = derive;
        form_.setSelection(kCalculationType, type);
        form_.setCheck(kDeriveR, derive);
        return;
    }
    applyCalculationTypeStates();
    // Comes after the states are applied: these may clear deriveR_, which is part of the key, and
    // they set the read-only flags that select the fields to mark.
    markResultsOnChange(before, kResultFields);
}

void WireModel::changeUnit(int comboId) {
    // The fields still show their numbers in the units in effect: they are
    // read in those, and the selector's new item becomes the unit in effect
    // once its field has been converted.
    const int chosen = form_.selection(comboId);
    // The read goes through a copy carrying the old selector items, so the three unit members come
    // back holding the units in effect. That is why the cases below store the chosen item again.
    Form shown = form_;
    shown.setSelection(kCrossSectionKind, crossSectionInEffect_);
    shown.setSelection(kLengthUnit, lengthInEffect_);
    shown.setSelection(kResistanceUnit, resistanceInEffect_);
    if (readFields(shown) == Read::Refused) {
        // Nothing is converted; the selector goes back to the unit the field is shown in.
        form_.setSelection(comboId, comboId == kCrossSectionKind ? crossSectionInEffect_
                                    : comboId == kLengthUnit     ? lengthInEffect_
                                                                 : resistanceInEffect_);
        return;
    }
    switch (comboId) {
        case kCrossSectionKind:
            crossSectionKind_ = chosen;
            // Converts through the internal unit: 25.4 shown in mm gives a diameter of 25.4 mm,
            // which shows as 1 after a change to inches. The old unit has to be used before the
            // line below replaces it.
            diameter_ = crossSectionScale().toSI(crossSection_, crossSectionInEffect_);
            crossSectionInEffect_ = crossSectionKind_;
            crossSection_ = crossSectionScale().fromSI(diameter_, crossSectionInEffect_);
            // The diameter and density have just been read, so this result can be refreshed
            // without a full calculation: 1 mm at 2 A/mm^2 gives about 1.571 A.
            maxCurrent_ = maxCurrent(diameter_, density_);
            // While the cross-section itself waits for a calculation, a current computed from it
            // is outdated as well and keeps its mark.
            if (!stale_.waiting(kCrossSection)) stale_.computed({kMaxCurrent});
            break;
        case kLengthUnit:
            lengthUnit_ = chosen;
            length_ = lengthScale().toSI(lengthShown_, lengthInEffect_);
            lengthInEffect_ = lengthUnit_;
            lengthShown_ = lengthScale().fromSI(length_, lengthInEffect_);
            break;
        case kResistanceUnit:
            resistanceUnit_ = chosen;
            resistance_ = resistanceScale().toSI(resistanceShown_, resistanceInEffect_);
            resistanceInEffect_ = resistanceUnit_;
            resistanceShown_ = resistanceScale().fromSI(resistance_, resistanceInEffect_);
            break;
        default: return;
    }
    writeFields();
}

void WireModel::calculate() {
    // A field that does not read stops the calculation; a temperature outside
    // its limits has been reported and is brought within them.
    if (readFields() == Read::Refused) return;
    // A typed 250 is calculated as 200, and the writeFields at the end shows the limited value.
    temperature_ = clampTemperature(temperature_);

    WireInput in;
    in.material = material_;
    in.type = calculationTypeOf(calculationType_);
    in.deriveR = deriveR_ != 0;
    in.pair = derivePairOf(derivePair_);
    in.given = givenQuantityOf(given_);
    in.diameter = crossSectionScale().toSI(crossSection_, crossSectionInEffect_);
    in.length = lengthScale().toSI(lengthShown_, lengthInEffect_);
    in.resistance = resistanceScale().toSI(resistanceShown_, resistanceInEffect_);
    in.temperature = temperature_;
    in.density = density_;
    in.current = current_;
    in.voltage = voltage_;
    in.power = power_;
    in.pulseDuration = pulseDuration_;
    // The pulse unit needs no unit in effect: changing it leaves the typed number alone and alters
    // just this factor.
    in.pulseFactor = pulseScale().multiplier(pulseUnit_);

    const WireOutcome outcome = calculateWire(in);
    // On a refusal the results and their waiting marks stay as they were, since nothing below has
    // run.
    if (outcome.message) {
        host_.message(outcome.message);
        return;
    }
    const WireResult& r = outcome.result;
    diameter_ = r.diameter;
    length_ = r.length;
    resistance_ = r.resistance;
    // R is a result here too. With the length type and R derived from current and voltage, both
    // the resistance and the length fields are rewritten.
    const bool derived = in.deriveR && in.type != CalculationType::Resistance;
    if (in.type == CalculationType::Resistance || derived)
        resistanceShown_ = resistanceScale().fromSI(r.resistance, resistanceInEffect_);
    // A given quantity is not written back from the result, so the number entered does not pass
    // through two unit conversions.
    if (in.type == CalculationType::CrossSection)
        crossSection_ = crossSectionScale().fromSI(r.diameter, crossSectionInEffect_);
    if (in.type == CalculationType::Length) lengthShown_ = lengthScale().fromSI(r.length, lengthInEffect_);
    maxCurrent_ = r.maxCurrent;
    current_ = r.current;
    voltage_ = r.voltage;
    power_ = r.power;
    energy_ = r.energy;
    temperatureRise_ = r.temperatureRise;
    // The marks are cleared before writeFields, which shows the current set of marks.
    stale_.computed(kResultFields);
    writeFields();
}

void WireModel::applyCalculationTypeStates() {
    const CalculationType type = calculationTypeOf(calculationType_);
    if (type == CalculationType::Resistance) {
        // Both the member and the control are cleared: electricalMode reads the member, and the
        // next read takes the control.
        deriveR_ = 0;
        form_.setCheck(kDeriveR, 0);
    }
    calculationTypeStates().apply(form_, static_cast<int>(type));
    // The table sets whether the pair selector is visible; whether it can be used depends on the
    // check box and is set separately.
    form_.enable(kDerivePair, deriveR_ != 0);
    applyElectricalStates();
}

int WireModel::electricalMode() const {
    const bool derived = deriveR_ != 0 && calculationTypeOf(calculationType_) != CalculationType::Resistance;
    // Deriving from current and power, the second pair, gives 3 + 1 = 4; without deriving, the
    // result is the given quantity, 0 to 2.
    return derived ? 3 + static_cast<int>(derivePairOf(derivePair_)) : static_cast<int>(givenQuantityOf(given_));
}

void WireModel::applyElectricalStates() { electricalStates().apply(form_, electricalMode()); }

int WireModel::modeKey() const {
    // The read-only states follow the calculation type and the electrical
    // mode (the check box is part of it); one number for both.
    return static_cast<int>(calculationTypeOf(calculationType_)) * 6 + electricalMode();
}

// Call it after the new states are applied, since the form's read-only flags pick the results.
// Going from resistance to length with the current given, the key changes from 0 to 12, and the
// length, maximum current, voltage, power, energy and temperature rise are marked.
void WireModel::markResultsOnChange(int before, const std::vector<int>& fields) {
    if (modeKey() == before) return;
    std::vector<int> results;
    for (int id : fields)
        if (form_.readOnly(id)) results.push_back(id);
    stale_.modeChanged(form_, fields, results);
}

}  // namespace qv::resistors
