/*
 * Checks bills to pay, corrections of closed accounting periods, and fixed assets that come from
 * expenses. The plain tests use values or free-standing expenses, while the fixture tests share
 * one store context and one company. Those tests usually record pieces, close a period through a
 * given day, then try to correct, delete or replace what the closure locked. Corrections add a
 * piece with the opposite amount and leave the locked one in place. Several tests also make saving
 * fail on purpose, to check that a refused action leaves neither a new piece nor a closure behind.
 */
#include "../Documents/EngineFixture.h"
#include "Accounting/Assets/AssetFromExpense.h"
#include "Accounting/Closure/ClosureActions.h"
#include "Accounting/Registers/Payables.h"
#include "Model/CompanyRules.h"
#include "Model/Expense.h"
#include "Model/FixedAsset.h"
#include "Model/PieceRules.h"
#include "TestSupport.h"

using namespace tavolin;
using namespace tavolin::testing;

namespace {

// Day boundaries depend on the zone, so tests pass this calendar explicitly and do not rely on the
// zone of the machine they run on.
const Calendar paris = Calendar::inZone("Europe/Paris");

// Gives Paris midnight plus a number of elapsed hours: at(2025, 3, 15, 10) is 10:00 that day. The
// hours are added as seconds, so on a day when the clocks change the result would differ from the
// wall clock by an hour.
Instant at(int year, int month, int day, int hour = 0)
{
    return paris.startOfDay(QDate(year, month, day)).addingSeconds(hour * 3600.0);
}

// Fills the item by position, so the order of values must follow the fields of Payables::Item. The
// third field stays empty. Each bill gets a fresh id, so two bills with the same supplier and
// dates are still distinct items.
Payables::Item bill(
    const char* supplier, const Instant& date, std::optional<Instant> due, qint64 amount = 100)
{
    return {QUuid::createUuid(), QString::fromUtf8(supplier), {}, date, due, amount};
}

class CorrectionsTest : public EngineFixture {
protected:
    // The creation day is put back to the piece's own date because locking looks at when a piece
    // was recorded. A piece recorded after the closure stays open even if its date falls in the
    // closed period, so tests that need a locked expense depend on this line.
    Expense* expense(
        const Instant& date, qint64 amount, const QString& supplier = QStringLiteral("Papeterie Dupont"))
    {
        auto* made = context->create<Expense>(date, amount);
        made->setSupplier(supplier);
        made->setCreatedAt(date);
        return made;
    }
    // Closes the period and saves, as later steps expect a store without pending changes.
    // ASSERT_TRUE returns from this helper only: after a failure here the calling test keeps
    // running, and its later failures may just be consequences.
    void closeThrough(const Instant& through, const Instant& now)
    {
        setLegalForm(*company, LegalForm::sasu);
        ASSERT_TRUE(close(*company, through, now, paris));
        ASSERT_TRUE(context->save());
    }
};

} // namespace

// A bill without a due date is placed by its own date. The sort keys here are 1 March for C, 5
// March for A, 10 March for B and 1 April for the other three, which are then ordered by supplier
// without regard to case.
TEST(Payables, BillsByDueDateThenSupplierIgnoringCase)
{
    QList<Payables::Item> items{bill("B", at(2025, 3, 1), at(2025, 3, 10)),
        bill("A", at(2025, 3, 5), std::nullopt), bill("C", at(2025, 2, 1), at(2025, 3, 1)),
        bill("zeta", at(2025, 4, 1), std::nullopt), bill("Alpha", at(2025, 4, 1), std::nullopt),
        bill("alpha", at(2025, 4, 1), std::nullopt, 7)};
    Payables::sort(items);
    QStringList order;
    for (const auto& item : items)
        order << item.supplier;
    EXPECT_EQ(order, (QStringList{"C", "A", "B", "Alpha", "alpha", "zeta"}));
    EXPECT_EQ(items[4].amountCents, 7); // ties keep their order
}

