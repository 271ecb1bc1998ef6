/*
 * Checks how stored records become the snapshot that the double-entry engine works from. Most
 * tests create a company and its documents, payments, expenses and assets in an in-memory store,
 * read them with readInput and compare the resulting sales, receipts, purchases and loose assets.
 * One test splits sales into revenue, advances and VAT without any store. The last two use a store
 * file: one requires the direct file reader to agree with the entity reader down to the exported
 * bytes, the other damages the file and requires an error. Records must be saved before the file
 * reader can see them.
 */
#include "Accounting/Books/Builder.h"
#include "Accounting/Books/Input.h"
#include "Accounting/Books/StoredInput.h"
#include "Accounting/Export/ExportBooks.h"
#include "Accounting/Export/FEC.h"
#include "BooksFixture.h"
#include "Foundation/AppLanguage.h"
#include "Model/Client.h"
#include "Model/Company.h"
#include "Model/CompanyRules.h"
#include "Model/Document.h"
#include "Model/Expense.h"
#include "Model/FixedAsset.h"
#include "Model/Payment.h"
#include "Store/StoreContext.h"

#include <QTemporaryDir>
#include <sqlite3.h>

using namespace tavolin;
using namespace tavolin::testing::books;

namespace {

// Each test starts from a fresh store holding one VAT-registered company and nothing else. Records
// are created through context and never deleted by the tests, which keep plain pointers to them.
class BooksInput : public ::testing::Test {
protected:
    void SetUp() override
    {
        company = context->create<Company>();
        setLegalForm(*company, LegalForm::sasu);
        setActivityCategory(*company, ActivityCategory::bicServices);
        company->setVatFranchise(false);
    }

    // A null number, as for a draft, leaves the number unset, and a null client leaves the
    // document with no client record. The status is "issued" unless given, for quotes too.
    Document* document(const char* kind, const char* number, Instant issueDate, Client* client = nullptr,
        const char* status = "issued")
    {
        Document* made = context->create<Document>(QString::fromLatin1(kind));
        made->setStatusRaw(QString::fromLatin1(status));
        if (number) made->setNumber(QString::fromLatin1(number));
        made->setIssueDate(issueDate);
        // One hour after the issue date, so that a test can tell which of the two dates
        // validatedAt was taken from.
        made->setIssuedAt(issueDate.addingSeconds(3600));
        made->setLines({documentLine(10000)});
        made->setVatEnabled(true);
        made->setCurrencyCode(QStringLiteral("EUR"));
        if (client) made->setClient(client);
        return made;
    }

    // Returns the same document so that the call can wrap document() in one expression. Only the
    // name is filled in.
    Document* withSnapshot(Document* made, const QString& name)
    {
        PartySnapshot snapshot;
        snapshot.name = name;
        made->setClientSnapshot(snapshot);
        return made;
    }

    // A null document makes a payment that stands alone. The date is fixed, so it may come before
    // or after the document's own.
    Payment* payment(Document* on, qint64 amountCents = 12000)
    {
        Payment* made = context->create<Payment>(day(2026, 3, 1), amountCents);
        made->setDocument(on);
        return made;
    }

    Expense* expense(const QString& supplier, Instant date, qint64 amountCents = 12000)
    {
        Expense* made = context->create<Expense>(date, amountCents);
        made->setSupplier(supplier);
        return made;
    }

    // A failed read is recorded and an empty Input returned, so the caller never dereferences an
    // error. The result is a copy: after changing records, a test must read again.
    Input read()
    {
        auto input = readInput(*context, *company);
        EXPECT_TRUE(input);
        return input ? *input : Input{};
    }

    // Returns null when no sale has that number. The pointer leads into input.sales, so the Input
    // must outlive it.
    static const Sale* saleNumbered(const Input& input, const QString& number)
    {
        for (const Sale& sale : input.sales) {
            if (sale.number == number) return &sale;
        }
        return nullptr;
    }

    // In memory by default; BooksInputOnDisk replaces it with a store file before any record is
    // created.
    std::unique_ptr<StoreContext> context = StoreContext::inMemory();
    Company* company = nullptr;
};

} // namespace

