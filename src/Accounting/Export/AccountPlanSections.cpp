/*
 * Groups the account uses into titled sections, filters their rows by a search text, and turns a
 * typed number into a new list of overrides. The functions keep no state: the caller passes in the
 * current overrides and takes back the changed list. A replacement goes through the same
 * normalisation whether it is being typed or only recognised as present.
 */
#include "Accounting/Export/AccountPlanSections.h"

#include "Foundation/ExpenseCategory.h"
#include "Foundation/FixedAssetKind.h"
#include "Foundation/Localization.h"
#include "Foundation/Trimming.h"

#include <QSet>

namespace tavolin::AccountPlanSections {

QList<Section> sections()
{
    QList<Section> list{
        {QStringLiteral("sales"), L("Ventes"), {AccountKey::servicesSales, AccountKey::goodsSales}},
        {QStringLiteral("thirds"), L("Clients et fournisseurs"),
            {AccountKey::clients, AccountKey::customerAdvances, AccountKey::suppliers,
                AccountKey::assetSuppliers}},
        {QStringLiteral("treasury"), L("Banque et caisse"), {AccountKey::bank, AccountKey::cash}},
        {QStringLiteral("vat"), L("TVA"),
            {AccountKey::vatCollected, AccountKey::vatDeductible, AccountKey::vatDeductibleAssets,
                AccountKey::vatPayable}},
        {QStringLiteral("other"), L("Exploitant et change"),
            {AccountKey::owner, AccountKey::exchangeLoss, AccountKey::exchangeGain}},
    };
    Section assets{QStringLiteral("assets"), L("Immobilisations"), {}};
    for (const FixedAssetKind kind : allCases<FixedAssetKind>())
        assets.keys.append(AccountKey::of(kind));
    list.append(assets);

    // Every category, the VAT payment aside: it is never a charge.
    const auto groups = expenseCategoryGroups(true, false, ExpenseCategory::taxes);
    // The id comes from the group's position ("expenses-0", "expenses-1"), so reordering the
    // groups moves an id to another heading.
    for (qsizetype i = 0; i < groups.size(); ++i) {
        Section section{
            QStringLiteral("expenses-") + QString::number(i), L("Charges : %1").arg(groups[i].heading), {}};
        for (const ExpenseCategory category : groups[i].categories)
            if (category != ExpenseCategory::vatPayment) section.keys.append(AccountKey::of(category));
        list.append(section);
    }

    // Collecting the ids already placed lets the last section catch the remainder: a key added to
    // AccountKey::allCases() but to no section above still gets a row.
    QSet<QString> shown;
    for (const Section& section : list)
        for (const AccountKey key : section.keys)
            shown.insert(key.id());
    Section rest{QStringLiteral("expenses-other"), L("Autres charges"), {}};
    for (const AccountKey key : AccountKey::allCases())
        if (!shown.contains(key.id())) rest.keys.append(key);
    if (!rest.keys.isEmpty()) list.append(rest);
    return list;
}

bool matches(AccountKey key, const Account& current, const QString& query)
{
    const QString wanted = trimmedWhitespace(query);
    if (wanted.isEmpty()) return true;
    // The default number is searched beside the current one, so a replaced account is still found
    // by the number it had at first.
    for (const QString& text : {key.label(), current.number, current.label, key.defaultAccount().number})
        if (text.contains(wanted, Qt::CaseInsensitive)) return true;
    return false;
}

bool isReplaced(AccountKey key, const QList<AccountOverride>& overrides)
{
    const QString id = key.id();
    return std::any_of(overrides.cbegin(), overrides.cend(), [&](const AccountOverride& entry) {
        // An entry whose number cannot be normalised does not count as a replacement, even though
        // it is in the list.
        return entry.key == id && AccountNumber::normalized(entry.number);
    });
}

// An empty list and std::nullopt differ: the first is a valid result with no override left, the
// second means the number was refused and nothing should change. The label is ignored when the
// number is blank.
std::optional<QList<AccountOverride>> applying(
    const QString& number, const QString& label, AccountKey key, const QList<AccountOverride>& overrides)
{
    const QString typed = trimmedWhitespace(number);
    if (typed.isEmpty()) {
        QList<AccountOverride> kept;
        for (const AccountOverride& entry : overrides)
            if (entry.key != key.id()) kept.append(entry);
        return kept;
    }
    const auto normalized = AccountNumber::normalized(typed);
    // The plan check runs on the normalised number, while settingAccount receives the trimmed text
    // as typed.
    if (!normalized || !AccountNumber::isPlanNumber(*normalized)) return std::nullopt;
    return settingAccount(typed, label, key, overrides);
}

} // namespace tavolin::AccountPlanSections
