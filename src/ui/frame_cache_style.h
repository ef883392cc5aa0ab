#pragma once
// The application's style with the line-edit frame drawn from a pixmap
// cache: the frame is an antialiased rounded outline and shadow line, dear
// to stroke anew for each of a page's many fields, and the same for every
// field of one size, state and palette.

#include <QProxyStyle>

namespace qv::ui {

class FrameCacheStyle : public QProxyStyle {
public:
    // Takes over `base`.
    explicit FrameCacheStyle(QStyle* base);

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
};

// The application's style wrapped in FrameCacheStyle (call once the
// QApplication exists; a second call does nothing).
void installFrameCacheStyle();

// The style's factory name, also through a proxy ("fusion", "adwaita"...).
QString styleName(const QStyle& style);

}  // namespace qv::ui
