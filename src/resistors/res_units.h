#pragma once
// The unit selectors of the noise calculator as data: resistance in ohms
// ("мОм" ... "ГОм"), temperature in kelvin ("Цельсия", "Кельвина"), bandwidth
// in hertz ("Гц" ... "ГГц").

#include "core/unit_scale.h"

namespace qv::resistors {

const UnitScale& noiseResistanceScale();
const UnitScale& noiseTemperatureScale();
const UnitScale& noiseBandwidthScale();

}  // namespace qv::resistors
