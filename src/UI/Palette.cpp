#include "UI/Palette.h"

#include <QApplication>
#include <QWidget>

namespace tavolin {

namespace {
QColor srgb(double red, double green, double blue)
{
    return QColor::fromRgbF(float(red), float(green), float(blue));
}
} // namespace

namespace Palette {

QColor indigo()
{
    static const QColor color = srgb(0.36, 0.33, 0.85);
    return color;
}
QColor violet()
{
    static const QColor color = srgb(0.58, 0.36, 0.92);
    return color;
}
QColor blue()
{
    static const QColor color = srgb(0.20, 0.52, 0.96);
    return color;
}
QColor teal()
{
    static const QColor color = srgb(0.10, 0.66, 0.68);
    return color;
}
QColor green()
{
    static const QColor color = srgb(0.16, 0.70, 0.42);
    return color;
}
QColor orange()
{
    static const QColor color = srgb(0.98, 0.58, 0.18);
    return color;
}
QColor red()
{
    static const QColor color = srgb(0.92, 0.28, 0.32);
    return color;
}
QColor pink()
{
    static const QColor color = srgb(0.92, 0.32, 0.62);
    return color;
}
QColor slate()
{
    static const QColor color = srgb(0.36, 0.43, 0.55);
    return color;
}

QColor gray()
{
    return QColor(142, 142, 147);
}
QColor primary(bool dark)
{
    return dark ? QColor(255, 255, 255, 217) : QColor(0, 0, 0, 217);
}
QColor secondary(bool dark)
{
    return dark ? QColor(255, 255, 255, 140) : QColor(0, 0, 0, 128);
}

QColor statusColor(QStringView statusRaw)
{
    if (statusRaw == u"issued" || statusRaw == u"sent") return blue();
    if (statusRaw == u"accepted" || statusRaw == u"paid") return green();
    if (statusRaw == u"refused" || statusRaw == u"cancelled") return red();
    if (statusRaw == u"expired" || statusRaw == u"partiallyPaid") return orange();
    if (statusRaw == u"invoiced") return violet();
    return gray();
}

} // namespace Palette

QColor withOpacity(const QColor& color, qreal opacity)
{
    QColor result = color;
    result.setAlphaF(float(color.alphaF() * opacity));
    return result;
}

bool isDarkAppearance(const QWidget* widget)
{
    const QPalette palette = widget ? widget->palette() : QApplication::palette();
    return palette.color(QPalette::Window).lightnessF() < 0.5;
}

} // namespace tavolin