TEST_F(BooksInput, CompanySettingsOfAnEmptyStore)
{
    Input input = read();
    EXPECT_TRUE(input.sales.isEmpty() && input.receipts.isEmpty() && input.purchases.isEmpty());
    EXPECT_TRUE(input.looseAssets.isEmpty());
    EXPECT_TRUE(input.isCompany);
    EXPECT_TRUE(input.vatRegistered);
    EXPECT_EQ(input.defaultOperation, OperationCategory::services);

    // Each setting is now turned the other way. A reader that left a field at its default would
    // fail either these checks or those above.
    setLegalForm(*company, LegalForm::eiReal);
    setActivityCategory(*company, ActivityCategory::bicSales);
    company->setVatFranchise(true);
    company->setAccountOverrides({{"cash.bank", "512100", ""}});
    company->setClosures({{day(2025, 12, 31), at(2026, 1, 10)}});
    input = read();
    EXPECT_FALSE(input.isCompany);
    EXPECT_FALSE(input.vatRegistered);
    EXPECT_EQ(input.defaultOperation, OperationCategory::goods);
    EXPECT_EQ(input.overrides, (QList<AccountOverride>{{"cash.bank", "512100", ""}}));
    EXPECT_EQ(input.closures.size(), 1);
}

// Quotes, drafts and superseded invoices give no sale, while a cancelled invoice stays one.
// Payments are kept in every case, but lose their link when the document they point to is not an
// invoice among the sales.
TEST_F(BooksInput, OnlyIssuedInvoicesAndCreditNotesAreSales)
{
    Document* quote = document("quote", "D-2026-0001", day(2026, 1, 5));
    Document* draft = document("invoice", nullptr, day(2026, 1, 5), nullptr, "draft");
    Document* superseded = document("invoice", "F-2026-0001", day(2026, 1, 6), nullptr, "superseded");
    Document* cancelled = document("invoice", "F-2026-0002", day(2026, 1, 7), nullptr, "cancelled");
    // An unknown kind and status must not make a numbered document vanish from the books: it is
    // read as an ordinary invoice.
    document("someKind", "F-2026-0003", day(2026, 1, 7), nullptr, "someStatus");
    Document* creditOfSuperseded = document("creditNote", "A-2026-0001", day(2026, 1, 8));
    // The credited invoice is superseded and so absent from the sales. The credit note must then
    // come out with no credited invoice and the standard type, instead of an id that leads
    // nowhere.
    creditOfSuperseded->setSourceID(superseded->id());
    Document* deposit = document("invoice", "F-2026-0004", day(2026, 1, 9));
    deposit->setInvoiceTypeRaw(QStringLiteral("deposit"));
    Document* creditOfDeposit = document("creditNote", "A-2026-0002", day(2026, 1, 10));
    creditOfDeposit->setSourceID(deposit->id());
    Document* dollars = document("invoice", "F-2026-0005", day(2026, 1, 11));
    dollars->setCurrencyCode(QStringLiteral("USD"));
    dollars->setVatEURCents(18400);
    // Without an issue instant, validation falls back on the issue date, checked below as the
    // start of 11 January.
    dollars->setIssuedAt(std::nullopt);

    const Payment* onQuote = payment(quote);
    const Payment* onSuperseded = payment(superseded);
    const Payment* onCreditNote = payment(creditOfDeposit);
    const Payment* onCancelled = payment(cancelled);
    const Payment* alone = payment(nullptr);
    Q_UNUSED(draft);

    const Input input = read();
    QStringList numbers;
    for (const Sale& sale : input.sales)
        numbers.append(sale.number);
    // The order follows the issue dates, not the kinds: the credit note of 8 January comes before
    // the deposit invoice of 9 January. The two invoices of 7 January follow their numbers.
    EXPECT_EQ(numbers,
        QStringList(
            {"F-2026-0002", "F-2026-0003", "A-2026-0001", "F-2026-0004", "A-2026-0002", "F-2026-0005"}));
    EXPECT_FALSE(saleNumbered(input, QStringLiteral("F-2026-0003"))->isCreditNote);

    const Sale* orphan = saleNumbered(input, QStringLiteral("A-2026-0001"));
    EXPECT_TRUE(orphan->isCreditNote);
    EXPECT_EQ(orphan->creditedInvoiceID, std::nullopt);
    EXPECT_EQ(orphan->invoiceType, InvoiceType::standard);
    const Sale* ofDeposit = saleNumbered(input, QStringLiteral("A-2026-0002"));
    EXPECT_EQ(ofDeposit->creditedInvoiceID, deposit->id());
    // The credit note was never given a type of its own; it takes the type of the invoice it
    // credits.
    EXPECT_EQ(ofDeposit->invoiceType, InvoiceType::deposit);

    const Sale* usd = saleNumbered(input, QStringLiteral("F-2026-0005"));
    EXPECT_EQ(usd->currency, QStringLiteral("USD"));
    EXPECT_EQ(usd->vatEURCents, 18400);
    EXPECT_EQ(usd->validatedAt, day(2026, 1, 11));
    EXPECT_EQ(
        saleNumbered(input, QStringLiteral("F-2026-0004"))->validatedAt, day(2026, 1, 9).addingSeconds(3600));

    // Five payments were made and five receipts come out. Only the one on the cancelled invoice
    // keeps a sale; those on the quote, the superseded invoice and the credit note become receipts
    // without one, like the payment that had no document.
    ASSERT_EQ(input.receipts.size(), 5);
    for (const Receipt& receipt : input.receipts) {
        if (receipt.id == onCancelled->id())
            EXPECT_EQ(receipt.saleID, cancelled->id());
        else
            EXPECT_EQ(receipt.saleID, std::nullopt);
    }
    Q_UNUSED(onQuote);
    Q_UNUSED(onSuperseded);
    Q_UNUSED(onCreditNote);
    Q_UNUSED(alone);
}

