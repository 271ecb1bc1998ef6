// The frame every sheet shares: fixed size, the screen background, headers drawn in place.
#pragma once

#include <QSize>

class QDialog;
class QVBoxLayout;

namespace tavolin {

// Gives a sheet its fixed size, the screen background and a layout that is narrow only below 500
// points; returns the column its header and content go in.
QVBoxLayout* sheetColumn(QDialog* sheet, QSize size);

} // namespace tavolin
