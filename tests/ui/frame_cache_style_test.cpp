// The line-edit frame drawn through the pixmap cache is the frame the style
// draws in place: over a coloured background, at an offset, in every state
// that changes it, at device pixel ratios 1 and 2, and again when it comes
// from the cache. Composing the antialiased edge from a pixmap rounds a few
// corner pixels differently, by at most 2 of 255; a frame of another state,
// size or ratio differs by far more. The style's name is seen through the
// proxy.

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPixmapCache>
#include <QStyleFactory>
#include <QStyleOption>
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>

#include "ui/frame_cache_style.h"

namespace {

QImage drawnFrame(const QStyle& style, const QStyleOptionFrame& option, qreal ratio) {
    const QSize canvas(option.rect.right() + 12, option.rect.bottom() + 12);
    QImage image(canvas * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(QColor(236, 226, 200));
    QPainter painter(&image);
    style.drawPrimitive(QStyle::PE_FrameLineEdit, &option, &painter, nullptr);
    return image;
}

// The largest difference of one colour channel between the two images; a
// difference of size counts as 255.
int largestDifference(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return 255;
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
        }
    }
    return largest;
}

constexpr int kRounding = 2;

TEST(FrameCacheStyle, DrawsTheLineEditFrameAsTheStyleDoes) {
    QPixmapCache::clear();
    const std::unique_ptr<QStyle> plain(QStyleFactory::create(QStringLiteral("Fusion")));
    const qv::ui::FrameCacheStyle cached(QStyleFactory::create(QStringLiteral("Fusion")));
    // One palette object each: a copy of it keeps its cache key, as the
    // palettes handed from a widget to its style options do.
    const QPalette light = plain->standardPalette();
    QPalette dark = light;
    dark.setColor(QPalette::Window, QColor(40, 40, 40));
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::Highlight, QColor(200, 120, 20));
    const struct {
        const char* name;
        QStyle::State state;
        QRect rect;
        bool darkPalette;
    } cases[] = {
        {"enabled", QStyle::State_Enabled, QRect(7, 5, 140, 24), false},
        {"focused", QStyle::State_Enabled | QStyle::State_HasFocus, QRect(3, 9, 140, 24), false},
        {"disabled", QStyle::State_None, QRect(0, 0, 140, 24), false},
        {"read-only", QStyle::State_Enabled | QStyle::State_ReadOnly, QRect(11, 2, 90, 31), false},
        {"hovered", QStyle::State_Enabled | QStyle::State_MouseOver, QRect(5, 5, 61, 20), false},
        {"dark focused", QStyle::State_Enabled | QStyle::State_HasFocus, QRect(3, 9, 140, 24), true},
    };
    for (qreal ratio : {1.0, 2.0}) {
        for (const auto& c : cases) {
            QStyleOptionFrame option;
            option.state = c.state;
            option.rect = c.rect;
            option.palette = c.darkPalette ? dark : light;
            option.lineWidth = 1;
            const QImage expected = drawnFrame(*plain, option, ratio);
            // Twice: drawn into the cache, then taken from it.
            EXPECT_LE(largestDifference(drawnFrame(cached, option, ratio), expected), kRounding)
                << c.name << " at " << ratio;
            EXPECT_LE(largestDifference(drawnFrame(cached, option, ratio), expected), kRounding)
                << c.name << " at " << ratio << ", cached";
        }
    }
}

TEST(FrameCacheStyle, NamesTheStyleItWraps) {
    const qv::ui::FrameCacheStyle cached(QStyleFactory::create(QStringLiteral("Fusion")));
    EXPECT_EQ(qv::ui::styleName(cached), QStringLiteral("fusion"));
    const std::unique_ptr<QStyle> plain(QStyleFactory::create(QStringLiteral("Windows")));
    EXPECT_EQ(qv::ui::styleName(*plain), QStringLiteral("windows"));
}

}  // namespace
