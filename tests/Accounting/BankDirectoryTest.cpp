/*
 * Pins down the fixed directory of French banks and the pure functions around it: search, IBAN
 * reading and checking, monograms, account names, and the badge and preferred profile worked out
 * from stored bank details. Tables of inputs run through one loop per topic, with a trace naming
 * the failing row. The profile tests instead change one object step by step, so each expectation
 * there depends on the calls before it and their order matters. Nothing here touches the network
 * or a store.
 */
#include "Accounting/Bank/BankAccounts.h"
#include "Accounting/Bank/FrenchBank.h"
#include "Model/BankAccountProfile.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace tavolin;

namespace {

// Keeps the order of the banks, so comparing with an expected list checks the ranking of a search
// as well as its content.
QStringList names(const QList<FrenchBank>& banks)
{
    QStringList result;
    for (const FrenchBank& bank : banks)
        result.append(bank.name);
    return result;
}

// Decodes the literals as UTF-8, without which accented names would not compare equal to the
// directory's.
QStringList list(std::initializer_list<const char*> items)
{
    QStringList result;
    for (const char* item : items)
        result.append(QString::fromUtf8(item));
    return result;
}

} // namespace

TEST(FrenchBank, TheDirectoryAndItsLookups)
{
    // The three kinds share out the whole directory: 15 + 5 + 8 = 28. A bank added to one kind
    // changes two of these counts.
    EXPECT_EQ(FrenchBank::all().size(), 28);
    EXPECT_EQ(FrenchBank::networkBanks().size(), 15);
    EXPECT_EQ(FrenchBank::onlineBanks().size(), 5);
    EXPECT_EQ(FrenchBank::neobanks().size(), 8);
    EXPECT_EQ(FrenchBank::all().first().key, QStringLiteral("bnp-paribas"));
    EXPECT_EQ(FrenchBank::all().last().key, QStringLiteral("n26"));
    // The set spans all banks, not one at a time: a code listed twice, even under two banks,
    // fails, since a code read from an IBAN must lead to a single bank. The total of 103 also
    // catches a code dropped by mistake.
    qsizetype codes = 0;
    QSet<QString> seen;
    for (const FrenchBank& bank : FrenchBank::all()) {
        codes += bank.codes.size();
        EXPECT_FALSE(bank.domain.isEmpty()) << qPrintable(bank.key);
        for (const QString& code : bank.codes) {
            EXPECT_FALSE(seen.contains(code)) << qPrintable(code);
            seen.insert(code);
        }
    }
    EXPECT_EQ(codes, 103);
    // An empty key finds nothing, and keys are matched with their exact case.
    EXPECT_FALSE(FrenchBank::bank(QString()));
    EXPECT_FALSE(FrenchBank::bank(QStringLiteral("BNP-PARIBAS")));
    EXPECT_EQ(FrenchBank::bank(QStringLiteral("casden"))->name, QStringLiteral("CASDEN Banque Populaire"));
    EXPECT_EQ(FrenchBank::banks(FrenchBank::Kind::online, FrenchBank::all()).size(), 5);
    EXPECT_EQ(FrenchBank::title(FrenchBank::Kind::neobank), QStringLiteral("Néobanques et comptes pros"));
}

TEST(FrenchBank, SearchByNameAliasOrCode)
{
    // Queries match without accents, case or punctuation. Digits match the start of a bank code,
    // with spaces ignored, so "3000 4" narrows the six results of "300" to one. A query mixing a
    // name and a code, as in the last row, finds nothing. The expected lists are in result order.
    const struct {
        const char* query;
        QStringList found;
    } cases[] = {
        {"societe", list({"Société Générale"})},
        {"credit du nord", list({"Société Générale"})},
        {"caisse d epargne", list({"Caisse d'Épargne"})},
        {"arkea", list({"Crédit Mutuel", "Fortuneo"})},
        {"boursorama", list({"BoursoBank"})},
        {"300", list({"BNP Paribas", "Société Générale", "Crédit Agricole", "LCL", "CIC", "HSBC"})},
        {"3000 4", list({"BNP Paribas"})},
        {"26", list({"N26"})},
        {"bp", list({"Banque Populaire", "La Banque Postale"})},
        {"hello-bank", list({"Hello bank!"})},
        {"bnp 300", {}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.query);
        EXPECT_EQ(names(FrenchBank::search(QString::fromUtf8(each.query), FrenchBank::all())), each.found);
    }
    // A query with only spaces and an apostrophe has nothing left to look for and gives the whole
    // directory, not an empty result.
    EXPECT_EQ(FrenchBank::search(QStringLiteral(" ' "), FrenchBank::all()).size(), 28);
    EXPECT_EQ(FrenchBank::searchKey(QStringLiteral("Manager.one")), QStringLiteral("managerone"));
}

