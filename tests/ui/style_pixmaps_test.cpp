// A group box's first paint under Fusion reads the style's frame picture;
// read ahead into the pixmap cache, it is found there, so no image-format
// plugin is loaded, and the frame is drawn exactly as from the file.

#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QPixmapCache>
#include <QStyleFactory>
#include <gtest/gtest.h>

#include "ui/style_pixmaps.h"

namespace {

bool imagePluginLoaded() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly)) return false;
    return maps.readAll().contains("/imageformats/");
}

QImage paintedGroupBox() {
    QGroupBox box(QStringLiteral("Memory"));
    box.resize(160, 90);
    QImage image(box.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    box.render(&image);
    return image;
}

TEST(StylePixmaps, FusionGroupBoxPaintsFromThePrimedFrameWithoutImagePlugins) {
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    ASSERT_FALSE(imagePluginLoaded()) << "an image plugin was loaded before the test";
    qv::ui::primeStylePixmaps();
    const QImage primed = paintedGroupBox();
    EXPECT_FALSE(imagePluginLoaded());

    // The frame read by the style itself, from the file.
    QPixmapCache::clear();
    const QImage fromFile = paintedGroupBox();
    EXPECT_EQ(primed, fromFile);
}

}  // namespace
