// Small pieces shared by the clients, catalogue and contacts screens.
#pragma once

#include "Store/StoreError.h"

#include <QColor>
#include <QString>

#include <expected>

class QBoxLayout;
class QLabel;
class QScrollArea;
class QWidget;

namespace tavolin {

// The palette colour of a stored colour name; indigo for any other text.
QColor namedColor(const QString& colorRaw);

// A failed save is never silent: the store's message in an alert over the view. True when saved.
bool reportSave(QWidget* view, const std::expected<void, StoreError>& result);

// A vertical scroll area without frame on the screen background, and its content column.
QScrollArea* makeScrollColumn(QWidget* parent, QBoxLayout*& column, int left, int top, int right, int bottom,
                              int spacing);

// A label in the style font.
QLabel* makeLabel(const QString& text, qreal size, int weight, const QColor& color, QWidget* parent = nullptr);

// Removes and deletes every item of a layout.
void clearLayout(QBoxLayout* layout);

} // namespace tavolin
