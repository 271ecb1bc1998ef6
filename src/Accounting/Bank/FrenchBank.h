// The built-in directory of banks that operate in France, with the IBAN helpers that recognise a
// bank from its code and check an IBAN's control key.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace tavolin {

struct FrenchBank {
    enum class Kind { network, online, neobank };

    QString key; // stored in profiles: never changes once in use
    QString name;
    Kind kind = Kind::network;
    quint32 colorHex = 0; // 0xRRGGBB
    QString monogram;
    QStringList codes; // the five-digit bank codes of French IBANs
    QString domain; // the public web domain, whose icon may be fetched
    QStringList aliases;

    bool operator==(const FrenchBank&) const = default;

    static const QList<FrenchBank>& networkBanks();
    static const QList<FrenchBank>& onlineBanks();
    static const QList<FrenchBank>& neobanks();
    // The three tables in that order.
    static const QList<FrenchBank>& all();
    static QList<Kind> allKinds() { return {Kind::network, Kind::online, Kind::neobank}; }
    static QString title(Kind kind);
    static QString rawValue(Kind kind);
    static std::optional<Kind> kindFromRaw(const QString& raw);

    // The entry of that exact key; none for an empty or unknown key.
    static const FrenchBank* bank(const QString& key);
    static QList<FrenchBank> banks(Kind kind, const QList<FrenchBank>& among);
    // The banks whose name or an alias holds the query (compared by search key), or, for a query of
    // digits only, one of whose codes begins with it; the whole list for an empty key.
    static QList<FrenchBank> search(const QString& query, const QList<FrenchBank>& among);
    static QString searchKey(const QString& text);

    // Upper-cased, ASCII letters and digits only.
    static QString normalizedIBAN(const QString& text);
    // The five digits after the check digits of a French or Monegasque IBAN.
    static std::optional<QString> bankCode(const QString& iban);
    static const FrenchBank* bankForIBAN(const QString& iban);
    // ISO 13616: 15 to 34 characters (27 for FR and MC), country letters, check digits, mod 97 = 1.
    static bool isValidIBAN(const QString& iban);
};

} // namespace tavolin
