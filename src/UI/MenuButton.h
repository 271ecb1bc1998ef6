// A coloured symbol that opens its menu at once, without a frame or an arrow: the "…" and "⌄" menus
// of rows and field boxes.
#pragma once

#include <QColor>
#include <QString>

class QToolButton;

namespace tavolin {

QToolButton* menuButton(const QString& objectName, const QString& symbol, const QColor& tint, int side,
    const QString& accessibleName);

} // namespace tavolin
