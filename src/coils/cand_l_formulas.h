#pragma once
// The formulas of the "C and L" tab: the capacitance of six electrode
// arrangements and the self-inductance of eight conductor shapes, from
// dimensions in metres. Each function checks the conditions its formula needs
// and says what the page shows; none of them touches a form.

#include <array>
#include <optional>
#include <string>

#include "core/constants.h"

namespace qv::coils {

inline constexpr double kMuR = 1;                        // relative permeability, fixed

enum class Arrangement { Plates, Sphere, Coaxial, Spherical, WireOverPlane, TwoWires };
inline constexpr int kArrangementCount = 6;

enum class Shape {
    RoundWire,
    RectangularWire,
    RoundWireLine,
    RectangularBarLine,
    CoaxialLine,
    RoundLoopOfRoundWire,
    RoundLoopOfRectangularWire,
    RectangularLoopOfRoundWire,
};
inline constexpr int kShapeCount = 8;

// The capacitance in farads of an arrangement with dimensions d[0..2] (in the
// order of the page's fields) in a medium of relative permittivity epsilon;
// nothing when the dimensions break the arrangement's conditions.
std::optional<double> capacitance(Arrangement arrangement, const std::array<double, 3>& d, double epsilon);

// The result field of the capacitance section: "%8.2g" of picofarads, "--"
// when there is no capacitance.
std::string capacitanceText(std::optional<double> farads);

struct InductanceResult {
    double henries = 0;
    // The message of a broken condition (henries is then 0), or nullptr.
    const char* message = nullptr;
    // The note about the formula's range: nothing keeps the note shown.
    std::optional<std::string> note;
};

// The self-inductance of a shape with dimensions d[0..3] in the order of the
// page's fields.
InductanceResult inductance(Shape shape, const std::array<double, 4>& d);

// The result field of the inductance section: "%1.4g" in нГн, мкГн, мГн or Гн
// by the size of the value, the unit word in the language shown ("1.509 (µH)").
std::string inductanceText(double henries);

// The empirical terms of the line of two rectangular bars (width a,
// thickness b, distance h): the correction kappa of the bars' own cross
// section and the proximity term delta.
double barLineKappa(double a, double b);
double barLineDelta(double a, double b, double h);

}  // namespace qv::coils