TEST(FrenchBank, IBANsNormalisedRecognisedAndChecked)
{
    // Spaces, hyphens, dots, tabs and line breaks are dropped and letters become capitals. The
    // expected text is split in two literals but is one string.
    EXPECT_EQ(FrenchBank::normalizedIBAN(QStringLiteral("fr76 3000-4000.03\t12\n34")),
        QStringLiteral("FR76300040000312"
                       "34"));
    EXPECT_EQ(FrenchBank::normalizedIBAN(QStringLiteral(" -. ")), QString());
    // The bank code is the five digits after the country and the check digits: FR76 then 30004.
    EXPECT_EQ(
        FrenchBank::bankCode(QStringLiteral("fr76 3000 4000 0312 3456 7890 143")), QStringLiteral("30004"));
    EXPECT_EQ(FrenchBank::bankCode(QStringLiteral("FR00 3000 4")),
        QStringLiteral("30004")); // check digits unchecked
    // Only four digits follow the check digits here, one short of a code. The next two fail for
    // another country and for a letter inside the five characters, "300A4".
    EXPECT_FALSE(FrenchBank::bankCode(QStringLiteral("FR763000")));
    EXPECT_FALSE(FrenchBank::bankCode(QStringLiteral("DE89370400440532013000")));
    EXPECT_FALSE(FrenchBank::bankCode(QStringLiteral("FR76300A4000")));
    EXPECT_EQ(FrenchBank::bankForIBAN(QStringLiteral("FR5817906000000000000000012"))->key,
        QStringLiteral("credit-agricole"));
    // A well-formed code, 99999, that no bank of the directory holds gives no bank rather than a
    // nearest match.
    EXPECT_FALSE(FrenchBank::bankForIBAN(QStringLiteral("FR8999999000011234567890112")));
    EXPECT_EQ(FrenchBank::bankForIBAN(QStringLiteral("MC58 1122 2000 0101 2345 6789 030")), nullptr);

    // The standard check moves the first four characters to the end, turns letters into numbers (A
    // is 10) and wants a remainder of 1 modulo 97. Raising the last digit from 143 to 144 adds
    // 1,000,000, which is 27 modulo 97, so the remainder becomes 28 and the IBAN is refused.
    // French and Monaco numbers must also have exactly 27 characters, and the first two must be
    // letters followed by two digits.
    const struct {
        const char* iban;
        bool valid;
    } cases[] = {
        {"FR7630004000031234567890143", true},
        {"fr76 3000 4000 0312 3456 7890 143", true},
        {"FR763000400003123456789014", false}, // 26 characters
        {"FR76300040000312345678901430", false}, // 28
        {"FR7630004000031234567890144", false}, // one digit changed
        {"MC5811222000010123456789030", true},
        {"MC581122200001012345678903", false},
        {"DE89370400440532013000", true},
        {"DE89370400440532013001", false},
        {"D189370400440532013000", false},
        {"DEX9370400440532013000", false},
        {"DE8937040044053", false}, // 14 after the country... 15 characters with a wrong key
        {"AB12345678901", false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.iban);
        EXPECT_EQ(FrenchBank::isValidIBAN(QString::fromUtf8(each.iban)), each.valid);
    }
    // Fails twice over: no country letters, and one character beyond the 34 an IBAN may have.
    EXPECT_FALSE(FrenchBank::isValidIBAN(QString(35, u'1')));
}

