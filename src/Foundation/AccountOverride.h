// The company's own number and label for one use of an account of the chart of accounts.
#pragma once

#include "Foundation/Coding.h"

#include <QJsonArray>
#include <QList>

namespace tavolin {

struct AccountOverride {
    QString key; // the stable identifier of the account's use
    QString number; // the account number that replaces the default one
    QString label; // the label that replaces the default one

    bool operator==(const AccountOverride&) const = default;

    // Every key is required when reading.
    QJsonObject toJson() const;
    static Decoded<AccountOverride> fromJson(const QJsonValue& value);
    static QJsonArray toJson(const QList<AccountOverride>& overrides);
    static Decoded<QList<AccountOverride>> listFromJson(const QJsonValue& value);
};

} // namespace tavolin
