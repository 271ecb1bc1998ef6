// The intro's own colours and its diagonal gradients.
#pragma once

#include <QColor>
#include <QLinearGradient>
#include <QRectF>

namespace tavolin::IntroPalette {

QColor indigo();
QColor violet();
QColor magenta();
QColor coral();
QColor gold();
QColor amber();
QColor rose();

// Indigo, violet, magenta, coral from the top-left to the bottom-right corner of `rect`.
QLinearGradient gradient(const QRectF& rect);
// The gradient of coloured titles: softer colours on the dark appearance, `gradient` on the light one.
QLinearGradient textGradient(bool dark, const QRectF& rect);

} // namespace tavolin::IntroPalette