TEST(BankAccounts, MonogramsColoursAndNames)
{
    // Small words are skipped, so "La Banque" gives B, unless nothing else remains: "de la" gives
    // DL. An apostrophe separates words, which is why the l of "l'Ouest" is skipped and its O
    // kept. Accents stay on the capitals, and a name without letters gives an empty monogram.
    const struct {
        const char* name;
        const char* monogram;
    } monograms[] = {{"Crédit du Nord", "CN"}, {"La Banque", "B"}, {"de la", "DL"}, {"éco banque", "ÉB"},
        {"&", ""}, {"--", ""}, {"Banque de l'Ouest", "BO"}};
    for (const auto& each : monograms) {
        SCOPED_TRACE(each.name);
        EXPECT_EQ(bankMonogram(QString::fromUtf8(each.name)), QString::fromUtf8(each.monogram));
    }
    // Case and dots do not change the colour, so three spellings of one name look alike. Even a
    // name with no letters gets a colour.
    EXPECT_EQ(bankMonogramColor(QStringLiteral("ABC")), 0x5C6E8Cu);
    EXPECT_EQ(bankMonogramColor(QStringLiteral("abc")), 0x5C6E8Cu);
    EXPECT_EQ(bankMonogramColor(QStringLiteral("A.B.C")), 0x5C6E8Cu);
    EXPECT_EQ(bankMonogramColor(QStringLiteral("&")), 0xEB529Eu);

    // "Pro" and "PRO" are one account and the first list's spelling wins. "perso " loses its
    // space, the default name is present though neither list has it, and the order ignores case
    // and accents.
    EXPECT_EQ(accountNames(
                  list({"Pro", "perso "}), list({"PRO", "Épargne"}), QStringLiteral("Compte professionnel")),
        list({"Compte professionnel", "Épargne", "perso", "Pro"}));
    EXPECT_EQ(accountNameKey(QStringLiteral("  Compte Société Générale ")),
        QStringLiteral("compte societe generale"));
    // Stored text is matched exactly: capitals or an unknown word fall back to automatic instead
    // of failing.
    EXPECT_EQ(bankLogoOrigin(QStringLiteral("SITE")), BankLogoOrigin::automatic);
    EXPECT_EQ(bankLogoOrigin(QStringLiteral("logo")), BankLogoOrigin::automatic);
    EXPECT_EQ(bankLogoOrigin(QStringLiteral("imported")), BankLogoOrigin::imported);
}

