// The colour-code window: its cells named by id, painted in their colours,
// relabelled by the scheme radios.
#include "views/colour_code_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QRadioButton>

#include "resistors/colour_code_chart.h"

namespace {

using qv::resistors::colourCodeChart;
using qv::views::ColourCell;
using qv::views::ColourCodeWindow;

struct ShownWindow {
    ColourCodeWindow window{colourCodeChart()};
    ShownWindow() {
        window.show();
        QApplication::processEvents();
    }
    QString cell(int id) {
        auto* label = window.findChild<ColourCell*>(QString::number(id));
        return label ? label->text() : QStringLiteral("<none>");
    }
    void choose(int radioId) {
        auto* radio = window.findChild<QRadioButton*>(QString::number(radioId));
        ASSERT_NE(radio, nullptr) << radioId;
        radio->click();
        QApplication::processEvents();
    }
};

TEST(ColourCodeWindow, SchemeRadiosRelabelTheCells) {
    ShownWindow shown;
    EXPECT_EQ(shown.window.windowTitle().toStdString(), "Цветовая кодировка резисторов");
    EXPECT_EQ(shown.window.findChildren<ColourCell*>().size(), 64);
    struct Case {
        int radio;
        int scheme;
        std::vector<std::pair<int, const char*>> cells;
    };
    // Band 3 black and white, band 4 gold and silver and black, band 5 grey and orange, band 6 white and grey.
    const Case cases[] = {
        {1491, 1, {{1454, "0"}, {1463, "9"}, {1476, "x10^-1"}, {1466, "x10^0"}, {1486, "0.05%"}, {1481, "  "}}},
        {1504, 2, {{1501, "1 ppm"}, {1500, "  "}, {1493, "100 ppm"}, {1486, "0.05%"}}},
        {1490, 0, {{1454, "x10^0"}, {1463, "x10^9"}, {1476, "5%(J)"}, {1477, "10%(K)"}, {1466, "  "}, {1501, "  "}}},
    };
    for (const Case& c : cases) {
        shown.choose(c.radio);
        EXPECT_EQ(shown.window.scheme(), c.scheme);
        for (const auto& [id, label] : c.cells) EXPECT_EQ(shown.cell(id).toStdString(), label) << c.radio << " " << id;
    }
}

TEST(ColourCodeWindow, CellsArePaintedInTheirRowsFill) {
    ShownWindow shown;
    struct Case {
        int id;
        QColor fill;
    };
    const Case cases[] = {
        {1444, QColor(0, 0, 0)},         // band 2 black
        {1435, QColor(153, 51, 0)},      // band 1 brown
        {1459, QColor(0, 255, 0)},       // band 3 green
        {1476, QColor(167, 143, 0)},     // band 4 gold
        {1489, QColor(207, 210, 225)},   // band 5 silver
        {1501, QColor(255, 255, 255)},   // band 6 white
    };
    for (const Case& c : cases) {
        auto* cell = shown.window.findChild<ColourCell*>(QString::number(c.id));
        ASSERT_NE(cell, nullptr) << c.id;
        const QImage image = cell->grab().toImage();
        // Inside the frame, clear of the centred label.
        EXPECT_EQ(image.pixelColor(3, 3).rgb(), c.fill.rgb()) << c.id;
    }
}

}  // namespace
