// What the bank screen keeps between redraws: the movements' order, merged rather than sorted again
// when movements come, and the match suggestions, gathered again only when what they read changed
// (on a store file, the receipts and expenses read by a worker).
#include "../Documents/EngineFixture.h"
#include "Accounting/Bank/BankMovementListing.h"
#include "Accounting/Bank/BankSettlement.h"
#include "Accounting/Bank/BankStatementImport.h"
#include "Documents/Lists/ListedDocument.h"
#include "Model/BankTransaction.h"
#include "Model/Expense.h"
#include "TestSupport.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>

using namespace tavolin;
using namespace tavolin::testing;

namespace {

const QString account = QStringLiteral("Compte professionnel");

Instant day(int dayOfMonth)
{
    return Calendar::current().startOfDay(QDate(2025, 3, dayOfMonth));
}

QString fingerprint(int number)
{
    return QStringLiteral("%1").arg(number, 64, 10, QLatin1Char('0'));
}

// The labels of the movements as sorting them all at once lists them: newest first, those of one day
// in the store's order.
QStringList fullySorted(StoreContext& context)
{
    QList<BankTransaction*> movements = context.fetch<BankTransaction>();
    std::stable_sort(movements.begin(), movements.end(),
        [](const BankTransaction* a, const BankTransaction* b) { return b->date() < a->date(); });
    QStringList labels;
    for (const BankTransaction* movement : std::as_const(movements))
        labels.append(movement->label());
    return labels;
}

QStringList labels(const ListedMovements& movements)
{
    QStringList labels;
    for (const ListedMovement* movement : movements)
        labels.append(movement->label);
    return labels;
}

class ListedMovementOrder : public ::testing::Test {
protected:
    std::unique_ptr<StoreContext> open()
    {
        auto opened = StoreContext::open(path);
        EXPECT_TRUE(opened);
        return opened ? std::move(*opened) : nullptr;
    }

    BankTransaction* movement(StoreContext& context, const char* label, int dayOfMonth)
    {
        return context.create<BankTransaction>(
            account, day(dayOfMonth), QString::fromLatin1(label), -100, fingerprint(++m_fingerprints));
    }

    BankTransaction* find(const char* label)
    {
        for (BankTransaction* movement : store->fetch<BankTransaction>())
            if (movement->label() == QLatin1String(label)) return movement;
        ADD_FAILURE() << label;
        return nullptr;
    }

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Zurevi.store"));
    std::unique_ptr<StoreContext> store = open();
    int m_fingerprints = 0;
};

} // namespace

// Each change below is read by the same reader; its list must be the one sorting every movement gives,
// ties on a day included, and the entries it handed out before must stay readable.
TEST_F(ListedMovementOrder, MovementsThatComeAreMergedAsAFullSortPlacesThem)
{
    ListedMovementReader& reader = ListedMovementReader::of(*store);
    const struct {
        const char* what;
        std::function<void()> change;
    } steps[] = {
        {"the first read",
            [&] {
                for (const auto& [label, dayOfMonth] :
                    {std::pair{"A", 12}, {"B", 11}, {"C", 12}, {"D", 13}, {"E", 11}, {"F", 12}})
                    movement(*store, label, dayOfMonth);
                ASSERT_TRUE(store->save());
            }},
        {"an import of newer, older and same-day movements",
            [&] {
                for (const auto& [label, dayOfMonth] :
                    {std::pair{"G", 12}, {"H", 10}, {"I", 13}, {"J", 11}, {"K", 14}, {"L", 12}})
                    movement(*store, label, dayOfMonth);
                ASSERT_TRUE(store->save());
            }},
        {"a movement set aside",
            [&] {
                find("C")->setIsIgnored(true);
                ASSERT_TRUE(store->save());
            }},
        {"a movement moved to another day, with newcomers",
            [&] {
                find("B")->setDate(day(13));
                movement(*store, "M", 13);
                ASSERT_TRUE(store->save());
            }},
        {"deletions",
            [&] {
                store->remove(find("D"));
                store->remove(find("K"));
                ASSERT_TRUE(store->save());
            }},
        {"a deletion not saved yet", [&] { store->remove(find("A")); }},
        {"the deletion undone", [&] { store->rollback(); }},
        {"movements saved through another connection and taken in",
            [&] {
                auto worker = open();
                ASSERT_TRUE(worker);
                for (const auto& [label, dayOfMonth] : {std::pair{"N", 12}, {"O", 15}, {"P", 10}, {"Q", 12}})
                    movement(*worker, label, dayOfMonth);
                ASSERT_TRUE(worker->save());
                store->adoptSavedElsewhere(worker->handOver(BankTransaction::staticKind));
            }},
    };
    ListedMovements earlier;
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        const ListedMovements listed = reader.read();
        EXPECT_EQ(labels(listed), fullySorted(*store));
        // What was read before is still there to draw until the screen takes the new list.
        for (const ListedMovement* entry : std::as_const(earlier))
            EXPECT_FALSE(entry->label.isEmpty());
        earlier = listed;
    }
    EXPECT_EQ(labels(reader.read()).join(QString()), QStringLiteral("OBIMACFGLNQEJHP"));
}

