#include "Parties/ContactColor.h"

namespace tavolin::ContactColor {

const QStringList& names()
{
    static const QStringList list {QStringLiteral("indigo"), QStringLiteral("violet"), QStringLiteral("blue"),
                                   QStringLiteral("teal"),   QStringLiteral("green"),  QStringLiteral("orange"),
                                   QStringLiteral("red"),    QStringLiteral("pink"),   QStringLiteral("gray")};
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
