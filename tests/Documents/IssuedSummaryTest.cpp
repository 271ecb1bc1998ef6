/*
 * Checks what the summary of an issued document displays: its amounts, the width of the paid bar,
 * day counts, date rows, the overdue label, the payments and the reminders line. The tests take
 * documents through DocumentWorkflow in the fixture's context, then read the Summary functions,
 * which get the current instant and the calendar as arguments where days matter. The expected
 * wording is French, so the language override in the fixture has to be in force while a test runs.
 * A few cases change a document after it is issued to reach states the workflow would not produce.
 */
#include "Documents/Detail/IssuedSummary.h"

#include "Documents/Engine/PrintedTexts.h"
#include "EngineFixture.h"
#include "Foundation/AppLanguage.h"
#include "TestSupport.h"

#include <limits>
#include <numeric>

using namespace tavolin;
using namespace tavolin::testing;
namespace Summary = tavolin::IssuedSummary;

namespace {

class IssuedSummaryTest : public EngineFixture {
protected:
    // A document issued on `issueDate` and due (or valid until) `dueDate`, 1 200 € with VAT.
    Document* issuedDue(DocumentKind kind, const Instant& issueDate, const Instant& dueDate)
    {
        // The due date goes on while the document is still a draft, so it is already there when
        // the document is issued.
        Document* document = draft(kind, issueDate);
        document->setDueDate(dueDate);
        const auto result = DocumentWorkflow::issue(*document, issueDate, *context);
        // EXPECT rather than ASSERT: a fatal assertion returns without a value, which does not
        // compile in a function that returns a pointer.
        EXPECT_TRUE(result) << qPrintable(result.error().message());
        return document;
    }

    // `cents` is the amount in euros. `documentCurrencyCents` is the same payment in the
    // document's currency and stays empty for invoices in euros.
    void pay(Document& invoice, qint64 cents, const Instant& date,
        PaymentMethod method = PaymentMethod::transfer,
        std::optional<qint64> documentCurrencyCents = std::nullopt)
    {
        const auto result = DocumentWorkflow::recordPayment(
            invoice, cents, date, method, {}, documentCurrencyCents, *context);
        // A failure here leaves only this helper; the calling test goes on with the payment
        // missing.
        ASSERT_TRUE(result) << qPrintable(result.error().message());
    }

    // Formats expected amounts with the application's own moneyText, so these tests check which
    // amount is shown and the words around it, not how money is formatted.
    static QString euros(qint64 cents)
    {
        return moneyText(cents, QStringLiteral("EUR"), AppLanguage::french);
    }

    // Reduces the rows to their labels, so one comparison checks their order and that no extra row
    // slipped in.
    static QStringList labels(const QList<Summary::DateRow>& rows)
    {
        QStringList result;
        for (const Summary::DateRow& row : rows)
            result << row.label;
        return result;
    }

    // A member rather than a local, so that French covers the whole body of each test.
    AppLanguage::Override french{AppLanguage::french};
    Calendar paris = Calendar::inZone("Europe/Paris");
};

} // namespace

