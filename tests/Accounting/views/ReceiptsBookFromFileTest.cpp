// The receipts book on a store file: its rows are read by a worker while the screen says they are
// coming, and after a change saved they are those the entities give.
#include "../../Dashboard/StoreFileFixture.h"
#include "Accounting/Registers/ReceiptsBookReader.h"
#include "Accounting/views/ReceiptEditor.h"
#include "Accounting/views/ReceiptsView.h"
#include "Accounting/views/RegisterLists.h"
#include "App/AppNavigation.h"
#include "Foundation/UserDefaults.h"
#include "TestSupport.h"
#include "UI/NumberFields.h"
#include "UI/PremiumHeader.h"

#include <QLabel>
#include <functional>
#include <tuple>

using namespace tavolin;
using namespace tavolin::testing;

namespace {

Payment* paymentOf(StoreContext& context, qint64 cents)
{
    const auto found = context.fetch<Payment>([cents](const Payment& payment) { return payment.amountCents() == cents; });
    EXPECT_EQ(found.size(), 1) << cents;
    return found.value(0);
}

// What a row shows and opens, whatever it was read from.
using Row = std::tuple<ReceiptEntry, Instant, qint64, qint64, QUuid, DocumentKind, qint64>;
struct Shown {
    QList<Row> rows;
    QList<ReceiptEntry> entries;
    QString subtitle;
    bool operator==(const Shown&) const = default;
};

Shown shown(const ReceiptsView& view)
{
    Shown shown;
    for (const StoredReceipt& receipt : view.shownReceipts())
        shown.rows.append({receipt.entry, receipt.createdAt, receipt.paymentRow, receipt.documentRow,
            receipt.documentID, receipt.documentKind, receipt.clientRow});
    shown.entries = view.entries();
    shown.subtitle = view.header()->subtitleLabel()->fullText();
    return shown;
}

// The book as a screen over the entities shows it.
Shown shownByTheEntities(const StoreFile& file)
{
    const auto entities = file.withEntities();
    ReceiptsView view(*entities, nullptr);
    view.setYear(2025);
    EXPECT_FALSE(view.isLoading());
    return shown(view);
}

const QList<StoreChange> changes = receiptChanges() + QList<StoreChange> {
    {"a receipt without invoice renamed and moved to another month",
        [](StoreContext& context) {
            Payment* sale = paymentOf(context, 15000);
            sale->setLabel(QStringLiteral("Ventes en ligne — mai"));
            sale->setDate(at(2025, 1, 31, 10));
            ASSERT_TRUE(context.save());
        }},
    {"a receipt moved into the year from the one before",
        [](StoreContext& context) {
            paymentOf(context, 90000)->setDate(at(2025, 7, 1, 10));
            ASSERT_TRUE(context.save());
        }},
    {"an invoice renumbered and its VAT turned off",
        [](StoreContext& context) {
            Document* invoice = documentNumbered(context, QStringLiteral("I-2025-0001"));
            invoice->setNumber(QStringLiteral("I-2025-0101"));
            invoice->setVatEnabled(false);
            ASSERT_TRUE(context.save());
        }},
};

} // namespace

TEST(ReceiptsBookFromFile, TheRowsShownAfterASaveAreThoseOfTheEntities)
{
    for (const StoreChange& change : changes) {
        SCOPED_TRACE(change.name);
        StoreFile file(LegalForm::sasu);
        auto context = *StoreContext::open(file.path());
        ReceiptsView view(*context, nullptr);
        view.setYear(2025);
        // Nothing shown before the worker's rows are in: the screen says they are coming.
        ASSERT_TRUE(view.isLoading());
        EXPECT_TRUE(view.rows().isEmpty());
        EXPECT_EQ(view.header()->subtitleLabel()->fullText(), QStringLiteral("Chargement des encaissements…"));
        ReceiptsBookReader::of(*context).wait();
        ASSERT_FALSE(view.isLoading());
        const Shown before = shown(view);
        EXPECT_EQ(before, shownByTheEntities(file));
        EXPECT_EQ(before.rows.size(), 6) << "the year's receipts, the one of 2024 left out";

        change.apply(*context);
        ASSERT_FALSE(context->hasChanges());
        ReceiptsBookReader::of(*context).wait();
        const Shown after = shown(view);
        EXPECT_NE(after, before) << "the rows hold the change";
        EXPECT_EQ(after, shownByTheEntities(file));
        EXPECT_FALSE(RegisterReader::of(*context).holdsRows()) << "the window's thread decoded no piece";
    }
}

TEST(ReceiptsBookFromFile, RowsReadBeforeALaterSaveAreDroppedForTheNewerOnes)
{
    StoreFile file(LegalForm::ei);
    auto context = *StoreContext::open(file.path());
    ReceiptsView view(*context, nullptr);
    view.setYear(2025);
    ASSERT_TRUE(ReceiptsBookReader::of(*context).reading());
    // Saved while the worker reads: what it read may predate the save, so it is read again.
    context->create<Payment>(at(2025, 6, 27, 10), 11100)->setLabel(QStringLiteral("Acompte atelier"));
    ASSERT_TRUE(context->save());
    ReceiptsBookReader::of(*context).wait();
    EXPECT_EQ(shown(view), shownByTheEntities(file));
    EXPECT_EQ(view.shownReceipts().value(0).entry.nature, QStringLiteral("Acompte atelier"));
}

TEST(ReceiptsBookFromFile, UnsavedChangesAreShownAtOnceThroughTheContext)
{
    StoreFile file(LegalForm::ei);
    auto context = *StoreContext::open(file.path());
    context->create<Payment>(at(2025, 6, 29, 10), 55500)->setLabel(QStringLiteral("Pas encore enregistré"));
    ReceiptsView view(*context, nullptr);
    view.setYear(2025);
    ASSERT_FALSE(view.isLoading());
    EXPECT_EQ(view.rows().size(), 7);
    EXPECT_EQ(view.shownReceipts().value(0).entry.nature, QStringLiteral("Pas encore enregistré"));
}

TEST(ReceiptsBookFromFile, ARowReadFromTheFileOpensItsPaymentsSheetAndItsInvoice)
{
    StoreFile file(LegalForm::ei);
    auto context = *StoreContext::open(file.path());
    MemoryDefaults defaults;
    AppNavigation navigation({}, defaults);
    ReceiptsView view(*context, &navigation);
    view.setYear(2025);
    view.resize(900, 640);
    view.show();
    view.grab().save(galleryPath(QStringLiteral("receipts-book-loading.png")));
    ReceiptsBookReader::of(*context).wait();
    view.grab().save(galleryPath(QStringLiteral("receipts-book-from-file.png")));
    const QList<StoredReceipt> receipts = view.shownReceipts();
    ASSERT_EQ(receipts.size(), 6);

    // The newest is the receipt without invoice: its sheet edits that very payment.
    ASSERT_TRUE(receipts[0].documentID.isNull());
    Q_EMIT view.list()->rowActivated(0, RowPart::card);
    auto* sheet = qobject_cast<ReceiptEditor*>(view.sheet());
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->amountField()->value(), 15000);
    sheet->reject();

    // The next one was paid on an invoice, which its row opens.
    ASSERT_FALSE(receipts[1].documentID.isNull());
    Q_EMIT view.list()->rowActivated(1, RowPart::open);
    EXPECT_EQ(navigation.section(), AppSection::invoices);
    EXPECT_EQ(navigation.selectedDocumentID(), receipts[1].documentID);
    EXPECT_EQ(documentNumbered(*context, QStringLiteral("I-2025-0004"))->id(), receipts[1].documentID);
}
