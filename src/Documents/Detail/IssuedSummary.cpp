/*
 * Computes the plain values shown for an issued document. The sums are made in figures, which caps
 * credit notes and payments against the total; the amount texts, the bar's width and the choice to
 * count days build on its result, so they agree on what is paid and owed. The current instant and
 * the calendar come in as arguments, and no state is kept between calls.
 */
#include "Documents/Detail/IssuedSummary.h"

#include "Documents/Editor/EditorHeader.h"
#include "Documents/Engine/InvoiceBalance.h"
#include "Documents/Engine/PrintedTexts.h"
#include "Documents/Lists/DocumentList.h"
#include "Foundation/AppLanguage.h"
#include "Foundation/DayFormats.h"
#include "Foundation/Localization.h"
#include "Foundation/Money.h"
#include "Foundation/PaymentMethod.h"
#include "Model/Document.h"
#include "Model/DocumentRules.h"
#include "Model/Payment.h"
#include "Model/PieceRules.h"

#include <algorithm>

namespace tavolin::IssuedSummary {

namespace {

// In the same unit as the `available` width given to fillWidth.
constexpr double paidStubWidth = 8;
const QString euro = QStringLiteral("EUR");
const QString unknownAmount = QStringLiteral("—");

QString money(qint64 cents, const QString& currencyCode)
{
    return moneyText(cents, currencyCode, AppLanguage::current());
}

} // namespace

// With a total of 120000 cents, 20000 credited and 30000 paid, 70000 remain and the share is 50000
// / 120000, about 0.42.
Figures figures(const Document& document)
{
    Figures result;
    const MoneyResult total = totalCents(document);
    // Payments that cannot be added up count as 0. This uncapped sum is kept apart from
    // result.paidCents because the day count needs it below.
    const qint64 paid = paidCents(document).value_or(0);
    // Only an invoice is settled by credit notes; one kept by no store has none.
    if (kind(document) == DocumentKind::invoice && document.context())
        result.creditedCents = creditedCents(document, *document.context()).value_or(0);
    if (!total) {
        // Nothing to share out against: the payments are shown as recorded and no bar is drawn.
        result.totalKnown = false;
        // Not capped, as there is no total to cap against; the remaining amount and the share keep
        // their zeros.
        result.paidCents = paid;
        result.wantsDayCount = kind(document) == DocumentKind::invoice;
        return result;
    }
    result.totalCents = *total;
    // Credit notes are limited first, since the cap on payments depends on them. The inner max
    // keeps the upper bound from falling below 0 on a negative total, which std::clamp does not
    // allow.
    result.creditedCents
        = std::clamp<qint64>(result.creditedCents, 0, std::max<qint64>(result.totalCents, 0));
    // Total 100000, credited 40000 and paid 80000 give 60000 here and a remainder of 0.
    result.paidCents = std::min(result.totalCents - result.creditedCents, paid);
    result.remainingCents = result.totalCents - result.creditedCents - result.paidCents;
    // The test avoids dividing by zero and leaves the share at 0 for a negative total.
    if (result.totalCents > 0)
        result.share = std::clamp(
            double(result.paidCents + result.creditedCents) / double(result.totalCents), 0.0, 1.0);
    // The count runs while something is still owed; an invoice its credit notes cancel whole keeps the
    // count its payments alone give.
    const bool cancelledByCredit = result.totalCents > 0 && result.creditedCents >= result.totalCents;
    // When credit notes cover the whole total, the capped payment and the remainder are both 0, so
    // the uncapped sum decides: 30000 paid of 100000 keeps the count, 100000 paid ends it.
    result.wantsDayCount = kind(document) == DocumentKind::invoice
        && (cancelledByCredit ? paid < result.totalCents : result.remainingCents > 0);
    return result;
}

QString totalCaption(DocumentKind kind)
{
    return kind == DocumentKind::creditNote ? L("Montant de l'avoir") : L("Montant TTC");
}

QString totalText(const Document& document)
{
    const Figures shown = figures(document);
    return shown.totalKnown ? money(shown.totalCents, document.currencyCode()) : unknownAmount;
}

bool showsPaidBlock(DocumentKind kind)
{
    return kind == DocumentKind::invoice;
}

QString paidText(const Document& document)
{
    const Figures shown = figures(document);
    const QString currency = document.currencyCode();
    // Paid beyond what the credit notes leave owed: the client's, until it goes back.
    const qint64 paid = paidCents(document).value_or(0);
    // Total 120000, credited 50000 and paid 100000 leave 30000 to give back. An unknown total
    // gives 0, so no refund is announced without one.
    const qint64 beyond = shown.totalKnown ? paid - (shown.totalCents - shown.creditedCents) : 0;
    // The refund wordings print the uncapped payment, since the capped one would hide the excess
    // they announce.
    if (beyond > 0 && shown.creditedCents > 0)
        return L("Payé %1 · avoirs %2 · à rembourser %3")
            .arg(money(paid, currency), money(shown.creditedCents, currency), money(beyond, currency));
    if (beyond > 0) return L("Payé %1 · à rembourser %2").arg(money(paid, currency), money(beyond, currency));
    const QString remaining = shown.totalKnown ? money(shown.remainingCents, currency) : unknownAmount;
    // Can also be reached with an unknown total: credit notes are then shown as summed, beside a
    // dash for the remainder.
    if (shown.creditedCents > 0)
        return L("Payé %1 · avoirs %2 · reste %3")
            .arg(money(shown.paidCents, currency), money(shown.creditedCents, currency), remaining);
    return L("Payé %1 · reste %2").arg(money(shown.paidCents, currency), remaining);
}

double fillWidth(const Figures& figures, double available, double growth)
{
    if (!figures.totalKnown) return 0;
    const double track = std::max(available, 0.0);
    const double minimum = figures.paidCents > 0 ? paidStubWidth : 0;
    // In a track of 200, a share of 0.02 gives 4 and is raised to the stub of 8. The outer min
    // comes last so that a track of 5 is filled to 5, not overrun. The stub does not wait for the
    // growth.
    return std::min(std::max(minimum, figures.share * std::clamp(growth, 0.0, 1.0) * track), track);
}

// Both instants become calendar days before subtraction, so hours play no part: a date on 3 March
// seen on 5 March gives -2 and "en retard de 2 j".
DayCount dayCount(const Instant& date, const Instant& now, const Calendar& calendar)
{
    const QDate today = calendar.day(now);
    const QDate target = calendar.day(date);
    // A day the calendar cannot place counts as today.
    const int days = today.isValid() && target.isValid() ? int(today.daysTo(target)) : 0;
    // Widened before the sign changes, so that negating the lowest int cannot overflow.
    if (days < 0) return {L("en retard de %1 j").arg(countText(-qint64(days))), Tone::red, days};
    if (days == 0) return {L("aujourd'hui"), Tone::secondary, 0};
    return {L("dans %1 j").arg(countText(days)), Tone::secondary, days};
}

QString dateText(const Instant& date, const Calendar& calendar)
{
    return dayText(calendar.day(date), QStringLiteral("yMMMd"), AppLanguage::current().locale());
}

QList<DateRow> dateRows(const Document& document, const Instant& now, const Calendar& calendar)
{
    const DocumentKind documentKind = kind(document);
    QList<DateRow> rows;
    rows.append(
        {QStringLiteral("calendar"), Tone::blue, L("Émis le"), dateText(document.issueDate(), calendar), {}});
    if (const std::optional<Instant> sent = document.sentAt())
        rows.append(
            {QStringLiteral("paperplane.fill"), Tone::indigo, L("Envoyé le"), dateText(*sent, calendar), {}});
    if (documentKind != DocumentKind::creditNote) {
        // The colour follows isOverdue while the day count follows figures, so either can appear
        // without the other.
        DateRow due{QStringLiteral("clock.fill"),
            isOverdue(document, now, calendar) ? Tone::red : Tone::orange,
            EditorHeader::dueDateLabel(document), dateText(document.dueDate(), calendar), {}};
        // wantsDayCount is set for invoices alone, so a quote's row shows its date without a
        // count.
        if (figures(document).wantsDayCount) due.dayCount = dayCount(document.dueDate(), now, calendar);
        rows.append(due);
    }
    return rows;
}

bool showsPayments(DocumentKind kind)
{
    return kind == DocumentKind::invoice;
}

QList<PaymentRow> paymentRows(const Document& document, const Calendar& calendar)
{
    QList<Payment*> payments = document.payments();
    // Sorts a local list of pointers; the document's own list keeps its order.
    std::stable_sort(payments.begin(), payments.end(),
        [](const Payment* a, const Payment* b) { return a->date() < b->date(); });
    QList<PaymentRow> rows;
    for (const Payment* payment : payments)
        rows.append({payment->id(), dateText(payment->date(), calendar), label(method(*payment)),
            money(payment->amountCents(), euro)});
    return rows;
}

std::optional<QString> remindersText(const Document& document, const Calendar& calendar)
{
    const std::optional<Instant> last = document.lastReminderAt();
    // Both values are needed to fill the sentence, and the test also guards the dereference of
    // `last` below.
    if (document.reminderCount() <= 0 || !last) return std::nullopt;
    return L("Relancée %1 fois, la dernière le %2")
        .arg(document.reminderCount())
        .arg(dateText(*last, calendar));
}

std::optional<QString> overdueText(const Document& document, const Instant& now, const Calendar& calendar)
{
    // The same test turns the due row red in dateRows, so with the same arguments the line and the
    // colour appear together.
    if (!isOverdue(document, now, calendar)) return std::nullopt;
    return L("Échéance dépassée");
}

} // namespace tavolin::IssuedSummary
