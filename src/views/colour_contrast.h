#pragma once
// Contrast of colours as the WCAG measures it, and the choices that follow
// from it: a curve colour of a given hue dark (or light) enough to read on a
// background, and the black or white halo that stands out most on a fill.

#include <QColor>
#include <initializer_list>

namespace qv::views {

// Relative luminance, 0 (black) to 1 (white), of an sRGB colour.
double relativeLuminance(const QColor& colour);
// (lighter + 0.05) / (darker + 0.05): 1 for equal colours, 21 for black on white.
double contrastRatio(const QColor& a, const QColor& b);

// The least contrast a curve and its name keep on the window's backgrounds.
inline constexpr double kCurveContrast = 4.5;

// A fully saturated colour of the given hue (0 red, 120 green), as light as
// it can be while it keeps kCurveContrast on every one of the backgrounds:
// darker on light backgrounds, lighter on dark ones. When no lightness of
// the hue reaches it on all of them, the one with the best worst contrast.
QColor readableCurveColour(int hue, std::initializer_list<QColor> backgrounds);

// Black or white, whichever contrasts more with fill.
QColor haloFor(const QColor& fill);

}  // namespace qv::views
