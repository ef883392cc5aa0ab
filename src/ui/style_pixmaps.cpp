#include "ui/style_pixmaps.h"

#include <QApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QImageReader>
#include <QPixmap>
#include <QPixmapCache>
#include <QStyle>

namespace qv::ui {

namespace {

// The bytes of a value as lower-case hex digits, low nibble first, as the
// pixmap loader writes them into its cache keys.
template <typename T>
QString cacheKeyDigits(T value) {
    static const char digits[] = "0123456789abcdef";
    QString text;
    const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
    for (size_t i = 0; i < sizeof(T); ++i) {
        text += QLatin1Char(digits[bytes[i] & 0xf]);
        text += QLatin1Char(digits[bytes[i] >> 4]);
    }
    return text;
}

// The key under which QPixmap::load(path) looks for a file it read before:
// the path, its time and size, and the default pixmap type. Should the
// framework ever key its cache otherwise, the style simply reads the file
// itself again, as it does without this.
QString loaderCacheKey(const QFileInfo& file) {
    constexpr uint kPixmapType = 0;
    return QStringLiteral("qt_pixmap") + file.absoluteFilePath() +
           cacheKeyDigits(static_cast<uint>(file.lastModified().toSecsSinceEpoch())) +
           cacheKeyDigits(static_cast<quint64>(file.size())) + cacheKeyDigits(kPixmapType);
}

void primePng(const QString& path) {
    const QFileInfo file(path);
    if (!file.exists()) return;
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    const QImage image = reader.read();
    if (!image.isNull()) QPixmapCache::insert(loaderCacheKey(file), QPixmap::fromImage(image));
}

}  // namespace

void primeStylePixmaps() {
    // Fusion draws every group box frame from this picture.
    if (QApplication::style()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0)
        primePng(QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png"));
}

}  // namespace qv::ui
