// The painted "Exp" key face draws what its SVG files draw: rendered side by
// side at the key's sizes at 100 % and 200 %, the two pictures differ only in
// the antialiasing of edges, and each face keeps its own card colour; the
// key's resource numbers give these faces.

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>

#include "ui/exp_key_icon.h"
#include "ui/resources.h"

namespace {

QImage fromSvg(const QString& path, QSize size) {
    QSvgRenderer renderer(path);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

struct Difference {
    double mean = 0;   // mean over pixels of the largest channel difference
    int largest = 0;
};

Difference difference(const QImage& a, const QImage& b) {
    Difference d;
    long long sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            const int most = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                       std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
            sum += most;
            d.largest = std::max(d.largest, most);
        }
    }
    d.mean = static_cast<double>(sum) / (a.width() * a.height());
    return d;
}

TEST(ExpKeyIcon, PaintsTheDrawingOfItsSvgFiles) {
    const struct {
        qv::ui::ExpKeyFace face;
        const char* svg;
        QRgb card;
    } faces[] = {{qv::ui::ExpKeyFace::Normal, ":/icons/exp_normal.svg", qRgb(0xc0, 0xc0, 0xc0)},
                 {qv::ui::ExpKeyFace::Active, ":/icons/exp_active.svg", qRgb(0xe0, 0x20, 0x20)}};
    for (const auto& f : faces) {
        ASSERT_TRUE(QFile::exists(QString::fromLatin1(f.svg))) << f.svg;
        // The key's icon at common font heights, and at twice those sizes.
        for (const QSize size : {QSize(40, 20), QSize(48, 24), QSize(58, 29), QSize(80, 40), QSize(96, 48)}) {
            const QImage painted = qv::ui::expKeyIcon(f.face).pixmap(size).toImage().convertToFormat(
                QImage::Format_ARGB32_Premultiplied);
            ASSERT_EQ(painted.size(), size) << f.svg;
            const QImage expected = fromSvg(QString::fromLatin1(f.svg), size);
            const Difference d = difference(painted, expected);
            // Edges round a little differently (a mean of about 0.2 of 255, a
            // few arc pixels by up to 26); a stroke out of place moves far more.
            EXPECT_LT(d.mean, 1.0) << f.svg << " " << size.width() << "x" << size.height();
            EXPECT_LE(d.largest, 64) << f.svg << " " << size.width() << "x" << size.height();
            // The card's colour between the letters, left of the E.
            const QRgb card = painted.pixel(size.width() * 3 / 48, size.height() / 2);
            EXPECT_EQ(qRgb(qRed(card), qGreen(card), qBlue(card)), f.card) << f.svg;
        }
    }
}

TEST(ExpKeyIcon, IsTheIconOfTheKeysResourceNumbers) {
    const QImage normal = qv::ui::resourceIcon(205).pixmap(QSize(48, 24)).toImage();
    const QImage active = qv::ui::resourceIcon(130).pixmap(QSize(48, 24)).toImage();
    EXPECT_EQ(normal, qv::ui::expKeyIcon(qv::ui::ExpKeyFace::Normal).pixmap(QSize(48, 24)).toImage());
    EXPECT_EQ(active, qv::ui::expKeyIcon(qv::ui::ExpKeyFace::Active).pixmap(QSize(48, 24)).toImage());
    EXPECT_NE(normal, active);
}

}  // namespace
