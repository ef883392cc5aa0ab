/*
 * Builds each unit list of the noise calculator on first use and returns the same object
 * afterwards; temperature needs a pair of functions, since Celsius differs from kelvin by an
 * offset.
 */
#include "resistors/res_units.h"

#include "resistors/res_formulas.h"

namespace qv::resistors {

namespace {
double celsiusToKelvin(double celsius) { return celsius + kCelsiusOffset; }
double kelvinToCelsius(double kelvin) { return kelvin - kCelsiusOffset; }
double unchanged(double value) { return value; }
}  // namespace

const UnitScale& noiseResistanceScale() {
    // The last argument is the power of 1000 of the first caption: -1 puts "мОм" at 10^-3 Ohm.
    static const UnitScale scale = UnitScale::powersOf1000({"мОм", "Ом", "кОм", "МОм", "ГОм"}, -1);
    return scale;
}

const UnitScale& noiseTemperatureScale() {
    static const UnitScale scale = UnitScale::items({UnitItem::converted("Цельсия", celsiusToKelvin, kelvinToCelsius),
                                                     UnitItem::converted("Кельвина", unchanged, unchanged)});
    return scale;
}

const UnitScale& noiseBandwidthScale() {
    static const UnitScale scale = UnitScale::powersOf1000({"Гц", "кГц", "МГц", "ГГц"}, 0);
    return scale;
}

}  // namespace qv::resistors
