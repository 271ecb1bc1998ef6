/*
 * Exercises recurring invoices and expenses: which dates are due, what a run makes from them, and
 * how a series of expenses is formed, changed and ended. A run starts from nextDate, makes one
 * piece per due date, saves, and moves nextDate past them, so that a second run at the same
 * instant finds only what is left. The fixture tests share one context, client and company; the
 * plain tests at the end open store files of their own, so that they can close and reopen them.
 */
#include "Accounting/Registers/Recurring.h"

#include "../Documents/EngineFixture.h"
#include "../Store/RawStore.h"
#include "Foundation/Coding.h"
#include "Model/CompanyRules.h"
#include "Model/Expense.h"
#include "Model/PieceRules.h"
#include "Model/RecurringExpense.h"
#include "Model/RecurringInvoice.h"
#include "TestSupport.h"

#include <QTemporaryDir>

using namespace tavolin;
using namespace tavolin::testing;

namespace {

// Passed to the calls that count days, so that the expected dates do not depend on the time zone
// of the machine.
const Calendar paris = Calendar::inZone("Europe/Paris");

// The hours are added as elapsed seconds from midnight in Paris. On a day when the clocks change,
// the result would be an hour off the clock time after the change.
Instant at(int year, int month, int day, int hour = 0)
{
    return paris.startOfDay(QDate(year, month, day)).addingSeconds(hour * 3600.0);
}

// Drops the time of day, so that lists of occurrences compare by calendar day alone.
QList<QDate> days(const QList<Instant>& dates)
{
    QList<QDate> result;
    for (const Instant& date : dates)
        result.append(paris.day(date));
    return result;
}

// The two makers below leave their objects unsaved in the context. A test that needs them in the
// store before a failing run has to save first.
class RecurringTest : public EngineFixture {
protected:
    RecurringInvoice* monthlyInvoice(const Instant& next)
    {
        auto* recurring = context->create<RecurringInvoice>(QStringLiteral("Maintenance"), 1, next);
        DocumentLine line;
        line.label = QStringLiteral("Maintenance mensuelle");
        line.unitPriceCents = 5000;
        line.vatRateBP = 2000;
        recurring->setLines({line});
        recurring->setClient(client);
        return recurring;
    }
    // The identifiers are kept in the order given. The default amount equals the 1500 of most
    // expenses made here; a different one matters, because an occurrence takes over the VAT only
    // when the amounts agree.
    RecurringExpense* series(const QList<Expense*>& expenses, const Instant& next, qint64 amount = 1500)
    {
        auto* recurring = context->create<RecurringExpense>(1, next);
        recurring->setSupplier(QStringLiteral("OVHcloud"));
        recurring->setLabel(QStringLiteral("Hébergement"));
        recurring->setAmountCents(amount);
        QList<QUuid> ids;
        for (const Expense* expense : expenses)
            ids.append(expense->id());
        recurring->setExpenseIDs(ids);
        return recurring;
    }
    // Finds the invoices by the identifier they keep of their template, oldest first, so that
    // first() is the earliest occurrence.
    QList<Document*> generated(const RecurringInvoice* recurring)
    {
        const QUuid id = recurring->id();
        return context->fetch<Document>(
            [id](const Document& d) { return d.recurringID() == id; }, ascending(&Document::issueDate));
    }
};

} // namespace

