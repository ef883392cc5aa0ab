/*
 * Builds the table of unit categories once and converts values against it. A conversion takes two
 * steps: the source unit's item turns the value into the category's base unit, and the target
 * unit's item turns that into the result, so a unit is described against the base alone. Both unit
 * indices are clamped before use, and a zero that would become a divisor gives no result. The
 * position of a category is its tab index and the position of a unit its combo index, so
 * reordering either changes what the indices held by UnitsModel mean.
 */
#include "units/unit_categories.h"
#include "core/translation.h"

#include <string>

namespace qv::units {

namespace formulas {
// The Kelvin offset is the whole number 273; Fahrenheit uses 5/9 as one constant.
double kelvinToCelsius(double k) { return k - 273; }
double celsiusToKelvin(double c) { return c + 273; }
// The offset comes off before scaling: 212 gives 180 * 5/9, about 100.
double fahrenheitToCelsius(double f) { return (f - 32) * 0.5555555555555556; }
double celsiusToFahrenheit(double c) { return c * 9 / 5 + 32; }
// Energy and wavelength are reciprocal, so this and its inverse divide the same constant: 500 nm
// gives about 2.4797 eV. Neither checks for zero; convertUnits does that before calling.
double nanometresToEv(double nm) { return 1239.851 / nm; }
double evToNanometres(double ev) { return 1239.851 / ev; }
// This factor and the one in evToWavenumber are rounded separately; their product is 1 to about
// seven digits, so a round trip is not exact to the last bit.
double wavenumberToEv(double perCm) { return 0.0001239851 * perCm; }
double evToWavenumber(double ev) { return 8065.485 * ev; }
}  // namespace formulas

namespace {

// Both directions of a base unit in the categories that convert by formulas.
double same(double value) { return value; }

// toBase is the size of one such unit in base units: 0.0254 for an inch, with the metre as 1.
UnitItem factor(const char* name, double toBase) { return UnitItem::times(name, toBase); }

// New categories must keep the existing positions: kTemperature and kSpectrometry name 6 and 9,
// and quantityOf in the model picks out 0, 1 and 5.
std::vector<UnitCategory> makeCategories() {
    using namespace formulas;
    std::vector<UnitCategory> c;
    c.push_back(
        {QV_TR("Длина"),
         UnitScale::items({factor(QV_TR("мм"), 0.001), factor(QV_TR("см"), 0.01), factor(QV_TR("м"), 1.0),
                           factor(QV_TR("км"), 1000.0), factor(QV_TR("дюйм"), 0.0254), factor(QV_TR("мил"), 2.54e-05),
                           factor(QV_TR("фут"), 0.3048), factor(QV_TR("ярд"), 0.9144), factor(QV_TR("ангстрем"), 1e-10),
                           factor(QV_TR("миля(морск)"), 1853.0)}),
         -1});
    c.push_back({QV_TR("Площадь"),
                 UnitScale::items({factor(QV_TR("мм^2"), 1e-06), factor(QV_TR("см^2"), 0.0001),
                                   factor(QV_TR("м^2"), 1.0), factor(QV_TR("дюйм^2"), 0.00064516),
                                   factor(QV_TR("фут^2"), 0.09290304), factor(QV_TR("ярд^2"), 0.83612736)}),
                 -1});
    c.push_back({QV_TR("Вес(Сила)"),
                 UnitScale::items({factor(QV_TR("Ньютон"), 1.0), factor(QV_TR("грамм"), 0.0098068),
                                   factor(QV_TR("килограмм(С)"), 9.8068), factor(QV_TR("дин"), 1e-05),
                                   factor(QV_TR("фунт"), 4.44827), factor(QV_TR("унция"), 0.278)}),
                 -1});
    c.push_back(
        {QV_TR("Давление"),
         UnitScale::items({factor(QV_TR("Паскаль (н/м^2)"), 1.0), factor(QV_TR("атмосфера (кгС/см^2)"), 98066.5),
                           factor(QV_TR("Бар"), 100000.0), factor(QV_TR("Торр (мм.рт.столба)"), 133.32),
                           factor(QV_TR("мм.водяного столба"), 9.80665), factor(QV_TR("фунт/дюйм^2"), 6894.83)}),
         -1});
    c.push_back(
        {QV_TR("Энергия"),
         UnitScale::items({factor(QV_TR("Джоуль"), 1.0), factor(QV_TR("эрг"), 1e-07), factor(QV_TR("кгС*м"), 9.8065),
                           factor(QV_TR("калория"), 4.1868), factor(QV_TR("электрон*вольт"), 1.6021e-19)}),
         -1});
    c.push_back({QV_TR("Мощность"),
                 UnitScale::items(
                     {factor(QV_TR("Вт"), 1.0), factor(QV_TR("Лош.сила."), 735.5), factor(QV_TR("кгС*м/сек"), 9.8066)}),
                 -1});
    // Celsius is the base, so 300 K becomes 27 and then 27 * 9 / 5 + 32 = 80.6 °F. A zero is an
    // ordinary temperature here, hence no reciprocal unit.
    c.push_back({QV_TR("Температура"),
                 UnitScale::items({UnitItem::converted(QV_TR("Цельсия"), same, same),
                                   UnitItem::converted(QV_TR("Кельвина"), kelvinToCelsius, celsiusToKelvin),
                                   UnitItem::converted(QV_TR("Фаренгейта"), fahrenheitToCelsius, celsiusToFahrenheit)}),
                 -1});
    c.push_back({QV_TR("Напряж.магн.поля"),
                 UnitScale::items({factor(QV_TR("Ампер/метр"), 1.0), factor(QV_TR("Эрстед"), 79.3651)}), -1});
    c.push_back(
        {QV_TR("Магн.индукция"), UnitScale::items({factor(QV_TR("Тесла"), 1.0), factor(QV_TR("Гаусс"), 0.0001)}), -1});
    // The closing 1 is the index of the nanometre item and has to follow it if the items are
    // reordered.
    c.push_back({QV_TR("Спектрометрия"),
                 UnitScale::items({UnitItem::converted(QV_TR("Электрон*Вольт"), same, same),
                                   UnitItem::converted(QV_TR("Нанометр"), nanometresToEv, evToNanometres),
                                   UnitItem::converted(QV_TR("ВолновоеЧисло(1/см)"), wavenumberToEv, evToWavenumber)}),
                 1});
    return c;
}

}  // namespace

// The table is built on the first call and stays unchanged, so references and pointers into it
// remain valid until the program's static objects are destroyed.
const std::vector<UnitCategory>& unitCategories() {
    static const std::vector<UnitCategory> categories = makeCategories();
    return categories;
}

int categoryCount() { return static_cast<int>(unitCategories().size()); }

const UnitCategory* categoryAt(int index) {
    if (index < 0 || index >= categoryCount()) return nullptr;
    return &unitCategories()[static_cast<size_t>(index)];
}

std::vector<std::string> categoryNames() {
    std::vector<std::string> names;
    for (const UnitCategory& category : unitCategories()) names.push_back(category.name);
    return names;
}

// With two units, index 5 becomes 1 and -1 becomes 0. The category needs at least one unit, or the
// last index would itself be -1.
int unitIndexIn(const UnitCategory& category, int index) {
    if (index < 0) return 0;
    const int last = category.scale.size() - 1;
    return index > last ? last : index;
}

// Clamping comes first so that the zero checks compare the unit really used.
std::optional<double> convertUnits(const UnitCategory& category, double value, int from, int to) {
    from = unitIndexIn(category, from);
    to = unitIndexIn(category, to);
    // Only an exact zero is refused; a negative value converts like any other.
    if (from == category.reciprocalUnit && value == 0) return std::nullopt;
    const double base = category.scale.toSI(value, from);
    // The base can be zero although the source unit is not reciprocal: 0 eV to nanometres would
    // divide by zero.
    if (to == category.reciprocalUnit && base == 0) return std::nullopt;
    return category.scale.fromSI(base, to);
}

}  // namespace qv::units
