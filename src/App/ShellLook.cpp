/*
 * Passes each colour and symbol request straight on to the UI palette and symbol functions; no
 * colour value or image is kept here, so a change in the palette reaches the shell by itself.
 */
#include "App/ShellLook.h"

#include "UI/Palette.h"
#include "UI/SymbolIcon.h"

namespace tavolin::ShellLook {

QColor indigo()
{
    return Palette::indigo();
}
QColor violet()
{
    return Palette::violet();
}
QColor blue()
{
    return Palette::blue();
}
QColor teal()
{
    return Palette::teal();
}
QColor green()
{
    return Palette::green();
}
QColor orange()
{
    return Palette::orange();
}
QColor red()
{
    return Palette::red();
}
QColor pink()
{
    return Palette::pink();
}
QColor slate()
{
    return Palette::slate();
}

QIcon symbolIcon(const QString& systemName, const QColor& color)
{
    return paletteSymbolImage(systemName, color);
}

} // namespace tavolin::ShellLook
