/*
 * Builds a row of a tinted icon and a wrapping label; the widget has no parent yet, so the caller
 * must place it.
 */
#include "UI/SymbolLine.h"

#include "UI/Labels.h"
#include "UI/SymbolIcon.h"

#include <QHBoxLayout>
#include <QLabel>

namespace tavolin {

QWidget* symbolLine(const QString& symbol, const QString& text, const QColor& color, qreal size, int weight)
{
    auto* line = new QWidget;
    auto* row = new QHBoxLayout(line);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    auto* icon = new QLabel;
    icon->setPixmap(symbolPixmap(symbol, color, int(size + 1), 2));
    row->addWidget(icon, 0, Qt::AlignTop);
    QLabel* label = makeWrappedLabel(text, size, weight, color);
    // Markup in the text is shown as typed, not interpreted.
    label->setTextFormat(Qt::PlainText);
    row->addWidget(label, 1);
    return line;
}

} // namespace tavolin