// The suggestions are kept while the store does not change what they read; after each change below
// every movement's suggestion is the one inputs gathered afresh give.
namespace {

class BankSuggestionsTest : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        receipt = context->create<Payment>(::day(10), 12000);
        receipt->setLabel(QStringLiteral("Acompte Martin"));
        expense = context->create<Expense>(::day(10), 4500);
        expense->setSupplier(QStringLiteral("Papeterie Dupont"));
        first = movement("VIR SEPA MARTIN", 12000, 10);
        second = movement("VIR SEPA MARTIN SOLDE", 12000, 11);
        debit = movement("CB PAPETERIE DUPONT", -4500, 10);
        ASSERT_TRUE(context->save());
    }

    BankTransaction* movement(const char* label, qint64 cents, int dayOfMonth)
    {
        return context->create<BankTransaction>(
            account, ::day(dayOfMonth), QString::fromLatin1(label), cents, fingerprint(++m_fingerprints));
    }

    BankSuggestions& suggestions() { return BankSuggestions::of(*context); }

    // Every listed movement's suggestion against the one computed from inputs gathered now. On a store
    // file, fetching the entities reads their classes, which moves their revisions: the suggestions are
    // asked once the read this starts is in.
    void expectFreshSuggestions()
    {
        const BankMatcher::Inputs inputs = BankMatcher::gather(
            ListedDocumentReader::of(*context).read(), context->fetch<Payment>(), context->fetch<Expense>());
        suggestions().wait();
        for (const ListedMovement* listed : ListedMovementReader::of(*context).read()) {
            SCOPED_TRACE(listed->label.toStdString());
            EXPECT_EQ(suggestions().suggestion(*listed),
                BankMatcher::suggestion(listed->amountCents, listed->date, listed->label, inputs));
        }
    }

    MatchSuggestion suggestionOf(const BankTransaction& transaction)
    {
        for (const ListedMovement* listed : ListedMovementReader::of(*context).read())
            if (listed->transaction == &transaction) return suggestions().suggestion(*listed);
        ADD_FAILURE() << "not listed";
        return {};
    }

    Payment* receipt = nullptr;
    Expense* expense = nullptr;
    BankTransaction* first = nullptr;
    BankTransaction* second = nullptr;
    BankTransaction* debit = nullptr;
    BankTransaction* imported = nullptr;
    int m_fingerprints = 0;
};

} // namespace

