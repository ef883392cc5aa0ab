/*
 * Holds the formulas of the tab as functions without state. Each shape has a pair: the refusal
 * function returns a message, or null when the input is acceptable, and the calculating function
 * returns a completed copy of the shown values. The refusal has to be asked first, since the
 * calculation divides, takes roots and uses tangents without checking again. Only the quantities
 * named by the chosen case count as input; the others may hold old numbers. Polar angles are in
 * degrees here, while the rectangle's angle comes with its unit.
 */
#include "geometry/geometry_shapes.h"

#include <cmath>

#include "core/unit_selector.h"
#include "core/angles.h"

namespace qv::geometry {

namespace msg = geometry_messages;

namespace {


// Square root of a difference that the checks before it keep at or above 0;
// rounding can take such a difference a few units below 0 at the limit, where
// the true root is 0. NaN stays NaN.
double rootOfDifference(double difference) { return std::sqrt(difference < 0 ? 0 : difference); }

}  // namespace

// ---- Circle and sphere ----

const char* circleRefusal(CircleGiven given, const Circle& shown) {
    // The comparisons ask for the valid case, so NaN fails them and is refused together with 0 and
    // negative numbers.
    switch (given) {
        case CircleGiven::Area: return shown.area > 0 ? nullptr : msg::kCircleArea;
        case CircleGiven::Surface: return shown.surface > 0 ? nullptr : msg::kSphereSurface;
        case CircleGiven::Volume: return shown.volume > 0 ? nullptr : msg::kSphereVolume;
        default: return nullptr;  // radius, diameter and circumference are taken as they are
    }
}

// Works in two steps: the switch finds radius and diameter from the given quantity, then the lines
// after it derive the rest.
Circle circleFrom(CircleGiven given, const Circle& shown) {
    Circle c = shown;
    switch (given) {
        case CircleGiven::Radius: c.diameter = 2 * c.radius; break;
        case CircleGiven::Diameter: c.radius = c.diameter / 2; break;
        case CircleGiven::Circumference:
            c.diameter = c.circumference / kPi;
            c.radius = c.diameter / 2;
            break;
        case CircleGiven::Area:
            // The inverse of area = pi * R * R: an area of 12.566371 gives a radius of 2.
            c.radius = std::pow(c.area / kPi, 0.5);
            c.diameter = 2 * c.radius;
            break;
        case CircleGiven::Surface:
            c.radius = std::pow(c.surface / kPi / 4, 0.5);
            c.diameter = 2 * c.radius;
            break;
        case CircleGiven::Volume:
            // The inverse of volume = 4/3 * pi * R^3: 33.510322 leads to 8 under the root and a
            // radius of 2.
            c.radius = std::pow(3 * c.volume / kPi / 4, 1.0 / 3);
            c.diameter = 2 * c.radius;
            break;
    }
    // The rest from R and D, keeping the given quantity as it was typed.
    const double area = kPi * c.radius * c.radius;
    // Each test skips the quantity that was typed; recomputing it from the radius could change its
    // last digits.
    if (given != CircleGiven::Circumference) c.circumference = kPi * c.diameter;
    if (given != CircleGiven::Area) c.area = area;
    if (given != CircleGiven::Surface) c.surface = 4 * area;
    if (given != CircleGiven::Volume) c.volume = 4 * area * c.radius / 3;
    return c;
}

// ---- Cartesian and polar coordinates ----

const char* polarRefusal(PolarMode mode, const Polar& p) {
    // The angle may reach +/-180 itself: the conversion from X, Y gives 180 for (-1, 0).
    const bool angleInRange = std::fabs(p.f) <= 180;
    // The negated comparisons also refuse NaN, which a plain "less than 0" would let through.
    switch (mode) {
        case PolarMode::XYtoRF: return nullptr;
        case PolarMode::RFtoXY:
            if (!angleInRange) return msg::kAngleRange;
            if (!(p.r >= 0)) return msg::kRadiusNegativeRF;
            return nullptr;
        case PolarMode::RXtoFY:
            if (!(p.r >= 0)) return msg::kRadiusNegative;
            // A point cannot lie farther along an axis than its distance from the origin. Equality
            // is allowed and puts the point on the axis.
            if (!(std::fabs(p.x) <= std::fabs(p.r))) return msg::kXBeyondRadius;
            return nullptr;
        case PolarMode::RYtoFX:
            if (!(p.r >= 0)) return msg::kRadiusNegative;
            if (!(std::fabs(p.y) <= std::fabs(p.r))) return msg::kYBeyondRadius;
            return nullptr;
        case PolarMode::FXtoRY: {
            if (!angleInRange) return msg::kAngleRange;
            const double f = std::fabs(p.f);
            if (f == 90) return msg::kAngle90;
            // X must lie on the side to which the angle points: 120 degrees with X = 5 has no
            // solution. X = 0 passes and leads to the origin.
            if ((f > 90 && p.x > 0) || (f < 90 && p.x < 0)) return msg::kNoSolutionX;
            return nullptr;
        }
        case PolarMode::FYtoRX:
            if (!angleInRange) return msg::kAngleRange;
            // Y / tan F has no value on the X axis, at 0 and at +/-180 alike.
            if (p.f == 0 || std::fabs(p.f) == 180) return msg::kAngle0or180;
            // Positive angles point above the X axis and negative ones below it, so -30 degrees
            // with Y = 4 is refused.
            if ((p.f > 0 && p.y < 0) || (p.f < 0 && p.y > 0)) return msg::kNoSolutionY;
            return nullptr;
    }
    return nullptr;
}

Polar polarFrom(PolarMode mode, const Polar& shown) {
    Polar p = shown;
    // Taken from the typed angle before the switch; the modes that compute F do not use it.
    const double radians = degreesToRadians(p.f);
    switch (mode) {
        case PolarMode::XYtoRF:
            p.r = std::sqrt(p.x * p.x + p.y * p.y);
            // atan2 looks at the signs of both coordinates and so finds the right quadrant, and it
            // also has a value for X = 0, where Y / X would fail.
            p.f = radiansToDegrees(std::atan2(p.y, p.x));
            break;
        case PolarMode::RFtoXY:
            p.x = p.r * std::cos(radians);
            p.y = p.r * std::sin(radians);
            break;
        case PolarMode::RXtoFY:
            // Two points fit R and X, one above and one below the axis; the one with Y at or above
            // 0 is returned. R = 5 and X = -3 give Y = 4 and F = 126.87 degrees.
            p.y = rootOfDifference(p.r * p.r - p.x * p.x);
            p.f = radiansToDegrees(std::atan2(p.y, p.x));
            break;
        case PolarMode::RYtoFX:
            // Here too one of two points is chosen, the one with X at or above 0: R = 5 and Y = -3
            // give X = 4 and F = -36.87 degrees.
            p.x = rootOfDifference(p.r * p.r - p.y * p.y);
            p.f = radiansToDegrees(std::atan2(p.y, p.x));
            break;
        case PolarMode::FXtoRY:
            // Depends on the refusal of 90 degrees and of a wrong sign of X. 135 degrees with X =
            // -2 gives Y = 2 and R = 2.8284271.
            p.y = p.x * std::tan(radians);
            p.r = std::sqrt(p.x * p.x + p.y * p.y);
            break;
        case PolarMode::FYtoRX:
            // At 0 and 180 degrees this would divide by a tangent of zero or nearly zero, which is
            // why those angles are refused beforehand.
            p.x = p.y / std::tan(radians);
            p.r = std::sqrt(p.x * p.x + p.y * p.y);
            break;
    }
    return p;
}

// ---- Rectangle ----

namespace {

double rightAngle(AngleUnit unit) { return unit == AngleUnit::Radians ? kPi / 2 : 90; }

// 0 < F < 90 degrees (or pi/2).
bool validAngle(double angle, AngleUnit unit) { return angle > 0 && angle < rightAngle(unit); }

double toRadians(double angle, AngleUnit unit) {
    return unit == AngleUnit::Radians ? angle : degreesToRadians(angle);
}

// The angle lies between side 1 and the diagonal: sides 3 and 4 give 53.13 degrees. Exchanging the
// arguments would give the other angle, 36.87.
double angleOfSides(double side1, double side2, AngleUnit unit) {
    const double radians = std::atan2(side2, side1);
    return unit == AngleUnit::Radians ? radians : radiansToDegrees(radians);
}

}  // namespace

const char* rectangleRefusal(RectangleGiven given, const Rectangle& r, AngleUnit unit) {
    const double a = r.side1, b = r.side2, d = r.diagonal, f = r.angle, p = r.perimeter, s = r.area;
    switch (given) {
        case RectangleGiven::Sides: return a > 0 && b > 0 ? nullptr : msg::kSides;
        case RectangleGiven::SideDiagonal:
            if (!(a > 0 && d > 0)) return msg::kSideDiagonal;
            // A diagonal equal to the side is accepted; side 2 then comes out as 0.
            if (!(d >= a)) return msg::kSideAboveDiagonal;
            return nullptr;
        case RectangleGiven::SideAngle:
            // The diagonal is this pair's result (a / cos F > a), so what the
            // diagonal field held before is not looked at.
            return a > 0 && validAngle(f, unit) ? nullptr : msg::kSideAngle;
        case RectangleGiven::SidePerimeter:
            if (!(a > 0 && p > 0)) return msg::kSidePerimeter;
            // Half the perimeter is the sum of both sides, so side 1 must stay below it for side 2
            // to be positive.
            if (!(a < p / 2)) return msg::kPerimeterBelowSides;
            return nullptr;
        case RectangleGiven::SideArea: return a > 0 && s > 0 ? nullptr : msg::kSideArea;
        case RectangleGiven::DiagonalAngle: return d > 0 && validAngle(f, unit) ? nullptr : msg::kDiagonalAngle;
        case RectangleGiven::DiagonalPerimeter:
            if (!(d > 0 && p > 0)) return msg::kDiagonalPerimeter;
            // For a fixed perimeter the diagonal is shortest in a square and approaches half the
            // perimeter as one side vanishes. A perimeter of 14 allows diagonals from about 4.95
            // to 7.
            if (!((p / 2) / std::sqrt(2.0) <= d && d <= p / 2)) return msg::kDiagonalOutsidePerimeter;
            return nullptr;
        case RectangleGiven::DiagonalArea:
            if (!(d > 0 && s > 0)) return msg::kDiagonalArea;
            // From a*a + b*b >= 2*a*b, the square of the diagonal is at least twice the area. An
            // area of 12 needs a diagonal of about 4.90 or more.
            if (!(std::sqrt(2 * s) <= d)) return msg::kDiagonalBelowArea;
            return nullptr;
        case RectangleGiven::AnglePerimeter:
            // The one pair that admits the right angle itself; the calculation treats it
            // separately.
            return p > 0 && f > 0 && f <= rightAngle(unit) ? nullptr : msg::kPerimeterAngle;
        case RectangleGiven::AngleArea: return s > 0 && validAngle(f, unit) ? nullptr : msg::kAreaAngle;
    }
    return nullptr;
}

// The switch finds both sides and the diagonal from the given pair, and the last lines add what is
// left. The references a, b and d write straight into the result.
Rectangle rectangleFrom(RectangleGiven given, const Rectangle& shown, AngleUnit unit) {
    Rectangle r = shown;
    double& a = r.side1;
    double& b = r.side2;
    double& d = r.diagonal;
    const double f = toRadians(r.angle, unit);
    // A flag set by a case keeps the typed number from being recomputed at the end. Sides and
    // diagonal need none, as nothing after the switch touches them.
    bool angleGiven = false, perimeterGiven = false, areaGiven = false;
    auto diagonalOfSides = [&] { d = std::sqrt(a * a + b * b); };

    switch (given) {
        case RectangleGiven::Sides: diagonalOfSides(); break;
        case RectangleGiven::SideDiagonal: b = rootOfDifference(d * d - a * a); break;
        case RectangleGiven::SideAngle:
            // Side 1 is adjacent to the angle: side 1 of 1 at 60 degrees gives a diagonal of 2 and
            // side 2 of 1.7320508.
            d = a / std::cos(f);
            b = rootOfDifference(d * d - a * a);
            angleGiven = true;
            break;
        case RectangleGiven::SidePerimeter:
            b = (r.perimeter - 2 * a) / 2;
            diagonalOfSides();
            perimeterGiven = true;
            break;
        case RectangleGiven::SideArea:
            b = r.area / a;
            diagonalOfSides();
            areaGiven = true;
            break;
        case RectangleGiven::DiagonalAngle:
            a = d * std::cos(f);
            b = d * std::sin(f);
            angleGiven = true;
            break;
        case RectangleGiven::DiagonalPerimeter: {
            const double p = r.perimeter;
            // The sides are p/4 + q and p/4 - q, which keeps their sum at p/2; q follows from the
            // diagonal. With d = 5 and p = 14, q is the root of 12.5 - 12.25, or 0.5, so the sides
            // are 4 and 3, the longer one first.
            const double q = rootOfDifference(d * d / 2 - p * p / 16);
            a = p / 4 + q;
            b = p / 4 - q;
            perimeterGiven = true;
            break;
        }
        case RectangleGiven::DiagonalArea: {
            const double s = r.area;
            // The squares of the sides add up to d*d and multiply to s*s, so they are d*d/2 + w
            // and d*d/2 - w. With d = 5 and s = 12, w is 3.5 and the squares are 16 and 9.
            const double w = rootOfDifference(d * d * d * d / 4 - s * s);
            a = std::sqrt(d * d / 2 + w);
            b = rootOfDifference(d * d / 2 - w);
            diagonalOfSides();
            break;
        }
        case RectangleGiven::AnglePerimeter:
            // At exactly 90 degrees side 1 shrinks to nothing (tan F has no value there).
            a = r.angle == rightAngle(unit) ? 0 : (r.perimeter / 2) / (std::tan(f) + 1);
            // Subtracting from half the perimeter also works at 90 degrees, where multiplying side
            // 1 by the tangent would not.
            b = r.perimeter / 2 - a;
            diagonalOfSides();
            angleGiven = true;
            perimeterGiven = true;
            break;
        case RectangleGiven::AngleArea:
            // Side 2 is side 1 times tan F, so area times tan F is the square of side 2. An area
            // of 12 at about 53.13 degrees gives 4, then 3 for side 1.
            b = std::sqrt(r.area * std::tan(f));
            a = r.area / b;
            diagonalOfSides();
            angleGiven = true;
            areaGiven = true;
            break;
    }
    // Runs after the switch because it needs both final sides; the angle is returned in the unit
    // the caller passed in.
    if (!angleGiven) r.angle = angleOfSides(a, b, unit);
    if (!perimeterGiven) r.perimeter = 2 * a + 2 * b;
    if (!areaGiven) r.area = a * b;
    return r;
}

// ---- Square ----

const char* squareRefusal(SquareGiven given, const Square& s) {
    switch (given) {
        case SquareGiven::Side: return s.side > 0 ? nullptr : msg::kSquareSide;
        case SquareGiven::Diagonal: return s.diagonal > 0 ? nullptr : msg::kSquareDiagonal;
        case SquareGiven::Perimeter: return s.perimeter > 0 ? nullptr : msg::kSquarePerimeter;
        case SquareGiven::Area: return s.area > 0 ? nullptr : msg::kSquareArea;
    }
    return nullptr;
}

// All cases first reduce to the side, from which the other quantities follow; the typed one is
// left as it is.
Square squareFrom(SquareGiven given, const Square& shown) {
    Square s = shown;
    const double root2 = std::sqrt(2.0);
    switch (given) {
        case SquareGiven::Side: break;
        case SquareGiven::Diagonal: s.side = s.diagonal / root2; break;
        case SquareGiven::Perimeter: s.side = s.perimeter / 4; break;
        // An area of 9 gives a side of 3, then a diagonal of 4.2426407 and a perimeter of 12.
        case SquareGiven::Area: s.side = std::sqrt(s.area); break;
    }
    if (given != SquareGiven::Diagonal) s.diagonal = root2 * s.side;
    if (given != SquareGiven::Perimeter) s.perimeter = 4 * s.side;
    if (given != SquareGiven::Area) s.area = s.side * s.side;
    return s;
}

}  // namespace qv::geometry
