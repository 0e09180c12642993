#pragma once
// A stored layout scaled to the screen: the font from the design resolution to the
// screen's, the geometry by the ratio of the scaled font's text height to the design one,
// each value rounded as the platform's MulDiv rounds.

#include <QRect>

class QWidget;

namespace forms::scaling {

// value * numerator / denominator, rounded to the nearest whole number (half away from 0).
int mulDiv(int value, int numerator, int denominator);

// A font's pixel height on a screen of `screenDpi`, designed at `designDpi`; at least 1.
int fontPixelHeight(int designHeight, int screenDpi, int designDpi);

// Scales the geometry of the window's own controls and its fixed size by
// numerator / denominator.
void scaleLayout(QWidget& window, int numerator, int denominator);

} // namespace forms::scaling
