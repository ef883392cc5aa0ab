/*
 * Checks the core and material tables against published rows kept here as text. The rows are
 * parsed into cells that stay strings, so one source serves both the numeric comparison with the
 * tables and the one-decimal numbers of the listings. Order matters throughout: the index written
 * in a row must equal its position in the table, and the combo items and listing lines follow the
 * same sequence. The remaining tests pin the Cyrillic names byte by byte and a few listing lines
 * literally, independent of the parser.
 */
#include "coils/core_tables.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "core/table_items.h"

namespace {

using qv::coils::kCoreMaterials;
using qv::coils::kStandardCores;

// The published rows, as "| index | name | first value | second value |".
const char* const kCoreRows = R"(
| 0 | RM4 (TDK) | 13 | 22 |
| 1 | RM4_Hole (TDK) | 11 | 21 |
| 2 | RM4LP (TDK) | 14.5 | 17.3 |
| 3 | RM5 (TDK) | 23.7 | 22.4 |
| 4 | RM5 (Epcos) | 23.8 | 22.1 |
| 5 | RM5LP (Epcos) | 24.5 | 17.5 |
| 6 | RM5/I (Phil) | 24.8 | 23.2 |
| 7 | КВ-5 | 20.8 | 20.8 |
| 8 | RM6 (TDK,Epcos) | 36.6 | 28.6 |
| 9 | RM6LP (TDK,Epcos) | 37.5 | 21.8 |
| 10 | RM6S/I (Phil) | 37.9 | 29.2 |
| 11 | КВ-6 | 36.6 | 28.6 |
| 12 | RM8 (TDK,Epcos) | 64 | 38 |
| 13 | RM8LP (TDK,Epcos) | 64.9 | 28.7 |
| 14 | RM8/I (Phil) | 63 | 38.4 |
| 15 | КВ-8 | 63.3 | 35.1 |
| 16 | RM10 (TDK,Epcos) | 98 | 44 |
| 17 | RM10LP (TDK,Epcos) | 99.1 | 33.9 |
| 18 | RM10/I (Phil) | 96.6 | 44.6 |
| 19 | КВ-10 | 95.1 | 46 |
| 20 | RM14 (TDK) | 178 | 70 |
| 21 | RM14 (Epcos) | 200 | 70 |
| 22 | RM14LP (Epcos) | 201 | 50.9 |
| 23 | RM14/I (Phil) | 198 | 70 |
| 24 | КВ-14 | 172 | 67.8 |
| 25 | TT/PR 14x8 (Epcos) | 25.3 | 21.3 |
| 26 | TT/PR 18x11 (Epcos) | 40.3 | 27.3 |
| 27 | TT/PR 23x11 (Epcos) | 68.8 | 31.2 |
| 28 | TT/PR 23x18 (Epcos) | 73.1 | 45.1 |
| 29 | TT/PR 30x19 (Epcos) | 119 | 46.4 |
| 30 | EP7 (Epcos) | 10.3 | 15.7 |
| 31 | EP10 (Epcos) | 11.3 | 19.2 |
| 32 | EP13 (Epcos) | 19.5 | 24.2 |
| 33 | EP17 (Epcos) | 33.9 | 28.5 |
| 34 | EP20 (Epcos) | 78 | 40 |
| 35 | PM50/39 (Epcos) | 370 | 84 |
| 36 | PM62/49 (Epcos) | 570 | 109 |
| 37 | PM74/59 (Epcos) | 790 | 128 |
| 38 | PM87/70 (Epcos) | 910 | 146 |
| 39 | PM114/93 (Epcos) | 1720 | 200 |
| 40 | E5 (Epcos) | 2.6 | 12.6 |
| 41 | E6.3 (Epcos) | 3.3 | 12.2 |
| 42 | E8.8 (Epcos) | 5 | 15.5 |
| 43 | E13/7/4 (Epcos) | 12.4 | 29.6 |
| 44 | E14/8/4 (Epcos) | 15.5 | 33.9 |
| 45 | E16/6/5 (Epcos) | 19.2 | 28.6 |
| 46 | E16/8/5 (Epcos) | 20.1 | 37.6 |
| 47 | E19/8/5 (Epcos) | 22.5 | 39.6 |
| 48 | E20/10/6 (Epcos) | 32.1 | 46.3 |
| 49 | E21/9/5 (Epcos) | 21.6 | 43.4 |
| 50 | E25/13/7 (Epcos) | 52.5 | 57.5 |
| 51 | E25.4/10/7 (Epcos) | 38.8 | 49.2 |
| 52 | E29/14/11 (Epcos) | 83 | 69.5 |
| 53 | E30/15/7 (Epcos) | 60 | 67 |
| 54 | E32/16/9 (Epcos) | 83 | 74 |
| 55 | E32/16/11 (Epcos) | 97 | 74 |
| 56 | E34/14/9 (Epcos) | 84.8 | 69.6 |
| 57 | E36/18/11 (Epcos) | 120 | 81 |
| 58 | E40/16/12 (Epcos) | 149 | 77 |
| 59 | E42/21/15 (Epcos) | 178 | 97 |
| 60 | E42/21/20 (Epcos) | 234 | 97 |
| 61 | E47/20/16 (Epcos) | 233 | 89 |
| 62 | E55/28/21 (Epcos) | 354 | 124 |
| 63 | E55/28/25 (Epcos) | 420 | 124 |
| 64 | E56/24/19 (Epcos) | 340 | 107 |
| 65 | E65/32/27 (Epcos) | 535 | 147 |
| 66 | E70/33/32 (Epcos) | 683 | 149 |
| 67 | E80/38/20 (Epcos) | 390 | 184 |
| 68 | ETD29 (Epcos) | 76 | 70.4 |
| 69 | ETD34 (Epcos) | 97.1 | 78.6 |
| 70 | ETD39 (Epcos) | 125 | 92.2 |
| 71 | ETD44 (Epcos) | 173 | 103 |
| 72 | ETD49 (Epcos) | 211 | 114 |
| 73 | ETD54 (Epcos) | 280 | 127 |
| 74 | ETD59 (Epcos) | 368 | 139 |
| 75 | ER9.5 (Epcos) | 8.41 | 13.3 |
| 76 | ER11/5 (Epcos) | 12.7 | 14 |
| 77 | ER28 (Epcos) | 85.4 | 75 |
| 78 | ER35 (Epcos) | 111 | 89.6 |
| 79 | ER42 (Epcos) | 170 | 99 |
| 80 | ER46 (Epcos) | 233 | 79 |
| 81 | ER49 (Epcos) | 243 | 118 |
| 82 | ER54 (Epcos) | 256 | 90 |)";

