// The colour-code window: its cells named by id, painted in their colours,
// relabelled by the scheme radios.
#include "views/colour_code_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <algorithm>

#include "resistors/colour_code_chart.h"
#include "views/colour_contrast.h"

namespace {

using qv::resistors::colourCodeChart;
using qv::views::ColourCell;
using qv::views::ColourCodeWindow;

// Shows a window for the length of one test and drives it as a user would. The pending events are
// processed at once, so the window is laid out and painted before a test looks at it. Qt needs a
// QApplication to exist before one of these is made.
struct ShownWindow {
    ColourCodeWindow window{colourCodeChart()};
    ShownWindow() {
        window.show();
        QApplication::processEvents();
    }
    QString cell(int id) {
        // Cells are found by object name, which is their id in decimal.
        auto* label = window.findChild<ColourCell*>(QString::number(id));
        // A missing cell gives a text of its own, because a cell without a label in the current
        // scheme shows two blanks and must not be confused with it.
        return label ? label->text() : QStringLiteral("<none>");
    }
    void choose(int radioId) {
        // The assertion leaves only this function, so a test goes on after a missing radio, with
        // the failure recorded.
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
        // The same cell changes its meaning with the scheme: 1454 is the digit 0 with five bands
        // and the multiplier x10^0 with three or four, and 1476 goes from x10^-1 to 5%(J).
        std::vector<std::pair<int, const char*>> cells;
    };
    // Band 3 black and white, band 4 gold and silver and black, band 5 grey and orange, band 6 white and grey.
    const Case cases[] = {
        {1491, 1, {{1454, "0"}, {1463, "9"}, {1476, "x10^-1"}, {1466, "x10^0"}, {1486, "0.05%"}, {1481, "  "}}},
        {1504, 2, {{1501, "1 ppm"}, {1500, "  "}, {1493, "100 ppm"}, {1486, "0.05%"}}},
        {1490, 0, {{1454, "x10^0"}, {1463, "x10^9"}, {1476, "5%(J)"}, {1477, "10%(K)"}, {1466, "  "}, {1501, "  "}}},
    };
    for (const Case& c : cases) {
        // All rows use one window in turn, so the last one also shows that the labels return to
        // the first scheme after the other two.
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
        // Paints the cell into an image, so the test sees what is drawn and not a stored colour.
        const QImage image = cell->grab().toImage();
        // Inside the frame, clear of the centred label.
        EXPECT_EQ(image.pixelColor(3, 3).rgb(), c.fill.rgb()) << c.id;
    }
}

}  // namespace

namespace {

TEST(ColourCodeWindow, EveryLabelHasTheHaloThatStandsOutOnItsFill) {
    ShownWindow shown;
    for (ColourCell* cell : shown.window.findChildren<ColourCell*>()) {
        const QImage img = cell->grab().toImage();
        // Reads the fill from the painted cell, at the middle of the top edge and above the
        // centred label, so every cell can be checked without a table of colours.
        const QColor fill = img.pixelColor(img.width() / 2, 3);
        EXPECT_EQ(cell->halo(), qv::views::haloFor(fill)) << cell->objectName().toStdString();
    }
}

TEST(ColourCodeWindow, ATypedValueMarksItsCellsForTheScheme) {
    ShownWindow shown;
    auto* value = shown.window.findChild<QLineEdit*>("1510");
    auto* tolerance = shown.window.findChild<QComboBox*>("1511");
    auto* colours = shown.window.findChild<QLabel*>("1512");
    // All three widgets are used through their pointers below, so the test stops if one is
    // missing.
    ASSERT_TRUE(value && tolerance && colours);
    auto marked = [&shown] {
        std::vector<int> ids;
        for (ColourCell* cell : shown.window.findChildren<ColourCell*>())
            if (cell->marked()) ids.push_back(cell->objectName().toInt());
        // Sorted, because findChildren follows the object tree and not the ids.
        std::sort(ids.begin(), ids.end());
        return ids;
    };
    EXPECT_TRUE(marked().empty());
    // Setting the text emits the change signal at once, so the marks can be read without
    // processing events.
    value->setText("4k7");  // 5 %: yellow, violet, red, gold
    EXPECT_EQ(marked(), (std::vector<int>{1438, 1451, 1456, 1476}));
    EXPECT_EQ(colours->text().toStdString(), "Желтый, Фиолетовый, Красный, Золотистый");
    shown.choose(1491);  // five bands, the same value and tolerance: 470 x 10
    EXPECT_EQ(marked(), (std::vector<int>{1438, 1451, 1454, 1467, 1488}));
    // Only the tolerance cell moves, from 1488 to 1479; digits and multiplier stay.
    tolerance->setCurrentIndex(4);  // 1 %: brown
    EXPECT_EQ(marked(), (std::vector<int>{1438, 1451, 1454, 1467, 1479}));
    // A refused value clears the old marks, and the label that held the colours shows the reason.
    value->setText("4k8");
    EXPECT_TRUE(marked().empty());
    EXPECT_EQ(colours->text().toStdString(), "Значение не из рядов E24 и E96");
    value->clear();
    EXPECT_TRUE(marked().empty());
    EXPECT_EQ(colours->text().toStdString(), "");
}

}  // namespace
