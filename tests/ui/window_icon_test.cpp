// The window icon is built in as pixmaps of fixed sizes (rendered from the
// application icon at build time), so that handing it to the window system
// renders no SVG; each size holds the icon, not an empty square.

#include <QImage>
#include <QPixmap>
#include <gtest/gtest.h>

#include "ui/resources.h"

namespace {

TEST(WindowIcon, HoldsTheRenderedSizesOfTheApplicationIcon) {
    const QIcon icon = qv::ui::windowIcon();
    const QList<QSize> sizes = icon.availableSizes();
    for (int side : {16, 32, 48, 64}) {
        EXPECT_TRUE(sizes.contains(QSize(side, side))) << side;
        const QImage image = icon.pixmap(QSize(side, side)).toImage();
        ASSERT_EQ(image.size(), QSize(side, side)) << side;
        int opaque = 0;
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) opaque += qAlpha(image.pixel(x, y)) > 128;
        EXPECT_GT(opaque, side * side / 4) << side;
    }
}

}  // namespace
