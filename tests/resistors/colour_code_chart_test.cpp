// The colour-code chart's data: which band has a cell for which colour, the
// ids of the cells, and every label of every scheme, written out cell by cell.
#include "resistors/colour_code_chart.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using namespace qv::resistors;

const char* const B = "  ";  // a blank label
// Distinct from B on purpose: a blank cell still exists and has an id, while a missing one has id
// 0.
const char* const N = nullptr;  // no cell

using Grid = const char* [kColourRows][kColourBands];

// Rows black (0) to silver (11), bands 1 to 6.
const Grid kThreeOrFour = {
    {N, "0", "x10^0", B, B, N},
    {"1", "1", "x10^1", B, B, B},
    {"2", "2", "x10^2", B, B, B},
    {"3", "3", "x10^3", B, B, B},
    {"4", "4", "x10^4", B, B, B},
    {"5", "5", "x10^5", B, B, B},
    {"6", "6", "x10^6", B, B, B},
    {"7", "7", "x10^7", B, B, B},
    {"8", "8", "x10^8", B, B, B},
    {"9", "9", "x10^9", B, B, B},
    {N, N, "x10^-1", "5%(J)", B, N},
    {N, N, "x10^-2", "10%(K)", B, N},
};
// Band 3 is now a digit, which pushes the multiplier to band 4 and the tolerance to band 5. The N
// entries stand where they do in the other two grids, since a scheme changes labels but not which
// cells exist.
const Grid kFive = {
    {N, "0", "0", "x10^0", B, N},
    {"1", "1", "1", "x10^1", "1%(F)", B},
    {"2", "2", "2", "x10^2", "2%(G)", B},
    {"3", "3", "3", "x10^3", B, B},
    {"4", "4", "4", "x10^4", B, B},
    {"5", "5", "5", "x10^5", "0.5%(D)", B},
    {"6", "6", "6", "x10^6", "0.25%(C)", B},
    {"7", "7", "7", "x10^7", "0.1%(B)", B},
    {"8", "8", "8", "x10^8", "0.05%", B},
    {"9", "9", "9", "x10^9", B, B},
    {N, N, B, "x10^-1", "5%(J)", N},
    {N, N, B, "x10^-2", "10%(K)", N},
};
// Bands 1 to 5 repeat kFive; only band 6 differs, with green and grey left blank there.
const Grid kSix = {
    {N, "0", "0", "x10^0", B, N},
    {"1", "1", "1", "x10^1", "1%(F)", "100 ppm"},
    {"2", "2", "2", "x10^2", "2%(G)", "50 ppm"},
    {"3", "3", "3", "x10^3", B, "15 ppm"},
    {"4", "4", "4", "x10^4", B, "25 ppm"},
    {"5", "5", "5", "x10^5", "0.5%(D)", B},
    {"6", "6", "6", "x10^6", "0.25%(C)", "10 ppm"},
    {"7", "7", "7", "x10^7", "0.1%(B)", "5 ppm"},
    {"8", "8", "8", "x10^8", "0.05%", B},
    {"9", "9", "9", "x10^9", B, "1 ppm"},
    {N, N, B, "x10^-1", "5%(J)", N},
    {N, N, B, "x10^-2", "10%(K)", N},
};

TEST(ColourCodeChart, EveryCellOfEverySchemeIsLabelled) {
    const struct {
        BandScheme scheme;
        // A pointer to the whole grid keeps both dimensions, so the lookup below can index it by
        // row and band.
        const Grid* grid;
    } schemes[] = {{BandScheme::ThreeOrFour, &kThreeOrFour}, {BandScheme::Five, &kFive}, {BandScheme::Six, &kSix}};
    for (const auto& s : schemes) {
        for (int row = 0; row < kColourRows; ++row) {
            for (int band = 0; band < kColourBands; ++band) {
                const char* expected = (*s.grid)[row][band];
                SCOPED_TRACE("scheme " + std::to_string(static_cast<int>(s.scheme)) + " row " + std::to_string(row) +
                             " band " + std::to_string(band + 1));
                // The id lookup takes no scheme, so its answer has to agree with the N entries of
                // all three grids.
                EXPECT_EQ(colourCodeCellId(band, row) != 0, expected != nullptr);
                // A place without a cell still yields the blank label rather than null, so callers
                // need not test for a cell first.
                EXPECT_EQ(colourCodeLabel(s.scheme, band, row), expected ? expected : B);
            }
        }
    }
}

