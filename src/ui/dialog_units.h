#pragma once
// Dialog units of a font, as dialog layouts are measured: a horizontal unit
// is a quarter of the font's average character width, a vertical unit an
// eighth of its height (rounded as the conversion of dialog templates does).

#include <QFont>
#include <QFontMetrics>
#include <QRect>
#include <algorithm>

namespace qv::ui {

struct DialogUnits {
    int charWidth = 4;
    int charHeight = 8;

    explicit DialogUnits(const QFont& font) {
        QFontMetrics fm(font);
        int w = fm.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
        charWidth = std::max(1, (w + 26) / 52);
        charHeight = std::max(1, fm.height());
    }
    int x(int units) const { return (units * charWidth + 2) / 4; }
    int y(int units) const { return (units * charHeight + 4) / 8; }
    QRect rect(int x0, int y0, int w, int h) const { return QRect(x(x0), y(y0), x(w), y(h)); }
};

}  // namespace qv::ui
