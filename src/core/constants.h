#pragma once
// The physical constants every tab computes with, in the program's own values
// (not the modern exact ones): ε0 is 8.85e-12, μ0 is 4π·1e-7.

namespace qv {

inline constexpr double kPi = 3.141592653589793;
inline constexpr double kMu0 = 1.2566370614359173e-6;  // H/m
inline constexpr double kEpsilon0 = 8.85e-12;          // F/m
inline constexpr double kBoltzmann = 1.380622e-23;     // J/K

}  // namespace qv
