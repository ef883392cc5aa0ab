/*
 * Relates capacitance, time and voltage rise of a charging capacitor, by a linear law for a
 * constant current and an exponential one for a source behind a resistor. chargeCalculation solves
 * the law for one quantity and writes it back in place. chargeDefinition builds the table that
 * ties controls to those quantities, marks what is given in each type and mode, and carries
 * chargeCalculation as its compute function. The combo items, the type numbers in the rows and the
 * switch count alike, so they must change together.
 */
#include "rcrl/charge_model.h"

#include <cmath>

#include "core/translation.h"

namespace qv::rcrl {

using namespace charge_ids;

// Solves dU = I * T / C or dU = U0 * (1 - exp(-T / tau)) for the quantity that type names. A
// refusal returns before anything is written, and a success writes at most one element.
std::string chargeCalculation(Quantities& values, int type, int mode) {
    if (values.size() < kChargeCount) return charge_messages::kNotPositive;
    const double C = values[kChargeC], R = values[kChargeR], I = values[kChargeI];
    const double U0 = values[kChargeU0], dU = values[kChargeDU], T = values[kChargeT];
    const double tau = R * C;
    const bool resistor = mode == static_cast<int>(ChargeMode::ThroughResistor);
    switch (type) {
        case static_cast<int>(ChargeType::DU):
            // With C = 1e-6 and R = 1000, tau is 1e-3 s, so T = 1e-3 and U0 = 1 give dU = 1 -
            // exp(-1), about 0.632.
            values[kChargeDU] = resistor ? U0 * (1 - std::exp(-T / tau)) : I * T / C;
            break;
        case static_cast<int>(ChargeType::T):
            if (!resistor) {
                values[kChargeT] = C * dU / I;
                break;
            }
            // Charging only approaches U0: at dU = U0 the logarithm's argument would be 0, and
            // above it negative. The negated test also turns NaN away. For dU = 0.5 and U0 = 1 the
            // time is about 0.693 * tau.
            if (!(dU < U0)) return charge_messages::kDUNotBelowU0;
            values[kChargeT] = -tau * std::log(1 - dU / U0);
            break;
        case static_cast<int>(ChargeType::R):
            if (!resistor) return charge_messages::kWrongMode;
            if (!(dU < U0)) return charge_messages::kDUNotBelowU0;
            values[kChargeR] = -T / std::log(1 - dU / U0) / C;
            break;
        case static_cast<int>(ChargeType::U0):
            // U0 is the unknown: it always exceeds dU, so the U0 standing in
            // the field before is not compared with dU.
            if (!resistor) return charge_messages::kWrongMode;
            values[kChargeU0] = dU / (1 - std::exp(-T / tau));
            break;
        case static_cast<int>(ChargeType::I):
            if (resistor) return charge_messages::kWrongMode;
            values[kChargeI] = C * dU / T;
            break;
        case static_cast<int>(ChargeType::C):
            if (!resistor) {
                values[kChargeC] = I * T / dU;
                break;
            }
            if (!(dU < U0)) return charge_messages::kDUNotBelowU0;
            values[kChargeC] = -T / std::log(1 - dU / U0) / R;
            break;
        default: break;
    }
    return {};
}

const TransientDefinition& chargeDefinition() {
    using U = FieldUse;
    constexpr int kCurrent = static_cast<int>(ChargeMode::ByCurrent);
    constexpr int kResistor = static_cast<int>(ChargeMode::ThroughResistor);
    static const TransientDefinition definition = [] {
        TransientDefinition s;
        s.typeCombo = kType;
        s.typeItems = {"C,I(U0,R),T-->dU",
                       "C,I(U0,R),dU-->T",
                       QV_TR("C,T,dU,U0-->R(через резистор)"),
                       QV_TR("C,T,dU,R-->U0(через резистор)"),
                       QV_TR("C,T,dU-->I (ток)"),
                       "I(U0,R),T,dU-->C"};
        s.timeUnit = kTimeUnit;
        s.voltageUnit = kVoltageUnit;
        s.currentUnit = kCurrentUnit;
        s.modeRadios = {kByCurrent, kThroughResistor};
        s.modePictures = {kPictureByCurrent, kPictureThroughResistor};
        s.calculate = kCalculate;
        s.fields = {{kC, kChargeC, TransientUnit::PageReactive},  {kT, kChargeT, TransientUnit::Time},
                    {kDU, kChargeDU, TransientUnit::Voltage},     {kI, kChargeI, TransientUnit::Current},
                    {kR, kChargeR, TransientUnit::PageResistance}, {kU0, kChargeU0, TransientUnit::Voltage}};
        s.columns = {kI, kDU, kT, kC, kR, kU0};
        // Each row holds a type, a mode and one use per entry of columns, in that order. The
        // kEitherMode rows leave it to chargeCalculation to refuse the mode without the unknown:
        // current for types 2 and 3, resistor for type 4.
        s.rows = {
            //                        I      dU     T      C      R      U0
            {0, kCurrent, {U::In, U::Out, U::In, U::In, U::Off, U::Off}},
            {0, kResistor, {U::Off, U::Out, U::In, U::In, U::In, U::In}},
            {1, kCurrent, {U::In, U::In, U::Out, U::In, U::Off, U::Off}},
            {1, kResistor, {U::Off, U::In, U::Out, U::In, U::In, U::In}},
            {2, kEitherMode, {U::Off, U::In, U::In, U::In, U::Out, U::In}},
            {3, kEitherMode, {U::Off, U::In, U::In, U::In, U::In, U::Out}},
            {4, kEitherMode, {U::Out, U::In, U::In, U::In, U::Off, U::Off}},
            {5, kCurrent, {U::In, U::In, U::In, U::Out, U::Off, U::Off}},
            {5, kResistor, {U::Off, U::In, U::In, U::Out, U::In, U::In}},
        };
        // Sized first, so that the indexed writes below stay in range. The values are in SI units.
        s.initial = Quantities(kChargeCount);
        s.initial[kChargeC] = 1e-6;
        s.initial[kChargeR] = 1000;
        s.initial[kChargeI] = 1e-9;
        s.initial[kChargeU0] = 1;
        s.initial[kChargeDU] = 1;
        s.initial[kChargeT] = 1e-6;
        s.notPositive = charge_messages::kNotPositive;
        s.compute = chargeCalculation;
        return s;
    }();
    return definition;
}

}  // namespace qv::rcrl
