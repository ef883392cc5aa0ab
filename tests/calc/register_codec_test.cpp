// Register texts read and written in the four radixes.

#include "calc/register_codec.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using namespace qv::calc;

// Runs tables of texts through parseRegister and of numbers through formatRegister in HEX, OCT,
// BIN and DEC. Reading returns a message, empty on success, stores the number through a pointer
// and may change the text it is given, so each case works on a copy. The two directions are not
// inverses outside DEC: HEX "-1" reads as 4294967295, but writing 4294967295 in HEX gives
// "80000000", because writing goes through the signed 32-bit range.
TEST(RegisterCodec, ReadsEveryRadix) {
    struct Case {
        Radix radix;
        std::string text;
        double value;
    };
    // Reading stops at the first character that is no digit of the radix: HEX "12G" gives 0x12 =
    // 18, and OCT "8" has no digit at all and gives 0. HEX "100000001" keeps its low 32 bits,
    // which leaves 1.
    const Case cases[] = {
        {Radix::Hex, "-1", 4294967295.0},  {Radix::Hex, "12G", 18},        {Radix::Hex, "", 0},
        {Radix::Hex, "0x1f", 31},          {Radix::Hex, " ff", 255},       {Radix::Hex, "100000001", 1},
        {Radix::Oct, "17", 15},            {Radix::Oct, "-1", 4294967295.0}, {Radix::Oct, "8", 0},
        {Radix::Dec, "1.5e2abc", 150},     {Radix::Dec, "abc", 0},         {Radix::Dec, " -2.5", -2.5},
        {Radix::Bin, "101", 5},            {Radix::Bin, "", 0},            {Radix::Bin, std::string(32, '1'), 4294967295.0},
        {Radix::Bin, "0001", 1},           {Radix::Bin, "\t 110 \n", 6},
    };
    for (const Case& c : cases) {
        std::string text = c.text;
        // No case expects -123, so a parser that leaves the value unwritten is caught, even where
        // the right answer is 0.
        double value = -123;
        EXPECT_EQ(parseRegister(text, c.radix, &value), "") << c.text;
        EXPECT_EQ(value, c.value) << radixIndex(c.radix) << " " << c.text;
    }
}

// DEC takes the engineer's forms; a text the number reader refuses is read
// as before, up to the first character that is no part of a number, without
// a message. The other radixes read their digits only.
TEST(RegisterCodec, DecimalRegistersTakeTheEngineersForms) {
    const double kPi = 3.141592653589793;
    struct Case {
        Radix radix;
        std::string text;
        double value;
    };
    // A multiplier letter may stand in for the decimal point, so "4k7" is 4.7 * 1000 = 4700, and
    // the Cyrillic letter counts as k too. A refused text falls back as a whole: "4k7x" gives 4,
    // not 4700. 1e309 is beyond a double and reads as infinity.
    const Case cases[] = {
        {Radix::Dec, "4,7", 4.7},
        {Radix::Dec, "1k", 1000},
        {Radix::Dec, "4k7", 4700},
        {Radix::Dec, "100n", 100e-9},
        {Radix::Dec, "2.2u", 2.2e-6},
        {Radix::Dec, "4.7к", 4700},
        {Radix::Dec, "R47", 0.47},
        {Radix::Dec, "2*4k7", 9400},
        {Radix::Dec, "1/(2*pi*1k*100n)", 1 / (2 * kPi * 1e3 * 100e-9)},
        {Radix::Dec, "2^10", 1024},
        // Refused by the reader: read as before.
        {Radix::Dec, "4,7,1", 4},
        {Radix::Dec, "1.2.3", 1.2},
        {Radix::Dec, "4k7x", 4},
        {Radix::Dec, "1e309", HUGE_VAL},
        {Radix::Dec, "", 0},
        {Radix::Dec, "abc", 0},
        // Plain numbers exactly as before.
        {Radix::Dec, "0.1", 0.1},
        {Radix::Dec, "-1.5e-300", -1.5e-300},
        {Radix::Dec, "12e-3", 12e-3},
        // HEX, OCT and BIN are unchanged.
        {Radix::Hex, "4k7", 4},
        {Radix::Hex, "1k", 1},
        {Radix::Oct, "1k", 1},
        {Radix::Oct, "2*3", 2},
    };
    for (const Case& c : cases) {
        std::string text = c.text;
        double value = -123;
        EXPECT_EQ(parseRegister(text, c.radix, &value), "") << c.text;
        // Compared within a few units in the last place, because products and quotients such as
        // the one with pi may round differently. Equal infinities still match.
        EXPECT_DOUBLE_EQ(value, c.value) << radixIndex(c.radix) << " " << c.text;
        // Only BIN trims the caller's text; the radixes in this table must leave it alone.
        EXPECT_EQ(text, c.text);
    }
    // The same forms are an error in BIN, which reports a foreign symbol where HEX and OCT simply
    // stop reading.
    for (const char* text : {"1k", "4,7", "2*3"}) {
        std::string bin = text;
        double value = -123;
        EXPECT_EQ(parseRegister(bin, Radix::Bin, &value), "ErrorSymbol") << text;
    }
}

