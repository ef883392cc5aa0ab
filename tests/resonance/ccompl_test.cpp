/*
 * Compares the complex arithmetic of Ccompl with std::complex over a grid of operands, and with
 * hand-written results where zero or the quadrant matters. Division reports success through its
 * return value and delivers the quotient through an output argument, so those tests check both.
 * The last test joins Div and Arg, as a phase taken from a voltage ratio does.
 */
#include "resonance/ccompl.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>

namespace {

using qv::resonance::Ccompl;
using qv::resonance::ComplexPair;

const double kPi = 3.141592653589793;

std::complex<double> toStd(ComplexPair z) { return {z.re, z.im}; }

// Used as both left and right operand, so all ordered pairs occur, including a value with itself.
// The set mixes signs, purely real and imaginary values, very unequal parts and zero.
const ComplexPair kOperands[] = {
    {3, 4}, {-1.5, 2}, {0, -7}, {1e-3, 1e3}, {-2, -0.25}, {5, 0}, {0, 0},
};

TEST(CcomplTest, AddSubMulFollowComplexArithmetic) {
    Ccompl c;
    for (ComplexPair a : kOperands) {
        for (ComplexPair b : kOperands) {
            SCOPED_TRACE(testing::Message() << "(" << a.re << "," << a.im << ") with (" << b.re << "," << b.im << ")");
            const std::complex<double> sum = toStd(a) + toStd(b);
            const std::complex<double> difference = toStd(a) - toStd(b);
            const std::complex<double> product = toStd(a) * toStd(b);
            ComplexPair r = c.Add(a, b);
            EXPECT_DOUBLE_EQ(r.re, sum.real());
            EXPECT_DOUBLE_EQ(r.im, sum.imag());
            r = c.Sub(a, b);
            EXPECT_DOUBLE_EQ(r.re, difference.real());
            EXPECT_DOUBLE_EQ(r.im, difference.imag());
            r = c.Mul(a, b);
            // The tolerance grows with the modulus, and the added 1 keeps it above zero when the
            // product is 0.
            EXPECT_NEAR(r.re, product.real(), 1e-12 * (1 + std::abs(product)));
            EXPECT_NEAR(r.im, product.imag(), 1e-12 * (1 + std::abs(product)));
        }
    }
}

TEST(CcomplTest, DivisionByNonZeroFollowsComplexArithmetic) {
    Ccompl c;
    for (ComplexPair a : kOperands) {
        for (ComplexPair b : kOperands) {
            // A zero divisor has a different contract, tested separately below.
            if (b.re == 0 && b.im == 0) continue;
            SCOPED_TRACE(testing::Message() << "(" << a.re << "," << a.im << ") / (" << b.re << "," << b.im << ")");
            const std::complex<double> q = toStd(a) / toStd(b);
            // Preset to a value that is not a quotient of these operands, so an output left
            // unwritten fails the checks.
            ComplexPair out{99, 99};
            EXPECT_TRUE(c.Div(a, b, out));
            EXPECT_NEAR(out.re, q.real(), 1e-12 * (1 + std::abs(q)));
            EXPECT_NEAR(out.im, q.imag(), 1e-12 * (1 + std::abs(q)));
        }
    }
}

TEST(CcomplTest, DivisionByZeroFailsWithZeroResult) {
    Ccompl c;
    const struct {
        ComplexPair a, b;
        bool ok;
    } cases[] = {
        {{3, 4}, {0, 0}, false},   // any dividend over 0 + 0i
        {{0, 0}, {0, 0}, false},
        {{0, 0}, {-0.0, -0.0}, false},
        {{0, 0}, {2, -3}, true},   // 0 + 0i over a non-zero value is 0 + 0i
    };
    for (const auto& t : cases) {
        // The preset must be overwritten in the failing cases as well: a refused division leaves 0
        // + 0i, not the caller's old value.
        ComplexPair out{7, -7};
        EXPECT_EQ(c.Div(t.a, t.b, out), t.ok);
        EXPECT_EQ(out.re, 0);
        EXPECT_EQ(out.im, 0);
    }
}

TEST(CcomplTest, AbsIsTheModulus) {
    Ccompl c;
    const struct {
        ComplexPair z;
        double expected;
    } cases[] = {
        {{3, 4}, 5}, {{-3, 4}, 5}, {{0, -2}, 2}, {{-7, 0}, 7}, {{0, 0}, 0}, {{1, 1}, std::sqrt(2.0)},
    };
    for (const auto& t : cases) EXPECT_DOUBLE_EQ(c.Abs(t.z), t.expected) << t.z.re << " " << t.z.im;
}

TEST(CcomplTest, ArgCoversAllFourQuadrants) {
    Ccompl c;
    const struct {
        ComplexPair z;
        double radians;
        double degrees;
    } cases[] = {
        {{1, 0}, 0, 0},
        {{1, 1}, kPi / 4, 45},
        {{-1, 1}, 3 * kPi / 4, 135},     // second quadrant, not the arctangent of the ratio
        {{-1, 0}, kPi, 180},
        {{-1, -1}, -3 * kPi / 4, -135},  // third quadrant
        {{1, -1}, -kPi / 4, -45},
        {{0, 2}, kPi / 2, 90},
        {{0, -2}, -kPi / 2, -90},
        {{0, 0}, 0, 0},
        {{-0.0, -0.0}, 0, 0},            // signed zeros are still the origin
        {{-1e-300, 1}, kPi / 2, 90},
        {{-2, 1e-9}, kPi - 5e-10, 180 - 5e-10 * 180 / kPi},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(testing::Message() << t.z.re << " " << t.z.im);
        EXPECT_NEAR(c.Arg(t.z, false), t.radians, 1e-15);
        EXPECT_NEAR(c.Arg(t.z, true), t.degrees, 1e-12);
    }
}

TEST(CcomplTest, ArgOfADividedPhaseKeepsTurningPastMinusNinety) {
    // A voltage ratio Z3 / Z whose phase runs from -80 to -100 degrees must not
    // jump by 180 degrees on the way.
    Ccompl c;
    // The steps -80, -85, -90, -95 and -100 are exact in a double, so the last one is included.
    for (double degrees = -80; degrees >= -100; degrees -= 5) {
        const double radians = degrees * kPi / 180;
        ComplexPair ratio;
        ASSERT_TRUE(c.Div({std::cos(radians), std::sin(radians)}, {2, 0}, ratio));
        // Past -90 degrees both parts are negative. The arctangent of their ratio alone would give
        // 80 instead of -100, so the signs of both parts have to be used. The divisor 2 changes
        // the modulus and not the phase.
        EXPECT_NEAR(c.Arg(ratio, true), degrees, 1e-9);
    }
}

}  // namespace
