// The CSV table of a graph's points: header with names and units, numbers at
// full precision, RFC 4180 quoting and line ends.

#include "views/graph_csv.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <sstream>

namespace {

TEST(GraphCsv, HeaderNamesAndUnitsThenOneLinePerPoint) {
    qv::GraphRequest r;
    r.x = {1, 2.5};
    r.y1 = {963.2828074, 0.1};
    r.y2 = {-1.5e-20, 3};
    r.name1 = "Модуль Z";
    r.unit1 = "Ом";
    r.name2 = "Отношение Uc/U0";
    r.unitX = "кГц";
    // Seventeen significant digits turn 0.1 into 0.10000000000000001, while 1 and 2.5 stay short
    // because trailing zeros are dropped. Exponents have three digits, a column without a unit
    // gets no parentheses, and the last row ends in CRLF too.
    EXPECT_EQ(qv::views::graphCsv(r),
              "F (кГц),Модуль Z (Ом),Отношение Uc/U0\r\n"
              "1,963.28280740000002,-1.5000000000000001e-020\r\n"
              "2.5,0.10000000000000001,3\r\n");
}

TEST(GraphCsv, ValuesReadBackBitForBit) {
    qv::GraphRequest r;
    // Covers growing values, changing signs and magnitudes down to about 1e-19.
    for (int i = 0; i < 50; ++i) {
        r.x.push_back(1e3 * std::pow(1.1, i));
        r.y1.push_back(std::sin(i * 0.37) / 3);
        r.y2.push_back(std::exp(-i * 0.9));
    }
    std::istringstream in(qv::views::graphCsv(r));
    std::string line;
    std::getline(in, line);  // header
    for (size_t i = 0; i < r.x.size(); ++i) {
        ASSERT_TRUE(std::getline(in, line));
        // getline removes only the line feed, so the carriage return of CRLF remains.
        ASSERT_EQ(line.back(), '\r');
        char* end = nullptr;
        const double x = std::strtod(line.c_str(), &end);
        // strtod leaves end on the comma, and end + 1 starts the next field.
        const double y1 = std::strtod(end + 1, &end);
        const double y2 = std::strtod(end + 1, &end);
        EXPECT_EQ(x, r.x[i]);
        EXPECT_EQ(y1, r.y1[i]);
        EXPECT_EQ(y2, r.y2[i]);
    }
}

TEST(GraphCsv, FieldsWithSeparatorsAreQuoted) {
    struct Case {
        const char* text;
        const char* field;
    };
    // A comma, quote or line feed puts the field in quotes, and inner quotes are doubled; empty
    // text stays bare.
    const Case cases[] = {
        {"plain", "plain"},
        {"a,b", "\"a,b\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"two\nlines", "\"two\nlines\""},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(qv::views::csvField(c.text), c.field) << c.text;
    // Without points the table is the header alone, its names quoted by the same rule.
    qv::GraphRequest r;
    r.name1 = "U1, B";
    r.name2 = "x";
    EXPECT_EQ(qv::views::graphCsv(r), "F,\"U1, B\",x\r\n");
}

}  // namespace
