#include "UI/Palette.h"

#include "Foundation/NamedColor.h"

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
    return color(NamedColor::indigo);
}
QColor violet()
{
    return color(NamedColor::violet);
}
QColor blue()
{
    return color(NamedColor::blue);
}
QColor teal()
{
    return color(NamedColor::teal);
}
QColor green()
{
    return color(NamedColor::green);
}
QColor orange()
{
    return color(NamedColor::orange);
}
QColor red()
{
    return color(NamedColor::red);
}
QColor pink()
{
    return color(NamedColor::pink);
}
QColor slate()
{
    static const QColor color = srgb(0.36, 0.43, 0.55);
    return color;
}

QColor gray()
{
    return color(NamedColor::gray);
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