TEST_F(BankSuggestionsTest, SuggestionsFollowLinksDeletionsAndImports)
{
    using Kind = MatchSuggestion::Kind;
    const auto toReceipt = MatchSuggestion::of(Kind::receipt, receipt->id());
    const auto toExpense = MatchSuggestion::of(Kind::expense, expense->id());
    const MatchSuggestion none;
    const struct {
        const char* what;
        std::function<void()> change;
        MatchSuggestion second; // of the second credit, which the receipt also fits
        MatchSuggestion imported; // of the debit imported last
    } steps[] = {
        {"before any change", [] {}, toReceipt, none},
        {"the receipt linked to the first credit",
            [&] { ASSERT_TRUE(BankSettlement::linkReceipt(*receipt, *first, *context)); }, none, none},
        {"the link undone", [&] { ASSERT_TRUE(BankSettlement::unlink(*first, *context)); }, toReceipt, none},
        {"the receipt linked again",
            [&] { ASSERT_TRUE(BankSettlement::linkReceipt(*receipt, *first, *context)); }, none, none},
        {"the linked movement deleted",
            [&] {
                context->remove(first);
                ASSERT_TRUE(context->save());
            },
            toReceipt, none},
        {"a statement imported",
            [&] {
                // As the bank screen imports it: saved by a worker, taken in by the window's context.
                BankStatementImport::NewLines fresh;
                fresh.lines.append(
                    {::day(11), QStringLiteral("CB PAPETERIE DUPONT 2"), -4500, fingerprint(99)});
                BankStatementImport::WrittenImport written
                    = BankStatementImport::saveElsewhere({fresh, 0, {}}, account, context->path(), false);
                ASSERT_TRUE(written.summary);
                context->adoptSavedElsewhere(std::move(written.saved));
                for (BankTransaction* transaction : context->fetch<BankTransaction>())
                    if (transaction->fingerprint() == fingerprint(99)) imported = transaction;
                ASSERT_TRUE(imported);
            },
            toReceipt, toExpense},
        {"the expense linked to the first debit",
            [&] { ASSERT_TRUE(BankSettlement::linkExpense(*expense, *debit, *context, ::day(12))); },
            toReceipt, none},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        // The pieces are read from the store file by a worker: the suggestions are those once it is in.
        suggestionOf(*second);
        suggestions().wait();
        EXPECT_EQ(suggestionOf(*second), step.second);
        if (imported) {
            EXPECT_EQ(suggestionOf(*imported), step.imported);
        }
        expectFreshSuggestions();
    }
}

// On a store file the receipts and expenses are read by a worker, the ties to movements and the open
// invoices taken as the context holds them.
namespace {

class StoredBankSuggestions : public BankSuggestionsTest {
protected:
    void SetUp() override
    {
        auto opened = StoreContext::open(folder.filePath(QStringLiteral("Zurevi.store")));
        ASSERT_TRUE(opened);
        context = std::move(*opened);
        BankSuggestionsTest::SetUp();
        telephone = madeExpense("Orange SA", 4299, 20);
        telephone->setIsUnpaid(true);
        telephone->setDueDate(::day(31));
        // A bill and the reverse entry that cancels it: neither is a bill to pay any more.
        for (const qint64 cents : {8000, -8000}) {
            Expense* piece = madeExpense("EDF", cents, 5);
            piece->setReference(QStringLiteral("F-77"));
            piece->setIsUnpaid(true);
        }
        invoice = issued(DocumentKind::invoice, ::day(1), 50000); // 600,00 € with VAT
        settlement = movement("VIR SOCIETE MARTIN", 60000, 20);
        billDebit = movement("PRLV ORANGE", -4299, 28);
        cancelledDebit = movement("PRLV EDF", -8000, 6);
        ASSERT_TRUE(context->save());
    }

    // The store closes before its folder goes.
    void TearDown() override { context.reset(); }

    Expense* madeExpense(const char* supplier, qint64 cents, int dayOfMonth)
    {
        Expense* made = context->create<Expense>(::day(dayOfMonth), cents);
        made->setSupplier(QString::fromUtf8(supplier));
        return made;
    }

    QTemporaryDir folder;
    Expense* telephone = nullptr;
    Document* invoice = nullptr;
    BankTransaction* settlement = nullptr;
    BankTransaction* billDebit = nullptr;
    BankTransaction* cancelledDebit = nullptr;
    Payment* later = nullptr;
};

} // namespace

