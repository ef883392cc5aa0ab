/*
 * Loads a numbered SVG into the renderer and paints it centred on a card; with no valid picture
 * the empty card alone is drawn.
 */
#include "ui/svg_picture.h"

#include <QPainter>
#include <QPainterPath>

#include "ui/resources.h"

namespace qv::ui {

SvgPicture* makePicture(int resource, QSize minimum) {
    auto* picture = new SvgPicture(resource);
    picture->setMinimumSize(minimum);
    return picture;
}

SvgPicture::SvgPicture(int resource, QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    setResource(resource);
}

void SvgPicture::setResource(int resource) {
    resource_ = resource;
    QString path = resourcePath(resource);
    // An unknown number or failed load replaces the old document with empty data, so the previous
    // picture does not stay on show.
    if (path.isEmpty() || !renderer_.load(path)) renderer_.load(QByteArray());
    renderer_.setAspectRatioMode(Qt::KeepAspectRatio);
    updateGeometry();
    update();
}

QSize SvgPicture::sizeHint() const {
    QSize size = renderer_.isValid() ? renderer_.defaultSize() : QSize(240, 140);
    return size.isValid() && !size.isEmpty() ? size : QSize(240, 140);
}

void SvgPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // One pixel in from the edge, so that the outline is not clipped.
    QRectF card = QRectF(rect()).adjusted(1, 1, -1, -1);
    QPainterPath path;
    path.addRoundedRect(card, 6, 6);
    painter.fillPath(path, Qt::white);
    painter.setPen(QPen(palette().color(QPalette::Mid), 1));
    painter.drawPath(path);
    if (!renderer_.isValid()) return;
    QSizeF size = renderer_.viewBoxF().size();
    if (size.isEmpty()) size = renderer_.defaultSize();
    QRectF area = card.adjusted(6, 6, -6, -6);
    // A 114x114 widget has a 112x112 card and a 100x100 area; a 200x100 view box scales to 100x50,
    // centred with 25 above and below.
    size.scale(area.size(), Qt::KeepAspectRatio);
    QRectF target(area.center().x() - size.width() / 2, area.center().y() - size.height() / 2, size.width(),
                  size.height());
    renderer_.render(&painter, target);
}

}  // namespace qv::ui
