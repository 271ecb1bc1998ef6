/*
 * Pins down integer money arithmetic, the parsers of typed and imported amounts, and the texts
 * shown for amounts, percentages, quantities and counts. Values are scaled integers: cents for
 * money, thousandths for quantities, hundredths of a percent for rates. The arithmetic tests cover
 * rounding and the overflow error, the parser tests feed in literal texts, and the round-trip
 * tests hand a formatter's text back to the matching parser under the same locale. A change to a
 * separator or to the rounding must therefore be made on both the showing and the reading side.
 */
#include "Foundation/Money.h"

#include "Foundation/AppLanguage.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <limits>

using namespace tavolin;

namespace {
const QLocale french(QStringLiteral("fr_FR"));
const QLocale english(QStringLiteral("en_GB"));
// The ends of the 64-bit range, where one more cent or one more factor has to give an error and
// not a wrapped number.
constexpr qint64 maxCents = std::numeric_limits<qint64>::max();
constexpr qint64 minCents = std::numeric_limits<qint64>::min();
} // namespace

TEST(RoundedDivision, RoundsHalvesAwayFromZero)
{
    struct Case {
        qint64 dividend, divisor, expected;
    };
    // 1500 / 1000 is 1.5 and gives 2, and -1500 / 1000 gives -2, so a negative amount mirrors the
    // positive one. 4999 / 10000 stays just under the half and gives 0.
    for (const Case& c : std::initializer_list<Case>{{1500, 1000, 2}, {1499, 1000, 1}, {-1500, 1000, -2},
             {-1499, 1000, -1}, {5000, 10000, 1}, {-5000, 10000, -1}, {4999, 10000, 0}, {1, 2, 1},
             {-1, 2, -1}, {0, 7, 0}, {1, 3, 0}, {2, 3, 1}}) {
        EXPECT_EQ(roundedDivision(c.dividend, c.divisor), c.expected) << c.dividend << " / " << c.divisor;
    }
}

TEST(RoundedDivision, ReportsOverflowInsteadOfWrapping)
{
    // The quotient itself would fit in 64 bits. The error is still expected, because a dividend
    // this close to the limit leaves no room for the half divisor, 500, that rounding needs.
    EXPECT_EQ(roundedDivision(maxCents, 1000), std::unexpected(MoneyError::overflow));
    EXPECT_EQ(roundedDivision(minCents, 1000), std::unexpected(MoneyError::overflow));
    // The nearest dividend that still leaves room for those 500: it must divide normally, which
    // places the limit exactly.
    EXPECT_EQ(roundedDivision(maxCents - 500, 1000), (maxCents - 500 + 500) / 1000);
}

TEST(ScaledProducts, AreRoundedOnceAndCheckedForOverflow)
{
    // 1.5 units at 19.99 make 1500 × 1999 = 2998500, and divided by 1000 that is 2998.5, rounded
    // to 2999 cents.
    EXPECT_EQ(amountOfQuantity(1500, 1999), 2999);
    // A rate of 1000 is 10 %: 2999 × 1000 / 10000 = 299.9, rounded to 300. The negative amount
    // below gives the same figure with its sign turned.
    EXPECT_EQ(shareOfAmount(2999, 1000), 300);
    EXPECT_EQ(shareOfAmount(-2999, 1000), -300);
    // The final amount, maxCents / 10, would fit, but the product before the division by 1000 does
    // not, and that is enough for the error.
    EXPECT_EQ(amountOfQuantity(maxCents / 10, 1000), std::unexpected(MoneyError::overflow));
    EXPECT_EQ(checkedAdd(maxCents, 1), std::unexpected(MoneyError::overflow));
    EXPECT_EQ(checkedSubtract(minCents, 1), std::unexpected(MoneyError::overflow));
    EXPECT_FALSE(message(MoneyError::overflow).isEmpty());
}

TEST(ProportionalShare, IsTheAmountsShareOfAPartRoundedHalfAwayFromZero)
{
    // The share is amount × part / whole, rounded once at the end: 3 × 200 / 1200 = 0.5 gives 1,
    // and -3 gives -1.
    const struct {
        qint64 amount, part, whole, share;
    } cases[]{
        {500, 206, 1234, 83}, // 83.47
        {3, 200, 1200, 1}, // 0.5 away from zero
        {-3, 200, 1200, -1}, {1200, 200, 1200, 200}, // the whole amount takes the whole part
        {500, 206, -1234, -83}, // a negative whole mirrors the share
    };
    for (const auto& c : cases)
        EXPECT_EQ(proportionalShare(c.amount, c.part, c.whole), c.share) << c.amount << " of " << c.whole;
    // Two amounts whose product leaves 64 bits still give the exact share.
    EXPECT_EQ(proportionalShare(4'000'000'000'000, 4'000'000'000, 8'000'000'000), 2'000'000'000'000);
    // Here the share itself, twice maxCents, is out of range, so a wide intermediate product does
    // not help and no value comes back.
    EXPECT_FALSE(proportionalShare(maxCents, 2, 1));
}

