/*
 * Runs a small calculator that is described entirely by a TransientDefinition. A read fills the
 * shown numbers, the type, the mode and the unit indexes; takeShown then turns the numbers into SI
 * values, calculate works on those, and makeShown turns them back before a write. The rows of the
 * definition decide both the state of each field and which inputs are checked, so the two can't
 * drift apart. Calculating before takeShown would use the previous values.
 */
#include "rcrl/transient.h"

#include "core/text_format.h"
#include "core/translation.h"

namespace qv::rcrl {

namespace {

// The stride of the state table: fieldUseStates and applyType must both index it as type * kModes
// + mode.
constexpr int kModes = 2;

ControlState stateOf(int id, FieldUse use) {
    ControlState state(id);
    switch (use) {
        case FieldUse::In: state.enabled().editable(); break;
        case FieldUse::Out: state.enabled().readOnly(); break;
        case FieldUse::Off: state.disabled(); break;
    }
    return state;
}

}  // namespace

const UnitScale& timeScale() {
    static const UnitScale scale = UnitScale::powersOf1000({QV_TR("нсек"), QV_TR("мксек"), QV_TR("мсек"), QV_TR("сек")}, -3);
    return scale;
}

const UnitScale& voltageScale() {
    static const UnitScale scale = UnitScale::powersOf1000({QV_TR("нВ"), QV_TR("мкВ"), QV_TR("мВ"), QV_TR("В")}, -3);
    return scale;
}

const UnitScale& currentScale() {
    static const UnitScale scale = UnitScale::powersOf1000({QV_TR("нА"), QV_TR("мкА"), QV_TR("мА"), QV_TR("А")}, -3);
    return scale;
}

StateTable fieldUseStates(const TransientDefinition& definition) {
    int types = 0;
    // The number of types is the highest type plus one, so the rows may come in any order, and a
    // type without a row gets an empty set of states.
    for (const FieldUseRow& row : definition.rows) types = row.type + 1 > types ? row.type + 1 : types;
    std::vector<ModeStates> modes(static_cast<size_t>(types * kModes));
    for (const FieldUseRow& row : definition.rows) {
        for (int mode = 0; mode < kModes; ++mode) {
            // A row for either mode is entered twice: type 2 fills entries 4 and 5.
            if (row.mode != kEitherMode && row.mode != mode) continue;
            ModeStates& states = modes[static_cast<size_t>(row.type * kModes + mode)];
            for (size_t i = 0; i < definition.columns.size() && i < row.uses.size(); ++i)
                states.push_back(stateOf(definition.columns[i], row.uses[i]));
        }
    }
    return StateTable(std::move(modes));
}

std::vector<int> fieldsUsedAs(const TransientDefinition& definition, int type, int mode, FieldUse use) {
    std::vector<int> ids;
    for (const FieldUseRow& row : definition.rows) {
        if (row.type != type || (row.mode != kEitherMode && row.mode != mode)) continue;
        // A row for either mode would also match a mode of -1, which means no selection, so the
        // range is tested separately.
        if (mode < 0 || mode >= kModes) continue;
        for (size_t i = 0; i < definition.columns.size() && i < row.uses.size(); ++i)
            if (row.uses[i] == use) ids.push_back(definition.columns[i]);
    }
    return ids;
}

std::vector<size_t> inputQuantities(const TransientDefinition& definition, int type, int mode) {
    std::vector<size_t> quantities;
    // Rows name field ids while the values are numbered by quantity; the field list links the two,
    // and the result keeps column order.
    for (int id : fieldsUsedAs(definition, type, mode, FieldUse::In))
        for (const TransientField& field : definition.fields)
            if (field.id == id) quantities.push_back(field.quantity);
    return quantities;
}

std::string checkedCalculation(const TransientDefinition& definition, Quantities& values, int type, int mode) {
    // An input with no slot in values is refused like one that is zero, negative or NaN. Fields
    // used as Out or Off are not looked at, so a stale zero there does no harm.
    for (size_t quantity : inputQuantities(definition, type, mode))
        if (quantity >= values.size() || !(values[quantity] > 0)) return definition.notPositive;
    // Without a compute hook the check alone decides, and the values stay as they are.
    if (!definition.compute) return {};
    return definition.compute(values, type, mode);
}

// Only a reference to the definition is kept, so the definition must outlive the calculator.
// shown_ has one entry per field, while values_ is indexed by quantity.
TransientCalculator::TransientCalculator(const TransientDefinition& definition)
    : definition_(definition),
      states_(fieldUseStates(definition)),
      pictures_(StateTable::oneOf(definition.modePictures, ControlProperty::Visible, true)),
      values_(definition.initial),
      shown_(definition.fields.size(), 0) {
    values_.resize(definition.initial.size());
}

// The mode comes after the texts, so a read that fails at a text can have taken a new type with
// the old mode; keepMode restores the pair.
void TransientCalculator::addFields(Exchange& exchange) {
    exchange.selection(definition_.typeCombo, type_)
        .unit(definition_.timeUnit, unitTime_)
        .unit(definition_.voltageUnit, unitVoltage_)
        .unit(definition_.currentUnit, unitCurrent_);
    for (size_t i = 0; i < definition_.fields.size(); ++i) exchange.formatted(definition_.fields[i].id, shown_[i], "%1.4g");
    exchange.radio(definition_.modeRadios, mode_);
}

void TransientCalculator::addCatalogue(FieldCatalogue& catalogue, const UnitControl& rUnit,
                                       const std::vector<DisplayUnit>& rUnits, const UnitControl& xUnit,
                                       const std::vector<DisplayUnit>& xUnits) const {
    // Built once for all calculators from the captions of the scales, so an index means the same
    // unit in both; -9 is the power of ten of the first unit, equal to 1000^-3.
    static const std::vector<DisplayUnit> times = unitSeries(Quantity::Time, timeScale().captions(), -9);
    static const std::vector<DisplayUnit> voltages = unitSeries(Quantity::Voltage, voltageScale().captions(), -9);
    static const std::vector<DisplayUnit> currents = unitSeries(Quantity::Current, currentScale().captions(), -9);
    for (const TransientField& field : definition_.fields) {
        // Resistance and the reactive part follow the unit radios of the page, which the caller
        // passes in; the rest follow the calculator's own combos.
        switch (field.unit) {
            case TransientUnit::PageResistance: catalogue.selected(field.id, rUnit, rUnits, true); break;
            case TransientUnit::PageReactive: catalogue.selected(field.id, xUnit, xUnits, true); break;
            case TransientUnit::Time: catalogue.selected(field.id, definition_.timeUnit, times, true); break;
            case TransientUnit::Voltage: catalogue.selected(field.id, definition_.voltageUnit, voltages, true); break;
            case TransientUnit::Current: catalogue.selected(field.id, definition_.currentUnit, currents, true); break;
        }
    }
}

// Formats from the SI values and not from shown_, so it does not depend on an earlier makeShown.
// 0.0025 s shown with a factor of 0.001 reads 2.5; an unknown id gives an empty text.
std::string TransientCalculator::shownText(int id, double kR, double kX) const {
    for (const TransientField& field : definition_.fields)
        if (field.id == id && field.quantity < values_.size())
            return formatDouble("%1.4g", values_[field.quantity] / unitFactor(field.unit, kR, kX));
    return {};
}

double TransientCalculator::unitFactor(TransientUnit unit, double kR, double kX) const {
    switch (unit) {
        case TransientUnit::PageResistance: return kR;
        case TransientUnit::PageReactive: return kX;
        // Index 3, the starting choice, has factor 1, and index 1 has 1000^-2 = 1e-6.
        case TransientUnit::Time: return timeScale().multiplier(unitTime_);
        case TransientUnit::Voltage: return voltageScale().multiplier(unitVoltage_);
        case TransientUnit::Current: return currentScale().multiplier(unitCurrent_);
    }
    return 1;
}

void TransientCalculator::takeShown(double kR, double kX) {
    for (size_t i = 0; i < definition_.fields.size(); ++i) {
        const TransientField& field = definition_.fields[i];
        // A shown 5 with the time combo at index 2 is stored as 5 * 0.001 = 0.005 s.
        if (field.quantity < values_.size()) values_[field.quantity] = shown_[i] * unitFactor(field.unit, kR, kX);
    }
}

// The inverse of takeShown; values_ is not changed, so another unit alters only the number
// displayed.
void TransientCalculator::makeShown(double kR, double kX) {
    for (size_t i = 0; i < definition_.fields.size(); ++i) {
        const TransientField& field = definition_.fields[i];
        if (field.quantity < values_.size()) shown_[i] = values_[field.quantity] / unitFactor(field.unit, kR, kX);
    }
}

void TransientCalculator::initDialog(Form& form) const {
    form[definition_.typeCombo].items = definition_.typeItems;
    form[definition_.timeUnit].items = timeScale().captions();
    form[definition_.voltageUnit].items = voltageScale().captions();
    form[definition_.currentUnit].items = currentScale().captions();
    // Entry 0 is type 0 in mode 0, the same pair that type_ and mode_ start with.
    states_.apply(form, 0);
    pictures_.apply(form, 0);
}

void TransientCalculator::applyType(Form& form) const {
    pictures_.apply(form, mode_);
    // A type or mode outside the table (no selection) leaves the fields as they are.
    if (type_ >= 0 && mode_ >= 0 && mode_ < kModes) states_.apply(form, type_ * kModes + mode_);
}

void TransientCalculator::showModeInForce(Form& form) const {
    form.setSelection(definition_.typeCombo, type_);
    form.setRadioIndex(definition_.modeRadios, mode_);
}

// The calculation runs on a copy that replaces values_ only on success, so a refusal keeps the old
// quantities. The result reaches shown_ only with the next makeShown.
std::string TransientCalculator::calculate() {
    Quantities values = values_;
    std::string message = checkedCalculation(definition_, values, type_, mode_);
    if (message.empty()) values_ = values;
    return message;
}

// True for the type combo and the mode radios, the controls whose choice selects the field states
// and picture in applyType.
bool TransientCalculator::isTypeControl(int id) const {
    if (id == definition_.typeCombo) return true;
    for (int radio : definition_.modeRadios)
        if (radio == id) return true;
    return false;
}

}  // namespace qv::rcrl
