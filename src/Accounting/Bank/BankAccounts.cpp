/*
 * Decides how bank accounts are named, matched, drawn and ranked. Account names are compared
 * through `accountNameKey`, which `accountNames` uses to drop duplicates and `profile` to find an
 * account. `badge` picks the picture of a profile, from its logo down to initials made by
 * `bankMonogram` and coloured by `bankMonogramColor`. That choice also drives `isOrderedBefore`,
 * and so which profile `preferred` returns when several fit: a change to `badge` can change the
 * profile selected.
 */
#include "Accounting/Bank/BankAccounts.h"

#include "Accounting/Bank/BankText.h"
#include "Accounting/Bank/FrenchBank.h"
#include "Foundation/Coding.h"
#include "Foundation/Trimming.h"
#include "Model/BankAccountProfile.h"

#include <QCollator>
#include <QSet>
#include <algorithm>

namespace tavolin {

namespace {

// Both the straight and the typographic apostrophe split words, so an elided article comes out as
// a lone "l" or "d", which the stop words then remove.
bool isWordBreak(QChar character)
{
    return character.isSpace() || character == u'-' || character == u'\'' || character == QChar(0x2019);
}

const QStringList& stopWords()
{
    static const QStringList words{QStringLiteral("de"), QStringLiteral("du"), QStringLiteral("des"),
        QStringLiteral("la"), QStringLiteral("le"), QStringLiteral("les"), QStringLiteral("l"),
        QStringLiteral("d"), QStringLiteral("et"), QStringLiteral("en"), QStringLiteral("the"),
        QStringLiteral("of"), QStringLiteral("and"), QStringLiteral("&")};
    return words;
}

QString firstLetterOrDigit(const QString& word)
{
    // Goes by code point and not by `QChar`, so a letter stored as a surrogate pair isn't cut in
    // half. Gives an empty text if the word has neither letter nor digit.
    for (const char32_t code : word.toUcs4())
        if (QChar::isLetterOrNumber(code)) return QString::fromUcs4(&code, 1);
    return {};
}

} // namespace

QString rawValue(BankLogoOrigin origin)
{
    switch (origin) {
    case BankLogoOrigin::automatic:
        // The automatic origin is stored as an empty text, and `bankLogoOrigin` reads any text it
        // doesn't know back as automatic.
        return {};
    case BankLogoOrigin::site:
        return QStringLiteral("site");
    case BankLogoOrigin::imported:
        return QStringLiteral("imported");
    case BankLogoOrigin::monogram:
        return QStringLiteral("monogram");
    }
    return {};
}

BankLogoOrigin bankLogoOrigin(const QString& raw)
{
    for (BankLogoOrigin origin : {BankLogoOrigin::site, BankLogoOrigin::imported, BankLogoOrigin::monogram})
        if (raw == rawValue(origin)) return origin;
    return BankLogoOrigin::automatic;
}

bool BankBadge::operator==(const BankBadge& other) const
{
    // Only the fields that the kind uses are compared; values left in the others don't make two
    // badges differ.
    if (kind != other.kind) return false;
    switch (kind) {
    case Kind::logo:
        return logo == other.logo;
    case Kind::monogram:
        return text == other.text && colorHex == other.colorHex;
    case Kind::unknown:
        return true;
    }
    return false;
}

QString accountNameKey(const QString& name)
{
    // Two spellings with the same key count as one account. This is for comparing only: lists show
    // the name as typed, trimmed.
    return BankText::folded(trimmedWhitespace(name));
}

QString bankMonogram(const QString& name)
{
    // Takes the initials of the first two words that aren't stop words: "Caisse de la Mer" gives
    // "CM", and "l'Atelier" gives "A". The result is empty when those words hold no letter or
    // digit, which callers must handle.
    QStringList words;
    QString word;
    for (const QChar character : name) {
        if (isWordBreak(character)) {
            if (!word.isEmpty()) words.append(word);
            word.clear();
        } else {
            word.append(character);
        }
    }
    if (!word.isEmpty()) words.append(word);
    QStringList significant;
    for (const QString& candidate : words)
        if (!stopWords().contains(candidate.toLower())) significant.append(candidate);
    // A name made only of stop words keeps them all, so "Le La" still gives "LL".
    if (significant.isEmpty()) significant = words;
    QString monogram;
    for (qsizetype index = 0; index < std::min<qsizetype>(2, significant.size()); ++index)
        monogram += firstLetterOrDigit(significant[index]);
    return monogram.toUpper();
}

quint32 bankMonogramColor(const QString& name)
{
    const QString key = FrenchBank::searchKey(name);
    // A name with nothing to search by gets a fixed colour.
    if (key.isEmpty()) return bankMonogramPalette[7];
    // The 32-bit FNV-1a hash of the key's UTF-8 bytes. It depends on nothing else, so a name keeps
    // its colour from one run to the next; changing the constants, the key or the palette order
    // would recolour existing accounts.
    quint32 hash = 0x811C9DC5u;
    for (const char byte : key.toUtf8()) {
        // The cast to `quint8` comes first because `char` may be signed: a byte above 0x7F would
        // otherwise be sign-extended and give another colour on some platforms.
        hash ^= quint32(quint8(byte));
        hash *= 16777619u;
    }
    // The remainder runs from 0 to 8, so the palette needs at least nine entries.
    return bankMonogramPalette[hash % 9];
}

std::optional<QString> siteIconDomain(const QString& bankKey, BankLogoOrigin origin, bool allowed)
{
    // An imported picture or a chosen monogram has no use for a site icon, so no domain is given
    // even when `allowed` is true.
    if (origin != BankLogoOrigin::automatic && origin != BankLogoOrigin::site) return std::nullopt;
    if (!allowed) return std::nullopt;
    const FrenchBank* bank = FrenchBank::bank(bankKey);
    if (!bank || bank->domain.isEmpty()) return std::nullopt;
    return bank->domain;
}

QStringList accountNames(const QStringList& first, const QStringList& second, const QString& including)
{
    QSet<QString> seen;
    QList<QPair<QString, QString>> kept; // folded for the order, then the name shown
    // The first spelling met wins, so names of `first` take precedence over `second`, and
    // `including` adds an entry only if no equivalent name is there. Blank names are dropped.
    const auto take = [&](const QString& name) {
        const QString trimmed = trimmedWhitespace(name);
        const QString key = accountNameKey(trimmed);
        if (key.isEmpty() || seen.contains(key)) return;
        seen.insert(key);
        kept.append({key, trimmed});
    };
    for (const QString& name : first)
        take(name);
    for (const QString& name : second)
        take(name);
    take(including);
    QCollator collator(QLocale(QStringLiteral("fr_FR")));
    // Sorts on the folded key with French collation, not on the name shown.
    std::stable_sort(kept.begin(), kept.end(),
        [&](const auto& a, const auto& b) { return collator.compare(a.first, b.first) < 0; });
    QStringList names;
    for (const auto& entry : kept)
        names.append(entry.second);
    return names;
}

namespace BankProfiles {

QString bankDisplayName(const BankAccountProfile& profile)
{
    // A known bank wins over the typed name; the result is empty when there is neither.
    if (const FrenchBank* bank = FrenchBank::bank(profile.bankKey())) return bank->name;
    return trimmedWhitespace(profile.customBankName());
}

BankLogoOrigin logoOrigin(const BankAccountProfile& profile)
{
    return bankLogoOrigin(profile.logoOriginRaw());
}

void setLogoOrigin(BankAccountProfile& profile, BankLogoOrigin origin)
{
    profile.setLogoOriginRaw(rawValue(origin));
}

BankBadge badge(const BankAccountProfile& profile)
{
    const std::optional<QByteArray> logo = profile.logoData();
    // Choosing the monogram hides a stored logo without deleting it. An empty logo counts as none.
    if (logo && !logo->isEmpty() && logoOrigin(profile) != BankLogoOrigin::monogram)
        return BankBadge::logoOf(*logo);
    if (const FrenchBank* bank = FrenchBank::bank(profile.bankKey()))
        return BankBadge::monogramOf(bank->monogram, bank->colorHex);
    const QString typed = trimmedWhitespace(profile.customBankName());
    if (!typed.isEmpty()) {
        const QString monogram = bankMonogram(typed);
        // A typed name without usable initials falls through to the unknown badge instead of
        // showing an empty one.
        if (!monogram.isEmpty()) return BankBadge::monogramOf(monogram, bankMonogramColor(typed));
    }
    return BankBadge::unknown();
}

void selectBank(BankAccountProfile& profile, const QString& key, const QString& customName)
{
    // Selecting the same bank again must leave the logo alone, as the lines below erase it.
    if (key == profile.bankKey() && customName == profile.customBankName()) return;
    profile.setBankKey(key);
    // The typed name is kept only when no listed bank is chosen, so the two never compete.
    profile.setCustomBankName(key.isEmpty() ? customName : QString());
    // The stored logo belonged to the previous bank; the origin goes back to automatic with it, or
    // an earlier choice of monogram would carry over to the new bank.
    profile.setLogoData(std::nullopt);
    setLogoOrigin(profile, BankLogoOrigin::automatic);
}

bool isBlank(const BankAccountProfile& profile)
{
    // The account's own name and its company flag aren't looked at: a named profile with no bank,
    // IBAN or logo is still blank.
    return profile.bankKey().isEmpty() && BankText::trimmedBlanks(profile.customBankName()).isEmpty()
        && profile.iban().isEmpty() && !profile.logoData();
}

bool isOrderedBefore(const BankAccountProfile& a, const BankAccountProfile& b)
{
    // Profiles with a recognisable badge come first, then the oldest. The id settles equal dates,
    // so the choice among distinct profiles doesn't depend on the order of the list.
    const int aUnknown = badge(a).isUnknown() ? 1 : 0;
    const int bUnknown = badge(b).isUnknown() ? 1 : 0;
    if (aUnknown != bUnknown) return aUnknown < bUnknown;
    if (a.createdAt() != b.createdAt()) return a.createdAt() < b.createdAt();
    return Coding::uuidText(a.id()) < Coding::uuidText(b.id());
}

BankAccountProfile* preferred(const QList<BankAccountProfile*>& profiles)
{
    // A single pass for the smallest in that order. Returns one of the pointers given, or null for
    // an empty list.
    BankAccountProfile* best = nullptr;
    for (BankAccountProfile* profile : profiles)
        if (!best || isOrderedBefore(*profile, *best)) best = profile;
    return best;
}

BankAccountProfile* companyProfile(const QList<BankAccountProfile*>& profiles)
{
    QList<BankAccountProfile*> company;
    for (BankAccountProfile* profile : profiles)
        if (profile->isCompanyAccount()) company.append(profile);
    return preferred(company);
}

BankAccountProfile* profile(const QString& accountName, const QList<BankAccountProfile*>& profiles)
{
    const QString key = accountNameKey(accountName);
    // Without this, a blank name would match any profile whose own name is blank.
    if (key.isEmpty()) return nullptr;
    QList<BankAccountProfile*> named;
    for (BankAccountProfile* candidate : profiles)
        if (!candidate->isCompanyAccount() && accountNameKey(candidate->accountName()) == key)
            named.append(candidate);
    return preferred(named);
}

} // namespace BankProfiles

} // namespace tavolin
