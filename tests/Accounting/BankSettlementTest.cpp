/*
 * Checks how BankSettlement turns bank movements into payments and expenses, links them to
 * existing ones, undoes a link or marks a movement ignored. Each test builds a movement and its
 * pieces in the fixture's context, saves them, calls one operation and then reads both sides of
 * the link. Successful operations save by themselves, so the context must hold no pending change
 * afterwards. Closed accounting periods change the paid date that is written or refuse the
 * operation, and a failed save must leave everything as it was.
 */
#include "Accounting/Bank/BankSettlement.h"

#include "../Documents/EngineFixture.h"
#include "../Office/OfficeTestSupport.h"
#include "Model/BankTransaction.h"
#include "Model/Expense.h"
#include "Model/PieceRules.h"
#include "TestSupport.h"

using namespace tavolin;
using namespace tavolin::testing;

namespace {

// Adds saved movements, saved expenses and a closed January to the engine fixture. Saving in the
// helpers matters: a later check that the context has no changes then speaks only of the
// settlement under test.
class BankSettlementTest : public EngineFixture {
protected:
    BankTransaction* movement(qint64 cents, const Instant& date, const char* label = "VIR SEPA DUPONT")
    {
        // The last argument is a counter padded to 64 digits, so two movements with the same date,
        // label and amount still differ in it.
        auto* made = context->create<BankTransaction>(QStringLiteral("Compte professionnel"), date,
            QString::fromUtf8(label), cents,
            QStringLiteral("%1").arg(++m_fingerprints, 64, 10, QLatin1Char('0')));
        // This can't be an ASSERT: those return without a value, which a function returning a
        // pointer does not allow.
        EXPECT_TRUE(context->save());
        return made;
    }

    Expense* expense(qint64 cents, const Instant& date, bool unpaid, const Instant& recordedAt)
    {
        auto* made = context->create<Expense>(date, cents);
        made->setSupplier(QStringLiteral("Papeterie Dupont"));
        made->setIsUnpaid(unpaid);
        // The recording time is given apart from the expense's date, because the closure tests
        // depend on when a piece was recorded as well as on its date.
        made->setCreatedAt(recordedAt);
        EXPECT_TRUE(context->save());
        return made;
    }

    // Books closed through the last day of January, on the 10th of February.
    void closeJanuary(const char* legalForm, const char* activity = "bncSSI")
    {
        company->setLegalFormRaw(QString::fromLatin1(legalForm));
        company->setActivityCategoryRaw(QString::fromLatin1(activity));
        // The first date is the last day covered, the second the day the closing was made. A
        // movement of 5 February is therefore in an open period, although the closing came later,
        // on the 10th.
        company->setClosures({PeriodClosure{day(2025, 1, 31), day(2025, 2, 10)}});
        // A failure here returns from this helper only; the calling test goes on.
        ASSERT_TRUE(context->save());
    }

    int m_fingerprints = 0;
};

} // namespace

TEST_F(BankSettlementTest, EncashingRecordsTheWholeCreditOnTheInvoiceAndLinksIt)
{
    Document* invoice = issued(DocumentKind::invoice, day(2025, 3, 1)); // 1 200,00 € with VAT
    BankTransaction* credit = movement(100000, day(2025, 3, 10));
    // The credit of 100000 cents is less than the 120000 due, so the whole credit is recorded and
    // 20000 stays open. That is why the status at the end is partially paid.
    const auto payment = BankSettlement::encash(*invoice, *credit, *context);
    ASSERT_TRUE(payment) << qPrintable(payment.error().message());
    // Shows that encash has already saved; the caller has nothing left to commit.
    EXPECT_FALSE(context->hasChanges());
    EXPECT_EQ(credit->payment(), *payment);
    EXPECT_EQ((*payment)->amountCents(), 100000);
    EXPECT_EQ((*payment)->date(), day(2025, 3, 10));
    EXPECT_EQ((*payment)->methodRaw(), QStringLiteral("transfer"));
    EXPECT_EQ((*payment)->reference(), QStringLiteral("VIR SEPA DUPONT"));
    EXPECT_EQ((*payment)->sourceRaw(), QStringLiteral("bankImport"));
    EXPECT_EQ((*payment)->document(), invoice);
    EXPECT_EQ(tavolin::status(*invoice), DocumentStatus::partiallyPaid);
}