TEST(ParseCents, ReadsTypedAmounts)
{
    struct Case {
        const char* text;
        std::optional<qint64> cents;
    };
    // With two different separators the last one marks the decimals, so "1.234,56" and "1,234.56"
    // agree. A lone separator before three digits is a decimal mark in French: "1,234" is 1.234,
    // hence 123 cents. Half a cent rounds away from zero, so "0,005" gives 1. Text without a digit
    // gives no value, which keeps an empty field distinct from "0".
    for (const Case& c : std::initializer_list<Case>{
             {"12,50 €", 1250},
             {"1 234,56", 123456},
             {"1\u00A0234,56", 123456},
             {"1\u202F234,56 €", 123456},
             {"1.234,56", 123456},
             {"1,234.56", 123456},
             {"-3", -300},
             {"+3", 300},
             {"3 EUR", 300},
             {"3 eur", std::nullopt},
             {"", std::nullopt},
             {"€", std::nullopt},
             {"   ", std::nullopt},
             {"0", 0},
             {"1,5", 150},
             {"1.5", 150},
             {"1.234", 123},
             {"1,234", 123},
             {"0,005", 1},
             {"-0,005", -1},
             {"1,234,567", std::nullopt},
             {"1.2.3", std::nullopt},
             {"12a", std::nullopt},
             {"1\t2", std::nullopt},
             {"99999999999999999999", std::nullopt},
         }) {
        EXPECT_EQ(parseCents(QString::fromUtf8(c.text), french), c.cents) << c.text;
        // Amounts of other programs' files read the same way whatever the interface language.
        EXPECT_EQ(parseFileCents(QString::fromUtf8(c.text)), c.cents) << c.text;
    }
    // A file of Windows-1252 read byte for byte holds its euro sign as U+0080.
    for (const auto& c : std::initializer_list<Case>{{"12,50 \u0080", 1250},
             {"\u0080"
              "12,50",
                 1250},
             {"-1\u00A0234,50\u0080", -123450}, {"\u0080", std::nullopt}})
        EXPECT_EQ(parseFileCents(QString::fromUtf8(c.text)), c.cents) << c.text;
    EXPECT_EQ(parseCents(QStringLiteral("12,50\u0080"), french), std::nullopt); // typed: not a mark of money
}

TEST(ParseMilli, ReadsQuantitiesExactly)
{
    EXPECT_EQ(parseMilli(QStringLiteral("2,5"), french), 2500);
    // 1.0005 is 1000.5 thousandths, a half that goes away from zero to 1001, and to -1001 for the
    // negative below.
    EXPECT_EQ(parseMilli(QStringLiteral("1,0005"), french), 1001);
    EXPECT_EQ(parseMilli(QStringLiteral("-1,0005"), french), -1001);
    EXPECT_EQ(parseMilli(QStringLiteral("0.1"), french), 100);
    // The decimal reading also accepts the euro sign, and is asserted first because the next line
    // dereferences it.
    const auto decimal = parseDecimal(QStringLiteral("12,50 €"), french);
    ASSERT_TRUE(decimal);
    EXPECT_DOUBLE_EQ(decimal->toDouble(), 12.5);
}

TEST(ParseMilli, WhatEachLanguageShowsReadsBackAsItself)
{
    // "2,240" is two thousand two hundred and forty in English, never 2.24.
    const qint64 values[]
        = {0, 1, 999, 1000, 1001, 2240, 9999, 10000, 99999, 100000, 999999, 1000000, 1234567, 2240000,
            9999999, 10000000, 12345678, 999999999, 1000000000, 123456789012, -1000, -2240000, -1234567};
    for (const AppLanguage language : AppLanguage::allCases()) {
        const QLocale locale = language.locale();
        // Each integer is used twice, first as thousandths and then as cents: 2240 is shown as the
        // quantity 2.24 and then as the amount 22.40.
        for (const qint64 milli : values) {
            const QString shown = quantityText(milli, locale);
            EXPECT_EQ(parseMilli(shown, locale), milli)
                << language.rawValue().toStdString() << " " << shown.toStdString();
            const QString amount = plainAmountText(milli, locale);
            EXPECT_EQ(parseCents(amount, locale), milli)
                << language.rawValue().toStdString() << " " << amount.toStdString();
        }
    }
    struct Case {
        const char* language;
        const char* text;
        std::optional<qint64> milli;
    };
    // A separator counts as grouping only where the language uses it so and three digits follow:
    // "2.240" is 2240 in German but 2.24 in French, and "2.5" is 2.5 even in German. Groups of the
    // wrong length, as in "1,23,456", are refused.
    for (const Case& c : {Case{"en_GB", "2,240", 2240000}, {"en_GB", "1,234,567.5", 1234567500},
             {"en_GB", "2,24", 2240}, {"en_GB", "0,005", 5}, {"en_GB", "1,23,456", std::nullopt},
             {"de_DE", "2.240", 2240000}, {"de_DE", "2,240", 2240}, {"de_DE", "2.5", 2500},
             {"es_ES", "12.240", 12240000}, {"fr_FR", "2.240", 2240}, {"fr_FR", "2\u202F240", 2240000}}) {
        EXPECT_EQ(parseMilli(QString::fromUtf8(c.text), QLocale(QString::fromLatin1(c.language))), c.milli)
            << c.language << " " << c.text;
    }
}

