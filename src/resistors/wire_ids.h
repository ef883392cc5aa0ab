/*
 * Gives the controls of the tab their numbers and fixed texts as compile-time constants. The model
 * keys its form state by these ids and the page creates its widgets with them, so the number is
 * what ties a field's state to its widget. Captions wrapped in QV_TR are source strings for
 * translation; the others are plain literals.
 */
#pragma once
// Control ids, messages and captions of the "Wire" tab, shared by its model and its page.

#include "core/translation.h"

namespace qv::resistors {

namespace wire_ids {
inline constexpr int kDialog = 202;

// The wire.
inline constexpr int kCrossSectionKind = 1201;
inline constexpr int kMaterial = 1202;
// The number in this field has a meaning only together with the item chosen in kCrossSectionKind:
// a diameter, an area or a wire gauge.
inline constexpr int kCrossSection = 1203;
inline constexpr int kCalculate = 1204;
inline constexpr int kLengthUnit = 1205;
inline constexpr int kLength = 1206;
inline constexpr int kTemperature = 1207;
inline constexpr int kResistanceUnit = 1208;
inline constexpr int kFormulas = 1209;
inline constexpr int kResistance = 1210;
inline constexpr int kCalculationType = 1211;

// Current density and the current it allows.
inline constexpr int kCurrentDensity = 1212;
inline constexpr int kMaxCurrent = 1213;

// Electrical quantities in the wire.
inline constexpr int kPower = 1214;
inline constexpr int kVoltage = 1215;
inline constexpr int kCurrent = 1216;
// The model lists these three radios in kGivenRadios, and the place in that list, not the id,
// selects the given quantity.
inline constexpr int kGivenCurrent = 1490;
inline constexpr int kGivenVoltage = 1491;
inline constexpr int kGivenPower = 1492;
inline constexpr int kDeriveR = 1495;
// Shown for the cross-section and length types, and enabled while kDeriveR is checked.
inline constexpr int kDerivePair = 1221;

// Current pulse.
inline constexpr int kPulseDuration = 1217;
inline constexpr int kPulseEnergy = 1218;
inline constexpr int kTemperatureRise = 1219;
inline constexpr int kPulseUnit = 1220;

inline constexpr int kFormulasDialog = 209;  // "Расчет сопротивлений проводов"
inline constexpr int kPicture = 208;         // the wire with its diameter and length
}  // namespace wire_ids

namespace wire_messages {
inline const char* const kCurrentNotPositive = "Current<=0";
inline const char* const kPowerNotPositive = "Power<=0";
inline const char* const kVoltageNotPositive = "dVoltage<=0";
inline const char* const kResistanceNotPositive = "R<=0";
}  // namespace wire_messages

namespace wire_captions {
inline const char* const kWireGroup = QV_TR("Провод");
inline const char* const kMaterial = QV_TR("Материал");
inline const char* const kCalculationType = QV_TR("Тип расчета");
inline const char* const kCrossSection = QV_TR("Сечение провода (S)");
inline const char* const kLength = QV_TR("Длина провода (L)");
inline const char* const kResistance = QV_TR("Сопротивление провода (R)");
inline const char* const kTemperature = QV_TR("Температура (С)");
inline const char* const kCalculate = "Calculate";
inline const char* const kFormulas = QV_TR("Формулы");
inline const char* const kDensityGroup = QV_TR("Допустимый ток");
inline const char* const kCurrentDensity = QV_TR("Плотность тока (А/мм^2)");
inline const char* const kMaxCurrent = QV_TR("Макс. ток (А)");
inline const char* const kElectricalGroup = QV_TR("Ток, напряжение, мощность");
inline const char* const kCurrent = QV_TR("Ток (А)");
inline const char* const kVoltage = QV_TR("Напряж. U (В)");
inline const char* const kPower = QV_TR("Мощн. P (Вт)");
// The three radios share this text; the page narrows them to their indicator, so the label beside
// them names the quantity.
inline const char* const kGivenRadio = "Radio1";
inline const char* const kDeriveR = QV_TR("Рассчитать R по доп. параметрам");
inline const char* const kPulseGroup = QV_TR("Импульс тока");
inline const char* const kPulseDuration = QV_TR("Длительность импульса");
inline const char* const kPulseEnergy = QV_TR("Энергия E (Дж)");
inline const char* const kTemperatureRise = QV_TR("Нагрев dT (град.) *");
// The leading asterisk answers the one that ends kTemperatureRise, so the two captions have to
// change together. The line break and spaces indent the second line under the first.
inline const char* const kHeatNote = QV_TR("* - с учетом только теплоемкости\n     провода, без теплопередачи");
}  // namespace wire_captions

}  // namespace qv::resistors