// Being late is judged against the given moment, and a bill is not late on its due day. With today
// at 15 March 10:00, a due date of 14 March is late, one on 15 March is not, and a bill without a
// due date is simply to pay.
TEST(Payables, DueLabelsAndSummaryAsOfToday)
{
    // The labels are worded in the app language, so it is fixed before any of them is built.
    AppLanguage::Override french(AppLanguage::french);
    const Instant today = at(2025, 3, 15, 10);
    EXPECT_EQ(bill("A", at(2025, 3, 1), at(2025, 3, 14)).dueLabel(today, paris),
        (Payables::Item::DueLabel{"En retard", true}));
    EXPECT_EQ(bill("A", at(2025, 3, 1), at(2025, 3, 15, 23)).dueLabel(today, paris),
        (Payables::Item::DueLabel{"Échéance le 15/03/2025", false}));
    EXPECT_EQ(bill("A", at(2025, 3, 1), std::nullopt).dueLabel(today, paris),
        (Payables::Item::DueLabel{"À payer", false}));
    const QList<Payables::Item> items{bill("A", at(2025, 1, 1), at(2025, 4, 1), 10000),
        bill("B", at(2025, 1, 1), at(2025, 3, 1), 2500), bill("C", at(2025, 1, 1), std::nullopt, 500)};
    // The total is 10000 + 2500 + 500 = 13000 over 3 bills. Only the one due on 1 March is late,
    // giving 1 and 2500. The bill without a due date counts in the total but not as late, however
    // old it is.
    EXPECT_EQ(Payables::summary(items, today, paris), (Payables::Summary{13000, 3, 1, 2500}));
    EXPECT_EQ(Payables::summary({}, today, paris), Payables::Summary{});
}

// A payment on the expense's own day stores no paid date, and settlementDate then falls back to
// the expense's date. That is why it answers 9:00 here although the payment was made at 18:00.
TEST(Payables, PaidOnItsOwnDayKeepsNoPaidDate)
{
    Expense expense(at(2025, 5, 3, 9), 1000);
    expense.setDueDate(at(2025, 6, 3));
    markPaid(expense, at(2025, 5, 3, 18), paris);
    EXPECT_FALSE(expense.paidDate());
    EXPECT_EQ(settlementDate(expense), at(2025, 5, 3, 9));
    markPaid(expense, at(2025, 5, 20), paris);
    EXPECT_EQ(settlementDate(expense), at(2025, 5, 20));
    // Going back to unpaid removes the settlement date, including the 20 May one stored just
    // before, but keeps the due date, so the bill can return to the list with its deadline.
    expense.markUnpaid();
    EXPECT_FALSE(settlementDate(expense));
    EXPECT_EQ(expense.dueDate(), at(2025, 6, 3));
}

