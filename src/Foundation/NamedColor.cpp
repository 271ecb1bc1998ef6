#include "Foundation/NamedColor.h"

#include "Foundation/Localization.h"

#include <array>

namespace tavolin {

namespace {

constexpr std::array colorNames{"indigo", "violet", "blue", "teal", "green", "orange", "red", "pink", "gray"};

QColor srgb(double red, double green, double blue)
{
    return QColor::fromRgbF(float(red), float(green), float(blue));
}

} // namespace

QString rawValue(NamedColor value)
{
    return QString::fromLatin1(colorNames[std::size_t(value)]);
}

template <> std::optional<NamedColor> fromRaw<NamedColor>(const QString& raw)
{
    for (std::size_t i = 0; i < colorNames.size(); ++i) {
        if (raw == QLatin1String(colorNames[i])) return NamedColor(i);
    }
    return std::nullopt;
}

template <> QList<NamedColor> allCases<NamedColor>()
{
    QList<NamedColor> all;
    for (std::size_t i = 0; i < colorNames.size(); ++i)
        all.append(NamedColor(i));
    return all;
}

QString label(NamedColor value)
{
    switch (value) {
    case NamedColor::indigo:
        return L("Indigo");
    case NamedColor::violet:
        return L("Violet");
    case NamedColor::blue:
        return L("Bleu");
    case NamedColor::teal:
        return L("Turquoise");
    case NamedColor::green:
        return L("Vert");
    case NamedColor::orange:
        return L("Orange");
    case NamedColor::red:
        return L("Rouge");
    case NamedColor::pink:
        return L("Rose");
    case NamedColor::gray:
        return L("Gris");
    }
    return {};
}

QColor color(NamedColor value)
{
    // Built once each: screens ask for these colours at every repaint.
    static const std::array<QColor, colorNames.size()> values{srgb(0.36, 0.33, 0.85), srgb(0.58, 0.36, 0.92),
        srgb(0.20, 0.52, 0.96), srgb(0.10, 0.66, 0.68), srgb(0.16, 0.70, 0.42), srgb(0.98, 0.58, 0.18),
        srgb(0.92, 0.28, 0.32), srgb(0.92, 0.32, 0.62), QColor(142, 142, 147)};
    return values[std::size_t(value)];
}

} // namespace tavolin
