#pragma once
// Shows a numbered SVG picture scaled to fit, keeping its aspect ratio, on a
// white rounded card so that it reads on light and dark themes alike.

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

private:
    int resource_ = 0;
    QSvgRenderer renderer_;
};

// A picture that takes at least the given size.
SvgPicture* makePicture(int resource, QSize minimum);

}  // namespace qv::ui