// The three are created in neither date nor number order. F-2024-0011 has the highest number but
// the earliest date, so it shows that the date counts first.
TEST_F(BooksInput, SalesAreOrderedByDateThenNumber)
{
    document("invoice", "F-2024-0010", day(2024, 5, 2));
    document("invoice", "F-2024-0009", day(2024, 5, 2));
    document("invoice", "F-2024-0011", day(2024, 5, 1));
    QStringList numbers;
    // The loop may run over a member of the temporary Input because binding to that member keeps
    // the whole object alive until the loop ends.
    for (const Sale& sale : read().sales)
        numbers.append(sale.number);
    EXPECT_EQ(numbers, QStringList({"F-2024-0011", "F-2024-0009", "F-2024-0010"}));
}

// A document tied to a client record is keyed by that record's id; otherwise the key is the
// snapshot name without case, accents or repeated spaces. In both cases the party dates from its
// earliest document.
TEST_F(BooksInput, ClientsAreKeyedByRecordOrFoldedName)
{
    // The name has leading spaces and a trailing no-break space, and both must be gone from the
    // party's name.
    Client* live = context->create<Client>(QStringLiteral("  Atelier Nord\u00a0"));
    withSnapshot(document("invoice", "F-2023-0001", day(2023, 3, 1), live), QStringLiteral("Ancien nom"));
    withSnapshot(document("invoice", "F-2022-0001", day(2022, 3, 1), live), QStringLiteral("Très ancien"));
    withSnapshot(document("invoice", "F-2024-0001", day(2024, 3, 1), live), QStringLiteral("Nom de 2024"));
    withSnapshot(document("invoice", "F-2024-0002", day(2024, 4, 1)), QStringLiteral("Café  Noël"));
    withSnapshot(document("invoice", "F-2024-0003", day(2024, 5, 1)), QStringLiteral("cafe noel"));
    document("invoice", "F-2024-0004", day(2024, 6, 1));

    Input input = read();
    const QString liveKey = QStringLiteral("client:") + Coding::uuidText(live->id());
    // The three snapshots hold different names, yet the live name wins on each sale. The 2023
    // document was created before the 2022 one, so the party's date cannot come from creation
    // order.
    for (const char* number : {"F-2022-0001", "F-2023-0001", "F-2024-0001"}) {
        const Party& party = saleNumbered(input, QString::fromLatin1(number))->client;
        EXPECT_EQ(party, (Party{liveKey, QStringLiteral("Atelier Nord"), day(2022, 3, 1)})) << number;
    }
    for (const char* number : {"F-2024-0002", "F-2024-0003"}) {
        const Party& party = saleNumbered(input, QString::fromLatin1(number))->client;
        // Both spellings fold to the same key. The name shown is the one on the later document, of
        // 1 May, while the date is that of the earlier one, 1 April.
        EXPECT_EQ(
            party, (Party{QStringLiteral("nom:cafe noel"), QStringLiteral("cafe noel"), day(2024, 4, 1)}))
            << number;
    }
    // With neither a client record nor a snapshot, the key has an empty name part and the party is
    // shown under a general name.
    EXPECT_EQ(saleNumbered(input, QStringLiteral("F-2024-0004"))->client,
        (Party{QStringLiteral("nom:"), QStringLiteral("Client"), day(2024, 6, 1)}));

    // A blank live name falls back on the snapshot of the party's latest document.
    live->setName(QStringLiteral(" \t"));
    input = read();
    // The party's latest document is of March 2024, so even the 2022 sale shows that snapshot and
    // not its own "Très ancien".
    EXPECT_EQ(saleNumbered(input, QStringLiteral("F-2022-0001"))->client.name, QStringLiteral("Nom de 2024"));
}