// The first value is compared with Mu and the second with Bmax. The layout is that of the cores,
// so one parser reads both.
const char* const kMaterialRows = R"(
| 0 | N59 Epcos | 850 | 370 |
| 1 | N49 Epcos | 1300 | 410 |
| 2 | N92 Epcos | 1500 | 450 |
| 3 | N53 Epcos | 1700 | 420 |
| 4 | N82 Epcos | 1900 | 420 |
| 5 | N27 Epcos | 2000 | 410 |
| 6 | N67 Epcos | 2100 | 380 |
| 7 | N87 Epcos | 2200 | 390 |
| 8 | N97 Epcos | 2200 | 410 |
| 9 | N72 Epcos | 2500 | 370 |
| 10 | N41 Epcos | 2800 | 390 |
| 11 | T55 Epcos | 4000 | 470 |
| 12 | N30 Epcos | 4300 | 380 |
| 13 | T65 Epcos | 5200 | 460 |
| 14 | T35 Epcos | 6000 | 390 |
| 15 | T37 Epcos | 6500 | 380 |
| 16 | T38 Epcos | 10000 | 430 |
| 17 | T42 Epcos | 12000 | 400 |
| 18 | T56 Epcos | 20000 | 340 |
| 19 | 3B8 Phil | 2300 | 420 |
| 20 | 3C15 Phil | 1800 | 350 |
| 21 | 3C30 Phil | 1800 | 370 |
| 22 | 3C81 Phil | 2700 | 420 |
| 23 | 3C85 Phil | 2000 | 400 |
| 24 | 3C90 Phil | 2000 | 430 |
| 25 | 3C94 Phil | 2300 | 430 |
| 26 | 3F3 Phil | 1800 | 400 |
| 27 | 3F4 Phil | 900 | 350 |
| 28 | 3F35 Phil | 1400 | 400 |)";

