#pragma once
// Shows a numbered SVG picture scaled to fit, keeping its aspect ratio, on a
// rounded card of the palette's Base colour; the picture's black lines and
// labels are drawn in the palette's Text colour, its white in Base and its
// greys between them, so that it reads on light and dark desktops alike.

#include <QPixmap>
#include <QSvgRenderer>
#include <QWidget>

namespace qv::ui {

class SvgPicture : public QWidget {
    Q_OBJECT
public:
    explicit SvgPicture(int resource = 0, QWidget* parent = nullptr);
    void setResource(int resource);
    int resource() const { return resource_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void load();
    // Draws the card and the picture at the widget's size.
    void draw(QPainter& painter);

    int resource_ = 0;
    QSvgRenderer renderer_;
    // The card as last drawn: rendering the SVG (its labels above all) is
    // the dearest part of painting a page, so it is done once for each size,
    // screen scale, palette and picture, not at every repaint.
    QPixmap drawn_;
    QRgb drawnCard_ = 0;
    QRgb drawnEdge_ = 0;
};

// The SVG text with black given as ink, white as paper and a neutral grey as
// the same blend of the two (in stroke and fill attributes and style
// properties), so a light shading stays light against the paper; other
// colours stay.
QByteArray recolouredSvg(const QByteArray& svg, const QColor& ink, const QColor& paper);

// The SVG file at path recoloured in the palette's active Text as ink and
// active Base as paper, whether or not the window is active (some styles grey
// out an inactive window's text, and a picture is drawn once); empty when the
// file cannot be read.
QByteArray svgInPalette(const QString& path, const QPalette& palette);

// A picture that takes at least the given size.
SvgPicture* makePicture(int resource, QSize minimum);

}  // namespace qv::ui
