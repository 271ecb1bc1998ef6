// Work a widget redoes when its appearance changes: a picture or style made for light or dark.
#pragma once

#include <QColor>
#include <QString>
#include <functional>

class QLabel;
class QWidget;

namespace tavolin {

// Runs `apply` with whether the widget shows in the dark appearance, now and again each time that
// changes (the desktop switching while the program runs, the widget moving under another parent).
// For what a palette cannot carry: a symbol's pixmap, a style sheet's colour.
void followAppearance(QWidget* widget, std::function<void(bool dark)> apply);

// Shows the symbol as the label's pixmap; in a text colour (`inAppearance`), drawn again for each
// appearance. Setting another symbol replaces the former one.
void setSymbolPixmap(QLabel* label, const QString& symbol, const QColor& color, int size, bool bold = false);

} // namespace tavolin
