#pragma once
// The resistor colour-code chart as data: twelve colours in rows, six bands
// in columns, and what each colour means in each band for the three marking
// schemes (three or four bands, five bands, six bands). A band has cells only
// for the colours it can carry.

#include <array>
#include <string>
#include <vector>

#include "core/translation.h"

namespace qv::resistors {

namespace colour_code_ids {
inline constexpr int kDialog = 218;
inline constexpr int kScheme3or4 = 1490;
inline constexpr int kScheme5 = 1491;
inline constexpr int kScheme6 = 1504;
}  // namespace colour_code_ids

namespace colour_code_captions {
inline const char* const kCaption = QV_TR("Цветовая кодировка резисторов");
inline const char* const kSchemeGroup = QV_TR("Кол-во полос");
inline const char* const kSchemes[3] = {QV_TR("3 и 4 полосы"), QV_TR("5 полос"), QV_TR("6 полос")};
inline const char* const kNote =
    QV_TR("Обычно метки смещены к тому краю, с которого начинается считывание. Иногда, когда это не сделано, первая метка "
          "шире остальных.\nЕсли нет 4 полосы - точность 20%");
}  // namespace colour_code_captions

inline constexpr int kColourRows = 12;
inline constexpr int kColourBands = 6;
inline constexpr int kBandSchemes = 3;

enum class BandScheme { ThreeOrFour, Five, Six };

struct Rgb {
    int red = 0, green = 0, blue = 0;
};

struct ColourCodeRow {
    const char* caption;
    Rgb fill;
    Rgb text;
};

// The colours, black (0) to silver (11).
const std::array<ColourCodeRow, kColourRows>& colourCodeRows();
// "1 полоса" ... "6 полоса", in the language shown.
std::string bandHeading(int band);

// The control id of the cell of band (0 to 5) and row (0 to 11); 0 where the
// band has no cell for that colour, and outside the grid.
int colourCodeCellId(int band, int row);

// The label of the cell in a scheme: a digit, a multiplier, a tolerance or a
// temperature coefficient; two spaces where the colour means nothing in that
// band and scheme, and outside the grid.
std::string colourCodeLabel(BandScheme scheme, int band, int row);

// Everything the chart window draws, gathered once.
struct ColourCodeCell {
    int band = 0;
    int row = 0;
    int id = 0;
    Rgb fill;
    Rgb text;
    std::array<std::string, kBandSchemes> labels;  // by scheme
};
struct ColourCodeChart {
    std::array<std::string, kColourRows> rowCaptions;
    std::array<std::string, kColourBands> headings;
    std::vector<ColourCodeCell> cells;  // band by band, rows in order
};
ColourCodeChart colourCodeChart();

}  // namespace qv::resistors
