#include "units/unit_categories.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using qv::units::categoryAt;
using qv::units::categoryCount;
using qv::units::convertUnits;
using qv::units::unitCategories;
using qv::units::UnitCategory;

struct ExpectedUnit {
    const char* name;
    double factor;  // 0: converted by a formula
};
struct ExpectedCategory {
    const char* name;
    std::vector<ExpectedUnit> units;
};

// The categories in tab order with their units and factors, as the converter must use them
// (the old values where they differ from today's exact ones).
const std::vector<ExpectedCategory> kExpected = {
    {"Длина",
     {{"мм", 0.001}, {"см", 0.01}, {"м", 1.0}, {"км", 1000.0}, {"дюйм", 0.0254}, {"мил", 2.54e-05},
      {"фут", 0.3048}, {"ярд", 0.9144}, {"ангстрем", 1e-10}, {"миля(морск)", 1853.0}}},
    {"Площадь",
     {{"мм^2", 1e-06}, {"см^2", 0.0001}, {"м^2", 1.0}, {"дюйм^2", 0.00064516}, {"фут^2", 0.09290304},
      {"ярд^2", 0.83612736}}},
    {"Вес(Сила)",
     {{"Ньютон", 1.0}, {"грамм", 0.0098068}, {"килограмм(С)", 9.8068}, {"дин", 1e-05}, {"фунт", 4.44827},
      {"унция", 0.278}}},
    {"Давление",
     {{"Паскаль (н/м^2)", 1.0}, {"атмосфера (кгС/см^2)", 98066.5}, {"Бар", 100000.0},
      {"Торр (мм.рт.столба)", 133.32}, {"мм.водяного столба", 9.80665}, {"фунт/дюйм^2", 6894.83}}},
    {"Энергия",
     {{"Джоуль", 1.0}, {"эрг", 1e-07}, {"кгС*м", 9.8065}, {"калория", 4.1868}, {"электрон*вольт", 1.6021e-19}}},
    {"Мощность", {{"Вт", 1.0}, {"Лош.сила.", 735.5}, {"кгС*м/сек", 9.8066}}},
    {"Температура", {{"Цельсия", 0.0}, {"Кельвина", 0.0}, {"Фаренгейта", 0.0}}},
    {"Напряж.магн.поля", {{"Ампер/метр", 1.0}, {"Эрстед", 79.3651}}},
    {"Магн.индукция", {{"Тесла", 1.0}, {"Гаусс", 0.0001}}},
    {"Спектрометрия", {{"Электрон*Вольт", 0.0}, {"Нанометр", 0.0}, {"ВолновоеЧисло(1/см)", 0.0}}},
};

bool nearRel(double actual, double expected, double rel) {
    return std::fabs(actual - expected) <= rel * std::fabs(expected) + 1e-300;
}

TEST(UnitCategories, MatchTheTableRowByRow) {
    ASSERT_EQ(categoryCount(), static_cast<int>(kExpected.size()));
    for (size_t c = 0; c < kExpected.size(); ++c) {
        const ExpectedCategory& expected = kExpected[c];
        const UnitCategory& category = unitCategories()[c];
        SCOPED_TRACE(expected.name);
        EXPECT_STREQ(category.name, expected.name);
        ASSERT_EQ(category.scale.size(), static_cast<int>(expected.units.size()));
        for (size_t u = 0; u < expected.units.size(); ++u) {
            EXPECT_EQ(category.scale.captions()[u], expected.units[u].name);
            // A factor unit converts 1 of itself into exactly its factor of the base unit.
            if (expected.units[u].factor != 0) {
                EXPECT_EQ(category.scale.multiplier(static_cast<int>(u)), expected.units[u].factor)
                    << expected.units[u].name;
                EXPECT_EQ(category.scale.toSI(1, static_cast<int>(u)), expected.units[u].factor);
            }
        }
        EXPECT_LE(category.scale.size(), 10);
    }
}

struct ConversionCase {
    int category;
    int from;
    int to;
    double value;
    double expected;
};

