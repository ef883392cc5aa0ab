#pragma once
// The calculator's operations as pure functions: operands in, the Z value or
// the message of a refused operand out. The model reads the registers, shows
// the message and writes the result.

#include <optional>
#include <string>
#include "core/angles.h"

namespace qv::calc {

enum class Operation {
    Add, Subtract, Multiply, Divide, Reciprocal, Factorial,
    Sin, Cos, Tan, Ln, Log, Power, Cube, Square,
};

// The angle unit; the values are those of the angle buttons ("RAD", "Grad").
enum class AngleUnit { Radians = 0, Degrees = 1 };

// The variant the function keys compute, from "InvFun", "Hyp" and the angle unit.
struct FunctionVariant {
    bool inverse = false;
    bool hyperbolic = false;
    AngleUnit angle = AngleUnit::Degrees;
};

struct OperationResult {
    double z = 0;
    std::string message;  // empty when the operand was accepted
    bool ok() const { return message.empty(); }
};

// Z for the operation on X (and Y for the keys that use it), or the message
// that refuses the operand. Results that are not numbers come without a message.
OperationResult applyOperation(Operation op, double x, double y, const FunctionVariant& variant);

// True for the keys that read Y as well as X.
bool usesY(Operation op);

// The operation of a key, or nothing for a key that is not an operation.
std::optional<Operation> operationOfKey(int id);

// The angle held in X converted when the unit changes.
using qv::degreesToRadians;
using qv::radiansToDegrees;

}  // namespace qv::calc
