#pragma once
// The inductance formulas of the "Inductors" tab, as free functions on SI
// values (lengths in metres), and the texts the tab shows its results in.
// Nothing here checks its inputs: a zero divisor or a negative root gives a
// non-finite result, which the result texts show as printf writes it.

#include <optional>
#include <string>

#include "core/constants.h"

namespace qv::coils {


// The flat-spiral shape factor F(rho).
double flatSpiralFactor(double rho);

// Air-core coils; n is the number of turns, taken as a real number.
// Flat spiral: the inner and outer diameters as entered, in a unit of which
// one is k metres (the shape factor takes their ratio, the size their mean).
double flatSpiral(double n, double inner, double outer, double k);
// Flat square spiral: inner side B, outer side A, wire diameter D, pitch H.
double flatSquare(double n, double B, double A, double D, double H);
// Single-layer round coil: winding diameter D, length l.
double singleLayerRound(double n, double D, double l);
// Multilayer round coil: inner winding diameter D, winding thickness H, length l.
double multiLayerRound(double n, double D, double H, double l);
// Single-layer rectangular coil: height a, width b, length l.
double singleLayerRectangular(double n, double a, double b, double l);
// Multilayer rectangular coil: height a, width b, winding thickness h, length l.
double multiLayerRectangular(double n, double a, double b, double h, double l);
// Toroid of round cross-section: torus diameter D, winding diameter d.
double toroidRound(double n, double D, double d);
// Toroid of rectangular cross-section: mean diameter D, height A, width B.
double toroidRectangular(double n, double D, double A, double B);

// A coil on a magnetic core.
enum class PathMode { PathLength, MeanDiameter, KnownAl };
enum class SectionMode { WidthThickness, Diameter, Area };

struct CoredInput {
    PathMode path = PathMode::PathLength;
    SectionMode section = SectionMode::WidthThickness;
    double k = 0.001;    // metres per entered length unit
    double mu = 2500;    // relative permeability
    double bmaxMilliTesla = 300;
    double turns = 1;
    double gap = 0;      // entered gap length
    double q0 = 1, q1 = 1, q2 = 1;  // path (or Al in µH), then the cross-section
};

struct CoredResult {
    double inductance = 0;       // henries
    std::optional<double> imax;  // amperes; none when Al is given
};

// The effective magnetic length in metres: the gap counted with permeability 1.
double effectiveLength(const CoredInput& in);
// The cross-section in square metres.
double crossSection(const CoredInput& in);
CoredResult coredCoil(const CoredInput& in);

// "%f(нГн)", "%f(мкГн)", "%f(мГн)" or "%f(Гн)" by magnitude, the unit word in
// the language shown ("1.269461(µH)").
std::string airCoreText(double henries);
// "L=%f (нГн)" ... "L=%f (Гн)" by magnitude, the unit word as above.
std::string coredInductanceText(double henries);
// "%f(mA)" below 1 A, "%f(A)" from 1 A, "--" when there is no current above 0.
std::string imaxText(std::optional<double> amperes);

}  // namespace qv::coils
