#pragma once
// Control ids, captions and messages of the "VoltDivider" tab: the divider
// itself, the series selector and list, and the composite-resistance group.

#include "core/translation.h"

namespace qv::resistors {

namespace divider_ids {
inline constexpr int kDialog = 132;

// Divider values.
inline constexpr int kR1 = 1184;
inline constexpr int kR2 = 1185;
inline constexpr int kSum = 1191;  // R1+R2
inline constexpr int kK = 1187;
inline constexpr int kInverseK = 1186;
inline constexpr int kU0 = 1196;
inline constexpr int kU1 = 1197;
// First fixed parameter: "R1", "R2", "R1+R2", "U0 (*)", "U1 (*)".
inline constexpr int kFixedR1 = 1188;
inline constexpr int kFixedR2 = 1189;
inline constexpr int kFixedSum = 1192;
inline constexpr int kFixedU0 = 1195;
inline constexpr int kFixedU1 = 1217;
// Second fixed parameter: "K (U0/U1)", "1/K (U1/U0)", "U0 and U1".
inline constexpr int kRatioK = 1151;
inline constexpr int kRatioInverseK = 1190;
inline constexpr int kRatioVoltages = 1198;
inline constexpr int kRoundR1 = 1194;
inline constexpr int kRoundR2 = 1199;
inline constexpr int kRInput = 1200;
inline constexpr int kROutput = 1201;
inline constexpr int kKError = 1202;
inline constexpr int kU1Error = 1203;
inline constexpr int kU0Error = 1204;
inline constexpr int kShowDividerList = 1206;
inline constexpr int kNote = 1433;
inline constexpr int kCalculate = 2;
inline constexpr int kOptimize = 9;

// Series selector and the list of its values.
inline constexpr int kSeries = 1193;
inline constexpr int kSeriesList = 1215;
inline constexpr int kCopyToR1 = 32771;
inline constexpr int kCopyToR2 = 32772;

// Composite resistance.
inline constexpr int kRNeeded = 1205;
inline constexpr int kR1Par = 1208;
inline constexpr int kR2Par = 1209;
inline constexpr int kParResult = 1214;
inline constexpr int kParError = 1210;
inline constexpr int kR1Ser = 1211;
inline constexpr int kR2Ser = 1212;
inline constexpr int kSerResult = 1216;
inline constexpr int kSerError = 1213;
inline constexpr int kShowCompositeLists = 1207;
inline constexpr int kCompositeCalculate = 4;
inline constexpr int kCompositeOptimize = 7;

// Pictures.
inline constexpr int kDividerPicture = 136;
}  // namespace divider_ids

// List-window slots of the tab: the divider's list and the parallel list share the first.
namespace divider_slots {
inline constexpr int kFirst = 0;
inline constexpr int kSecond = 1;
}  // namespace divider_slots

namespace divider_texts {
inline const char* const kNote = "* R1 and R2 fixed. Must be set U0 (or U1). Calc K and U1(U0)";
inline const char* const kDividerListTitle = QV_TR("Оптимизация делителя");
inline const char* const kParallelListTitle = QV_TR("Параллельное соединение");
inline const char* const kSerialListTitle = QV_TR("Последовательное соединение");
inline const char* const kErrorHeading = QV_TR("Ошибка (%)");
inline const char* const kR1Heading = "R1";
inline const char* const kR2Heading = "R2";
inline const char* const kCopyToR1 = "CopyToR1";
inline const char* const kCopyToR2 = "CopyToR2";
}  // namespace divider_texts

namespace divider_messages {
inline const char* const kParameters = "Error Parameters";
inline const char* const kRNotPositive = "Error: R<=0";
}  // namespace divider_messages

}  // namespace qv::resistors