// Two bills with the same date, amount and reference are locked, then one is reversed and
// replaced. The twin is there to prove that a single reverse entry does not clear both from the
// bills to pay.
TEST_F(CorrectionsTest, AReverseExpenseCancelsALockedOneAndBothLeaveTheBillsToPay)
{
    Expense* bought = expense(at(2024, 12, 10), 12000);
    bought->setVatCents(2000);
    // The spaces around the reference are deliberate: the reverse entry and its notes must carry
    // the trimmed form, which is also the twin's reference.
    bought->setReference(QStringLiteral("  FA-2024-17 "));
    // With an empty label the reverse entry must still get its cancellation prefix.
    bought->setLabel(QString());
    bought->setCategoryRaw(QStringLiteral("office"));
    bought->markUnpaid();
    bought->setDueDate(at(2025, 4, 10));
    Expense* twin = expense(at(2024, 12, 10), 12000);
    twin->setReference(QStringLiteral("FA-2024-17"));
    twin->markUnpaid();
    closeThrough(at(2024, 12, 31), at(2025, 1, 15));
    ASSERT_TRUE(isLocked(closureLedger(*context), *bought));

    AppLanguage::Override english(AppLanguage::english); // the texts written into the books stay French
    const auto reversed = ClosureActions::correctExpense(*bought, at(2025, 3, 2, 15), *context);
    ASSERT_TRUE(reversed) << qPrintable(reversed.error().message());
    Expense* reverse = *reversed;
    // correctExpense saves by itself, so the caller has nothing left to save.
    EXPECT_FALSE(context->hasChanges());
    EXPECT_EQ(reverse->amountCents(), -12000);
    EXPECT_EQ(reverse->vatCents(), -2000);
    // The reverse entry is dated on the day of the correction, in the open period, and the 15:00
    // of the call is reduced to the start of that day.
    EXPECT_EQ(reverse->date(), at(2025, 3, 2));
    EXPECT_EQ(reverse->reference(), QStringLiteral("FA-2024-17"));
    EXPECT_TRUE(reverse->label().startsWith(QStringLiteral("Annulation : ")));
    EXPECT_TRUE(reverse->notes().startsWith(
        QStringLiteral("Écriture inverse de la dépense FA-2024-17 du 10/12/2024")));
    // The reverse entry copies the unpaid state and the due date of the bill it cancels.
    EXPECT_TRUE(reverse->isUnpaid());
    EXPECT_EQ(reverse->dueDate(), at(2025, 4, 10));
    // Of two identical bills the reverse entry cancels one.
    const QList<Expense*> all = context->fetch<Expense>();
    EXPECT_TRUE(
        ClosureActions::reversal(*bought, all) == reverse || ClosureActions::reversal(*twin, all) == reverse);
    EXPECT_FALSE(ClosureActions::reversal(*bought, all) && ClosureActions::reversal(*twin, all));
    // One reverse entry cancels one of two identical bills: the other stays to pay.
    const QList<Expense*> toPay = expensesExcludingReplaced(context->fetch<Expense>());
    // Three expenses are in the store: the two bills and the reverse entry. The reverse entry
    // leaves the list together with the bill it cancels, so one remains.
    ASSERT_EQ(toPay.size(), 1);
    EXPECT_TRUE(toPay.first() == bought || toPay.first() == twin);

    // Unlike the reverse entry, the replacement keeps the date of the original, here 10 December
    // 2024 inside the closed year.
    const auto copy = ClosureActions::replacementExpense(*bought, at(2025, 3, 2, 16), *context);
    ASSERT_TRUE(copy);
    EXPECT_EQ((*copy)->date(), bought->date());
    EXPECT_EQ((*copy)->reference(), bought->reference());
    EXPECT_EQ(
        (*copy)->notes(), QStringLiteral("Remplace la dépense FA-2024-17 annulée par écriture inverse."));
    EXPECT_FALSE(isLocked(closureLedger(*context), **copy)); // recorded after the closure: a late entry
}

// An expense linked to a fixed asset is refused with its own error, so the asset cannot lose the
// purchase it rests on.
TEST_F(CorrectionsTest, ACapitalisedPurchaseIsNotReversedAndAFailedSaveLeavesNothing)
{
    Expense* bought = expense(at(2025, 1, 10), 150000);
    auto* asset = context->create<FixedAsset>();
    asset->setExpenseID(bought->id());
    EXPECT_EQ(ClosureActions::correctExpense(*bought, at(2025, 3, 2), *context).error(),
        WorkflowError::closure(ClosureError::of(ClosureError::assetPurchase)));
    // The asset is removed and saved first, so that the refusals below cannot come from the asset
    // link.
    context->remove(asset);
    ASSERT_TRUE(context->save());

    Client stranger{QStringLiteral("Hors du magasin")};
    context->create<Document>()->setClient(&stranger); // makes every save fail
    const qsizetype before = context->count<Expense>();
    EXPECT_FALSE(ClosureActions::correctExpense(*bought, at(2025, 3, 2), *context));
    EXPECT_FALSE(ClosureActions::replacementExpense(*bought, at(2025, 3, 2), *context));
    EXPECT_EQ(context->count<Expense>(), before);
}

