/*
 * Measures how strongly two colours contrast and picks colours by that measure. Everything rests
 * on relativeLuminance, which contrastRatio turns into a ratio; readableCurveColour tries one
 * lightness after another until the ratio suffices, and haloFor compares black with white. No
 * state is kept between calls.
 */
#include "views/colour_contrast.h"

#include <algorithm>
#include <cmath>

namespace qv::views {

namespace {

// Undoes the sRGB transfer curve, since the luminance weights apply to linear light and not to
// stored channel values.
double linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

}  // namespace

double relativeLuminance(const QColor& colour) {
    const QColor c = colour.toRgb();
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

double contrastRatio(const QColor& a, const QColor& b) {
    const double la = relativeLuminance(a), lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readableCurveColour(int hue, std::initializer_list<QColor> backgrounds) {
    // Around the 0.18 used below, either direction can reach 4.5: black gives 0.23 / 0.05 = 4.6,
    // white 1.05 / 0.23, about 4.57.
    double darkest = 1;
    for (const QColor& b : backgrounds) darkest = std::min(darkest, relativeLuminance(b));
    // On a light background the search starts at the hue's full colour and
    // darkens; on a dark one it lightens.
    const bool lightBackground = darkest > 0.18;
    QColor best;
    // Lies below any ratio, so the first failing candidate is stored and best holds a real colour.
    double bestWorst = -1;
    for (int step = 0; step <= 50; ++step) {
        const double lightness = lightBackground ? 0.5 - step * 0.01 : 0.5 + step * 0.01;
        // Rounded to 8 bits a channel, as it is drawn.
        const QColor hsl = QColor::fromHslF(hue / 360.0, 1.0, lightness);
        const QColor candidate(hsl.red(), hsl.green(), hsl.blue());
        double worst = 21;
        for (const QColor& b : backgrounds) worst = std::min(worst, contrastRatio(candidate, b));
        if (worst >= kCurveContrast) return candidate;
        if (worst > bestWorst) {
            bestWorst = worst;
            best = candidate;
        }
    }
    return best;
}

QColor haloFor(const QColor& fill) {
    const QColor black(0, 0, 0), white(255, 255, 255);
    return contrastRatio(fill, black) >= contrastRatio(fill, white) ? black : white;
}

}  // namespace qv::views
