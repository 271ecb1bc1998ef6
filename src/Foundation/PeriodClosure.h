// One closure of the books: the last closed day and when the closure was made.
#pragma once

#include "Foundation/Coding.h"
#include "Foundation/Instant.h"

#include <QJsonArray>
#include <QList>

namespace tavolin {

struct PeriodClosure {
    Instant through; // start of the last closed day
    Instant closedAt; // when the closure was made

    bool operator==(const PeriodClosure&) const = default;

    QJsonObject toJson() const;
    static Decoded<PeriodClosure> fromJson(const QJsonValue& value);
    static QJsonArray toJson(const QList<PeriodClosure>& closures);
    static Decoded<QList<PeriodClosure>> listFromJson(const QJsonValue& value);
};

} // namespace tavolin