TEST_F(CorrectionsTest, ReceiptsLockedByAClosureAreReversedNotDeleted)
{
    // The net amount is 1000 and the invoice comes to 1200 with VAT, so the payment of 1200
    // settles it in full.
    Document* invoice = issued(DocumentKind::invoice, at(2024, 11, 2), 1000);
    auto paid = DocumentWorkflow::recordPayment(
        *invoice, 1200, at(2024, 11, 20), PaymentMethod::transfer, {}, std::nullopt, *context);
    ASSERT_TRUE(paid);
    (*paid)->setCreatedAt(at(2024, 11, 20));
    // The creation day has just been moved back to November, before the closure is recorded, so
    // that the closure covers this receipt.
    ASSERT_TRUE(context->save());
    ASSERT_EQ(status(*invoice), DocumentStatus::paid);
    closeThrough(at(2024, 12, 31), at(2025, 1, 15));

    const auto refused = ClosureActions::deletePayment(**paid, *context);
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().message(), ClosureError::of(ClosureError::locked).message());
    EXPECT_EQ(context->count<Payment>(), 1);

    // The reversal adds a receipt of -1200 to the same invoice. The sum received becomes 1200 -
    // 1200 = 0, which brings the status back from paid to issued.
    const auto reversed = ClosureActions::correctPayment(**paid, at(2025, 2, 1, 10), *context);
    ASSERT_TRUE(reversed);
    EXPECT_EQ((*reversed)->amountCents(), -1200);
    EXPECT_EQ((*reversed)->label(), QStringLiteral("Annulation : Facture %1").arg(*invoice->number()));
    EXPECT_EQ((*reversed)->document(), invoice);
    EXPECT_EQ(status(*invoice), DocumentStatus::issued);

    // A receipt recorded after the closed year can still be deleted outright. The count goes from
    // 3 to 2: the locked receipt and its reversal stay.
    auto* open = context->create<Payment>(at(2025, 2, 3), 500);
    open->setDocument(invoice);
    ASSERT_TRUE(ClosureActions::deletePayment(*open, *context));
    EXPECT_EQ(context->count<Payment>(), 2);
}

TEST(FixedAssetHelpers, DurationsVATAndSchedule)
{
    AppLanguage::Override french(AppLanguage::french);
    // Twelve months make a year, a zero remainder is left out, and under a year only months are
    // shown. So 30 gives 2 years and 6 months, 11 gives months alone, and 0 is written as zero
    // years.
    const QList<std::pair<int, QString>> durations{{1, "1 mois"}, {12, "1 an"}, {13, "1 an et 1 mois"},
        {11, "11 mois"}, {18, "1 an et 6 mois"}, {24, "2 ans"}, {25, "2 ans et 1 mois"},
        {30, "2 ans et 6 mois"}, {60, "5 ans"}, {0, "0 ans"}};
    for (const auto& [months, text] : durations)
        EXPECT_EQ(FixedAssetStore::durationText(months), text) << months;
    // The VAT is taken out of an amount that includes it: amount × rate / (10000 + rate), with the
    // rate in hundredths of a percent. For 1000 at 2000 that is 166.67, so 167. A half rounds away
    // from zero, as 3 at 2000 gives 0.5 and becomes 1.
    EXPECT_EQ(vatIncludedCents(12000, 2000), 2000);
    EXPECT_EQ(vatIncludedCents(10550, 550), 550);
    EXPECT_EQ(vatIncludedCents(1000, 2000), 167);
    EXPECT_EQ(vatIncludedCents(-1000, 2000), -167);
    EXPECT_EQ(vatIncludedCents(3, 2000), 1);
    EXPECT_EQ(vatIncludedCents(5000, 0), 0);

    // A cost of 120000 over 36 months is 40000 a year. Service starts on 1 July, so 2024 takes
    // half, 20000, of which the 60 % professional share is 12000. The years 2025 and 2026 take
    // 40000 each and 2027 the last 20000, hence four annuities ending at a book value of 0.
    Depreciation::Asset asset;
    asset.costCents = 120000;
    asset.inService = at(2024, 7, 1);
    asset.durationMonths = 36;
    asset.professionalShareBP = 6000;
    const auto schedule = Depreciation::annuities(asset, paris);
    ASSERT_EQ(schedule.size(), 4);
    EXPECT_EQ(schedule[0], (Depreciation::Annuity{2024, 20000, 12000, 20000, 100000}));
    EXPECT_EQ(schedule[3].amountCents, 20000);
    EXPECT_EQ(schedule[3].netBookValueCents, 0);
    asset.costCents = 100000;
    asset.inService = at(2024, 3, 15);
    // Years have 360 days and the first day counts. 15 March is day 75, leaving 360 - 75 + 1 = 286
    // days, and 100000 × 286 / 1080 = 26481.48, rounded to 26481.
    EXPECT_EQ(Depreciation::annuities(asset, paris)[0].amountCents, 26481);
    // The last day of a month counts as its 30th, whether the month has 28, 29 or 31 days. The end
    // of February is therefore day 60 in leap and common years alike.
    EXPECT_EQ(Depreciation::day360(QDate(2024, 2, 29)), 60);
    EXPECT_EQ(Depreciation::day360(QDate(2025, 2, 28)), 60);
    EXPECT_EQ(Depreciation::day360(QDate(2025, 1, 31)), 30);
}

