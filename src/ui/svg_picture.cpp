#include "ui/svg_picture.h"

#include <QEvent>
#include <QFile>
#include <QPainter>
#include <QRegularExpression>
#include <QPainterPath>

#include "ui/resources.h"

namespace qv::ui {

SvgPicture* makePicture(int resource, QSize minimum) {
    auto* picture = new SvgPicture(resource);
    picture->setMinimumSize(minimum);
    return picture;
}

QByteArray recolouredSvg(const QByteArray& svg, const QColor& ink, const QColor& paper) {
    static const QRegularExpression black(QStringLiteral(R"(((?:stroke|fill)\s*[=:]\s*"?)(?:#000000|#000|black)\b)"),
                                          QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression white(QStringLiteral(R"(((?:stroke|fill)\s*[=:]\s*"?)(?:#ffffff|#fff|white)\b)"),
                                          QRegularExpression::CaseInsensitiveOption);
    QString text = QString::fromUtf8(svg);
    text.replace(black, QStringLiteral("\\1") + ink.name());
    text.replace(white, QStringLiteral("\\1") + paper.name());
    return text.toUtf8();
}

SvgPicture::SvgPicture(int resource, QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    setResource(resource);
}

void SvgPicture::setResource(int resource) {
    resource_ = resource;
    load();
    updateGeometry();
}

void SvgPicture::load() {
    const QString path = resourcePath(resource_);
    QFile file(path);
    QByteArray svg;
    if (!path.isEmpty() && file.open(QIODevice::ReadOnly)) svg = file.readAll();
    const QPalette& p = palette();
    if (svg.isEmpty() || !renderer_.load(recolouredSvg(svg, p.color(QPalette::Text), p.color(QPalette::Base))))
        renderer_.load(QByteArray());
    renderer_.setAspectRatioMode(Qt::KeepAspectRatio);
    drawn_ = QPixmap();
    update();
}

void SvgPicture::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) load();
}

QSize SvgPicture::sizeHint() const {
    QSize size = renderer_.isValid() ? renderer_.defaultSize() : QSize(240, 140);
    return size.isValid() && !size.isEmpty() ? size : QSize(240, 140);
}

void SvgPicture::paintEvent(QPaintEvent*) {
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = size() * ratio;
    if (pixels.isEmpty()) return;
    // The card takes the colours of the widget's present colour group
    // (enabled, disabled, inactive): a change of those draws it anew.
    const QRgb card = palette().color(QPalette::Base).rgba();
    const QRgb edge = palette().color(QPalette::Mid).rgba();
    if (drawn_.isNull() || drawn_.size() != pixels || drawn_.devicePixelRatio() != ratio || drawnCard_ != card ||
        drawnEdge_ != edge) {
        drawnCard_ = card;
        drawnEdge_ = edge;
        drawn_ = QPixmap(pixels);
        drawn_.setDevicePixelRatio(ratio);
        drawn_.fill(Qt::transparent);
        QPainter painter(&drawn_);
        draw(painter);
    }
    QPainter(this).drawPixmap(0, 0, drawn_);
}

void SvgPicture::draw(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing);
    QRectF card = QRectF(rect()).adjusted(1, 1, -1, -1);
    QPainterPath path;
    path.addRoundedRect(card, 6, 6);
    painter.fillPath(path, palette().color(QPalette::Base));
    painter.setPen(QPen(palette().color(QPalette::Mid), 1));
    painter.drawPath(path);
    if (!renderer_.isValid()) return;
    QSizeF size = renderer_.viewBoxF().size();
    if (size.isEmpty()) size = renderer_.defaultSize();
    QRectF area = card.adjusted(6, 6, -6, -6);
    size.scale(area.size(), Qt::KeepAspectRatio);
    QRectF target(area.center().x() - size.width() / 2, area.center().y() - size.height() / 2, size.width(),
                  size.height());
    renderer_.render(&painter, target);
}

}  // namespace qv::ui