TEST(UnitCategories, ConvertKnownQuantities) {
    const ConversionCase cases[] = {
        {0, 4, 0, 1, 25.4},                   // 1 inch = 25.4 mm
        {0, 9, 2, 1, 1853},                   // the nautical mile of the table, not 1852
        {0, 3, 2, -2, -2000},                 // negative values convert like positive ones
        {0, 5, 4, 1000, 1},                   // 1000 mil = 1 inch
        {1, 2, 1, 1, 10000},                  // 1 m^2 = 10^4 cm^2
        {1, 4, 3, 1, 144},                    // 1 ft^2 = 144 in^2
        {2, 2, 1, 1, 1000},                   // 1 kgf = 1000 gf: both with g = 9.8068
        {2, 0, 3, 1, 1e5},                    // 1 N = 10^5 dyn
        {3, 1, 4, 1, 98066.5 / 9.80665},      // 1 at = 10 m of water column
        {3, 5, 0, 1, 6894.83},                // psi as listed
        {4, 3, 0, 1, 4.1868},                 // calorie
        {4, 0, 1, 1, 1e7},                    // 1 J = 10^7 erg
        {5, 1, 0, 2, 1471},                   // 2 hp = 1471 W
        {6, 0, 2, 100, 212},                  // boiling water in Fahrenheit
        {6, 1, 0, 0, -273},                   // Kelvin offset 273, not 273.15
        {6, 2, 1, 32, 273},                   // freezing water in Kelvin
        {6, 0, 2, -40, -40},                  // the scales cross at -40
        {6, 2, 0, 212, 100},
        {7, 1, 0, 1, 79.3651},                // oersted as listed, not 79.5775
        {8, 1, 0, 1, 1e-4},                   // gauss
        {8, 0, 1, 1, 1e4},
        {9, 0, 1, 1, 1239.851},               // 1 eV in nanometres
        {9, 1, 0, 500, 1239.851 / 500},       // 2.479702 eV
        {9, 0, 2, 1, 8065.485},               // 1 eV as a wavenumber
        {9, 2, 0, 8065.485, 1},               // and back within the rounding of the constants
        {9, 1, 2, 1239.851, 8065.485},        // 1 eV of wavelength as a wavenumber
        {9, 1, 0, -500, -1239.851 / 500},     // negative wavelengths pass
    };
    for (const ConversionCase& c : cases) {
        SCOPED_TRACE(std::string(categoryAt(c.category)->name) + " " + std::to_string(c.from) + "->" +
                     std::to_string(c.to) + " of " + std::to_string(c.value));
        std::optional<double> result = convertUnits(*categoryAt(c.category), c.value, c.from, c.to);
        ASSERT_TRUE(result.has_value());
        EXPECT_TRUE(nearRel(*result, c.expected, 1e-6)) << *result;
    }
}

// The two wavenumber constants are reciprocal only to about 4e-8 (their product p): a
// conversion from wavenumbers (unit 2) gives p times the exact energy, so its result is p times
// the exact one in eV or 1/cm and 1/p times it in nm (unit 1); every other conversion is exact.
double conversionDrift(int from, int to) {
    const double p = 8065.485 * 0.0001239851;
    if (from != 2) return 1;
    return to == 1 ? 1 / p : p;
}

// The factor a round trip a -> b -> a leaves on a spectrometry value: the drift of the way
// there, seen in unit a (inverted when one of the two is the reciprocal unit), times the drift
// of the way back.
double roundTripDrift(int category, int a, int b) {
    if (category != qv::units::kSpectrometry) return 1;
    const double there = conversionDrift(a, b);
    const bool reciprocal = (a == 1) != (b == 1);
    return (reciprocal ? 1 / there : there) * conversionDrift(b, a);
}

TEST(UnitCategories, EveryPairOfUnitsConvertsThereAndBack) {
    for (int c = 0; c < categoryCount(); ++c) {
        const UnitCategory& category = *categoryAt(c);
        for (int a = 0; a < category.scale.size(); ++a) {
            for (int b = 0; b < category.scale.size(); ++b) {
                for (double value : {3.7, -12.5, 1e-3, 6.02e23}) {
                    SCOPED_TRACE(std::string(category.name) + " " + std::to_string(a) + "<->" + std::to_string(b));
                    std::optional<double> there = convertUnits(category, value, a, b);
                    ASSERT_TRUE(there.has_value());
                    std::optional<double> back = convertUnits(category, *there, b, a);
                    ASSERT_TRUE(back.has_value());
                    // Temperatures pass through an offset of 273, which costs small values a few ulps of it.
                    const double expected = value * roundTripDrift(c, a, b);
                    EXPECT_NEAR(*back, expected, 1e-12 * std::fabs(expected) + 1e-12);
                }
            }
        }
    }
}

TEST(UnitCategories, SpectrometryRefusesOnlyAnExactZeroOfWavelengthOrEnergy) {
    const UnitCategory& spectrometry = *categoryAt(qv::units::kSpectrometry);
    const struct {
        int from, to;
        double value;
        bool refused;
    } cases[] = {
        {1, 0, 0, true},      // zero wavelength
        {1, 1, 0, true},
        {1, 2, 0, true},
        {0, 1, 0, true},      // zero energy into a wavelength
        {2, 1, 0, true},      // a zero wavenumber is a zero energy
        {0, 2, 0, false},     // zero energy as a wavenumber is 0
        {2, 0, 0, false},
        {0, 0, 0, false},
        {1, 0, -1e-300, false},
        {0, 1, 1e-300, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + "->" + std::to_string(c.to) + " of " + std::to_string(c.value));
        EXPECT_EQ(!convertUnits(spectrometry, c.value, c.from, c.to).has_value(), c.refused);
    }
    // Zero converts in every other category.
    for (const UnitCategory& category : unitCategories()) {
        if (&category == &spectrometry) continue;
        EXPECT_TRUE(convertUnits(category, 0, 0, category.scale.size() - 1).has_value()) << category.name;
    }
}

TEST(UnitCategories, UnitIndicesOutsideACategoryTakeItsNearestUnit) {
    const UnitCategory& length = *categoryAt(0);
    EXPECT_EQ(qv::units::unitIndexIn(length, -1), 0);
    EXPECT_EQ(qv::units::unitIndexIn(length, 10), 9);
    EXPECT_EQ(qv::units::unitIndexIn(length, 3), 3);
    // -1 is "мм", 99 is "миля(морск)".
    EXPECT_TRUE(nearRel(*convertUnits(length, 1853000, -1, 99), 1, 1e-12));
    EXPECT_EQ(categoryAt(-1), nullptr);
    EXPECT_EQ(categoryAt(categoryCount()), nullptr);
}

}  // namespace