// The numbers stay text because the listing check rounds their decimal digits, which a double such
// as 8.41 does not hold exactly.
struct Row {
    int index;
    std::string name;
    std::string first, second;  // the numbers as written
};

// Strips spaces alone, at both ends. A cell of nothing but spaces has no first character to keep
// and becomes an empty string.
std::string trim(const std::string& s) {
    const size_t b = s.find_first_not_of(' ');
    const size_t e = s.find_last_not_of(' ');
    return b == std::string::npos ? "" : s.substr(b, e - b + 1);
}

std::vector<Row> parse(const char* text) {
    std::vector<Row> rows;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        // The raw strings begin with a line break, so the first line is empty and has no cells to
        // read.
        if (line.empty()) continue;
        std::vector<std::string> cells;
        std::string cell;
        // The leading bar is dropped; otherwise an empty cell would come first and shift the rest.
        // The closing bar adds no cell, since nothing follows it: "| 7 | КВ-5 | 20.8 | 20.8 |"
        // gives exactly four.
        std::istringstream parts(line.substr(1));
        while (std::getline(parts, cell, '|')) cells.push_back(trim(cell));
        // A row with too few cells, or an index that is not a number, throws here and fails the
        // test instead of being passed over.
        rows.push_back({std::stoi(cells.at(0)), cells.at(1), cells.at(2), cells.at(3)});
    }
    return rows;
}