TEST(RegisterCodec, BinaryTextIsTrimmedOrRefused) {
    struct Case {
        std::string text;
        std::string trimmed;
        std::string message;
    };
    // Outer blanks go first, then the length is limited to 32, then the symbols are checked. The
    // limit counts characters and not value, so 33 zeros are too long. A blank inside, as in "1
    // 1", is a wrong symbol.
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
        EXPECT_EQ(parseRegister(text, Radix::Bin, &value), c.message) << c.text;
        EXPECT_EQ(text, c.trimmed);
    }
}

TEST(RegisterCodec, WritesEveryRadix) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double value;
        Radix radix;
        int precision;
        std::string text;
    };
    // Outside DEC the fraction is cut towards zero, so -2.9 becomes -2, "FFFFFFFE". NaN,
    // infinities and numbers beyond the signed range all give the bit pattern 80000000. BIN writes
    // zero as 32 digits but 5 as just "101". In DEC the precision counts significant digits and
    // the exponent has three: 123456 at 2 gives "1.2e+005".
    const Case cases[] = {
        {4294967295.0, Radix::Hex, 16, "80000000"}, {-5, Radix::Hex, 16, "FFFFFFFB"},
        {2147483647, Radix::Hex, 16, "7FFFFFFF"},   {2147483648.0, Radix::Hex, 16, "80000000"},
        {-2147483648.0, Radix::Hex, 16, "80000000"}, {-2147483649.0, Radix::Hex, 16, "80000000"},
        {-2147483648.9, Radix::Hex, 16, "80000000"}, {2.9, Radix::Hex, 16, "2"},
        {-2.9, Radix::Hex, 16, "FFFFFFFE"},          {255.9, Radix::Hex, 16, "FF"},
        {nan, Radix::Hex, 16, "80000000"},          {inf, Radix::Oct, 16, "20000000000"},
        {-inf, Radix::Bin, 16, "10000000000000000000000000000000"},
        {1e300, Radix::Hex, 16, "80000000"},        {8, Radix::Oct, 16, "10"},
        {-1, Radix::Oct, 16, "37777777777"},        {0, Radix::Bin, 16, std::string(32, '0')},
        {0.7, Radix::Bin, 16, std::string(32, '0')}, {5, Radix::Bin, 16, "101"},
        {-1, Radix::Bin, 16, std::string(32, '1')}, {1e20, Radix::Dec, 1, "1e+020"},
        {2.9, Radix::Dec, 16, "2.9"},               {1.0 / 3, Radix::Dec, 3, "0.333"},
        {-0.0, Radix::Dec, 16, "-0"},               {123456, Radix::Dec, 2, "1.2e+005"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(formatRegister(c.value, c.radix, c.precision), c.text) << c.value << " radix " << radixIndex(c.radix);
}

}  // namespace