TEST_F(BankSettlementTest, EncashingRefusesWhatIsNotANumberedEuroInvoice)
{
    // Each refusal is isolated: this invoice is issued, so only its currency stands in the way,
    // while the second one stays a draft and so has no number.
    Document* dollars = draft(DocumentKind::invoice, day(2025, 3, 1));
    dollars->setCurrencyCode(QStringLiteral("USD"));
    dollars->setVatEURCents(20000);
    ASSERT_TRUE(DocumentWorkflow::issue(*dollars, day(2025, 3, 1), *context));
    Document* unnumbered = draft(DocumentKind::invoice, day(2025, 3, 1));
    ASSERT_TRUE(context->save());
    BankTransaction* credit = movement(12000, day(2025, 3, 10));
    const qsizetype payments = context->count<Payment>();
    EXPECT_EQ(BankSettlement::encash(*dollars, *credit, *context).error().kind, WorkflowError::invalidAmount);
    EXPECT_EQ(
        BankSettlement::encash(*unnumbered, *credit, *context).error().kind, WorkflowError::notAnInvoice);
    // A refusal must come before anything is created or linked, so the count, the movement and the
    // context are all checked for traces.
    EXPECT_EQ(context->count<Payment>(), payments);
    EXPECT_FALSE(credit->payment());
    EXPECT_FALSE(context->hasChanges());
}

TEST_F(BankSettlementTest, ReceiptsAndExpensesMadeFromAMovement)
{
    BankTransaction* apple = movement(31245, day(2025, 3, 10), "VIR APPLE DISTRIBUTION");
    const auto sales = BankSettlement::recordAppStoreSales(*apple, *context);
    ASSERT_TRUE(sales);
    EXPECT_EQ((*sales)->amountCents(), 31245);
    EXPECT_EQ((*sales)->label(), QStringLiteral("Ventes App Store — virement Apple"));
    EXPECT_EQ((*sales)->payerName(), QStringLiteral("Apple Distribution International"));
    EXPECT_EQ((*sales)->methodRaw(), QStringLiteral("appStore"));
    EXPECT_EQ((*sales)->reference(), QStringLiteral("VIR APPLE DISTRIBUTION"));
    EXPECT_EQ((*sales)->sourceRaw(), QStringLiteral("bankImport"));
    // The payment is recorded without an invoice behind it; the movement is its only link.
    EXPECT_FALSE((*sales)->document());
    EXPECT_EQ(apple->payment(), *sales);

    BankTransaction* dupont = movement(5000, day(2025, 3, 11));
    const auto receipt = BankSettlement::recordReceiptWithoutInvoice(*dupont, *context);
    ASSERT_TRUE(receipt);
    EXPECT_EQ((*receipt)->label(), QStringLiteral("VIR SEPA DUPONT"));
    EXPECT_EQ((*receipt)->reference(), QStringLiteral("VIR SEPA DUPONT"));
    // The payer stays empty even though the bank label contains a name: the label is copied whole
    // into the label and reference and is not taken for a payer.
    EXPECT_EQ((*receipt)->payerName(), QString());
    EXPECT_EQ((*receipt)->methodRaw(), QStringLiteral("transfer"));

    BankTransaction* card = movement(-4500, day(2025, 3, 12), "CB AMAZON");
    const auto made = BankSettlement::createExpense(*card, *context);
    ASSERT_TRUE(made);
    // The debit of -4500 becomes an expense of 4500, the positive form in which expenses are kept.
    EXPECT_EQ((*made)->amountCents(), 4500);
    EXPECT_EQ((*made)->supplier(), QStringLiteral("CB AMAZON"));
    EXPECT_EQ((*made)->methodRaw(), QStringLiteral("card"));
    EXPECT_EQ((*made)->categoryRaw(), QStringLiteral("other"));
    EXPECT_EQ((*made)->label(), QString());
    EXPECT_FALSE((*made)->isUnpaid());
    EXPECT_EQ(card->expense(), *made);
    EXPECT_FALSE(context->hasChanges());
}

TEST_F(BankSettlementTest, LinkingABillToPayMarksItPaidOnTheMovementsDay)
{
    Expense* bill = expense(4500, day(2025, 3, 3), true, day(2025, 3, 3));
    bill->setDueDate(day(2025, 4, 3));
    BankTransaction* debit = movement(-4500, day(2025, 3, 10));
    // Linking settles the bill as well: the unpaid mark goes and the movement's day becomes the
    // paid date. The due date is left alone, so it can still be compared with the day of payment.
    ASSERT_TRUE(BankSettlement::linkExpense(*bill, *debit, *context));
    EXPECT_FALSE(bill->isUnpaid());
    EXPECT_EQ(bill->paidDate(), day(2025, 3, 10));
    EXPECT_EQ(bill->dueDate(), day(2025, 4, 3));
    EXPECT_EQ(debit->expense(), bill);

    Expense* sameDay = expense(4500, day(2025, 3, 3), true, day(2025, 3, 3));
    BankTransaction* early = movement(-4500, day(2025, 3, 3));
    ASSERT_TRUE(BankSettlement::linkExpense(*sameDay, *early, *context));
    EXPECT_FALSE(sameDay->isUnpaid());
    // The debit falls on the bill's own date, so no separate paid date is stored. An empty paid
    // date on an expense that isn't unpaid is therefore a normal state.
    EXPECT_EQ(sameDay->paidDate(), std::nullopt);

    // An expense already paid only gains the link. The movement is 8 days later, yet neither the
    // paid date nor the recording time changes.
    Expense* paid = expense(4500, day(2025, 3, 1), false, day(2025, 3, 1));
    BankTransaction* later = movement(-4500, day(2025, 3, 9));
    ASSERT_TRUE(BankSettlement::linkExpense(*paid, *later, *context));
    EXPECT_EQ(paid->paidDate(), std::nullopt);
    EXPECT_EQ(paid->createdAt(), day(2025, 3, 1));
}

