/*
 * Checks how text is turned into numbers, leniently or strictly. The lenient readers take the
 * leading number, ignore what follows and give 0 if there is none; the strict ones accept only a
 * whole field and otherwise return an empty optional. The remaining tests fix what happens outside
 * 32 bits, where the functions differ: scans wrap, truncation gives the minimum and integer
 * reading stops at the nearer limit.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "core/text_parse.h"

using namespace qv;

// An exponent without digits is dropped, so "1e+" reads as 1. Hexadecimal and the words "inf" and
// "nan" are not taken as numbers: "0x1A" stops after its 0.
TEST(Parse, ReadDoubleTakesTheLeadingNumber) {
    struct Case { const char* text; double expected; };
    const Case cases[] = {
        {"12", 12}, {"  -1.5e3xyz", -1500}, {"12abc", 12}, {"abc", 0}, {"", 0},
        {".5", 0.5}, {"5.", 5}, {"1e", 1}, {"1e+", 1}, {"0x1A", 0}, {"inf", 0}, {"nan", 0},
        {"1,5", 1}, {"+7", 7}, {"1E-2", 0.01},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(readDouble(c.text), c.expected) << c.text;
}

TEST(Parse, WholeFieldNumberRefusesTrailingText) {
    EXPECT_EQ(parseWholeDouble(" 1.25 "), 1.25);
    EXPECT_EQ(parseWholeDouble("-3e2"), -300.0);
    // Spaces around a number are allowed, but not inside it or alone. A value too large for a
    // double is refused, not turned into infinity.
    for (const char* bad : {"", "  ", "12abc", "1,5", "abc", ".", "-", "1 2", "1e5x", "inf", "1e309", "-1e400",
                            "179769313486231580793728971405303415079934132710037826936173778980444968292764750946649017977587207096330286416692887910946555547851940402630657488671505820681908902000708383676273854845817711531764475730270069855571366959622842914819860834936475292719074168444365510704342711559699508093042880177904174497792"})
        EXPECT_FALSE(parseWholeDouble(bad).has_value()) << bad;
    // The largest double and a number that underflows are still numbers.
    EXPECT_EQ(parseWholeDouble("1.7976931348623157e308"), 1.7976931348623157e308);
    EXPECT_EQ(parseWholeDouble("-1.7976931348623157e308"), -1.7976931348623157e308);
    EXPECT_EQ(parseWholeDouble("1e-400"), 0.0);
    EXPECT_EQ(parseWholeInteger(" 42 "), 42);
    EXPECT_EQ(parseWholeInteger("-7"), -7);
    // An integer that is too large is refused here, whereas readInt limits it.
    for (const char* bad : {"", "4.5", "12a", "99999999999999999999999"})
        EXPECT_FALSE(parseWholeInteger(bad).has_value()) << bad;
}

// Only the low 32 bits remain: hexadecimal 100000001 becomes 1, and -1 becomes 4294967295.
// Scanning stops at the first digit outside the base, so "789" is 7 in octal.
TEST(Parse, HexAndOctalScansWrapToThirtyTwoBits) {
    struct Case { const char* text; uint32_t hex; uint32_t oct; };
    const Case cases[] = {
        {"-1", 4294967295u, 4294967295u}, {"12G", 0x12, 012}, {"", 0, 0}, {"0x1f", 0x1f, 0},
        {"ffffffff", 0xffffffffu, 0}, {"100000001", 1, 0100000001}, {"  7", 7, 7}, {"789", 0x789, 07},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(scanHex32(c.text), c.hex) << c.text;
        EXPECT_EQ(scanOct32(c.text), c.oct) << c.text;
    }
}

// The fraction is dropped before the range matters: 2147483647.9 still fits. Values too large, too
// small or not a number all give INT32_MIN, so that result alone does not tell a real minimum from
// a failure.
TEST(Parse, TruncationToInt32SaturatesAtTheMinimum) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case { double value; int32_t expected; };
    const Case cases[] = {
        {2.9, 2}, {-2.9, -2}, {-5, -5}, {2147483647.0, 2147483647}, {2147483647.9, 2147483647},
        {2147483648.0, INT32_MIN}, {4294967295.0, INT32_MIN}, {-2147483648.0, INT32_MIN},
        {-2147483648.9, INT32_MIN}, {-2147483649.0, INT32_MIN}, {nan, INT32_MIN}, {inf, INT32_MIN}, {-inf, INT32_MIN},
    };
    for (const Case& c : cases) EXPECT_EQ(truncateToInt32(c.value), c.expected) << c.value;
}

TEST(Parse, ReadIntSaturates) {
    EXPECT_EQ(readInt(" -12x"), -12);
    EXPECT_EQ(readInt(""), 0);
    // Limits to the nearer end, unlike truncateToInt32, which gives INT32_MIN even for large
    // positive values.
    EXPECT_EQ(readInt("99999999999999"), INT32_MAX);
    EXPECT_EQ(readInt("-99999999999999"), INT32_MIN);
}