// Follows one asset through its life: proposed from the expense's category, created, kept after
// disposal, then frozen by a closure.
TEST_F(CorrectionsTest, AnAssetDraftFollowsItsExpense)
{
    Expense* bought = expense(at(2025, 2, 10), 120000);
    bought->setVatCents(20000);
    bought->setCategoryRaw(QStringLiteral("rent"));
    AssetDraft draft = AssetDraft::of(*bought, nullptr);
    EXPECT_EQ(draft.kind, FixedAssetKind::furniture);
    EXPECT_EQ(draft.durationMonths, 120);
    // The category only proposes a kind and a duration. No asset is made until the draft is
    // enabled.
    EXPECT_FALSE(draft.enabled);
    draft.enabled = true;
    draft.inServiceDate = at(2025, 1, 1); // before the purchase: raised to its day
    ASSERT_TRUE(FixedAssetStore::apply(draft, *bought, true, *context));
    FixedAsset* asset = FixedAssetStore::asset(*bought, *context);
    ASSERT_TRUE(asset);
    // The asset is entered without VAT: 120000 - 20000 = 100000.
    EXPECT_EQ(asset->costCents(), 100000);
    EXPECT_EQ(asset->inServiceDate(), at(2025, 2, 10));
    EXPECT_EQ(AssetDraft::of(*bought, asset).existingID, asset->id());
    asset->setDisposalDate(at(2025, 12, 1));
    // Applying a disabled draft reports success here even though the disposed asset is kept.
    draft.enabled = false;
    ASSERT_TRUE(FixedAssetStore::apply(draft, *bought, true, *context));
    EXPECT_TRUE(FixedAssetStore::asset(*bought, *context)); // a disposed asset stays in the register

    // Once its period is closed the expense's asset no longer follows it, whatever the draft says.
    ASSERT_TRUE(context->save());
    closeThrough(at(2025, 6, 30), at(2025, 7, 5));
    for (bool enabled : {true, false}) {
        draft.enabled = enabled;
        const auto refused = FixedAssetStore::apply(draft, *bought, true, *context);
        ASSERT_FALSE(refused);
        EXPECT_EQ(refused.error(), ClosureError::of(ClosureError::locked));
        // The refusal comes without touching the store, both when the draft asks for the asset and
        // when it asks to drop it.
        EXPECT_FALSE(context->hasChanges());
    }
}

