/*
 * Checks the text copied from a list, the limit on its columns and the order of its rows. Copied
 * lines end in CR LF; the heading line takes the headings as they are, while a row gives three
 * cells, each followed by a tab. Rows are ordered either by the text of the first cell, which also
 * gives the place for a single new row, or by a chosen column, where the result is a list of row
 * indices.
 */
#include "core/list_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using qv::ListRow;

std::string repeat(const std::string& piece, size_t times) {
    std::string out;
    for (size_t i = 0; i < times; ++i) out += piece;
    return out;
}

// The heading line has no tab at its end, but a row has one after its third cell.
TEST(ListCopyText, DividerListWithTwoSelectedRowsByteForByte) {
    const std::vector<std::string> headings = {"Ошибка (%)", "R1", "R2"};
    const std::vector<ListRow> rows = {{"-0.081000", "1200.000000", "33.000000"},
                                       {"0.064700", "1300.000000", "24000.000000"}};
    // "Ошибка" in UTF-8, written out byte by byte.
    const std::string expected =
        "\xD0\x9E\xD1\x88\xD0\xB8\xD0\xB1\xD0\xBA\xD0\xB0 (%)\tR1\tR2\r\n"
        "-0.081000\t1200.000000\t33.000000\t\r\n"
        "0.064700\t1300.000000\t24000.000000\t\r\n";
    EXPECT_EQ(qv::listCopyText(headings, rows), expected);
}

