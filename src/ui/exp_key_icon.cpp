/*
 * Supplies the key's icon through an icon engine that draws vector strokes at the pixel size
 * requested. paint() converts its rectangle to device pixels and goes through pixmap(), which
 * looks in the application-wide QPixmapCache before calling paintFace(). The engine holds just the
 * face, so clones share the cached drawings.
 */
#include "ui/exp_key_icon.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPixmapCache>
#include <QStyle>
#include <QStyleOption>

namespace qv::ui {

namespace {

// The drawing is 48 x 24 units, scaled to the icon's size (twice as wide as
// high, keeping that shape and centred in another size).
constexpr qreal kWidth = 48;
constexpr qreal kHeight = 24;

void paintFace(QPainter& painter, const QRectF& area, ExpKeyFace face) {
    QSizeF size(kWidth, kHeight);
    // A 24 x 24 area gives a 24 x 12 drawing: scale 0.5 both ways, moved down by 12 - 6 = 6.
    size.scale(area.size(), Qt::KeepAspectRatio);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(area.center().x() - size.width() / 2, area.center().y() - size.height() / 2);
    painter.scale(size.width() / kWidth, size.height() / kHeight);

    const bool active = face == ExpKeyFace::Active;
    painter.setPen(QPen(QColor(active ? 0x901010 : 0x808080), 1));
    painter.setBrush(QColor(active ? 0xe02020 : 0xc0c0c0));
    // The half-unit inset leaves room for the 1-unit pen, whose outer edge then falls on 0 and 48
    // across, 0 and 24 down.
    painter.drawRoundedRect(QRectF(0.5, 0.5, 47, 23), 3, 3);

    QPen stroke(Qt::black, 2.6, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(stroke);
    QPainterPath e;  // E
    e.moveTo(15, 5);
    e.lineTo(7, 5);
    e.lineTo(7, 19);
    e.lineTo(15, 19);
    e.moveTo(7, 12);
    e.lineTo(13, 12);
    painter.drawPath(e);
    QPainterPath p;  // P: the bowl a half circle of radius 3.5
    p.moveTo(33, 19);
    p.lineTo(33, 5);
    p.lineTo(38, 5);
    // Starts at the top (38, 5) and sweeps clockwise, the negative direction in Qt, through (41.5,
    // 8.5) to (38, 12).
    p.arcTo(QRectF(34.5, 5, 7, 7), 90, -180);
    p.lineTo(33, 12);
    painter.drawPath(p);
    // Square caps would carry the diagonals 1.3 units, half the pen width, past their end points.
    // The painter holds its own copy of the pen, so it is set again.
    stroke.setCapStyle(Qt::FlatCap);
    painter.setPen(stroke);
    QPainterPath x;  // X
    x.moveTo(19, 5);
    x.lineTo(28, 19);
    x.moveTo(28, 5);
    x.lineTo(19, 19);
    painter.drawPath(x);
    painter.restore();
}

class ExpKeyIconEngine : public QIconEngine {
public:
    explicit ExpKeyIconEngine(ExpKeyFace face) : face_(face) {}

    QIconEngine* clone() const override { return new ExpKeyIconEngine(face_); }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
        QPixmap drawn = pixmap(rect.size() * ratio, mode, state);
        // At ratio 2 a 48 x 24 rectangle gets a 96 x 48 pixmap, which this makes cover 48 x 24
        // again.
        drawn.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect.topLeft(), drawn);
    }

    // Drawn at the size asked for; a disabled or selected key gets the
    // style's look for such icons, as icons from files do.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
        if (size.isEmpty()) return {};
        // The state is left out of the key because the drawing ignores it.
        const QString key = QStringLiteral("qv-exp-key-%1-%2x%3-%4")
                                .arg(static_cast<int>(face_))
                                .arg(size.width())
                                .arg(size.height())
                                .arg(static_cast<int>(mode));
        QPixmap drawn;
        if (QPixmapCache::find(key, &drawn)) return drawn;
        drawn = QPixmap(size);
        drawn.fill(Qt::transparent);
        {
            // The painter must end with this block, before the pixmap is restyled and cached.
            QPainter painter(&drawn);
            paintFace(painter, QRectF(QPointF(), QSizeF(size)), face_);
        }
        if (mode != QIcon::Normal) {
            QStyleOption option;
            option.palette = QApplication::palette();
            drawn = QApplication::style()->generatedIconPixmap(mode, drawn, &option);
        }
        QPixmapCache::insert(key, drawn);
        return drawn;
    }

    QString key() const override { return QStringLiteral("qv-exp-key"); }

private:
    ExpKeyFace face_;
};

}  // namespace

QIcon expKeyIcon(ExpKeyFace face) { return QIcon(new ExpKeyIconEngine(face)); }

}  // namespace qv::ui
