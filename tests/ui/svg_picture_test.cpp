// Pictures follow the palette: black lines and labels in its Text colour,
// white in its Base colour, greys between them, on a card of Base.

#include "ui/svg_picture.h"

#include <QImage>
#include <QPalette>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

TEST(SvgPicture, BlackBecomesInkWhitePaperAndGreysTheirBlendElseNothingChanges) {
    const QColor ink(238, 238, 236);
    const QColor paper(45, 45, 45);
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {R"(<path stroke="#000" fill="none"/>)", R"(<path stroke="#eeeeec" fill="none"/>)"},
        {R"(<text fill="#000000">R1</text>)", R"(<text fill="#eeeeec">R1</text>)"},
        {R"(<circle fill="#fff" stroke="black"/>)", R"(<circle fill="#2d2d2d" stroke="#eeeeec"/>)"},
        {R"(<rect style="fill:#FFFFFF;stroke:#000"/>)", R"(<rect style="fill:#2d2d2d;stroke:#eeeeec"/>)"},
        // A grey is the same blend of ink and paper: 200/255 of the way to paper.
        {R"(<rect fill="#c8c8c8" stroke="#901010"/>)", R"(<rect fill="#575756" stroke="#901010"/>)"},
        {R"(<rect style="fill:#888"/>)", R"(<rect style="fill:#878786"/>)"},
        // Other colours, and a black that only begins a longer colour, stay.
        {R"(<rect fill="#0000ff" stroke="#fffff0"/>)", R"(<rect fill="#0000ff" stroke="#fffff0"/>)"},
        // Text that merely says black is no colour.
        {R"(<text fill="#000">black</text>)", R"(<text fill="#eeeeec">black</text>)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(qv::ui::recolouredSvg(c.in, ink, paper).toStdString(), c.out) << c.in;
}

TEST(SvgPicture, CardAndLinesFollowADarkPalette) {
    const QColor ink(238, 238, 236);
    const QColor paper(45, 45, 45);
    QPalette dark(QColor(53, 53, 53));
    dark.setColor(QPalette::Base, paper);
    dark.setColor(QPalette::Text, ink);
    // A circuit picture of the program, drawn in black strokes on transparent.
    qv::ui::SvgPicture picture(139);
    picture.setPalette(dark);
    picture.resize(240, 140);
    const QImage shown = picture.grab().toImage();
    int inked = 0;
    int black = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const QColor c = shown.pixelColor(x, y);
            if (std::abs(c.red() - ink.red()) + std::abs(c.green() - ink.green()) + std::abs(c.blue() - ink.blue()) < 30)
                ++inked;
            if (c.red() < 20 && c.green() < 20 && c.blue() < 20) ++black;
        }
    EXPECT_GT(inked, 100);
    EXPECT_EQ(black, 0);
    EXPECT_EQ(shown.pixelColor(6, shown.height() / 2), paper);
}

TEST(SvgPicture, ACardDrawnBeforeIsDrawnAnewForANewPaletteStateSizeOrPicture) {
    QPalette light(QColor(239, 239, 239));
    light.setColor(QPalette::Base, QColor(255, 255, 255));
    light.setColor(QPalette::Disabled, QPalette::Base, QColor(200, 200, 200));
    QPalette dark(QColor(53, 53, 53));
    dark.setColor(QPalette::Base, QColor(45, 45, 45));
    dark.setColor(QPalette::Text, QColor(238, 238, 236));
    qv::ui::SvgPicture picture(139);
    picture.setPalette(light);
    picture.resize(240, 140);
    // The left edge of the card, inside its border, shows the card's colour.
    const auto cardColour = [&picture] {
        const QImage shown = picture.grab().toImage();
        return shown.pixelColor(6, shown.height() / 2);
    };
    EXPECT_EQ(cardColour(), QColor(255, 255, 255));
    picture.setPalette(dark);
    EXPECT_EQ(cardColour(), QColor(45, 45, 45));
    picture.setPalette(light);
    EXPECT_EQ(cardColour(), QColor(255, 255, 255));
    picture.setEnabled(false);
    EXPECT_EQ(cardColour(), QColor(200, 200, 200));
    picture.setEnabled(true);
    EXPECT_EQ(cardColour(), QColor(255, 255, 255));
    picture.resize(300, 200);
    const QImage larger = picture.grab().toImage();
    EXPECT_EQ(larger.size(), QSize(300, 200));
    // The card's border runs along the new right edge, not the old one.
    EXPECT_NE(larger.pixelColor(298, 100), QColor(255, 255, 255));
    EXPECT_EQ(larger.pixelColor(238, 100), QColor(255, 255, 255));
    // Another picture on the same card is drawn, not the one before.
    picture.setResource(138);
    EXPECT_NE(picture.grab().toImage(), larger);
}

}  // namespace
