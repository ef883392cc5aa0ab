/*
 * Looks up wire materials, converts wire cross-sections and turns combo or radio positions into
 * calculation modes. Each scale function builds its unit scale on the first call and returns the
 * same static object afterwards, so a caller can keep the reference. Units proportional to the
 * internal one are given by a factor; area and gauge are not, so they go through the pairs of
 * diameter functions, to the diameter first and back second.
 */
#include "resistors/wire_tables.h"

#include <cmath>

#include "core/table_items.h"
#include "core/translation.h"
#include "core/unit_selector.h"

namespace qv::resistors {

namespace {
// AWG gauge n of a diameter d in mm: n = kAwgOffset - kAwgSlope * log10(d).
constexpr double kAwgOffset = 18.203915;
// A wire ten times thinner is about 19.87 gauge numbers higher: 1 mm gives 18.2 and 0.1 mm gives
// 38.07.
constexpr double kAwgSlope = 19.86535;
}  // namespace

const WireMaterial& wireMaterialAt(int index) {
    const WireMaterial* row = rowAt(kWireMaterials, index);
    return row ? *row : kWireMaterials[0];
}

double diameterFromAwg(double gauge) { return std::pow(10.0, (kAwgOffset - gauge) / kAwgSlope); }
double awgFromDiameter(double diameterMm) { return kAwgOffset - kAwgSlope * std::log10(diameterMm); }
double diameterFromArea(double areaMm2) { return std::sqrt(4 * areaMm2 / kPi); }
double areaFromDiameter(double diameterMm) { return kPi * diameterMm * diameterMm / 4; }

const UnitScale& crossSectionScale() {
    static const UnitScale scale = UnitScale::items({
        UnitItem::times(QV_TR("Диаметр: мм"), 1),
        UnitItem::times(QV_TR("Диаметр: дюйм"), 25.4),
        UnitItem::converted(QV_TR("Площадь: мм^2"), diameterFromArea, areaFromDiameter),
        UnitItem::converted(QV_TR("Площадь: AWG(USA)"), diameterFromAwg, awgFromDiameter),
    });
    return scale;
}

const UnitScale& lengthScale() {
    // The item order is the combo order, so kInitialLengthUnit, 2, selects metres.
    static const UnitScale scale = UnitScale::items({
        UnitItem::dividedBy(QV_TR("мм"), 1000),
        UnitItem::dividedBy(QV_TR("см"), 100),
        UnitItem::times(QV_TR("м"), 1),
        UnitItem::times(QV_TR("км"), 1000),
        UnitItem::times(QV_TR("дюйм"), 0.0254),
        UnitItem::times(QV_TR("фут"), 0.3048),
    });
    return scale;
}

const UnitScale& resistanceScale() {
    static const UnitScale scale = UnitScale::items({
        UnitItem::dividedBy(QV_TR("мОм"), 1000),
        UnitItem::times(QV_TR("Ом"), 1),
        UnitItem::times(QV_TR("кОм"), 1000),
        UnitItem::times(QV_TR("МОм"), 1e6),
    });
    return scale;
}

const UnitScale& pulseScale() {
    // Item i: 10^(3i - 9) s.
    static const UnitScale scale =
        UnitScale::powersOf1000({QV_TR("нсек"), QV_TR("мксек"), QV_TR("мсек"), QV_TR("сек")}, -3);
    return scale;
}

CalculationType calculationTypeOf(int index) {
    return index == 1 ? CalculationType::CrossSection : index == 2 ? CalculationType::Length : CalculationType::Resistance;
}

GivenQuantity givenQuantityOf(int index) {
    return index == 1 ? GivenQuantity::Voltage : index == 2 ? GivenQuantity::Power : GivenQuantity::Current;
}

DerivePair derivePairOf(int index) {
    return index == 1 ? DerivePair::CurrentPower : index == 2 ? DerivePair::PowerVoltage : DerivePair::CurrentVoltage;
}

}  // namespace qv::resistors
