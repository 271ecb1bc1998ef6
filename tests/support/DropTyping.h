// Escape over a sheet holding typing, with keys alone: it asks before the typing goes, going on keeps
// it, and "Abandonner", reached with Tab, closes the sheet (as a cancel unless the sheet saves what else
// it holds on closing).
#pragma once

#include "UI/PremiumAlert.h"
#include "UI/Sheets.h"
#include "UserInput.h"

#include <QApplication>
#include <QDialog>
#include <gtest/gtest.h>

namespace tavolin::testing {

// The question over `sheet`, while it shows.
inline PremiumAlertCard* asking(const QWidget& sheet)
{
    for (PremiumAlertCard* card : sheet.findChildren<PremiumAlertCard*>())
        if (card->isVisible()) return card;
    return nullptr;
}

inline void expectAskedBeforeDropping(QDialog& sheet, int closedAs = QDialog::Rejected)
{
    const QStringList held = typedState(sheet);
    pressKey(Qt::Key_Escape);
    ASSERT_TRUE(asking(sheet)) << "asked before the typing goes";
    EXPECT_TRUE(sheet.isVisible());
    pressKey(Qt::Key_Escape); // "Continuer la saisie"
    EXPECT_FALSE(asking(sheet));
    EXPECT_TRUE(sheet.isVisible());
    EXPECT_EQ(typedState(sheet), held) << "the typing is kept";

    pressKey(Qt::Key_Escape);
    PremiumAlertCard* card = asking(sheet);
    ASSERT_TRUE(card);
    for (int press = 0; press < 3 && QApplication::focusWidget() != card->confirmButton(); ++press)
        pressKey(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), card->confirmButton());
    pressKey(Qt::Key_Return);
    EXPECT_FALSE(sheet.isVisible());
    EXPECT_EQ(sheet.result(), closedAs);
}

} // namespace tavolin::testing
