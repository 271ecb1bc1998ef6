// What an invoice still owes once credit notes take part of it off: its status, and every place that
// shows or uses what is left to pay, read back from the store file at the next start.
#include "Accounting/Bank/BankMatcher.h"
#include "Documents/Detail/IssuedSummary.h"
#include "Documents/Detail/PaymentEntry.h"
#include "Documents/Engine/DocumentState.h"
#include "Documents/Engine/InvoiceBalance.h"
#include "Documents/Engine/PrintedTexts.h"
#include "Documents/Lists/DocumentList.h"
#include "Documents/Lists/ListedDocument.h"
#include "Documents/Messaging/ReminderScheduler.h"
#include "Foundation/Localization.h"
#include "StoreOnFile.h"

using namespace tavolin;
using namespace tavolin::testing;

namespace {

QString euros(qint64 cents)
{
    return moneyText(cents, QStringLiteral("EUR"), AppLanguage::french);
}

const ListedDocument* listed(const ListedDocuments& documents, const QString& number)
{
    for (const ListedDocument* document : documents)
        if (document->number == number) return document;
    return nullptr;
}

} // namespace

TEST(CreditedInvoices, WhatAnInvoiceStillOwesTakesOffItsCreditNotesWhereverItIsShown)
{
    const struct Case {
        const char* name;
        qint64 priceCents; // at 20 %
        qint64 creditedPriceCents; // the credit note's one line, at 20 %
        qint64 offeredCents; // what the payment sheet offers once the credit note is issued
        qint64 paidCents;
        DocumentStatus status;
        qint64 openCents;
    } cases[]{
        // 990,12 + 198,02 of VAT, credited 260,00 + 52,00, then paid the rest.
        {"settled by the credit note and the payment", 99012, 26000, 87614, 87614, DocumentStatus::paid, 0},
        // 1 666,67 + 333,33, credited 416,67 + 83,33, then paid 1 000,00 of the 1 500,00 left.
        {"paid in part", 166667, 41667, 150000, 100000, DocumentStatus::partiallyPaid, 50000},
    };
    StoreOnFile file;
    QStringList numbers;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Document* invoice = file.issued(DocumentKind::invoice, file.day(2025, 2, 3),
            {pricedLine(QStringLiteral("Refonte du site"), test.priceCents, 2000)});
        Document* note = file.credit(*invoice, file.day(2025, 2, 10),
            QList{pricedLine(QStringLiteral("Pages retirées"), test.creditedPriceCents, 2000)});
        ASSERT_TRUE(note);
        EXPECT_EQ(status(*invoice), DocumentStatus::issued);
        PaymentEntry sheet(*invoice, file.store(), file.day(2025, 2, 20), file.calendar);
        EXPECT_EQ(sheet.amountCents, test.offeredCents);
        sheet.amountCents = test.paidCents;
        ASSERT_TRUE(sheet.confirm());
        numbers << *invoice->number();
    }

    file.reopen();
    const Instant now = file.day(2025, 2, 21);
    const ListedDocuments documents = ListedDocumentReader::of(file.store()).read(file.calendar);
    const QList<OpenInvoice> open = BankMatcher::openInvoices(documents);
    const QList<ReminderPlanner::Reminder> reminders
        = plannedReminders(file.store(), now, now, file.calendar);
    for (qsizetype index = 0; index < 2; ++index) {
        const Case& test = cases[index];
        SCOPED_TRACE(test.name);
        Document* invoice = file.document(numbers[index]);
        ASSERT_TRUE(invoice);
        EXPECT_EQ(status(*invoice), test.status);
        EXPECT_EQ(openCents(*invoice, file.store()), test.openCents);
        const ListedDocument* row = listed(documents, numbers[index]);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->status, test.status);
        // The lists read amounts only of what still waits for its client.
        if (test.status != DocumentStatus::paid) {
            EXPECT_EQ(openCents(*row), test.openCents);
        }
        const qint64 credited = test.creditedPriceCents * 12 / 10;
        EXPECT_EQ(IssuedSummary::paidText(*invoice),
            QStringLiteral("Payé %1 · avoirs %2 · reste %3")
                .arg(euros(test.paidCents), euros(credited), euros(test.openCents)));
        const auto offered = std::find_if(
            open.cbegin(), open.cend(), [&](const OpenInvoice& o) { return o.number == numbers[index]; });
        const auto reminder = std::find_if(reminders.cbegin(), reminders.cend(),
            [&](const ReminderPlanner::Reminder& r) { return r.title.contains(numbers[index]); });
        if (test.openCents == 0) {
            EXPECT_EQ(offered, open.cend());
            EXPECT_EQ(reminder, reminders.cend()) << "a client who paid up is reminded";
        } else {
            ASSERT_NE(offered, open.cend());
            EXPECT_EQ(offered->remainingCents, test.openCents);
            ASSERT_NE(reminder, reminders.cend());
            EXPECT_TRUE(reminder->body.contains(euros(test.openCents))) << qPrintable(reminder->body);
        }
    }
    // "À encaisser": the one invoice that still owes, for what it owes.
    const DocumentList::Tally tally = DocumentList::tally(
        DocumentList::documentsOfKind(documents, DocumentKind::invoice), DocumentKind::invoice);
    EXPECT_EQ(tally.pending, 1);
    EXPECT_EQ(tally.pendingCents, 50000);
    // The transfer of what is left is matched to the invoice that owes it.
    const BankMatcher::Inputs inputs = BankMatcher::gather(documents, {}, {});
    const MatchSuggestion suggested = BankMatcher::suggestion(
        50000, file.day(2025, 3, 1), QStringLiteral("VIR SOCIETE MARTIN"), inputs, file.calendar);
    EXPECT_EQ(suggested.kind, MatchSuggestion::Kind::invoice);
    EXPECT_EQ(suggested.id, file.document(numbers[1])->id());
}

TEST(CreditedInvoices, AStoreThatKeptTheOldStatusOpensWithTheInvoicePaid)
{
    StoreOnFile file;
    Document* invoice = file.issued(
        DocumentKind::invoice, file.day(2025, 2, 3), {pricedLine(QStringLiteral("Refonte"), 99012, 2000)});
    file.credit(
        *invoice, file.day(2025, 2, 10), QList{pricedLine(QStringLiteral("Pages retirées"), 26000, 2000)});
    file.pay(*invoice, 87614, file.day(2025, 2, 20));
    Document* partly = file.issued(
        DocumentKind::invoice, file.day(2025, 2, 4), {pricedLine(QStringLiteral("Conseil"), 100000, 2000)});
    file.pay(*partly, 10000, file.day(2025, 2, 20));
    // As a release that counted payments alone left it.
    invoice->setStatusRaw(QStringLiteral("partiallyPaid"));
    ASSERT_TRUE(file.store().save());
    const QString number = *invoice->number();
    const QString partlyNumber = *partly->number();

    file.reopen();
    const auto settled = settleCreditedInvoices(file.store());
    ASSERT_TRUE(settled);
    EXPECT_EQ(*settled, 1);
    file.reopen();
    EXPECT_EQ(status(*file.document(number)), DocumentStatus::paid);
    EXPECT_EQ(status(*file.document(partlyNumber)), DocumentStatus::partiallyPaid);
    // Nothing left to settle: nothing is written.
    const auto again = settleCreditedInvoices(file.store());
    ASSERT_TRUE(again);
    EXPECT_EQ(*again, 0);
    EXPECT_FALSE(file.store().hasChanges());
}
