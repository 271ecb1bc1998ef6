#include "Parties/ContactColor.h"

#include "Foundation/NamedColor.h"

namespace tavolin::ContactColor {

const QStringList& names()
{
    static const QStringList list = [] {
        QStringList result;
        for (NamedColor color : allCases<NamedColor>())
            result.append(rawValue(color));
        return result;
    }();
    return list;
}

QString resolved(const QString& colorRaw)
{
    return names().contains(colorRaw) ? colorRaw : QStringLiteral("indigo");
}

QString badgeText(const QString& initials)
{
    return initials.isEmpty() ? QStringLiteral("?") : initials;
}

} // namespace tavolin::ContactColor
