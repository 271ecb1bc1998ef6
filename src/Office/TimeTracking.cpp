/*
 * Keeps the timer's entries and turns finished ones into a draft invoice. Starting a timer closes
 * the entry that still runs and opens another with a rate taken from past entries. Durations pass
 * through whole seconds and rounded minutes to become hour quantities and amounts. Writes happen
 * inside a ChangeScope and are saved before the commit, so the early return on a failed save
 * leaves them uncommitted. An invoiced entry carries the document's id, which keeps it out of
 * later invoices.
 */
#include "Office/TimeTracking.h"

#include "Documents/Engine/DocumentState.h"
#include "Documents/Engine/DocumentWorkflow.h"
#include "Documents/Engine/PrintedTexts.h"
#include "Foundation/DocumentLine.h"
#include "Foundation/Localization.h"
#include "Model/Company.h"
#include "Model/Document.h"
#include "Model/TimeEntry.h"
#include "Store/StoreContext.h"

#include <algorithm>
#include <cmath>

namespace tavolin::TimeTracking {

namespace {
constexpr qint64 secondsPerMinute = 60;
constexpr qint64 minutesPerHour = 60;
constexpr qint64 milliPerUnit = 1000;

// The unit word of a time line, as the document engine knows it (printed in the document's language).
const QString hourUnit = QStringLiteral("heure");

// Gives 0 when the division yields no result. The displayed duration and the invoiced quantity
// both start from these minutes.
qint64 roundedMinutes(qint64 seconds)
{
    return roundedDivision(seconds, secondsPerMinute).value_or(0);
}
} // namespace

std::expected<TimeEntry*, StoreError> start(
    const QString& title, const std::optional<QUuid>& clientID, const Instant& at, StoreContext& context)
{
    StoreContext::ChangeScope scope(context);
    // The two entries meet without gap or overlap; an entry that starts later than `at` ends as it starts.
    if (TimeEntry* running = runningEntry(context)) running->setEnd(std::max(at, running->start()));
    // Looked up before the new entry is created, so only entries that already exist can supply the
    // rate.
    const qint64 rate = suggestedRate(clientID, context);
    auto* entry = context.create<TimeEntry>(title, at, std::nullopt);
    entry->setClientID(clientID);
    entry->setHourlyRateCents(rate);
    if (auto saved = context.save(); !saved) return std::unexpected(saved.error());
    scope.commit();
    return entry;
}

TimeEntry* runningEntry(StoreContext& context)
{
    const QList<TimeEntry*> running
        = context.fetch<TimeEntry>([](const TimeEntry& entry) { return !entry.end(); });
    return running.isEmpty() ? nullptr : running.first();
}

std::expected<void, StoreError> stop(TimeEntry& entry, const Instant& at, StoreContext& context)
{
    StoreContext::ChangeScope scope(context);
    // A stop time before the start gives an entry of no length: started at 10:00 and stopped at
    // 09:58, it ends at 10:00.
    entry.setEnd(std::max(at, entry.start()));
    if (auto saved = context.save(); !saved) return std::unexpected(saved.error());
    scope.commit();
    return {};
}

qint64 suggestedRate(const std::optional<QUuid>& clientID, StoreContext& context)
{
    // Newest first, so the first match in either pass is the latest one. Rates of 0 are passed
    // over: if the client's newest entry has 0 and an older one 6000, the result is 6000.
    const QList<TimeEntry*> entries = context.fetch<TimeEntry>({}, descending(&TimeEntry::start));
    for (const TimeEntry* entry : entries) {
        // Two entries without client belong together, as two of the same client do.
        if (entry->clientID() == clientID && entry->hourlyRateCents() > 0) return entry->hourlyRateCents();
    }
    for (const TimeEntry* entry : entries) {
        if (entry->hourlyRateCents() > 0) return entry->hourlyRateCents();
    }
    return 0;
}

bool isInvoiceable(const TimeEntry& entry)
{
    return entry.isBillable() && entry.end() && !entry.invoicedDocumentID();
}

bool startsEarlier(const TimeEntry& a, const TimeEntry& b)
{
    return a.start() < b.start();
}

void sortByStart(QList<TimeEntry*>& entries)
{
    std::stable_sort(entries.begin(), entries.end(),
        [](const TimeEntry* a, const TimeEntry* b) { return startsEarlier(*a, *b); });
}

qint64 durationSeconds(const Instant& start, const std::optional<Instant>& end, const Instant& now)
{
    const double interval = end.value_or(now).secondsSinceReference - start.secondsSinceReference;
    // Written as a negation so that NaN also gives 0, like negative intervals and those under a
    // second.
    if (!(interval >= 1)) return 0;
    return qint64(std::trunc(interval));
}

QString durationText(qint64 seconds)
{
    // Rounding comes before the choice of format: 3599 seconds become 60 minutes and read as 1 h
    // 00, not as 60 min.
    const qint64 minutes = roundedMinutes(seconds);
    if (minutes >= minutesPerHour || minutes <= -minutesPerHour)
        return L("%1 h %2")
            .arg(minutes / minutesPerHour)
            .arg(qAbs(minutes % minutesPerHour), 2, 10, QChar(u'0'));
    return L("%1 min").arg(minutes);
}

QString elapsedText(qint64 seconds)
{
    return QString::asprintf("%02lld:%02lld:%02lld", seconds / 3600, (seconds % 3600) / 60, seconds % 60);
}

qint64 quantityMilli(qint64 seconds)
{
    const qint64 minutes = roundedMinutes(seconds);
    return roundedDivision(minutes * milliPerUnit, minutesPerHour).value_or(0);
}

MoneyResult amountCents(qint64 rateCents, qint64 seconds)
{
    // Uses the same rounded quantity as the invoice line, so both agree: 50 minutes are 833
    // thousandths of an hour, which at 6000 cents make 4998 cents, not 5000.
    return amountOfQuantity(quantityMilli(seconds), rateCents);
}

std::expected<Document*, StoreError> makeInvoice(const QList<TimeEntry*>& entries, Client* client,
    const Instant& now, StoreContext& context, const Calendar& calendar)
{
    QList<TimeEntry*> kept;
    for (TimeEntry* entry : entries) {
        if (isInvoiceable(*entry)) kept.append(entry);
    }
    sortByStart(kept);
    // Leaves before a scope or a draft exists; below, the first and last entries can be relied on.
    if (kept.isEmpty()) return nullptr;

    // One scope for the draft, its lines and the links of the entries: all saved, or nothing left.
    StoreContext::ChangeScope scope(context);
    // The brand comes from the earliest kept entry, whatever the others carry.
    Document* invoice = DocumentWorkflow::make(
        DocumentKind::invoice, client, kept.first()->brandID(), std::nullopt, context);
    const Company* company = DocumentWorkflow::currentCompany(context);
    const qint64 vatRateBP = invoice->vatEnabled() ? company->defaultVATRateBP() : 0;
    const AppLanguage language = printLanguage(*invoice);
    QList<DocumentLine> lines;
    for (const TimeEntry* entry : kept) {
        DocumentLine line;
        line.label = entry->title().isEmpty() ? timeSpentText(language) : entry->title();
        line.details = documentDateText(entry->start(), language);
        if (!entry->notes().isEmpty()) line.details += QStringLiteral(" — ") + entry->notes();
        // Kept entries all have an end, so `now` has no effect on the quantity here.
        line.quantityMilli = quantityMilli(durationSeconds(entry->start(), entry->end(), now));
        line.unit = hourUnit;
        line.unitPriceCents = entry->hourlyRateCents();
        line.discountBP = 0;
        line.vatRateBP = vatRateBP;
        lines.append(line);
    }
    invoice->setLines(lines);
    // The service period runs between the days on which the first and last entries start; their
    // ends do not count.
    invoice->setServiceStart(calendar.startOfDay(kept.first()->start()));
    invoice->setServiceEnd(calendar.startOfDay(kept.last()->start()));
    // With this id set, isInvoiceable turns false, so a second call with the same entries returns
    // nullptr.
    for (TimeEntry* entry : kept)
        entry->setInvoicedDocumentID(invoice->id());
    if (auto saved = context.save(); !saved) return std::unexpected(saved.error());
    scope.commit();
    return invoice;
}

} // namespace tavolin::TimeTracking
