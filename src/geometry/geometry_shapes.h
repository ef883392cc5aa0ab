#pragma once
// The formulas of the "Geometry" tab: a circle and sphere from one of its
// quantities, Cartesian and polar coordinates in six directions, and a
// rectangle or square from a pair of its quantities.
//
// Each task has a refusal function (the message of the first check that
// fails, nullptr when the inputs can be used) and a function that computes
// the missing quantities from the given ones. The computing functions assume
// that the refusal function has passed; they never convert a double to an
// integer, so any input (also NaN and infinities) just gives doubles.

#include "core/translation.h"

namespace qv::geometry {

// The refusals, exactly as the message boxes show them.
namespace geometry_messages {
inline const char* const kCircleArea = QV_TR("Error: Площадь окружности не положительная");
inline const char* const kSphereSurface = QV_TR("Error: Площадь поверхности сферы не положительная");
inline const char* const kSphereVolume = QV_TR("Error: Объем сферы не положителен");

inline const char* const kAngleRange = QV_TR("Error: Угол за пределами +/- 180");
inline const char* const kRadiusNegativeRF = QV_TR("Error: Радиус не Радиус отрицателен");
inline const char* const kRadiusNegative = QV_TR("Error: Радиус отрицателен");
inline const char* const kXBeyondRadius = QV_TR("Error: Координата X больше радиуса");
inline const char* const kYBeyondRadius = QV_TR("Error: Координата Y больше радиуса");
inline const char* const kAngle90 = QV_TR("Error: Угол равен +/-90");
inline const char* const kNoSolutionX = QV_TR("Error: Нет решений при |F|>90 и X>0\nи при |F|<90 и X<0;");
inline const char* const kAngle0or180 = QV_TR("Error: Угол равен 0 или +/-180");
inline const char* const kNoSolutionY = QV_TR("Error: Нет решений при F>0 и Y<0\nи при F <0.0 и Y>0;");

inline const char* const kSides = QV_TR("Стороны не положительны");
inline const char* const kSideDiagonal = QV_TR("Сторона или диагональ не положительны");
inline const char* const kSideAboveDiagonal = QV_TR("Сторона больше диагонали");
inline const char* const kSideAngle = QV_TR("Сторона или угол не положительны или угол больше или равен 90 град.");
inline const char* const kSidePerimeter = QV_TR("Сторона или периметр не положительны");
inline const char* const kPerimeterBelowSides = QV_TR(" Периметр меньше удвоенной стороны");
inline const char* const kSideArea = QV_TR("Сторона или площадь не положительны");
inline const char* const kDiagonalAngle =
    QV_TR("Диагональ или угол не положительны или угол больше или равен 90 град.");
inline const char* const kDiagonalPerimeter = QV_TR("Диагональ или периметр не положительны");
inline const char* const kDiagonalOutsidePerimeter =
    QV_TR("Диагональ больше чем 0.5*периметраили меньше 0.5*периметра/sqrt(2) - нет решения");
inline const char* const kDiagonalArea = QV_TR("Диагональ или площадь не положительны");
inline const char* const kDiagonalBelowArea = QV_TR("Диагональ менее sqrt(2.0*площадь) - нет решения");
inline const char* const kPerimeterAngle = QV_TR("Периметр или угол не положительны или угол больше 90 град.");
inline const char* const kAreaAngle = QV_TR("Площадь или угол не положительны или угол больше или равен 90 град.");

inline const char* const kSquareSide = QV_TR("Сторона не положительна");
inline const char* const kSquareDiagonal = QV_TR("Диагональ не положительна");
inline const char* const kSquarePerimeter = QV_TR("Периметр не положителен");
inline const char* const kSquareArea = QV_TR("Площадь не положительна");
}  // namespace geometry_messages

// ---- Circle and sphere ----

// The given quantity, in the order of the circle combo box.
enum class CircleGiven { Radius, Diameter, Circumference, Area, Surface, Volume };
inline constexpr int kCircleGivenCount = 6;

struct Circle {
    double radius = 0;
    double diameter = 0;
    double circumference = 0;
    double area = 0;     // of the circle
    double surface = 0;  // of the sphere
    double volume = 0;   // of the sphere
};

const char* circleRefusal(CircleGiven given, const Circle& shown);
// Every quantity but the given one, derived from it; the given one is kept.
Circle circleFrom(CircleGiven given, const Circle& shown);

// ---- Cartesian and polar coordinates ----

// The direction of conversion, in the order of the polar combo box.
enum class PolarMode { XYtoRF, RFtoXY, RXtoFY, RYtoFX, FXtoRY, FYtoRX };
inline constexpr int kPolarModeCount = 6;

struct Polar {
    double x = 0;
    double y = 0;
    double r = 0;
    double f = 0;  // degrees
};

const char* polarRefusal(PolarMode mode, const Polar& shown);
// The two quantities the mode does not give; the two given ones are kept.
Polar polarFrom(PolarMode mode, const Polar& shown);

// ---- Rectangle ----

// The given pair, in the order of the rectangle items of the combo box.
enum class RectangleGiven {
    Sides,
    SideDiagonal,
    SideAngle,
    SidePerimeter,
    SideArea,
    DiagonalAngle,
    DiagonalPerimeter,
    DiagonalArea,
    AnglePerimeter,
    AngleArea,
};
inline constexpr int kRectangleGivenCount = 10;

enum class AngleUnit { Degrees, Radians };

struct Rectangle {
    double side1 = 0;
    double side2 = 0;
    double diagonal = 0;
    double angle = 0;  // between side 1 and the diagonal, in the chosen unit
    double perimeter = 0;
    double area = 0;
};

const char* rectangleRefusal(RectangleGiven given, const Rectangle& shown, AngleUnit unit);
// The quantities the pair does not give; the given two are kept, except that
// the diagonal and area pair recomputes the diagonal and area from the sides.
Rectangle rectangleFrom(RectangleGiven given, const Rectangle& shown, AngleUnit unit);

// ---- Square ----

// The given quantity, in the order of the square items of the combo box.
enum class SquareGiven { Side, Diagonal, Perimeter, Area };
inline constexpr int kSquareGivenCount = 4;

struct Square {
    double side = 0;
    double diagonal = 0;
    double perimeter = 0;
    double area = 0;
};

const char* squareRefusal(SquareGiven given, const Square& shown);
Square squareFrom(SquareGiven given, const Square& shown);

}  // namespace qv::geometry
