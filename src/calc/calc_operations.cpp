/*
 * Maps key ids to operations and computes them on plain doubles, without keeping any state. The
 * caller gets the operation from operationOfKey(), asks usesY() which registers to parse, and
 * passes the values to applyOperation(). Bad arguments come back as a message in the result
 * instead of an exception, so the caller has to check the result before using its number.
 */
#include "calc/calc_operations.h"

#include <cmath>

#include "calc/calc_ids.h"
#include "core/constants.h"

namespace qv::calc {

namespace {

constexpr double kOneThird = 0.3333333333333333;
// The largest n whose factorial is finite in a double.
constexpr double kMaxFactorial = 170;

OperationResult value(double z) { return {z, {}}; }
OperationResult refused(const char* message) { return {0, message}; }

// t! for t = |X truncated|; beyond 170 the product is infinite, so the loop
// stops there instead of running up to a typed number.
double factorial(double x) {
    const double n = std::fabs(std::trunc(x));
    double z = 1;
    for (int i = 2; i <= kMaxFactorial + 1 && i <= n; ++i) z *= i;
    return z;
}

// Takes only Sin, Cos and Tan; Tan is the default branch in each switch. In degrees, a forward
// function converts its argument and an inverse circular one its result, so the sine of 90 is 1
// and the arcsine of 1 is 90.
OperationResult circular(Operation op, double x, const FunctionVariant& v) {
    const bool degrees = v.angle == AngleUnit::Degrees;
    if (!v.inverse) {
        // The degree conversion applies to the hyperbolic functions as well.
        const double a = degrees ? degreesToRadians(x) : x;
        switch (op) {
        case Operation::Sin: return value(v.hyperbolic ? std::sinh(a) : std::sin(a));
        case Operation::Cos: return value(v.hyperbolic ? std::cosh(a) : std::cos(a));
        default: return value(v.hyperbolic ? std::tanh(a) : std::tan(a));
        }
    }
    if (!v.hyperbolic) {
        double z = 0;
        switch (op) {
        case Operation::Sin:
            if (std::fabs(x) > 1) return refused(calc_messages::kAboveOne);
            z = std::asin(x);
            break;
        case Operation::Cos:
            if (std::fabs(x) > 1) return refused(calc_messages::kAboveOne);
            z = std::acos(x);
            break;
        default:
            z = std::atan(x);
            break;
        }
        return value(degrees ? radiansToDegrees(z) : z);
    }
    switch (op) {
    case Operation::Sin:
        return value(std::log(x + std::sqrt(x * x + 1)));
    case Operation::Cos:
        if (x > -1 && x < 1) return refused(calc_messages::kHypACosRange);
        return value(std::log(x + std::sqrt(x * x - 1)));
    default:
        // At 1 the quotient would divide by zero and at -1 its logarithm would be infinite. For
        // 0.5 the result is half of ln 3, about 0.549.
        if (x * x >= 1) return refused(calc_messages::kHypATanRange);
        return value(0.5 * std::log((1 + x) / (1 - x)));
    }
}

}  // namespace

// Y is the left operand: with Y 10 and X 4, subtraction gives 6 and division 2.5. Power is the
// other way round, X raised to Y.
OperationResult applyOperation(Operation op, double x, double y, const FunctionVariant& v) {
    switch (op) {
    case Operation::Add: return value(y + x);
    case Operation::Subtract: return value(y - x);
    case Operation::Multiply: return value(x * y);
    case Operation::Divide:
        if (x == 0) return refused(calc_messages::kDiv0);
        return value(y / x);
    case Operation::Reciprocal:
        if (x == 0) return refused(calc_messages::kDiv0);
        return value(1 / x);
    case Operation::Factorial:
        // Truncation comes first, so 170.9 counts as 170 and passes, while 171 is refused.
        // Negative numbers pass whatever their size, which is why factorial() limits its own loop.
        if (std::trunc(x) > kMaxFactorial) return refused(calc_messages::kTooBigX);
        return value(factorial(x));
    case Operation::Sin:
    case Operation::Cos:
    case Operation::Tan:
        return circular(op, x, v);
    case Operation::Ln:
        // The inverse is handled before the domain test, since an exponential accepts zero and
        // negative arguments.
        if (v.inverse) return value(std::exp(x));
        if (x <= 0) return refused(calc_messages::kNotPositive);
        return value(std::log(x));
    case Operation::Log:
        if (v.inverse) return value(std::pow(10.0, x));
        if (x <= 0) return refused(calc_messages::kNotPositive);
        return value(std::log10(x));
    case Operation::Power:
        if (!v.inverse) return value(std::pow(x, y));
        if (y == 0) return refused(calc_messages::kDivide0);
        // The Y-th root: X 9 and Y 2 give 3. A zero Y has no reciprocal and is refused above.
        return value(std::pow(x, 1 / y));
    case Operation::Cube: return value(std::pow(x, v.inverse ? kOneThird : 3.0));
    case Operation::Square: return value(std::pow(x, v.inverse ? 0.5 : 2.0));
    }
    return value(0);
}

// Has to agree with applyOperation(): an operation that reads y but is missing here would be
// computed with a stale Y.
bool usesY(Operation op) {
    return op == Operation::Add || op == Operation::Subtract || op == Operation::Multiply ||
           op == Operation::Divide || op == Operation::Power;
}

// An empty result means the id is no operation key, and command() goes on to its other keys.
std::optional<Operation> operationOfKey(int id) {
    using namespace calc_ids;
    switch (id) {
    case kAdd: return Operation::Add;
    case kSub: return Operation::Subtract;
    case kMul: return Operation::Multiply;
    case kDiv: return Operation::Divide;
    case kRecip: return Operation::Reciprocal;
    case kFact: return Operation::Factorial;
    case kSin: return Operation::Sin;
    case kCos: return Operation::Cos;
    case kTan: return Operation::Tan;
    case kLn: return Operation::Ln;
    case kLog: return Operation::Log;
    case kPow: return Operation::Power;
    case kCube: return Operation::Cube;
    case kSquare: return Operation::Square;
    default: return std::nullopt;
    }
}

}  // namespace qv::calc
