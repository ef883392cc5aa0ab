#pragma once
// The constant data of the "Wire" tab: the wire materials, the unit selectors
// as unit scales, and the items of its mode combos.

#include <array>
#include <string>
#include <vector>

#include "core/unit_scale.h"
#include "core/translation.h"

namespace qv::resistors {

struct WireMaterial {
    const char* name;
    double resistivity;       // at 20 degrees C, Ohm*m
    double temperatureCoeff;  // 1/K
    double density;           // g/cm^3
    double specificHeat;      // J/(g*K)
};

inline constexpr WireMaterial kWireMaterials[] = {
    {QV_TR("Медь"), 1.75e-8, 0.0039, 8.93, 0.385},
    {QV_TR("Алюминий"), 2.8e-8, 0.0049, 2.71, 0.896},
    {QV_TR("Никель"), 1e-7, 0.005, 8.9, 0.448},
    {QV_TR("Константан"), 4.8e-7, 1e-5, 8.88, 0.41},
    {QV_TR("Манганин"), 4.5e-7, 3e-5, 8.5, 0.407},
    {QV_TR("Нихром"), 1.05e-6, 0.0002, 8.5, 0.46},
};

// The material of a combo index; the first one for an index outside the table.
const WireMaterial& wireMaterialAt(int index);

// The selectors. Internal units: the cross-section as a diameter in mm, the
// length in m, the resistance in Ohm, the pulse duration in s.
const UnitScale& crossSectionScale();  // "Диаметр: мм" "Диаметр: дюйм" "Площадь: мм^2" "Площадь: AWG(USA)"
const UnitScale& lengthScale();        // "мм" "см" "м" "км" "дюйм" "фут"
const UnitScale& resistanceScale();    // "мОм" "Ом" "кОм" "МОм"
const UnitScale& pulseScale();         // "нсек" "мксек" "мсек" "сек"

// The cross-section kinds as conversions of the diameter in mm.
double diameterFromAwg(double gauge);
double awgFromDiameter(double diameterMm);
double diameterFromArea(double areaMm2);
double areaFromDiameter(double diameterMm);

enum class CalculationType { Resistance, CrossSection, Length };
enum class GivenQuantity { Current, Voltage, Power };
enum class DerivePair { CurrentVoltage, CurrentPower, PowerVoltage };

inline constexpr std::array<const char*, 3> kCalculationTypeItems = {
    QV_TR("Длина,Сечение->Сопрот."), QV_TR("Длина,Сопрот.->Сечение"), QV_TR("Сечение,Сопрот.->Длина")};
inline constexpr std::array<const char*, 3> kDerivePairItems = {QV_TR("Ток,Напряжение"), QV_TR("Ток,Мощность"),
                                                                QV_TR("Мощность,Напряжение")};

// The modes of combo or radio indices; an index outside is the first mode.
CalculationType calculationTypeOf(int index);
GivenQuantity givenQuantityOf(int index);
DerivePair derivePairOf(int index);

// Initial selections of the unit combos.
inline constexpr int kInitialCrossSectionUnit = 0;
inline constexpr int kInitialLengthUnit = 2;
inline constexpr int kInitialResistanceUnit = 1;
inline constexpr int kInitialPulseUnit = 3;

}  // namespace qv::resistors
