/*
 * Converts account overrides to and from JSON, one at a time or as lists; the list forms hand the
 * array work to the Coding helpers.
 */
#include "Foundation/AccountOverride.h"

#include "Foundation/Try.h"

namespace tavolin {

QJsonObject AccountOverride::toJson() const
{
    return QJsonObject{
        {QStringLiteral("key"), key}, {QStringLiteral("number"), number}, {QStringLiteral("label"), label}};
}

Decoded<AccountOverride> AccountOverride::fromJson(const QJsonValue& value)
{
    // Refused before any key is read, because toObject() would turn a text or a number into an
    // empty object and hide the real mismatch.
    if (!value.isObject()) return std::unexpected(DecodingError{});
    const QJsonObject object = value.toObject();
    AccountOverride accountOverride;
    TRY_ASSIGN(accountOverride.key, Coding::requiredText(object, QStringLiteral("key")));
    TRY_ASSIGN(accountOverride.number, Coding::requiredText(object, QStringLiteral("number")));
    TRY_ASSIGN(accountOverride.label, Coding::requiredText(object, QStringLiteral("label")));
    return accountOverride;
}

QJsonArray AccountOverride::toJson(const QList<AccountOverride>& overrides)
{
    return Coding::array(overrides);
}

Decoded<QList<AccountOverride>> AccountOverride::listFromJson(const QJsonValue& value)
{
    return Coding::list<AccountOverride>(value);
}

} // namespace tavolin
