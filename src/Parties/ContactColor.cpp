/*
 * Settles what a contact's badge shows, putting a fixed fallback in place of an unrecognised
 * colour name or empty initials.
 */
#include "Parties/ContactColor.h"

#include "Foundation/NamedColor.h"

namespace tavolin::ContactColor {

QString resolved(const QString& colorRaw)
{
    return rawValue(fromRawOr(colorRaw, NamedColor::indigo));
}

QString badgeText(const QString& initials)
{
    return initials.isEmpty() ? QStringLiteral("?") : initials;
}

} // namespace tavolin::ContactColor