TEST(ListCopyText, RowShapes) {
    // Sixty-three of these letters take 126 bytes. A cut at 63 bytes would keep 31 letters and
    // half of the next one.
    const std::string cyr63 = repeat("Ж", 63);
    struct Case {
        const char* what;
        ListRow row;
        std::string line;
    };
    const Case cases[] = {
        {"cells beyond the third are not copied", {"a", "b", "c", "d", "e"}, "a\tb\tc\t\r\n"},
        {"missing cells are empty but keep their tab", {"a"}, "a\t\t\t\r\n"},
        {"an empty row still gives three tabs", {}, "\t\t\t\r\n"},
        {"ASCII cut to 63 characters", {repeat("x", 70), "y", "z"}, repeat("x", 63) + "\ty\tz\t\r\n"},
        {"63 characters exactly stay whole", {repeat("x", 63), "", ""}, repeat("x", 63) + "\t\t\t\r\n"},
        {"two-byte characters are counted as characters", {repeat("Ж", 80), "", ""}, cyr63 + "\t\t\t\r\n"},
        {"a four-byte character at the cut is not split",
         {repeat("x", 62) + "\xF0\x9F\x98\x80" + "tail", "", ""},
         repeat("x", 62) + "\xF0\x9F\x98\x80" + "\t\t\t\r\n"},
        {"a four-byte character just after the cut is dropped whole",
         {repeat("x", 63) + "\xF0\x9F\x98\x80", "", ""},
         repeat("x", 63) + "\t\t\t\r\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(qv::listCopyText({"H"}, {c.row}), "H\r\n" + c.line) << c.what;
    }
}

// The limit of three cells holds for rows, not for headings. With no headings the line end is
// still written.
TEST(ListCopyText, HeadingsAloneAndManyHeadings) {
    EXPECT_EQ(qv::listCopyText({"A", "B", "C", "D"}, {}), "A\tB\tC\tD\r\n");
    EXPECT_EQ(qv::listCopyText({}, {}), "\r\n");
}

TEST(ListColumns, AtMostEightColumns) {
    std::vector<std::string> twelve;
    for (int i = 1; i <= 12; ++i) twelve.push_back("c" + std::to_string(i));
    const std::vector<std::string> eight(twelve.begin(), twelve.begin() + 8);
    EXPECT_EQ(qv::listColumns(twelve), eight);
    EXPECT_EQ(qv::listColumns({"Ошибка (%)", "R1", "R2"}), (std::vector<std::string>{"Ошибка (%)", "R1", "R2"}));
    EXPECT_TRUE(qv::listColumns({}).empty());
}

// The order follows the bytes of the text. "-0.081000" precedes "-1.2" although it is the greater
// number, because '0' sorts before '1'. Cyrillic letters in UTF-8 start with bytes above the ASCII
// range, so they follow the Latin ones.
TEST(ListOrder, RowsSortByTheFirstCellsText) {
    struct Case {
        const char* what;
        std::vector<ListRow> in;
        std::vector<std::string> firstCells;  // expected, top to bottom
    };
    const Case cases[] = {
        {"text, not value: 10.0 before 9.0", {{"9.0", "a"}, {"10.0", "b"}}, {"10.0", "9.0"}},
        {"minus before digits", {{"0.5"}, {"-0.081000"}, {"-1.2"}}, {"-0.081000", "-1.2", "0.5"}},
        {"shorter prefix first", {{"1.50"}, {"1.5"}, {"1"}}, {"1", "1.5", "1.50"}},
        {"capitals before small letters, Latin before Cyrillic", {{"я"}, {"b"}, {"B"}, {"А"}}, {"B", "b", "А", "я"}},
        {"an empty first cell comes first", {{"1"}, {}, {"", "x"}}, {"", "", "1"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> got;
        // A row without cells sorts as if its first cell were empty.
        for (const ListRow& row : qv::sortedListRows(c.in)) got.push_back(row.empty() ? "" : row[0]);
        EXPECT_EQ(got, c.firstCells) << c.what;
    }
}

TEST(ListOrder, EqualFirstCellsKeepTheirArrivalOrder) {
    const std::vector<ListRow> in = {{"2", "first"}, {"1", "x"}, {"2", "second"}, {"2", "third"}};
    const std::vector<ListRow> sorted = qv::sortedListRows(in);
    ASSERT_EQ(sorted.size(), 4u);
    // Index 0 holds the row "1", so the three equal rows start at index 1.
    EXPECT_EQ(sorted[1][1], "first");
    EXPECT_EQ(sorted[2][1], "second");
    EXPECT_EQ(sorted[3][1], "third");

    // Inserting one at a time gives the same order as sorting all at once.
    std::vector<ListRow> built;
    for (const ListRow& row : in) {
        // A new row goes behind those with an equal first cell. When "second" arrives, built holds
        // "1" and "first", and the position is 2.
        const size_t at = qv::listInsertPosition(built, row);
        built.insert(built.begin() + static_cast<std::ptrdiff_t>(at), row);
    }
    EXPECT_EQ(built, sorted);
}

TEST(ListOrder, InsertPositions) {
    const std::vector<ListRow> rows = {{"-1"}, {"0.5"}, {"10.0"}, {"9.0"}};
    struct Case {
        std::string first;
        size_t at;
    };
    // The position is that of the first row whose text is greater, or the row count if there is
    // none. "1" goes between "0.5" and "10.0", at 2; "10.0" goes behind its equal, at 3.
    const Case cases[] = {{"-0.5", 0}, {"-2", 1}, {"-1", 1}, {"1", 2}, {"10.0", 3}, {"9.5", 4}, {"", 0}};
    for (const Case& c : cases) EXPECT_EQ(qv::listInsertPosition(rows, {c.first}), c.at) << c.first;
}

}  // namespace

namespace {

// The result lists row indices from top to bottom. A descending order is not the ascending one
// reversed: in column 1 the two rows with 910 stay in the order 1, 2 both ways.
TEST(ListSortOrder, NumericWhenEveryCellIsANumberElseByText) {
    const std::vector<qv::ListRow> rows = {
        {"0.5", "1300.000000", "b"}, {"-0.1", "910.000000", "a"}, {"10", "910.000000", "c"}, {"9", "2e3", "a b"}};
    struct Case {
        size_t column;
        bool descending;
        std::vector<size_t> expected;
    };
    const Case cases[] = {
        {0, false, {1, 0, 3, 2}},  // -0.1, 0.5, 9, 10: by value, not "10" < "9"
        {0, true, {2, 3, 0, 1}},
        {1, false, {1, 2, 0, 3}},  // equal values keep their order
        {1, true, {3, 0, 1, 2}},
        {2, false, {1, 3, 0, 2}},  // "a", "a b", "b", "c": text
        {2, true, {2, 0, 3, 1}},
        {7, false, {0, 1, 2, 3}},  // beyond the cells: all empty, order kept
    };
    for (const Case& c : cases)
        EXPECT_EQ(qv::listSortOrder(rows, c.column, c.descending), c.expected) << c.column << c.descending;
    // One cell that is not a number makes the column text.
    const std::vector<qv::ListRow> mixed = {{"10"}, {"x"}, {"9"}};
    // As text, "10" comes before "9" and "9" before "x", hence 0, 2, 1; by value 9 would have come
    // first.
    EXPECT_EQ(qv::listSortOrder(mixed, 0, false), (std::vector<size_t>{0, 2, 1}));
    EXPECT_TRUE(qv::listSortOrder({}, 0, false).empty());
}

}  // namespace
