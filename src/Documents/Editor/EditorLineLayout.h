// How the editor arranges one line: a single row under the column heads, or, while the form is
// narrow, three stacked rows with a caption over each field and no column heads.
#pragma once

#include <QList>
#include <QString>
#include <Qt>

namespace tavolin::EditorLineLayout {

enum class Slot { designation, quantity, unit, price, discount, vat, amount, remove };

// The padding left and right of the heads and of the rows, and the space between columns.
inline constexpr int inset = 10;
inline constexpr int spacing = 8;
// The discount field keeps this width in every arrangement; its column is as wide, so that the head's
// trailing edge is the field's.
inline constexpr int discountWidth = 70;

// One column of the single-row arrangement. The heads and the rows are both built from this table,
// so each head stands exactly over its field.
struct Column {
    Slot slot;
    int width; // 0: takes the remaining width
    Qt::Alignment alignment; // of the head's text, matching how the field aligns its own
    QString head; // empty over the remove buttons
};
QList<Column> columns(bool vatEnabled);
// The designation's least width in the single row: narrower, a designation reads a word at a time, and
// the lines stack instead.
inline constexpr int designationMinimumWidth = 240;
// The width the single row needs: the fixed columns, the designation's least width, the spaces and
// the padding.
int singleRowWidth(const QList<Column>& columns);

// One field of the stacked arrangement and the caption over it (none for the designation, the
// amount and the remove button).
struct Cell {
    Slot slot;
    QString caption;
};
// Three rows: designation and remove; quantity, unit and price; discount, VAT and, last, the amount.
QList<QList<Cell>> stackedRows(bool vatEnabled);

bool stacks(bool narrow, bool compact);
bool showsColumnHeads(bool narrow, bool compact);

} // namespace tavolin::EditorLineLayout
