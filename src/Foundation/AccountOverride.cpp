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
    QJsonArray array;
    for (const AccountOverride& accountOverride : overrides)
        array.append(accountOverride.toJson());
    return array;
}

Decoded<QList<AccountOverride>> AccountOverride::listFromJson(const QJsonValue& value)
{
    if (!value.isArray()) return std::unexpected(DecodingError{});
    QList<AccountOverride> overrides;
    for (const QJsonValue& element : value.toArray()) {
        AccountOverride accountOverride;
        TRY_ASSIGN(accountOverride, fromJson(element));
        overrides.append(accountOverride);
    }
    return overrides;
}

} // namespace tavolin
