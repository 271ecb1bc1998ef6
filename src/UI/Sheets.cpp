#include "UI/Sheets.h"

#include "UI/Environment.h"
#include "UI/LayoutHelpers.h"
#include "UI/Surfaces.h"

#include <QDialog>
#include <QScrollArea>
#include <QVBoxLayout>

namespace tavolin {

namespace {
constexpr int narrowSheetWidth = 500;
}

QVBoxLayout* sheetColumn(QDialog* sheet, QSize size)
{
    sheet->setModal(true);
    sheet->setFixedSize(size);
    auto* background = new PremiumBackground(sheet);
    auto* outer = new QVBoxLayout(sheet);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(background);
    // A sheet is outside the window's detail column: its header stays in the sheet.
    Environment::setHeaderInNavigationBar(background, false);
    Environment::setNarrow(background, size.width() < narrowSheetWidth);
    auto* column = new QVBoxLayout(background);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    return column;
}

QScrollArea* transparentScroller(QWidget* content)
{
    auto* scroller = new QScrollArea;
    scroller->setWidgetResizable(true);
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroller->setWidget(content);
    showBackgroundThrough(scroller);
    return scroller;
}

} // namespace tavolin