// Each change below is made, the second credit's suggestion asked at once (as the row's next paint
// asks it) and then once the reads are in, where it must be the one the entities give.
TEST_F(StoredBankSuggestions, SuggestionsReadFromTheFileFollowTheContext)
{
    using Kind = MatchSuggestion::Kind;
    const auto toReceipt
        = [](const Payment* payment) { return MatchSuggestion::of(Kind::receipt, payment->id()); };
    const MatchSuggestion none;
    const struct {
        const char* what;
        std::function<void()> change;
        bool reads; // whether a worker reads after the change
        std::function<MatchSuggestion()> meanwhile; // the second credit's while it does
        std::function<MatchSuggestion()> after;
    } steps[] = {
        // Nothing is suggested before the first read is in.
        {"the first read", [] {}, true, [&] { return none; }, [&] { return toReceipt(receipt); }},
        {"the receipt linked to the first credit",
            [&] { ASSERT_TRUE(BankSettlement::linkReceipt(*receipt, *first, *context)); }, false, {},
            [&] { return none; }},
        // Meanwhile the receipts read before are those suggested, the tie made since included.
        {"a receipt saved that the second credit fits",
            [&] {
                later = context->create<Payment>(::day(12), 12000);
                later->setLabel(QStringLiteral("Solde Martin"));
                ASSERT_TRUE(context->save());
            },
            true, [&] { return none; }, [&] { return toReceipt(later); }},
        // The read started by the save ends after the change: what it read is left, and the
        // suggestions follow the change not saved yet, from the entities.
        {"the receipt changed while a worker reads it",
            [&] {
                later->setLabel(QStringLiteral("Solde Martin SARL"));
                ASSERT_TRUE(context->save());
                suggestionOf(*second);
                ASSERT_TRUE(suggestions().reading());
                later->setAmountCents(12500);
            },
            true, [&] { return none; }, [&] { return none; }},
        {"the change rolled back", [&] { context->rollback(); }, true, [&] { return none; },
            [&] { return toReceipt(later); }},
        // As near as the later one, the receipt listed first is suggested again.
        {"the receipt unlinked from the first credit",
            [&] { ASSERT_TRUE(BankSettlement::unlink(*first, *context)); }, false, {},
            [&] { return toReceipt(receipt); }},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        QSignalSpy changed(&suggestions(), &BankSuggestions::changed);
        step.change();
        const MatchSuggestion now = suggestionOf(*second);
        EXPECT_EQ(suggestions().reading(), step.reads);
        EXPECT_EQ(now, step.meanwhile ? step.meanwhile() : step.after());
        suggestions().wait();
        EXPECT_FALSE(suggestions().reading());
        if (step.reads) {
            EXPECT_GE(changed.count(), 1);
        }
        EXPECT_EQ(suggestionOf(*second), step.after());
        expectFreshSuggestions();
    }
}

// What the rows show of the pieces suggested, read from the file: a receipt's label, an expense's
// supplier and whether it is a bill to pay, the invoice left to pay, and no bill a reverse entry cancels.
TEST_F(StoredBankSuggestions, TheFileGivesWhatTheRowsShowOfEachPiece)
{
    suggestions().wait();
    using Kind = MatchSuggestion::Kind;
    EXPECT_EQ(suggestionOf(*first), MatchSuggestion::of(Kind::receipt, receipt->id()));
    EXPECT_EQ(suggestions().receipt(receipt->id())->name, QStringLiteral("Acompte Martin"));
    EXPECT_EQ(suggestionOf(*debit), MatchSuggestion::of(Kind::expense, expense->id()));
    EXPECT_EQ(suggestions().expense(expense->id())->name, QStringLiteral("Papeterie Dupont"));
    EXPECT_FALSE(suggestions().expense(expense->id())->isUnpaid);
    EXPECT_EQ(suggestionOf(*billDebit), MatchSuggestion::of(Kind::expense, telephone->id()));
    EXPECT_TRUE(suggestions().expense(telephone->id())->isUnpaid);
    EXPECT_EQ(suggestionOf(*settlement), MatchSuggestion::of(Kind::invoice, invoice->id()));
    ASSERT_TRUE(suggestions().openInvoice(invoice->id()));
    EXPECT_EQ(suggestions().openInvoice(invoice->id())->remainingCents, 60000);
    EXPECT_EQ(suggestionOf(*cancelledDebit), MatchSuggestion{});
    EXPECT_FALSE(suggestions().receipt(expense->id()));
    EXPECT_FALSE(suggestions().expense(receipt->id()));
    expectFreshSuggestions();
}

// On a store opened again, the movements tied to pieces show so at once without the context reading
// every receipt and expense, the pieces' names following from the file; an unsaved change of a piece
// and an unlink show at once. An invoice encashed leaves the open ones without every document and
// payment read.
namespace {

class ReopenedBankStore : public StoredBankSuggestions {
protected:
    void reopen()
    {
        const QString path = context->path();
        context.reset();
        auto opened = StoreContext::open(path);
        ASSERT_TRUE(opened);
        context = std::move(*opened);
    }