TEST(AmountTexts, FollowTheLocale)
{
    // The plain form has no grouping mark and keeps two decimals, so 5 cents become "0,05" and
    // zero "0,00".
    EXPECT_EQ(plainAmountText(123456, french), QStringLiteral("1234,56"));
    EXPECT_EQ(plainAmountText(123456, english), QStringLiteral("1234.56"));
    EXPECT_EQ(plainAmountText(5, french), QStringLiteral("0,05"));
    EXPECT_EQ(plainAmountText(-250, french), QStringLiteral("-2,50"));
    EXPECT_EQ(plainAmountText(0, french), QStringLiteral("0,00"));
}

// A share capital is shown with the thousands separator of the language and read back however the
// user types the spaces, or with none.
TEST(AmountTexts, GroupedAmountsReadBackInEveryLanguage)
{
    EXPECT_EQ(groupedAmountText(100000, french), QStringLiteral("1\u202F000,00"));
    EXPECT_EQ(groupedAmountText(123456789, english), QStringLiteral("1,234,567.89"));
    EXPECT_EQ(groupedAmountText(123456789, QLocale(QStringLiteral("de_DE"))), QStringLiteral("1.234.567,89"));
    EXPECT_EQ(groupedAmountText(5, french), QStringLiteral("0,05"));
    for (const AppLanguage language : AppLanguage::allCases()) {
        const QLocale locale = language.locale();
        // The casts give the braced list a single element type, without which the loop could not
        // deduce it.
        for (const qint64 cents :
            {qint64(0), qint64(100000), qint64(150050), qint64(123456789), qint64(-750000)}) {
            const QString shown = groupedAmountText(cents, locale);
            EXPECT_EQ(parseCents(shown, locale), cents)
                << language.rawValue().toStdString() << " " << shown.toStdString();
        }
    }
    for (const char* typed : {"1000,00", "1 000,00", "1\u00A0000,00", "1\u202F000,00", "1 000", " 1000 "})
        EXPECT_EQ(parseCents(QString::fromUtf8(typed), french), 100000) << typed;
}

TEST(PercentTexts, ShowAtMostTwoFractionDigits)
{
    // 2000 stands for 20 %, and 550 for 5.5 % without a trailing zero. French puts a no-break
    // space before the sign, English none.
    EXPECT_EQ(percentText(2000, french), QStringLiteral("20\u00A0%"));
    EXPECT_EQ(percentText(2000, english), QStringLiteral("20%"));
    EXPECT_EQ(percentText(550, french), QStringLiteral("5,5\u00A0%"));
    EXPECT_EQ(percentText(1, french), QStringLiteral("0,01\u00A0%"));
    EXPECT_EQ(percentText(0, french), QStringLiteral("0\u00A0%"));
    EXPECT_EQ(percentText(1234, english), QStringLiteral("12.34%"));
}

TEST(QuantityTexts, GroupThousandsAndTrimFractions)
{
    // Thousandths lose their trailing zeros, and the decimal mark goes with them when nothing is
    // left: 1000 is "1", 2250 is "2,25".
    EXPECT_EQ(quantityText(1000, french), QStringLiteral("1"));
    EXPECT_EQ(quantityText(1500, french), QStringLiteral("1,5"));
    EXPECT_EQ(quantityText(2250, french), QStringLiteral("2,25"));
    EXPECT_EQ(quantityText(1234567, french), QStringLiteral("1\u202F234,567"));
    EXPECT_EQ(quantityText(1234567, english), QStringLiteral("1,234.567"));
}

// Counts shown on screen ("4 612 clients", a filter's badge) read as the language groups thousands.
TEST(CountTexts, GroupThousandsAsTheLanguageDoes)
{
    const QLocale german(QStringLiteral("de_DE"));
    const struct {
        qint64 count;
        const char16_t* french;
        const char16_t* english;
        const char16_t* german;
    } cases[] = {
        {0, u"0", u"0", u"0"},
        {999, u"999", u"999", u"999"},
        {4612, u"4\u202F612", u"4,612", u"4.612"},
        {-1234567, u"-1\u202F234\u202F567", u"-1,234,567", u"-1.234.567"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(countText(c.count, french), QString::fromUtf16(c.french)) << c.count;
        EXPECT_EQ(countText(c.count, english), QString::fromUtf16(c.english)) << c.count;
        EXPECT_EQ(countText(c.count, german), QString::fromUtf16(c.german)) << c.count;
    }
    // The call without a locale follows the interface language, so the override has to stand
    // before it, whatever language the test machine uses.
    AppLanguage::Override englishInterface(AppLanguage::english);
    EXPECT_EQ(countText(7207), QStringLiteral("7,207"));
}
