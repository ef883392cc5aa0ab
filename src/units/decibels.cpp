/*
 * Converts between power, voltage and dBm level for a load, and between two values and their ratio
 * in decibels. The arithmetic depends only on its arguments and checks none of them, so zero or
 * negative input can come back as infinity or NaN, which the caller has to handle.
 */
#include "units/decibels.h"

#include <cmath>

namespace qv::units {

bool dbmCalculationOf(int index, DbmCalculation* out) {
    switch (index) {
        case 0: *out = DbmCalculation::PowerToVoltage; return true;
        case 1: *out = DbmCalculation::VoltageToPower; return true;
        case 2: *out = DbmCalculation::LevelToPower; return true;
        // *out stays unwritten here, so a caller must test the result before using it.
        default: return false;
    }
}

DbmValues calculateDbm(DbmCalculation calculation, DbmValues v, double loadOhms) {
    const double R = loadOhms;
    double watts = 0;
    switch (calculation) {
        case DbmCalculation::PowerToVoltage:
            // 1 mW into 50 ohms: 0.001 W, sqrt(0.05) = 0.224 V, 10 * -3 + 30 = 0 dBm. The 30
            // shifts the reference from one watt to one milliwatt.
            watts = v.powerMilliwatts / 1000;
            v.volts = std::sqrt(watts * R);
            v.dbm = 10 * std::log10(watts) + 30;
            break;
        case DbmCalculation::VoltageToPower:
            watts = v.volts * v.volts / R;
            v.powerMilliwatts = 1000 * watts;
            v.dbm = 10 * std::log10(watts) + 30;
            break;
        case DbmCalculation::LevelToPower:
            watts = std::pow(10.0, (v.dbm - 30) / 10);
            v.powerMilliwatts = 1000 * watts;
            v.volts = std::sqrt(watts * R);
            break;
    }
    return v;
}

double decibelsPerDecade(DbRatio ratio) { return ratio == DbRatio::Voltage ? 20 : 10; }

// Positive when value1 is the larger: 10 V against 1 V gives 20 dB.
double decibels(DbRatio ratio, double value1, double value2) {
    return decibelsPerDecade(ratio) * std::log10(value1 / value2);
}

double value2From(DbRatio ratio, double value1, double db) {
    return value1 / std::pow(10.0, db / decibelsPerDecade(ratio));
}

double value1From(DbRatio ratio, double value2, double db) {
    return value2 * std::pow(10.0, db / decibelsPerDecade(ratio));
}

}  // namespace qv::units
