// What the read-only view of an issued document shows: its amounts and paid share, its date rows with
// the day count to the due date, its payments, reminders and overdue line, all as plain values.
#pragma once

#include "Foundation/DocumentKind.h"
#include "Foundation/Instant.h"

#include <QList>
#include <QString>
#include <QUuid>
#include <optional>

namespace tavolin {

class Document;

namespace IssuedSummary {

// The colours the view paints its texts and symbols in; the screen maps them to the palette.
enum class Tone { secondary, blue, indigo, green, orange, red };

struct Figures {
    bool totalKnown = true; // false when the lines add up beyond what amounts can hold
    qint64 totalCents = 0;
    qint64 creditedCents = 0; // what the invoice's credit notes take off, never above the total
    qint64 paidCents = 0; // never above what the credit notes leave: an overpayment counts as that
    qint64 remainingCents = 0;
    double share = 0; // 0...1, credit notes and payments together; 0 when the total is zero or less
    bool wantsDayCount = false; // an invoice not yet settled
};
Figures figures(const Document& document);

// "Montant de l'avoir" for a credit note, "Montant TTC" otherwise.
QString totalCaption(DocumentKind kind);
// The total in the document's currency; a dash when it cannot be added up.
QString totalText(const Document& document);
// Only invoices show how much of them is paid.
bool showsPaidBlock(DocumentKind kind);
// "Payé 300,00 € · reste 900,00 €", in the document's currency, with "avoirs …" between them when
// credit notes took something off; the remaining amount is a dash when the total cannot be added up.
QString paidText(const Document& document);

// Width of the bar's fill in a track `available` wide: the share once the bar has grown
// (`growth` 1; 0 before the card is first shown), never less than a stub of 8 when something is paid
// and never wider than the track.
double fillWidth(const Figures& figures, double available, double growth = 1);

struct DayCount {
    QString text; // "dans 3 j", "aujourd'hui", "en retard de 2 j"
    Tone tone = Tone::secondary;
    int days = 0; // whole calendar days from today to the date, negative when past
    bool operator==(const DayCount&) const = default;
};
// Counts calendar days only: any time today reads "aujourd'hui".
DayCount dayCount(const Instant& date, const Instant& now, const Calendar& calendar);

struct DateRow {
    QString symbol;
    Tone tone = Tone::secondary;
    QString label;
    QString dateText;
    std::optional<DayCount> dayCount;
    bool operator==(const DateRow&) const = default;
};
// Issued, sent (once sent) and, except for a credit note, due or valid until.
QList<DateRow> dateRows(const Document& document, const Instant& now, const Calendar& calendar);

// The day in the abbreviated style of the interface language ("14 févr. 2026"), in the calendar.
QString dateText(const Instant& date, const Calendar& calendar);

// Only invoices list their payments.
bool showsPayments(DocumentKind kind);

struct PaymentRow {
    QUuid id;
    QString dateText;
    QString methodText;
    QString amountText; // the euro amount, whatever the document's currency
};
// Oldest first; payments of one day keep the order the document holds them in.
QList<PaymentRow> paymentRows(const Document& document, const Calendar& calendar);

// "Relancée 2 fois, la dernière le 3 mars 2026"; none without a count or without the last date.
std::optional<QString> remindersText(const Document& document, const Calendar& calendar);
// "Échéance dépassée" for an issued or partly paid invoice past its due day; none otherwise.
std::optional<QString> overdueText(const Document& document, const Instant& now, const Calendar& calendar);

} // namespace IssuedSummary

} // namespace tavolin
