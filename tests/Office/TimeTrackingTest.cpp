/*
 * Covers time tracking from the running timer to the invoice: the arithmetic of durations and
 * amounts, starting and stopping, surviving a reopened store, turning entries into invoice lines,
 * and the grouped list. An entry without an end is the running one; starting another closes it,
 * and only finished entries can be invoiced. An invoiced entry carries the id of its document,
 * which keeps it from being billed twice. Instants are passed in, so no result depends on the real
 * clock. Where a save is refused, the tests expect the store to look as it did before the call.
 */
#include "Office/TimeTracking.h"

#include "Foundation/DocumentLine.h"
#include "Model/Company.h"
#include "Model/Document.h"
#include "Model/TimeEntry.h"
#include "Office/TimeListing.h"
#include "OfficeTestSupport.h"
#include "Store/StoreContext.h"
#include "TestSupport.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tavolin;
using tavolin::testing::at;
using tavolin::testing::FailingSave;
using tavolin::testing::paris;

namespace {
// The helpers create records in the in-memory store without saving them; a test that needs them
// saved calls `save()` itself.
class TimeTrackingTest : public ::testing::Test {
protected:
    // Creates a stopped entry that ends `seconds` after its start. The default rate of 6000 cents,
    // 60 € an hour, makes one minute worth 1.02 €.
    TimeEntry* finished(const QString& title, Instant start, qint64 seconds, qint64 rate = 6000,
        std::optional<QUuid> client = std::nullopt)
    {
        auto* entry = context->create<TimeEntry>(title, start, start.addingSeconds(double(seconds)));
        entry->setHourlyRateCents(rate);
        entry->setClientID(client);
        return entry;
    }
    qsizetype documentCount() { return context->count<Document>(); }

    std::unique_ptr<StoreContext> context = StoreContext::inMemory();
};
} // namespace

