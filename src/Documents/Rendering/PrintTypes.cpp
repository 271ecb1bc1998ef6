#include "Documents/Rendering/PrintTypes.h"

#include <array>

namespace tavolin {

namespace {

constexpr std::array templateNames{"classic", "band", "minimal", "modern", "elegant", "contrast", "creative"};
constexpr std::array colorNames{"indigo", "violet", "blue", "teal", "green", "orange", "red", "pink", "gray"};
constexpr std::array categoryCodes{"PS", "LB", "LBPS"};

template <typename Enumeration, std::size_t count>
std::optional<Enumeration> caseNamed(const std::array<const char*, count>& names, const QString& raw)
{
    for (std::size_t i = 0; i < count; ++i) {
        if (raw == QLatin1String(names[i])) return Enumeration(i);
    }
    return std::nullopt;
}

} // namespace

QString rawValue(DocumentTemplate value)
{
    return QString::fromLatin1(templateNames[std::size_t(value)]);
}

template <> std::optional<DocumentTemplate> fromRaw<DocumentTemplate>(const QString& raw)
{
    return caseNamed<DocumentTemplate>(templateNames, raw);
}

template <> QList<DocumentTemplate> allCases<DocumentTemplate>()
{
    QList<DocumentTemplate> all;
    for (std::size_t i = 0; i < templateNames.size(); ++i)
        all.append(DocumentTemplate(i));
    return all;
}

QString rawValue(NamedColor value)
{
    return QString::fromLatin1(colorNames[std::size_t(value)]);
}

template <> std::optional<NamedColor> fromRaw<NamedColor>(const QString& raw)
{
    return caseNamed<NamedColor>(colorNames, raw);
}

QColor color(NamedColor value)
{
    switch (value) {
    case NamedColor::indigo:
        return QColor::fromRgbF(0.36f, 0.33f, 0.85f);
    case NamedColor::violet:
        return QColor::fromRgbF(0.58f, 0.36f, 0.92f);
    case NamedColor::blue:
        return QColor::fromRgbF(0.20f, 0.52f, 0.96f);
    case NamedColor::teal:
        return QColor::fromRgbF(0.10f, 0.66f, 0.68f);
    case NamedColor::green:
        return QColor::fromRgbF(0.16f, 0.70f, 0.42f);
    case NamedColor::orange:
        return QColor::fromRgbF(0.98f, 0.58f, 0.18f);
    case NamedColor::red:
        return QColor::fromRgbF(0.92f, 0.28f, 0.32f);
    case NamedColor::pink:
        return QColor::fromRgbF(0.92f, 0.32f, 0.62f);
    case NamedColor::gray:
        return QColor::fromRgbF(0.56f, 0.56f, 0.58f);
    }
    return QColor::fromRgbF(0.36f, 0.33f, 0.85f);
}

QString rawValue(OperationCategory value)
{
    return QString::fromLatin1(categoryCodes[std::size_t(value)]);
}

template <> std::optional<OperationCategory> fromRaw<OperationCategory>(const QString& raw)
{
    return caseNamed<OperationCategory>(categoryCodes, raw);
}

} // namespace tavolin