// Unlike clients, a supplier is shown under the name on its earliest expense. Two spellings share
// 15 January, and "ACME  sarl" is the one kept, double space included: folding changes the key,
// not the name.
TEST_F(BooksInput, SuppliersAreKeyedByFoldedNameFromTheirEarliestExpense)
{
    expense(QStringLiteral("acme SARL"), day(2026, 2, 1));
    expense(QStringLiteral("ACME  sarl"), day(2026, 1, 15));
    expense(QStringLiteral("Acme Sarl"), day(2026, 1, 15));
    expense(QString(), day(2026, 3, 1));
    expense(QStringLiteral(" \t"), day(2026, 3, 2));
    const Input input = read();
    ASSERT_EQ(input.purchases.size(), 5);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(input.purchases.at(i).supplier,
            (Party{QStringLiteral("fournisseur:acme sarl"), QStringLiteral("ACME  sarl"), day(2026, 1, 15)}));
    }
    // A missing name and a blank one are the same supplier, dated from the first of the two
    // expenses.
    for (int i = 3; i < 5; ++i) {
        EXPECT_EQ(input.purchases.at(i).supplier,
            (Party{QStringLiteral("fournisseur:"), QStringLiteral("Fournisseur divers"), day(2026, 3, 1)}));
    }
}

TEST_F(BooksInput, FixedAssetsNameThePurchaseKindOrAreLoose)
{
    // The names expected for loose assets are French words, so the language is fixed for the
    // length of this test.
    const AppLanguage::Override french(AppLanguage::french);
    Expense* computer = expense(QStringLiteral("Boutique"), day(2026, 2, 1), 120000);
    computer->setCategoryRaw(QStringLiteral("unknownCategory"));
    computer->setMethodRaw(QStringLiteral("unknownMethod"));
    FixedAsset* first = context->create<FixedAsset>(QStringLiteral("Portable"), 100000, day(2026, 2, 1));
    first->setKindRaw(QStringLiteral("computer"));
    first->setExpenseID(computer->id());
    FixedAsset* second = context->create<FixedAsset>(QStringLiteral("Écran"), 20000, day(2026, 2, 1));
    second->setKindRaw(QStringLiteral("furniture"));
    // Two assets point to the same expense, but a purchase holds a single kind. The computer is
    // expected to win over the furniture.
    second->setExpenseID(computer->id());
    FixedAsset* van = context->create<FixedAsset>(QString(), 2000000, day(2026, 4, 1));
    van->setKindRaw(QStringLiteral("vehicle"));
    van->setExpenseID(QUuid::createUuid()); // its expense was deleted
    FixedAsset* odd = context->create<FixedAsset>(QString(), 1000, day(2026, 5, 1));
    // Neither an expense nor a known kind: the asset is still listed, under the general label for
    // other goods.
    odd->setKindRaw(QStringLiteral("spaceship"));

    const Input input = read();
    ASSERT_EQ(input.purchases.size(), 1);
    EXPECT_EQ(input.purchases.first().asset, FixedAssetKind::computer);
    EXPECT_EQ(input.purchases.first().category, ExpenseCategory::other);
    EXPECT_EQ(input.purchases.first().method, PaymentMethod::other);
    // Both loose assets were created without a name, so their labels come from their kinds. The
    // two assets tied to the computer purchase do not appear here.
    EXPECT_EQ(input.looseAssets,
        (QList<LooseAsset>{
            {QStringLiteral("Véhicule"), day(2026, 4, 1)}, {QStringLiteral("Autre bien"), day(2026, 5, 1)}}));
}

