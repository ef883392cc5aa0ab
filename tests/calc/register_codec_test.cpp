// Register texts read and written in the four radixes.

#include "calc/register_codec.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using namespace qv::calc;

TEST(RegisterCodec, ReadsEveryRadix) {
    struct Case {
        int radix;
        std::string text;
        double value;
    };
    const Case cases[] = {
        {kRadixHex, "-1", 4294967295.0},  {kRadixHex, "12G", 18},        {kRadixHex, "", 0},
        {kRadixHex, "0x1f", 31},          {kRadixHex, " ff", 255},       {kRadixHex, "100000001", 1},
        {kRadixOct, "17", 15},            {kRadixOct, "-1", 4294967295.0}, {kRadixOct, "8", 0},
        {kRadixDec, "1.5e2abc", 150},     {kRadixDec, "abc", 0},         {kRadixDec, " -2.5", -2.5},
        {kRadixBin, "101", 5},            {kRadixBin, "", 0},            {kRadixBin, std::string(32, '1'), 4294967295.0},
        {kRadixBin, "0001", 1},           {kRadixBin, "\t 110 \n", 6},
    };
    for (const Case& c : cases) {
        std::string text = c.text;
        double value = -123;
        EXPECT_EQ(parseRegister(text, c.radix, &value), "") << c.text;
        EXPECT_EQ(value, c.value) << c.radix << " " << c.text;
    }
}

TEST(RegisterCodec, BinaryTextIsTrimmedOrRefused) {
    struct Case {
        std::string text;
        std::string trimmed;
        std::string message;
    };
    const Case cases[] = {
        {" 101 ", "101", ""},
        {"  " + std::string(32, '0') + "\t", std::string(32, '0'), ""},
        {std::string(33, '0'), std::string(33, '0'), "Too long string"},
        {"102", "102", "ErrorSymbol"},
        {"1 1", "1 1", "ErrorSymbol"},
        {"abc", "abc", "ErrorSymbol"},
        {std::string(33, 'x'), std::string(33, 'x'), "Too long string"},  // length is checked first
    };
    for (const Case& c : cases) {
        std::string text = c.text;
        double value = 0;
        EXPECT_EQ(parseRegister(text, kRadixBin, &value), c.message) << c.text;
        EXPECT_EQ(text, c.trimmed);
    }
}

TEST(RegisterCodec, WritesEveryRadix) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double value;
        int radix;
        int precision;
        std::string text;
    };
    const Case cases[] = {
        {4294967295.0, kRadixHex, 16, "80000000"}, {-5, kRadixHex, 16, "FFFFFFFB"},
        {2147483647, kRadixHex, 16, "7FFFFFFF"},   {2147483648.0, kRadixHex, 16, "80000000"},
        {-2147483648.0, kRadixHex, 16, "80000000"}, {-2147483649.0, kRadixHex, 16, "80000000"},
        {-2147483648.9, kRadixHex, 16, "80000000"}, {2.9, kRadixHex, 16, "2"},
        {-2.9, kRadixHex, 16, "FFFFFFFE"},          {255.9, kRadixHex, 16, "FF"},
        {nan, kRadixHex, 16, "80000000"},          {inf, kRadixOct, 16, "20000000000"},
        {-inf, kRadixBin, 16, "10000000000000000000000000000000"},
        {1e300, kRadixHex, 16, "80000000"},        {8, kRadixOct, 16, "10"},
        {-1, kRadixOct, 16, "37777777777"},        {0, kRadixBin, 16, std::string(32, '0')},
        {0.7, kRadixBin, 16, std::string(32, '0')}, {5, kRadixBin, 16, "101"},
        {-1, kRadixBin, 16, std::string(32, '1')}, {1e20, kRadixDec, 1, "1e+020"},
        {2.9, kRadixDec, 16, "2.9"},               {1.0 / 3, kRadixDec, 3, "0.333"},
        {-0.0, kRadixDec, 16, "-0"},               {123456, kRadixDec, 2, "1.2e+005"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(formatRegister(c.value, c.radix, c.precision), c.text) << c.value << " radix " << c.radix;
}

}  // namespace
