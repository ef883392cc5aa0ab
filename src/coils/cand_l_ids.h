/*
 * Numbers the controls, dialogs and pictures of one tab and holds its short message texts. Picture
 * ids and the inductance radios are computed as a base plus an index, so those ranges must stay
 * consecutive. The other groups are listed id by id in cand_l_shapes.cpp, where the position in
 * the list gives the index.
 */
#pragma once
// Control ids, dialog numbers and messages of the "C and L" tab.

#include "core/translation.h"

namespace qv::coils {

namespace cand_l_ids {
inline constexpr int kDialog = 152;

// Capacitance section.
inline constexpr int kCapPlates = 1016;
inline constexpr int kCapSphere = 1017;
inline constexpr int kCapCoaxial = 1018;
// The arrangement radios are not consecutive: 1018 is followed by 1023. An arrangement index
// therefore comes from the position in kCapacitanceRadios, not from subtracting a base.
inline constexpr int kCapSpherical = 1023;
inline constexpr int kCapWireOverPlane = 1025;
inline constexpr int kCapTwoWires = 1040;
inline constexpr int kCapDim0 = 1026;
inline constexpr int kCapDim1 = 1027;
inline constexpr int kCapDim2 = 1028;
inline constexpr int kCapLabel0 = 1029;
inline constexpr int kCapLabel1 = 1030;
inline constexpr int kCapLabel2 = 1031;
inline constexpr int kPermittivity = 1037;
inline constexpr int kCapCalculate = 1032;
inline constexpr int kCapResult = 1033;
inline constexpr int kCapFormulas = 10;
// Six arrangements take 1300 to 1305, below the inductance pictures that begin at 1310.
inline constexpr int kCapPicture0 = 1300;  // 1300 + arrangement
inline constexpr int kCapFormulasDialog = 187;  // "Формулы для емкости"

// The shared length unit.
inline constexpr int kUnitMm = 1034;
inline constexpr int kUnitCm = 1035;
inline constexpr int kUnitM = 1036;

// Inductance section.
inline constexpr int kIndRoundWire = 1048;  // 1048 + shape, up to 1055
// Fields and labels alternate here: dimension i is field 1057 + 2i with label 1058 + 2i.
inline constexpr int kIndDim0 = 1057;
inline constexpr int kIndDim1 = 1059;
inline constexpr int kIndDim2 = 1061;
inline constexpr int kIndDim3 = 1063;
inline constexpr int kIndLabel0 = 1058;
inline constexpr int kIndLabel1 = 1060;
inline constexpr int kIndLabel2 = 1062;
inline constexpr int kIndLabel3 = 1064;
inline constexpr int kIndNote = 1056;
inline constexpr int kIndCalculate = 1065;
inline constexpr int kIndResult = 1066;
inline constexpr int kIndFormulas = 11;
inline constexpr int kIndPicture0 = 1310;  // 1310 + shape
inline constexpr int kIndFormulasDialog = 189;  // "Формулы простых индуктивностей"
}  // namespace cand_l_ids

namespace cand_l_messages {
inline const char* const kMustBeHOverD = "Must be H>D";
inline const char* const kMustBeHOverB = "Must be H>B";
inline const char* const kMustBeDOverB = "Must be D>B";
inline const char* const kOutOfRange = QV_TR("Выход за диапазон действия формулы (H>0.11*A)");
inline const char* const kNoResult = "--";
}  // namespace cand_l_messages

}  // namespace qv::coils
