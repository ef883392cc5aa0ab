/*
 * Tests the conversions between power in milliwatts, voltage on a load and level in dBm, and the
 * decibel ratio of two values with its inverses. Expected numbers follow from P = U * U / R, 10
 * log10 of a power ratio and 20 log10 of a voltage ratio. Besides known values, results of one
 * calculation are fed into the others, which must agree.
 */
#include "units/decibels.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using qv::units::calculateDbm;
using qv::units::DbmCalculation;
using qv::units::DbmValues;
using qv::units::DbRatio;

// The added 1e-12 is an absolute floor: for an expected 0, such as 0 dBm, the relative part
// vanishes. At 1e-6 mW the floor dominates and allows about one part in a million.
bool nearRel(double actual, double expected, double rel) {
    return std::fabs(actual - expected) <= rel * std::fabs(expected) + 1e-12;
}

TEST(Dbm, LevelsOfKnownPowersAndVoltages) {
    // An input of 99 stands where the calculation must not look: using it would miss the expected
    // row, which holds all three values.
    const struct {
        DbmCalculation calculation;
        DbmValues in;
        double load;
        DbmValues expected;
    } cases[] = {
        // 1 mW is 0 dBm; in 50 Ohm U = sqrt(1e-3 * 50).
        {DbmCalculation::PowerToVoltage, {1, 99, 99}, 50, {1, std::sqrt(0.05), 0}},
        // 1 W is 30 dBm; in 600 Ohm U = sqrt(600).
        {DbmCalculation::PowerToVoltage, {1000, 0, 0}, 600, {1000, std::sqrt(600.0), 30}},
        // 1 V on 50 Ohm: 20 mW, 10 log10(0.02) + 30 dBm.
        {DbmCalculation::VoltageToPower, {99, 1, 99}, 50, {20, 1, 10 * std::log10(0.02) + 30}},
        // 30 dBm: 1000 mW, sqrt(50) V.
        {DbmCalculation::LevelToPower, {99, 99, 30}, 50, {1000, std::sqrt(50.0), 30}},
        // -30 dBm: 1 uW.
        {DbmCalculation::LevelToPower, {0, 0, -30}, 50, {1e-3, std::sqrt(1e-6 * 50), -30}},
    };
    for (const auto& c : cases) {
        const DbmValues out = calculateDbm(c.calculation, c.in, c.load);
        EXPECT_TRUE(nearRel(out.powerMilliwatts, c.expected.powerMilliwatts, 1e-12)) << out.powerMilliwatts;
        EXPECT_TRUE(nearRel(out.volts, c.expected.volts, 1e-12)) << out.volts;
        EXPECT_TRUE(nearRel(out.dbm, c.expected.dbm, 1e-12)) << out.dbm;
    }
}

TEST(Dbm, EachCalculationRecoversTheValueTheOthersStartFrom) {
    for (double mw : {1e-6, 0.5, 1.0, 250.0, 4e4}) {
        for (double load : {50.0, 75.0, 600.0}) {
            // For 250 mW on 50 Ohm this gives sqrt(0.25 * 50) = 3.54 V and 23.98 dBm; each of
            // these alone must then lead back to 250 mW.
            const DbmValues fromPower = calculateDbm(DbmCalculation::PowerToVoltage, {mw, 0, 0}, load);
            const DbmValues fromVoltage = calculateDbm(DbmCalculation::VoltageToPower, {0, fromPower.volts, 0}, load);
            const DbmValues fromLevel = calculateDbm(DbmCalculation::LevelToPower, {0, 0, fromPower.dbm}, load);
            EXPECT_TRUE(nearRel(fromVoltage.powerMilliwatts, mw, 1e-12));
            EXPECT_TRUE(nearRel(fromVoltage.dbm, fromPower.dbm, 1e-9));
            EXPECT_TRUE(nearRel(fromLevel.powerMilliwatts, mw, 1e-12));
            EXPECT_TRUE(nearRel(fromLevel.volts, fromPower.volts, 1e-12));
        }
    }
}

TEST(Dbm, CalculationOfComboIndex) {
    // The start value differs from both results expected below, so a call that returned true
    // without writing would be noticed.
    DbmCalculation calculation = DbmCalculation::PowerToVoltage;
    ASSERT_TRUE(qv::units::dbmCalculationOf(2, &calculation));
    EXPECT_EQ(calculation, DbmCalculation::LevelToPower);
    ASSERT_TRUE(qv::units::dbmCalculationOf(1, &calculation));
    EXPECT_EQ(calculation, DbmCalculation::VoltageToPower);
    EXPECT_FALSE(qv::units::dbmCalculationOf(-1, &calculation));
    EXPECT_FALSE(qv::units::dbmCalculationOf(3, &calculation));
}

TEST(Decibels, RatiosAndTheirInverses) {
    const struct {
        DbRatio ratio;
        double value1, value2, db;
    } cases[] = {
        {DbRatio::Voltage, 10, 1, 20},
        {DbRatio::Power, 10, 1, 10},
        {DbRatio::Voltage, 1, 10, -20},
        {DbRatio::Power, 1, 1000, -30},
        {DbRatio::Voltage, 2, 1, 20 * std::log10(2.0)},  // 6.0206 dB
        {DbRatio::Power, 7, 7, 0},
    };
    // Each row is solved for each of its three numbers. For voltages 10 and 1: 20 log10(10 / 1) =
    // 20 dB, 10 / 10^(20 / 20) = 1 and 1 * 10^(20 / 20) = 10.
    for (const auto& c : cases) {
        EXPECT_TRUE(nearRel(qv::units::decibels(c.ratio, c.value1, c.value2), c.db, 1e-12));
        EXPECT_TRUE(nearRel(qv::units::value2From(c.ratio, c.value1, c.db), c.value2, 1e-12));
        EXPECT_TRUE(nearRel(qv::units::value1From(c.ratio, c.value2, c.db), c.value1, 1e-12));
    }
}

}  // namespace