// The category is often picked after the form opened on a new expense: the draft takes that
// category's kind and duration, until the user chose either or an asset already exists.
TEST_F(CorrectionsTest, ACategoryPickedLaterPresetsTheAssetDraft)
{
    Expense* bought = expense(at(2025, 2, 10), 120000);
    AssetDraft draft = AssetDraft::of(*bought, nullptr);
    ASSERT_EQ(draft.kind, FixedAssetKind::other);
    // The same draft goes through all the rows, so each category must replace the preset of the
    // row before. Meals comes after rent to show that a category without a preset of its own
    // returns to the general kind and 60 months.
    const struct {
        ExpenseCategory category;
        FixedAssetKind kind;
        qint64 months;
    } presets[] = {
        {ExpenseCategory::hardware, FixedAssetKind::computer, 36},
        {ExpenseCategory::rent, FixedAssetKind::furniture, 120},
        {ExpenseCategory::meals, FixedAssetKind::other, 60},
    };
    for (const auto& preset : presets) {
        draft.followCategory(preset.category);
        EXPECT_EQ(draft.kind, preset.kind) << rawValue(preset.category).toStdString();
        EXPECT_EQ(draft.durationMonths, preset.months) << rawValue(preset.category).toStdString();
    }

    AssetDraft chosen = draft;
    chosen.kind = FixedAssetKind::vehicle;
    chosen.durationMonths = 48;
    // This flag marks the kind and duration as the user's choice. Without it the hardware category
    // below would turn 48 months of vehicle into 36 months of computer.
    chosen.chosen = true;
    chosen.followCategory(ExpenseCategory::hardware);
    EXPECT_EQ(chosen.kind, FixedAssetKind::vehicle);
    EXPECT_EQ(chosen.durationMonths, 48);

    auto* asset = context->create<FixedAsset>(QStringLiteral("Fourgon"), 100000, at(2025, 2, 10));
    asset->setKindRaw(rawValue(FixedAssetKind::vehicle));
    asset->setDurationMonths(48);
    asset->setExpenseID(bought->id());
    // Here the flag is not set by the test: building the draft from an existing asset is enough to
    // keep that asset's kind and duration.
    AssetDraft linked = AssetDraft::of(*bought, asset);
    linked.followCategory(ExpenseCategory::hardware);
    EXPECT_EQ(linked.kind, FixedAssetKind::vehicle);
    EXPECT_EQ(linked.durationMonths, 48);
}

namespace {

// A document whose client is outside the store: every save fails while it is there.
Document* blockSaves(StoreContext& context, Client& stranger)
{
    auto* blocker = context.create<Document>();
    blocker->setClient(&stranger);
    // The blocker is returned so that the test can remove it and make saving possible again.
    return blocker;
}

} // namespace

TEST_F(CorrectionsTest, ClosingCountsWhatItLocksAndIsAllOrNothing)
{
    setLegalForm(*company, LegalForm::sasu);
    expense(at(2024, 3, 5), 4590);
    // Recorded at 20:00 on the closing day, while the closing instant is that day's midnight. It
    // still counts, because the whole day is closed.
    expense(at(2024, 12, 31, 20), 1000);
    expense(at(2025, 1, 2), 2000); // after the closing day
    context->create<Payment>(at(2024, 6, 1), 50000)->setCreatedAt(at(2024, 6, 1));
    auto* asset = context->create<FixedAsset>();
    asset->setAcquisitionDate(at(2024, 7, 1));
    asset->setCreatedAt(at(2024, 7, 1));
    ASSERT_TRUE(context->save());
    const Instant now = at(2025, 1, 15, 10);
    // The four are the expenses of 5 March and 31 December, the receipt and the asset. This call
    // only counts: it records no closure, which is why the close further down is still accepted.
    EXPECT_EQ(ClosureActions::closeThrough(*company, at(2024, 12, 31), now, *context), 4);
    EXPECT_EQ(ClosureActions::closeThrough(*company, at(2025, 1, 15), now, *context), 0); // not in the past

    Client stranger{QStringLiteral("Hors du magasin")};
    Document* blocker = blockSaves(*context, stranger);
    EXPECT_FALSE(ClosureActions::close(*company, at(2024, 12, 31), now, *context));
    EXPECT_TRUE(company->closures().isEmpty()); // the failed save left no closure behind
    context->remove(blocker);

    ASSERT_TRUE(ClosureActions::close(*company, at(2024, 12, 31), now, *context));
    EXPECT_FALSE(context->hasChanges());
    ASSERT_EQ(company->closures().size(), 1);
    EXPECT_TRUE(isFixedAssetLocked(*asset, closureLedger(*context), *context));
    // Everything up to that day is already locked, so a second closure would lock nothing more.
    // Trying it anyway is refused with the last closed day in the error.
    EXPECT_EQ(ClosureActions::closeThrough(*company, at(2024, 12, 31), now, *context), 0);
    const auto again = ClosureActions::close(*company, at(2024, 12, 31), now, *context);
    ASSERT_FALSE(again);
    EXPECT_EQ(again.error(), WorkflowError::closure(ClosureError::notAfter(QDate(2024, 12, 31))));
    EXPECT_EQ(company->closures().size(), 1);
}

