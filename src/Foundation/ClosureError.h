// The refusals of period closure: a new closure that cannot be made, and a locked piece.
#pragma once

#include <QDate>
#include <QString>

namespace tavolin {

struct ClosureError {
    enum Case {
        notAfterLastClosure,
        notInPast,
        microRegime,
        locked,
        assetPurchase,
        unreadableClosures,
        alreadyReversed
    };

    Case kind = locked;
    QDate lastClosedDay; // for notAfterLastClosure
    QString record; // for unreadableClosures: the record whose closures cannot be read

    static ClosureError notAfter(const QDate& lastClosedDay)
    {
        return {notAfterLastClosure, lastClosedDay, {}};
    }
    static ClosureError of(Case kind) { return {kind, {}, {}}; }
    static ClosureError unreadable(const QString& record) { return {unreadableClosures, {}, record}; }

    bool operator==(const ClosureError&) const = default;
    // The complete sentence in the current language; the date in its numeric form.
    QString message() const;
};

} // namespace tavolin