// Amounts come from the rounded quantity, not from the seconds, so that an entry shows the same
// figure as its invoice line.
TEST(TimeArithmetic, DurationsTextsQuantitiesAndAmountsFollowTheInvoiceLine)
{
    const Instant start = at(2025, 3, 17, 9);
    // Fractions of a second are cut off, and an end before the start counts as zero rather than as
    // negative time. The third argument stands in for the end while an entry has none.
    EXPECT_EQ(TimeTracking::durationSeconds(start, start.addingSeconds(0.9), start), 0);
    EXPECT_EQ(TimeTracking::durationSeconds(start, start.addingSeconds(-50), start), 0);
    EXPECT_EQ(TimeTracking::durationSeconds(start, start.addingSeconds(61.7), start), 61);
    EXPECT_EQ(TimeTracking::durationSeconds(start, std::nullopt, start.addingSeconds(125)), 125);

    // Seconds are rounded to whole minutes, half a minute upwards, and the minutes then to
    // thousandths of an hour. 3569 s is 59.48 minutes and stays at 59 (983); 3570 s is exactly
    // 59.5 and becomes 60, hence "1 h 00" and 1000. One minute is 16.67 thousandths, so 17.
    const struct {
        qint64 seconds;
        const char* text;
        qint64 quantityMilli;
    } cases[]{
        {0, "0 min", 0},
        {20, "0 min", 0},
        {29, "0 min", 0},
        {30, "1 min", 17},
        {60, "1 min", 17},
        {20 * 60, "20 min", 333},
        {30 * 60, "30 min", 500},
        {40 * 60, "40 min", 667},
        {45 * 60, "45 min", 750},
        {3569, "59 min", 983},
        {3570, "1 h 00", 1000},
        {3900, "1 h 05", 1083},
        {90 * 60, "1 h 30", 1500},
        {36000, "10 h 00", 10000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(TimeTracking::durationText(c.seconds), QString::fromUtf8(c.text));
        EXPECT_EQ(TimeTracking::quantityMilli(c.seconds), c.quantityMilli);
    }
    // 90 s count as 2 minutes: 33 thousandths of an hour at 60 € make 1.98 €, not 1.50 nor 2.00.
    EXPECT_EQ(TimeTracking::amountCents(6000, 90), 198);
    // Half a minute counts as one: 17 thousandths at 60 € make 1.02 €. One second less counts as
    // nothing.
    EXPECT_EQ(TimeTracking::amountCents(6000, 30), 102);
    EXPECT_EQ(TimeTracking::amountCents(6000, 29), 0);
    // The rate times 1000 thousandths does not fit into 64 bits; the result is empty instead of a
    // wrapped amount.
    EXPECT_FALSE(TimeTracking::amountCents(std::numeric_limits<qint64>::max(), 3600));

    // The clock text keeps the seconds (3725 = 3600 + 2 × 60 + 5), and its hours go on past 24 and
    // past two digits.
    EXPECT_EQ(TimeTracking::elapsedText(3725), QStringLiteral("01:02:05"));
    EXPECT_EQ(TimeTracking::elapsedText(360000), QStringLiteral("100:00:00"));
}

// At most one entry runs at a time: `start` closes the running one at the instant the new one
// begins, so the two neither overlap nor leave a gap. The rate is taken from earlier entries of
// the same client, skipping those at zero.
TEST_F(TimeTrackingTest, StartingEndsTheRunningEntryAtTheSameInstantAndSuggestsTheClientsRate)
{
    const QUuid client = QUuid::createUuid();
    finished(QStringLiteral("old"), at(2025, 3, 1, 9), 3600, 6000, client);
    finished(QStringLiteral("newer, no rate"), at(2025, 3, 2, 9), 3600, 0, client);
    finished(QStringLiteral("other"), at(2025, 3, 3, 9), 3600, 9000);
    ASSERT_TRUE(context->save());

    const auto first = TimeTracking::start(QStringLiteral("Maquettes"), client, at(2025, 3, 4, 9), *context);
    ASSERT_TRUE(first);
    EXPECT_EQ((*first)->hourlyRateCents(), 6000); // the newest positive rate of this client
    EXPECT_EQ(TimeTracking::runningEntry(*context), *first);

    const auto second = TimeTracking::start(QString(), std::nullopt, at(2025, 3, 4, 11), *context);
    ASSERT_TRUE(second);
    // The first timer was never stopped by hand; its end was written by the second call to
    // `start`.
    EXPECT_EQ((*first)->end(), at(2025, 3, 4, 11));
    EXPECT_EQ((*second)->hourlyRateCents(), 9000); // entries without client match a request without client
    EXPECT_FALSE(context->hasChanges());

    // A running entry that starts after the new timer ends as it starts; a stop before the start too.
    (*second)->setStart(at(2025, 3, 4, 12));
    const auto third
        = TimeTracking::start(QStringLiteral("x"), std::nullopt, at(2025, 3, 4, 11, 30), *context);
    ASSERT_TRUE(third);
    EXPECT_EQ((*second)->end(), at(2025, 3, 4, 12));
    ASSERT_TRUE(TimeTracking::stop(**third, at(2025, 3, 4, 10), *context));
    EXPECT_EQ((*third)->end(), (*third)->start());
    EXPECT_EQ(TimeTracking::runningEntry(*context), nullptr);

    // Without any positive rate for the client, the newest positive rate of any entry; none at all: 0.
    EXPECT_EQ(TimeTracking::suggestedRate(QUuid::createUuid(), *context), 9000);
    auto empty = StoreContext::inMemory();
    EXPECT_EQ(TimeTracking::suggestedRate(std::nullopt, *empty), 0);
}

// `start` makes two changes, ending one entry and creating another. When the save is refused both
// must be undone, or the user would be left with no running timer.
TEST_F(TimeTrackingTest, AFailedSaveLeavesTheTimerAsItWas)
{
    const auto running
        = TimeTracking::start(QStringLiteral("Étude"), std::nullopt, at(2025, 3, 4, 9), *context);
    ASSERT_TRUE(running);
    // Set up after the first timer, whose own save has to succeed.
    FailingSave failing(*context);

    const auto refused
        = TimeTracking::start(QStringLiteral("Suite"), std::nullopt, at(2025, 3, 4, 10), *context);
    ASSERT_FALSE(refused);
    // The error comes from the helper's document, which points to a client that was never in the
    // store, not from the time entry.
    EXPECT_EQ(refused.error(), StoreError::referenceOutsideStore);
    EXPECT_EQ(TimeTracking::runningEntry(*context), *running);
    EXPECT_EQ(context->count<TimeEntry>(), 1);

    // The end is taken back as well, so the timer goes on running and can be stopped again later.
    EXPECT_FALSE(TimeTracking::stop(**running, at(2025, 3, 4, 10), *context));
    EXPECT_FALSE((*running)->end());
}

// The inner block closes the first store before the file is opened again. No `save()` is called in
// between: `start` has to write the entry by itself.
TEST(TimeTrackingStore, ARunningTimerSurvivesARestart)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Zurevi.store"));
    {
        auto opened = StoreContext::open(path);
        ASSERT_TRUE(opened);
        ASSERT_TRUE(TimeTracking::start(
            QStringLiteral("Refonte du site"), std::nullopt, at(2025, 3, 4, 9), **opened));
    }
    auto reopened = StoreContext::open(path);
    ASSERT_TRUE(reopened);
    TimeEntry* running = TimeTracking::runningEntry(**reopened);
    ASSERT_NE(running, nullptr);
    EXPECT_EQ(running->title(), QStringLiteral("Refonte du site"));
    EXPECT_EQ(running->start(), at(2025, 3, 4, 9));
    ASSERT_TRUE(TimeTracking::stop(*running, at(2025, 3, 4, 11), **reopened));
    // The empty last argument has no effect, since the entry has an end by now.
    EXPECT_EQ(TimeTracking::durationText(TimeTracking::durationSeconds(running->start(), running->end(), {})),
        QStringLiteral("2 h 00"));
}

