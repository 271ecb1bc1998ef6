// The frame every sheet shares: its size (never more than the screen has room for), the screen
// background, headers drawn in place.
#pragma once

#include <QRect>
#include <QSize>
#include <optional>

class QDialog;
class QScrollArea;
class QVBoxLayout;
class QWidget;

namespace tavolin {

// Gives a sheet its fixed size, bounded by its screen (keepSheetOnScreen), the screen background and a
// layout that is narrow only below 500 points; returns the column its header and content go in.
QVBoxLayout* sheetColumn(QDialog* sheet, QSize size);

// A vertical scroll area over the screen's background holding `content`, which takes its width.
QScrollArea* transparentScroller(QWidget* content);

// Keeps `sheet` inside the free area of its screen each time it is shown or sizes itself: no taller or
// wider than that area (less the window frame around it), the part between its header and its last
// row of buttons scrolling when it no longer fits, so that its buttons stay in view.
void keepSheetOnScreen(QDialog& sheet);

// The free area a sheet keeps inside: its screen's, unless one was given for every sheet (a test
// standing in for a screen of another size).
QRect sheetArea(const QWidget& sheet);
void setSheetArea(std::optional<QRect> area);

// What keepSheetOnScreen does, for a free area `available` given in screen coordinates.
void fitSheetToScreen(QDialog& sheet, const QRect& available);

} // namespace tavolin
