/*
 * Supplies the intro's colours and fills. Each named colour is a function-local static, built at
 * its first call and returned as a copy, so the gradients and other callers share one definition.
 * Both gradients run corner to corner, and the one for titles falls back to the plain one on the
 * light appearance.
 */
#include "Intro/IntroPalette.h"

namespace tavolin::IntroPalette {

namespace {
QColor srgb(double red, double green, double blue)
{
    // Channels are fractions from 0 to 1; with no alpha given, the colour is fully opaque.
    return QColor::fromRgbF(float(red), float(green), float(blue));
}
} // namespace

// Built once each: every frame of the intro asks for them many times.
QColor indigo()
{
    static const QColor color = srgb(0.247, 0.169, 0.851);
    return color;
}
QColor violet()
{
    static const QColor color = srgb(0.557, 0.204, 0.839);
    return color;
}
QColor magenta()
{
    static const QColor color = srgb(0.886, 0.271, 0.549);
    return color;
}
QColor coral()
{
    static const QColor color = srgb(1.0, 0.478, 0.306);
    return color;
}
QColor gold()
{
    static const QColor color = srgb(1.0, 0.886, 0.478);
    return color;
}
QColor amber()
{
    static const QColor color = srgb(1.0, 0.663, 0.227);
    return color;
}
QColor rose()
{
    static const QColor color = srgb(1.0, 0.369, 0.478);
    return color;
}

QLinearGradient gradient(const QRectF& rect)
{
    // The end points are the corners of `rect` itself, so the fill must be painted in the same
    // coordinates.
    QLinearGradient result(rect.topLeft(), rect.bottomRight());
    result.setColorAt(0, indigo());
    result.setColorAt(0.45, violet());
    result.setColorAt(0.8, magenta());
    result.setColorAt(1, coral());
    return result;
}

QLinearGradient textGradient(bool dark, const QRectF& rect)
{
    if (!dark) return gradient(rect);
    QLinearGradient result(rect.topLeft(), rect.bottomRight());
    result.setColorAt(0, srgb(0.66, 0.6, 1.0));
    result.setColorAt(0.5, srgb(0.93, 0.45, 0.75));
    result.setColorAt(1, coral());
    return result;
}

} // namespace tavolin::IntroPalette
