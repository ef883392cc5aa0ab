/*
 * Ties each control to one number that the page, the model and the form share: the page gives it
 * to a widget, the model addresses the control's state by it, and the exchange table moves the
 * value under it. Two controls with one number would share one state, and two command ids with one
 * number would not compile as cases of the model's switch.
 */
#pragma once
// Control ids and dialog numbers of the "Inductors" tab.

namespace qv::coils::inductors_ids {

inline constexpr int kDialog = 175;
inline constexpr int kFormulasDialog = 184;  // "Формулы расчета индуктивностей"

// Air-core half.
inline constexpr int kVariant = 1432;
// The model lists these three as unit index 0, 1 and 2, the item order of airCoreLengths().
inline constexpr int kAirUnitMm = 1072;
inline constexpr int kAirUnitCm = 1073;
inline constexpr int kAirUnitM = 1074;
inline constexpr int kAirTurns = 1069;
// P0 to P3 change meaning with the variant, so their labels carry ids too and take their captions
// from the variant's row.
inline constexpr int kP0 = 1062;
inline constexpr int kP1 = 1064;
inline constexpr int kP2 = 1066;
inline constexpr int kP3 = 1070;
inline constexpr int kP0Label = 1063;
inline constexpr int kP1Label = 1065;
inline constexpr int kP2Label = 1067;
inline constexpr int kP3Label = 1071;
inline constexpr int kAirCalculate = 1061;
inline constexpr int kAirResult = 1068;
inline constexpr int kFormulas = 1104;
// Variant pictures, one control per variant sketch.
inline constexpr int kPictureSingleRound = 1075;
inline constexpr int kPictureMultiRound = 1076;
inline constexpr int kPictureFlatSpiral = 1077;
inline constexpr int kPictureFlatSquare = 1078;
inline constexpr int kPictureSingleRect = 1079;
inline constexpr int kPictureMultiRect = 1080;
inline constexpr int kPictureToroidRound = 1081;
inline constexpr int kPictureToroidRect = 1082;

// Cored half.
inline constexpr int kPathLength = 1091;
inline constexpr int kPathDiameter = 1106;
inline constexpr int kPathKnownAl = 1107;
inline constexpr int kSectionWidthThickness = 1092;
inline constexpr int kSectionDiameter = 1105;
inline constexpr int kSectionArea = 1108;
inline constexpr int kCoreUnitMm = 1088;
inline constexpr int kCoreUnitCm = 1089;
inline constexpr int kCoreUnitM = 1090;
inline constexpr int kMu = 1099;
inline constexpr int kMuLabel = 1087;
inline constexpr int kBmax = 1100;
inline constexpr int kCoreTurns = 1083;
inline constexpr int kGap = 1096;
inline constexpr int kGapLabel = 1093;
// Q0 holds a path length, a mean diameter or Al, while Q1 and Q2 describe the cross-section,
// depending on the modes chosen.
inline constexpr int kQ0 = 1084;
inline constexpr int kQ1 = 1094;
inline constexpr int kQ2 = 1097;
inline constexpr int kQ0Label = 1085;
inline constexpr int kQ1Label = 1095;
inline constexpr int kQ2Label = 1098;
inline constexpr int kCoreCalculate = 1102;
inline constexpr int kCoreInductance = 1103;
inline constexpr int kImax = 1101;
inline constexpr int kMaterials = 1434;
inline constexpr int kCores = 1433;
inline constexpr int kShowFerrites = 1109;
inline constexpr int kShowCores = 1110;

}  // namespace qv::coils::inductors_ids
