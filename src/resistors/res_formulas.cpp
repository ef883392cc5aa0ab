/*
 * Computes the results of the resistor tab with stateless functions that take values and return
 * values. The solvers receive a copy, overwrite only the results of the chosen mode and return the
 * rest as given. Inputs that fail a solver's checks give kNotComputed instead of a division by
 * zero. Noise is the exception: noiseVoltage has no such check, and noiseText turns a number into
 * text with a prefix chosen by its size.
 */
#include "resistors/res_formulas.h"

#include <cmath>

#include "core/text_format.h"
#include "core/translation.h"

namespace qv::resistors {

SerPar solveSerPar(SerParMode mode, SerPar v) {
    switch (mode) {
        case SerParMode::SeriesParallel:
            v.rpar = v.r1 + v.r2 > 0 ? v.r1 * v.r2 / (v.r1 + v.r2) : kNotComputed;
            v.rser = v.r1 + v.r2;
            break;
        case SerParMode::R2FromRser:
            // Equal values are refused too, since R2 would be 0. With rser 150 and r1 100, R2 is
            // 50.
            v.r2 = v.rser > v.r1 ? v.rser - v.r1 : kNotComputed;
            break;
        case SerParMode::R2FromRpar:
            // A parallel pair is below either resistor, so rpar has to be less than r1; this also
            // keeps the divisor above zero. With r1 100 and rpar 50, R2 is 5000 / 50 = 100.
            v.r2 = v.rpar < v.r1 ? v.r1 * v.rpar / (v.r1 - v.rpar) : kNotComputed;
            break;
    }
    return v;
}

Triple deltaToStar(const Triple& t) {
    const double sum = t[0] + t[1] + t[2];
    // Written as a negation so that a sum that is not a number is refused as well.
    if (!(sum > 0)) return {kNotComputed, kNotComputed, kNotComputed};
    return {t[0] * t[2] / sum, t[0] * t[1] / sum, t[1] * t[2] / sum};
}

Triple starToDelta(const Triple& s) {
    // Undoes deltaToStar, index order included: a triangle of 30, 30, 30 gives a star of 10, 10,
    // 10, then p is 300 and each side is 30 again. Each side is checked against its own divisor,
    // so one zero resistor spoils one result only.
    const double p = s[0] * s[1] + s[2] * s[0] + s[2] * s[1];
    return {s[2] > 0 ? p / s[2] : kNotComputed, s[0] > 0 ? p / s[0] : kNotComputed,
            s[1] > 0 ? p / s[1] : kNotComputed};
}

double conductanceOf(double resistance) { return resistance > 0 ? 1 / resistance : kNotComputed; }

Ohm solveOhm(OhmMode mode, Ohm v) {
    switch (mode) {
        case OhmMode::UI:
            if (v.i > 0 && v.u > 0) {
                v.r = v.u / v.i;
                v.pow = v.u * v.i;
            } else {
                v.r = v.pow = kNotComputed;
            }
            break;
        case OhmMode::RU:
            // The voltage is not checked: 0 V gives zero current and power, whereas the UI mode
            // refuses it.
            if (v.r > 0) {
                v.i = v.u / v.r;
                v.pow = v.u * v.u / v.r;
            } else {
                v.i = v.pow = kNotComputed;
            }
            break;
        case OhmMode::RI:
            if (v.r > 0 && v.i > 0) {
                v.u = v.r * v.i;
                v.pow = v.i * v.i * v.r;
            } else {
                v.u = v.pow = kNotComputed;
            }
            break;
        case OhmMode::RPow:
            if (v.pow > 0 && v.r > 0) {
                v.u = std::sqrt(v.r * v.pow);
                v.i = std::sqrt(v.pow / v.r);
            } else {
                v.u = v.i = kNotComputed;
            }
            break;
        case OhmMode::PowU:
            if (v.pow > 0 && v.u > 0) {
                v.r = v.u * v.u / v.pow;
                // Uses the r just computed, so the order matters: 12 V and 6 W give r = 24, then i
                // = 0.5.
                v.i = std::sqrt(v.pow / v.r);
            } else {
                v.r = v.i = kNotComputed;
            }
            break;
        case OhmMode::PowI:
            if (v.i > 0 && v.pow > 0) {
                v.u = v.pow / v.i;
                v.r = v.u * v.u / v.pow;
            } else {
                v.u = v.r = kNotComputed;
            }
            break;
    }
    return v;
}

double noiseVoltage(double ohms, double kelvin, double hertz) {
    return std::sqrt(4 * kBoltzmann * kelvin * ohms * hertz);
}

std::string noiseText(double value, NoiseQuantity quantity) {
    struct Prefix {
        double lowestExponent;  // the rows hold integer parts of log10 down to this one
        double factor;
        const char* voltageUnit;
        const char* currentUnit;
    };
    // Ordered from the largest prefix down, as the search stops at the first row that fits; the
    // last bound, minus infinity, accepts what is left, including 0.
    static const Prefix kPrefixes[] = {
        {1, 1, QV_TR("В"), QV_TR("А")},         {-2, 1e3, QV_TR("мВ"), QV_TR("мА")},
        {-5, 1e6, QV_TR("мкВ"), QV_TR("мкА")},  {-8, 1e9, QV_TR("нВ"), QV_TR("нА")},
        {-11, 1e12, QV_TR("пВ"), QV_TR("пА")},  {-HUGE_VAL, 1e15, QV_TR("фВ"), QV_TR("фА")},
    };
    // The exponent stays a double: log10 of 0 or of an infinite value is not
    // a number an integer can hold. A value that is not a number takes the first row.
    const double exponent = std::trunc(std::log10(value));
    const Prefix* row = &kPrefixes[0];
    // For 4.07e-7 the exponent is -6: below 1, -2 and -5 but not below -8, so the factor is 1e9
    // and the number shown is 407.00.
    for (const Prefix& prefix : kPrefixes) {
        row = &prefix;
        if (!(exponent < prefix.lowestExponent)) break;
    }
    const char* unit = quantity == NoiseQuantity::Voltage ? row->voltageUnit : row->currentUnit;
    return withUnit(formatDouble("%6.2f", value * row->factor), unit);
}

}  // namespace qv::resistors