// Covers the retry after a failed save: the failed attempt must not count as a reversal, and the
// successful one must block further attempts.
TEST_F(CorrectionsTest, APieceIsReversedOnceEvenAfterAFailedSave)
{
    Expense* bought = expense(at(2024, 10, 3), 4590);
    Payment* received = context->create<Payment>(at(2024, 11, 20), 1200);
    received->setCreatedAt(at(2024, 11, 20));
    received->setPayerName(QStringLiteral("Atelier Morel"));
    auto* asset = context->create<FixedAsset>(); // in an open period, bought with a locked expense
    asset->setAcquisitionDate(at(2025, 2, 1));
    asset->setCreatedAt(at(2025, 2, 1));
    asset->setExpenseID(expense(at(2024, 12, 20), 150000)->id());
    closeThrough(at(2024, 12, 31), at(2025, 1, 15));
    // The asset's own dates are in the open year, so the lock comes from the expense of December
    // 2024 alone. Removing the link opens the asset again.
    EXPECT_TRUE(isFixedAssetLocked(*asset, closureLedger(*context), *context));
    asset->setExpenseID(std::nullopt);
    EXPECT_FALSE(isFixedAssetLocked(*asset, closureLedger(*context), *context));

    // Counted after the setup, so the later checks measure only what the corrections add.
    const qsizetype expenses = context->count<Expense>();
    const qsizetype payments = context->count<Payment>();
    Client stranger{QStringLiteral("Hors du magasin")};
    Document* blocker = blockSaves(*context, stranger);
    EXPECT_FALSE(ClosureActions::correctExpense(*bought, at(2025, 3, 2), *context));
    EXPECT_FALSE(ClosureActions::correctPayment(*received, at(2025, 3, 2), *context));
    EXPECT_EQ(context->count<Expense>(), expenses);
    EXPECT_EQ(context->count<Payment>(), payments);
    context->remove(blocker);

    // The retry makes one reverse entry; asking again is refused and adds nothing.
    const auto reverse = ClosureActions::correctExpense(*bought, at(2025, 3, 2), *context);
    ASSERT_TRUE(reverse);
    const auto reverseReceipt = ClosureActions::correctPayment(*received, at(2025, 3, 2), *context);
    ASSERT_TRUE(reverseReceipt);
    EXPECT_EQ(ClosureActions::reversal(*received, context->fetch<Payment>()), *reverseReceipt);
    const WorkflowError once = WorkflowError::closure(ClosureError::of(ClosureError::alreadyReversed));
    // The second request uses another day and is still refused, so what counts is the piece
    // already reversed and not the date asked for.
    EXPECT_EQ(ClosureActions::correctExpense(*bought, at(2025, 3, 3), *context).error(), once);
    EXPECT_EQ(ClosureActions::correctPayment(*received, at(2025, 3, 3), *context).error(), once);
    EXPECT_EQ(context->count<Expense>(), expenses + 1);
    EXPECT_EQ(context->count<Payment>(), payments + 1);
    EXPECT_FALSE(context->hasChanges());
}
