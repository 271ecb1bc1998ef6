// The receipts book on a store file: its rows are read by a worker while the screen says they are
// coming, and after a change saved they are those the entities give.
#include "../../Dashboard/StoreFileFixture.h"
#include "Accounting/Pieces/ReceiptsBookReader.h"
#include "Accounting/Registers/RegisterScreens.h"
#include "Accounting/views/ReceiptEditor.h"
#include "Accounting/views/ReceiptsView.h"
#include "Accounting/views/RegisterLists.h"
#include "Foundation/UserDefaults.h"
#include "Model/DocumentRules.h"
#include "Shell/AppNavigation.h"
#include "TestSupport.h"
#include "UI/FormControls.h"
#include "UI/NumberFields.h"
#include "UI/PremiumHeader.h"

#include <QLabel>
#include <QTest>
#include <functional>
#include <tuple>

using namespace tavolin;
using namespace tavolin::testing;

namespace {

// Finds a payment by its amount, which must therefore be unique in the store. Any other count is
// reported, but the test goes on, and with no match the result is null.
Payment* paymentOf(StoreContext& context, qint64 cents)
{
    const auto found
        = context.fetch<Payment>([cents](const Payment& payment) { return payment.amountCents() == cents; });
    EXPECT_EQ(found.size(), 1) << cents;
    return found.value(0);
}

// What a row shows and opens, whatever it was read from.
using Row = std::tuple<ReceiptEntry, Instant, qint64, qint64, QUuid, DocumentKind, qint64>;
// All that is compared between two ways of reading the book. The defaulted equality covers every
// member, so a field added here is compared without further code, and the order of the rows
// counts.
struct Shown {
    QList<Row> rows;
    QList<ReceiptEntry> entries;
    QString subtitle;
    bool operator==(const Shown&) const = default;
};

// Copies values out of the screen, so a result taken before a change still holds what was shown
// then.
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
    // A screen over the entities has its rows at once, with no worker to wait for. That makes it
    // the reference for the others.
    EXPECT_FALSE(view.isLoading());
    return shown(view);
}

