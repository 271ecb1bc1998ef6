// Bank accounts as the bank screens draw and compare them: the bank of a profile, its badge (logo,
// coloured monogram or placeholder) and where its logo came from, the order in which profiles are
// preferred, and account names compared by key.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace tavolin {

class BankAccountProfile;

// Where a profile's stored logo came from; the raw value is what the profile keeps.
enum class BankLogoOrigin { automatic, site, imported, monogram };
QString rawValue(BankLogoOrigin origin);
BankLogoOrigin bankLogoOrigin(const QString& raw); // automatic for any other text

// How an account is drawn.
struct BankBadge {
    enum class Kind { logo, monogram, unknown };
    Kind kind = Kind::unknown;
    QByteArray logo; // image bytes of a logo
    QString text; // the monogram's one to four characters
    quint32 colorHex = 0; // the monogram's tile, 0xRRGGBB

    static BankBadge logoOf(const QByteArray& data) { return {Kind::logo, data, {}, 0}; }
    static BankBadge monogramOf(const QString& text, quint32 color)
    {
        return {Kind::monogram, {}, text, color};
    }
    static BankBadge unknown() { return {}; }
    bool isUnknown() const { return kind == Kind::unknown; }
    bool operator==(const BankBadge& other) const;
};

// The nine colours a freely typed bank name can receive: the palette's, in its order.
inline constexpr quint32 bankMonogramPalette[9]
    = {0x5C54D9, 0x945CEB, 0x3385F5, 0x1AA8AD, 0x29B36B, 0xFA942E, 0xEB4752, 0xEB529E, 0x5C6E8C};

// Two account names denote one account when their keys are equal: trimmed, case and accents folded.
QString accountNameKey(const QString& name);
// The first letters of the first two significant words, upper-cased: "Crédit du Nord" gives "CN".
QString bankMonogram(const QString& name);
// The same name always gets the same colour, whatever its case, accents or punctuation.
quint32 bankMonogramColor(const QString& name);
// The web domain whose icon may be fetched: a directory bank's, while the origin allows it.
std::optional<QString> siteIconDomain(const QString& bankKey, BankLogoOrigin origin, bool allowed);
// The distinct names of the lists and of `including`, trimmed, the first spelling of each key kept,
// sorted as a French reader would ignoring case and accents.
QStringList accountNames(const QStringList& first, const QStringList& second, const QString& including);

namespace BankProfiles {

// The directory bank's name, else the typed name trimmed.
QString bankDisplayName(const BankAccountProfile& profile);
BankLogoOrigin logoOrigin(const BankAccountProfile& profile);
void setLogoOrigin(BankAccountProfile& profile, BankLogoOrigin origin);
BankBadge badge(const BankAccountProfile& profile);
// Any change of bank forgets the logo and its origin.
void selectBank(BankAccountProfile& profile, const QString& key, const QString& customName);
// No bank, no typed name (blanks aside), no IBAN and no logo; the account name does not count.
bool isBlank(const BankAccountProfile& profile);
// Profiles with a badge first, then the older, then the smaller identifier text.
bool isOrderedBefore(const BankAccountProfile& a, const BankAccountProfile& b);
BankAccountProfile* preferred(const QList<BankAccountProfile*>& profiles);
BankAccountProfile* companyProfile(const QList<BankAccountProfile*>& profiles);
// The preferred profile of that account, never the company's own.
BankAccountProfile* profile(const QString& accountName, const QList<BankAccountProfile*>& profiles);

} // namespace BankProfiles

} // namespace tavolin
