#include "units/units_model.h"

#include <cmath>
#include <iterator>
#include <optional>
#include <limits>
#include <vector>

#include "core/state_table.h"

namespace qv::units {

using namespace units_ids;

namespace {

const std::vector<int> kRatioRadios = {kVoltageRatio, kPowerRatio};
const char* const kCalculatorFormat = "%.6g";

// The first display of the length category shows "мм" to "мил".
constexpr int kFirstToUnit = 5;

// By dBm calculation: only the value it starts from is editable.
const StateTable& dbmStates() {
    static const StateTable table = StateTable::oneOf({kPower, kVoltage, kLevel}, ControlProperty::ReadOnly, false);
    return table;
}

// By ratio kind: the labels of the two values.
const StateTable& ratioLabels() {
    static const StateTable table({
        {ControlState(kValue1Label).caption("U1"), ControlState(kValue2Label).caption("U2")},
        {ControlState(kValue1Label).caption("P1"), ControlState(kValue2Label).caption("P2")},
    });
    return table;
}

// A result that is not a number shows as "nan" whatever the sign bit the arithmetic left.
double shown(double value) { return std::isnan(value) ? std::numeric_limits<double>::quiet_NaN() : value; }

}  // namespace

UnitsModel::UnitsModel(PageHost& host)
    : host_(host), stored_(static_cast<size_t>(categoryCount())) {
    // The unit selections first: they cannot fail, so a category switch after
    // a value that does not read still keeps the units the user chose.
    conversionFields_.selection(kFromUnit, fromUnit_)
        .selection(kToUnit, toUnit_)
        .number(kFromValue, from_)
        .number(kToValue, to_);
    dbmFields_.selection(kDbmType, dbmType_)
        .formatted(kPower, power_, kCalculatorFormat)
        .formatted(kVoltage, voltage_, kCalculatorFormat)
        .formatted(kLevel, level_, kCalculatorFormat)
        .formatted(kLoad, load_, kCalculatorFormat);
    dbFields_.radio(kRatioRadios, ratioKind_)
        .formatted(kValue1, value1_, kCalculatorFormat)
        .formatted(kValue2, value2_, kCalculatorFormat)
        .formatted(kDecibels, decibels_, kCalculatorFormat);
}

void UnitsModel::initDialog() {
    form_[kCategories].items = categoryNames();
    form_.setSelection(kCategories, 0);
    for (CategoryState& state : stored_) state = CategoryState{};
    category_ = 0;
    CategoryState first = stored_[0];
    first.toUnit = kFirstToUnit;
    showCategory(first);

    form_[kDbmType].items.assign(std::begin(kDbmCalculationCaptions), std::end(kDbmCalculationCaptions));
    dbmStates().apply(form_, dbmType_);
    ratioLabels().apply(form_, ratioKind_);
    dbmFields_.write(form_);
    dbFields_.write(form_);
}

void UnitsModel::command(int id) {
    switch (id) {
        case kConvert: convert(false); break;
        case kConvertBack: convert(true); break;
        case kFormulas: host_.showFormulas(kFormulasDialog); break;
        case kDbmCalculate: calculateDbmLevels(); break;
        case kDbCalculate: calculateDecibels(); break;
        case kValue2FromValue1: calculateValue2(); break;
        case kValue1FromValue2: calculateValue1(); break;
        case kVoltageRatio:
        case kPowerRatio: ratioKindClicked(); break;
        default: break;
    }
}

void UnitsModel::selectionChanged(int id) {
    if (id == kCategories) switchCategory();
    if (id == kDbmType) dbmTypeChanged();
}

// ---- Converter -----------------------------------------------------------------------------

void UnitsModel::switchCategory() {
    // A value that does not read has shown its message; the category being
    // left keeps the values held, and the switch goes on, so that the units
    // shown always belong to the tab shown.
    conversionFields_.read(form_, host_);
    stored_[static_cast<size_t>(category_)] = {from_, to_, fromUnit_, toUnit_};

    const int chosen = form_.selection(kCategories);
    if (categoryAt(chosen)) category_ = chosen;
    form_.setSelection(kCategories, category_);
    showCategory(stored_[static_cast<size_t>(category_)]);
}

void UnitsModel::showCategory(const CategoryState& state) {
    const UnitCategory& category = *categoryAt(category_);
    form_[kFromUnit].items = category.scale.captions();
    form_[kToUnit].items = category.scale.captions();
    fromUnit_ = unitIndexIn(category, state.fromUnit);
    toUnit_ = unitIndexIn(category, state.toUnit);
    from_ = state.from;
    to_ = state.to;
    conversionFields_.write(form_);
}

void UnitsModel::convert(bool back) {
    if (!conversionFields_.read(form_, host_)) return;
    const UnitCategory& category = *categoryAt(category_);
    const std::optional<double> result =
        back ? convertUnits(category, to_, toUnit_, fromUnit_) : convertUnits(category, from_, fromUnit_, toUnit_);
    if (!result) {
        host_.message(units_messages::kErrData);
        return;
    }
    (back ? from_ : to_) = *result;
    conversionFields_.write(form_);
}

// ---- dBm -----------------------------------------------------------------------------------

void UnitsModel::dbmTypeChanged() {
    dbmFields_.read(form_, host_);  // text fields and a selection: nothing fails
    dbmStates().apply(form_, dbmType_);
}

void UnitsModel::calculateDbmLevels() {
    dbmFields_.read(form_, host_);
    dbmStates().apply(form_, dbmType_);
    DbmCalculation calculation;
    if (!dbmCalculationOf(dbmType_, &calculation)) return;
    const DbmValues result = calculateDbm(calculation, {power_, voltage_, level_}, load_);
    power_ = shown(result.powerMilliwatts);
    voltage_ = shown(result.volts);
    level_ = shown(result.dbm);
    dbmFields_.write(form_);
}

// ---- dB ------------------------------------------------------------------------------------

DbRatio UnitsModel::ratio() const { return ratioKind_ == 1 ? DbRatio::Power : DbRatio::Voltage; }

void UnitsModel::ratioKindClicked() {
    dbFields_.read(form_, host_);
    ratioLabels().apply(form_, ratioKind_ == 1 ? 1 : 0);
}

void UnitsModel::calculateDecibels() {
    dbFields_.read(form_, host_);
    if (!(value1_ > 0 && value2_ > 0)) {
        host_.message(units_messages::kNotPositive);
        return;
    }
    decibels_ = decibels(ratio(), value1_, value2_);
    dbFields_.write(form_);
}

void UnitsModel::calculateValue2() {
    dbFields_.read(form_, host_);
    if (!(value1_ > 0)) {
        host_.message(units_messages::kNotPositive);
        return;
    }
    value2_ = shown(value2From(ratio(), value1_, decibels_));
    dbFields_.write(form_);
}

void UnitsModel::calculateValue1() {
    dbFields_.read(form_, host_);
    if (!(value2_ > 0)) {
        host_.message(units_messages::kNotPositive);
        return;
    }
    value1_ = shown(value1From(ratio(), value2_, decibels_));
    dbFields_.write(form_);
}

}  // namespace qv::units
