// What the time screen lists: finished entries grouped by client, what remains to be invoiced and
// what it is worth, and the texts of the amounts and rates.
#pragma once

#include "Foundation/Instant.h"

#include <QList>
#include <QString>
#include <QUuid>
#include <functional>
#include <optional>

namespace tavolin {

class Client;
class TimeEntry;

namespace TimeListing {

struct Totals {
    qint64 seconds = 0;
    qint64 amountCents = 0;
    bool overflow = false; // an amount left the range of 64-bit cents
};

struct Group {
    std::optional<QUuid> clientID;
    QString name;
    QList<TimeEntry*> entries; // newest start first
};

// The client's name, archived or not; "Sans client" for none or a deleted client.
QString clientName(const std::optional<QUuid>& clientID, const QList<Client*>& clients);
Client* clientWithID(const std::optional<QUuid>& clientID, const QList<Client*>& clients);

// Finished entries only; with `onlyToInvoice` only the billable ones not invoiced yet.
bool isShown(const TimeEntry& entry, bool onlyToInvoice);
// The shown entries grouped by client (one group per distinct stored client identifier, one for no
// client), the groups in the alphabetical order of their names.
QList<Group> groups(const QList<TimeEntry*>& entries, bool onlyToInvoice, const QList<Client*>& clients);
// The same with the groups named by `nameOf` (the client's name, "Sans client" for none).
QList<Group> groups(const QList<TimeEntry*>& entries, bool onlyToInvoice,
    const std::function<QString(const std::optional<QUuid>&)>& nameOf);
// The seconds and amounts of the invoiceable entries, each amount rounded as its invoice line.
Totals invoiceableTotals(const QList<TimeEntry*>& entries, const Instant& now);

// The running timer shown by the screen: the entry without end that started last.
TimeEntry* runningEntry(const QList<TimeEntry*>& entries);

// An amount in euros with its cents, in the interface language.
QString euroText(qint64 cents);
// "1 h 05 · 65,00 €" (an amount too large to count reads "—").
QString totalsText(const Totals& totals);
// "1 h 05 à facturer · 65,00 €".
QString summary(const Totals& totals);
// "60,00 € / h", or "taux à fixer" without a rate.
QString rateText(qint64 hourlyRateCents);

} // namespace TimeListing

} // namespace tavolin