// Entries go in out of order and mixed with two that cannot be billed, one still running and one
// marked as not billable. The result has to be filtered, sorted by start and stable for equal
// starts.
TEST_F(TimeTrackingTest, BillableTimeBecomesOneInvoiceLinePerEntryInStartOrder)
{
    auto* client = context->create<Client>(QStringLiteral("Atelier Nord"), true);
    auto* late = finished(QStringLiteral("Recette"), at(2025, 3, 12, 14), 45 * 60, 6000, client->id());
    // Starts at 23:30 and ends at 01:00 the next day. The line is dated by the start, in the
    // calendar passed to `makeInvoice`.
    auto* early = finished(QString(), at(2025, 3, 10, 23, 30), 90 * 60, 7500, client->id());
    early->setNotes(QStringLiteral("appel du soir"));
    auto* sameStart
        = finished(QStringLiteral("Même heure"), at(2025, 3, 12, 14), 20 * 60, 6000, client->id());
    auto* running = context->create<TimeEntry>(QStringLiteral("en cours"), at(2025, 3, 13, 9), std::nullopt);
    auto* unbillable = finished(QStringLiteral("interne"), at(2025, 3, 11, 9), 600);
    unbillable->setIsBillable(false);
    ASSERT_TRUE(context->save());

    const auto made = TimeTracking::makeInvoice(
        {late, running, early, unbillable, sameStart}, client, at(2025, 3, 14), *context, paris());
    ASSERT_TRUE(made);
    Document* invoice = *made;
    ASSERT_NE(invoice, nullptr);
    EXPECT_FALSE(context->hasChanges());
    EXPECT_EQ(invoice->client(), client);
    EXPECT_FALSE(invoice->vatEnabled()); // the company is under the VAT franchise
    const QList<DocumentLine> lines = invoice->lines();
    ASSERT_EQ(lines.size(), 3);
    // An entry without a title gets a general label; its notes follow the date in the details.
    EXPECT_EQ(lines[0].label, QStringLiteral("Temps passé"));
    EXPECT_EQ(lines[0].details, QStringLiteral("10/03/2025 — appel du soir"));
    EXPECT_EQ(lines[0].quantityMilli, 1500);
    EXPECT_EQ(lines[0].unitPriceCents, 7500);
    EXPECT_EQ(lines[0].unit, QStringLiteral("heure"));
    EXPECT_EQ(lines[1].label, QStringLiteral("Recette")); // same start: the given order stays
    EXPECT_EQ(lines[1].details, QStringLiteral("12/03/2025"));
    EXPECT_EQ(lines[1].quantityMilli, 750);
    EXPECT_EQ(lines[2].label, QStringLiteral("Même heure"));
    EXPECT_EQ(lines[2].quantityMilli, 333);
    for (const DocumentLine& line : lines) {
        EXPECT_EQ(line.vatRateBP, 0);
        EXPECT_EQ(line.discountBP, 0);
    }
    // From the day of the first start to the day of the last start (not its end).
    EXPECT_EQ(invoice->serviceStart(), at(2025, 3, 10));
    EXPECT_EQ(invoice->serviceEnd(), at(2025, 3, 12));
    // The document's id is written into each billed entry. The two entries left out stay without
    // one and can still be billed later.
    for (const TimeEntry* entry : {late, early, sameStart})
        EXPECT_EQ(entry->invoicedDocumentID(), invoice->id());
    EXPECT_FALSE(running->invoicedDocumentID());
    EXPECT_FALSE(unbillable->invoicedDocumentID());

    // Invoiced once, never again; nothing invoiceable makes no document.
    const qsizetype documents = documentCount();
    const auto again
        = TimeTracking::makeInvoice({late, early, running, unbillable}, client, at(2025, 3, 14), *context);
    // Having nothing to bill is not an error: the call succeeds with a null document, so callers
    // must test the pointer as well as the result.
    ASSERT_TRUE(again);
    EXPECT_EQ(*again, nullptr);
    EXPECT_EQ(documentCount(), documents);
}

