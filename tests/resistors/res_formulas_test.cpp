// The formulas of the resistor tab, called directly: the noise prefixes at
// their boundaries, the triangle and star conversions as inverses, and the
// thermal noise against its physical value.
#include "resistors/res_formulas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

using namespace qv::resistors;

TEST(ResFormulas, NoisePrefixFollowsTheIntegerPartOfTheDecimalLogarithm) {
    struct Case {
        double value;
        const char* voltage;
        const char* current;
    };
    const Case cases[] = {
        {12.5, " 12.50 В", " 12.50 А"},
        {10, " 10.00 В", " 10.00 А"},
        // From 1 up to 10 the integer part is 0: the milli row.
        {9.99, "9990.00 мВ", "9990.00 мА"},
        {5, "5000.00 мВ", "5000.00 мА"},
        {1, "1000.00 мВ", "1000.00 мА"},
        {0.0015, "  1.50 мВ", "  1.50 мА"},
        // An exact power of ten starts the next row down.
        {0.001, "1000.00 мкВ", "1000.00 мкА"},
        {2e-6, "  2.00 мкВ", "  2.00 мкА"},
        {1e-6, "1000.00 нВ", "1000.00 нА"},
        {4.0225e-7, "402.25 нВ", "402.25 нА"},
        {4.0225e-10, "402.25 пВ", "402.25 пА"},
        {1e-12, "1000.00 фВ", "1000.00 фА"},
        {3e-16, "  0.30 фВ", "  0.30 фА"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(noiseText(c.value, NoiseQuantity::Voltage), c.voltage) << c.value;
        EXPECT_EQ(noiseText(c.value, NoiseQuantity::Current), c.current) << c.value;
    }
}

TEST(ResFormulas, NoiseTextOfValuesWithoutAFiniteLogarithm) {
    // log10 of these is infinite or not a number; the prefix is still chosen
    // without converting it to an integer.
    EXPECT_EQ(noiseText(0, NoiseQuantity::Voltage), "  0.00 фВ");
    EXPECT_EQ(noiseText(std::numeric_limits<double>::infinity(), NoiseQuantity::Voltage), "   inf В");
    const std::string nan = noiseText(std::numeric_limits<double>::quiet_NaN(), NoiseQuantity::Current);
    EXPECT_NE(nan.find("nan А"), std::string::npos) << nan;
}

TEST(ResFormulas, ThermalNoiseIsTheJohnsonNoiseWithTheTabsBoltzmannConstant) {
    struct Case {
        double ohms, kelvin, hertz;
    };
    const Case cases[] = {{1000, 293, 1e4}, {1e6, 77, 1}, {50, 300, 1e9}, {1e-3, 4.2, 1e3}};
    for (const Case& c : cases) {
        // U^2 / (4 R df) is k T.
        const double u = noiseVoltage(c.ohms, c.kelvin, c.hertz);
        EXPECT_NEAR(u * u / (4 * c.ohms * c.hertz) / c.kelvin, 1.380622e-23, 1.380622e-23 * 1e-12) << c.ohms;
    }
    // The tab's own example: 1 kOhm at 20 degrees Celsius (293 K) over 10 kHz.
    EXPECT_NEAR(noiseVoltage(1000, 293, 1e4), 4.0225e-7, 0.0001e-7);
}

TEST(ResFormulas, TriangleAndStarAreInverses) {
    const Triple triangles[] = {{10, 20, 30}, {1, 1, 1}, {0.5, 1e6, 33}, {470, 1e3, 2.2e3}};
    for (const Triple& t : triangles) {
        const Triple star = deltaToStar(t);
        const Triple back = starToDelta(star);
        for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(back[i], t[i], 1e-12 * t[i]) << t[0] << " " << t[1] << " " << t[2];
        // Between two terminals the star equals the triangle: the resistor
        // joining them in parallel with the other two in series.
        auto parallel = [](double a, double b) { return a * b / (a + b); };
        EXPECT_NEAR(star[0] + star[1], parallel(t[0], t[1] + t[2]), 1e-12 * t[0]);  // terminals A, B
        EXPECT_NEAR(star[1] + star[2], parallel(t[1], t[0] + t[2]), 1e-12 * t[1]);  // terminals B, C
        EXPECT_NEAR(star[2] + star[0], parallel(t[2], t[0] + t[1]), 1e-12 * t[2]);  // terminals C, A
    }
}

TEST(ResFormulas, ConversionsRefuseWhatTheyCannotDivideBy) {
    EXPECT_EQ(deltaToStar({0, 0, 0}), (Triple{-1, -1, -1}));
    EXPECT_EQ(deltaToStar({5, -10, 2}), (Triple{-1, -1, -1}));
    // Only the triangle resistor whose divisor is not positive is refused: P = 2 + 0 + 0.
    EXPECT_EQ(starToDelta({1, 2, 0}), (Triple{-1, 2, 1}));
    EXPECT_EQ(starToDelta({0, 0, 0}), (Triple{-1, -1, -1}));
    EXPECT_EQ(conductanceOf(0), -1);
    EXPECT_EQ(conductanceOf(-4), -1);
    EXPECT_EQ(conductanceOf(4), 0.25);
}

}  // namespace
