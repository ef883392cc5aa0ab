// The capacitor charge and current-rise calculations, called directly with SI
// values: each type against the physics of the circuit, round trips between
// the types, and every refusal with its message.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/text_format.h"
#include "rcrl/charge_model.h"
#include "rcrl/rise_model.h"

namespace {

using namespace qv::rcrl;

// Compares relative to the expected value: for 0.6 and rel 1e-14 the allowed gap is 6e-15. The
// added 1e-300 lets an expected zero match a zero result without loosening any ordinary
// comparison. A NaN on either side makes the comparison false, so it fails.
bool nearRel(double actual, double expected, double rel) {
    return std::fabs(actual - expected) <= rel * std::fabs(expected) + 1e-300;
}

// The calculations take type and mode as plain ints, so the modes are converted once here. Charge
// and rise have separate mode enums, and a charge constant must not be passed to a rise
// calculation: the compiler would accept it.
constexpr int kCurrent = static_cast<int>(ChargeMode::ByCurrent);
constexpr int kChargeResistor = static_cast<int>(ChargeMode::ThroughResistor);
constexpr int kVoltage = static_cast<int>(RiseMode::ByVoltage);
constexpr int kRiseResistor = static_cast<int>(RiseMode::ThroughResistor);

// Places each value by its index constant, so the tests do not depend on the order of the indices.
// All six parameters are doubles, so swapped arguments compile silently: the order is C, R, I, U0,
// dU, T, in SI units.
Quantities charge(double C, double R, double I, double U0, double dU, double T) {
    Quantities q(kChargeCount);
    q[kChargeC] = C, q[kChargeR] = R, q[kChargeI] = I, q[kChargeU0] = U0, q[kChargeDU] = dU, q[kChargeT] = T;
    return q;
}

// The counterpart for the current rise, with five quantities in the order L, R, dI, U, T.
Quantities rise(double L, double R, double dI, double U, double T) {
    Quantities q(kRiseCount);
    q[kRiseL] = L, q[kRiseR] = R, q[kRiseDI] = dI, q[kRiseU] = U, q[kRiseT] = T;
    return q;
}

TEST(ChargeCalculation, EachTypeGivesWhatTheCircuitDoes) {
    // Constant current: Q = I T = C dU. Through a resistor: dU = U0 (1 - e^(-T/RC)).
    // C = 10 uF, R = 1 kOhm (tau = 10 ms), I = 2 mA, U0 = 5 V, dU = 0.6 V, T = 3 ms.
    const double C = 10e-6, R = 1e3, I = 2e-3, U0 = 5, dU = 0.6, T = 3e-3, tau = R * C;
    // Each row names the type, the mode, the index that is written and the value expected there.
    // The by-current inputs agree with each other: 2 mA for 3 ms into 10 uF gives 0.6 V, which is
    // dU. Through the resistor the same inputs give other results: dU = 5 (1 - e^(-0.3)), about
    // 1.296 V, and T = -10 ms ln(0.88), about 1.278 ms.
    const struct {
        ChargeType type;
        int mode;
        size_t result;
        double expected;
    } cases[] = {
        {ChargeType::DU, kCurrent, kChargeDU, I * T / C},
        {ChargeType::DU, kChargeResistor, kChargeDU, U0 * (1 - std::exp(-T / tau))},
        {ChargeType::T, kCurrent, kChargeT, C * dU / I},
        {ChargeType::T, kChargeResistor, kChargeT, -tau * std::log(1 - dU / U0)},
        {ChargeType::R, kChargeResistor, kChargeR, -T / std::log(1 - dU / U0) / C},
        {ChargeType::U0, kChargeResistor, kChargeU0, dU / (1 - std::exp(-T / tau))},
        {ChargeType::I, kCurrent, kChargeI, C * dU / T},
        {ChargeType::C, kCurrent, kChargeC, I * T / dU},
        {ChargeType::C, kChargeResistor, kChargeC, -T / std::log(1 - dU / U0) / R},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(qv::format("type %d mode %d", static_cast<int>(c.type), c.mode));
        // Every row starts from the full set again, because the calculation writes its result into
        // q and would otherwise feed it to the next row.
        Quantities q = charge(C, R, I, U0, dU, T);
        const Quantities before = q;
        // An empty message means the calculation was carried out; a refusal returns its text.
        EXPECT_EQ(chargeCalculation(q, static_cast<int>(c.type), c.mode), "");
        // The tolerance can be this tight because the expected value comes from the same closed
        // formula, so only the rounding of a few operations may differ.
        EXPECT_TRUE(nearRel(q[c.result], c.expected, 1e-14)) << q[c.result];
        // Apart from the result, every quantity must stay bit for bit the same, including those
        // the chosen mode does not use. That is why this compares exactly and not through nearRel.
        for (size_t i = 0; i < kChargeCount; ++i)
            if (i != c.result) {
                EXPECT_EQ(q[i], before[i]) << "quantity " << i;
            }
    }
}

TEST(ChargeCalculation, ThroughAResistorEveryTypeUndoesTheRise) {
    // dU from C, R, U0 and T; then each other type recovers its quantity from dU.
    const double C = 4.7e-6, R = 2.2e3, U0 = 12, T = 7e-3;
    Quantities q = charge(C, R, 1, U0, 1, T);
    // The rows below all start from this dU, so a failure here ends the test instead of producing
    // four misleading ones.
    ASSERT_EQ(chargeCalculation(q, static_cast<int>(ChargeType::DU), kChargeResistor), "");
    const struct {
        ChargeType type;
        size_t quantity;
        double value;
    } cases[] = {{ChargeType::T, kChargeT, T}, {ChargeType::R, kChargeR, R}, {ChargeType::U0, kChargeU0, U0},
                 {ChargeType::C, kChargeC, C}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // Each recovery works on its own copy, so it sees the computed dU and the true values of
        // everything except its unknown.
        Quantities other = q;
        other[c.quantity] = 123;  // the unknown's old value must not matter
        EXPECT_EQ(chargeCalculation(other, static_cast<int>(c.type), kChargeResistor), "");
        // The limit is wider than for a single calculation: dU already carries rounding from the
        // first call, and the way back adds that of its own logarithm or exponential.
        EXPECT_TRUE(nearRel(other[c.quantity], c.value, 1e-12)) << other[c.quantity];
    }
}

TEST(ChargeCalculation, TwoThirdsOfTheWayUpTakesOneTimeConstant) {
    // dU = 0.632 U0 is reached after about one time constant R C.
    Quantities q = charge(1e-6, 1e3, 1, 10, 6.32, 1);
    // The exact answer is -1 ms ln(1 - 0.632), about 0.99967 ms. It misses one time constant by
    // roughly 0.33 us, which the 1 us tolerance below covers.
    ASSERT_EQ(chargeCalculation(q, static_cast<int>(ChargeType::T), kChargeResistor), "");
    EXPECT_NEAR(q[kChargeT], 1e-3, 1e-6);
}

TEST(ChargeCalculation, U0IsComputedWhateverTheU0FieldHeldBefore) {
    // U0 = dU / (1 - e^(-T/tau)) always exceeds dU; an old U0 equal to dU (the
    // defaults 1 and 1) or below it must not refuse the calculation.
    for (double oldU0 : {1.0, 0.5, 1e-9}) {
        // Names the old U0 in a failure, since that is the one thing that differs between the
        // passes.
        SCOPED_TRACE(oldU0);
        // R C is 1 ms and so is T, which makes the exponent -1 and the result 1 / (1 - e^(-1)),
        // about 1.582 V, whatever U0 held.
        Quantities q = charge(1e-6, 1e3, 1e-9, oldU0, 1, 1e-3);
        EXPECT_EQ(chargeCalculation(q, static_cast<int>(ChargeType::U0), kChargeResistor), "");
        EXPECT_TRUE(nearRel(q[kChargeU0], 1 / (1 - std::exp(-1.0)), 1e-14));
        EXPECT_GT(q[kChargeU0], q[kChargeDU]);
    }
}

TEST(ChargeCalculation, RefusalsKeepEveryValue) {
    // Where dU equals U0 the formula would need ln(0), and where dU is above it the logarithm of a
    // negative number: U0 = 2 and dU = 3 give 1 - 1.5 = -0.5. Rows with two faults at once fix
    // which message wins. Each row keeps its own input set, so that it can be compared after the
    // call.
    const struct {
        const char* name;
        Quantities q;
        ChargeType type;
        int mode;
        const char* message;
    } cases[] = {
        {"T with dU = U0", charge(1, 1, 1, 2, 2, 1), ChargeType::T, kChargeResistor, charge_messages::kDUNotBelowU0},
        {"R with dU > U0", charge(1, 1, 1, 2, 3, 1), ChargeType::R, kChargeResistor, charge_messages::kDUNotBelowU0},
        {"C with dU = U0", charge(1, 1, 1, 2, 2, 1), ChargeType::C, kChargeResistor, charge_messages::kDUNotBelowU0},
        {"R by current", charge(1, 1, 1, 2, 1, 1), ChargeType::R, kCurrent, charge_messages::kWrongMode},
        {"U0 by current", charge(1, 1, 1, 2, 1, 1), ChargeType::U0, kCurrent, charge_messages::kWrongMode},
        {"I through a resistor", charge(1, 1, 1, 2, 1, 1), ChargeType::I, kChargeResistor, charge_messages::kWrongMode},
        // An input not above 0.
        {"C zero", charge(0, 1, 1, 2, 1, 1), ChargeType::T, kCurrent, charge_messages::kNotPositive},
        {"T zero", charge(1, 1, 1, 2, 1, 0), ChargeType::C, kChargeResistor, charge_messages::kNotPositive},
        {"I negative", charge(1, 1, -1, 2, 1, 1), ChargeType::DU, kCurrent, charge_messages::kNotPositive},
        {"R zero through a resistor", charge(1, 0, 1, 2, 1, 1), ChargeType::DU, kChargeResistor,
         charge_messages::kNotPositive},
        {"U0 negative for R", charge(1, 1, 1, -2, 1, 1), ChargeType::R, kChargeResistor, charge_messages::kNotPositive},
        // The positive check comes before the mode and dU checks.
        {"zero before mode", charge(1, 1, 1, 2, 0, 1), ChargeType::R, kCurrent, charge_messages::kNotPositive},
        {"zero before dU", charge(0, 1, 1, 2, 3, 1), ChargeType::T, kChargeResistor, charge_messages::kNotPositive},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Quantities q = c.q;
        // Goes through checkedCalculation with the charge definition, not straight to
        // chargeCalculation as the tests above do, so the check for positive inputs is covered
        // together with the refusals for mode and dU.
        EXPECT_EQ(checkedCalculation(chargeDefinition(), q, static_cast<int>(c.type), c.mode), c.message);
        // Compares the whole set, the unknown included: a refused call may not leave a partial
        // result behind.
        EXPECT_EQ(q, c.q);
    }
}

TEST(RiseCalculation, EachTypeGivesWhatTheCircuitDoes) {
    // Constant voltage: U = L dI/dt. Through a resistor: dI = (U/R)(1 - e^(-T R / L)).
    // L = 50 mH, R = 10 Ohm, dI = 0.2 A, U = 12 V, T = 4 ms.
    const double L = 0.05, R = 10, dI = 0.2, U = 12, T = 4e-3, g = R * dI / U;
    // g is the share of the final current U / R that dI reaches: 10 * 0.2 / 12 is about 0.167. It
    // has to stay below 1 for the logarithms in the table to exist.
    const struct {
        // The voltage has two types, one for each mode, and both write kRiseU. With L = 50 mH, dI
        // = 0.2 A and T = 4 ms the result is 2.5 V without the resistor and about 3.63 V through
        // it.
        RiseType type;
        int mode;
        size_t result;
        double expected;
    } cases[] = {
        {RiseType::DI, kVoltage, kRiseDI, U * T / L},
        {RiseType::DI, kRiseResistor, kRiseDI, U / R * (1 - std::exp(-T * R / L))},
        {RiseType::T, kVoltage, kRiseT, L * dI / U},
        {RiseType::T, kRiseResistor, kRiseT, -std::log(1 - g) * L / R},
        {RiseType::UThroughResistor, kRiseResistor, kRiseU, R * dI / (1 - std::exp(-T * R / L))},
        {RiseType::UWithoutResistor, kVoltage, kRiseU, L * dI / T},
        {RiseType::L, kVoltage, kRiseL, U * T / dI},
        {RiseType::L, kRiseResistor, kRiseL, -T * R / std::log(1 - g)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(qv::format("type %d mode %d", static_cast<int>(c.type), c.mode));
        // Built anew for every row, so a result written by one type is never an input of the next.
        Quantities q = rise(L, R, dI, U, T);
        EXPECT_EQ(riseCalculation(q, static_cast<int>(c.type), c.mode), "");
        EXPECT_TRUE(nearRel(q[c.result], c.expected, 1e-14)) << q[c.result];
    }
}

TEST(RiseCalculation, ThroughAResistorEveryTypeUndoesTheRise) {
    const double L = 0.3, R = 47, U = 5, T = 2e-3;
    // The dI of 1 is only a filler that the next call replaces: T R / L is about 0.313, so dI
    // becomes about 28.6 mA.
    Quantities q = rise(L, R, 1, U, T);
    // Has to succeed before the loop, whose rows all recover their quantity from this dI.
    ASSERT_EQ(riseCalculation(q, static_cast<int>(RiseType::DI), kRiseResistor), "");
    const struct {
        RiseType type;
        size_t quantity;
        double value;
    } cases[] = {{RiseType::T, kRiseT, T}, {RiseType::UThroughResistor, kRiseU, U}, {RiseType::L, kRiseL, L}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        Quantities other = q;
        // No quantity recovered here is 77, so a calculation that left its unknown untouched would
        // fail the comparison below.
        other[c.quantity] = 77;
        EXPECT_EQ(riseCalculation(other, static_cast<int>(c.type), kRiseResistor), "");
        EXPECT_TRUE(nearRel(other[c.quantity], c.value, 1e-12)) << other[c.quantity];
    }
}

TEST(RiseCalculation, RefusalsKeepEveryValue) {
    // The first two rows sit at and beyond the reachable current: 2 * 3 = 6 equals U and 2 * 4 = 8
    // exceeds it, and both are refused, because dI only approaches U / R. The last row has a zero
    // input and a wrong mode, and the zero is reported.
    const struct {
        const char* name;
        Quantities q;
        RiseType type;
        int mode;
        const char* message;
    } cases[] = {
        {"T with R dI = U", rise(1, 2, 3, 6, 1), RiseType::T, kRiseResistor, rise_messages::kUnreachable},
        {"L with R dI > U", rise(1, 2, 4, 6, 1), RiseType::L, kRiseResistor, rise_messages::kUnreachable},
        {"U through R by voltage", rise(1, 1, 1, 1, 1), RiseType::UThroughResistor, kVoltage, rise_messages::kWrongMode},
        {"U without R through R", rise(1, 1, 1, 1, 1), RiseType::UWithoutResistor, kRiseResistor,
         rise_messages::kWrongMode},
        {"L negative", rise(-1, 1, 1, 1, 1), RiseType::T, kVoltage, rise_messages::kNotPositive},
        {"U zero", rise(1, 1, 1, 0, 1), RiseType::DI, kVoltage, rise_messages::kNotPositive},
        {"R zero through a resistor", rise(1, 0, 1, 1, 1), RiseType::L, kRiseResistor, rise_messages::kNotPositive},
        {"dI zero before the mode", rise(1, 1, 0, 1, 1), RiseType::UThroughResistor, kVoltage,
         rise_messages::kNotPositive},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Quantities q = c.q;
        EXPECT_EQ(checkedCalculation(riseDefinition(), q, static_cast<int>(c.type), c.mode), c.message);
        // As for the charge, a refusal must hand the set back exactly as it was given.
        EXPECT_EQ(q, c.q);
    }
}

// A quantity the type and mode do not read, or the one they compute, may
// hold anything: only the inputs are checked.
TEST(TransientCalculation, OnlyTheInputsOfTheTypeAndModeMustBeAboveZero) {
    const struct {
        const char* name;
        // Rows carry their definition, so capacitor and current-rise cases share one table and one
        // loop.
        const qv::rcrl::TransientDefinition& definition;
        Quantities q;
        // A plain int, because the column holds values of two different enums, ChargeType and
        // RiseType.
        int type;
        int mode;
        size_t result;
        // The 3.0 in some rows keeps the division in floating point: 2 * 3 / 4 in ints would give
        // 1 instead of 1.5.
        double expected;
    } cases[] = {
        {"charge dU by current, R and U0 unused", chargeDefinition(), charge(1e-6, -5, 1e-3, 0, 1, 1e-3),
         static_cast<int>(ChargeType::DU), kCurrent, kChargeDU, 1e-3 * 1e-3 / 1e-6},
        {"charge dU, the unknown, negative", chargeDefinition(), charge(1e-6, 1e3, 1e-3, 1, -5, 1e-3),
         static_cast<int>(ChargeType::DU), kCurrent, kChargeDU, 1},
        {"charge U0 through R, I unused", chargeDefinition(), charge(1e-6, 1e3, -1, -5, 0.5, 1e-3),
         static_cast<int>(ChargeType::U0), kChargeResistor, kChargeU0, 0.5 / (1 - std::exp(-1.0))},
        {"charge I, U0 and R unused", chargeDefinition(), charge(2, 0, 0, -1, 3, 4), static_cast<int>(ChargeType::I),
         kCurrent, kChargeI, 2 * 3.0 / 4},
        {"rise dI by voltage, R unused", riseDefinition(), rise(2, -5, 0, 4, 3), static_cast<int>(RiseType::DI),
         kVoltage, kRiseDI, 4 * 3.0 / 2},
        {"rise U without R, the unknown zero", riseDefinition(), rise(2, 0, 3, 0, 4),
         static_cast<int>(RiseType::UWithoutResistor), kVoltage, kRiseU, 2 * 3.0 / 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Quantities q = c.q;
        // Each set holds at least one zero or negative value, so a check of all quantities instead
        // of just the inputs would refuse every row here.
        EXPECT_EQ(checkedCalculation(c.definition, q, c.type, c.mode), "");
        EXPECT_TRUE(nearRel(q[c.result], c.expected, 1e-14)) << q[c.result];
    }
}

}  // namespace
