// The colour-code look-up: the cells a value takes in each scheme, its
// colours in words, and the values it refuses.

#include "resistors/colour_code_lookup.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using qv::resistors::BandScheme;
namespace messages = qv::resistors::colour_lookup_messages;

// Tolerance choices by caption index: 0 "20 %", 1 "10 %", 2 "5 %", 3 "2 %", 4 "1 %", 5 "0.5 %".
std::vector<std::pair<int, int>> cells(const qv::resistors::ColourCodeLookup& l) {
    // Reduces the marks to (band, row) pairs that compare directly with the tables below. The
    // order of the marks is kept, so a comparison also checks that they come band by band.
    std::vector<std::pair<int, int>> out;
    for (const auto& m : l.marks) out.push_back({m.band, m.row});
    return out;
}

TEST(ColourCodeLookup, ValuesTakeTheirBandsInEachScheme) {
    // Bands count from 0. Rows 0 to 9 are the colours of the digits from black to white, row 10 is
    // gold and row 11 silver.
    struct Case {
        BandScheme scheme;
        const char* text;
        int tolerance;
        std::vector<std::pair<int, int>> cells;
        const char* words;
    };
    // Four bands hold two digits and a multiplier, five and six hold three digits: 4k7 is 47 x
    // 10^2 in the first case and 470 x 10^1 in the second. Gold and silver as multipliers stand
    // for 10^-1 and 10^-2, so 33.2 is 332 x 10^-1. With 20 % the tolerance has no band, so 10M
    // marks three cells only. The six-band rows all expect brown in the last band.
    const Case cases[] = {
        {BandScheme::ThreeOrFour, "4k7", 2, {{0, 4}, {1, 7}, {2, 2}, {3, 10}},
         "Желтый, Фиолетовый, Красный, Золотистый"},
        {BandScheme::ThreeOrFour, "0.47", 1, {{0, 4}, {1, 7}, {2, 11}, {3, 11}},
         "Желтый, Фиолетовый, Серебристый, Серебристый"},
        {BandScheme::ThreeOrFour, "10M", 0, {{0, 1}, {1, 0}, {2, 6}}, "Коричневый, Черный, Синий"},
        {BandScheme::Five, "4k7", 4, {{0, 4}, {1, 7}, {2, 0}, {3, 1}, {4, 1}},
         "Желтый, Фиолетовый, Черный, Коричневый, Коричневый"},
        {BandScheme::Five, "1.02k", 3, {{0, 1}, {1, 0}, {2, 2}, {3, 1}, {4, 2}},
         "Коричневый, Черный, Красный, Коричневый, Красный"},
        {BandScheme::Five, "4R7", 5, {{0, 4}, {1, 7}, {2, 0}, {3, 11}, {4, 5}},
         "Желтый, Фиолетовый, Черный, Серебристый, Зеленый"},
        {BandScheme::Six, "2M2", 4, {{0, 2}, {1, 2}, {2, 0}, {3, 4}, {4, 1}, {5, 1}},
         "Красный, Красный, Черный, Желтый, Коричневый, Коричневый"},
        {BandScheme::Six, "150", 7, {{0, 1}, {1, 5}, {2, 0}, {3, 0}, {4, 7}, {5, 1}},
         "Коричневый, Зеленый, Черный, Черный, Фиолетовый, Коричневый"},
        {BandScheme::Six, "  33.2 ", 4, {{0, 3}, {1, 3}, {2, 2}, {3, 10}, {4, 1}, {5, 1}},
         "Оранжевый, Оранжевый, Красный, Золотистый, Коричневый, Коричневый"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto l = qv::resistors::lookUpColourCode(c.scheme, c.text, c.tolerance);
        // A value that was found carries no message; marks and words are then both filled.
        EXPECT_EQ(l.message, "");
        EXPECT_EQ(cells(l), c.cells);
        // The words list the same cells in band order, joined by a comma and a space.
        EXPECT_EQ(l.words, c.words);
    }
}

TEST(ColourCodeLookup, ValuesOutsideTheSeriesOrTheBandsAreSaidSo) {
    struct Case {
        BandScheme scheme;
        const char* text;
        int tolerance;
        const char* message;
    };
    // Each row fails for one reason. The series depends on the scheme: 1.02k has three digits and
    // is refused with two, while the test above accepts it with five bands. The range does too:
    // with three digits 0.1 would be 100 x 10^-3, one decade below silver. Zero and negative
    // values are read as numbers, so they are reported as out of range and not as unreadable.
    const Case cases[] = {
        {BandScheme::ThreeOrFour, "4k8", 2, messages::kNotInE24},
        {BandScheme::ThreeOrFour, "1.02k", 2, messages::kNotInE24},  // E96: three digits
        {BandScheme::ThreeOrFour, "4.75k", 2, messages::kNotInE24},
        {BandScheme::Five, "4k8", 4, messages::kNotInE24OrE96},
        {BandScheme::Five, "4.705k", 4, messages::kNotInE24OrE96},
        {BandScheme::ThreeOrFour, "0.01", 2, messages::kOutOfRange},   // below silver
        {BandScheme::ThreeOrFour, "1e11", 2, messages::kOutOfRange},   // above white
        {BandScheme::Five, "0.1", 4, messages::kOutOfRange},
        {BandScheme::Five, "R47", 4, messages::kOutOfRange},  // 470 x 10^-3: below silver
        {BandScheme::ThreeOrFour, "0", 2, messages::kOutOfRange},
        {BandScheme::ThreeOrFour, "-47", 2, messages::kOutOfRange},
        {BandScheme::ThreeOrFour, "4k7", 4, messages::kNoSuchTolerance},  // 1 % has no 4-band colour
        {BandScheme::Five, "4k7", 0, messages::kNoSuchTolerance},
        {BandScheme::ThreeOrFour, "abc", 2, messages::kNotANumber},
        {BandScheme::ThreeOrFour, "4k7k", 2, messages::kNotANumber},
        {BandScheme::ThreeOrFour, "k", 2, messages::kNotANumber},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto l = qv::resistors::lookUpColourCode(c.scheme, c.text, c.tolerance);
        EXPECT_EQ(l.message, c.message);
        // A refusal gives the message alone, so no cell stays marked for a value the bands cannot
        // show.
        EXPECT_TRUE(l.marks.empty());
        EXPECT_EQ(l.words, "");
    }
    // An empty field marks nothing and says nothing.
    for (const char* empty : {"", "   "}) {
        // Blanks alone count as empty. Having neither marks nor a message tells an empty field
        // from a refused one.
        const auto l = qv::resistors::lookUpColourCode(BandScheme::Five, empty, 2);
        EXPECT_TRUE(l.marks.empty());
        EXPECT_EQ(l.message, "");
    }
    // A tolerance index outside the choices is the default 5 %.
    EXPECT_EQ(qv::resistors::lookUpColourCode(BandScheme::ThreeOrFour, "4k7", 99).marks.back().row, 10);
}

TEST(ColourCodeLookup, ReadsTheValueAsEveryResistanceFieldDoes) {
    struct Case {
        const char* text;
        double ohms;  // -1: not read
    };
    // A letter may stand in place of the decimal point, so R47 is 0.47 and 2M2 is 2.2e6, and the k
    // may be Latin or Cyrillic. Case matters for M: 2m is 2 milliohms. Refused are a blank inside
    // a code, a second suffix, a unit without a number, a unit of capacitance, and 1e400, which is
    // beyond the range of a double.
    const Case cases[] = {
        {"4700", 4700},     {"4k7", 4700},       {"4K7", 4700},     {"4.7k", 4700},   {"4к7", 4700},
        {"R47", 0.47},      {"470R", 470},       {"2M2", 2.2e6},    {"1G", 1e9},      {" 4700 ", 4700},
        // Decimal comma, typed units and arithmetic, as in the other fields.
        {"4,7", 4.7},       {"4,7k", 4700},      {"4.7kΩ", 4700},   {"4.7 кОм", 4700}, {"470 Ом", 470},
        {"4.7kOhm", 4700},  {"2.2МОм", 2.2e6},   {"1k+200", 1200},  {"2m", 2e-3},
        {"", -1},           {"4 k7", -1},        {"4k7k", -1},      {"kΩ", -1},       {"4.7 кФ", -1},
        {"1e400", -1},      {"--1", -1},
    };
    for (const Case& c : cases) {
        const auto v = qv::resistors::readResistanceText(c.text);
        // The sign serves as the marker for refused texts, so this table cannot hold a text that
        // reads as a negative resistance.
        if (c.ohms < 0) {
            EXPECT_FALSE(v) << c.text;
        } else {
            // An assertion, because the next line dereferences the result.
            ASSERT_TRUE(v) << c.text;
            // The tolerance is relative, 4.7e-6 for 4700, so that 2 milliohms and 1 gigaohm are
            // held to the same precision.
            EXPECT_NEAR(*v, c.ohms, 1e-9 * c.ohms) << c.text;
        }
    }
    // The field's catalogue entry is what the reader is given: a resistance in ohms.
    const qv::FieldCatalogue::Entry* entry =
        qv::resistors::colourCodeLookupCatalogue().find(qv::resistors::kLookupValueField);
    // Ends the test on a missing entry, before the pointer is used below.
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->quantity, qv::Quantity::Resistance);
    // The size has to be settled before front() is called. One unit with exponent 0 means that a
    // bare number is taken as ohms without scaling.
    ASSERT_EQ(entry->units.size(), 1u);
    EXPECT_EQ(entry->units.front().symbol, "Ом");
    EXPECT_EQ(entry->units.front().exponent, 0);
}

