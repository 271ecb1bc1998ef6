// The named colours of the palette: the accent a brand, a memo or a link picks, and the values that
// the screens and the printed pages draw them with.
#pragma once

#include "Foundation/RawValue.h"

#include <QColor>

namespace tavolin {

enum class NamedColor { indigo, violet, blue, teal, green, orange, red, pink, gray };

QString rawValue(NamedColor value);
template <> std::optional<NamedColor> fromRaw<NamedColor>(const QString& raw);
template <> QList<NamedColor> allCases<NamedColor>();

// "Indigo", "Turquoise"... in the interface language.
QString label(NamedColor value);

// The opaque sRGB value of the colour; gray is the platform's standard gray.
QColor color(NamedColor value);

} // namespace tavolin
