/*
 * Writes closures of the books as JSON objects holding two instants and reads them back, singly or
 * as a list whose order is kept.
 */
#include "Foundation/PeriodClosure.h"

#include "Foundation/Try.h"

namespace tavolin {

QJsonObject PeriodClosure::toJson() const
{
    return QJsonObject{{QStringLiteral("through"), Coding::instantValue(through)},
        {QStringLiteral("closedAt"), Coding::instantValue(closedAt)}};
}

Decoded<PeriodClosure> PeriodClosure::fromJson(const QJsonValue& value)
{
    // The error names no key, since the value itself is not an object.
    if (!value.isObject()) return std::unexpected(DecodingError{});
    const QJsonObject object = value.toObject();
    PeriodClosure closure;
    TRY_ASSIGN(closure.through, Coding::requiredInstant(object, QStringLiteral("through")));
    TRY_ASSIGN(closure.closedAt, Coding::requiredInstant(object, QStringLiteral("closedAt")));
    return closure;
}

QJsonArray PeriodClosure::toJson(const QList<PeriodClosure>& closures)
{
    QJsonArray array;
    // An empty list gives an empty array, which reads back as an empty list.
    for (const PeriodClosure& closure : closures)
        array.append(closure.toJson());
    return array;
}

Decoded<QList<PeriodClosure>> PeriodClosure::listFromJson(const QJsonValue& value)
{
    if (!value.isArray()) return std::unexpected(DecodingError{});
    QList<PeriodClosure> closures;
    for (const QJsonValue& element : value.toArray()) {
        PeriodClosure closure;
        // One unreadable closure fails the whole list; skipping it would make a closed period look
        // open.
        TRY_ASSIGN(closure, fromJson(element));
        closures.append(closure);
    }
    return closures;
}

} // namespace tavolin
