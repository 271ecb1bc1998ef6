/*
 * Checks the two arrangements of a document line's fields, one wide row and a stack of short rows,
 * by flattening each into a list of slots and comparing it with one expected order. Column heads
 * and captions depend on the language, so the tests that read them set an override before asking
 * for the layout.
 */
#include "Documents/Editor/EditorLineLayout.h"

#include "Foundation/AppLanguage.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace tavolin;
using EditorLineLayout::Slot;

namespace {

QList<Slot> rowSlots(bool vat)
{
    QList<Slot> slots;
    for (const auto& column : EditorLineLayout::columns(vat))
        slots << column.slot;
    return slots;
}

QList<Slot> stackedSlots(bool vat)
{
    QList<Slot> slots;
    for (const auto& row : EditorLineLayout::stackedRows(vat)) {
        for (const auto& cell : row)
            slots << cell.slot;
    }
    return slots;
}

} // namespace

TEST(EditorLineLayout, BothArrangementsPlaceEveryFieldOnceAndTheVATSlotOnlyWithVAT)
{
    for (bool vat : {true, false}) {
        SCOPED_TRACE(vat ? "with VAT" : "without VAT");
        // Written in the order of the enumeration, because the stacked slots are compared with it
        // after sorting; a slot placed twice or left out changes the list and fails.
        QList<Slot> expected{Slot::designation, Slot::quantity, Slot::unit, Slot::price, Slot::discount};
        if (vat) expected << Slot::vat;
        expected << Slot::amount << Slot::remove;
        EXPECT_EQ(rowSlots(vat), expected);
        QList<Slot> stacked = stackedSlots(vat);
        // Sorting drops the stacked order but keeps duplicates.
        std::sort(stacked.begin(), stacked.end());
        EXPECT_EQ(stacked, expected); // the enumeration is in row order
    }
}

TEST(EditorLineLayout, OnlyTheDesignationTakesTheRemainingWidthAndTheHeadsAlignAsTheirFields)
{
    AppLanguage::Override french(AppLanguage::french);
    const auto columns = EditorLineLayout::columns(true);
    QStringList heads;
    for (const auto& column : columns) {
        heads << column.head;
        // A width of 0 marks the column that stretches; comparing two booleans also fails if the
        // designation gets a fixed width.
        EXPECT_EQ(column.width == 0, column.slot == Slot::designation);
    }
    EXPECT_EQ(heads,
        QStringList({"Désignation", "Qté", "Unité", "Prix unitaire", "Remise %", "TVA", "Montant", ""}));
    // Figures are right-aligned in their fields, so their heads are too.
    for (const auto& column : columns) {
        // VAT is left out, so its head must not be right-aligned.
        const bool figure = column.slot == Slot::quantity || column.slot == Slot::price
            || column.slot == Slot::discount || column.slot == Slot::amount;
        EXPECT_EQ(bool(column.alignment & Qt::AlignRight), figure) << column.head.toStdString();
    }
}

TEST(EditorLineLayout, TheStackedRowsCaptionTheirFieldsAndEndWithTheAmount)
{
    AppLanguage::Override english(AppLanguage::english);
    const auto rows = EditorLineLayout::stackedRows(true);
    // Fatal, since the lines below index rows 0 to 2.
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].first().slot, Slot::designation);
    EXPECT_EQ(rows[0].last().slot, Slot::remove);
    EXPECT_EQ(rows[1].size(), 3);
    for (const auto& cell : rows[1])
        EXPECT_FALSE(cell.caption.isEmpty());
    EXPECT_EQ(rows[2].last().slot, Slot::amount);
    EXPECT_TRUE(rows[2].last().caption.isEmpty());
    EXPECT_EQ(rows[2][1].caption, QStringLiteral("TVA")); // shown as written in every language
    EXPECT_NE(rows[1][0].caption, QStringLiteral("Qté"));

    EXPECT_TRUE(EditorLineLayout::stacks(true, false));
    EXPECT_FALSE(EditorLineLayout::showsColumnHeads(true, false));
    EXPECT_TRUE(EditorLineLayout::showsColumnHeads(false, false));
}
