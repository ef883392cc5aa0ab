// Contrast ratios, readable curve colours and label halos.

#include "views/colour_contrast.h"

#include <gtest/gtest.h>

namespace {

using qv::views::contrastRatio;

TEST(ColourContrast, RatiosOfKnownPairs) {
    EXPECT_NEAR(contrastRatio(Qt::black, Qt::white), 21.0, 1e-9);
    EXPECT_NEAR(contrastRatio(Qt::white, Qt::white), 1.0, 1e-9);
    // The pure green of old on white: about 1.4, too faint to read.
    EXPECT_LT(contrastRatio(QColor(0, 255, 0), Qt::white), 1.5);
}

TEST(ColourContrast, CurveColoursKeepTheirHueAndReadOnLightAndDarkBackgrounds) {
    const QColor backgrounds[] = {QColor(255, 255, 255), QColor(239, 239, 239), QColor(53, 53, 53),
                                  QColor(30, 30, 30)};
    for (const QColor& b : backgrounds)
        for (int hue : {0, 120}) {
            const QColor c = qv::views::readableCurveColour(hue, {b, b});
            EXPECT_GE(contrastRatio(c, b), 3.0) << b.name().toStdString() << " " << hue;
            EXPECT_EQ(c.hsvHue(), hue) << b.name().toStdString();
        }
    // A window and a plot of different shades: readable on both.
    const QColor c = qv::views::readableCurveColour(120, {QColor(255, 255, 255), QColor(200, 200, 200)});
    EXPECT_GE(contrastRatio(c, QColor(200, 200, 200)), 3.0);
}

TEST(ColourContrast, HaloIsTheOneThatStandsOutOnTheFill) {
    struct Case {
        QColor fill;
        QColor halo;
    };
    const Case cases[] = {
        {QColor(0, 0, 0), Qt::white},       {QColor(255, 255, 255), Qt::black},
        {QColor(0, 100, 255), Qt::white},   {QColor(255, 255, 0), Qt::black},
        {QColor(153, 51, 0), Qt::white},    {QColor(204, 102, 255), Qt::black},
    };
    for (const Case& c : cases)
        EXPECT_EQ(qv::views::haloFor(c.fill), c.halo) << c.fill.name().toStdString();
}

}  // namespace
