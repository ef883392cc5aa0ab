#pragma once
// Control ids, dialog numbers and messages of the "Units" tab.

#include "core/translation.h"

namespace qv::units {

namespace units_ids {
inline constexpr int kDialog = 203;
// Conversion between two units of one category.
inline constexpr int kCategories = 1213;  // tab control, one tab a category
inline constexpr int kFromUnit = 1246;    // "Из"
inline constexpr int kFromValue = 1247;
inline constexpr int kToUnit = 1248;      // "В"
inline constexpr int kToValue = 1249;
inline constexpr int kConvert = 1214;      // "Calc"
inline constexpr int kConvertBack = 1215;  // "InvCalc"
inline constexpr int kFormulas = 1216;
inline constexpr int kFormulasDialog = 206;  // "Перевод единиц"
// Power levels in dBm.
inline constexpr int kDbmType = 1231;
inline constexpr int kPower = 1228;    // P, mW
inline constexpr int kVoltage = 1229;  // U, V
inline constexpr int kLevel = 1230;    // dBm
inline constexpr int kLoad = 1233;     // R, Ohm
inline constexpr int kDbmCalculate = 1232;
// Decibel ratios.
inline constexpr int kVoltageRatio = 1506;
inline constexpr int kPowerRatio = 1507;
inline constexpr int kValue1Label = 1508;
inline constexpr int kValue2Label = 1509;
inline constexpr int kValue1 = 1234;
inline constexpr int kValue2 = 1235;
inline constexpr int kDecibels = 1238;
inline constexpr int kDbCalculate = 1236;
inline constexpr int kValue2FromValue1 = 1237;  // "InvCalc to 1"
inline constexpr int kValue1FromValue2 = 1239;  // "InvCalc to 2"
}  // namespace units_ids

namespace units_messages {
inline const char* const kErrData = "ErrData";
inline const char* const kNotPositive = QV_TR("Error: Напряжение не положительно");
}  // namespace units_messages

}  // namespace qv::units
#include "core/translation.h"
