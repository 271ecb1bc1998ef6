// The chart of accounts: every use of an account in the books, its proposed account of the French
// general chart, and the company's own numbers and titles that replace them.
#pragma once

#include "Foundation/AccountOverride.h"
#include "Foundation/ExpenseCategory.h"
#include "Foundation/FixedAssetKind.h"

#include <QList>
#include <QString>
#include <optional>

namespace tavolin {

// An account as written in the books.
struct Account {
    QString number;
    QString label;

    bool operator==(const Account&) const = default;
};

// What an account is used for. Only its id is ever stored.
class AccountKey {
public:
    enum Case : quint8 {
        expense, // with an expense category
        asset, // with a kind of fixed asset
        servicesSales,
        goodsSales,
        clients,
        customerAdvances,
        suppliers,
        assetSuppliers,
        bank,
        cash,
        vatCollected,
        vatDeductible,
        vatDeductibleAssets,
        vatPayable,
        owner,
        exchangeLoss,
        exchangeGain,
    };

    constexpr AccountKey(Case value)
        : m_case(value)
    { }
    static AccountKey of(ExpenseCategory category);
    static AccountKey of(FixedAssetKind kind);

    Case kind() const { return m_case; }
    ExpenseCategory category() const { return ExpenseCategory(m_payload); } // for an expense key
    FixedAssetKind assetKind() const { return FixedAssetKind(m_payload); } // for an asset key
    bool operator==(const AccountKey&) const = default;

    // "sales.services", "expense.fees", "asset.vehicle": stored in companies and backups, never changed.
    QString id() const;
    // What the account is used for, in the current language.
    QString label() const;
    Account defaultAccount() const;
    // The company's account: the first replacement of this key when its number is valid, else the proposed
    // one.
    Account account(const QList<AccountOverride>& overrides) const;
    // A dense number for tables indexed by key: 0 to ordinalCount - 1.
    int ordinal() const;
    static constexpr int ordinalCount = 15 + 7 + 33;

    // The keys offered for replacement: the fifteen fixed ones, the asset kinds, then the expense
    // categories without the VAT payment (which shares the VAT payable account).
    static QList<AccountKey> allCases();

private:
    AccountKey(Case value, int payload)
        : m_case(value)
        , m_payload(quint8(payload))
    { }
    Case m_case;
    quint8 m_payload = 0;
};

Account defaultAccount(ExpenseCategory category);

namespace AccountNumber {
// Whitespace removed and capitals; none unless 1 to 20 ASCII letters and digits are left.
std::optional<QString> normalized(const QString& text);
// Begins with three digits, the first a class of the chart (1 to 7).
bool isPlanNumber(const QString& number);
} // namespace AccountNumber

// The company's list after the key was given that number and title: the key's entries go, and one
// entry comes back at the end unless the number is invalid or both are the proposed ones.
QList<AccountOverride> settingAccount(
    const QString& number, const QString& label, AccountKey key, const QList<AccountOverride>& overrides);

} // namespace tavolin
