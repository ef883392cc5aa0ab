/*
 * Pins the exact text that number formatting yields: exponents of at least three digits, printf's
 * own rounding and style, and a decimal point whatever the locale. Expected text comes from
 * literal tables or, for the wide sweeps, from snprintf passed through widenExponent, which has
 * literal checks of its own. The locale is process-wide state: the snprintf comparisons count on
 * "C", so the test that switches it puts the saved one back at its end.
 */
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

#include <gtest/gtest.h>

#include "core/text_format.h"
#include "core/text_parse.h"

using namespace qv;

// Padding is counted after the exponent is widened: 1.5e-7 under "%10.4g" becomes "1.5e-007", 8
// characters, so two spaces go in front. Padding first would give 11 characters. Zero padding goes
// after the sign, as in "-01.5e-007". 12345.0 to four digits is an exact tie and goes to the even
// digit, 1.234.
TEST(Format, ExponentHasThreeDigitsAndWidthAppliesToFinishedText) {
    struct Case { std::string actual, expected; };
    const Case cases[] = {
        {format("%.1g", 1e20), "1e+020"},
        {format("%.2G", 1.5e-7), "1.5E-007"},
        {format("%8.2g", 166.0), "1.7e+002"},
        {format("%10.4g", 1.5e-7), "  1.5e-007"},
        {format("%10.4g", 12345.0), "1.234e+004"},
        {format("%-10.4g|", 0.5), "0.5       |"},
        {format("%e", 1.0), "1.000000e+000"},
        {format("%.3e", -2.5e123), "-2.500e+123"},
        {format("%.16g", 3.141592653589793), "3.141592653589793"},
        {format("%.*g", 16, 7.257415615307994e306), "7.257415615307994e+306"},
        {format("%16f", 0.0), "        0.000000"},
        {format("%2d", 5), " 5"},
        {format("%X", 0xFFFFFFFBu), "FFFFFFFB"},
        {format("%o", 8u), "10"},
        {format("%s=%d", "n", 3), "n=3"},
        {format("Freq%s\tPhase%s\n", "(Hz)", "(Rad)"), "Freq(Hz)\tPhase(Rad)\n"},
        {format("%.6g\t%.6g", 0.70710678, 2.5), "0.707107\t2.5"},
        {format("%010.3g", -1.5e-7), "-01.5e-007"},
        {format("%012.3g", -1.5e-7), "-0001.5e-007"},
        {format("100%%"), "100%"},
        {formatG(-0.0, 16), "-0"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected);
}

// The float conversions are made without printf where they can be; every
// digit, rounding and choice of style must still be printf's own.
std::string printfReference(const char* conversion, double value) {
    // The longest result is "%.40f" of -1.797e308: a sign, 309 digits, the point and 40 decimals,
    // 351 characters.
    char text[512];
    std::snprintf(text, sizeof text, conversion, value);  // the test runs in the "C" locale
    // Widening after snprintf is sound only while the conversions passed in have no width, since
    // padding would already be in the text.
    return widenExponent(text);
}

TEST(Format, FloatConversionsMatchPrintfDigitForDigit) {
    // Chosen for edges: exact ties (2.5 under "%.0f" gives 2), subnormals, signed zero, and values
    // whose rounding changes the style, such as 999999.5, which "%g" turns into 1e+006.
    const double values[] = {
        0.0, -0.0, 1.0, -1.0, 0.5, 1.5, 2.5, 0.125, 0.70710678, 2.5e-5, 1e-4, 9.99995e-5, 0.0001, 99999.95,
        999999.5, 9999995.0, 1e15, 1e16, 1e17, 123456789012345678.0, 1.0 / 3, 2.0 / 3, 0.1, 0.2, 0.3,
        1.7976931348623157e308, -1.7976931348623157e308, 2.2250738585072014e-308, 4.9e-324, 1e-320,
        1.0000005, 1.00000049999999, 9.9999995, 9.99999949999, 0.000123456789, 5e-7, 3.14159265358979,
        8.5, 9.5, 0.05, 0.15, 0.25, 0.35, 1e22, 1e23, 5e-324 * 3, 6.02214076e23, 1.602176634e-19,
    };
    const char* const conversions[] = {"%.0g", "%.1g", "%.2g", "%.6g", "%g", "%.10g", "%.15g", "%.16g",
                                       "%.17g", "%.40g", "%.6G", "%.0e", "%.3e", "%e", "%.17E", "%.0f",
                                       "%.2f", "%f", "%.15f", "%.40f", "%F"};
    for (double v : values)
        for (const char* conversion : conversions)
            EXPECT_EQ(format(conversion, v), printfReference(conversion, v)) << conversion << " of " << v;
    // Doubles from every part of the range, from random bit patterns (a fixed
    // seed, so a failure repeats).
    unsigned long long bits = 0x9E3779B97F4A7C15ull;
    // Each xorshift step is reversible, so a nonzero seed never falls to zero and sticks there.
    for (int i = 0; i < 20000; ++i) {
        bits ^= bits << 13;
        bits ^= bits >> 7;
        bits ^= bits << 17;
        double v;
        std::memcpy(&v, &bits, sizeof v);
        // An exponent field of all ones is an infinity or a NaN, which this comparison leaves out.
        if (!std::isfinite(v)) continue;
        // ASSERT ends the test at the first mismatch, and the printed bits are enough to rebuild
        // the value.
        for (const char* conversion : {"%.6g", "%.15g", "%.4g", "%.3e", "%.2f"})
            ASSERT_EQ(format(conversion, v), printfReference(conversion, v)) << conversion << " of bits " << bits;
    }
}

TEST(Format, WidenExponentLeavesOtherTextAlone) {
    EXPECT_EQ(widenExponent("1e+20"), "1e+020");
    EXPECT_EQ(widenExponent("-1.5E-7"), "-1.5E-007");
    EXPECT_EQ(widenExponent("1e+300"), "1e+300");
    EXPECT_EQ(widenExponent("inf"), "inf");
    EXPECT_EQ(widenExponent("12"), "12");
}

// A desktop locale with a decimal comma must not change any conversion.
TEST(Format, DecimalCommaLocaleChangesNothing) {
    const char* previous = std::setlocale(LC_ALL, nullptr);
    // Copied because a later setlocale call may overwrite the string behind the returned pointer.
    std::string saved = previous ? previous : "C";
    bool haveLocale = std::setlocale(LC_ALL, "de_DE.UTF-8") || std::setlocale(LC_ALL, "ru_RU.UTF-8");
    ASSERT_TRUE(haveLocale) << "a decimal-comma locale must be installed (locales-all)";
    char probe[32];
    std::snprintf(probe, sizeof probe, "%g", 0.5);
    // Without this probe the checks below could pass under a locale that still writes a point.
    ASSERT_STREQ(probe, "0,5") << "the locale in force must really use a decimal comma";
    EXPECT_EQ(format("%.4g", 0.5), "0.5");
    EXPECT_EQ(formatG(1234.5678, 6), "1234.57");
    EXPECT_DOUBLE_EQ(readDouble("0.5"), 0.5);
    // A reader that followed the locale would return 0.5 here.
    EXPECT_EQ(readDouble("0,5"), 0.0);
    ASSERT_TRUE(parseWholeDouble("2.25").has_value());
    EXPECT_DOUBLE_EQ(*parseWholeDouble("2.25"), 2.25);
    EXPECT_FALSE(parseWholeDouble("2,25").has_value());
    std::setlocale(LC_ALL, saved.c_str());
}

TEST(Format, SingleDoubleFormatsAreAppliedOthersFallBackToFifteenDigits) {
    struct Case {
        const char* fmt;
        double value;
        const char* expected;
    };
    const Case cases[] = {
        {"%10.4g", 0.02228, "   0.02228"},
        {"%1.4g сек", 1.0, "1 сек"},
        {"%.4f", -16.80214, "-16.8021"},
        {"%0.4g", 1591549.43, "1.592e+006"},
        {"%lf", 0.5, "0.500000"},
        {"%%%.1e%%", 2.5e-7, "%2.5e-007%"},
        // Not one double conversion: never handed to printf.
        {"%d", 3.5, "3.5"},
        {"%s", 3.5, "3.5"},
        {"%g %g", 3.5, "3.5"},
        {"%*g", 3.5, "3.5"},
        {"%.*g", 3.5, "3.5"},
        {"%Lg", 3.5, "3.5"},
        {"no conversion", 3.5, "3.5"},
        {"%", 3.5, "3.5"},
        {"", 1.0 / 3, "0.333333333333333"},
    };
    for (const Case& c : cases) EXPECT_EQ(formatDouble(c.fmt, c.value), c.expected) << c.fmt;
    EXPECT_EQ(formatDouble(nullptr, 2.0), "2");
}