TEST(RecurringDates, MonthEndsAreClampedAndCatchUpStopsAtTwelve)
{
    // Each date is stepped from the one before: 31 January gives 29 February, and from there the
    // day stays 29, hence 29 March and then 29 April as the next date. nextOccurrence, further
    // down, counts from the base and gives 31 March instead.
    const auto due = Recurring::dueOccurrences(at(2024, 1, 31, 9), 1, at(2024, 3, 31), paris);
    EXPECT_EQ(days(due.dates), (QList<QDate>{QDate(2024, 1, 31), QDate(2024, 2, 29), QDate(2024, 3, 29)}));
    EXPECT_EQ(paris.day(due.next), QDate(2024, 4, 29));
    // Later today counts as due; tomorrow does not.
    EXPECT_EQ(Recurring::dueOccurrences(at(2025, 6, 1, 22), 1, at(2025, 6, 1, 8), paris).dates.size(), 1);
    // With nothing due, the next date comes back unchanged, not moved on by a month.
    const auto tomorrow = Recurring::dueOccurrences(at(2025, 6, 2), 1, at(2025, 6, 1, 8), paris);
    EXPECT_TRUE(tomorrow.dates.isEmpty());
    EXPECT_EQ(tomorrow.next, at(2025, 6, 2));
    // From 15 January 2024 to 20 March 2025, fifteen dates are due. The cap keeps the twelve of
    // 2024, and the next date is 15 January 2025, which is itself already past and left for
    // another run.
    const auto capped = Recurring::dueOccurrences(at(2024, 1, 15), 1, at(2025, 3, 20), paris);
    EXPECT_EQ(capped.dates.size(), Recurring::catchUpCap);
    EXPECT_EQ(paris.day(capped.next), QDate(2025, 1, 15));
    // An interval of zero or less counts as one month; otherwise stepping would stay on the same
    // date or go backwards.
    EXPECT_EQ(Recurring::step(0), 1);
    EXPECT_EQ(Recurring::step(-4), 1);
    // Counted from the base each time, the day of the month does not drift.
    EXPECT_EQ(paris.day(*Recurring::nextOccurrence(at(2024, 1, 31), 1, at(2024, 3, 15), paris)),
        QDate(2024, 3, 31));
    EXPECT_EQ(paris.day(*Recurring::nextOccurrence(at(2024, 1, 31), 1, at(2024, 2, 15), paris)),
        QDate(2024, 2, 29));
}

TEST_F(RecurringTest, FourteenMonthsLateTakesTwoRuns)
{
    company->setPaymentTermDays(30);
    RecurringInvoice* recurring = monthlyInvoice(at(2024, 1, 10, 14));
    // Due since 1 January 2024 but inactive: it must add nothing to the counts below, and its date
    // must not move.
    auto* paused = context->create<RecurringInvoice>(QStringLiteral("En pause"), 1, at(2024, 1, 1));
    paused->setIsActive(false);
    ASSERT_TRUE(context->save());
    const Instant now = at(2025, 3, 20, 9);

    // Fifteen dates are due, from 10 January 2024 to 10 March 2025. This run makes the twelve of
    // 2024 and stops with the next date at 10 January 2025; the second makes the other three and
    // stops at 10 April, after today.
    ASSERT_EQ(Recurring::runDueInvoices(*context, now, nullptr, paris), 12);
    EXPECT_FALSE(context->hasChanges());
    QList<Document*> invoices = generated(recurring);
    ASSERT_EQ(invoices.size(), 12);
    // The template's date was at 14:00, yet the invoice is dated at the start of the day. Thirty
    // days of payment term from 10 January lead to 9 February.
    EXPECT_EQ(invoices.first()->issueDate(), at(2024, 1, 10));
    EXPECT_EQ(invoices.first()->dueDate(), at(2024, 2, 9));
    EXPECT_EQ(invoices.first()->title(), QStringLiteral("Maintenance"));
    EXPECT_EQ(invoices.first()->client(), client);
    EXPECT_NE(invoices.first()->lines().first().id, recurring->lines().first().id);
    EXPECT_FALSE(invoices.first()->number());
    EXPECT_TRUE(invoices.first()->vatEnabled());
    EXPECT_EQ(paris.day(recurring->nextDate()), QDate(2025, 1, 10));

    ASSERT_EQ(Recurring::runDueInvoices(*context, now, nullptr, paris), 3);
    EXPECT_EQ(generated(recurring).size(), 15);
    EXPECT_EQ(paris.day(recurring->nextDate()), QDate(2025, 4, 10));
    EXPECT_EQ(paused->nextDate(), at(2024, 1, 1));
    EXPECT_EQ(Recurring::runDueInvoices(*context, now, nullptr, paris), 0);
}

