/*
 * Holds the bank tables and answers lookups on them by key, by typed text and by IBAN. Three
 * tables are built on first use and joined into one list, which the key and IBAN lookups scan from
 * the front; search and the filter by kind work on the list the caller passes. IBAN functions
 * first reduce their input to upper-case ASCII letters and digits, then read it by position.
 * Lookups that find nothing return null or an empty optional, so callers must test the result.
 */
#include "Accounting/Bank/FrenchBank.h"

#include "Accounting/Bank/BankText.h"
#include "Foundation/Localization.h"

namespace tavolin {

namespace {

QStringList bankCodes(std::initializer_list<const char*> list)
{
    QStringList result;
    for (const char* code : list)
        result.append(QString::fromLatin1(code));
    return result;
}

// The initializer is positional: these arguments fill the fields of FrenchBank in their declared
// order, so reordering the struct's fields means reordering them here too.
FrenchBank entry(const char* key, const char* name, FrenchBank::Kind kind, quint32 color,
    const char* monogram, QStringList bankCodes, const char* domain, QStringList aliases)
{
    return FrenchBank{QString::fromUtf8(key), QString::fromUtf8(name), kind, color,
        QString::fromUtf8(monogram), std::move(bankCodes), QString::fromUtf8(domain), std::move(aliases)};
}

// Reads UTF-8, where bankCodes reads Latin-1, because aliases hold accented letters such as
// "Sogé".
QStringList names(std::initializer_list<const char*> list)
{
    QStringList result;
    for (const char* name : list)
        result.append(QString::fromUtf8(name));
    return result;
}

// Accepts capitals only. That is enough because the callers pass text already upper-cased by
// normalizedIBAN; a lower-case letter would be refused.
bool isAsciiLetter(QChar character)
{
    return (character >= u'A' && character <= u'Z');
}

// Narrower than QChar::isDigit, which also accepts the digits of other scripts; the control key
// computation subtracts '0' and needs 0 to 9.
bool isAsciiDigit(QChar character)
{
    return character >= u'0' && character <= u'9';
}

} // namespace

const QList<FrenchBank>& FrenchBank::networkBanks()
{
    using enum Kind;
    // Built once, on the first call, and kept until the program ends. The order of the entries
    // matters: it is the order of the search results, and the first entry holding a code wins in
    // bankForIBAN.
    static const QList<FrenchBank> banks{
        entry("bnp-paribas", "BNP Paribas", network, 0x00915A, "BNP", bankCodes({"30004", "41329", "11498"}),
            "mabanque.bnpparibas", names({"BNP", "Paribas"})),
        entry("societe-generale", "Société Générale", network, 0xE2001A, "SG", bankCodes({"30003"}),
            "particuliers.sg.fr", names({"SG", "Sogé", "Crédit du Nord"})),
        entry("credit-agricole", "Crédit Agricole", network, 0x00877F, "CA",
            bankCodes({"30006", "11306", "17206", "17906", "13306", "14706", "18706", "16806", "14806",
                "19506", "17806", "11006", "11706", "12406", "12006", "12206", "12906", "12506", "14006",
                "13606", "13506", "14506", "16106", "19806", "16006", "16706", "10206", "11206", "16606",
                "18306", "18206", "19106", "16906", "19906", "18106", "17106", "13906", "13106", "19406",
                "14406"}),
            "credit-agricole.fr", names({"CA", "Pro by CA"})),
        entry("lcl", "LCL", network, 0x1A3F8F, "LCL", bankCodes({"30002"}), "lcl.fr",
            names({"Crédit Lyonnais"})),
        entry("banque-populaire", "Banque Populaire", network, 0x163F8A, "BP",
            bankCodes({"14707", "10907", "16807", "10807", "13807", "14607", "13507", "17807", "10207",
                "16607", "18707"}),
            "banquepopulaire.fr", names({"BP"})),
        entry("caisse-epargne", "Caisse d'Épargne", network, 0xD3001F, "CE",
            bankCodes({"11315", "13335", "14445", "18315", "18715", "12135", "13135", "13825", "13485",
                "15135", "16275", "17515", "14265", "14505", "11425"}),
            "caisse-epargne.fr", names({"CE", "CEPAC"})),
        entry("credit-mutuel", "Crédit Mutuel", network, 0x0061A8, "CM",
            bankCodes({"10278", "15589", "15489", "15519", "11899", "11808"}), "creditmutuel.fr",
            names({"CMB", "CMSO", "Arkéa", "BECM"})),
        entry("cic", "CIC", network, 0x0E7DC2, "CIC",
            bankCodes({"30066", "10096", "30087", "30047", "30027", "10057"}), "cic.fr",
            names({"Crédit industriel et commercial", "Lyonnaise de Banque"})),
        entry("banque-postale", "La Banque Postale", network, 0x123E8C, "LBP",
            bankCodes({"20041", "10011", "18873"}), "labanquepostale.fr",
            names({"Banque Postale", "LBP", "Ma French Bank"})),
        entry("bred", "BRED", network, 0x0D4C9E, "BRED", bankCodes({"10107"}), "bred.fr",
            names({"BRED Banque Populaire"})),
        entry("hsbc", "HSBC", network, 0xDB0011, "HSBC", bankCodes({"30056"}), "hsbc.fr",
            names({"HSBC Continental Europe"})),
        entry("ccf", "CCF", network, 0x0E2C66, "CCF", bankCodes({"18079"}), "ccf.fr", {}),
        entry("credit-cooperatif", "Crédit Coopératif", network, 0xD4262E, "CC", bankCodes({"42559"}),
            "credit-cooperatif.coop", {}),
        entry("palatine", "Banque Palatine", network, 0x24305E, "PAL", bankCodes({"40978"}), "palatine.fr",
            names({"Palatine"})),
        entry("casden", "CASDEN Banque Populaire", network, 0xA3195B, "CAS", bankCodes({"11307"}),
            "casden.fr", names({"CASDEN"})),
    };
    return banks;
}

const QList<FrenchBank>& FrenchBank::onlineBanks()
{
    using enum Kind;
    static const QList<FrenchBank> banks{
        entry("boursobank", "BoursoBank", online, 0xD0006F, "B", bankCodes({"40618"}), "boursobank.com",
            names({"Boursorama", "Bourso"})),
        entry("fortuneo", "Fortuneo", online, 0x5FA131, "F", bankCodes({"14518"}), "fortuneo.fr",
            names({"Arkéa Direct Bank"})),
        entry("hello-bank", "Hello bank!", online, 0x1C9AD6, "HB", {}, "hellobank.fr", names({"Hello bank"})),
        entry("monabanq", "Monabanq", online, 0x00949E, "M", bankCodes({"14690"}), "monabanq.com", {}),
        entry("bforbank", "BforBank", online, 0x40307F, "BF", bankCodes({"16218"}), "bforbank.com", {}),
    };
    return banks;
}

const QList<FrenchBank>& FrenchBank::neobanks()
{
    using enum Kind;
    static const QList<FrenchBank> banks{
        entry("qonto", "Qonto", neobank, 0x5246D6, "Q", bankCodes({"16958"}), "qonto.com", names({"Olinda"})),
        entry("shine", "Shine", neobank, 0x3B5BF0, "S", bankCodes({"17418"}), "shine.fr", {}),
        entry("memo-bank", "Memo Bank", neobank, 0x26365A, "MB", bankCodes({"17338"}), "memo.bank", {}),
        entry(
            "manager-one", "Manager.one", neobank, 0x2E5CF5, "M1", {}, "manager.one", names({"Manager one"})),
        entry("indy", "Indy", neobank, 0x5A4BDE, "I", {}, "indy.fr", {}),
        entry("nickel", "Nickel", neobank, 0xEE6A1F, "N", bankCodes({"16598"}), "nickel.eu",
            names({"Compte-Nickel"})),
        entry("revolut", "Revolut", neobank, 0x1E2638, "R", bankCodes({"28233", "17988"}), "revolut.com",
            names({"Revolut Business"})),
        entry("n26", "N26", neobank, 0x2A9B85, "N26", bankCodes({"20433"}), "n26.com", {}),
    };
    return banks;
}

// The joined list holds its own copies of the entries, and the pointers given by bank and
// bankForIBAN point into it. It is static, so they stay valid while the program runs and the
// caller must not delete them.
const QList<FrenchBank>& FrenchBank::all()
{
    static const QList<FrenchBank> banks = networkBanks() + onlineBanks() + neobanks();
    return banks;
}

QString FrenchBank::title(Kind kind)
{
    switch (kind) {
    case Kind::network:
        return L("Réseaux bancaires");
    case Kind::online:
        return L("Banques en ligne");
    case Kind::neobank:
        return L("Néobanques et comptes pros");
    }
    return {};
}

// The text form that kindFromRaw reads back. Changing one of these words makes a value written
// with the old word unreadable.
QString FrenchBank::rawValue(Kind kind)
{
    switch (kind) {
    case Kind::network:
        return QStringLiteral("network");
    case Kind::online:
        return QStringLiteral("online");
    case Kind::neobank:
        return QStringLiteral("neobank");
    }
    return {};
}

// Compares with the rawValue of each kind in allKinds, so a new kind must be added to both to be
// recognised. The match is exact: "Online" or an empty text gives no kind.
std::optional<FrenchBank::Kind> FrenchBank::kindFromRaw(const QString& raw)
{
    for (Kind kind : allKinds())
        if (rawValue(kind) == raw) return kind;
    return std::nullopt;
}

const FrenchBank* FrenchBank::bank(const QString& key)
{
    if (key.isEmpty()) return nullptr;
    for (const FrenchBank& bank : all())
        if (bank.key == key) return &bank;
    return nullptr;
}

QList<FrenchBank> FrenchBank::banks(Kind kind, const QList<FrenchBank>& among)
{
    QList<FrenchBank> result;
    for (const FrenchBank& bank : among)
        if (bank.kind == kind) result.append(bank);
    return result;
}

QString FrenchBank::searchKey(const QString& text)
{
    return BankText::lettersAndDigits(text);
}

// Returns copies in the order of the given list. Name and aliases are tried first, anywhere in
// their key: "epargne" is found inside "caissedepargne". Codes come last and must begin with the
// query: "3000" over the whole directory gives BNP Paribas, Société Générale, Crédit Agricole and
// LCL.
QList<FrenchBank> FrenchBank::search(const QString& query, const QList<FrenchBank>& among)
{
    const QString wanted = searchKey(query);
    // An empty key would be contained in every name anyway; a query of punctuation alone, such as
    // "-", also ends here.
    if (wanted.isEmpty()) return among;
    bool digitsOnly = true;
    for (const QChar character : wanted)
        if (!character.isDigit()) digitsOnly = false;
    QList<FrenchBank> result;
    for (const FrenchBank& bank : among) {
        bool matches = searchKey(bank.name).contains(wanted);
        for (qsizetype index = 0; !matches && index < bank.aliases.size(); ++index)
            matches = searchKey(bank.aliases[index]).contains(wanted);
        // Skipped once the name or an alias has matched, so a bank enters the result once at most.
        for (qsizetype index = 0; !matches && digitsOnly && index < bank.codes.size(); ++index)
            matches = bank.codes[index].startsWith(wanted);
        if (matches) result.append(bank);
    }
    return result;
}

// Lets an IBAN be typed or pasted with separators: "fr76 3000-4" becomes "FR7630004". Characters
// are dropped silently, so the length must be checked on the result, not on the input.
QString FrenchBank::normalizedIBAN(const QString& text)
{
    const QString upper = text.toUpper();
    QString result;
    result.reserve(upper.size());
    for (const QChar character : upper)
        if (isAsciiLetter(character) || isAsciiDigit(character)) result.append(character);
    return result;
}

// Needs only the beginning of the IBAN and does not check its control key, so a bank can be
// recognised while the number is still being typed.
std::optional<QString> FrenchBank::bankCode(const QString& iban)
{
    const QString normalized = normalizedIBAN(iban);
    // Two country letters, two check digits and five code digits: "FR7630004" is the shortest text
    // that holds a full code, here "30004".
    if (normalized.size() < 9) return std::nullopt;
    const QString country = normalized.left(2);
    if (country != u"FR" && country != u"MC") return std::nullopt;
    const QString code = normalized.mid(4, 5);
    for (const QChar character : code)
        if (!isAsciiDigit(character)) return std::nullopt;
    return code;
}

// Gives null for an IBAN of another country, one too short, or a code absent from the directory.
// Entries listed without codes, such as Hello bank!, can't be found this way.
const FrenchBank* FrenchBank::bankForIBAN(const QString& iban)
{
    const auto code = bankCode(iban);
    if (!code) return nullptr;
    for (const FrenchBank& bank : all())
        if (bank.codes.contains(*code)) return &bank;
    return nullptr;
}

// Tells whether the number is well formed and its control key agrees; it does not need the bank to
// be in the directory.
bool FrenchBank::isValidIBAN(const QString& iban)
{
    const QString normalized = normalizedIBAN(iban);
    // Must come before the reads by position below, which would run past the end of a shorter
    // text.
    if (normalized.size() < 15 || normalized.size() > 34) return false;
    if (!isAsciiLetter(normalized[0]) || !isAsciiLetter(normalized[1])) return false;
    if (!isAsciiDigit(normalized[2]) || !isAsciiDigit(normalized[3])) return false;
    const QString country = normalized.left(2);
    if ((country == u"FR" || country == u"MC") && normalized.size() != 27) return false;
    // The control key is computed with the country and check digits moved to the end.
    const QString rearranged = normalized.mid(4) + normalized.left(4);
    int remainder = 0;
    for (const QChar character : rearranged) {
        if (isAsciiDigit(character)) {
            // The number is far too long for an integer, so the remainder is carried digit by
            // digit. It stays below 97, so each step stays below 970.
            remainder = (remainder * 10 + (character.unicode() - u'0')) % 97;
        } else {
            // A letter counts as a two-digit number, A being 10 and Z 35, and its digits are fed
            // in one after the other. From a remainder of 0, F (15) gives 1 then 15, and R (27)
            // gives 152 mod 97 = 55 then 557 mod 97 = 72, the same as 1527 mod 97.
            const int value = character.unicode() - u'A' + 10;
            remainder = (remainder * 10 + value / 10) % 97;
            remainder = (remainder * 10 + value % 10) % 97;
        }
    }
    return remainder == 1;
}

} // namespace tavolin
