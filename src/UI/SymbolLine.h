// A coloured symbol before a text that wraps, both in one colour: a state or a warning in a card.
#pragma once

#include <QColor>
#include <QString>

class QWidget;

namespace tavolin {

QWidget* symbolLine(const QString& symbol, const QString& text, const QColor& color, qreal size, int weight);

} // namespace tavolin
