// The chart-of-accounts editor without its screen: the sections of account uses, the search filter
// and the rule that accepts or refuses a typed number.
#pragma once

#include "Accounting/Books/ChartOfAccounts.h"
#include "Foundation/AccountOverride.h"

#include <QList>
#include <QString>
#include <optional>

namespace tavolin::AccountPlanSections {

struct Section {
    QString id;
    QString title;
    QList<AccountKey> keys;
};

// Sales, clients and suppliers, bank and cash, VAT, owner and exchange, fixed assets, then one
// section per expense group and, when a use is in none of those, "Autres charges".
QList<Section> sections();
// The row shows under the search: its use, current number or title, or proposed number holds it.
bool matches(AccountKey key, const Account& current, const QString& query);
// A replacement whose number is a valid account number.
bool isReplaced(AccountKey key, const QList<AccountOverride>& overrides);
// The list after the typed number: the key's entries removed for an empty text; none when refused.
std::optional<QList<AccountOverride>> applying(
    const QString& number, const QString& label, AccountKey key, const QList<AccountOverride>& overrides);

} // namespace tavolin::AccountPlanSections