// Ids rise by one per row within a band, starting at the band's first existing row. Band index 2
// starts at 1454 on row 0, so row 11 is 1454 + 11 = 1465; band index 5 starts at 1493 on row 1, so
// row 9 is 1501.
TEST(ColourCodeChart, CellIdsRunDownEachBand) {
    struct Case {
        int band, row, id;
    };
    const Case cases[] = {
        {0, 0, 0},    {0, 1, 1435},  {0, 9, 1443},  {0, 10, 0},    {1, 0, 1444},  {1, 9, 1453}, {1, 10, 0},
        {2, 0, 1454}, {2, 11, 1465}, {3, 0, 1466},  {3, 11, 1477}, {4, 0, 1478},  {4, 11, 1489}, {5, 0, 0},
        {5, 1, 1493}, {5, 9, 1501},  {5, 11, 0},
        // Outside the grid.
        {-1, 3, 0},   {6, 3, 0},     {2, -1, 0},    {2, 12, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(colourCodeCellId(c.band, c.row), c.id) << c.band << " " << c.row;
    // Row 12 is one past silver and band -1 is before the first; both give the blank label instead
    // of reading outside the data.
    EXPECT_EQ(colourCodeLabel(BandScheme::Six, 2, 12), B);
    EXPECT_EQ(colourCodeLabel(BandScheme::Five, -1, 0), B);
}

TEST(ColourCodeChart, TheGatheredChartHoldsEachCellOnceWithItsRowsColours) {
    const ColourCodeChart chart = colourCodeChart();
    EXPECT_EQ(chart.headings[0], "1 полоса");
    EXPECT_EQ(chart.headings[5], "6 полоса");
    EXPECT_EQ(chart.rowCaptions[0], "Черный (0)");
    EXPECT_EQ(chart.rowCaptions[10], "Золотистый (х0.1)");
    EXPECT_EQ(chart.rowCaptions[11], "Серебристый (х0.01)");
    std::set<int> ids;
    for (const ColourCodeCell& cell : chart.cells) {
        // insert reports false in second when the id is already in the set, which catches a cell
        // gathered twice.
        EXPECT_TRUE(ids.insert(cell.id).second) << cell.id;
        EXPECT_EQ(cell.id, colourCodeCellId(cell.band, cell.row));
        const ColourCodeRow& row = colourCodeRows()[static_cast<size_t>(cell.row)];
        EXPECT_EQ(cell.fill.red, row.fill.red);
        EXPECT_EQ(cell.fill.green, row.fill.green);
        EXPECT_EQ(cell.fill.blue, row.fill.blue);
        // Labels are indexed by scheme, and index 2 is the six-band one.
        EXPECT_EQ(cell.labels[2], colourCodeLabel(BandScheme::Six, cell.band, cell.row));
    }
    // Nine, ten, twelve, twelve, twelve and nine cells.
    EXPECT_EQ(ids.size(), 64u);
    // The text of every colour stands out from its fill.
    for (const ColourCodeRow& row : colourCodeRows()) {
        // Sum of the three channel differences, from 0 for equal colours to 765 for black on
        // white. Text (50, 50, 50) on black would give exactly 150 and fail.
        const int difference = std::abs(row.fill.red - row.text.red) + std::abs(row.fill.green - row.text.green) +
                               std::abs(row.fill.blue - row.text.blue);
        EXPECT_GT(difference, 150) << row.caption;
    }
}

}  // namespace