// With the franchise off, the company's default rate goes onto the line. The same entry is first
// refused and then invoiced, which works only if the failed attempt left no mark on it.
TEST_F(TimeTrackingTest, InvoicedTimeTakesTheCompanysVATRateAndAFailedSaveLeavesNoDraft)
{
    Company* company = context->create<Company>();
    company->setVatFranchise(false);
    company->setDefaultVATRateBP(2000);
    auto* client = context->create<Client>(QStringLiteral("Atelier Nord"), true);
    auto* night = finished(
        QStringLiteral("Mise en production"), at(2025, 3, 10, 23, 30), 90 * 60, 8000, client->id());
    ASSERT_TRUE(context->save());

    {
        FailingSave failing(*context);
        // Counted after the helper has created its own document, so that one weighs the same on
        // both sides of the comparison.
        const qsizetype before = documentCount();
        const auto refused = TimeTracking::makeInvoice({night}, client, at(2025, 3, 14), *context);
        ASSERT_FALSE(refused);
        EXPECT_EQ(documentCount(), before);
        EXPECT_FALSE(night->invoicedDocumentID());
        // Lets the store save again. The destructor calls `release()` once more, which does
        // nothing because the pointer is null by then.
        failing.release();
    }

    const auto made = TimeTracking::makeInvoice({night}, client, at(2025, 3, 14), *context, paris());
    // The first condition rules out an error, the second a successful call that found nothing to
    // bill.
    ASSERT_TRUE(made && *made);
    EXPECT_TRUE((*made)->vatEnabled());
    EXPECT_EQ((*made)->lines().first().vatRateBP, 2000);
    // Across midnight the service period is the one day the work started.
    EXPECT_EQ((*made)->serviceStart(), at(2025, 3, 10));
    EXPECT_EQ((*made)->serviceEnd(), at(2025, 3, 10));
}

