// The calculator's operations on operand texts: the Z text, or the message
// that refuses the operand.

#include "calc/calc_operations.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "calc/register_codec.h"

namespace {

using qv::calc::AngleUnit;
using qv::calc::FunctionVariant;
using qv::calc::Operation;
using qv::calc::Radix;

// The initializers are positional: the inverse flag, then the hyperbolic flag, then the angle
// unit. The two flags are both bool, so swapping them in FunctionVariant would still compile here
// and would quietly turn the kInv rows into kHyp rows.
constexpr FunctionVariant kPlain{false, false, AngleUnit::Degrees};
constexpr FunctionVariant kInv{true, false, AngleUnit::Degrees};
constexpr FunctionVariant kHyp{false, true, AngleUnit::Degrees};
constexpr FunctionVariant kInvHyp{true, true, AngleUnit::Degrees};
constexpr FunctionVariant kRadians{false, false, AngleUnit::Radians};
constexpr FunctionVariant kInvRadians{true, false, AngleUnit::Radians};

// "nan" stands for any not-a-number result, which comes without a message.
constexpr const char* kNaN = "nan";

// One row of the table: operand texts as they would be typed, and the outcome. Y comes before X,
// so a binary row reads in the order of the keys, as in "3", "2" for 3 - 2. One-operand rows leave
// Y as an empty text.
struct Case {
    Operation op;
    FunctionVariant variant;
    const char* y;
    const char* x;
    const char* expected;  // Z text at precision 16, or the message
    // Selects what expected is compared with: the message when true, the formatted Z when false. A
    // row that expects kNaN keeps this false, because that result carries no message.
    bool refused;
    // The default lets the decimal rows stop after refused; only the HEX and BIN rows name their
    // radix.
    Radix radix = Radix::Dec;
};

TEST(CalcOperations, ResultTextOrMessage) {
    // Several rows sit on a boundary and belong together. 170! is about 7.3e306 and fits a double,
    // while 171! does not, so 170.9 must be cut to 170 before the limit is tested or it would be
    // refused. In HEX, 0 - 5 is -5, which in 32 bits is 2^32 - 5, or FFFFFFFB. FFFFFFFF + 1 must
    // give 80000000 and not 0, so plain 32-bit wraparound would fail that row.
    const Case cases[] = {
        // Arithmetic on Y and X.
        {Operation::Add, kPlain, "3", "2", "5", false},
        {Operation::Subtract, kPlain, "3", "2", "1", false},
        {Operation::Multiply, kPlain, "3", "2", "6", false},
        {Operation::Divide, kPlain, "3", "2", "1.5", false},
        {Operation::Divide, kPlain, "3", "0", "Div 0", true},
        {Operation::Divide, kPlain, "3", "-0", "Div 0", true},
        {Operation::Reciprocal, kPlain, "", "4", "0.25", false},
        {Operation::Reciprocal, kPlain, "", "0", "Div 0", true},
        // In HEX the operands and the result pass through the 32-bit conversions.
        {Operation::Add, kPlain, "FFFFFFFF", "1", "80000000", false, Radix::Hex},
        {Operation::Subtract, kPlain, "0", "5", "FFFFFFFB", false, Radix::Hex},
        {Operation::Divide, kPlain, "10", "0", "Div 0", true, Radix::Bin},
        // Factorial of X truncated toward zero, of |t| for a negative X.
        {Operation::Factorial, kPlain, "", "5.9", "120", false},
        {Operation::Factorial, kPlain, "", "-4", "24", false},
        {Operation::Factorial, kPlain, "", "0", "1", false},
        {Operation::Factorial, kPlain, "", "-1.5", "1", false},
        {Operation::Factorial, kPlain, "", "170", "7.257415615307994e+306", false},
        {Operation::Factorial, kPlain, "", "170.9", "7.257415615307994e+306", false},
        {Operation::Factorial, kPlain, "", "171", "TooBigX", true},
        {Operation::Factorial, kPlain, "", "1e300", "TooBigX", true},
        {Operation::Factorial, kPlain, "", "-171", "inf", false},
        {Operation::Factorial, kPlain, "", "-1e300", "inf", false},
        // Circular functions: degrees are converted before the function.
        {Operation::Sin, kPlain, "", "30", "0.4999999999999999", false},
        {Operation::Cos, kPlain, "", "90", "6.123233995736766e-017", false},
        {Operation::Tan, kPlain, "", "45", "0.9999999999999999", false},
        {Operation::Sin, kRadians, "", "1.5707963267948966", "1", false},
        // ... and before the hyperbolic ones: sinh(pi/2).
        {Operation::Sin, kHyp, "", "90", "2.301298902307295", false},
        {Operation::Cos, kHyp, "", "0", "1", false},
        // Inverse functions give degrees unless radians are chosen.
        {Operation::Sin, kInv, "", "1", "90", false},
        {Operation::Sin, kInv, "", "1.5", ">1", true},
        {Operation::Sin, kInv, "", "-1.0000001", ">1", true},
        {Operation::Cos, kInv, "", "-1.5", ">1", true},
        {Operation::Cos, kInv, "", "0", "90", false},
        {Operation::Cos, kInv, "", "-1", "180", false},
        {Operation::Tan, kInv, "", "1", "45", false},
        {Operation::Tan, kInv, "", "1e300", "90", false},
        {Operation::Sin, kInvRadians, "", "1", "1.570796326794897", false},
        // Inverse hyperbolic functions, with no angle conversion.
        {Operation::Sin, kInvHyp, "", "0", "0", false},
        {Operation::Cos, kInvHyp, "", "0.5", "|x| mast be >1", true},
        {Operation::Cos, kInvHyp, "", "-0.5", "|x| mast be >1", true},
        {Operation::Cos, kInvHyp, "", "1", "0", false},
        {Operation::Cos, kInvHyp, "", "-1", kNaN, false},
        {Operation::Cos, kInvHyp, "", "-2", kNaN, false},
        {Operation::Tan, kInvHyp, "", "1", "|x| mast be <1", true},
        {Operation::Tan, kInvHyp, "", "-1", "|x| mast be <1", true},
        {Operation::Tan, kInvHyp, "", "0", "0", false},
        // Logarithms and their inverses.
        {Operation::Ln, kPlain, "", "0", "NotPozitive", true},
        {Operation::Ln, kPlain, "", "-1", "NotPozitive", true},
        {Operation::Log, kPlain, "", "-1", "NotPozitive", true},
        {Operation::Log, kPlain, "", "0", "NotPozitive", true},
        {Operation::Ln, kPlain, "", "1", "0", false},
        {Operation::Log, kPlain, "", "1000", "3", false},
        {Operation::Ln, kInv, "", "1", "2.718281828459045", false},
        {Operation::Ln, kInv, "", "-1000", "0", false},
        {Operation::Log, kInv, "", "-2", "0.01", false},
        // Powers and roots: X is the base.
        {Operation::Power, kPlain, "10", "2", "1024", false},
        {Operation::Power, kInv, "3", "27", "3", false},
        {Operation::Power, kInv, "0", "27", "Divide 0", true},
        {Operation::Cube, kPlain, "", "2", "8", false},
        {Operation::Cube, kInv, "", "27", "3", false},
        {Operation::Cube, kInv, "", "-8", kNaN, false},
        {Operation::Square, kPlain, "", "-3", "9", false},
        {Operation::Square, kInv, "", "16", "4", false},
        {Operation::Square, kInv, "", "-4", kNaN, false},
    };
    // Each row takes the full path from text to text: parse both operands, apply the operation,
    // format Z. The ASSERT lines end the whole test at an operand that does not parse, so later
    // rows are then not run, while a failed EXPECT lets the loop go on.
    for (const Case& c : cases) {
        std::string yText = c.y, xText = c.x;
        double x = 0, y = 0;
        ASSERT_EQ(qv::calc::parseRegister(xText, c.radix, &x), "") << c.x;
        // The empty Y of a one-operand row goes through the parser too, so an empty register text
        // has to be accepted without a message.
        ASSERT_EQ(qv::calc::parseRegister(yText, c.radix, &y), "") << c.y;
        // X is passed before Y, the reverse of the order in Case. Divide with Y "3" and X "2" must
        // give 3 / 2 = 1.5, and Power with Y "10" and X "2" must give 2^10 = 1024; exchanged
        // arguments would fail both.
        const qv::calc::OperationResult r = qv::calc::applyOperation(c.op, x, y, c.variant);
        // The label leaves out the angle unit and the radix. The inverse sine of 1 is listed in
        // degrees and in radians under the same label, and only the expected text, 90 or
        // 1.570796326794897, tells the two rows apart in a failure.
        const std::string label = std::string("op ") + std::to_string(static_cast<int>(c.op)) + " inv " +
                                  std::to_string(c.variant.inverse) + " hyp " + std::to_string(c.variant.hyperbolic) +
                                  " y=" + c.y + " x=" + c.x;
        if (c.refused) {
            // A refusal is checked by its exact text as well as by ok(), because similar cases use
            // different wording: "Div 0" for a division, "Divide 0" for a root of degree 0. The
            // value of z is not looked at here.
            EXPECT_EQ(r.message, c.expected) << label;
            EXPECT_FALSE(r.ok()) << label;
        } else if (std::string(c.expected) == kNaN) {
            EXPECT_TRUE(r.ok()) << label << ": " << r.message;
            // NaN compares unequal even to itself, so the result is tested with isnan instead of
            // against an expected value or text.
            EXPECT_TRUE(std::isnan(r.z)) << label << ": " << r.z;
        } else {
            EXPECT_TRUE(r.ok()) << label << ": " << r.message;
            // Comparing text at precision 16 fixes the rounding and the notation along with the
            // value. The angle 1.5707963267948966 comes out as 1.570796326794897, and a small
            // result is expected with a three-digit exponent, as in e-017.
            EXPECT_EQ(qv::calc::formatRegister(r.z, c.radix, 16), c.expected) << label;
        }
    }
}

// Covers the two conversion functions on their own, without applyOperation. Zero and negative
// angles are included, so the sign has to survive the conversion.
TEST(CalcOperations, AngleUnitChangeConvertsX) {
    const struct {
        AngleUnit to;
        const char* x;
        const char* converted;
    } cases[] = {
        {AngleUnit::Radians, "180", "3.141592653589793"},
        {AngleUnit::Radians, "90", "1.570796326794897"},
        {AngleUnit::Radians, "-45", "-0.7853981633974483"},
        {AngleUnit::Radians, "0", "0"},
        {AngleUnit::Degrees, "3.141592653589793", "180"},
        {AngleUnit::Degrees, "-1.5707963267948966", "-90"},
        {AngleUnit::Degrees, "1", "57.29577951308232"},
    };
    for (const auto& c : cases) {
        std::string text = c.x;
        double x = 0;
        ASSERT_EQ(qv::calc::parseRegister(text, Radix::Dec, &x), "");
        // The field to names the unit being switched to, so Radians selects the conversion from
        // degrees. For example, "180" with Radians gives 3.141592653589793, and that same text
        // with Degrees gives 180 back.
        const double converted =
            c.to == AngleUnit::Radians ? qv::calc::degreesToRadians(x) : qv::calc::radiansToDegrees(x);
        EXPECT_EQ(qv::calc::formatRegister(converted, Radix::Dec, 16), c.converted) << c.x;
    }
}

}  // namespace
