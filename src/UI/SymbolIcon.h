// System symbol names drawn from the committed Lucide icons, tinted in any colour.
#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QRectF>
#include <QString>

class QPainter;

namespace tavolin {

// The resource file drawn for a symbol name; the neutral fallback icon for a name that the map does
// not hold. The path always comes from the map, never from the name.
QString symbolResource(const QString& systemName);
bool isKnownSymbol(const QString& systemName);

// Draws the symbol fitted into `rect` in `color`; `bold` thickens the strokes as a bold symbol font would.
void paintSymbol(
    QPainter& painter, const QRectF& rect, const QString& systemName, const QColor& color, bool bold = false);
// The symbol as a square pixmap of `size` logical pixels at the device pixel ratio given.
QPixmap symbolPixmap(const QString& systemName, const QColor& color, int size, qreal devicePixelRatio = 1.0,
    bool bold = false);

// A coloured symbol image that keeps its colour in menus (it is never a one-colour template).
QIcon paletteSymbolImage(const QString& systemName, const QColor& color);

} // namespace tavolin
