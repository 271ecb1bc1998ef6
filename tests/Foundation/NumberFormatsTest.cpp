/*
 * Fixes the texts for currency amounts, symbols and names, down to which kind of space stands
 * between digits and sign. Amounts come in as hundredths whatever the currency, and the locale
 * decides the rest.
 */
#include "Foundation/NumberFormats.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace tavolin;

TEST(CurrencyTexts, UseTheLocaleCharacters)
{
    struct Case {
        const char* locale;
        qint64 cents;
        const char* currency;
        const char* expected;
    };
    // Spanish groups only from five digits on, hence "1234,56" but "12.345,67". The yen is shown
    // without decimals, so 123456 hundredths, 1234.56, round to 1 235.
    for (const Case& c : std::initializer_list<Case>{
             {"fr_FR", 123456, "EUR", "1\u202F234,56\u00A0€"},
             {"fr_FR", -250, "EUR", "-2,50\u00A0€"},
             {"en_GB", 123456, "EUR", "€1,234.56"},
             {"de_DE", 123456, "EUR", "1.234,56\u00A0€"},
             {"es_ES", 123456, "EUR", "1234,56\u00A0€"},
             {"es_ES", 1234567, "EUR", "12.345,67\u00A0€"},
             {"fr_FR", 123456, "JPY", "1\u202F235\u00A0JPY"},
         }) {
        EXPECT_EQ(NumberFormats::currencyText(
                      c.cents, QString::fromLatin1(c.currency), QLocale(QString::fromLatin1(c.locale))),
            QString::fromUtf8(c.expected))
            << c.locale << " " << c.cents << " " << c.currency;
    }
}

TEST(FormattedEuros, DropsDecimalsOnlyForWholeAmounts)
{
    const QLocale french(QStringLiteral("fr_FR"));
    // 7770000 cents are exactly 77 700 euros and lose their decimals; fifty cents more bring both
    // digits back.
    EXPECT_EQ(formattedEuros(7770000, french), QStringLiteral("77\u202F700\u00A0€"));
    EXPECT_EQ(formattedEuros(7770050, french), QStringLiteral("77\u202F700,50\u00A0€"));
}

TEST(CurrencyNames, ComeFromTheLocale)
{
    EXPECT_EQ(NumberFormats::currencySymbol(QStringLiteral("EUR"), QLocale(QStringLiteral("fr_FR"))),
        QStringLiteral("€"));
    EXPECT_FALSE(
        NumberFormats::currencyName(QStringLiteral("USD"), QLocale(QStringLiteral("de_DE"))).isEmpty());
    // A code the locale does not know comes back unchanged, so there is still something to show.
    EXPECT_EQ(NumberFormats::currencyName(QStringLiteral("??"), QLocale(QStringLiteral("de_DE"))),
        QStringLiteral("??"));
}