TEST_F(BankSettlementTest, BillsInAClosedPeriodArePaidOnTheFirstOpenDay)
{
    closeJanuary("sasu");
    const Instant now = day(2025, 3, 1);
    Expense* locked = expense(4500, day(2025, 1, 15), true, day(2025, 1, 16));
    // Makes sure the case is real: were the bill not locked, the dates below would prove nothing
    // about closed periods.
    ASSERT_TRUE(isLocked(closureLedger(*company), *locked));
    BankTransaction* inJanuary = movement(-4500, day(2025, 1, 20));
    ASSERT_TRUE(BankSettlement::linkExpense(*locked, *inJanuary, *context, now));
    // 20 January lies in the closed period, so the payment moves to the day after the last closed
    // one: 31 January plus one day.
    EXPECT_EQ(locked->paidDate(), day(2025, 2, 1));

    Expense* lockedToo = expense(4500, day(2025, 1, 15), true, day(2025, 1, 16));
    BankTransaction* inFebruary = movement(-4500, day(2025, 2, 5));
    ASSERT_TRUE(BankSettlement::linkExpense(*lockedToo, *inFebruary, *context, now));
    // The bill itself is locked, but the debit falls in an open period, so its own date is kept.
    // What decides is the day of payment, not the date of the bill.
    EXPECT_EQ(lockedToo->paidDate(), day(2025, 2, 5));
}

TEST_F(BankSettlementTest, OnTheCashBasisALatePaymentIsRecordedAgainNow)
{
    closeJanuary("eiReal", "bncSSI");
    // Passed in rather than read from the clock, so the new recording time can be compared
    // exactly.
    const Instant now = day(2025, 3, 1);
    Expense* bill = expense(4500, day(2025, 1, 5), true, day(2025, 1, 5));
    BankTransaction* debit = movement(-4500, day(2025, 1, 20));
    ASSERT_TRUE(BankSettlement::linkExpense(*bill, *debit, *context, now));
    // With this legal form the paid date stays on the real day, 20 January, although January is
    // closed. The recording time moves instead, from 5 January to 1 March, which places the change
    // after the closing of 10 February.
    EXPECT_EQ(bill->paidDate(), day(2025, 1, 20));
    EXPECT_EQ(bill->createdAt(), now);
}

TEST_F(BankSettlementTest, UnlinkingKeepsThePieceAndIsRefusedInAClosedPeriod)
{
    BankTransaction* credit = movement(5000, day(2025, 3, 11));
    const auto receipt = BankSettlement::recordReceiptWithoutInvoice(*credit, *context);
    ASSERT_TRUE(receipt);
    // Only the link is removed. The payment must survive, its own list of movements must be
    // emptied too, and the same pair must be linkable again.
    ASSERT_TRUE(BankSettlement::unlink(*credit, *context));
    EXPECT_FALSE(credit->payment());
    EXPECT_EQ(context->count<Payment>(), 1);
    EXPECT_TRUE((*receipt)->bankTransactions().isEmpty());
    ASSERT_TRUE(BankSettlement::linkReceipt(**receipt, *credit, *context));
    EXPECT_EQ(credit->payment(), *receipt);

    closeJanuary("sasu");
    BankTransaction* debit = movement(-4500, day(2025, 1, 20));
    Expense* locked = expense(4500, day(2025, 1, 15), false, day(2025, 1, 16));
    // The link is set directly rather than through linkExpense, so the test starts from a linked,
    // locked expense without the settlement rules having touched it.
    debit->setExpense(locked);
    ASSERT_TRUE(context->save());
    const auto refused = BankSettlement::unlink(*debit, *context);
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().kind, WorkflowError::periodClosed);
    EXPECT_EQ(refused.error().message(),
        QStringLiteral("Cette pièce est dans une période close : elle ne se modifie "
                       "plus et ne se supprime plus. Corrigez-la par une écriture inverse."));
    EXPECT_EQ(debit->expense(), locked);

    // Ignoring a movement is independent of its link: the receipt stays attached while the mark is
    // set and then cleared.
    ASSERT_TRUE(BankSettlement::setIgnored(*credit, true, *context));
    EXPECT_TRUE(credit->isIgnored());
    EXPECT_EQ(credit->payment(), *receipt);
    ASSERT_TRUE(BankSettlement::setIgnored(*credit, false, *context));
    EXPECT_FALSE(credit->isIgnored());
}