// Each entry is rounded on its own before adding, as on the invoice, so the total announced here
// matches what would be billed.
TEST_F(TimeTrackingTest, TheTimeListGroupsFinishedEntriesByClientAndCountsWhatRemainsToInvoice)
{
    auto* zoe = context->create<Client>(QStringLiteral("Zoé Martin"), true);
    auto* archived = context->create<Client>(QStringLiteral("Atelier Nord"), true);
    archived->setIsArchived(true);
    // An id that no client record has, as left behind when a client is deleted.
    const QUuid deleted = QUuid::createUuid();
    auto* a = finished(QStringLiteral("a"), at(2025, 3, 10, 9), 60, 6000, zoe->id());
    auto* b = finished(QStringLiteral("b"), at(2025, 3, 11, 9), 60, 6000, zoe->id());
    auto* twoMinutes = finished(QStringLiteral("c"), at(2025, 3, 12, 9), 120, 6000, archived->id());
    auto* invoiced = finished(QStringLiteral("d"), at(2025, 3, 12, 10), 3600, 6000, archived->id());
    invoiced->setInvoicedDocumentID(QUuid::createUuid());
    finished(QStringLiteral("e"), at(2025, 3, 13, 9), 3600, 0);
    finished(QStringLiteral("f"), at(2025, 3, 13, 10), 3600, 0, deleted);
    context->create<TimeEntry>(QStringLiteral("running"), at(2025, 3, 14, 9), std::nullopt);
    const QList<Client*> clients = context->fetch<Client>();
    // Fetched latest start first; the entries inside a group keep that order. Nothing has been
    // saved in this test, so the fetch also returns new records that are still pending.
    const QList<TimeEntry*> entries = context->fetch<TimeEntry>({}, descending(&TimeEntry::start));

    // One minute each makes 1.02 € each, 2.04 € together, where two minutes at once make 1.98 €.
    const TimeListing::Totals all = TimeListing::invoiceableTotals(entries, at(2025, 3, 20));
    // The hour already invoiced would add 6000 and is left out; the two entries at rate zero add
    // nothing.
    EXPECT_EQ(all.amountCents, 102 + 102 + 198);
    EXPECT_EQ(TimeListing::invoiceableTotals({a, b}, at(2025, 3, 20)).amountCents, 204);
    // The space before the euro sign is a no-break space; an ordinary one would fail the
    // comparison.
    EXPECT_EQ(TimeListing::summary(TimeListing::Totals{}), QStringLiteral("0 min à facturer · 0,00\u00a0€"));

    const QList<TimeListing::Group> toInvoice = TimeListing::groups(entries, true, clients);
    QStringList names;
    for (const auto& group : toInvoice)
        names.append(group.name);
    // The deleted client's entries and the entries without client make two groups, both "Sans client".
    EXPECT_EQ(names,
        (QStringList{QStringLiteral("Atelier Nord"), QStringLiteral("Sans client"),
            QStringLiteral("Sans client"), QStringLiteral("Zoé Martin")}));
    // Being archived does not hide the client's name or the time still to be billed; the invoiced
    // entry is missing because the second argument asks for what remains.
    EXPECT_EQ(toInvoice[0].entries, (QList<TimeEntry*>{twoMinutes}));
    EXPECT_EQ(toInvoice[3].entries, (QList<TimeEntry*>{b, a}));
    // Without that filter the invoiced entry is back, and comes first because it started at 10:00,
    // an hour after the other.
    EXPECT_EQ(
        TimeListing::groups(entries, false, clients)[0].entries, (QList<TimeEntry*>{invoiced, twoMinutes}));
    EXPECT_EQ(TimeListing::runningEntry(entries)->title(), QStringLiteral("running"));
    // A rate of zero means that none has been set, so the text says so instead of showing a price
    // of 0 €.
    EXPECT_EQ(TimeListing::rateText(0), QStringLiteral("taux à fixer"));
    EXPECT_EQ(TimeListing::rateText(6000), QStringLiteral("60,00\u00a0€ / h"));
}