TEST_F(RecurringTest, AFailedSaveLeavesNoDraftAndARetryMakesEachOnce)
{
    RecurringInvoice* recurring = monthlyInvoice(at(2025, 1, 5));
    Expense* first = context->create<Expense>(at(2025, 1, 5), 1500);
    RecurringExpense* hosting = series({first}, at(2025, 2, 5));
    ASSERT_TRUE(context->save());
    const Instant now = at(2025, 3, 10);

    // A client on the stack, unknown to the context: as long as a document points to it, no save
    // of this context goes through, including those the runs make themselves.
    Client stranger{QStringLiteral("Hors du magasin")};
    Document* broken = context->create<Document>();
    broken->setClient(&stranger);
    EXPECT_FALSE(Recurring::runDueInvoices(*context, now, nullptr, paris));
    EXPECT_FALSE(Recurring::runDueExpenses(*context, now, paris));
    // A failed run must take back both the pieces it made and the moved date. If the date stayed
    // moved, the retry would skip those occurrences; if the drafts stayed, it would make them
    // twice.
    EXPECT_TRUE(generated(recurring).isEmpty());
    EXPECT_EQ(recurring->nextDate(), at(2025, 1, 5));
    EXPECT_EQ(context->count<Expense>(), 1);
    EXPECT_EQ(hosting->expenseIDs().size(), 1);

    // Without the broken document the same context saves again. The retry then makes invoices for
    // 5 January, February and March, and expenses for 5 February and March, which with the first
    // one come to three.
    context->remove(broken);
    ASSERT_TRUE(context->save());
    EXPECT_EQ(Recurring::runDueInvoices(*context, now, nullptr, paris), 3);
    EXPECT_EQ(Recurring::runDueExpenses(*context, now, paris), 2);
    EXPECT_EQ(Recurring::runDueInvoices(*context, now, nullptr, paris), 0);
    EXPECT_EQ(Recurring::runDueExpenses(*context, now, paris), 0);
    EXPECT_EQ(generated(recurring).size(), 3);
    EXPECT_EQ(context->count<Expense>(), 3);
}

TEST_F(RecurringTest, GeneratedExpensesTakeVATAndShareFromTheLatestOne)
{
    Expense* latest = context->create<Expense>(at(2025, 1, 5), 1200);
    latest->setVatCents(200);
    latest->setProfessionalShareBP(5000);
    RecurringExpense* hosting = series({latest}, at(2025, 2, 5), 1500);
    ASSERT_EQ(Recurring::runDueExpenses(*context, at(2025, 2, 6), paris), 1);
    // The amount tells the new expense from the earlier one, which is at 1200.
    Expense* made = context->fetch<Expense>([](const Expense& e) { return e.amountCents() == 1500; }).first();
    EXPECT_EQ(made->vatCents(), 0); // a different amount: its VAT is unknown
    EXPECT_EQ(made->professionalShareBP(), 5000);
    EXPECT_FALSE(made->isUnpaid());
    EXPECT_EQ(made->supplier(), QStringLiteral("OVHcloud"));
    EXPECT_EQ(hosting->expenseIDs().last(), made->id());

    // The expense just made is now the latest of the series, so it is the one whose amount has to
    // equal the series' for its VAT of 200 to carry over to March.
    hosting->setAmountCents(1200);
    made->setAmountCents(1200);
    made->setVatCents(200);
    ASSERT_EQ(Recurring::runDueExpenses(*context, at(2025, 3, 6), paris), 1);
    EXPECT_EQ(Recurring::latestExpense(*hosting, nullptr, *context)->vatCents(), 200);
}

TEST_F(RecurringTest, SavingWithAFrequencyShapesTheSeries)
{
    Expense* expense = context->create<Expense>(at(2024, 1, 31), 4000);
    expense->setSupplier(QStringLiteral("Free"));
    // Monthly dates from 31 January are 29 February, already past on 15 March, then 31 March. The
    // series starts at the latter, and the count of one expense shows that February was not filled
    // in.
    ASSERT_TRUE(
        Recurring::applyFrequency(PaymentFrequency::monthly, *expense, *context, at(2024, 3, 15), paris));
    RecurringExpense* made = Recurring::series(*expense, *context);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->supplier(), QStringLiteral("Free"));
    EXPECT_EQ(paris.day(made->nextDate()), QDate(2024, 3, 31)); // no past occurrence is made
    EXPECT_EQ(context->count<Expense>(), 1);

    // Another frequency reshapes the series that exists: the same object is read again with an
    // interval of 3. Going back to a single payment removes the series but keeps the expense, so
    // the pointer must not be used after that.
    ASSERT_TRUE(
        Recurring::applyFrequency(PaymentFrequency::quarterly, *expense, *context, at(2024, 3, 15), paris));
    EXPECT_EQ(made->intervalMonths(), 3);
    ASSERT_TRUE(
        Recurring::applyFrequency(PaymentFrequency::once, *expense, *context, at(2024, 3, 15), paris));
    EXPECT_FALSE(Recurring::series(*expense, *context));
    EXPECT_EQ(context->count<Expense>(), 1);
}

