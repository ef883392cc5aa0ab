/*
 * Solves the rise of current in an inductor for dI, T, U or L, using dI = U * T / L without a
 * resistor and dI = (U / R) * (1 - exp(-T * R / L)) with one. The definition below describes the
 * same calculator as data: its controls, the role of each field per type and mode, the start
 * values and riseCalculation as the compute hook. checkedCalculation takes the inputs to check
 * from that table, so the rows and the switch must agree on what each type reads.
 */
#include "rcrl/rise_model.h"

#include <cmath>

#include "core/translation.h"

namespace qv::rcrl {

using namespace rise_ids;

std::string riseCalculation(Quantities& values, int type, int mode) {
    // The size is checked before the reads by index; a shorter vector is refused with the same
    // text as a value that is not positive.
    if (values.size() < kRiseCount) return rise_messages::kNotPositive;
    const double L = values[kRiseL], R = values[kRiseR], dI = values[kRiseDI];
    const double U = values[kRiseU], T = values[kRiseT];
    // The share of the final current U / R that dI makes up: with U = 10, R = 5 and dI = 1 it is
    // 0.5. It is worked out for every type, but only the T and L cases through the resistor use
    // it.
    const double g = R * dI / U;
    const bool resistor = mode == static_cast<int>(RiseMode::ThroughResistor);
    switch (type) {
        case static_cast<int>(RiseType::DI):
            // With U = 10, R = 5 and T * R / L = 1 the resistor formula gives 2 * (1 - 0.3679) =
            // 1.264 A.
            values[kRiseDI] = resistor ? (U / R) * (1 - std::exp(-T * R / L)) : U * T / L;
            break;
        case static_cast<int>(RiseType::T):
            if (!resistor) {
                values[kRiseT] = L * dI / U;
                break;
            }
            // The current approaches U / R without reaching it, so g must stay below 1 or the
            // logarithm has no finite value. The negated test also refuses NaN.
            if (!(g < 1)) return rise_messages::kUnreachable;
            // For g = 0.5, L = 1 and R = 5 this is 0.6931 / 5 = 0.1386 s.
            values[kRiseT] = -std::log(1 - g) * L / R;
            break;
        case static_cast<int>(RiseType::UThroughResistor):
            // Each of the two U types belongs to one mode; the other mode is refused before
            // anything is written.
            if (!resistor) return rise_messages::kWrongMode;
            values[kRiseU] = R * dI / (1 - std::exp(-T * R / L));
            break;
        case static_cast<int>(RiseType::UWithoutResistor):
            if (resistor) return rise_messages::kWrongMode;
            values[kRiseU] = L * dI / T;
            break;
        case static_cast<int>(RiseType::L):
            if (!resistor) {
                values[kRiseL] = U * T / dI;
                break;
            }
            if (!(g < 1)) return rise_messages::kUnreachable;
            // The logarithm is negative for g between 0 and 1, so the minus sign makes L positive.
            values[kRiseL] = -T * R / std::log(1 - g);
            break;
        default: break;
    }
    return {};
}

const TransientDefinition& riseDefinition() {
    using U = FieldUse;
    constexpr int kVoltage = static_cast<int>(RiseMode::ByVoltage);
    constexpr int kResistor = static_cast<int>(RiseMode::ThroughResistor);
    // Built on the first call and kept until the program ends, so a TransientCalculator can hold a
    // reference to it.
    static const TransientDefinition definition = [] {
        TransientDefinition s;
        s.typeCombo = kType;
        // The position of an item is the type number that the rows and RiseType use, so the order
        // must not change alone.
        s.typeItems = {QV_TR("L,U(R),T-->dI(оба вар.)"), QV_TR("L,U(R),dI-->T(оба вар.)"),
                       QV_TR("L,T,R,dI-->U(через резистор)"), QV_TR("L,T,dI-->U(без резистора)"),
                       QV_TR("U(R),T,dI-->L(оба вар.)")};
        s.timeUnit = kTimeUnit;
        s.voltageUnit = kVoltageUnit;
        s.currentUnit = kCurrentUnit;
        s.modeRadios = {kByVoltage, kThroughResistor};
        s.modePictures = {kPictureByVoltage, kPictureThroughResistor};
        s.calculate = kCalculate;
        s.fields = {{kL, kRiseL, TransientUnit::PageReactive},
                    {kT, kRiseT, TransientUnit::Time},
                    {kDI, kRiseDI, TransientUnit::Current},
                    {kU, kRiseU, TransientUnit::Voltage},
                    {kR, kRiseR, TransientUnit::PageResistance}};
        // The uses in each row follow this order, which differs from the order of fields above.
        s.columns = {kDI, kT, kL, kR, kU};
        // Types 2 and 3 have one row for both modes, so their fields have states even in the mode
        // that riseCalculation refuses.
        s.rows = {
            //                        dI     T      L      R      U
            {0, kVoltage, {U::Out, U::In, U::In, U::Off, U::In}},
            {0, kResistor, {U::Out, U::In, U::In, U::In, U::In}},
            {1, kVoltage, {U::In, U::Out, U::In, U::Off, U::In}},
            {1, kResistor, {U::In, U::Out, U::In, U::In, U::In}},
            {2, kEitherMode, {U::In, U::In, U::In, U::In, U::Out}},
            {3, kEitherMode, {U::In, U::In, U::In, U::Off, U::Out}},
            {4, kVoltage, {U::In, U::In, U::Out, U::Off, U::In}},
            {4, kResistor, {U::In, U::In, U::Out, U::In, U::In}},
        };
        s.initial = Quantities(kRiseCount);
        s.initial[kRiseL] = 1;
        s.initial[kRiseR] = 1;
        s.initial[kRiseDI] = 1;
        s.initial[kRiseU] = 1;
        s.initial[kRiseT] = 1;
        s.notPositive = rise_messages::kNotPositive;
        s.compute = riseCalculation;
        return s;
    }();
    return definition;
}

}  // namespace qv::rcrl