// Each change is applied alone to a store of its own and must save what it does: the tests stop if
// the context still has changes afterwards. The ones below add to those shared with other tests.
const QList<StoreChange> changes = savedReceiptChanges()
    + QList<StoreChange>{
        {"a receipt without invoice renamed and moved to another month",
            [](StoreContext& context) {
                Payment* sale = paymentOf(context, 15000);
                sale->setLabel(QStringLiteral("Ventes en ligne — mai"));
                sale->setDate(at(2025, 1, 31, 10));
                ASSERT_TRUE(context.save());
            }},
        {"a receipt moved into the year from the one before",
            [](StoreContext& context) {
                // The payment enters the year 2025, so the book grows from six rows to seven.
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

// An invoice a receipt's sheet offers: its id and its label.
using Offered = QList<std::pair<QUuid, QString>>;

// The reference for the picker: the open invoices as the entities give them, in their order, with
// the label the book makes for each.
Offered offeredByTheEntities(const StoreFile& file)
{
    const auto entities = file.withEntities();
    Offered offered;
    for (const Document* invoice : DocumentWorkflow::openEuroInvoices(entities->fetch<Document>()))
        offered.append({invoice->id(), ReceiptsBook::invoiceOptionLabel(*invoice)});
    return offered;
}

// The sheet of the book's receipt without invoice, opened as a click on its row does.
ReceiptEditor* sheetOfTheSale(ReceiptsView& view)
{
    const QList<StoredReceipt> receipts = view.shownReceipts();
    // The sale is the row with no invoice and an amount of 15000 cents. The changes may rename it
    // or move it to another date, so its position has to be looked up each time.
    const auto sale = std::find_if(receipts.cbegin(), receipts.cend(), [](const StoredReceipt& receipt) {
        return receipt.documentID.isNull() && receipt.entry.amountCents == 15000;
    });
    EXPECT_NE(sale, receipts.cend());
    // The signal carries the row's index in the list, which is its position among the shown
    // receipts.
    Q_EMIT view.list()->rowActivated(int(std::distance(receipts.cbegin(), sale)), RowPart::edit);
    auto* sheet = qobject_cast<ReceiptEditor*>(view.sheet());
    // The open invoices are read by a worker; the picker offers them once they are in.
    if (sheet) {
        EXPECT_TRUE(QTest::qWaitFor([sheet] { return !sheet->listingInvoices(); }, 10000));
    }
    return sheet;
}

// Keeps the choices that stand for an invoice: dividers and options without a value are passed
// over. A sheet that has no picker offers nothing.
Offered offered(const ReceiptEditor& sheet)
{
    Offered offered;
    if (!sheet.invoicePicker()) return offered;
    for (const PremiumPicker::Option& option : sheet.invoicePicker()->options())
        if (!option.divider && option.value.isValid()) offered.append({option.value.toUuid(), option.text});
    return offered;
}

} // namespace

TEST(ReceiptsBookFromFile, AReceiptsSheetOffersTheOpenInvoicesOfTheEntitiesWithoutMakingThem)
{
    // Not the lines of a numbered invoice changed: the program never changes them, and its lists read
    // them once.
    QList<StoreChange> sheetChanges;
    for (const StoreChange& change : changes)
        if (QByteArray(change.name) != "the lines of a partly paid invoice changed")
            sheetChanges.append(change);
    sheetChanges += QList<StoreChange>{
        {"an open invoice billed in dollars",
            [](StoreContext& context) {
                documentNumbered(context, QStringLiteral("I-2025-0005"))
                    ->setCurrencyCode(QStringLiteral("USD"));
                ASSERT_TRUE(context.save());
            }},
        {"an open invoice paid off",
            [](StoreContext& context) {
                Document* invoice = documentNumbered(context, QStringLiteral("I-2025-0004"));
                // Total less what is already paid, so this payment settles the invoice exactly and
                // it must leave the list.
                const qint64 rest = *totalCents(*invoice) - *paidCents(*invoice);
                ASSERT_TRUE(DocumentWorkflow::recordPayment(*invoice, rest, at(2025, 6, 28, 10),
                    PaymentMethod::transfer, QString(), std::nullopt, context));
            }},
        // Invoices of the same day keep the order the entities give them.
        {"two open invoices issued the same day",
            [](StoreContext& context) {
                documentNumbered(context, QStringLiteral("I-2025-0005"))->setIssueDate(at(2025, 6, 20, 9));
                documentNumbered(context, QStringLiteral("I-2025-0004"))->setIssueDate(at(2025, 6, 20, 9));
                ASSERT_TRUE(context.save());
            }},
    };
    for (const StoreChange& change : sheetChanges) {
        SCOPED_TRACE(change.name);
        // A fresh file for each change, so that none builds on the one before. The context is
        // declared ahead of the view and so outlives it.
        StoreFile file(LegalForm::ei);
        auto context = *StoreContext::open(file.path());
        ReceiptsView view(*context, nullptr);
        view.setYear(2025);
        ReceiptsBookReader::of(*context).wait();
        ReceiptEditor* sheet = sheetOfTheSale(view);
        ASSERT_TRUE(sheet);
        const Offered before = offered(*sheet);
        EXPECT_EQ(before, offeredByTheEntities(file));
        EXPECT_EQ(before.size(), 3) << "the partly paid invoice and the two issued ones";
        // A revision still at zero shows that the list was filled from the file, without building
        // the documents in this context.
        EXPECT_EQ(context->revision(Document::staticKind), 0u) << "no document was made to list them";
        EXPECT_EQ(context->revision(Payment::staticKind), 0u) << "only the receipt's own payment was read";
        sheet->reject();

        change.apply(*context);
        ASSERT_FALSE(context->hasChanges());
        // The save makes the rows stale. Waiting here lets the sheet open on those read after the
        // change.
        ReceiptsBookReader::of(*context).wait();
        sheet = sheetOfTheSale(view);
        ASSERT_TRUE(sheet);
        EXPECT_EQ(offered(*sheet), offeredByTheEntities(file)) << "in the context that saved the change";
        sheet->reject();

        // A second context on the same file knows only what was really saved, whereas the first
        // could answer from what it holds in memory.
        auto reopened = *StoreContext::open(file.path());
        ReceiptsView fresh(*reopened, nullptr);
        fresh.setYear(2025);
        ReceiptsBookReader::of(*reopened).wait();
        sheet = sheetOfTheSale(fresh);
        ASSERT_TRUE(sheet);
        const Offered after = offered(*sheet);
        EXPECT_EQ(after, offeredByTheEntities(file)) << "read from the changed file";
        // A change may leave no open invoice, and then there is none to link the payment to.
        if (after.isEmpty()) continue;

        // The invoice chosen is the one the payment is then linked to.
        sheet->selectInvoice(after[0].first);
        EXPECT_TRUE(sheet->header()->titleLabel()->fullText().contains(QStringLiteral("facture")));
        ASSERT_TRUE(sheet->canSave());
        sheet->save();
        EXPECT_TRUE(sheet->errorText().isEmpty()) << sheet->errorText().toStdString();
        // Read back through entities opened on the file, which proves that the link was stored and
        // not just set in this context.
        const auto entities = file.withEntities();
        EXPECT_EQ(paymentOf(*entities, 15000)->document()->id(), after[0].first);
    }
}

// Compares the book with the entities before and after each change. The view is not told about the
// save: it must take up the new rows by itself.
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
        EXPECT_EQ(
            view.header()->subtitleLabel()->fullText(), QStringLiteral("Chargement des encaissements…"));
        ReceiptsBookReader::of(*context).wait();
        ASSERT_FALSE(view.isLoading());
        const Shown before = shown(view);
        EXPECT_EQ(before, shownByTheEntities(file));
        EXPECT_EQ(before.rows.size(), 6) << "the year's receipts, the one of 2024 left out";

        change.apply(*context);
        ASSERT_FALSE(context->hasChanges());
        ReceiptsBookReader::of(*context).wait();
        const Shown after = shown(view);
        // Without this check, a change that touches none of the year's rows would let the
        // comparison below pass for nothing.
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
    // The test means something only if the worker is still reading when the payment is saved.
    ASSERT_TRUE(ReceiptsBookReader::of(*context).reading());
    // Saved while the worker reads: what it read may predate the save, so it is read again.
    context->create<Payment>(at(2025, 6, 27, 10), 11100)->setLabel(QStringLiteral("Acompte atelier"));
    ASSERT_TRUE(context->save());
    // Returns once the second reading is in as well, so the comparison sees the rows that include
    // the new payment.
    ReceiptsBookReader::of(*context).wait();
    EXPECT_EQ(shown(view), shownByTheEntities(file));
    EXPECT_EQ(view.shownReceipts().value(0).entry.nature, QStringLiteral("Acompte atelier"));
}

// The file knows nothing of a payment not yet saved, so the screen must go through the context. It
// then has no loading state: the six saved receipts and the new one make seven rows.
TEST(ReceiptsBookFromFile, UnsavedChangesAreShownAtOnceThroughTheContext)
{
    StoreFile file(LegalForm::ei);
    auto context = *StoreContext::open(file.path());
    context->create<Payment>(at(2025, 6, 29, 10), 55500)->setLabel(QStringLiteral("Pas encore enregistré"));
    ReceiptsView view(*context, nullptr);
    view.setYear(2025);
    ASSERT_FALSE(view.isLoading());
    EXPECT_EQ(view.rows().size(), 7);
    // Dated 29 June, it is the latest of the year and so comes first.
    EXPECT_EQ(view.shownReceipts().value(0).entry.nature, QStringLiteral("Pas encore enregistré"));
}

TEST(ReceiptsBookFromFile, ARowReadFromTheFileOpensItsPaymentsSheetAndItsInvoice)
{
    StoreFile file(LegalForm::ei);
    auto context = *StoreContext::open(file.path());
    // Settings kept in memory, so the navigation reads and writes none of the user's own. Declared
    // first, they outlive it.
    MemoryDefaults defaults;
    AppNavigation navigation({}, defaults);
    ReceiptsView view(*context, &navigation);
    view.setYear(2025);
    view.resize(900, 640);
    view.show();
    // Grabbed before the wait, to catch the screen while its rows are still being read.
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
    // This part of the row opens no sheet: it moves the navigation to the invoices and selects the
    // document.
    Q_EMIT view.list()->rowActivated(1, RowPart::open);
    EXPECT_EQ(navigation.section(), AppSection::invoices);
    EXPECT_EQ(navigation.selectedDocumentID(), receipts[1].documentID);
    // Ties the identifier read from the file to a known invoice, looked up by its number through
    // the context.
    EXPECT_EQ(documentNumbered(*context, QStringLiteral("I-2025-0004"))->id(), receipts[1].documentID);
}
