// The timer and the invoicing of time: an entry runs while it has no end; starting a timer ends the
// running one at the same instant; a client's finished billable time becomes a draft invoice with
// one line per entry, in hours at the entry's rate.
#pragma once

#include "Foundation/Instant.h"
#include "Foundation/Money.h"
#include "Store/StoreError.h"

#include <QList>
#include <QString>
#include <QUuid>
#include <expected>
#include <optional>

namespace tavolin {

class Client;
class Document;
class StoreContext;
class TimeEntry;

namespace TimeTracking {

// Ends the running entry at `at`, then inserts and saves a new running entry with the suggested
// rate. On a failed save nothing of it stays: the running entry runs on and the new one is gone.
std::expected<TimeEntry*, StoreError> start(
    const QString& title, const std::optional<QUuid>& clientID, const Instant& at, StoreContext& context);
// The first entry without an end that the store gives, or nullptr.
TimeEntry* runningEntry(StoreContext& context);
// Sets the end (never before the start) and saves; on a failed save the entry keeps its former end.
std::expected<void, StoreError> stop(TimeEntry& entry, const Instant& at, StoreContext& context);

// The newest positive rate among the client's entries (entries without client for no client), else
// the newest positive rate of any entry, else 0.
qint64 suggestedRate(const std::optional<QUuid>& clientID, StoreContext& context);

// Finished, billable and not invoiced yet.
bool isInvoiceable(const TimeEntry& entry);
bool startsEarlier(const TimeEntry& a, const TimeEntry& b);
// Earliest start first; entries starting together keep their order.
void sortByStart(QList<TimeEntry*>& entries);

// Whole seconds from the start to the end, or to `now` while the entry runs; never negative.
qint64 durationSeconds(const Instant& start, const std::optional<Instant>& end, const Instant& now);
// "45 min", "1 h 05": the seconds rounded to the nearest minute.
QString durationText(qint64 seconds);
// "01:02:05": the running timer's clock; the hours are not limited to two digits.
QString elapsedText(qint64 seconds);
// Thousandths of an hour of the invoice line: the seconds rounded to the minute, then to the thousandth.
qint64 quantityMilli(qint64 seconds);
// The amount before VAT of the entry's future invoice line: rate × quantity, rounded to the cent.
MoneyResult amountCents(qint64 rateCents, qint64 seconds);

// The invoiceable entries among `entries` become the lines of a new draft invoice for the client
// (earliest start first), linked to it, and the whole is saved at once. nullptr when none of the
// entries can be invoiced (nothing changes); on a failed save nothing is left behind.
std::expected<Document*, StoreError> makeInvoice(const QList<TimeEntry*>& entries, Client* client,
    const Instant& now, StoreContext& context, const Calendar& calendar = Calendar::current());

} // namespace TimeTracking

} // namespace tavolin
