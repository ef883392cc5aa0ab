#pragma once
// The ten categories of the unit converter, in tab order, each with its units
// in item order. A unit's scale item turns a value in that unit into the
// category's base unit and back: a factor for the linear categories, a pair of
// formulas for temperature (base: Celsius) and spectrometry (base: eV).

#include <optional>
#include <vector>

#include "core/unit_scale.h"

namespace qv::units {

struct UnitCategory {
    const char* name;
    UnitScale scale;
    // The unit whose conversion divides by the value (wavelength: E = hc / lambda),
    // so that an exact zero of it is refused; -1 when there is none.
    int reciprocalUnit = -1;
};

// Tab indices of the two categories converted by formulas.
inline constexpr int kTemperature = 6;
inline constexpr int kSpectrometry = 9;

const std::vector<UnitCategory>& unitCategories();
int categoryCount();
// The category of a tab, or nullptr for an index outside the table.
const UnitCategory* categoryAt(int index);
// Tab captions in order.
std::vector<std::string> categoryNames();

// A unit index held to the units of the category (a combo without a
// selection reports -1).
int unitIndexIn(const UnitCategory& category, int index);

// value in unit `from` expressed in unit `to`; nothing when the value or the
// intermediate base value is an exact zero of the reciprocal unit.
std::optional<double> convertUnits(const UnitCategory& category, double value, int from, int to);

// The temperature and spectrometry formulas, each to or from the category's base unit.
namespace formulas {
double kelvinToCelsius(double k);
double celsiusToKelvin(double c);
double fahrenheitToCelsius(double f);
double celsiusToFahrenheit(double c);
double nanometresToEv(double nm);
double evToNanometres(double ev);
double wavenumberToEv(double perCm);
double evToWavenumber(double ev);
}  // namespace formulas

}  // namespace qv::units
