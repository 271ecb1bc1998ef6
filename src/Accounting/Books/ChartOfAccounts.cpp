/*
 * Turns an account key into the number and title it is booked under, and edits the list of
 * overrides that replace the defaults. A key is a case plus, for expenses and assets, the integer
 * value of an enum; both serve as indexes into constant tables, so table order and enum order have
 * to move together. Resolving a key first looks for an override by the key's text id, then falls
 * back to the table row. Writing an override goes through the same number normalization as reading
 * one, and stores only what differs from the default. Nothing here keeps state between calls.
 */
#include "Accounting/Books/ChartOfAccounts.h"

#include "Foundation/Localization.h"
#include "Foundation/Trimming.h"

namespace tavolin {

namespace {

// The id is the text overrides are matched on, so changing one detaches the overrides already
// saved under it; the number and title are only defaults.
struct FixedKey {
    const char* id;
    const char* number;
    const char* title;
};

// In the order of AccountKey::Case from servicesSales.
constexpr FixedKey fixedKeys[] = {
    {"sales.services", "706000", "Prestations de services"},
    {"sales.goods", "707000", "Ventes de marchandises"},
    {"third.clients", "411000", "Clients"},
    {"third.customerAdvances", "419100", "Clients - Avances et acomptes reçus sur commandes"},
    {"third.suppliers", "401000", "Fournisseurs"},
    {"third.assetSuppliers", "404000", "Fournisseurs d'immobilisations"},
    {"cash.bank", "512000", "Banques"},
    {"cash.till", "530000", "Caisse"},
    {"vat.collected", "445710", "TVA collectée"},
    {"vat.deductible", "445660", "TVA sur autres biens et services"},
    {"vat.deductibleAssets", "445620", "TVA sur immobilisations"},
    {"vat.payable", "445510", "TVA à décaisser"},
    {"equity.owner", "108000", "Compte de l'exploitant"},
    {"financial.exchangeLoss", "656000", "Pertes de change sur créances et dettes commerciales"},
    {"financial.exchangeGain", "756000", "Gains de change sur créances et dettes commerciales"},
};

// Held once because two asset kinds share account 218300, and one number should carry one title.
constexpr const char* officeAndComputers = "Matériel de bureau et matériel informatique";

// In the order of FixedAssetKind.
constexpr std::pair<const char*, const char*> assetAccounts[] = {
    {"218300", officeAndComputers},
    {"205000",
        "Concessions et droits similaires, brevets, licences, marques, procédés, solutions informatiques, "
        "droits et valeurs similaires"},
    {"218300", officeAndComputers},
    {"218400", "Mobilier"},
    {"218100", "Installations générales, agencements, aménagements divers"},
    {"218200", "Matériel de transport"},
    {"218000", "Autres immobilisations corporelles"},
};

// These titles serve several categories booked to the same account, for instance four on 646000. A
// number therefore does not lead back to a single key.
constexpr const char* smallEquipment = "Fournitures d'entretien et de petit équipement";
constexpr const char* movableRentals = "Locations mobilières";
constexpr const char* travel = "Voyages et déplacements";
constexpr const char* ownerContributions = "Cotisations sociales personnelles de l'exploitant";
constexpr const char* otherTaxes
    = "Autres impôts, taxes et versements assimilés (administrations des impôts)";

// In the order of ExpenseCategory.
constexpr std::pair<const char*, const char*> expenseAccounts[] = {
    {"651000",
        "Redevances pour concessions, brevets, licences, marques, procédés, solutions informatiques, droits "
        "et valeurs similaires"},
    {"606300", smallEquipment},
    {"618100", "Documentation générale"},
    {"613500", movableRentals},
    {"626000", "Frais postaux et de télécommunications"},
    {"625100", travel},
    {"625600", "Missions"},
    {"618500", "Frais de colloques, séminaires, conférences"},
    {"622600", "Honoraires"},
    {"627000", "Services bancaires et assimilés"},
    {"616000", "Primes d'assurances"},
    {"623000", "Publicité, publications, relations publiques"},
    {"606400", "Fournitures administratives"},
    {"635000", otherTaxes},
    {"628000", "Divers"},
    {"607000", "Achats de marchandises"},
    {"613200", "Locations immobilières"},
    {"613500", movableRentals},
    {"615000", "Entretien et réparation"},
    {"606300", smallEquipment},
    {"606100", "Fournitures non stockables (eau, énergie, etc.)"},
    {"625100", travel},
    {"625700", "Réceptions"},
    {"622700", "Frais d'actes et de contentieux"},
    {"628100", "Concours divers (cotisations)"},
    {"646000", ownerContributions},
    {"646000", ownerContributions},
    {"646000", ownerContributions},
    {"646000", ownerContributions},
    {"635110", "Contribution économique territoriale"},
    {"635000", otherTaxes},
    {"661000", "Charges d'intérêts"},
    {"445510", "TVA à décaisser"},
};

// The counts catch a row added or removed without its counterpart, but not two rows swapped. The
// 15 and 7 are repeated as offsets in ordinal(), which must change with them.
static_assert(std::size(fixedKeys) == 15);
static_assert(std::size(assetAccounts) == 7);
static_assert(std::size(expenseAccounts) == 33);

// Numbers are plain ASCII, but titles hold accented letters and must be read as UTF-8.
Account accountOf(const char* number, const char* title)
{
    return Account{QString::fromLatin1(number), QString::fromUtf8(title)};
}

} // namespace

// The enum's integer value becomes the payload, later used unchecked as a row index: a category
// inserted in the middle of the enum needs its row at the same place.
AccountKey AccountKey::of(ExpenseCategory category)
{
    return AccountKey(expense, int(category));
}

AccountKey AccountKey::of(FixedAssetKind kind)
{
    return AccountKey(asset, int(kind));
}

// Expenses and assets build their id from the enum's raw value, the other keys take theirs from
// the table, as in "expense." plus the raw value against "third.clients".
QString AccountKey::id() const
{
    switch (m_case) {
    case expense:
        return QStringLiteral("expense.") + rawValue(category());
    case asset:
        return QStringLiteral("asset.") + rawValue(assetKind());
    default:
        return QString::fromLatin1(fixedKeys[m_case - servicesSales].id);
    }
}

// The name shown for the key itself, which differs from the title of its account: bank reads
// "Banque" here and "Banques" in the table. An override does not change it.
QString AccountKey::label() const
{
    switch (m_case) {
    case expense:
        return tavolin::label(category());
    case asset:
        return L("Immobilisation : %1").arg(tavolin::label(assetKind()));
    case servicesSales:
        return L("Ventes de prestations de services");
    case goodsSales:
        return L("Ventes de marchandises");
    case clients:
        return L("Clients");
    case customerAdvances:
        return L("Clients – avances et acomptes reçus");
    case suppliers:
        return L("Fournisseurs");
    case assetSuppliers:
        return L("Fournisseurs d'immobilisations");
    case bank:
        return L("Banque");
    case cash:
        return L("Caisse (espèces)");
    case vatCollected:
        return L("TVA collectée");
    case vatDeductible:
        return L("TVA déductible sur biens et services");
    case vatDeductibleAssets:
        return L("TVA déductible sur immobilisations");
    case vatPayable:
        return L("TVA à décaisser");
    case owner:
        return L("Compte de l'exploitant");
    case exchangeLoss:
        return L("Pertes de change");
    case exchangeGain:
        return L("Gains de change");
    }
    // Reached only if the case holds a value outside the enum; with no default branch above, a
    // compiler can warn about a case left out.
    return {};
}

Account defaultAccount(ExpenseCategory category)
{
    const auto& [number, title] = expenseAccounts[int(category)];
    return accountOf(number, title);
}

Account AccountKey::defaultAccount() const
{
    switch (m_case) {
    case expense:
        return tavolin::defaultAccount(category());
    case asset:
        return accountOf(assetAccounts[m_payload].first, assetAccounts[m_payload].second);
    default:
        return accountOf(fixedKeys[m_case - servicesSales].number, fixedKeys[m_case - servicesSales].title);
    }
}

// Resolves the key to the account to book on: the override if it has a usable number, otherwise
// the default.
Account AccountKey::account(const QList<AccountOverride>& overrides) const
{
    // Spares building the id text when there is nothing to compare it with.
    if (overrides.isEmpty()) return defaultAccount();
    const QString key = id();
    for (const AccountOverride& entry : overrides) {
        if (entry.key != key) continue;
        // The first entry of the key decides, even when its number is unusable.
        const auto number = AccountNumber::normalized(entry.number);
        // An unusable number discards the whole entry, its label included, so a custom title never
        // ends up on the default number.
        if (!number) return defaultAccount();
        const QString label = trimmedWhitespace(entry.label);
        // A blank label means the default title, which is how settingAccount() stores an unchanged
        // one.
        return Account{*number, label.isEmpty() ? defaultAccount().label : label};
    }
    return defaultAccount();
}

// A dense index for arrays: fixed keys take 0 to 14, assets 15 to 21, expenses 22 onwards. The
// second expense category, payload 1, gives 15 + 7 + 1 = 23.
int AccountKey::ordinal() const
{
    switch (m_case) {
    case expense:
        return 15 + 7 + m_payload;
    case asset:
        return 15 + m_payload;
    default:
        return m_case - servicesSales;
    }
}

QList<AccountKey> AccountKey::allCases()
{
    QList<AccountKey> keys;
    for (int value = servicesSales; value <= exchangeGain; ++value)
        keys.append(AccountKey(Case(value)));
    for (FixedAssetKind kind : tavolin::allCases<FixedAssetKind>())
        keys.append(of(kind));
    for (ExpenseCategory category : tavolin::allCases<ExpenseCategory>()) {
        // A VAT payment is booked on the vatPayable key, already listed among the fixed ones. It
        // still has a table row and an ordinal, so an array indexed by ordinal cannot be sized
        // from this list.
        if (category != ExpenseCategory::vatPayment) keys.append(of(category));
    }
    return keys;
}

namespace AccountNumber {

// Drops whitespace anywhere in the text, then upper-cases it: " 411 abc" gives "411ABC". Empty
// text, more than 20 characters or anything but ASCII letters and digits gives none.
std::optional<QString> normalized(const QString& text)
{
    QString compact;
    compact.reserve(text.size());
    for (const QChar character : text) {
        if (!character.isSpace()) compact.append(character);
    }
    // Upper case first: "ß" becomes "SS" and passes, counted as two characters.
    compact = compact.toUpper();
    // Measured after upper-casing, which can lengthen the text.
    if (compact.isEmpty() || compact.size() > 20) return std::nullopt;
    for (const QChar character : std::as_const(compact)) {
        const char16_t unit = character.unicode();
        const bool asciiLetterOrDigit = (unit >= u'0' && unit <= u'9') || (unit >= u'A' && unit <= u'Z');
        if (!asciiLetterOrDigit) return std::nullopt;
    }
    return compact;
}

// Looks only at the first three characters, digits with the first from 1 to 7: "411ABC" passes,
// "801000" and "41" do not. It strips nothing, so a leading space fails.
bool isPlanNumber(const QString& number)
{
    if (number.size() < 3) return false;
    for (int i = 0; i < 3; ++i) {
        const char16_t unit = number.at(i).unicode();
        if (unit < u'0' || unit > u'9') return false;
    }
    return number.at(0) >= u'1' && number.at(0) <= u'7';
}

} // namespace AccountNumber

// Returns a new list in which the key has at most one entry, placed last; the list passed in is
// left as it was.
QList<AccountOverride> settingAccount(
    const QString& number, const QString& label, AccountKey key, const QList<AccountOverride>& overrides)
{
    const QString id = key.id();
    QList<AccountOverride> result;
    for (const AccountOverride& entry : overrides) {
        // Every entry of the key goes, duplicates included, since a leftover one would come first
        // and win in account().
        if (entry.key != id) result.append(entry);
    }
    const auto normalized = AccountNumber::normalized(number);
    // An empty or invalid number thus resets the key to its default.
    if (!normalized) return result;
    const QString title = trimmedWhitespace(label);
    const Account proposed = key.defaultAccount();
    // For the clients key, "411 000" with a blank label equals the default and adds nothing, while
    // "411100" with "Clients" is stored with an empty label.
    if (*normalized != proposed.number || (!title.isEmpty() && title != proposed.label))
        result.append(AccountOverride{id, *normalized, title == proposed.label ? QString() : title});
    return result;
}

} // namespace tavolin
