// A contact's colour: one of the nine palette names, indigo when the stored text names none.
#pragma once

#include <QString>

namespace tavolin::ContactColor {

// The stored text when it is exactly one of the nine names (letter case counts), else "indigo".
QString resolved(const QString& colorRaw);
// The badge text: the initials of the display name, or "?" when it gives none.
QString badgeText(const QString& initials);

} // namespace tavolin::ContactColor
