/*
 * Checks the text and figures the forecast screen derives from a computed forecast: signed
 * amounts, month names, the three-figure summary and the marks of the value axis. The functions
 * are called directly, without store or widget. Their wording follows the current AppLanguage, so
 * each check of a text first sets an override that lasts until its scope ends.
 */
#include "Dashboard/ForecastPresentation.h"

#include "DashboardTestSupport.h"
#include "Foundation/AppLanguage.h"

#include <gtest/gtest.h>

using namespace tavolin;
using namespace tavolin::ForecastPresentation;
using tavolin::testing::at;
using tavolin::testing::paris;

// Zero takes a plus sign, and negative amounts use the true minus U+2212 rather than a hyphen. The
// month title is capitalised in each language, while the axis label keeps the language's own case:
// "Juin 2025" but "juin".
TEST(ForecastPresentation, AmountsCarryTheirSignAndMonthsTheirLanguage)
{
    const struct {
        AppLanguage language;
        qint64 cents;
        const char16_t* amount;
        const char16_t* month;
        const char16_t* axis;
    } cases[] = {
        {AppLanguage::french, -35000, u"\u2212350,00\u00a0€", u"Juin 2025", u"juin"},
        {AppLanguage::french, 0, u"+0,00\u00a0€", u"Juin 2025", u"juin"},
        {AppLanguage::english, 123456, u"+€1,234.56", u"June 2025", u"Jun"},
        {AppLanguage::german, -100, u"\u22121,00\u00a0€", u"Juni 2025", u"Jun"},
        {AppLanguage::spanish, 12345, u"+123,45\u00a0€", u"Junio de 2025", u"jun"},
    };
    for (const auto& example : cases) {
        AppLanguage::Override language(example.language);
        EXPECT_EQ(signedAmountText(example.cents), QString::fromUtf16(example.amount));
        EXPECT_EQ(monthTitle(at(2025, 6, 1), paris()), QString::fromUtf16(example.month));
        EXPECT_EQ(axisLabel(at(2025, 6, 1), paris()), QString::fromUtf16(example.axis));
    }
    AppLanguage::Override french(AppLanguage::french);
    EXPECT_EQ(monthTitle(at(2025, 8, 1), paris()), QStringLiteral("Août 2025"))
        << "the month's name capitalised";
    const CashForecast::Item item{QStringLiteral("x"), at(2025, 6, 15), QStringLiteral("Orange"), QString(),
        -1, CashForecast::Kind::payable, false};
    EXPECT_EQ(itemSubtitle(item, paris()), QStringLiteral("15/06/2025 · ")) << "the separator stays";
}

TEST(ForecastPresentation, TheSummaryAddsTheMonthsAndSaysWhetherTheBalanceDips)
{
    AppLanguage::Override french(AppLanguage::french);
    // Each month gives its start, inflow, outflow, closing balance and items. From a start of
    // 1000, June ends at 1000 + 1000 - 5000 = -3000 and July at -3000 + 9000 = 6000. The summary
    // ends on 6000 but still reports a dip, because June went below zero.
    QList<CashForecast::Month> months{
        {at(2025, 6, 1), 1000, 5000, -3000, {}}, {at(2025, 7, 1), 9000, 0, 6000, {}}};
    EXPECT_EQ(summary(months, 1000, paris()).value(),
        (Summary{10000, 5000, QStringLiteral("Solde prévu fin juillet"), 6000, true}));
    // With no month, the starting balance stands as the closing one and the title names no month.
    EXPECT_EQ(
        summary({}, 1000, paris()).value(), (Summary{0, 0, QStringLiteral("Solde prévu"), 1000, false}));
    // The second month's 9000 no longer fits on top of the largest qint64: the sum is reported as
    // an error instead of wrapping round.
    months[0].inflowCents = std::numeric_limits<qint64>::max();
    EXPECT_EQ(summary(months, 0, paris()).error(), MoneyError::overflow);
    // A missing legal form is treated like the micro regime.
    EXPECT_TRUE(isMicro(std::nullopt));
    EXPECT_TRUE(isMicro(LegalForm::ei));
    for (LegalForm form : {LegalForm::eiReal, LegalForm::sasu, LegalForm::eurl})
        EXPECT_FALSE(isMicro(form));
}

TEST(ForecastPresentation, ValueMarksAreRoundAndSpanZeroAndEveryFigure)
{
    // The marks are evenly spaced, include zero and reach past both figures: for -350000 to 575000
    // they run from -500000 to 750000 in steps of 250000. When both figures are zero the axis
    // still needs a height, and gets 0 to 100000.
    const struct {
        qint64 low, high;
        QList<qint64> marks;
    } cases[] = {
        {0, 0, {0, 25000, 50000, 75000, 100000}},
        {-350000, 575000, {-500000, -250000, 0, 250000, 500000, 750000}},
        {120000, 980000, {0, 250000, 500000, 750000, 1000000}},
        {-1234, -1, {-1500, -1000, -500, 0}},
    };
    for (const auto& example : cases) {
        const QList<qint64> marks = valueMarks(example.low, example.high);
        EXPECT_EQ(marks, example.marks) << example.low << ".." << example.high;
    } // The axis reads in whole euros; a mark between two euros keeps its cents.
    AppLanguage::Override french(AppLanguage::french);
    EXPECT_EQ(markText(4000000000), QStringLiteral("40\u202F000\u202F000\u00A0€"));
    // Axis marks use a plain hyphen for the minus, unlike the signed amounts above.
    EXPECT_EQ(markText(-500000), QStringLiteral("-5\u202F000\u00A0€"));
    EXPECT_EQ(markText(250), QStringLiteral("2,50\u00A0€"));
}
