/*
 * Checks how the text of a number field is read: decimal commas, prefixes, letters used as the
 * decimal point, units and small expressions. The result is counted in the field's own display
 * unit, and a text that cannot be read whole gives no value. Fixed cases cover the known forms and
 * the refusals. Random texts then check rules that hold whatever is typed, with parseWholeDouble
 * as the reference for plain numbers. One test installs a text lookup and removes it again.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <string>

#include "core/constants.h"
#include "core/number_reader.h"
#include "core/text_format.h"
#include "core/text_parse.h"
#include "core/translation.h"

using namespace qv;

namespace {

// With no unit the result is the plain number, and a typed unit such as "10Hz" is refused. For the
// decimal units below the last argument is the power of ten: 3 for the kilohm, -9 for the
// nanofarad.
const DisplayUnit kNone = DisplayUnit::none();
const DisplayUnit kOhm = DisplayUnit::decimal(Quantity::Resistance, "Ом", 0);
const DisplayUnit kKiloOhm = DisplayUnit::decimal(Quantity::Resistance, "кОм", 3);
const DisplayUnit kNanoFarad = DisplayUnit::decimal(Quantity::Capacitance, "нФ", -9);
const DisplayUnit kMicroFarad = DisplayUnit::decimal(Quantity::Capacitance, "мкФ", -6);
const DisplayUnit kHertz = DisplayUnit::decimal(Quantity::Frequency, "Гц", 0);
const DisplayUnit kKiloHertz = DisplayUnit::decimal(Quantity::Frequency, "кГц", 3);
const DisplayUnit kMetre = DisplayUnit::decimal(Quantity::Length, "м", 0);
const DisplayUnit kMillimetre = DisplayUnit::decimal(Quantity::Length, "мм", -3);
const DisplayUnit kCentimetre = DisplayUnit::decimal(Quantity::Length, "см", -2);
const DisplayUnit kVolt = DisplayUnit::decimal(Quantity::Voltage, "В", 0);
// A square millimetre is (1e-3)^2 square metres, hence -6 and not -3.
const DisplayUnit kSquareMm = DisplayUnit::decimal(Quantity::Area, "мм²", -6);
const DisplayUnit kMicroSecond = DisplayUnit::decimal(Quantity::Time, "мксек", -6);

}  // namespace

// A bare number counts in the field's unit, while a prefix or a unit makes the value absolute. In
// a kilohm field "4.7" stays 4.7, but "470 Ом" becomes 0.47. The same holds for expressions:
// "2*4k7" is 9400 ohms and gives 9.4, "2*3" stays 6. The letter m depends on the quantity: "2m" is
// 2e-3 in an ohm field, but two metres in a length field.
TEST(NumberReader, ReadsWhatEngineersType) {
    struct Case {
        const char* text;
        const DisplayUnit* unit;
        double value;
    };
    const Case cases[] = {
        // Decimal comma, prefixes (Latin and Cyrillic) and letter-as-point codes.
        {"4,7", &kNone, 4.7},
        {" 4,7 ", &kOhm, 4.7},
        {"100n", &kNone, 100e-9},
        {"2.2u", &kNone, 2.2e-6},
        {"2.2µ", &kNone, 2.2e-6},
        {"1.5M", &kNone, 1.5e6},
        {"4.7к", &kNone, 4700},
        {"10мк", &kNone, 10e-6},
        {"3п", &kNone, 3e-12},
        {"4k7", &kNone, 4700},
        {"4K7", &kNone, 4700},
        {"4к7", &kNone, 4700},
        {"2R2", &kNone, 2.2},
        {"R47", &kNone, 0.47},
        {"4n7", &kNone, 4.7e-9},
        {"1M5", &kNone, 1.5e6},
        {"-4k7", &kNone, -4700},
        {"2,5k", &kNone, 2500},
        // The value is absolute where the field's unit is known.
        {"4k7", &kKiloOhm, 4.7},
        {"4k7", &kOhm, 4700},
        {"4.7", &kKiloOhm, 4.7},
        {"4.7kΩ", &kOhm, 4700},
        {"4.7kOhm", &kOhm, 4700},
        {"4.7 кОм", &kOhm, 4700},
        {"4.7 кОм", &kKiloOhm, 4.7},
        {"470 Ом", &kKiloOhm, 0.47},
        {"47R", &kKiloOhm, 0.047},
        {"2m", &kOhm, 2e-3},
        {"0.1u", &kNanoFarad, 100},
        {"0.1uF", &kNanoFarad, 100},
        {"100nF", &kMicroFarad, 0.1},
        {"100пФ", &kNanoFarad, 0.1},
        {"10kHz", &kHertz, 10000},
        {"10кГц", &kKiloHertz, 10},
        {"2m", &kMetre, 2},
        {"2m", &kMillimetre, 2000},
        {"2mm", &kMetre, 0.002},
        {"2мм", &kCentimetre, 0.2},
        {"5см", &kCentimetre, 5},
        {"2м", &kMillimetre, 2000},
        {"3.3V", &kVolt, 3.3},
        {"0.5мм²", &kSquareMm, 0.5},
        {"12 мксек", &kMicroSecond, 12},
        {"12мс", &kMicroSecond, 12000},
        // Arithmetic.
        {"2*4k7", &kNone, 9400},
        {"2*4k7", &kKiloOhm, 9.4},
        {"2*3", &kKiloOhm, 6},
        {"(1+2)^2", &kNone, 9},
        {"pi", &kNone, kPi},
        {"2*π", &kNone, 2 * kPi},
        {"10 − 4", &kNone, 6},
        {"3×2", &kNone, 6},
        {"-(2)", &kNone, -2},
        {"1/(2*pi*1k*100n)", &kHertz, 1 / (2 * kPi * 1e3 * 100e-9)},
        {"1/(2*pi*1k*100n)", &kKiloHertz, 1 / (2 * kPi * 1e3 * 100e-9) / 1e3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<double> v = readNumberField(c.text, *c.unit);
        ASSERT_TRUE(v.has_value());
        // The tolerance is relative, a few units in the last place of a double, because the values
        // span many powers of ten. A zero in the table would demand an exact match.
        EXPECT_NEAR(*v, c.value, std::fabs(c.value) * 1e-15);
    }
}

// The RL tab labels the henry "G" (its units are "uG", "mG", "G"): typed
// after a value in any inductance field, "G" is the henry with or without a
// prefix, as "H" and "Гн" are.
TEST(NumberReader, TheHenryMayBeTypedAsG) {
    // In an inductance field a lone "G" is the unit and not the prefix giga: "5G" in a millihenry
    // field is 5 henries, so 5000. In "2mG" the m is the prefix, and 2e-3 H over 1e-6 gives 2000.
    const DisplayUnit microG = DisplayUnit::decimal(Quantity::Inductance, "uG", -6);
    const DisplayUnit milliHenry = DisplayUnit::decimal(Quantity::Inductance, "мГн", -3);
    const DisplayUnit henryG = DisplayUnit::decimal(Quantity::Inductance, "G", 0);
    struct Case {
        const char* text;
        const DisplayUnit* unit;
        double value;
    };
    const Case cases[] = {
        {"2mG", &microG, 2000},   {"1G", &microG, 1e6},       {"3uG", &milliHenry, 0.003},
        {"5G", &milliHenry, 5000}, {"4.7mG", &henryG, 0.0047}, {"2H", &henryG, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<double> v = readNumberField(c.text, *c.unit);
        ASSERT_TRUE(v.has_value());
        EXPECT_NEAR(*v, c.value, std::fabs(c.value) * 1e-12);
    }
}

// A field's own unit is read as its label shows it in the language shown as
// well as under its source name: the wire temperature's "С" is "°C" in
// English, and "20°C" is what an English user types after reading the label.
std::string celsiusInEnglish(const char* source) { return std::strcmp(source, "С") == 0 ? "°C" : source; }

TEST(NumberReader, AFieldsOwnUnitIsReadAsItsLabelShowsIt) {
    const DisplayUnit celsius = DisplayUnit::scaled(Quantity::Other, "С", 1);
    EXPECT_EQ(readNumberField("20С", celsius), 20);
    // Before the lookup is installed the label reads "С", so "°C" is not yet a name of this unit.
    EXPECT_FALSE(readNumberField("20°C", celsius).has_value());
    qv::setTextLookup(&celsiusInEnglish);
    EXPECT_EQ(readNumberField("20°C", celsius), 20);
    EXPECT_EQ(readNumberField("20 °C", celsius), 20);
    // The source name stays readable while the translated label is shown.
    EXPECT_EQ(readNumberField("20С", celsius), 20);
    EXPECT_FALSE(readNumberField("20°F", celsius).has_value());
    // The lookup outlives the test unless it is removed, and would change what later tests read.
    qv::setTextLookup(nullptr);
}

// These comparisons are exact, unlike those with a tolerance above. For "4k7" in kilohms the
// prefix and the unit cancel to 10^0, so 4.7 is not scaled at all. For "22n" in microfarads the
// power is -9 + 6 = -3, and one division by 1000 gives the double nearest to 0.022.
TEST(NumberReader, ARemainingPrefixConvertsExactly) {
    // A prefix into the display unit is one exact power of ten: no rounding error.
    EXPECT_EQ(readNumberField("4k7", kKiloOhm), 4.7);
    EXPECT_EQ(readNumberField("0.1u", kNanoFarad), 100);
    EXPECT_EQ(readNumberField("4.7 кОм", kKiloOhm), 4.7);
    EXPECT_EQ(readNumberField("22n", kMicroFarad), 0.022);
}

// A refusal has several causes here: a second decimal mark, a value beyond the range of double
// (1e309, 2^2000), a result that is no real number ((-8)^(1/3)), a unit of another quantity
// (farads in an ohm field), missing multiplication signs ("2pi") and broken UTF-8. Nothing is read
// up to the first bad character: "12abc" does not give 12.
TEST(NumberReader, RefusesWhatItCannotReadWhole) {
    struct Case {
        const char* text;
        const DisplayUnit* unit;
    };
    const Case cases[] = {
        {"", &kNone},          {"   ", &kNone},        {"abc", &kNone},      {"1.2.3", &kNone},
        {"4,7,1", &kNone},     {"1,5.2", &kNone},      {"1e309", &kNone},    {"-1e400", &kNone},
        {"inf", &kNone},       {"nan", &kNone},        {"1/0", &kNone},      {"12abc", &kNone},
        {"4k7x", &kNone},      {"4kk7", &kNone},       {"4c7", &kNone},      {"2c", &kOhm},
        {"100nF", &kOhm},      {"10Hz", &kNone},       {"2 pi", &kNone},     {"2pi", &kNone},
        {"sin(1)", &kNone},    {"1,", &kNone},         {",5", &kNone},       {"(1", &kNone},
        {"1)", &kNone},        {"*", &kNone},          {"-", &kNone},        {"2^2000", &kNone},
        {"(-8)^(1/3)", &kNone}, {"1e", &kNone},        {"4 k7", &kNone},     {"1;2", &kNone},
        {"1<2", &kNone},       {"\xff", &kNone},       {"4\xd0", &kNone},    {"x=1", &kNone},
        {"_pi", &kNone},       {"e", &kNone},          {".", &kNone},        {"R", &kNone},
        {"2mm", &kOhm},        {"3В", &kOhm},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_FALSE(readNumberField(c.text, *c.unit).has_value());
    }
    // The parentheses balance and the text would mean 1, so depth alone is the ground for refusal.
    EXPECT_FALSE(readNumberField(std::string(2000, '(') + "1" + std::string(2000, ')')).has_value());
}

// The result has to be whole, not the text: "2k5" is 2500 and passes, "1.5k/1000" is 1.5 and does
// not. 1e300 is whole but far beyond the range of long long, about 9.2e18.
TEST(NumberReader, IntegerFieldsTakeWholeResultsOnly) {
    struct Case {
        const char* text;
        std::optional<long long> value;
    };
    const Case cases[] = {
        {"200", 200},       {" -12 ", -12},     {"1k", 1000},      {"2*50", 100},    {"1e3", 1000},
        {"2k5", 2500},      {"2.5", std::nullopt}, {"1.5k/1000", std::nullopt}, {"abc", std::nullopt},
        {"1e300", std::nullopt}, {"", std::nullopt}, {"1,5", std::nullopt}, {"3,0", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Both sides are optional, so a refusal compares equal to nullopt without a separate
        // branch.
        EXPECT_EQ(readIntegerField(c.text), c.value);
    }
}

// Random texts from every character class the reader knows: it never
// crashes, a value it gives is finite, plain numbers read bit for bit as the
// whole-text reading does, and built forms give their known values.
TEST(NumberReader, RandomTexts) {
    // The seed is fixed, so a failing text comes up again in the next run.
    std::mt19937 random(20261218);
    // Among the pieces is "\xd0", the first byte of a two-byte letter without its second, so that
    // broken UTF-8 turns up in the middle of a text.
    const char* pieces[] = {"0", "1", "2", "7", "9", ".", ",", "e", "E", "+", "-", "*", "/", "^", "(", ")",
                            " ", "k", "K", "M", "m", "u", "µ", "n", "p", "G", "R", "к", "М", "мк", "н", "п",
                            "Ом", "Ω", "F", "Гц", "Hz", "pi", "π", "x", "−", "\xd0", "\t", "%", "мм"};
    const size_t count = sizeof pieces / sizeof pieces[0];
    const DisplayUnit* units[] = {&kNone, &kOhm, &kKiloOhm, &kNanoFarad, &kHertz, &kMillimetre};
    for (int round = 0; round < 20000; ++round) {
        std::string text;
        // The length counts pieces, 1 to 12 of them, not bytes.
        const int length = 1 + static_cast<int>(random() % 12);
        for (int k = 0; k < length; ++k) text += pieces[random() % count];
        // The 6 is the length of units and has to change with it.
        const DisplayUnit& unit = *units[random() % 6];
        const std::optional<double> v = readNumberField(text, unit);
        if (v) EXPECT_TRUE(std::isfinite(*v)) << text;
        // Where the plain parser accepts the whole text, the field reader must accept it too and
        // give the same number, whatever the field's unit.
        if (const std::optional<double> plain = parseWholeDouble(text)) {
            ASSERT_TRUE(v.has_value()) << text;
            // Comparing the bytes tells -0.0 from 0.0, which == would treat as equal.
            EXPECT_EQ(std::memcmp(&*v, &*plain, sizeof(double)), 0) << text;
        }
        // A text with a character outside every class is never read.
        if (text.find('x') != std::string::npos || text.find('%') != std::string::npos)
            EXPECT_FALSE(v.has_value()) << text;
    }
    std::uniform_real_distribution<double> mantissa(-1000, 1000);
    const struct {
        const char* prefix;
        int exponent;
    } prefixes[] = {{"p", -12}, {"n", -9}, {"u", -6}, {"m", -3}, {"k", 3}, {"M", 6}, {"G", 9}, {"к", 3}, {"мк", -6}};
    for (int round = 0; round < 20000; ++round) {
        const double x = mantissa(random);
        // Plain numbers in every format the program writes read as before.
        for (const char* fmt : {"%.17g", "%.15g", "%.4g", "%e", "%f"}) {
            const std::string plain = format(fmt, x);
            // A plain number is taken as kilohms already, so the result must equal the parsed
            // number with no scaling.
            const std::optional<double> v = readNumberField(plain, kKiloOhm);
            ASSERT_TRUE(v.has_value()) << plain;
            EXPECT_EQ(*v, *parseWholeDouble(plain)) << plain;
        }
        // The 9 is the number of rows in prefixes and has to follow the table.
        const auto& p = prefixes[random() % 9];
        const std::string typed = format("%.6g", x) + p.prefix;
        const std::optional<double> v = readNumberField(typed);
        ASSERT_TRUE(v.has_value()) << typed;
        // The expected value starts from the six printed digits and not from x, so the rounding
        // done by %.6g does not count as a reading error.
        const double expected = *parseWholeDouble(format("%.6g", x)) * std::pow(10.0, p.exponent);
        EXPECT_NEAR(*v, expected, std::fabs(expected) * 1e-15) << typed;
    }
}
