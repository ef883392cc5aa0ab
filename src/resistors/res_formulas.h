#pragma once
// The formulas of the "Res" tab as free functions. Values are in the units the
// fields show; a result that cannot be computed is -1.

#include <array>
#include <string>

namespace qv::resistors {

inline constexpr double kNotComputed = -1.0;
inline constexpr double kBoltzmann = 1.380622e-23;  // J/K
inline constexpr double kCelsiusOffset = 273.0;

// Two resistors in series and in parallel.
enum class SerParMode { SeriesParallel, R2FromRser, R2FromRpar };
struct SerPar {
    double r1 = 1, r2 = 1, rser = 0, rpar = 0;
};
// Returns the values with the results of mode replaced.
SerPar solveSerPar(SerParMode mode, SerPar values);

// Triangle resistors T1, T2, T3 to the star R1, R2, R3 and back; the star
// resistor Ri meets the two triangle resistors of its formula at one terminal.
using Triple = std::array<double, 3>;
Triple deltaToStar(const Triple& triangle);
Triple starToDelta(const Triple& star);

// 1/R for R > 0.
double conductanceOf(double resistance);

// Ohm's law and power: two of R, U, I, Pow give the other two.
enum class OhmMode { UI, RU, RI, RPow, PowU, PowI };
struct Ohm {
    double r = 1, u = 1, i = 1, pow = 1;
};
Ohm solveOhm(OhmMode mode, Ohm values);

// Root-mean-square thermal noise voltage of R ohms at T kelvin over df hertz.
double noiseVoltage(double ohms, double kelvin, double hertz);

// A noise value with its engineering prefix, "%6.2f" before the prefixed unit
// ("В" or "А"); the prefix follows the integer part of log10(value).
enum class NoiseQuantity { Voltage, Current };
std::string noiseText(double value, NoiseQuantity quantity);

}  // namespace qv::resistors
