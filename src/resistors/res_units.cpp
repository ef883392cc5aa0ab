/*
 * Defines the three unit scales of the noise calculator, each built on first use and then shared
 * by the model and the page.
 */
#include "resistors/res_units.h"

#include "core/translation.h"
#include "resistors/res_formulas.h"

namespace qv::resistors {

namespace {
double celsiusToKelvin(double celsius) { return celsius + kCelsiusOffset; }
double kelvinToCelsius(double kelvin) { return kelvin - kCelsiusOffset; }
double unchanged(double value) { return value; }
}  // namespace

const UnitScale& noiseResistanceScale() {
    // The -1 is the power of 1000 of the first caption: index 0 means 1/1000 ohm, index 1 one ohm,
    // so 2 at index 2 is 2000 ohms.
    static const UnitScale scale =
        UnitScale::powersOf1000({QV_TR("мОм"), QV_TR("Ом"), QV_TR("кОм"), QV_TR("МОм"), QV_TR("ГОм")}, -1);
    return scale;
}

const UnitScale& noiseTemperatureScale() {
    static const UnitScale scale =
        UnitScale::items({UnitItem::converted(QV_TR("Цельсия"), celsiusToKelvin, kelvinToCelsius),
                          UnitItem::converted(QV_TR("Кельвина"), unchanged, unchanged)});
    return scale;
}

const UnitScale& noiseBandwidthScale() {
    static const UnitScale scale =
        UnitScale::powersOf1000({QV_TR("Гц"), QV_TR("кГц"), QV_TR("МГц"), QV_TR("ГГц")}, 0);
    return scale;
}

}  // namespace qv::resistors