// A number as written with one decimal, derived from its written text: whole
// numbers gain ".0", two decimals are rounded half up.
std::string oneDecimal(const std::string& written) {
    const size_t dot = written.find('.');
    if (dot == std::string::npos) return written + ".0";
    const std::string decimals = written.substr(dot + 1);
    if (decimals.size() == 1) return written;
    // Works in whole tenths so that a carry reaches the integer part: 8.41 gives 84 and "8.4",
    // while 9.97 would give 99, then 100 and "10.0". It expects a number that is not negative, and
    // it ignores digits after the second decimal.
    long tenths = std::stol(written.substr(0, dot)) * 10 + (decimals[0] - '0');
    if (decimals[1] >= '5') ++tenths;
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

TEST(CoreTables, EveryRowHoldsItsPublishedNameAndValuesInOrder) {
    const std::vector<Row> cores = parse(kCoreRows);
    // The loop indexes the table by the parsed rows, so unequal sizes must stop the test before it
    // reads past the end.
    ASSERT_EQ(cores.size(), std::size(kStandardCores));
    for (size_t i = 0; i < cores.size(); ++i) {
        SCOPED_TRACE(cores[i].name);
        // Catches a row lost or doubled in the text above, which a comparison of sizes alone might
        // not explain.
        EXPECT_EQ(cores[i].index, static_cast<int>(i));
        EXPECT_EQ(kStandardCores[i].name, cores[i].name);
        // Exact comparison works because reading "22.4" and compiling 22.4 give the same double.
        // No tolerance is needed, and a slip in the last digit shows.
        EXPECT_EQ(kStandardCores[i].S, std::stod(cores[i].first));
        EXPECT_EQ(kStandardCores[i].Lm, std::stod(cores[i].second));
        // The limit counts bytes, not letters: a Cyrillic letter takes two in UTF-8, so "КВ-10"
        // counts as seven.
        EXPECT_LE(std::string(kStandardCores[i].name).size(), 31u);
    }
    const std::vector<Row> materials = parse(kMaterialRows);
    ASSERT_EQ(materials.size(), std::size(kCoreMaterials));
    for (size_t i = 0; i < materials.size(); ++i) {
        SCOPED_TRACE(materials[i].name);
        EXPECT_EQ(materials[i].index, static_cast<int>(i));
        EXPECT_EQ(kCoreMaterials[i].name, materials[i].name);
        EXPECT_EQ(kCoreMaterials[i].Mu, std::stod(materials[i].first));
        EXPECT_EQ(kCoreMaterials[i].Bmax, std::stod(materials[i].second));
    }
}

TEST(CoreTables, KvCoresAreNamedInCyrillic) {
    // "КВ-5": К and В are Cyrillic letters, not the Latin K and B.
    EXPECT_STREQ(kStandardCores[7].name, "\xD0\x9A\xD0\x92-5");
    // The hyphen ends the hexadecimal escape. Digits placed directly after \x92 would be read as
    // part of it.
    EXPECT_STREQ(kStandardCores[24].name, "\xD0\x9A\xD0\x92-14");
}

TEST(CoreTables, ComboItemsKeepTableOrder) {
    const std::vector<std::string> items = qv::captionsOf(kStandardCores, &qv::coils::StandardCore::name);
    // Indices run from 0 to 82. The size is asserted because the last item is read below.
    ASSERT_EQ(items.size(), 83u);
    EXPECT_EQ(items[0], "RM4 (TDK)");
    EXPECT_EQ(items[16], "RM10 (TDK,Epcos)");
    EXPECT_EQ(items[82], "ER54 (Epcos)");
}

TEST(CoreTables, ListingsAreOneCrLfLinePerRowWithOneDecimal) {
    struct Case {
        const char* title;
        const char* rows;
        std::string listing;
        const char* firstKey;
        // The keys bring their own leading space, so the expected line is a plain concatenation
        // without separators.
        const char* secondKey;
    };
    const Case cases[] = {
        {"cores", kCoreRows, qv::coils::coresListing(), " S=", " Lm="},
        {"materials", kMaterialRows, qv::coils::materialsListing(), " Mu=", " Bmax="},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        std::string expected;
        // A published row of 8.41 and 13.3 becomes " S=8.4 Lm=13.3" here. The line ending is added
        // after each row, the last included.
        for (const Row& row : parse(c.rows))
            expected += row.name + c.firstKey + oneDecimal(row.first) + c.secondKey + oneDecimal(row.second) + "\r\n";
        // The whole text is compared, so a heading, an extra blank line or a missing final line
        // break would fail as well.
        EXPECT_EQ(c.listing, expected);
    }
}

TEST(CoreTables, ListingLinesOfNote) {
    const std::string cores = qv::coils::coresListing();
    const std::string materials = qv::coils::materialsListing();
    // The 2 takes in the line break itself, so the first line is checked together with its ending.
    EXPECT_EQ(cores.substr(0, cores.find("\r\n") + 2), "RM4 (TDK) S=13.0 Lm=22.0\r\n");
    // The line break in front makes sure that the name starts a line and is not the tail of a
    // longer one.
    EXPECT_NE(cores.find("\r\nER9.5 (Epcos) S=8.4 Lm=13.3\r\n"), std::string::npos);
    const std::string last = "3F35 Phil Mu=1400.0 Bmax=400.0\r\n";
    // Guards the unsigned subtraction in the next line against a listing shorter than its expected
    // last line.
    ASSERT_GE(materials.size(), last.size());
    EXPECT_EQ(materials.substr(materials.size() - last.size()), last);
    EXPECT_EQ(kStandardCores[75].S, 8.41);  // the table keeps both decimals
}

}  // namespace
