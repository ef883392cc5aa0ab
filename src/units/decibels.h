#pragma once
// Power levels in dBm for a given load, and decibel ratios of two voltages or
// two powers.

namespace qv::units {

enum class DbmCalculation { PowerToVoltage, VoltageToPower, LevelToPower };
// The calculation of a combo index, nothing for an index outside its items.
bool dbmCalculationOf(int index, DbmCalculation* out);

// The dBm calculator's three values: power in milliwatts, voltage in volts, level in dBm.
struct DbmValues {
    double powerMilliwatts = 1;
    double volts = 0;
    double dbm = 0;
};
// Computes the two values the calculation does not start from, for a load in ohms.
DbmValues calculateDbm(DbmCalculation calculation, DbmValues values, double loadOhms);

enum class DbRatio { Voltage, Power };
// 20 dB a decade for voltages, 10 for powers.
double decibelsPerDecade(DbRatio ratio);
// dB = k log10(v1 / v2).
double decibels(DbRatio ratio, double value1, double value2);
// v2 = v1 / 10^(dB / k).
double value2From(DbRatio ratio, double value1, double db);
// v1 = v2 * 10^(dB / k).
double value1From(DbRatio ratio, double value2, double db);

}  // namespace qv::units
