#include "ui/frame_cache_style.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QStyleFactory>
#include <QStyleOption>

namespace qv::ui {

namespace {

// Drawn into a pixmap and composed over the field, the frame gives what it
// gives drawn in place only when the painter adds no more than a move.
bool cacheable(const QPainter& painter) {
    return painter.transform().type() <= QTransform::TxTranslate &&
           painter.compositionMode() == QPainter::CompositionMode_SourceOver && painter.device() != nullptr;
}

// Everything the frame's drawing depends on: its size, the states the
// styles read (focus, enabled, hover, read-only), the direction, the
// palette and the device's pixel ratio.
QString frameKey(const QStyleOption& option, qreal ratio) {
    return QStringLiteral("qv-frame-line-edit-%1x%2-%3-%4-%5-%6")
        .arg(option.rect.width())
        .arg(option.rect.height())
        .arg(static_cast<uint>(option.state))
        .arg(static_cast<int>(option.direction))
        .arg(option.palette.cacheKey())
        .arg(ratio);
}

}  // namespace

FrameCacheStyle::FrameCacheStyle(QStyle* base) : QProxyStyle(base) {}

void FrameCacheStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                    const QWidget* widget) const {
    if (element != PE_FrameLineEdit || !option || !painter || option->rect.isEmpty() || !cacheable(*painter)) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    const qreal ratio = painter->device()->devicePixelRatio();
    const QString key = frameKey(*option, ratio);
    QPixmap frame;
    if (!QPixmapCache::find(key, &frame)) {
        frame = QPixmap(option->rect.size() * ratio);
        frame.setDevicePixelRatio(ratio);
        frame.fill(Qt::transparent);
        QPainter onFrame(&frame);
        onFrame.translate(-option->rect.topLeft());
        QProxyStyle::drawPrimitive(element, option, &onFrame, widget);
        onFrame.end();
        QPixmapCache::insert(key, frame);
    }
    painter->drawPixmap(option->rect.topLeft(), frame);
}

void installFrameCacheStyle() {
    if (dynamic_cast<FrameCacheStyle*>(QApplication::style())) return;
    // A new instance of the style the application chose (its -style option,
    // the environment, the desktop's hint): the application deletes the one
    // it is handed over from.
    QStyle* base = QStyleFactory::create(QApplication::style()->name());
    if (base) QApplication::setStyle(new FrameCacheStyle(base));
}

QString styleName(const QStyle& style) {
    const QStyle* s = &style;
    while (auto* proxy = qobject_cast<const QProxyStyle*>(s)) {
        if (!proxy->baseStyle() || proxy->baseStyle() == s) break;
        s = proxy->baseStyle();
    }
    return s->name();
}

}  // namespace qv::ui
