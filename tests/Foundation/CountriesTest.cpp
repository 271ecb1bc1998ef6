/*
 * Checks the country table and the lookups built on it. A typed or stored text is matched against
 * codes and names in several languages to find a country, which is then shown under its name in
 * the language asked for. Text that matches nothing yields no code, and is displayed as it was
 * stored.
 */
#include "Foundation/Countries.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace tavolin;

TEST(Countries, TheTableHoldsEveryISOCountryNamedInFourLanguages)
{
    const std::vector<Country>& all = Country::all();
    EXPECT_EQ(all.size(), 249u);
    // Collects the two-letter codes so that comparing its size with the table's, after the loop,
    // reveals a code listed twice.
    QSet<QString> codes;
    for (const Country& country : all) {
        const QString code = QString::fromUtf16(country.code);
        EXPECT_EQ(code.size(), 2);
        EXPECT_EQ(QString::fromUtf16(country.alpha3).size(), 3) << code.toStdString();
        codes.insert(code);
        for (AppLanguage language : AppLanguage::allCases())
            EXPECT_FALSE(country.name(language).isEmpty()) << code.toStdString();
    }
    EXPECT_EQ(codes.size(), qsizetype(all.size()));
    // An ASSERT, since the next line dereferences the pointer and an unknown code gives nullptr.
    ASSERT_NE(countryWithCode(QStringLiteral("AT")), nullptr);
    EXPECT_EQ(countryWithCode(QStringLiteral("AT"))->name(AppLanguage::german), QStringLiteral("Österreich"));
    EXPECT_EQ(countryWithCode(QStringLiteral("XX")), nullptr);
}

TEST(Countries, ATypedCountryReadsAsItsCode)
{
    // An empty code stands for no match. Case, accents, hyphens, apostrophe style and outer spaces
    // do not matter, but an accented letter folds to its base letter: "Österreich" is found while
    // "oesterreich" is not. Two-letter and three-letter codes and some everyday names such as
    // "Hollande" are accepted as well.
    const std::pair<const char*, const char*> cases[]
        = {{"Autriche", "AT"}, {"AUSTRIA", "AT"}, {"Österreich", "AT"}, {"oesterreich", ""}, {"at", "AT"},
            {"AUT", "AT"}, {" Canada ", "CA"}, {"Kanada", "CA"}, {"Royaume-Uni", "GB"}, {"royaume uni", "GB"},
            {"UK", "GB"}, {"Angleterre", "GB"}, {"États-Unis", "US"}, {"ETATS UNIS", "US"}, {"USA", "US"},
            {"Estados Unidos", "US"}, {"Côte d’Ivoire", "CI"}, {"cote d'ivoire", "CI"}, {"Pays-Bas", "NL"},
            {"Hollande", "NL"}, {"Suisse", "CH"}, {"Schweiz", "CH"}, {"Deutschland", "DE"}, {"France", "FR"},
            {"Corée du Sud", "KR"}, {"Atlantide", ""}, {"", ""}, {"XX", ""}, {"Paris", ""}};
    for (const auto& [typed, code] : cases) {
        const auto found = countryCode(QString::fromUtf8(typed));
        EXPECT_EQ(found.value_or(QString()), QString::fromLatin1(code)) << typed;
    }
}

TEST(Countries, NamesAreOfferedInTheLanguagesAlphabeticalOrder)
{
    const QStringList french = countryNames(AppLanguage::french);
    EXPECT_EQ(french.size(), 249);
    EXPECT_TRUE(french.contains(QStringLiteral("Autriche")));
    // Accents sort with their letter: the United Arab Emirates come among the E, not after Z.
    EXPECT_LT(
        french.indexOf(QStringLiteral("Émirats arabes unis")), french.indexOf(QStringLiteral("Espagne")));
    EXPECT_TRUE(countryNames(AppLanguage::spanish).contains(QStringLiteral("Austria")));
}

TEST(Countries, AStoredCountryIsShownInTheLanguageWhenItNamesOne)
{
    // The stored text may be in a language other than the one shown, or be a code: "Deutschland"
    // is first resolved to its country, then named "Alemania" in Spanish.
    const struct {
        const char* stored;
        AppLanguage language;
        const char* shown;
    } cases[] = {
        {"France", AppLanguage::german, "Frankreich"},
        {"France", AppLanguage::french, "France"},
        {"Deutschland", AppLanguage::spanish, "Alemania"},
        {"royaume uni", AppLanguage::english, "United Kingdom"},
        {"AT", AppLanguage::french, "Autriche"},
        // A text that names no country is shown as stored.
        {"Atlantide", AppLanguage::german, "Atlantide"},
        {"", AppLanguage::german, ""},
    };
    for (const auto& test : cases)
        EXPECT_EQ(countryShown(QString::fromUtf8(test.stored), test.language), QString::fromUtf8(test.shown))
            << test.stored << " in " << test.language.rawValue().toStdString();
}
