/*
 * Supplies the constants that tie the form, the model and the widgets of the tab together.
 * ResModel keys its fields and its command switch by the numbers in res_ids, and the page builds
 * its widgets with the same numbers, so a typed value or a click reaches the right member only
 * while both use one set. The texts in res_captions go onto the widgets, and res_messages holds
 * what the model reports. Names such as kFormulas and kDeltaToStar stand in both res_ids and
 * res_captions, so code that opens one namespace has to qualify the other.
 */
#pragma once
// Control ids, captions and the message of the "Res" tab.

#include "core/translation.h"

namespace qv::resistors {

namespace res_ids {
inline constexpr int kDialog = 133;

// Two resistors in series and in parallel.
inline constexpr int kSerParR1 = 1184;
inline constexpr int kSerParR2 = 1185;
inline constexpr int kSerParRser = 1186;
inline constexpr int kSerParRpar = 1187;
// The mode number is the position in the id lists of ResModel and of the page, and in
// kSerParModes; a new or moved mode has to change in all of them.
inline constexpr int kSerParMode0 = 1007;  // "R1,R2->Rser,Rpar"
inline constexpr int kSerParMode1 = 1008;  // "R1,Rser->R2"
inline constexpr int kSerParMode2 = 1009;  // "R1,Rpar->R2"
inline constexpr int kSerParCalculate = 1002;

// Triangle (delta) and star.
inline constexpr int kTriangleR1 = 1188;
inline constexpr int kTriangleR2 = 1189;
inline constexpr int kTriangleR3 = 1190;
inline constexpr int kStarR1 = 1191;
inline constexpr int kStarR2 = 1192;
inline constexpr int kStarR3 = 1193;
inline constexpr int kDeltaToStar = 1004;
inline constexpr int kStarToDelta = 1003;

// Resistance to conductance.
inline constexpr int kResistance = 1134;
inline constexpr int kConductance = 1195;
inline constexpr int kConductanceCalculate = 1006;

// Ohm's law and power.
inline constexpr int kOhmR = 1135;
inline constexpr int kOhmU = 1136;
inline constexpr int kOhmI = 1137;
inline constexpr int kOhmPow = 1138;
inline constexpr int kOhmMode0 = 1010;  // "U, I --> R, Pow"
inline constexpr int kOhmMode1 = 1011;  // "R, U --> I, Pow"
inline constexpr int kOhmMode2 = 1012;  // "R, I --> U, Pow"
inline constexpr int kOhmMode3 = 1013;  // "R, Pow --> U, I"
// The number 1014 belongs to kOhmCalculate, so the mode ids are not one unbroken run. A mode is
// turned into its id through a list; adding 4 to kOhmMode0 would give the command button.
inline constexpr int kOhmMode4 = 1015;  // "Pow, U --> R, I"
inline constexpr int kOhmMode5 = 1016;  // "Pow, I --> R, U"
inline constexpr int kOhmCalculate = 1014;

// Thermal noise.
inline constexpr int kNoiseR = 1139;
inline constexpr int kNoiseRUnit = 1496;
inline constexpr int kNoiseT = 1140;
inline constexpr int kNoiseTScale = 1498;
inline constexpr int kNoiseBand = 1141;
inline constexpr int kNoiseBandUnit = 1497;
inline constexpr int kNoiseVoltage = 1142;
inline constexpr int kNoiseCurrent = 1143;
inline constexpr int kNoiseCalculate = 1017;

// Further windows.
inline constexpr int kFormulas = 1005;
inline constexpr int kColourCode = 1413;
inline constexpr int kFormulasDialog = 149;  // "Res Equations"

// Pictures of the page.
inline constexpr int kSeriesPicture = 142;
inline constexpr int kParallelPicture = 143;
inline constexpr int kTrianglePicture = 144;
inline constexpr int kStarPicture = 146;
}  // namespace res_ids

namespace res_messages {
// Shown by the noise calculation when the resistance, the bandwidth or the temperature in kelvin
// is not positive.
inline const char* const kErrorData = "Error Data";
}  // namespace res_messages

namespace res_captions {
inline const char* const kCalculate = "Calculate";
inline const char* const kFormulas = QV_TR("Формулы");
inline const char* const kColourCode = QV_TR("Цвет. кодировка");

inline const char* const kSerParGroup = QV_TR("Последовательное и параллельное соединение");
inline const char* const kRser = QV_TR("Эквив. Rser");
inline const char* const kRpar = QV_TR("Эквив. Rpar");
inline const char* const kSerParModes[3] = {"R1,R2->Rser,Rpar", "R1,Rser->R2", "R1,Rpar->R2"};

inline const char* const kDeltaStarGroup = QV_TR("Треугольник - звезда");
inline const char* const kTriangle = QV_TR("Треугольник");
inline const char* const kStar = QV_TR("Звезда");
inline const char* const kDeltaToStar = "-->";
inline const char* const kStarToDelta = "<--";

inline const char* const kConductanceGroup = QV_TR("Проводимость");
inline const char* const kResistance = QV_TR("Сопротивление (Ом,кОм,МОм)");
inline const char* const kConductance = QV_TR("Проводимость (сим, мсим, мксим)");

inline const char* const kOhmGroup = QV_TR("Закон Ома и мощность");
// Same order as the id list R, U, I, Pow in the page, which pairs label and field by index.
inline const char* const kOhmFields[4] = {"R (ohm)", "U (volt)", "I (ampere)", "Pow (watt)"};
// Indexed by mode number like the radio ids; the outputs named after each arrow are the bits set
// in kOhmResults of ResModel.
inline const char* const kOhmModes[6] = {"U, I --> R, Pow", "R, U --> I, Pow", "R, I --> U, Pow",
                                         "R, Pow --> U, I", "Pow, U --> R, I", "Pow, I --> R, U"};

inline const char* const kNoiseGroup = QV_TR("Тепловой шум резистора");
inline const char* const kNoiseR = QV_TR("Сопротивление");
inline const char* const kNoiseT = QV_TR("Температура");
inline const char* const kNoiseBand = QV_TR("Полоса частот");
inline const char* const kNoiseVoltage = QV_TR("Напряжение шума");
inline const char* const kNoiseCurrent = QV_TR("Ток шума");
}  // namespace res_captions

}  // namespace qv::resistors
