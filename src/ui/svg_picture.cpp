/*
 * Rewrites an SVG's neutral colours as text before parsing it, then paints the result on a rounded
 * card and keeps the painting in a pixmap. A new resource number or a palette change goes through
 * load(), which empties that pixmap, so the next paint calls draw() again. Later paints copy the
 * pixmap while its pixel size, screen scale and two card colours still match.
 */
#include "ui/svg_picture.h"

#include <QEvent>
#include <QFile>
#include <QPainter>
#include <QRegularExpression>
#include <QPainterPath>

#include "ui/resources.h"

namespace qv::ui {

// The picture is made without a parent; a layout or parent must take it over to delete it.
SvgPicture* makePicture(int resource, QSize minimum) {
    auto* picture = new SvgPicture(resource);
    picture->setMinimumSize(minimum);
    return picture;
}

namespace {

// The grey level (0 black to 1 white) of a colour text, or -1 for a colour
// that is not a neutral grey.
double greyLevel(const QString& colour) {
    const QString c = colour.toLower();
    if (c == QLatin1String("black")) return 0;
    if (c == QLatin1String("white")) return 1;
    const QColor parsed(c);
    // Unequal channels mean a real colour, and -1 tells recolouredSvg() to leave it as it stands.
    if (!parsed.isValid() || parsed.red() != parsed.green() || parsed.green() != parsed.blue()) return -1;
    return parsed.red() / 255.0;
}

// Blends each channel linearly, in either direction: ink 240 and paper 40 at 0.25 give 240 - 50 =
// 190.
QColor mix(const QColor& ink, const QColor& paper, double towardPaper) {
    auto channel = [towardPaper](int a, int b) { return qRound(a + (b - a) * towardPaper); };
    return QColor(channel(ink.red(), paper.red()), channel(ink.green(), paper.green()),
                  channel(ink.blue(), paper.blue()));
}

}  // namespace

QByteArray recolouredSvg(const QByteArray& svg, const QColor& ink, const QColor& paper) {
    // Group 2 is the colour alone. An = or : must follow the attribute name, so stroke-width does
    // not match, and the closing \b keeps #abcd from being read as #abc.
    static const QRegularExpression colour(
        QStringLiteral(R"(((?:stroke|fill)\s*[=:]\s*"?)(#[0-9a-f]{6}|#[0-9a-f]{3}|black|white)\b)"),
        QRegularExpression::CaseInsensitiveOption);
    const QString text = QString::fromUtf8(svg);
    QString out;
    qsizetype done = 0;
    for (auto it = colour.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const double grey = greyLevel(m.captured(2));
        // As done does not move here, the skipped colour is copied with the next stretch of text.
        if (grey < 0) continue;
        out += text.mid(done, m.capturedStart(2) - done);
        out += mix(ink, paper, grey).name();
        done = m.capturedEnd(2);
    }
    out += text.mid(done);
    return out.toUtf8();
}

SvgPicture::SvgPicture(int resource, QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    setResource(resource);
}

void SvgPicture::setResource(int resource) {
    resource_ = resource;
    // Must come before updateGeometry(), since sizeHint() reads the size of the loaded picture.
    load();
    updateGeometry();
}

QByteArray svgInPalette(const QString& path, const QPalette& palette) {
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) return {};
    const QByteArray svg = file.readAll();
    if (svg.isEmpty()) return {};
    return recolouredSvg(svg, palette.color(QPalette::Active, QPalette::Text),
                         palette.color(QPalette::Active, QPalette::Base));
}

void SvgPicture::load() {
    const QByteArray svg = svgInPalette(resourcePath(resource_), palette());
    // Loading empty data drops the previous picture, so that draw() stops after the card.
    if (svg.isEmpty() || !renderer_.load(svg)) renderer_.load(QByteArray());
    renderer_.setAspectRatioMode(Qt::KeepAspectRatio);
    drawn_ = QPixmap();
    update();
}

void SvgPicture::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // The text and paper colours are written into the loaded SVG, so a repaint alone would keep
    // the old ones.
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
        // Set before painting, so that draw() can work in widget coordinates at each screen scale.
        drawn_.setDevicePixelRatio(ratio);
        // A new pixmap's content is undefined, and the card's rounded corners leave some of it
        // uncovered.
        drawn_.fill(Qt::transparent);
        QPainter painter(&drawn_);
        draw(painter);
    }
    QPainter(this).drawPixmap(0, 0, drawn_);
}

void SvgPicture::draw(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing);
    // The inset leaves room for the outer half of the border line.
    QRectF card = QRectF(rect()).adjusted(1, 1, -1, -1);
    QPainterPath path;
    path.addRoundedRect(card, 6, 6);
    // The card greys with a disabled picture; otherwise it keeps the active
    // colours, as the lines do, in an inactive window too.
    painter.fillPath(path, palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Base));
    painter.setPen(QPen(palette().color(QPalette::Mid), 1));
    painter.drawPath(path);
    if (!renderer_.isValid()) return;
    QSizeF size = renderer_.viewBoxF().size();
    if (size.isEmpty()) size = renderer_.defaultSize();
    QRectF area = card.adjusted(6, 6, -6, -6);
    // In a 240 by 140 widget the area is 226 by 126; a square picture becomes 126 by 126, with its
    // corner at (57, 7).
    size.scale(area.size(), Qt::KeepAspectRatio);
    QRectF target(area.center().x() - size.width() / 2, area.center().y() - size.height() / 2, size.width(),
                  size.height());
    renderer_.render(&painter, target);
}

}  // namespace qv::ui
