#pragma once
// Degrees and radians, converted the one way every tab does it: to radians
// dividing first (x / 180 * pi), to degrees multiplying first (x * 180 / pi).

#include "core/constants.h"

namespace qv {

// The factor of a unit "degree" in a table of angle units (a degree in radians).
inline constexpr double kRadiansPerDegree = kPi / 180;

inline double degreesToRadians(double degrees) { return degrees / 180 * kPi; }
inline double radiansToDegrees(double radians) { return radians * 180 / kPi; }

}  // namespace qv