TEST_F(BankSettlementTest, ClosuresThatCannotBeReadRefuseToSettleABillOrUndoALink)
{
    closeJanuary("sasu");
    // The dates here are in March, well after the closed January. With readable closures neither
    // piece would be locked, so the refusals below come from the unreadable closures alone.
    BankTransaction* debit = movement(-4500, day(2025, 3, 20));
    Expense* bill = expense(4500, day(2025, 3, 15), true, day(2025, 3, 16));
    BankTransaction* linked = movement(-3000, day(2025, 3, 21));
    Expense* paid = expense(3000, day(2025, 3, 15), false, day(2025, 3, 16));
    linked->setExpense(paid);
    ASSERT_TRUE(context->save());
    // The closures as a damaged file holds them: text that does not decode.
    company->setStoredValue(
        int(Company::Property::closures), QVariant::fromValue(StoredCoding{"[{\"through\":"}));
    ASSERT_FALSE(company->closuresChecked());
    const QString refusal = ClosureError::unreadable(QStringLiteral("Entreprise Atelier Durand")).message();

    const auto settled = BankSettlement::linkExpense(*bill, *debit, *context, day(2025, 3, 25));
    ASSERT_FALSE(settled) << "no open day can be told: the bill would be paid at no real date";
    EXPECT_EQ(settled.error().message(), refusal);
    EXPECT_TRUE(bill->isUnpaid());
    EXPECT_EQ(debit->expense(), nullptr);

    // Undoing a link is refused for the same reason: without the closures there is no telling
    // whether the expense is locked. The link must still be there afterwards.
    const auto unlinked = BankSettlement::unlink(*linked, *context);
    ASSERT_FALSE(unlinked);
    EXPECT_EQ(unlinked.error().message(), refusal);
    EXPECT_EQ(linked->expense(), paid);
}

TEST_F(BankSettlementTest, AFailedSaveLeavesNoPaymentWithoutItsLinkAndARetryRecordsOne)
{
    Document* invoice = issued(DocumentKind::invoice, day(2025, 3, 1));
    BankTransaction* credit = movement(120000, day(2025, 3, 10));
    BankTransaction* debit = movement(-4500, day(2025, 3, 10));
    Expense* bill = expense(4500, day(2025, 3, 3), true, day(2025, 3, 3));
    Payment* existing = context->create<Payment>(day(2025, 3, 9), 120000);
    ASSERT_TRUE(context->save());
    const qsizetype payments = context->count<Payment>();
    const qsizetype expenses = context->count<Expense>();
    {
        // Saves fail for as long as this object lives. The inner block ends its life before the
        // retry, which needs a working save.
        FailingSave failing(*context);
        const WorkflowError failed = WorkflowError::store(StoreError::referenceOutsideStore);
        // The operations share the same two movements, so a link or mark left behind by any of
        // them would show in the checks that follow.
        EXPECT_EQ(BankSettlement::encash(*invoice, *credit, *context).error(), failed);
        EXPECT_EQ(BankSettlement::recordAppStoreSales(*credit, *context).error(), failed);
        EXPECT_EQ(BankSettlement::linkReceipt(*existing, *credit, *context).error(), failed);
        EXPECT_EQ(BankSettlement::linkExpense(*bill, *debit, *context).error(), failed);
        EXPECT_EQ(BankSettlement::createExpense(*debit, *context).error(), failed);
        EXPECT_EQ(BankSettlement::setIgnored(*debit, true, *context).error(), failed);
        // The counts are compared with those taken before, since a failed operation must also
        // withdraw the payment or expense it had created in memory.
        EXPECT_EQ(context->count<Payment>(), payments);
        EXPECT_EQ(context->count<Expense>(), expenses);
        EXPECT_FALSE(credit->payment());
        EXPECT_FALSE(debit->expense());
        EXPECT_FALSE(debit->isIgnored());
        EXPECT_TRUE(bill->isUnpaid());
        EXPECT_EQ(tavolin::status(*invoice), DocumentStatus::issued);
    }
    ASSERT_TRUE(BankSettlement::encash(*invoice, *credit, *context));
    // Exactly one more: a payment left over from the failed attempts would make the difference
    // larger.
    EXPECT_EQ(context->count<Payment>(), payments + 1);
    EXPECT_EQ(tavolin::status(*invoice), DocumentStatus::paid);
}
