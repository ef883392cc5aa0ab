/*
 * Holds the converter's table of units and converts a value between two units of one category. A
 * conversion goes through the category's base unit, so a unit needs one step to the base and one
 * back instead of a rule for every pair. The table is built on the first call of unitCategories
 * and stays constant afterwards; the lookups read it, while convertUnits works on the entry its
 * caller passes in.
 */
#include "units/unit_categories.h"

#include <string>

namespace qv::units {

namespace formulas {
// The Kelvin offset is the whole number 273; Fahrenheit uses 5/9 as one constant.
double kelvinToCelsius(double k) { return k - 273; }
double celsiusToKelvin(double c) { return c + 273; }
double fahrenheitToCelsius(double f) { return (f - 32) * 0.5555555555555556; }
double celsiusToFahrenheit(double c) { return c * 9 / 5 + 32; }
double nanometresToEv(double nm) { return 1239.851 / nm; }
double evToNanometres(double ev) { return 1239.851 / ev; }
// This constant and the one in evToWavenumber are rounded separately; their product is about
// 0.99999996, so a round trip is close but not exact.
double wavenumberToEv(double perCm) { return 0.0001239851 * perCm; }
double evToWavenumber(double ev) { return 8065.485 * ev; }
}  // namespace formulas

namespace {

// Serves as both directions for a base unit in a category whose other units use formulas.
double same(double value) { return value; }

UnitItem factor(const char* name, double toBase) { return UnitItem::times(name, toBase); }

// The push order sets the tab index: temperature has to stay at 6 and spectrometry at 9 to match
// kTemperature and kSpectrometry.
std::vector<UnitCategory> makeCategories() {
    using namespace formulas;
    std::vector<UnitCategory> c;
    c.push_back({"Длина",
                 UnitScale::items({factor("мм", 0.001), factor("см", 0.01), factor("м", 1.0), factor("км", 1000.0),
                                   factor("дюйм", 0.0254), factor("мил", 2.54e-05), factor("фут", 0.3048),
                                   factor("ярд", 0.9144), factor("ангстрем", 1e-10), factor("миля(морск)", 1853.0)}),
                 -1});
    c.push_back({"Площадь",
                 UnitScale::items({factor("мм^2", 1e-06), factor("см^2", 0.0001), factor("м^2", 1.0),
                                   factor("дюйм^2", 0.00064516), factor("фут^2", 0.09290304),
                                   factor("ярд^2", 0.83612736)}),
                 -1});
    c.push_back({"Вес(Сила)",
                 UnitScale::items({factor("Ньютон", 1.0), factor("грамм", 0.0098068), factor("килограмм(С)", 9.8068),
                                   factor("дин", 1e-05), factor("фунт", 4.44827), factor("унция", 0.278)}),
                 -1});
    c.push_back({"Давление",
                 UnitScale::items({factor("Паскаль (н/м^2)", 1.0), factor("атмосфера (кгС/см^2)", 98066.5),
                                   factor("Бар", 100000.0), factor("Торр (мм.рт.столба)", 133.32),
                                   factor("мм.водяного столба", 9.80665), factor("фунт/дюйм^2", 6894.83)}),
                 -1});
    c.push_back({"Энергия",
                 UnitScale::items({factor("Джоуль", 1.0), factor("эрг", 1e-07), factor("кгС*м", 9.8065),
                                   factor("калория", 4.1868), factor("электрон*вольт", 1.6021e-19)}),
                 -1});
    c.push_back({"Мощность", UnitScale::items({factor("Вт", 1.0), factor("Лош.сила.", 735.5), factor("кгС*м/сек", 9.8066)}),
                 -1});
    c.push_back({"Температура",
                 UnitScale::items({UnitItem::converted("Цельсия", same, same),
                                   UnitItem::converted("Кельвина", kelvinToCelsius, celsiusToKelvin),
                                   UnitItem::converted("Фаренгейта", fahrenheitToCelsius, celsiusToFahrenheit)}),
                 -1});
    c.push_back({"Напряж.магн.поля", UnitScale::items({factor("Ампер/метр", 1.0), factor("Эрстед", 79.3651)}), -1});
    c.push_back({"Магн.индукция", UnitScale::items({factor("Тесла", 1.0), factor("Гаусс", 0.0001)}), -1});
    // The closing 1 is the position of the nanometre item in this list, so reordering the units
    // means changing it too.
    c.push_back({"Спектрометрия",
                 UnitScale::items({UnitItem::converted("Электрон*Вольт", same, same),
                                   UnitItem::converted("Нанометр", nanometresToEv, evToNanometres),
                                   UnitItem::converted("ВолновоеЧисло(1/см)", wavenumberToEv, evToWavenumber)}),
                 1});
    return c;
}

}  // namespace

const std::vector<UnitCategory>& unitCategories() {
    // Lives until the program ends and never grows, so pointers handed out by categoryAt stay
    // valid.
    static const std::vector<UnitCategory> categories = makeCategories();
    return categories;
}

int categoryCount() { return static_cast<int>(unitCategories().size()); }

const UnitCategory* categoryAt(int index) {
    // The check comes before the cast, which would turn a negative index into a huge one.
    if (index < 0 || index >= categoryCount()) return nullptr;
    return &unitCategories()[static_cast<size_t>(index)];
}

std::vector<std::string> categoryNames() {
    std::vector<std::string> names;
    for (const UnitCategory& category : unitCategories()) names.push_back(category.name);
    return names;
}

// Among the ten length units, -1 becomes 0 and 12 becomes 9. The category must have at least one
// unit.
int unitIndexIn(const UnitCategory& category, int index) {
    if (index < 0) return 0;
    const int last = category.scale.size() - 1;
    return index > last ? last : index;
}

std::optional<double> convertUnits(const UnitCategory& category, double value, int from, int to) {
    // Clamping comes first: a raw -1 would equal a reciprocalUnit of -1, which means none, and a
    // zero length would then be refused.
    from = unitIndexIn(category, from);
    to = unitIndexIn(category, to);
    // Only an exact zero is refused; a negative value converts like any other.
    if (from == category.reciprocalUnit && value == 0) return std::nullopt;
    // 2 inches to centimetres: 2 * 0.0254 = 0.0508 m, then 0.0508 / 0.01 = 5.08.
    const double base = category.scale.toSI(value, from);
    // Zero eV or a zero wavenumber gives base 0, and the step to nanometres would divide by it.
    if (to == category.reciprocalUnit && base == 0) return std::nullopt;
    return category.scale.fromSI(base, to);
}

}  // namespace qv::units
