// The shell's colours and symbol images: the style kit's palette and symbols under short names.
#pragma once

#include <QColor>
#include <QIcon>
#include <QString>

namespace tavolin::ShellLook {

QColor indigo();
QColor violet();
QColor blue();
QColor teal();
QColor green();
QColor orange();
QColor red();
QColor pink();
QColor slate();

// The image of a system symbol name in a colour, for sidebar rows and menu items.
QIcon symbolIcon(const QString& systemName, const QColor& color);

} // namespace tavolin::ShellLook
