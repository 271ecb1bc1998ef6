/*
 * Describes the editor's line arrangements as data: a column table for the single row and cell
 * lists for the stacked form. The VAT slot appears in either one only when VAT is enabled. The
 * width computed from the column table tells how much room the single row takes.
 */
#include "Documents/Editor/EditorLineLayout.h"

#include "Foundation/Localization.h"

#include <algorithm>

namespace tavolin::EditorLineLayout {

namespace {

constexpr int quantityWidth = 60;
constexpr int unitWidth = 70;
constexpr int priceWidth = 90;
constexpr int vatWidth = 84;
constexpr int amountWidth = 90;
constexpr int removeWidth = 24;

} // namespace

QList<Column> columns(bool vatEnabled)
{
    QList<Column> list{
        {Slot::designation, 0, Qt::AlignLeft, L("Désignation")},
        {Slot::quantity, quantityWidth, Qt::AlignRight, L("Qté")},
        {Slot::unit, unitWidth, Qt::AlignLeft, L("Unité")},
        {Slot::price, priceWidth, Qt::AlignRight, L("Prix unitaire")},
        {Slot::discount, discountWidth, Qt::AlignRight, L("Remise %")},
    };
    if (vatEnabled) list.append({Slot::vat, vatWidth, Qt::AlignLeft, L("TVA")});
    list.append({Slot::amount, amountWidth, Qt::AlignRight, L("Montant")});
    list.append({Slot::remove, removeWidth, Qt::AlignHCenter, QString()});
    return list;
}

// With VAT the eight columns take 728, counting the designation at 240; seven gaps of 8 and two
// insets of 10 bring it to 804. Without VAT it is 712. The max keeps an empty list from adding a
// negative gap.
int singleRowWidth(const QList<Column>& columns)
{
    int width = 2 * inset + spacing * int(std::max<qsizetype>(columns.size() - 1, 0));
    for (const Column& column : columns)
        width += column.width > 0 ? column.width : designationMinimumWidth;
    return width;
}

QList<QList<Cell>> stackedRows(bool vatEnabled)
{
    QList<Cell> last{{Slot::discount, L("Remise %")}};
    // A short word of every language here, shown as it stands.
    if (vatEnabled) last.append({Slot::vat, QStringLiteral("TVA")});
    last.append({Slot::amount, QString()});
    return {
        {{Slot::designation, QString()}, {Slot::remove, QString()}},
        {{Slot::quantity, L("Qté")}, {Slot::unit, L("Unité")}, {Slot::price, L("Prix unitaire")}},
        last,
    };
}

bool stacks(bool narrow, bool compact)
{
    return narrow || compact;
}

bool showsColumnHeads(bool narrow, bool compact)
{
    // Defined as the opposite of stacking, so heads never stand over stacked rows, whose cells
    // carry their own captions.
    return !stacks(narrow, compact);
}

} // namespace tavolin::EditorLineLayout
