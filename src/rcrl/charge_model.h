#pragma once
// The capacitor charge calculator of the RC tab: a capacitance Cq charged
// either by a constant current I or from a source U0 through a resistor Rq;
// relates Cq, the time T and the voltage rise dU, and computes the quantity
// the chosen calculation type names.

#include <string>

#include "core/translation.h"
#include "rcrl/transient.h"

namespace qv::rcrl {

namespace charge_ids {
inline constexpr int kByCurrent = 1016;
inline constexpr int kThroughResistor = 1017;
inline constexpr int kType = 1414;
inline constexpr int kTimeUnit = 1415;
inline constexpr int kVoltageUnit = 1417;
inline constexpr int kCurrentUnit = 1416;
inline constexpr int kC = 1139;
inline constexpr int kT = 1140;
inline constexpr int kDU = 1143;
inline constexpr int kI = 1138;
inline constexpr int kR = 1150;
inline constexpr int kU0 = 1151;
inline constexpr int kCalculate = 1149;
inline constexpr int kPictureByCurrent = 1420;
inline constexpr int kPictureThroughResistor = 1419;
inline constexpr int kBitmapByCurrent = 213;
inline constexpr int kBitmapThroughResistor = 212;
}  // namespace charge_ids

namespace charge_messages {
using transient_messages::kNotPositive;
inline const char* const kDUNotBelowU0 = "dU>=U0";
using transient_messages::kWrongMode;
}  // namespace charge_messages

// The quantities, by index into Quantities.
enum ChargeQuantity : size_t { kChargeC, kChargeR, kChargeI, kChargeU0, kChargeDU, kChargeT, kChargeCount };

enum class ChargeMode { ByCurrent = 0, ThroughResistor = 1 };

enum class ChargeType { DU = 0, T = 1, R = 2, U0 = 3, I = 4, C = 5 };

// Computes the quantity of type (SI values, tau = Rq * Cq); an empty text on
// success, otherwise the message, with values unchanged. The inputs of the
// type are taken to be above 0: checkedCalculation (transient.h) checks them,
// and only them, first.
std::string chargeCalculation(Quantities& values, int type, int mode);

const TransientDefinition& chargeDefinition();

}  // namespace qv::rcrl