    const ListedMovement* listed(const char* label)
    {
        for (const ListedMovement* movement : ListedMovementReader::of(*context).read())
            if (movement->label == QLatin1String(label)) return movement;
        ADD_FAILURE() << label;
        return nullptr;
    }
};

} // namespace

TEST_F(ReopenedBankStore, TiedMovementsShowAtOnceAndTheirPiecesNamesFollow)
{
    ASSERT_TRUE(BankSettlement::linkReceipt(*receipt, *first, *context));
    ASSERT_TRUE(BankSettlement::linkExpense(*expense, *debit, *context, ::day(12)));
    const PersistentIdentifier receiptRow = receipt->persistentID();
    reopen();

    const ListedMovement* credit = listed("VIR SEPA MARTIN");
    const ListedMovement* payment = listed("CB PAPETERIE DUPONT");
    ASSERT_TRUE(credit && payment);
    EXPECT_TRUE(credit->hasPayment);
    EXPECT_FALSE(credit->isToProcess());
    EXPECT_TRUE(payment->hasExpense);
    EXPECT_FALSE(listed("VIR SEPA MARTIN SOLDE")->isLinked());
    EXPECT_FALSE(context->holdsAll(Payment::staticKind));
    EXPECT_FALSE(context->holdsAll(Expense::staticKind));

    QSignalSpy linksRead(&ListedMovementReader::of(*context), &ListedMovementReader::linksRead);
    ListedMovementReader::of(*context).wait();
    EXPECT_EQ(listed("VIR SEPA MARTIN")->paymentLabel, QStringLiteral("Acompte Martin"));
    EXPECT_EQ(listed("CB PAPETERIE DUPONT")->expenseSupplier, QStringLiteral("Papeterie Dupont"));
    EXPECT_FALSE(context->holdsAll(Payment::staticKind));
    EXPECT_FALSE(context->holdsAll(Expense::staticKind));
    EXPECT_GE(linksRead.count(), 1);
    // The suggestions leave the tied pieces out: the second credit's receipt is the one tied already.
    suggestions().wait();
    EXPECT_EQ(suggestions().suggestion(*listed("VIR SEPA MARTIN SOLDE")), MatchSuggestion{});

    auto* renamed = static_cast<Payment*>(context->entity(receiptRow));
    ASSERT_TRUE(renamed);
    renamed->setLabel(QStringLiteral("Acompte Martin SARL"));
    EXPECT_EQ(listed("VIR SEPA MARTIN")->paymentLabel, QStringLiteral("Acompte Martin SARL"));
    context->rollback();
    EXPECT_EQ(listed("VIR SEPA MARTIN")->paymentLabel, QStringLiteral("Acompte Martin"));

    BankTransaction* tied = listed("VIR SEPA MARTIN")->transaction;
    ASSERT_TRUE(BankSettlement::unlink(*tied, *context));
    EXPECT_TRUE(listed("VIR SEPA MARTIN")->isToProcess());
    EXPECT_TRUE(listed("CB PAPETERIE DUPONT")->hasExpense);
    expectFreshSuggestions();
}

TEST_F(ReopenedBankStore, AnInvoiceEncashedLeavesTheOpenOnesWithoutEveryDocumentRead)
{
    const PersistentIdentifier invoiceRow = invoice->persistentID();
    const QUuid invoiceID = invoice->id();
    reopen();
    suggestions().wait();
    const ListedMovement* credit = listed("VIR SOCIETE MARTIN");
    ASSERT_TRUE(credit);
    EXPECT_EQ(
        suggestions().suggestion(*credit), MatchSuggestion::of(MatchSuggestion::Kind::invoice, invoiceID));
    auto* encashed = static_cast<Document*>(context->entity(invoiceRow));
    ASSERT_TRUE(encashed);
    ASSERT_TRUE(BankSettlement::encash(*encashed, *credit->transaction, *context));
    EXPECT_FALSE(context->holdsAll(Document::staticKind));
    EXPECT_FALSE(context->holdsAll(Payment::staticKind));

    EXPECT_TRUE(listed("VIR SOCIETE MARTIN")->hasPayment);
    EXPECT_FALSE(suggestions().openInvoice(invoiceID));
    EXPECT_EQ(suggestions().suggestion(*listed("VIR SOCIETE MARTIN")), MatchSuggestion{});
    EXPECT_FALSE(context->holdsAll(Document::staticKind));
    expectFreshSuggestions();
}
