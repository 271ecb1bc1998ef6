// What the bank screen keeps between redraws: the movements' order, merged rather than sorted again
// when movements come, and the match suggestions, gathered again only when what they read changed.
#include "../Documents/EngineFixture.h"
#include "Accounting/Bank/BankMovementListing.h"
#include "Accounting/Bank/BankSettlement.h"
#include "Accounting/Bank/BankStatementImport.h"
#include "Documents/Lists/ListedDocument.h"
#include "Model/BankTransaction.h"
#include "Model/Expense.h"
#include "TestSupport.h"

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

    // Every listed movement's suggestion against the one computed from inputs gathered now.
    void expectFreshSuggestions()
    {
        const BankMatcher::Inputs inputs = BankMatcher::gather(
            ListedDocumentReader::of(*context).read(), context->fetch<Payment>(), context->fetch<Expense>());
        for (const ListedMovement* listed : ListedMovementReader::of(*context).read()) {
            SCOPED_TRACE(listed->label.toStdString());
            EXPECT_EQ(BankSuggestions::of(*context).suggestion(*listed),
                BankMatcher::suggestion(listed->amountCents, listed->date, listed->label, inputs));
        }
    }

    MatchSuggestion suggestionOf(const BankTransaction& transaction)
    {
        for (const ListedMovement* listed : ListedMovementReader::of(*context).read())
            if (listed->transaction == &transaction) return BankSuggestions::of(*context).suggestion(*listed);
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
                BankStatementImport::NewLines fresh;
                fresh.lines.append(
                    {::day(11), QStringLiteral("CB PAPETERIE DUPONT 2"), -4500, fingerprint(99)});
                ASSERT_TRUE(BankStatementImport::insertNewLines(fresh, 0, account, *context));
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
        EXPECT_EQ(suggestionOf(*second), step.second);
        if (imported) {
            EXPECT_EQ(suggestionOf(*imported), step.imported);
        }
        expectFreshSuggestions();
    }
}