// Parts holds the revenue, the advances, then one group per VAT rate with its rate, net base and
// tax. Amounts are in cents and rates in basis points.
TEST(BooksSaleParts, RevenueAdvancesAndVATOfEachInvoiceType)
{
    Sale sale = invoice(QStringLiteral("F-1"), day(2026, 1, 1), {documentLine(100000)});
    EXPECT_EQ(sale.documentParts(), (Parts{100000, 0, {{2000, 100000, 20000}}}));
    sale.invoiceType = InvoiceType::deposit;
    sale.lines = {documentLine(30000)};
    // The whole net amount of a deposit invoice is an advance and none of it revenue, while its
    // VAT is still counted: 20 % of 30000 is 6000.
    EXPECT_EQ(sale.documentParts(), (Parts{0, 30000, {{2000, 30000, 6000}}}));
    sale.invoiceType = InvoiceType::final;
    sale.lines = {documentLine(100000), documentLine(-30000)};
    // A deduction is recognised by the id of its line, not by its negative amount. The 30000 goes
    // to the advances with a minus sign, and VAT is due on what is left: 20 % of 70000 is 14000.
    sale.depositDeductions = {sale.lines[1].id};
    EXPECT_EQ(sale.documentParts(), (Parts{100000, -30000, {{2000, 70000, 14000}}}));
    // Another negative line, a discount, lowers the revenue: it is no advance.
    sale.lines.append(documentLine(-2500));
    // 100000 less 2500 leaves 97500 of revenue. The VAT base also loses the 30000 deduction:
    // 67500, taxed at 13500.
    EXPECT_EQ(sale.documentParts(), (Parts{97500, -30000, {{2000, 67500, 13500}}}));
    // A 0 % rate has no VAT part: its amount stays in revenue.
    sale.invoiceType = InvoiceType::standard;
    sale.lines = {documentLine(5000, 0), documentLine(10000, 550)};
    EXPECT_EQ(sale.documentParts(), (Parts{15000, 0, {{550, 10000, 550}}}));
    sale.vatEnabled = false;
    // Turning VAT off empties the tax groups but leaves the revenue at 15000.
    EXPECT_EQ(sale.documentParts(), (Parts{15000, 0, {}}));
    // Three units at half the largest qint64 cannot fit in a qint64. The result must be no parts
    // at all, not a wrapped amount.
    sale.lines = {documentLine(std::numeric_limits<qint64>::max() / 2, 0, 3000)};
    EXPECT_EQ(sale.documentParts(), std::nullopt);
}

namespace {

// The same fixture on a store file, which a worker reads through a connection of its own.
class BooksInputOnDisk : public BooksInput {
protected:
    void SetUp() override
    {
        // The store is replaced before the base SetUp runs, so the company is created in the file.
        // In the opposite order, company would point into the discarded in-memory store.
        context = *StoreContext::open(folder.filePath(QStringLiteral("Zurevi.store")));
        BooksInput::SetUp();
    }
    QTemporaryDir folder;
};

} // namespace

