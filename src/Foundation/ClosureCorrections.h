// Corrections of closed pieces by reverse entries: their label and note, and which reverse expense
// cancels which purchase.
#pragma once

#include "Foundation/PeriodClosure.h"

#include <QHash>
#include <QList>
#include <QUuid>
#include <optional>

namespace tavolin::ClosureCorrections {

// An expense as reversal matching sees it.
struct Piece {
    QUuid id;
    QString supplierKey; // the supplier folded for comparison
    QString pieceRef; // the supplier's reference, or one made from the date and the id
    qint64 amountCents = 0;
    Instant date;
    Instant recordedAt;

    bool operator==(const Piece&) const = default;

    // From an expense's fields; the date is read in the calendar for the made-up reference.
    static Piece fromExpense(const QUuid& id, const QString& supplier, const QString& reference,
        const Instant& date, qint64 amountCents, const Instant& createdAt,
        const Calendar& calendar = Calendar::current());
};

// "Électricité   de France" and "electricite de france" give the same key.
QString supplierKey(const QString& supplier);
// The trimmed reference, or "D20240305-3F2A" from the date and the first characters of the id.
QString pieceRef(const QString& reference, const Instant& date, const QUuid& id, const Calendar& calendar);

// The id of each cancelled purchase mapped to the reverse piece that cancels it: same supplier key
// and reference, exactly the opposite amount; the earliest purchase is matched first.
QHash<QUuid, Piece> matchReversals(const QList<Piece>& pieces);

// "Annulation : Loyer", or the fallback when the label is blank.
QString cancellationLabel(const QString& label, const QString& fallback);
// "Écriture inverse de la dépense F2024-118 du 05/03/2024 (Papeterie Dupont, 45,90 €), période close
// le 10/01/2025." French whatever the interface language.
QString reverseEntryNote(const QString& reference, const Instant& date, const QString& labelDetail,
    qint64 amountCents, const std::optional<PeriodClosure>& closure,
    const Calendar& calendar = Calendar::current());

} // namespace tavolin::ClosureCorrections
