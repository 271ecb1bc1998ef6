/*
 * Checks the French count lines by giving record lists and count arrays a length by hand, with no
 * store or file, then comparing the whole text: which parts are left out, their order, and
 * singular against plural.
 */
#include "Data/views/CountText.h"

#include "Data/BackupFile.h"

#include <gtest/gtest.h>

using namespace tavolin;

// A backup's line counts the recurring invoices and expenses as one, and the links and infos as one;
// the store's line counts each class apart; neither names the company.
TEST(CountText, PhrasesAndTheLinesOfABackupAndOfTheStore)
{
    EXPECT_EQ(CountText::summary(0, CountText::Kind::clients), QStringLiteral("0 clients"));
    EXPECT_EQ(CountText::summary(1, CountText::Kind::documents),
        QStringLiteral("1 document (devis, facture ou avoir)"));
    BackupDocument document;
    document.records[int(EntityKind::company)].resize(1);
    EXPECT_EQ(CountText::joined(document), QString());
    document.records[int(EntityKind::recurringInvoice)].resize(2);
    document.records[int(EntityKind::recurringExpense)].resize(1);
    document.records[int(EntityKind::serviceLink)].resize(1);
    document.records[int(EntityKind::payment)].resize(12);
    document.records[int(EntityKind::document)].resize(3);
    // The 2 recurring invoices and 1 recurring expense add up to 3 récurrences. Documents come
    // before payments although they were filled after them, so the line has its own order.
    EXPECT_EQ(CountText::joined(document),
        QStringLiteral("3 devis, factures et avoirs · 12 encaissements · 3 récurrences · 1 lien ou info"));
    std::array<qint64, entityKindCount> store{};
    store[int(EntityKind::company)] = 1;
    store[int(EntityKind::recurringInvoice)] = 2;
    store[int(EntityKind::infoField)] = 1;
    EXPECT_EQ(CountText::joined(store), QStringLiteral("2 factures récurrentes · 1 info"));
    EXPECT_EQ(CountText::joined(document.counts(), CountText::Grouping::backup), CountText::joined(document));
    // Without a grouping the same counts keep each class apart: 2 and 1 instead of 3.
    EXPECT_EQ(CountText::joined(document.counts()),
        QStringLiteral("3 devis, factures et avoirs · 12 encaissements · 2 factures récurrentes · 1 dépense "
                       "récurrente · 1 lien"));
}
