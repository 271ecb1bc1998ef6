// Symbol icons drawn on demand, with a colour of their own on a selection.
#pragma once

#include <QColor>
#include <QIcon>
#include <QString>

namespace tavolin {

// As paletteSymbolImage, drawn in `selectedColor` on a selection (a list row of the symbol's colour).
QIcon selectableSymbolIcon(const QString& systemName, const QColor& color, const QColor& selectedColor);

} // namespace tavolin