// Builds a store with many special cases, then reads it twice: through the entities and straight
// from the file. Both readers must fold names, link pieces and order lists alike, or the exported
// books would depend on which one was used.
TEST_F(BooksInputOnDisk, TheFileGivesTheSnapshotAndTheBooksOfTheEntities)
{
    company->setAccountOverrides({{"cash.bank", "512100", "Banque pro"}});
    company->setClosures({{day(2026, 3, 31), at(2026, 4, 10)}});
    Client* named = context->create<Client>(QStringLiteral("Atelier Lumière"));
    // A blank client name makes both readers fall back on the document's snapshot while still
    // keying the party by its record.
    Client* blank = context->create<Client>(QStringLiteral("  "));
    Document* first = document("invoice", "F-2025-0009", day(2025, 12, 20), named);
    Document* second = withSnapshot(
        document("invoice", "F-2026-0001", day(2026, 1, 5), blank), QStringLiteral("Ancien nom"));
    Document* frozen = withSnapshot(
        document("invoice", "F-2026-0002", day(2026, 1, 5)), QStringLiteral("Café « Le Zinc »"));
    frozen->setOperationCategoryRaw(QStringLiteral("goods"));
    frozen->setTitle(QStringLiteral("Travaux"));
    Document* deposit = document("invoice", "F-2026-0003", day(2026, 2, 1), named);
    deposit->setInvoiceTypeRaw(QStringLiteral("deposit"));
    Document* credit = document("creditNote", "A-2026-0001", day(2026, 2, 10), named);
    credit->setSourceID(deposit->id());
    Document* dollars
        = withSnapshot(document("invoice", "F-2026-0004", day(2026, 5, 3)), QStringLiteral("Acme Inc."));
    dollars->setCurrencyCode(QStringLiteral("USD"));
    dollars->setVatEURCents(1840);
    dollars->setIssuedAt(std::nullopt);
    // The second line is 2.5 units at 2550, so 6375 net, and 5.5 % of that is 350.625 cents. A
    // reader that lost part of the quantity or rate would give other totals.
    dollars->setLines({documentLine(10000), documentLine(2550, 550, 2500)});
    Document* quote = document("quote", "D-2026-0001", day(2026, 1, 2), named);
    document("invoice", nullptr, day(2026, 1, 3), named, "draft");
    document("invoice", "F-2026-0000", day(2026, 1, 4), named, "superseded");
    payment(first, 12000);
    payment(second, 6000)->setReference(QStringLiteral("VIR 42"));
    payment(credit, -2000);
    payment(quote, 500);
    payment(dollars, 11000)->setDocumentCurrencyCents(12000);
    Payment* counter = payment(nullptr, 3000);
    counter->setLabel(QStringLiteral("Vente comptoir"));
    counter->setPayerName(QStringLiteral("M. Martin"));
    Expense* laptop = expense(QStringLiteral("Boulanger "), day(2026, 2, 1), 150000);
    laptop->setVatCents(25000);
    laptop->setCategoryRaw(QStringLiteral("equipment"));
    FixedAsset* computer = context->create<FixedAsset>(QStringLiteral("Portable"), 125000, day(2026, 2, 1));
    computer->setKindRaw(QStringLiteral("computer"));
    computer->setExpenseID(laptop->id());
    // The same supplier as the laptop once case and the trailing space are folded, but with an
    // earlier date: both readers must take name and date from this expense.
    Expense* unpaid = expense(QStringLiteral("boulanger"), day(2026, 1, 15), 4000);
    unpaid->setIsUnpaid(true);
    Expense* late = expense(QStringLiteral("EDF"), day(2026, 3, 1), 9000);
    late->setPaidDate(day(2026, 4, 2));
    late->setReference(QStringLiteral("FA-778"));
    late->setMethodRaw(QStringLiteral("transfer"));
    context->create<FixedAsset>(QString(), 2000000, day(2026, 4, 1))->setKindRaw(QStringLiteral("vehicle"));
    // The file reader uses a connection of its own and sees only what has been written, so the
    // save must come before it.
    ASSERT_TRUE(context->save());

    const Input entities = read();
    // The company's settings come from the entity; the file supplies the sales, receipts,
    // purchases and loose assets.
    const auto stored = storedInput(context->path(), companyInput(*company));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->sales, entities.sales);
    EXPECT_EQ(stored->receipts, entities.receipts);
    EXPECT_EQ(stored->purchases, entities.purchases);
    EXPECT_EQ(stored->looseAssets, entities.looseAssets);
    EXPECT_EQ(stored->overrides, entities.overrides);
    EXPECT_EQ(stored->closures, entities.closures);
    // Nine documents were created; the quote, the draft and the superseded invoice are left out.
    // The count also shows that the lists compared above were not merely both empty.
    EXPECT_EQ(entities.sales.size(), 6);
    for (const AccountingBasis basis : {AccountingBasis::accrual, AccountingBasis::cash}) {
        const Result fromFile = Builder(*stored, basis, paris).run(calendarYear(2026));
        const Result fromEntities = Builder(entities, basis, paris).run(calendarYear(2026));
        EXPECT_EQ(fromFile.entries, fromEntities.entries);
        EXPECT_EQ(FEC::bytes(fromFile.entries, basis, paris), FEC::bytes(fromEntities.entries, basis, paris));
        // The sizes must match before the loop, which indexes both lists with the same counter.
        ASSERT_EQ(fromFile.warnings.size(), fromEntities.warnings.size());
        for (qsizetype i = 0; i < fromFile.warnings.size(); ++i)
            EXPECT_EQ(fromFile.warnings[i].text(), fromEntities.warnings[i].text());
    }
}