TEST_F(RecurringTest, DeletingTheLastExpenseEndsItsSeriesButALockedOneStays)
{
    Expense* a = context->create<Expense>(at(2025, 1, 5), 1500);
    Expense* b = context->create<Expense>(at(2025, 2, 5), 1500);
    series({a, b}, at(2025, 3, 5));
    ASSERT_TRUE(context->save());
    // Deleting a member also takes its identifier off the series' list; once the list would be
    // empty, the series goes too.
    ASSERT_TRUE(Recurring::deleteExpense(*b, *context));
    RecurringExpense* kept = Recurring::series(*a, *context);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->expenseIDs(), QList<QUuid>{a->id()});
    ASSERT_TRUE(Recurring::deleteExpense(*a, *context));
    EXPECT_EQ(context->count<RecurringExpense>(), 0);

    Expense* old = context->create<Expense>(at(2024, 6, 5), 1500);
    old->setCreatedAt(at(2024, 6, 5));
    setLegalForm(*company, LegalForm::sasu);
    // The books are closed up to 31 December 2024, which covers the expense of 5 June. Its
    // deletion is refused with the locked message, and it is the one expense left, the other two
    // being gone.
    ASSERT_TRUE(close(*company, at(2024, 12, 31), at(2025, 1, 10), paris));
    ASSERT_TRUE(context->save());
    const auto refused = Recurring::deleteExpense(*old, *context);
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().message(), ClosureError::of(ClosureError::locked).message());
    EXPECT_EQ(context->count<Expense>(), 1);
}

// What an occurrence takes from the latest expense of its series, whether the expenses are read from the
// store file (the context holds none unsaved) or by the context (it holds one unsaved).
TEST(RecurringExpenses, AnOccurrenceTakesOverFromTheLatestExpenseHoweverTheExpensesAreRead)
{
    // One expense to store. Amounts are in cents and the share in hundredths of a percent, so 7000
    // is 70 %.
    struct Member {
        QDate day;
        qint64 amountCents;
        qint64 vatCents;
        qint64 shareBP;
    };
    const Member january{QDate(2025, 1, 5), 1500, 300, 7000};
    const Member december{QDate(2024, 12, 5), 1500, 100, 4000};
    // The last two values are the VAT and share expected on the new expense. The series is at
    // 1500, so an expense of 1200 passes on its share of 5000 but no VAT. An amount that cannot be
    // read no longer equals 1500 either: VAT 0, share still 7000. When January's date cannot be
    // read, December becomes the latest and gives 100 and 4000.
    const struct {
        const char* name;
        QList<Member> members; // in the order they are stored
        bool strangerListed; // the series also lists an expense that is gone
        const char* raw; // run on the file before the run, "%1" the first member's identifier
        qint64 vatCents;
        qint64 shareBP;
    } cases[]{
        {"the same amount: its VAT", {january}, false, nullptr, 300, 7000},
        {"another amount: no VAT", {{QDate(2025, 1, 5), 1200, 200, 5000}}, false, nullptr, 0, 5000},
        {"the latest stored first", {january, december}, false, nullptr, 300, 7000},
        {"the latest stored last", {december, january}, true, nullptr, 300, 7000},
        {"the same day: the first stored", {january, {QDate(2025, 1, 5), 1500, 100, 4000}}, false, nullptr,
            300, 7000},
        {"no expense left: a new one's values", {}, true, nullptr, 0, 10000},
        {"an unreadable amount reads as none", {january}, false,
            "UPDATE \"Expense\" SET amountCents = 'douze' WHERE id = '%1'", 0, 7000},
        {"an unreadable date reads as the oldest", {january, december}, false,
            "UPDATE \"Expense\" SET date = 'hier' WHERE id = '%1'", 100, 4000},
    };
    for (const auto& test : cases) {
        for (const bool fromFile : {true, false}) {
            SCOPED_TRACE(
                QStringLiteral("%1, %2")
                    .arg(QString::fromLatin1(test.name),
                        fromFile ? QStringLiteral("from the file") : QStringLiteral("by the context"))
                    .toStdString());
            QTemporaryDir folder;
            const QString path = folder.filePath(QStringLiteral("Zurevi.store"));
            QList<QUuid> ids;
            {
                // The block ends this context before the raw statement changes the file, and the
                // context opened afterwards reads the changed values rather than objects already
                // in memory.
                auto context = std::move(*StoreContext::open(path));
                for (const Member& member : test.members) {
                    Expense* expense
                        = context->create<Expense>(paris.startOfDay(member.day), member.amountCents);
                    expense->setVatCents(member.vatCents);
                    expense->setProfessionalShareBP(member.shareBP);
                    ids.append(expense->id());
                }
                // An expense of no series, later than all.
                context->create<Expense>(at(2025, 1, 20), 1500)->setVatCents(999);
                // Put first, so it would displace the first member in ids.first(), which the raw
                // statement relies on. The cases that run a statement do not set this flag.
                if (test.strangerListed) ids.prepend(QUuid::createUuid());
                auto* recurring = context->create<RecurringExpense>(1, at(2025, 2, 5));
                recurring->setAmountCents(1500);
                recurring->setExpenseIDs(ids);
                ASSERT_TRUE(context->save());
            }
            if (test.raw)
                executeRaw(path,
                    QString::fromLatin1(test.raw).arg(Coding::uuidText(ids.first())).toUtf8().constData());
            auto context = std::move(*StoreContext::open(path));
            if (!fromFile) context->create<Expense>(at(2020, 1, 1), 1); // unsaved: the context reads them all

            ASSERT_EQ(Recurring::runDueExpenses(*context, at(2025, 2, 6), paris), 1);
            // No other expense of the test falls on 5 February, so the day alone identifies the
            // one the run made.
            const QList<Expense*> made = context->fetch<Expense>(
                [](const Expense& expense) { return paris.day(expense.date()) == QDate(2025, 2, 5); });
            ASSERT_EQ(made.size(), 1);
            EXPECT_EQ(made.first()->amountCents(), 1500);
            EXPECT_EQ(made.first()->vatCents(), test.vatCents);
            EXPECT_EQ(made.first()->professionalShareBP(), test.shareBP);
            EXPECT_EQ(context->fetch<RecurringExpense>().first()->expenseIDs().last(), made.first()->id());
        }
    }
}

