// The nine named colours of the interface, the status colours and the platform's neutral colours.
#pragma once

#include <QColor>
#include <QStringView>

class QWidget;

namespace tavolin {

namespace Palette {

QColor indigo();
QColor violet();
QColor blue();
QColor teal();
QColor green();
QColor orange();
QColor red();
QColor pink();
QColor slate();

// The platform's standard gray, not a palette entry.
QColor gray();
// The hierarchical text colours of the light and dark appearances.
QColor primary(bool dark = false);
QColor secondary(bool dark = false);

// The colour that marks a document status, by the status's stored raw value ("draft", "paid"...);
// an unknown raw value reads as a draft.
QColor statusColor(QStringView statusRaw);

} // namespace Palette

// The colour with its opacity multiplied by `opacity`.
QColor withOpacity(const QColor& color, qreal opacity);
// True when the widget is drawn in the dark appearance (its window colour is dark).
bool isDarkAppearance(const QWidget* widget);
// Whether the colour is a text colour of either appearance, possibly faded: black or white of partial
// opacity (`withOpacity(Palette::secondary(), 0.6)`).
bool isTextTone(const QColor& color);
// The colour to draw `color` with in the given appearance: the primary and secondary text colours of
// either appearance become that appearance's own, a faded one the appearance's ink at the same
// opacity; any other colour stays as it is.
QColor inAppearance(const QColor& color, bool dark);
// The colour a text given in `color` is written in on the given appearance, so that it reads (3:1 and
// more) on the surfaces of that appearance, its cards and the tints of its colour: the text tones as
// `inAppearance`; a colour of its own (orange, indigo, the gray) keeps its hue, darkened on the light
// appearance and lightened on the dark one as far as that takes; white and black, meant for a coloured
// fill, as they are.
QColor textInAppearance(const QColor& color, bool dark);
// A fill for white text: `color` darkened as far as white reads on it at 3:1 and more, also where a
// gradient lets the surface under it show through (at `opacity` of its colour over white).
QColor fillUnderWhiteText(const QColor& color, qreal opacity = 1);
// Writes the widget's text (its WindowText) in `color`, as `textInAppearance` gives it: it follows the
// widget's appearance, also when the desktop switches between light and dark while it shows.
void setTextColor(QWidget* widget, const QColor& color);

} // namespace tavolin
