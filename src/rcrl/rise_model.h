#pragma once
// The inductor current-rise calculator of the RL tab: an inductance Lq driven
// either by a constant voltage U or from U through a resistor Rq; relates Lq,
// the time T and the current rise dI, and computes the quantity the chosen
// calculation type names.

#include <string>

#include "core/translation.h"
#include "rcrl/transient.h"

namespace qv::rcrl {

namespace rise_ids {
inline constexpr int kByVoltage = 1421;
inline constexpr int kThroughResistor = 1422;
inline constexpr int kType = 1425;
inline constexpr int kTimeUnit = 1426;
inline constexpr int kVoltageUnit = 1427;
inline constexpr int kCurrentUnit = 1428;
inline constexpr int kL = 1429;
inline constexpr int kT = 1143;
inline constexpr int kDI = 1149;
inline constexpr int kU = 1430;
inline constexpr int kR = 1151;
inline constexpr int kCalculate = 1150;
inline constexpr int kPictureByVoltage = 1423;
inline constexpr int kPictureThroughResistor = 1424;
inline constexpr int kBitmapByVoltage = 215;
inline constexpr int kBitmapThroughResistor = 216;
}  // namespace rise_ids

namespace rise_messages {
using transient_messages::kNotPositive;
inline const char* const kUnreachable = QV_TR("Недостижимое условие:I>=U/R");
using transient_messages::kWrongMode;
}  // namespace rise_messages

enum RiseQuantity : size_t { kRiseL, kRiseR, kRiseDI, kRiseU, kRiseT, kRiseCount };

enum class RiseMode { ByVoltage = 0, ThroughResistor = 1 };

enum class RiseType { DI = 0, T = 1, UThroughResistor = 2, UWithoutResistor = 3, L = 4 };

// Computes the quantity of type (SI values, g = Rq * dI / U); an empty text
// on success, otherwise the message, with values unchanged. The inputs of
// the type are taken to be above 0: checkedCalculation (transient.h) checks
// them, and only them, first.
std::string riseCalculation(Quantities& values, int type, int mode);

const TransientDefinition& riseDefinition();

}  // namespace qv::rcrl