// Saving an expense with a frequency, or catching a series up, looks for the latest of the series
// among its own expenses: those read one at a time, as they are in the context (unsaved changes
// included), and the others read from the store file by identifier, without making every expense.
TEST(RecurringExpenses, TheLatestOfASeriesIsFoundWithoutMakingEveryExpense)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Zurevi.store"));
    // The row keys outlive the first context, whereas the expense pointers do not; they let the
    // test find the same expenses once the store is reopened.
    qint64 januaryRow = 0, februaryRow = 0, marchRow = 0;
    {
        auto context = std::move(*StoreContext::open(path));
        Expense* january = context->create<Expense>(at(2025, 1, 5), 1500);
        Expense* february = context->create<Expense>(at(2025, 2, 5), 1500);
        Expense* march = context->create<Expense>(at(2025, 3, 5), 4000);
        context->create<Expense>(at(2025, 4, 5), 900); // of no series, later than all
        context->create<RecurringExpense>(1, at(2025, 3, 5))->setExpenseIDs({january->id(), february->id()});
        ASSERT_TRUE(context->save());
        januaryRow = january->persistentID().pk;
        februaryRow = february->persistentID().pk;
        marchRow = march->persistentID().pk;
    }
    auto context = std::move(*StoreContext::open(path));
    // Fetches one expense by its key instead of listing them all, which would spoil the holdsAll
    // checks below. The cast relies on the entity name given in the key.
    const auto row = [&context](qint64 pk) {
        return static_cast<Expense*>(context->entity({QStringLiteral("Expense"), pk}));
    };
    RecurringExpense* hosting = context->fetch<RecurringExpense>().first();
    Expense* latest = Recurring::latestExpense(*hosting, nullptr, *context);
    ASSERT_TRUE(latest);
    EXPECT_EQ(latest->persistentID().pk, februaryRow);
    EXPECT_FALSE(context->holdsAll(EntityKind::expense)) << "only the series' expenses were made";

    // A member moved later and not saved yet is the latest; left out, the other one is.
    Expense* january = row(januaryRow);
    // The file still says 5 January while the context says 20 March. The context's date has to win
    // over February's, even though nothing was saved.
    january->setDate(at(2025, 3, 20));
    EXPECT_EQ(Recurring::latestExpense(*hosting, nullptr, *context), january);
    // The second argument leaves an expense out of the search, so the answer falls back to the
    // member of 5 February.
    EXPECT_EQ(Recurring::latestExpense(*hosting, january, *context), row(februaryRow));

    // The March expense belongs to no series yet, so one is made for it at its own 4000, apart
    // from the first series. This must not load every expense either.
    ASSERT_TRUE(Recurring::applyFrequency(
        PaymentFrequency::monthly, *row(marchRow), *context, at(2025, 3, 15), paris));
    const RecurringExpense* made = Recurring::series(*row(marchRow), *context);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->amountCents(), 4000);
    EXPECT_FALSE(context->holdsAll(EntityKind::expense));
}