TEST(ColourCodeLookup, EngineersFormsMarkTheSameCells) {
    // Each text is 4.7 kΩ: the same bands as "4k7", scheme by scheme.
    for (BandScheme scheme : {BandScheme::ThreeOrFour, BandScheme::Five, BandScheme::Six}) {
        // The expectation comes from the look-up itself, so this test checks that the spellings
        // agree, while the cells of 4k7 are pinned down in the first test. Tolerance index 1, 10
        // %, is accepted by all three schemes.
        const auto expected = qv::resistors::lookUpColourCode(scheme, "4k7", 1);
        ASSERT_EQ(expected.message, "");
        // The last text is a sum, 4000 + 700, which has to be worked out before the digits are
        // split into bands.
        for (const char* text : {"4,7k", "4.7kΩ", "4.7 кОм", "4700 Ом", "4,7кОм", "4k+700"}) {
            SCOPED_TRACE(text);
            const auto l = qv::resistors::lookUpColourCode(scheme, text, 1);
            EXPECT_EQ(l.message, "");
            EXPECT_EQ(cells(l), cells(expected));
            EXPECT_EQ(l.words, expected.words);
        }
    }
    // The look-up keeps its own messages for what the reader refuses or the bands cannot carry.
    struct Case {
        const char* text;
        const char* message;
    };
    // The first two texts are refused by the reader, the others are read and fail later: 4.8k at
    // the series, the rest at the range. 1k-1k comes to 0, which no bands can show.
    const Case cases[] = {
        {"4,7 кФ", messages::kNotANumber},
        {"1e400", messages::kNotANumber},
        {"4,8k", messages::kNotInE24},
        {"-4,7k", messages::kOutOfRange},
        {"470GΩ", messages::kOutOfRange},  // 47 x 10^10: above white
        {"1k-1k", messages::kOutOfRange},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Index 2 is 5 %, which four bands can carry, so the tolerance is never the reason for a
        // refusal here.
        const auto l = qv::resistors::lookUpColourCode(BandScheme::ThreeOrFour, c.text, 2);
        EXPECT_EQ(l.message, c.message);
        EXPECT_TRUE(l.marks.empty());
    }
}

}  // namespace
