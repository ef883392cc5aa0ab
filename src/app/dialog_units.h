#pragma once
// Dialog units of a font: a horizontal unit is a quarter of the average
// character width, a vertical unit an eighth of the character height.

#include <QFont>
#include <QFontMetrics>

namespace qv::app {

class DialogUnits {
public:
    explicit DialogUnits(const QFont& font) {
        QFontMetrics fm(font);
        const QString sample = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
        averageWidth_ = (fm.horizontalAdvance(sample) / 26 + 1) / 2;
        height_ = fm.height();
    }
    int x(int units) const { return units * averageWidth_ / 4; }
    int y(int units) const { return units * height_ / 8; }

private:
    int averageWidth_ = 6;
    int height_ = 13;
};

}  // namespace qv::app