TEST(BooksInputFromDisk, AFailedReadIsAnErrorNotAnEmptyList)
{
    // A class that cannot be read, a document's lines or the company's closures that do not decode:
    // each would give books that look right and miss pieces.
    const char* const damages[] = {
        "ALTER TABLE Expense RENAME TO Hidden",
        "ALTER TABLE Client RENAME TO Hidden",
        "UPDATE Document SET lines = '[{\"label\": 12'",
        "UPDATE Company SET closures = 'not a list'",
    };
    for (const char* damage : damages) {
        SCOPED_TRACE(damage);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("Zurevi.store"));
        {
            // The inner block closes the context, so the damage below is done to a file that no
            // context holds open.
            auto context = StoreContext::open(path);
            ASSERT_TRUE(context);
            Company* company = (*context)->create<Company>();
            setLegalForm(*company, LegalForm::sasu);
            Document* invoice = (*context)->create<Document>(QStringLiteral("invoice"));
            invoice->setStatusRaw(QStringLiteral("issued"));
            invoice->setNumber(QStringLiteral("F-2026-0001"));
            invoice->setIssueDate(day(2026, 1, 5));
            invoice->setLines({documentLine(10000)});
            (*context)->create<Expense>(day(2026, 1, 5), 1200);
            ASSERT_TRUE((*context)->save());
        }
        sqlite3* database = nullptr;
        ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &database), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(database, damage, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(database);

        auto context = StoreContext::open(path);
        // Opening the damaged file and fetching its company must still succeed. The error has to
        // come from reading the books, not from an earlier step.
        ASSERT_TRUE(context);
        const QList<Company*> companies = (*context)->fetch<Company>();
        ASSERT_EQ(companies.size(), 1);
        // The document list may have shown the damaged document before: the books still see it.
        (void)(*context)->fetch<Document>().first()->lines();
        const auto input = readInput(**context, *companies.first());
        ASSERT_FALSE(input);
        EXPECT_EQ(input.error(), StoreError::readFailed);
        EXPECT_FALSE(Accounting::run(**context, *companies.first(), calendarYear(2026), paris));

        // Nor does the worker that reads the file for the accountant's card: a fresh context, which has
        // read nothing that would tell it, still refuses the books.
        auto fresh = StoreContext::open(path);
        ASSERT_TRUE(fresh);
        // The fetched list is a temporary, but the reference is to the company its pointer leads
        // to, which lives on with the fresh context.
        const Company& profile = *(*fresh)->fetch<Company>().first();
        const auto books = ExportBooks::of(**fresh).booksNow(profile, calendarYear(2026), paris);
        EXPECT_FALSE(*books);
        // The company's own values are read on the context's thread; the file's damages stop the worker.
        if (!QByteArray(damage).contains("Company")) {
            EXPECT_FALSE(storedInput(path, companyInput(profile)));
        }
    }
}
