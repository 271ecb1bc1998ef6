/*
 * Prepares the time screen's lists and amounts from entries the caller supplies. Grouping keeps
 * finished entries, collects them by client identifier and then sorts the groups by name. Totals
 * take a separate path through the TimeTracking rules, and the text functions turn them into
 * display strings. Groups hold the caller's pointers, so the entries must outlive them.
 */
#include "Office/TimeListing.h"

#include "Foundation/AppLanguage.h"
#include "Foundation/Localization.h"
#include "Foundation/NumberFormats.h"
#include "Model/Client.h"
#include "Model/TimeEntry.h"
#include "Office/TimeTracking.h"

#include <QCollator>
#include <algorithm>

namespace tavolin::TimeListing {

QString clientName(const std::optional<QUuid>& clientID, const QList<Client*>& clients)
{
    const Client* client = clientWithID(clientID, clients);
    return client ? client->name() : L("Sans client");
}

Client* clientWithID(const std::optional<QUuid>& clientID, const QList<Client*>& clients)
{
    // No identifier and an unknown identifier both give null, which clientName turns into "Sans
    // client".
    if (!clientID) return nullptr;
    const auto found = std::find_if(
        clients.begin(), clients.end(), [&](const Client* client) { return client->id() == *clientID; });
    return found == clients.end() ? nullptr : *found;
}

bool isShown(const TimeEntry& entry, bool onlyToInvoice)
{
    // A running timer is hidden whatever the filter says.
    if (!entry.end()) return false;
    return !onlyToInvoice || (entry.isBillable() && !entry.invoicedDocumentID());
}

QList<Group> groups(const QList<TimeEntry*>& entries, bool onlyToInvoice, const QList<Client*>& clients)
{
    return groups(entries, onlyToInvoice,
        [&clients](const std::optional<QUuid>& clientID) { return clientName(clientID, clients); });
}

QList<Group> groups(const QList<TimeEntry*>& entries, bool onlyToInvoice,
    const std::function<QString(const std::optional<QUuid>&)>& nameOf)
{
    QList<Group> result;
    for (TimeEntry* entry : entries) {
        if (!isShown(*entry, onlyToInvoice)) continue;
        // Groups are matched by identifier, not by name: two deleted clients give two groups, both
        // called "Sans client".
        auto group = std::find_if(
            result.begin(), result.end(), [&](const Group& g) { return g.clientID == entry->clientID(); });
        if (group == result.end()) {
            // The name is looked up once, when the group's first shown entry turns up.
            result.append(Group{entry->clientID(), nameOf(entry->clientID()), {}});
            // Appending may move the list's storage, so the iterator has to be taken again.
            group = result.end() - 1;
        }
        // Entries keep the order of the input, so newest first holds only if they arrive that way.
        group->entries.append(entry);
    }
    QCollator collator(AppLanguage::current().locale());
    // Groups with equal names stay in the order in which they first appeared.
    std::stable_sort(result.begin(), result.end(),
        [&](const Group& a, const Group& b) { return collator.compare(a.name, b.name) < 0; });
    return result;
}

Totals invoiceableTotals(const QList<TimeEntry*>& entries, const Instant& now)
{
    Totals totals;
    for (const TimeEntry* entry : entries) {
        if (!TimeTracking::isInvoiceable(*entry)) continue;
        const qint64 seconds = TimeTracking::durationSeconds(entry->start(), entry->end(), now);
        totals.seconds += seconds;
        const MoneyResult amount = TimeTracking::amountCents(entry->hourlyRateCents(), seconds);
        // A failed amount is passed on as a failed sum, so one test covers both cases. The total
        // then keeps its previous value and later entries are still added, which leaves it
        // partial: check overflow before using it. The seconds are counted either way.
        const MoneyResult sum = amount ? checkedAdd(totals.amountCents, *amount) : amount;
        if (sum)
            totals.amountCents = *sum;
        else
            totals.overflow = true;
    }
    return totals;
}

TimeEntry* runningEntry(const QList<TimeEntry*>& entries)
{
    TimeEntry* latest = nullptr;
    for (TimeEntry* entry : entries) {
        // The strict comparison keeps the first of two timers started at the same instant; with
        // none running the result is null.
        if (!entry->end() && (!latest || entry->start() > latest->start())) latest = entry;
    }
    return latest;
}

QString euroText(qint64 cents)
{
    return NumberFormats::currencyText(cents, QStringLiteral("EUR"), AppLanguage::current().locale());
}

QString totalsText(const Totals& totals)
{
    // After an overflow the amount is only a partial sum, so a dash replaces it while the duration
    // still shows.
    return TimeTracking::durationText(totals.seconds) + QStringLiteral(" · ")
        + (totals.overflow ? QStringLiteral("—") : euroText(totals.amountCents));
}

QString summary(const Totals& totals)
{
    return L("%1 à facturer · %2")
        .arg(TimeTracking::durationText(totals.seconds),
            totals.overflow ? QStringLiteral("—") : euroText(totals.amountCents));
}

QString rateText(qint64 hourlyRateCents)
{
    // Zero and negative rates both count as not set.
    if (hourlyRateCents < 1) return L("taux à fixer");
    return L("%1 / h").arg(euroText(hourlyRateCents));
}

} // namespace tavolin::TimeListing
