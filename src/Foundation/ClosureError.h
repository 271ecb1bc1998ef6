// The refusals of period closure: a new closure that cannot be made, and a locked piece.
#pragma once

#include <QDate>
#include <QString>

namespace tavolin {

struct ClosureError {
    enum Case { notAfterLastClosure, notInPast, microRegime, locked, assetPurchase, alreadyReversed };

    Case kind = locked;
    QDate lastClosedDay; // for notAfterLastClosure

    static ClosureError notAfter(const QDate& lastClosedDay) { return {notAfterLastClosure, lastClosedDay}; }
    static ClosureError of(Case kind) { return {kind, {}}; }

    bool operator==(const ClosureError&) const = default;
    // The complete sentence in the current language; the date in its numeric form.
    QString message() const;
};

} // namespace tavolin
