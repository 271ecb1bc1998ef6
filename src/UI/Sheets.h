// The frame every sheet shares: fixed size, the screen background, headers drawn in place.
#pragma once

#include <QSize>

class QDialog;
class QScrollArea;
class QVBoxLayout;
class QWidget;

namespace tavolin {

// Gives a sheet its fixed size, the screen background and a layout that is narrow only below 500
// points; returns the column its header and content go in.
QVBoxLayout* sheetColumn(QDialog* sheet, QSize size);

// A vertical scroll area over the screen's background holding `content`, which takes its width.
QScrollArea* transparentScroller(QWidget* content);

} // namespace tavolin
