#include "rcrl/transient.h"

namespace qv::rcrl {

namespace {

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
    static const UnitScale scale = UnitScale::powersOf1000({"нсек", "мксек", "мсек", "сек"}, -3);
    return scale;
}

const UnitScale& voltageScale() {
    static const UnitScale scale = UnitScale::powersOf1000({"нВ", "мкВ", "мВ", "В"}, -3);
    return scale;
}

const UnitScale& currentScale() {
    static const UnitScale scale = UnitScale::powersOf1000({"нА", "мкА", "мА", "А"}, -3);
    return scale;
}

StateTable fieldUseStates(const TransientSpec& spec) {
    int types = 0;
    for (const FieldUseRow& row : spec.rows) types = row.type + 1 > types ? row.type + 1 : types;
    std::vector<ModeStates> modes(static_cast<size_t>(types * kModes));
    for (const FieldUseRow& row : spec.rows) {
        for (int mode = 0; mode < kModes; ++mode) {
            if (row.mode != kEitherMode && row.mode != mode) continue;
            ModeStates& states = modes[static_cast<size_t>(row.type * kModes + mode)];
            for (size_t i = 0; i < spec.columns.size() && i < row.uses.size(); ++i)
                states.push_back(stateOf(spec.columns[i], row.uses[i]));
        }
    }
    return StateTable(std::move(modes));
}

TransientCalculator::TransientCalculator(const TransientSpec& spec)
    : spec_(spec),
      states_(fieldUseStates(spec)),
      pictures_(StateTable::oneOf(spec.modePictures, ControlProperty::Visible, true)),
      values_(spec.initial),
      shown_(spec.fields.size(), 0) {
    values_.resize(spec.initial.size());
}

void TransientCalculator::addFields(Exchange& exchange) {
    exchange.selection(spec_.typeCombo, type_)
        .unit(spec_.timeUnit, unitTime_)
        .unit(spec_.voltageUnit, unitVoltage_)
        .unit(spec_.currentUnit, unitCurrent_);
    for (size_t i = 0; i < spec_.fields.size(); ++i) exchange.formatted(spec_.fields[i].id, shown_[i], "%1.4g");
    exchange.radio(spec_.modeRadios, mode_);
}

double TransientCalculator::unitFactor(TransientUnit unit, double kR, double kX) const {
    switch (unit) {
        case TransientUnit::PageResistance: return kR;
        case TransientUnit::PageReactive: return kX;
        case TransientUnit::Time: return timeScale().multiplier(unitTime_);
        case TransientUnit::Voltage: return voltageScale().multiplier(unitVoltage_);
        case TransientUnit::Current: return currentScale().multiplier(unitCurrent_);
    }
    return 1;
}

void TransientCalculator::takeShown(double kR, double kX) {
    for (size_t i = 0; i < spec_.fields.size(); ++i) {
        const TransientField& field = spec_.fields[i];
        if (field.quantity < values_.size()) values_[field.quantity] = shown_[i] * unitFactor(field.unit, kR, kX);
    }
}

void TransientCalculator::makeShown(double kR, double kX) {
    for (size_t i = 0; i < spec_.fields.size(); ++i) {
        const TransientField& field = spec_.fields[i];
        if (field.quantity < values_.size()) shown_[i] = values_[field.quantity] / unitFactor(field.unit, kR, kX);
    }
}

void TransientCalculator::initDialog(Form& form) const {
    form[spec_.typeCombo].items = spec_.typeItems;
    form[spec_.timeUnit].items = timeScale().captions();
    form[spec_.voltageUnit].items = voltageScale().captions();
    form[spec_.currentUnit].items = currentScale().captions();
    states_.apply(form, 0);
    pictures_.apply(form, 0);
}

void TransientCalculator::applyType(Form& form) const {
    pictures_.apply(form, mode_);
    // A type or mode outside the table (no selection) leaves the fields as they are.
    if (type_ >= 0 && mode_ >= 0 && mode_ < kModes) states_.apply(form, type_ * kModes + mode_);
}

void TransientCalculator::showModeInForce(Form& form) const {
    form.setSelection(spec_.typeCombo, type_);
    form.setRadioIndex(spec_.modeRadios, mode_);
}

std::string TransientCalculator::calculate() {
    if (!spec_.compute) return {};
    Quantities values = values_;
    std::string message = spec_.compute(values, type_, mode_);
    if (message.empty()) values_ = values;
    return message;
}

bool TransientCalculator::isTypeControl(int id) const {
    if (id == spec_.typeCombo) return true;
    for (int radio : spec_.modeRadios)
        if (radio == id) return true;
    return false;
}

}  // namespace qv::rcrl