TEST(BankAccounts, BadgesFollowTheBankTheLogoAndItsOrigin)
{
    BankAccountProfile profile(QStringLiteral("Compte BNP"));
    // A profile with only its account name still counts as blank; what matters is the bank
    // details.
    EXPECT_TRUE(BankProfiles::isBlank(profile));
    EXPECT_EQ(BankProfiles::badge(profile), BankBadge::unknown());
    BankProfiles::selectBank(profile, QStringLiteral("bnp-paribas"), QString());
    // Not a decodable image: the badge hands the bytes over as they are, without reading them.
    const QByteArray logo("\x89PNG logo");
    profile.setLogoData(logo);
    BankProfiles::setLogoOrigin(profile, BankLogoOrigin::site);
    EXPECT_EQ(BankProfiles::badge(profile), BankBadge::logoOf(logo));
    // The chosen monogram wins over a logo that is still stored.
    BankProfiles::setLogoOrigin(profile, BankLogoOrigin::monogram);
    EXPECT_EQ(BankProfiles::badge(profile), BankBadge::monogramOf(QStringLiteral("BNP"), 0x00915A));
    // Empty data counts as no logo, so the badge falls back to the monogram even though the origin
    // says site.
    profile.setLogoData(QByteArray());
    BankProfiles::setLogoOrigin(profile, BankLogoOrigin::site);
    EXPECT_EQ(BankProfiles::badge(profile), BankBadge::monogramOf(QStringLiteral("BNP"), 0x00915A));

    // The same bank again keeps the logo; another bank forgets it.
    profile.setLogoData(logo);
    BankProfiles::selectBank(profile, QStringLiteral("bnp-paribas"), QString());
    EXPECT_EQ(profile.logoData(), logo);
    // For a bank of the directory the typed name is not kept, hence the null custom name below.
    BankProfiles::selectBank(profile, QStringLiteral("lcl"), QStringLiteral("ignored"));
    EXPECT_EQ(profile.customBankName(), QString());
    EXPECT_FALSE(profile.logoData());
    EXPECT_EQ(BankProfiles::logoOrigin(profile), BankLogoOrigin::automatic);

    // A key the directory does not know falls back to the typed name, trimmed.
    BankAccountProfile typed;
    typed.setBankKey(QStringLiteral("banque-inconnue"));
    typed.setCustomBankName(QStringLiteral("  Banque de l'Ouest "));
    EXPECT_EQ(BankProfiles::bankDisplayName(typed), QStringLiteral("Banque de l'Ouest"));
    EXPECT_EQ(BankProfiles::badge(typed).text, QStringLiteral("BO"));
    typed.setBankKey(QString());
    typed.setCustomBankName(QStringLiteral(" \t "));
    EXPECT_TRUE(BankProfiles::isBlank(typed));
    // Unlike the typed name, an IBAN of one space is enough to make the profile not blank.
    typed.setIban(QStringLiteral(" "));
    EXPECT_FALSE(BankProfiles::isBlank(typed));
    typed.setCustomBankName(QStringLiteral("&"));
    EXPECT_EQ(BankProfiles::badge(typed), BankBadge::unknown());

    // A domain comes back only when downloads are allowed, the bank is known and the origin is
    // automatic or site. An imported logo or a chosen monogram leaves nothing to download.
    EXPECT_EQ(
        siteIconDomain(QStringLiteral("lcl"), BankLogoOrigin::automatic, true), QStringLiteral("lcl.fr"));
    EXPECT_EQ(siteIconDomain(QStringLiteral("lcl"), BankLogoOrigin::site, true), QStringLiteral("lcl.fr"));
    EXPECT_FALSE(siteIconDomain(QStringLiteral("lcl"), BankLogoOrigin::imported, true));
    EXPECT_FALSE(siteIconDomain(QStringLiteral("lcl"), BankLogoOrigin::monogram, true));
    EXPECT_FALSE(siteIconDomain(QStringLiteral("lcl"), BankLogoOrigin::automatic, false));
    EXPECT_FALSE(siteIconDomain(QString(), BankLogoOrigin::automatic, true));
}

// Preference goes to a profile with a bank, then to the earliest creation, then to the smallest
// identifier. The steps below bring the two candidates level on one criterion after another.
TEST(BankAccounts, TheProfileOfAnAccountIsThePreferredOne)
{
    BankAccountProfile older(QStringLiteral("Compte Société Générale"));
    older.setCreatedAt(Instant{100});
    BankAccountProfile newerWithBank(QStringLiteral("compte societe generale"));
    newerWithBank.setCreatedAt(Instant{200});
    newerWithBank.setBankKey(QStringLiteral("societe-generale"));
    // Shares the account's name, has a bank and is the oldest of all, so it would win the lookup
    // by name if company profiles were not left out of it.
    BankAccountProfile company(QStringLiteral("Compte Société Générale"), true);
    company.setBankKey(QStringLiteral("lcl"));
    company.setCreatedAt(Instant{50});
    const QList<BankAccountProfile*> profiles{&older, &newerWithBank, &company};
    EXPECT_EQ(BankProfiles::profile(QStringLiteral(" compte societe generale"), profiles), &newerWithBank);
    EXPECT_EQ(BankProfiles::profile(QStringLiteral("  "), profiles), nullptr);
    EXPECT_EQ(BankProfiles::companyProfile(profiles), &company);
    // Both now have a bank, so creation time decides: 100 comes before 200.
    older.setBankKey(QStringLiteral("lcl"));
    EXPECT_EQ(BankProfiles::profile(QStringLiteral("Compte Société Générale"), profiles), &older);
    // With equal times only the identifiers differ; the test cannot know their order beforehand
    // and works out the winner.
    newerWithBank.setCreatedAt(Instant{100});
    EXPECT_EQ(BankProfiles::preferred({&older, &newerWithBank}),
        older.id().toString() < newerWithBank.id().toString() ? &older : &newerWithBank);
}