TEST_F(IssuedSummaryTest, PaidFiguresCountAnOverpaymentAsTheTotalAndNeverDivideByZero)
{
    struct Case {
        const char* name;
        // 100000 plus 20 % gives the total of 120000 that every case expects.
        qint64 priceCents; // excluding VAT at 20 %
        QList<qint64> payments;
        qint64 paid;
        qint64 remaining;
        double share;
        // True in the cases where something remains to be paid.
        bool dayCount;
    };
    // The share is paid over total: 30000 / 120000 = 0.25. An overpayment of 150000 is capped at
    // 120000, so nothing remains and the share stops at 1.
    const QList<Case> cases{
        {"no payment", 100000, {}, 0, 120000, 0, true},
        {"partial", 100000, {30000}, 30000, 90000, 0.25, true},
        {"two payments settle it", 100000, {20000, 100000}, 120000, 0, 1, false},
        {"overpaid", 100000, {150000}, 120000, 0, 1, false},
        {"a cent", 100000, {1}, 1, 119999, 1.0 / 120000, true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // A fresh invoice for each case, otherwise the payments of earlier cases would add up.
        Document* invoice = issued(DocumentKind::invoice, day(2026, 3, 2), each.priceCents);
        for (qint64 cents : each.payments)
            pay(*invoice, cents, day(2026, 3, 10));
        const Summary::Figures figures = Summary::figures(*invoice);
        EXPECT_EQ(figures.totalCents, 120000);
        EXPECT_EQ(figures.paidCents, each.paid);
        EXPECT_EQ(figures.remainingCents, each.remaining);
        EXPECT_DOUBLE_EQ(figures.share, each.share);
        EXPECT_EQ(figures.wantsDayCount, each.dayCount);
        // Paid beyond the total is the client's, to give back: the detail says so.
        const qint64 received = std::accumulate(each.payments.cbegin(), each.payments.cend(), qint64(0));
        // The sum comes from the payments themselves because paidCents is capped. With 150000
        // received the text shows 150000 paid and 30000 to give back; with exactly 120000 it takes
        // the other branch and shows 0 remaining.
        EXPECT_EQ(Summary::paidText(*invoice),
            received > 120000
                ? QStringLiteral("Payé %1 · à rembourser %2").arg(euros(received), euros(received - 120000))
                : QStringLiteral("Payé %1 · reste %2").arg(euros(each.paid), euros(each.remaining)));
    }

    // Lines priced at nothing (issuing refuses them; older or imported data may hold them): nothing to
    // share out, so no division and no stub, whatever was received.
    Document* free = issued(DocumentKind::invoice, day(2026, 3, 2));
    // lines() is edited as a copy and has no effect on the invoice until setLines. This happens
    // after issuing, since issuing would refuse the zero price.
    QList<DocumentLine> lines = free->lines();
    lines[0].unitPriceCents = 0;
    free->setLines(lines);
    pay(*free, 5000, day(2026, 3, 3));
    const Summary::Figures none = Summary::figures(*free);
    // The 5000 received is capped at a total of 0, so paid is 0 and the share is 0 instead of 5000
    // / 0.
    EXPECT_EQ(none.paidCents, 0);
    EXPECT_EQ(none.share, 0);
    EXPECT_FALSE(none.wantsDayCount);
    EXPECT_EQ(Summary::fillWidth(none, 240), 0);

    // Lines beyond what amounts can hold: no made-up total, the payments as recorded, no bar.
    Document* huge = issued(DocumentKind::invoice, day(2026, 3, 2));
    // Recorded while the total is still an ordinary one, so that there is a payment to report once
    // the lines no longer add up.
    pay(*huge, 5000, day(2026, 3, 3));
    lines = huge->lines();
    // Half the largest qint64 times 9 units (9000 thousandths) is about 4.5 times what the type
    // can hold.
    lines[0].unitPriceCents = std::numeric_limits<qint64>::max() / 2;
    lines[0].quantityMilli = 9000;
    huge->setLines(lines);
    const Summary::Figures unknown = Summary::figures(*huge);
    EXPECT_FALSE(unknown.totalKnown);
    EXPECT_EQ(Summary::totalText(*huge), QStringLiteral("—"));
    EXPECT_EQ(Summary::paidText(*huge), QStringLiteral("Payé %1 · reste —").arg(euros(5000)));
    EXPECT_EQ(Summary::fillWidth(unknown, 240), 0);
    // With no known total the invoice cannot be told to be settled, so the day count stays.
    EXPECT_TRUE(unknown.wantsDayCount);
}

TEST_F(IssuedSummaryTest, TheBarFillsItsShareWithAStubForASmallPaymentAndStartsEmpty)
{
    Summary::Figures figures;
    EXPECT_EQ(Summary::fillWidth(figures, 240), 0); // nothing paid: an empty track
    // Any paid amount above zero brings in the stub: 0.001 of 240 is 0.24, which is raised to 8.
    figures.paidCents = 1;
    figures.share = 0.001;
    EXPECT_EQ(Summary::fillWidth(figures, 240), 8);
    figures.share = 0.25;
    EXPECT_EQ(Summary::fillWidth(figures, 240), 60);
    // Before the card first shows the fill is at its stub, and it grows to the share.
    EXPECT_EQ(Summary::fillWidth(figures, 240, 0), 8);
    // The progress multiplies the full width, 0.5 × 60 = 30; it does not run from the stub to the
    // share, which would give 34.
    EXPECT_EQ(Summary::fillWidth(figures, 240, 0.5), 30);
    figures.share = 1;
    EXPECT_EQ(Summary::fillWidth(figures, 240), 240);
}

TEST_F(IssuedSummaryTest, DayCountsFollowTheCalendarDayNotTheTimeOfDay)
{
    // Due at 23:59 in Paris, so a count based on elapsed time would differ from one based on
    // calendar days.
    const Instant due = paris.startOfDay(QDate(2026, 3, 31)).addingSeconds(23 * 3600 + 59 * 60);
    struct Case {
        const char* name;
        Instant now;
        QString text;
        Summary::Tone tone;
        // Positive before the due day, 0 on it, negative after it.
        int days;
    };
    const Instant morning = paris.startOfDay(QDate(2026, 3, 31));
    // The second case is 59 seconds past the due time and still today; the third is one minute
    // past it and already a day late. Paris loses an hour on 29 March 2026, yet 28 to 31 March is
    // 3 days. From 31 March to 12 May is 30 + 12 = 42, and four years with one leap day make 1461.
    const QList<Case> cases{
        {"at midnight on the day", morning, QStringLiteral("aujourd'hui"), Summary::Tone::secondary, 0},
        {"late on the day", morning.addingSeconds(86399), QStringLiteral("aujourd'hui"),
            Summary::Tone::secondary, 0},
        {"the day after from midnight", paris.startOfDay(QDate(2026, 4, 1)),
            QStringLiteral("en retard de 1 j"), Summary::Tone::red, -1},
        {"three days before, across the clock change",
            paris.startOfDay(QDate(2026, 3, 28)).addingSeconds(3600), QStringLiteral("dans 3 j"),
            Summary::Tone::secondary, 3},
        {"weeks late", paris.startOfDay(QDate(2026, 5, 12)), QStringLiteral("en retard de 42 j"),
            Summary::Tone::red, -42},
        {"years late, thousands grouped", paris.startOfDay(QDate(2030, 3, 31)),
            QStringLiteral("en retard de 1\u202F461 j"), Summary::Tone::red, -1461},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const Summary::DayCount count = Summary::dayCount(due, each.now, paris);
        EXPECT_EQ(count.text, each.text);
        EXPECT_EQ(count.tone, each.tone);
        EXPECT_EQ(count.days, each.days);
    }
    // The days are those of the calendar passed in: 23:59 in Paris is already the next day in Tokyo.
    EXPECT_EQ(Summary::dayCount(due, morning, Calendar::inZone("Asia/Tokyo")).days, 1);
}

TEST_F(IssuedSummaryTest, EachKindShowsItsCaptionPaidBlockAndDateRows)
{
    const Instant issuedOn = day(2026, 2, 2);
    const Instant dueOn = day(2026, 3, 4);
    const Instant afterDue = day(2026, 3, 20);

    Document* quote = issuedDue(DocumentKind::quote, issuedOn, dueOn);
    // The `false` marks a plain sending, not a reminder; it gives the quote its second date row.
    ASSERT_TRUE(DocumentWorkflow::markSent(*quote, false, day(2026, 2, 3), *context));
    Document* invoice = issuedDue(DocumentKind::invoice, issuedOn, dueOn);
    // The credit note is issued but cancelCreditedInvoice is not called, so the invoice can still
    // serve below as an unpaid one.
    auto note = DocumentWorkflow::createCreditNote(*invoice, *context);
    ASSERT_TRUE(note);
    (*note)->setIssueDate(day(2026, 2, 5));
    ASSERT_TRUE(DocumentWorkflow::issue(**note, day(2026, 2, 5), *context));

    EXPECT_EQ(Summary::totalCaption(DocumentKind::quote), QStringLiteral("Montant TTC"));
    EXPECT_EQ(Summary::totalCaption(DocumentKind::invoice), QStringLiteral("Montant TTC"));
    EXPECT_EQ(Summary::totalCaption(DocumentKind::creditNote), QStringLiteral("Montant de l'avoir"));
    EXPECT_FALSE(Summary::showsPaidBlock(DocumentKind::quote));
    EXPECT_TRUE(Summary::showsPaidBlock(DocumentKind::invoice));
    EXPECT_FALSE(Summary::showsPaidBlock(DocumentKind::creditNote));
    EXPECT_FALSE(Summary::showsPayments(DocumentKind::quote));
    EXPECT_TRUE(Summary::showsPayments(DocumentKind::invoice));
    EXPECT_FALSE(Summary::showsPayments(DocumentKind::creditNote));
    EXPECT_EQ(Summary::totalText(*quote), euros(120000));

    // A quote past its validity: orange symbol and never a day count.
    const QList<Summary::DateRow> quoteRows = Summary::dateRows(*quote, afterDue, paris);
    EXPECT_EQ(labels(quoteRows),
        (QStringList{
            QStringLiteral("Émis le"), QStringLiteral("Envoyé le"), QStringLiteral("Valable jusqu'au")}));
    EXPECT_EQ(quoteRows[0].dateText, QStringLiteral("2 févr. 2026"));
    EXPECT_EQ(quoteRows[0].symbol, QStringLiteral("calendar"));
    EXPECT_EQ(quoteRows[0].tone, Summary::Tone::blue);
    EXPECT_EQ(quoteRows[1].dateText, QStringLiteral("3 févr. 2026"));
    EXPECT_EQ(quoteRows[1].tone, Summary::Tone::indigo);
    EXPECT_EQ(quoteRows[2].dateText, QStringLiteral("4 mars 2026"));
    EXPECT_EQ(quoteRows[2].tone, Summary::Tone::orange);
    EXPECT_FALSE(quoteRows[2].dayCount);

    // An unpaid invoice not yet sent: no sending row, a due row with its count, red once overdue.
    const QList<Summary::DateRow> before = Summary::dateRows(*invoice, day(2026, 3, 1), paris);
    EXPECT_EQ(labels(before), (QStringList{QStringLiteral("Émis le"), QStringLiteral("Échéance")}));
    EXPECT_EQ(before[1].tone, Summary::Tone::orange);
    // Stops the test if there is no count, since the next line dereferences it.
    ASSERT_TRUE(before[1].dayCount);
    EXPECT_EQ(before[1].dayCount->text, QStringLiteral("dans 3 j"));
    // From 4 to 20 March is 16 days late.
    const QList<Summary::DateRow> late = Summary::dateRows(*invoice, afterDue, paris);
    EXPECT_EQ(late[1].tone, Summary::Tone::red);
    EXPECT_EQ(late[1].dayCount->text, QStringLiteral("en retard de 16 j"));

    // A credit note: issued and nothing due.
    const QList<Summary::DateRow> noteRows = Summary::dateRows(**note, afterDue, paris);
    EXPECT_EQ(labels(noteRows), (QStringList{QStringLiteral("Émis le")}));
    EXPECT_EQ(Summary::totalCaption(kind(**note)), QStringLiteral("Montant de l'avoir"));
}

TEST_F(IssuedSummaryTest, OverdueFollowsTheStatusWhileTheDayCountFollowsThePaidAmount)
{
    const Instant dueOn = day(2026, 3, 4);
    const Instant afterDue = day(2026, 3, 6);
    Document* partly = issuedDue(DocumentKind::invoice, day(2026, 2, 2), dueOn);
    // 20000 of 120000 leaves the invoice unpaid, so it can still become overdue.
    pay(*partly, 20000, day(2026, 2, 20));
    EXPECT_EQ(Summary::overdueText(*partly, afterDue, paris), QStringLiteral("Échéance dépassée"));
    EXPECT_FALSE(Summary::overdueText(*partly, dueOn, paris)); // the due day itself is not over

    // Paid late: still the due date, orange, and no count any more.
    Document* paid = issuedDue(DocumentKind::invoice, day(2026, 2, 3), dueOn);
    pay(*paid, 120000, afterDue);
    const QList<Summary::DateRow> paidRows = Summary::dateRows(*paid, afterDue, paris);
    // The due row comes last, after the issue row, so last() picks it.
    EXPECT_EQ(paidRows.last().tone, Summary::Tone::orange);
    EXPECT_EQ(paidRows.last().dateText, QStringLiteral("4 mars 2026"));
    EXPECT_FALSE(paidRows.last().dayCount);
    EXPECT_FALSE(Summary::overdueText(*paid, afterDue, paris));

    // Cancelled by a credit note while unpaid: the count still runs late in red, but nothing is overdue.
    Document* cancelled = issuedDue(DocumentKind::invoice, day(2026, 2, 4), dueOn);
    auto note = DocumentWorkflow::createCreditNote(*cancelled, *context);
    ASSERT_TRUE(note);
    (*note)->setIssueDate(day(2026, 2, 5));
    ASSERT_TRUE(DocumentWorkflow::issue(**note, day(2026, 2, 5), *context));
    ASSERT_TRUE(DocumentWorkflow::cancelCreditedInvoice(**note, *context));
    // Guards the rest of the case: on an invoice that was merely unpaid, the checks below would
    // describe another situation.
    ASSERT_EQ(status(*cancelled), DocumentStatus::cancelled);
    // Copied out of the temporary list, which is gone after this statement. No payment was made,
    // so the whole amount remains and the count keeps running, 4 to 6 March being 2 days; the
    // row's own tone follows the cancelled status and stays orange.
    const Summary::DateRow due = Summary::dateRows(*cancelled, afterDue, paris).last();
    EXPECT_EQ(due.tone, Summary::Tone::orange);
    ASSERT_TRUE(due.dayCount);
    EXPECT_EQ(due.dayCount->tone, Summary::Tone::red);
    EXPECT_EQ(due.dayCount->text, QStringLiteral("en retard de 2 j"));
    EXPECT_FALSE(Summary::overdueText(*cancelled, afterDue, paris));
}

TEST_F(IssuedSummaryTest, PaymentsAreListedByDateInEurosWhateverTheDocumentCurrency)
{
    Document* invoice = draft(DocumentKind::invoice, day(2026, 2, 2));
    // The currency and the VAT in euros are set on the draft, before it is issued.
    invoice->setCurrencyCode(QStringLiteral("USD"));
    invoice->setVatEURCents(18500);
    ASSERT_TRUE(DocumentWorkflow::issue(*invoice, day(2026, 2, 2), *context));
    // Recorded out of order; two on the 10th keep their recording order.
    pay(*invoice, 30000, day(2026, 2, 10).addingSeconds(3600), PaymentMethod::cheque, 32000);
    pay(*invoice, 10000, day(2026, 2, 5), PaymentMethod::card, 11000);
    // Recorded after the cheque but an hour earlier on the same day, so it is listed first: rows
    // are ordered by instant, and only the cheque and the cash, at the same instant, fall back on
    // recording order.
    pay(*invoice, 20000, day(2026, 2, 10), PaymentMethod::transfer, 21000);
    pay(*invoice, 5000, day(2026, 2, 10).addingSeconds(3600), PaymentMethod::cash, 5500);

    const QList<Summary::PaymentRow> rows = Summary::paymentRows(*invoice, paris);
    ASSERT_EQ(rows.size(), 4);
    // Each row becomes one string, so a single comparison covers order, date, method and amount.
    QStringList shown;
    for (const Summary::PaymentRow& row : rows)
        shown << row.dateText + u'|' + row.methodText + u'|' + row.amountText;
    EXPECT_EQ(shown,
        (QStringList{QStringLiteral("5 févr. 2026|Carte bancaire|") + euros(10000),
            QStringLiteral("10 févr. 2026|Virement|") + euros(20000),
            QStringLiteral("10 févr. 2026|Chèque|") + euros(30000),
            QStringLiteral("10 févr. 2026|Espèces|") + euros(5000)}));

    // The document's own amounts are in its currency: paid is the sum in dollars.
    const QString dollars = moneyText(69500, QStringLiteral("USD"), AppLanguage::french);
    EXPECT_EQ(Summary::totalText(*invoice), moneyText(120000, QStringLiteral("USD"), AppLanguage::french));
    EXPECT_EQ(Summary::paidText(*invoice),
        QStringLiteral("Payé %1 · reste %2")
            .arg(dollars, moneyText(50500, QStringLiteral("USD"), AppLanguage::french)));

    Document* unpaid = issued(DocumentKind::invoice, day(2026, 2, 3));
    EXPECT_TRUE(Summary::paymentRows(*unpaid, paris).isEmpty());
}

TEST_F(IssuedSummaryTest, TheRemindersLineNeedsBothTheCountAndTheLastDate)
{
    Document* invoice = issued(DocumentKind::invoice, day(2026, 1, 5));
    EXPECT_FALSE(Summary::remindersText(*invoice, paris));
    // The `true` makes each of these sendings a reminder: the count reaches 2 and the later date,
    // 3 March, is the one shown.
    ASSERT_TRUE(DocumentWorkflow::markSent(*invoice, true, day(2026, 2, 10), *context));
    ASSERT_TRUE(DocumentWorkflow::markSent(*invoice, true, day(2026, 3, 3), *context));
    EXPECT_EQ(Summary::remindersText(*invoice, paris),
        QStringLiteral("Relancée 2 fois, la dernière le 3 mars 2026"));

    // The count is still 2, but without the date the whole line is left out rather than shown in
    // part.
    invoice->setLastReminderAt(std::nullopt); // a count carried over from older data without its date
    EXPECT_FALSE(Summary::remindersText(*invoice, paris));
}
