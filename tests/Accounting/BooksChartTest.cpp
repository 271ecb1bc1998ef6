/*
 * Checks the account numbers, titles and party codes that the book entries rely on. An account key
 * has a default account, which stored overrides can replace after their number has been cleaned;
 * settingAccount works the other way and reduces an edit to what differs from the default. Party
 * names are turned into short stems, from which distinct auxiliary codes are built, and into
 * folded forms that make different spellings compare equal. The last test ties the text form of
 * ids to the comparison that sorts them.
 */
#include "Accounting/Books/ChartOfAccounts.h"
#include "Accounting/Books/Labels.h"
#include "Accounting/Books/PartyCodes.h"
#include "BooksFixture.h"
#include "Foundation/AppLanguage.h"

using namespace tavolin;
using namespace tavolin::testing::books;

TEST(BooksChart, AccountNumbersAreNormalisedOrRefused)
{
    // Spaces of all the kinds listed here are removed, no-break space and line ends included, and
    // letters become capitals. The test for plain letters and digits must apply to the capital
    // form, since ß is accepted as SS while é stays refused. Twenty characters pass and twenty-one
    // do not; nothing is cut to fit.
    const QList<std::pair<QString, std::optional<QString>>> cases{
        {QStringLiteral("622 600"), QStringLiteral("622600")},
        {QStringLiteral("\t411\u00a0000\r\n"), QStringLiteral("411000")},
        {QStringLiteral("411cli"), QStringLiteral("411CLI")},
        {QStringLiteral("stra\u00dfe"), QStringLiteral("STRASSE")},
        {QStringLiteral("12345678901234567890"), QStringLiteral("12345678901234567890")},
        {QStringLiteral("123456789012345678901"), std::nullopt},
        {QStringLiteral("411-CLI"), std::nullopt},
        {QStringLiteral("411.000"), std::nullopt},
        {QStringLiteral("4110\u00e9"), std::nullopt},
        {QString(), std::nullopt},
        {QStringLiteral("   "), std::nullopt},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(AccountNumber::normalized(text), expected) << qPrintable(text);

    // Each proposed account must itself pass the plan test, so a new key needs a default number
    // that does.
    for (const AccountKey& key : AccountKey::allCases())
        EXPECT_TRUE(AccountNumber::isPlanNumber(key.defaultAccount().number)) << qPrintable(key.id());
    EXPECT_TRUE(AccountNumber::isPlanNumber(QStringLiteral("411ABC")));
    // Refused are numbers that begin with 8, 9 or 0, one that is too short, and one with a letter
    // in second place; letters after 411 were accepted just above.
    for (const char* refused : {"801000", "901000", "012000", "41", "4A1000", ""})
        EXPECT_FALSE(AccountNumber::isPlanNumber(QString::fromLatin1(refused))) << refused;
}

TEST(BooksChart, KeysTheirIdsLabelsAndProposedAccounts)
{
    // Held until the end of the test because the labels below are compared in French.
    const AppLanguage::Override french(AppLanguage::french);
    const QList<AccountKey> keys = AccountKey::allCases();
    ASSERT_EQ(keys.size(), 54);
    EXPECT_EQ(keys.first(), AccountKey(AccountKey::servicesSales));
    EXPECT_EQ(keys.last(), AccountKey::of(ExpenseCategory::financialCharges));
    // The VAT payment has a key but is not listed among the cases, so code that walks allCases
    // does not meet it.
    EXPECT_FALSE(keys.contains(AccountKey::of(ExpenseCategory::vatPayment)));
    QSet<QString> ids;
    for (const AccountKey& key : keys)
        ids.insert(key.id());
    // Stored overrides find their key by this id, so two keys with the same id would share one
    // override.
    EXPECT_EQ(ids.size(), 54);

    EXPECT_EQ(AccountKey::of(ExpenseCategory::fees).id(), QStringLiteral("expense.fees"));
    EXPECT_EQ(AccountKey::of(FixedAssetKind::vehicle).id(), QStringLiteral("asset.vehicle"));
    EXPECT_EQ(AccountKey(AccountKey::cash).id(), QStringLiteral("cash.till"));
    EXPECT_EQ(AccountKey::of(FixedAssetKind::vehicle).label(), QStringLiteral("Immobilisation : Véhicule"));
    EXPECT_EQ(AccountKey(AccountKey::customerAdvances).label(),
        QStringLiteral("Clients \u2013 avances et acomptes reçus"));

    // With no overrides, account gives the same result as the default account.
    EXPECT_EQ(AccountKey::of(ExpenseCategory::meals).account({}), (Account{"625600", "Missions"}));
    EXPECT_EQ(AccountKey(AccountKey::cash).account({}), (Account{"530000", "Caisse"}));
    EXPECT_EQ(AccountKey(AccountKey::customerAdvances).defaultAccount(),
        (Account{"419100", "Clients - Avances et acomptes reçus sur commandes"}));
    EXPECT_EQ(AccountKey::of(FixedAssetKind::computer).defaultAccount().number, QStringLiteral("218300"));
    // The VAT payment borrows the account of the VAT due, so paying it clears that debt.
    EXPECT_EQ(AccountKey::of(ExpenseCategory::vatPayment).defaultAccount(),
        AccountKey(AccountKey::vatPayable).defaultAccount());
    QSet<QString> expenseNumbers;
    for (ExpenseCategory category : allCases<ExpenseCategory>())
        expenseNumbers.insert(defaultAccount(category).number);
    // A set drops duplicates, so this count falls if two categories that now have different
    // numbers come to share one.
    EXPECT_EQ(expenseNumbers.size(), 26);
}

TEST(BooksChart, OverridesReplaceNumbersAndTitles)
{
    const AccountKey clients(AccountKey::clients);
    // The first entry of a key decides, even when its number cannot be used.
    EXPECT_EQ(
        clients.account({{"third.clients", "41-1", "Mes clients"}, {"third.clients", "411100", "Autres"}}),
        (Account{"411000", "Clients"}));
    // Entries of other keys are skipped; the number loses its space and the title its outer
    // blanks.
    EXPECT_EQ(
        clients.account({{"third.suppliers", "401100", ""}, {"third.clients", "411 100", " Mes clients "}}),
        (Account{"411100", "Mes clients"}));
    // A title made of blanks counts as none, so the default title stays beside the replaced
    // number.
    EXPECT_EQ(AccountKey(AccountKey::owner).account({{"equity.owner", "108100", "  \n"}}),
        (Account{"108100", "Compte de l'exploitant"}));
    // The plan test is the export's; a number of letters is used as it is.
    EXPECT_EQ(clients.account({{"third.clients", "clients", ""}}).number, QStringLiteral("CLIENTS"));
    // A stored override of the VAT payment is honoured though the editor never offers it.
    EXPECT_EQ(
        AccountKey::of(ExpenseCategory::vatPayment).account({{"expense.vatPayment", "445520", ""}}).number,
        QStringLiteral("445520"));
}

TEST(BooksChart, SettingAnAccountKeepsOnlyRealReplacements)
{
    const AccountKey fees = AccountKey::of(ExpenseCategory::fees);
    const QList<AccountOverride> existing{{"expense.fees", "622100", "Ancien"}, {"cash.bank", "512100", ""}};
    const QList<AccountOverride> others{{"cash.bank", "512100", ""}};
    // The default for fees is 622600 with the title Honoraires. Entering exactly that, or leaving
    // the title empty, removes the old override and leaves those of other keys untouched.
    EXPECT_EQ(settingAccount(QStringLiteral("622600"), QString(), fees, existing), others);
    EXPECT_EQ(settingAccount(QStringLiteral("622600"), QStringLiteral("Honoraires"), fees, existing), others);
    // A title of its own is enough to keep an override, even with the default number. The new
    // entry goes to the end of the list, and the comparison depends on that order.
    EXPECT_EQ(settingAccount(QStringLiteral("622600"), QStringLiteral(" Conseils "), fees, existing),
        (others + QList<AccountOverride>{{"expense.fees", "622600", "Conseils"}}));
    EXPECT_EQ(settingAccount(QStringLiteral("622 610"), QString(), fees, existing),
        (others + QList<AccountOverride>{{"expense.fees", "622610", ""}}));
    // A title equal to the default is stored as empty, so what is kept is the number alone.
    EXPECT_EQ(settingAccount(QStringLiteral("622610"), QStringLiteral("Honoraires"), fees, existing),
        (others + QList<AccountOverride>{{"expense.fees", "622610", ""}}));
    // A number that cannot be used also removes the earlier override: the key returns to its
    // default instead of keeping 622100.
    EXPECT_EQ(settingAccount(QStringLiteral("6226.10"), QStringLiteral("X"), fees, existing), others);
}

TEST(BooksChart, PartyCodeStems)
{
    // Legal forms such as SARL are dropped unless nothing else would remain, other scripts and
    // ligatures are spelled in plain capitals, and the result is cut to eight characters:
    // DUPONTFILS becomes DUPONTFI. A name without letters or digits gives DIVERS.
    const QList<std::pair<QString, QString>> cases{
        {QStringLiteral("SARL Dupont & Fils"), QStringLiteral("DUPONTFI")},
        {QStringLiteral("Société Lumière"), QStringLiteral("LUMIERE")},
        {QStringLiteral("SAS"), QStringLiteral("SAS")},
        {QStringLiteral("SARL SAS"), QStringLiteral("SARLSAS")},
        {QStringLiteral("L'Œuvre d'art"), QStringLiteral("LOEUVRED")},
        {QStringLiteral("— ? !"), QStringLiteral("DIVERS")},
        {QString(), QStringLiteral("DIVERS")},
        {QStringLiteral("Ærø Łódź"), QStringLiteral("AEROLODZ")},
        {QStringLiteral("Straße 12"), QStringLiteral("STRASSE1")},
        {QStringLiteral("Москва"), QStringLiteral("MOSKVA")},
        {QStringLiteral("Ａｃｍｅ"), QStringLiteral("ACME")},
    };
    for (const auto& [name, stem] : cases)
        EXPECT_EQ(partyCodeStem(name), stem) << qPrintable(name);
}

TEST(BooksChart, PartyCodesGoToTheOldestPartyFirst)
{
    // The order of age is B (2020), A (2021), D and E (2022), then C (2024). B takes CDUPONT and A
    // gets CDUPONT2. The stem of C already is DUPONT2, so its code is taken and it becomes
    // CDUPONT22.
    const QList<Party> parties{
        {QStringLiteral("client:B"), QStringLiteral("Dupont"), day(2023, 1, 1)},
        {QStringLiteral("client:C"), QStringLiteral("Dupont 2"), day(2024, 1, 1)},
        {QStringLiteral("client:A"), QStringLiteral("Dupont"), day(2021, 1, 1)},
        // A later piece of a known party that appeared earlier moves its age back.
        {QStringLiteral("client:B"), QStringLiteral("Dupont"), day(2020, 6, 1)},
        {QStringLiteral("client:E"), QStringLiteral("Martin"), day(2022, 1, 1)},
        {QStringLiteral("client:D"), QStringLiteral("Martin"), day(2022, 1, 1)},
    };
    const QHash<QString, QString> codes = partyCodes(parties, QStringLiteral("C"));
    EXPECT_EQ(codes.value(QStringLiteral("client:B")), QStringLiteral("CDUPONT"));
    EXPECT_EQ(codes.value(QStringLiteral("client:A")), QStringLiteral("CDUPONT2"));
    EXPECT_EQ(codes.value(QStringLiteral("client:C")), QStringLiteral("CDUPONT22"));
    // D and E appeared on the same day, so their keys decide; E stands first in the list and still
    // comes second.
    EXPECT_EQ(codes.value(QStringLiteral("client:D")), QStringLiteral("CMARTIN"));
    EXPECT_EQ(codes.value(QStringLiteral("client:E")), QStringLiteral("CMARTIN2"));
}

TEST(BooksChart, FoldedPartyNames)
{
    // Case, accents, character width and runs of spaces are evened out, but unlike in the code
    // stems the legal form stays part of the name.
    EXPECT_EQ(foldedPartyName(QStringLiteral("Société   LUMIÈRE")), QStringLiteral("societe lumiere"));
    EXPECT_EQ(foldedPartyName(QStringLiteral("societe lumiere")), QStringLiteral("societe lumiere"));
    EXPECT_EQ(foldedPartyName(QStringLiteral(" Café\u00a0 Noël\n")), QStringLiteral("cafe noel"));
    EXPECT_EQ(foldedPartyName(QStringLiteral("ＡＣＭＥ  sarl")), QStringLiteral("acme sarl"));
    EXPECT_EQ(foldedPartyName(QString()), QString());
}

TEST(BooksChart, IdsAreWrittenAndOrderedAsTheirCapitalTexts)
{
    QList<QUuid> ids;
    for (int i = 0; i < 200; ++i)
        ids.append(QUuid::createUuid());
    // The null id and the one made of f digits have the lowest and highest texts, which random ids
    // would hardly ever reach.
    ids.append(QUuid());
    ids.append(QUuid::fromString(QStringLiteral("{ffffffff-ffff-ffff-ffff-ffffffffffff}")));
    for (const QUuid& id : std::as_const(ids)) {
        EXPECT_EQ(Coding::uuidText(id), id.toString(QUuid::WithoutBraces).toUpper());
        EXPECT_EQ(shortID(id), Coding::uuidText(id).left(4));
    }
    // The copy is sorted by the texts themselves and serves as the reference; uuidTextLess must
    // give the same order, or lists sorted by one and read by the other would disagree.
    QList<QUuid> byText = ids;
    std::sort(byText.begin(), byText.end(),
        [](const QUuid& a, const QUuid& b) { return Coding::uuidText(a) < Coding::uuidText(b); });
    std::sort(ids.begin(), ids.end(), uuidTextLess);
    EXPECT_EQ(ids, byText);
}
