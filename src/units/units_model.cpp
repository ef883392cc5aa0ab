#include "units/units_model.h"
#include "core/translation.h"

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

// The quantity of a category whose units the reader knows; the others take
// prefixes as factors and no typed unit but the one shown.
Quantity quantityOf(int category) {
    switch (category) {
        case 0: return Quantity::Length;
        case 1: return Quantity::Area;
        case 5: return Quantity::Power;
        default: return Quantity::Other;
    }
}

// The catalogue of the page while a category is shown: the two converter
// values in the units their combos select, the calculators' fixed units.
FieldCatalogue makeCatalogue(int index) {
    const UnitCategory& category = *categoryAt(index);
    const Quantity quantity = quantityOf(index);
    std::vector<DisplayUnit> units;
    for (int i = 0; i < category.scale.size(); ++i) {
        const std::string& caption = category.scale.captions()[static_cast<size_t>(i)];
        // Offset and reciprocal units (temperatures, wavelengths) are no multiples of a base.
        const double factor = quantity == Quantity::Other ? 1 : category.scale.multiplier(i);
        units.push_back(DisplayUnit::scaled(quantity, caption, factor));
    }
    FieldCatalogue catalogue;
    catalogue.selected(kFromValue, kFromUnit, units).selected(kToValue, kToUnit, units);
    catalogue.fixed(kPower, DisplayUnit::decimal(Quantity::Power, QV_TR("мВт"), -3))
        .fixed(kVoltage, DisplayUnit::decimal(Quantity::Voltage, QV_TR("В"), 0))
        .fixed(kLevel, DisplayUnit::decimal(Quantity::Other, "dBm", 0))
        .fixed(kLoad, DisplayUnit::decimal(Quantity::Resistance, QV_TR("Ом"), 0))
        .plain(kValue1)
        .plain(kValue2)
        .fixed(kDecibels, DisplayUnit::decimal(Quantity::Decibel, QV_TR("дБ"), 0));
    return catalogue;
}

// A result that is not a number shows as "nan" whatever the sign bit the arithmetic left.
double shown(double value) { return std::isnan(value) ? std::numeric_limits<double>::quiet_NaN() : value; }

}  // namespace

UnitsModel::UnitsModel(PageHost& host)
    : host_(host), stored_(static_cast<size_t>(categoryCount())) {
    for (int i = 0; i < categoryCount(); ++i) catalogues_.push_back(makeCatalogue(i));
    conversionFields_.useCatalogue(catalogues_.front());
    dbmFields_.useCatalogue(catalogues_.front());
    dbFields_.useCatalogue(catalogues_.front());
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

std::vector<int> UnitsModel::exchangedIds() const {
    std::vector<int> ids;
    for (const Exchange* part : {&conversionFields_, &dbmFields_, &dbFields_})
        for (int id : part->ids()) ids.push_back(id);
    return ids;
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
    conversionFields_.useCatalogue(catalogues_[static_cast<size_t>(category_)]);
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
    // A change of type reads no value; the values the new type computes show
    // "--" until it has computed them.
    const int held = dbmType_;
    dbmType_ = form_.selection(kDbmType);
    if (!dbmStates().apply(form_, dbmType_) || dbmType_ == held) return;
    for (int id : {kPower, kVoltage, kLevel})
        if (form_.readOnly(id)) markStale(form_, {id});
}

void UnitsModel::calculateDbmLevels() {
    if (!dbmFields_.read(form_, host_)) return;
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
    // A click on a ratio kind reads no value.
    ratioKind_ = form_.radioIndex(kRatioRadios);
    ratioLabels().apply(form_, ratioKind_ == 1 ? 1 : 0);
}

void UnitsModel::calculateDecibels() {
    if (!dbFields_.read(form_, host_)) return;
    if (!(value1_ > 0 && value2_ > 0)) {
        host_.message(units_messages::kNotPositive);
        return;
    }
    decibels_ = decibels(ratio(), value1_, value2_);
    dbFields_.write(form_);
}

void UnitsModel::calculateValue2() {
    if (!dbFields_.read(form_, host_)) return;
    if (!(value1_ > 0)) {
        host_.message(units_messages::kNotPositive);
        return;
    }
    value2_ = shown(value2From(ratio(), value1_, decibels_));
    dbFields_.write(form_);
}

void UnitsModel::calculateValue1() {
    if (!dbFields_.read(form_, host_)) return;
    if (!(value2_ > 0)) {
        host_.message(units_messages::kNotPositive);
        return;
    }
    value1_ = shown(value1From(ratio(), value2_, decibels_));
    dbFields_.write(form_);
}

}  // namespace qv::units
