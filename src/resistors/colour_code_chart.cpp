/*
 * Builds the colour chart from constant tables. colourCodeCellId decides from kBandCells whether a
 * band and row have a cell, and both colourCodeLabel and colourCodeChart ask it first, so that
 * table alone shapes the grid. colourCodeChart then goes band by band, skips positions whose id is
 * 0, and joins the colours of colourCodeRows with the cell's label in each scheme.
 */
#include "resistors/colour_code_chart.h"

#include "core/text_format.h"
#include "core/translation.h"

namespace qv::resistors {

namespace {

const char* const kBlank = "  ";

// The rows of a band that have cells, and the id of its first cell.
struct BandCells {
    int firstRow;
    int lastRow;
    int firstId;
};
// Ids run on by row within a band: band 4 takes 1478 to 1489, and the next two ids are kScheme3or4
// and kScheme5, so its row range cannot grow without a clash.
constexpr BandCells kBandCells[kColourBands] = {
    {1, 9, 1435}, {0, 9, 1444}, {0, 11, 1454}, {0, 11, 1466}, {0, 11, 1478}, {1, 9, 1493},
};

bool inGrid(int band, int row) { return band >= 0 && band < kColourBands && row >= 0 && row < kColourRows; }

std::string digit(int row) { return format("%1d", row); }

// "x10^r" for the ten digit colours, then gold and silver.
std::string multiplier(int row) {
    if (row == 10) return "x10^-1";
    if (row == 11) return "x10^-2";
    return format("x10^%1d", row);
}

std::string tolerance(int row) {
    static const char* const kTolerances[kColourRows] = {
        kBlank, "1%(F)", "2%(G)", kBlank, kBlank, "0.5%(D)", "0.25%(C)", "0.1%(B)", "0.05%", kBlank, "5%(J)", "10%(K)",
    };
    // The row is not checked here; colourCodeLabel has already refused rows outside the grid.
    return kTolerances[row];
}

std::string temperatureCoefficient(int row) {
    static const char* const kCoefficients[kColourRows] = {
        kBlank, "100 ppm", "50 ppm", "15 ppm", "25 ppm", kBlank, "10 ppm", "5 ppm", kBlank, "1 ppm", kBlank, kBlank,
    };
    return kCoefficients[row];
}

}  // namespace

const std::array<ColourCodeRow, kColourRows>& colourCodeRows() {
    // The position in the array is the row, hence the digit for rows 0 to 9. The " (" in a caption
    // matters too: the look-up cuts the translated text there to get the bare colour word.
    static const std::array<ColourCodeRow, kColourRows> rows = {{
        {QV_TR("Черный (0)"), {0, 0, 0}, {255, 255, 255}},
        {QV_TR("Коричневый (1)"), {153, 51, 0}, {0, 200, 255}},
        {QV_TR("Красный (2)"), {255, 0, 0}, {0, 255, 255}},
        {QV_TR("Оранжевый (3)"), {255, 153, 0}, {0, 0, 255}},
        {QV_TR("Желтый (4)"), {255, 255, 0}, {0, 0, 255}},
        {QV_TR("Зеленый (5)"), {0, 255, 0}, {0, 0, 255}},
        {QV_TR("Синий (6)"), {0, 100, 255}, {255, 0, 0}},
        {QV_TR("Фиолетовый (7)"), {204, 102, 255}, {0, 255, 0}},
        {QV_TR("Серый (8)"), {150, 150, 150}, {0, 0, 0}},
        {QV_TR("Белый (9)"), {255, 255, 255}, {0, 0, 0}},
        {QV_TR("Золотистый (х0.1)"), {167, 143, 0}, {0, 0, 0}},
        {QV_TR("Серебристый (х0.01)"), {207, 210, 225}, {0, 0, 0}},
    }};
    return rows;
}

std::string bandHeading(int band) {
    // The number stands where the heading's language puts it.
    std::string heading = translated(QV_TR("%1 полоса"));
    const size_t at = heading.find("%1");
    // A translation without %1 is returned as it stands.
    if (at != std::string::npos) heading.replace(at, 2, std::to_string(band + 1));
    return heading;
}

int colourCodeCellId(int band, int row) {
    if (!inGrid(band, row)) return 0;
    const BandCells& cells = kBandCells[band];
    if (row < cells.firstRow || row > cells.lastRow) return 0;
    // Band 2, row 10 gives 1454 + 10 - 0 = 1464; band 5, row 1 gives 1493 + 1 - 1 = 1493.
    return cells.firstId + row - cells.firstRow;
}

std::string colourCodeLabel(BandScheme scheme, int band, int row) {
    if (colourCodeCellId(band, row) == 0) return kBlank;
    const bool threeOrFour = scheme == BandScheme::ThreeOrFour;
    // A third digit in band 2 pushes the multiplier and the tolerance one band on. Row 2 of band 2
    // is therefore "x10^2" with three or four bands, but "2" with five or six.
    switch (band) {
        case 0:
        case 1: return digit(row);
        case 2:
            if (threeOrFour) return multiplier(row);
            return row < 10 ? digit(row) : kBlank;
        case 3:
            if (!threeOrFour) return multiplier(row);
            return row == 10 ? "5%(J)" : row == 11 ? "10%(K)" : kBlank;
        case 4: return threeOrFour ? kBlank : tolerance(row);
        // Band 5 is what is left here, since the cell check above refuses bands outside the grid.
        default: return scheme == BandScheme::Six ? temperatureCoefficient(row) : kBlank;
    }
}

ColourCodeChart colourCodeChart() {
    ColourCodeChart chart;
    const auto& rows = colourCodeRows();
    for (int row = 0; row < kColourRows; ++row) chart.rowCaptions[static_cast<size_t>(row)] = rows[static_cast<size_t>(row)].caption;
    for (int band = 0; band < kColourBands; ++band) {
        chart.headings[static_cast<size_t>(band)] = bandHeading(band);
        for (int row = 0; row < kColourRows; ++row) {
            const int id = colourCodeCellId(band, row);
            if (id == 0) continue;
            ColourCodeCell cell;
            cell.band = band;
            cell.row = row;
            cell.id = id;
            cell.fill = rows[static_cast<size_t>(row)].fill;
            cell.text = rows[static_cast<size_t>(row)].text;
            // The loop index doubles as the enumerator, so labels follows the order of BandScheme.
            for (int scheme = 0; scheme < kBandSchemes; ++scheme)
                cell.labels[static_cast<size_t>(scheme)] = colourCodeLabel(static_cast<BandScheme>(scheme), band, row);
            chart.cells.push_back(cell);
        }
    }
    return chart;
}

}  // namespace qv::resistors
