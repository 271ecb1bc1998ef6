/*
 * These tests pin the figures of the home screen: the headline with its contribution estimate, the
 * cards of key amounts, the threshold rings, the recent documents, the task list and the yearly
 * income tax amounts. Each test builds its rows in memory and passes the current instant and the
 * Paris calendar explicitly, so results do not depend on the day of the run. For the cards, the
 * rows are first gathered into inputs, which sort out what is unpaid, overdue, pending or of the
 * year, and the cards are then made from those. Many cases sit exactly on a limit and one step
 * beside it, because the limits are what a change is likeliest to move.
 */
#include "Dashboard/DashboardFigures.h"

#include "Accounting/Declarations/IncomeTax.h"
#include "Dashboard/DashboardHero.h"
#include "Dashboard/HomeCards.h"
#include "DashboardTestSupport.h"
#include "Foundation/AppLanguage.h"
#include "Model/Expense.h"
#include "Model/TaskItem.h"

#include <gtest/gtest.h>
#include <memory>

using namespace tavolin;
using namespace tavolin::testing;

namespace {

// amountCents includes vatCents, so the net is their difference. A refund carries both as negative
// amounts.
ReceiptEntry receipt(const Instant& date, qint64 amountCents, qint64 vatCents = 0)
{
    ReceiptEntry entry;
    entry.date = date;
    entry.amountCents = amountCents;
    entry.vatCents = vatCents;
    return entry;
}

// Left at its defaults, this gives a company whose rate is 2 150 basis points, 2 120 plus 30.
// customBP takes the place of the 2 120 only, and without an acreEnd the reduction set below has
// no effect.
HeroCompany company(std::optional<qint64> customBP = std::nullopt,
    std::optional<Instant> acreEnd = std::nullopt, LegalForm form = LegalForm::ei)
{
    HeroCompany hero;
    hero.legalForm = form;
    hero.category = ActivityCategory::bicServices; // 2 120 social and 30 training in 2025
    hero.customContributionRateBP = customBP;
    hero.acreEnd = acreEnd;
    // In basis points: 5 000 takes half off the rate while the relief runs.
    hero.acreReductionBP = 5000;
    return hero;
}

} // namespace

TEST(DashboardHero, ReceiptsAndRefundOfMarchGiveHeadlineWithVATAndBarsWithout)
{
    const Calendar calendar = paris();
    // With VAT: 1 200,00 - 120,00 + 50,00 = 1 130,00. Without: 1 000,00 - 100,00 + 50,00 = 950,00.
    // The March bar holds 900,00, as the 50,00 of 31 December 2024 has no bar in 2025.
    const QList<ReceiptEntry> entries{receipt(at(2025, 3, 4, 10), 120000, 20000),
        receipt(at(2025, 3, 20, 10), -12000, -2000), receipt(at(2024, 12, 31, 23, 30), 5000)};
    const auto figures = HeroFigures::compute(2025, entries, std::nullopt, at(2025, 5, 2, 9), calendar);
    ASSERT_TRUE(figures);
    // The entry of another year counts in the sums but in no bar.
    EXPECT_EQ(figures->grossCents, 113000);
    EXPECT_EQ(figures->netCents, 95000);
    // Without a company the estimate is still shown, but it has no rate, so the contribution is 0
    // and the whole net is left over.
    EXPECT_TRUE(figures->showsEstimate);
    EXPECT_FALSE(figures->contributionRateBP);
    EXPECT_EQ(figures->contributionCents, 0);
    EXPECT_EQ(figures->restCents, 95000);
    MonthlyTotals bars{};
    // The bars are indexed from 0, so 2 is March, while currentMonth below counts from 1, so 5 is
    // May.
    bars[2] = 90000;
    EXPECT_EQ(figures->monthNetCents, bars);
    EXPECT_EQ(figures->currentMonth, 5);

    const auto empty = HeroFigures::compute(2025, {}, company(), at(2025, 5, 2, 9), calendar);
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->grossCents, 0);
    EXPECT_EQ(empty->contributionCents, 0);
    EXPECT_EQ(empty->restCents, 0);
    EXPECT_EQ(empty->monthNetCents, MonthlyTotals{});
}

TEST(DashboardHero, ContributionRateTakesCustomRateTrainingAndRunningRelief)
{
    const Calendar calendar = paris();
    const Instant now = at(2025, 6, 10, 12);
    struct Case {
        const char* name;
        HeroCompany company;
        qint64 rateBP;
    };
    // Despite its name this company has a known category, one with another rate in the table.
    HeroCompany unknownActivity = company();
    unknownActivity.category = ActivityCategory::bicSales;
    // The rate is the custom or table rate plus 30 for training, and a running relief then halves
    // that sum: 2 150 becomes 1 075, not 1 060 + 30. The reduction is what gets rounded, so an odd
    // total loses the larger half: 2 031 gives up 1 016 and keeps 1 015. The end of the relief is
    // inclusive, and one second later the full rate is back.
    const Case cases[] = {
        {"table rate and training", company(), 2150},
        {"custom rate keeps the training", company(2000), 2030},
        {"relief ending now still runs, on the whole total", company(std::nullopt, now), 1075},
        {"relief ended a second ago", company(std::nullopt, now.addingSeconds(-1)), 2150},
        {"relief rounds away from zero", company(2001, now.addingSeconds(3600)),
            1015}, // 2031 - 1016 (1015.5)
        {"relief on a total of 2461", company(2431, now.addingSeconds(3600)), 1230}, // 2461 - 1231 (1230.5)
        {"another activity", unknownActivity, 1240},
    };
    for (const Case& test : cases) {
        const auto rate = HeroFigures::contributionRate(test.company, now, calendar);
        ASSERT_TRUE(rate) << test.name;
        EXPECT_EQ(*rate, test.rateBP) << test.name;
    }
}

TEST(DashboardHero, EstimateRoundsHalfAwayFromZeroAndOnlyMicroShowsIt)
{
    const Calendar calendar = paris();
    const Instant now = at(2025, 6, 10, 12);
    // 2 440 custom + 20 training for a liberal activity: 2 460 basis points.
    HeroCompany liberal = company(2440);
    liberal.category = ActivityCategory::bncSSI;
    // 10 000 005 × 2 460 / 10 000 is 2 460 001.23, which gives 2 460 001. A net made negative by
    // refunds must give the mirror image; rounding downwards would give -2 460 002.
    for (const auto& [net, estimate] :
        {std::pair<qint64, qint64>{10000005, 2460001}, {-10000005, -2460001}}) {
        const auto figures
            = HeroFigures::compute(2025, {receipt(at(2025, 2, 1), net)}, liberal, now, calendar);
        ASSERT_TRUE(figures);
        EXPECT_EQ(figures->contributionRateBP, 2460);
        EXPECT_EQ(figures->contributionCents, estimate);
        // The rest is what remains after the rounded estimate, so the two add up to the net to the
        // cent.
        EXPECT_EQ(figures->restCents, net - estimate);
        EXPECT_TRUE(figures->showsEstimate);
    }
    // These forms hide the estimate, but the receipts are still summed for the headline.
    for (const LegalForm form : {LegalForm::eiReal, LegalForm::sasu, LegalForm::eurl}) {
        const auto figures = HeroFigures::compute(
            2025, {receipt(at(2025, 2, 1), 1000)}, company(std::nullopt, std::nullopt, form), now, calendar);
        ASSERT_TRUE(figures);
        EXPECT_FALSE(figures->showsEstimate);
        EXPECT_EQ(figures->grossCents, 1000);
    }
}

TEST(DashboardHero, MonthNamesFollowTheLanguage)
{
    const QStringList french = HeroFigures::shortMonthSymbols(AppLanguage::french);
    ASSERT_EQ(french.size(), 12);
    // Only the initial is compared in French, so the test does not depend on how the locale data
    // abbreviates the month. The list starts at 0, which makes index 4 May.
    EXPECT_EQ(french.first().left(1).toUpper(), QStringLiteral("J"));
    EXPECT_EQ(french[4].left(1).toUpper(), QStringLiteral("M"));
    EXPECT_EQ(HeroFigures::shortMonthSymbols(AppLanguage::english)[4], QStringLiteral("May"));
}

TEST(DashboardKPI, ToCollectCountsWhatIsLeftAndFlagsOverdueInvoices)
{
    const Calendar calendar = paris();
    const Instant now = at(2025, 6, 10, 12);
    DocumentRows rows;
    // 70,00 is left here and 50,00 on the next invoice, which makes the 120,00 of the first card.
    // Only this one is overdue: the next is due later today.
    rows.add(DocumentKind::invoice, DocumentStatus::partiallyPaid, at(2025, 6, 9), 10000, 3000);
    rows.add(
        DocumentKind::invoice, DocumentStatus::partiallyPaid, at(2025, 6, 10, 23), 10000, 5000); // due today
    // This invoice and the two after it stay out of the card: one is paid, one is in another
    // currency and one has no number.
    rows.add(DocumentKind::invoice, DocumentStatus::paid, at(2025, 1, 1), 99900, 99900);
    rows.add(DocumentKind::invoice, DocumentStatus::issued, at(2025, 1, 1), 40000, 0).currencyCode
        = QStringLiteral("USD");
    rows.add(DocumentKind::invoice, DocumentStatus::issued, at(2025, 1, 1), 40000, 0).number.reset();
    // Of the three quotes only this one is pending. The next ran out yesterday and the last is a
    // draft without a number.
    rows.add(DocumentKind::quote, DocumentStatus::sent, at(2025, 7, 1), 25000, 0);
    rows.add(DocumentKind::quote, DocumentStatus::issued, at(2025, 6, 9), 70000, 0); // expired yesterday
    rows.add(DocumentKind::quote, DocumentStatus::draft, at(2025, 7, 1), 80000, 0).number.reset();
    // The second expense falls one minute before 2025 in Paris, so it is not in the year's total.
    QList<ExpenseEntry> expenses{{at(2025, 2, 1), {}, {}, ExpenseCategory::other, 12000},
        {at(2024, 12, 31, 23, 59), {}, {}, ExpenseCategory::other, 99999}};

    const DashboardInputs inputs = DashboardInputs::gather({}, rows.list(), expenses, now, calendar);
    EXPECT_EQ(inputs.year, 2025);
    EXPECT_EQ(inputs.unpaidInvoices.size(), 2);
    EXPECT_EQ(inputs.overdueInvoices.size(), 1);
    EXPECT_EQ(inputs.pendingQuotes.size(), 1);
    EXPECT_EQ(inputs.yearExpenses.size(), 1);

    // With no payables summary there are three cards. An empty summary, as in the second call, is
    // not the same as none: it adds a fourth card in second place.
    const auto cards = DashboardKPI::cards(inputs, std::nullopt);
    ASSERT_TRUE(cards);
    ASSERT_EQ(cards->size(), 3);
    EXPECT_EQ((*cards)[0].valueCents, 12000);
    EXPECT_EQ((*cards)[0].detail, QStringLiteral("dont 1 en retard"));
    EXPECT_EQ((*cards)[0].color, NamedColor::red);
    EXPECT_EQ((*cards)[1].valueCents, 25000);
    EXPECT_EQ((*cards)[1].detail, QStringLiteral("1 devis"));
    EXPECT_EQ((*cards)[2].title, QStringLiteral("Dépenses 2025"));
    EXPECT_EQ((*cards)[2].valueCents, 12000);
    EXPECT_EQ((*cards)[2].detail, QStringLiteral("1 dépense(s)"));

    const auto quiet
        = DashboardKPI::cards(DashboardInputs::gather({}, {}, {}, now, calendar), Payables::Summary{});
    ASSERT_TRUE(quiet);
    ASSERT_EQ(quiet->size(), 4);
    EXPECT_EQ((*quiet)[0].detail, QStringLiteral("0 facture(s)"));
    EXPECT_EQ((*quiet)[0].color, NamedColor::blue);
    EXPECT_TRUE((*quiet)[1].opensPayables);
    EXPECT_EQ((*quiet)[1].detail, QStringLiteral("aucune facture fournisseur"));
}

TEST(DashboardKPI, PayablesCountUndatedBillsButNeverAsOverdue)
{
    const Calendar calendar = paris();
    const Instant now = at(2025, 6, 10, 12);
    // Owns the expenses, because the list passed on holds plain pointers. Each one is allocated on
    // its own, so the pointers stay good when the vector grows.
    std::vector<std::unique_ptr<Expense>> kept;
    const auto bill = [&kept](qint64 cents, std::optional<Instant> due, bool unpaid = true) {
        auto expense = std::make_unique<Expense>(at(2025, 5, 1), cents);
        if (unpaid) expense->markUnpaid();
        if (due) expense->setDueDate(*due);
        kept.push_back(std::move(expense));
        return kept.back().get();
    };
    // 10,00 + 20,00 + 40,00 make 70,00 over three bills. The 80,00 is already paid and left out,
    // although its date has passed. Only the bill of 9 June is overdue: the first has no date and
    // the second is due this evening.
    const QList<Expense*> expenses{bill(1000, std::nullopt), bill(2000, at(2025, 6, 10, 18)),
        bill(4000, at(2025, 6, 9, 8)), bill(8000, at(2025, 6, 1), false)};
    const auto summary = DashboardKPI::payablesSummary(expenses, now, calendar);
    ASSERT_TRUE(summary);
    EXPECT_EQ(summary->totalCents, 7000);
    EXPECT_EQ(summary->count, 3);
    EXPECT_EQ(summary->overdueCount, 1);
    const KPIFigure late = DashboardKPI::payablesCard(*summary);
    EXPECT_EQ(late.color, NamedColor::red);
    EXPECT_TRUE(late.detail.startsWith(QStringLiteral("dont 1 en retard (40,00")));
    // The third value is the number of overdue bills. At 0 the card turns orange and gives the
    // plain count instead.
    const KPIFigure onTime = DashboardKPI::payablesCard({3000, 2, 0, 0});
    EXPECT_EQ(onTime.color, NamedColor::orange);
    EXPECT_EQ(onTime.detail, QStringLiteral("2 facture(s) fournisseur"));
    // Large counts are grouped by thousands, as amounts are.
    EXPECT_EQ(DashboardKPI::payablesCard({3000, 4882, 0, 0}).detail,
        QStringLiteral("4\u202F882 facture(s) fournisseur"));
    EXPECT_TRUE(DashboardKPI::payablesCard({3000, 4882, 1200, 1500})
                    .detail.startsWith(QStringLiteral("dont 1\u202F200 en retard")));
}

TEST(DashboardThresholds, LevelsAndAdviceFollowTheMostUrgentRule)
{
    ThresholdStatus status;
    status.microLimit = 7770000;
    status.vatLimit = 3750000;
    status.vatMajorLimit = 4125000;
    struct Case {
        const char* name;
        qint64 turnover;
        bool vatFranchise;
        std::optional<NamedColor> advice;
        QString adviceStart;
        ThresholdLevel microLevel;
        qint64 microLimit = 7770000;
    };
    // 80 % of 77 700,00 is 62 160,00, where the warning starts, one cent below it does not. A
    // limit counts as exceeded only once passed, so the ceiling itself is still "approaching". The
    // first four cases have no VAT franchise, so they get no VAT advice although their turnover is
    // far above the VAT limits. In the fifth, 41 000,00 is 82 % of the lowered ceiling and also
    // above the VAT threshold, and the VAT advice wins.
    const Case cases[] = {
        {"exactly 80 % of the ceiling", 6216000, false, NamedColor::orange, QStringLiteral("Vous approchez"),
            ThresholdLevel::approaching},
        {"one cent below 80 %", 6215999, false, std::nullopt, {}, ThresholdLevel::ok},
        {"at the ceiling itself", 7770000, false, NamedColor::orange, QStringLiteral("Vous approchez"),
            ThresholdLevel::approaching},
        {"above the ceiling", 7770001, false, NamedColor::red, QStringLiteral("Plafond micro dépassé"),
            ThresholdLevel::exceeded},
        {"above the VAT threshold outranks the ceiling's 80 %", 4100000, true, NamedColor::orange,
            QStringLiteral("Seuil de franchise dépassé"), ThresholdLevel::approaching, 5000000},
        {"above the higher VAT threshold", 4125001, true, NamedColor::red,
            QStringLiteral("Seuil majoré de TVA dépassé"), ThresholdLevel::ok},
        {"80 % of the VAT threshold", 3000000, true, NamedColor::orange, QStringLiteral("Vous approchez"),
            ThresholdLevel::ok},
    };
    for (const Case& test : cases) {
        status.turnoverCents = test.turnover;
        // Set again for each case, so that the lowered ceiling of one case does not carry over to
        // the next.
        status.microLimit = test.microLimit;
        const ThresholdCard card = thresholdCard(2025, true, test.vatFranchise, status);
        ASSERT_TRUE(card.microRing) << test.name;
        EXPECT_EQ(card.microRing->level, test.microLevel) << test.name;
        // Presence is compared before colour and text, which are read only when both sides have an
        // advice: some cases expect none.
        EXPECT_EQ(card.advice.has_value(), test.advice.has_value()) << test.name;
        if (card.advice && test.advice) {
            EXPECT_EQ(card.advice->color, *test.advice) << test.name;
            EXPECT_TRUE(card.advice->text.startsWith(test.adviceStart))
                << test.name << card.advice->text.toStdString();
        }
    }
    // One cent above the higher VAT limit, for a company outside the micro regime: the VAT ring
    // has a level of its own for this, beyond plain exceeded.
    status.turnoverCents = 4125001;
    EXPECT_EQ(thresholdCard(2025, false, true, status).vatRing->level, ThresholdLevel::exceededMajor);
}

TEST(DashboardThresholds, CardShowsTheRingsOfTheRegimeAndTheCreationYearNote)
{
    // The last value says that the limits were reduced for a year begun part-way. It alone decides
    // whether the card carries a note, as the end of the test shows.
    ThresholdStatus status{100, 7770000, 3750000, 4125000, true};
    const ThresholdCard micro = thresholdCard(2025, true, false, status);
    EXPECT_EQ(micro.title, QStringLiteral("Seuils 2025"));
    EXPECT_TRUE(micro.microRing);
    EXPECT_FALSE(micro.vatRing);
    EXPECT_EQ(micro.note,
        QStringLiteral("Année de création : plafond et seuils ajustés au prorata du temps d'activité."));
    // The other way round from the card above: no micro ring but a VAT ring, and the note speaks
    // of thresholds only, with no ceiling.
    const ThresholdCard company = thresholdCard(2025, false, true, status);
    EXPECT_FALSE(company.microRing);
    ASSERT_TRUE(company.vatRing);
    EXPECT_EQ(company.vatRing->title, QStringLiteral("Franchise de TVA"));
    EXPECT_TRUE(company.vatMajorText.startsWith(QStringLiteral("Seuil majoré de TVA : 41")));
    EXPECT_EQ(
        company.note, QStringLiteral("Année de création : seuils ajustés au prorata du temps d'activité."));
    status.prorated = false;
    EXPECT_TRUE(thresholdCard(2025, true, false, status).note.isEmpty());
}

TEST(DashboardThresholds, RingFractionPercentAndArc)
{
    struct Case {
        qint64 value;
        qint64 limit;
        qint64 percent;
        double arc;
    };
    // A limit of 0 or below gives 0 % rather than a division by zero. Twice the limit stays at 100
    // %. 150 of 10 000 is 1.5 %, rounded to 2, while 0.4 % rounds to 0. A negative value keeps its
    // negative percentage, but its arc, like any other below 0.02, is drawn at 0.02. The arc
    // follows the unrounded share: 0.456 where the text says 46 %.
    const Case cases[] = {
        {500, 0, 0, 0.02},
        {500, -10, 0, 0.02},
        {20000, 10000, 100, 1.0},
        {150, 10000, 2, 0.02},
        {40, 10000, 0, 0.02},
        {5000, 10000, 50, 0.5},
        {-500, 10000, -5, 0.02},
        {4560, 10000, 46, 0.456},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.value);
        EXPECT_EQ(RingGauge::percent(test.value, test.limit), test.percent);
        EXPECT_DOUBLE_EQ(RingGauge::arc(RingGauge::fraction(test.value, test.limit), true), test.arc);
        // With false the arc is exactly 0, so the 0.02 minimum applies only with true.
        EXPECT_EQ(RingGauge::arc(RingGauge::fraction(test.value, test.limit), false), 0);
    }
    EXPECT_EQ(RingGauge::percentText(4560, 10000), QStringLiteral("46\u00a0%"));
    EXPECT_TRUE(RingGauge::percentText(-500, 10000).startsWith(QStringLiteral("-5"))) << "minus five percent";
    EXPECT_EQ(RingGauge::color(ThresholdLevel::ok), NamedColor::green);
    EXPECT_EQ(RingGauge::color(ThresholdLevel::approaching), NamedColor::orange);
    EXPECT_EQ(RingGauge::color(ThresholdLevel::exceeded), NamedColor::red);
    EXPECT_EQ(RingGauge::color(ThresholdLevel::exceededMajor), NamedColor::red);
}

TEST(DashboardRecent, FiveLatestNumberedDocumentsAndTiesKeepTheirOrder)
{
    DocumentRows rows;
    // Seven numbered invoices for a list of five, so those of 1 and 2 March have to drop out.
    for (int day = 1; day <= 7; ++day)
        rows.add(DocumentKind::invoice, DocumentStatus::paid, at(2025, 3, day), 100, 100).issueDate
            = at(2025, 3, day);
    rows.add(DocumentKind::invoice, DocumentStatus::draft, at(2025, 4, 1), 100, 0).number.reset();
    ListedDocument& superseded
        = rows.add(DocumentKind::quote, DocumentStatus::superseded, at(2025, 4, 1), 100, 0);
    // Newer than every invoice above, so it would head the list if superseded quotes were not left
    // out.
    superseded.issueDate = at(2025, 4, 2);
    const ListedDocuments recent = recentDocuments(rows.list());
    ASSERT_EQ(recent.size(), 5);
    EXPECT_EQ(recent.first()->issueDate, at(2025, 3, 7));
    EXPECT_EQ(recent.last()->issueDate, at(2025, 3, 3));

    DocumentRows same;
    for (int index = 0; index < 3; ++index)
        same.add(DocumentKind::quote, DocumentStatus::sent, at(2025, 1, 1), 100, 0).issueDate
            = at(2025, 5, 5);
    same.add(DocumentKind::quote, DocumentStatus::sent, at(2025, 1, 1), 100, 0).issueDate = at(2025, 5, 4);
    // The oldest document is put first, so the sort has to move it to the end while the three of 5
    // May keep the order they were given in.
    ListedDocuments sorted{same.list()[3], same.list()[0], same.list()[1], same.list()[2]};
    sortNewestIssuedFirst(sorted);
    EXPECT_EQ(sorted, (ListedDocuments{same.list()[0], same.list()[1], same.list()[2], same.list()[3]}));
    ListedDocuments none;
    sortNewestIssuedFirst(none);
    EXPECT_TRUE(none.isEmpty());
    EXPECT_TRUE(recentDocuments({}).isEmpty());

    ListedDocument& credit = same.add(DocumentKind::creditNote, DocumentStatus::issued, at(2025, 1, 1), 0, 0);
    // A credit note's amount is passed in as positive and written with a minus sign.
    EXPECT_EQ(recentAmountText(credit, 12000), QStringLiteral("− 120,00\u00a0€"));
}

// Dates hold no time: the documents of one day come by the time they were numbered, whatever their
// kind, the creation standing in for a document that has no such time.
TEST(DashboardRecent, DocumentsOfOneDayComeLatestNumberedFirst)
{
    DocumentRows rows;
    const auto add = [&rows](DocumentKind kind, std::optional<Instant> issuedAt, const Instant& createdAt) {
        ListedDocument& document = rows.add(kind, DocumentStatus::issued, at(2025, 7, 1), 100, 0);
        document.issueDate = at(2025, 6, 3);
        document.issuedAt = issuedAt;
        document.createdAt = createdAt;
        return &document;
    };
    // The expected order of the day is 16:00, 14:00, 11:00, 09:00. The two invoices were created
    // at the same time, so only their numbering time separates them, and the credit note without
    // one takes its place by its creation at 14:00.
    const ListedDocument* quote = add(DocumentKind::quote, at(2025, 6, 3, 9), at(2025, 5, 28));
    const ListedDocument* morning = add(DocumentKind::invoice, at(2025, 6, 3, 11), at(2025, 6, 3, 10));
    const ListedDocument* evening = add(DocumentKind::invoice, at(2025, 6, 3, 16), at(2025, 6, 3, 10));
    const ListedDocument* imported = add(DocumentKind::creditNote, std::nullopt, at(2025, 6, 3, 14));
    ListedDocument& yesterday
        = rows.add(DocumentKind::invoice, DocumentStatus::issued, at(2025, 7, 1), 100, 0);
    yesterday.issueDate = at(2025, 6, 2);
    yesterday.issuedAt = at(2025, 6, 3, 18); // issued late, dated the day before: the date comes first
    // The lists hold pointers, so this checks that the very same rows come back, not just rows
    // with equal contents.
    EXPECT_EQ(recentDocuments(rows.list()), (ListedDocuments{evening, imported, morning, quote, &yesterday}));
}

TEST(DashboardRecent, NumbersGivenTwiceLeaveSupersededVersionsOut)
{
    DocumentRows rows;
    // An invoice and a credit note sharing a number are reported, so numbers are compared across
    // kinds, and a number used twice is listed once. The two quotes are not reported, since one is
    // only the superseded version of the other.
    rows.add(DocumentKind::invoice, DocumentStatus::paid, at(2025, 1, 1), 1, 1).number
        = QStringLiteral("F-2025-0002");
    rows.add(DocumentKind::creditNote, DocumentStatus::issued, at(2025, 1, 1), 1, 0).number
        = QStringLiteral("F-2025-0002");
    rows.add(DocumentKind::quote, DocumentStatus::superseded, at(2025, 1, 1), 1, 0).number
        = QStringLiteral("D-2025-0001");
    rows.add(DocumentKind::quote, DocumentStatus::sent, at(2025, 1, 1), 1, 0).number
        = QStringLiteral("D-2025-0001");
    EXPECT_EQ(duplicateNumbers(rows.list()), QStringList{QStringLiteral("F-2025-0002")});
}

TEST(DashboardTasks, BucketsComeFirstThenTheTaskOrderAndFiveAtMost)
{
    const Calendar calendar = paris();
    const Instant now = at(2025, 6, 10, 12);
    // Keeps the tasks alive: the lists below hold plain pointers to them.
    std::vector<std::unique_ptr<TaskItem>> kept;
    const auto task
        = [&kept](const char* title, std::optional<Instant> due, bool important = false, int created = 0) {
              kept.push_back(std::make_unique<TaskItem>(QString::fromLatin1(title), due, important));
              // Undated tasks are ordered by creation, so each gets its own number of seconds
              // after a fixed instant.
              kept.back()->setCreatedAt(at(2025, 1, 1).addingSeconds(created));
              return kept.back().get();
          };
    // With today at 10 June the order is overdue, due today, within the coming days, later,
    // undated. Inside a bucket the earlier due date leads, so "week 3" of 15 June takes the fifth
    // and last place before "week 2" of 16 June. Being important does not lift the July task out
    // of its later bucket.
    const QList<TaskItem*> tasks{task("someday old", std::nullopt, false, 1), task("week 3", at(2025, 6, 15)),
        task("overdue 2", at(2025, 6, 9)), task("today", at(2025, 6, 10, 23, 59)),
        task("week 1", at(2025, 6, 11)), task("next month important", at(2025, 7, 10), true),
        task("overdue 1", at(2025, 6, 1)), task("week 2", at(2025, 6, 16, 23))};
    QStringList titles;
    for (TaskItem* shown : DashboardTasks::shownTasks(tasks, now, calendar))
        titles.append(shown->title());
    EXPECT_EQ(titles,
        (QStringList{QStringLiteral("overdue 1"), QStringLiteral("overdue 2"), QStringLiteral("today"),
            QStringLiteral("week 1"), QStringLiteral("week 3")}));

    // Seven days after today starts the later bucket; undated tasks go oldest first; a shared id shows once.
    TaskItem* sevenDays = task("in seven days", at(2025, 6, 17));
    TaskItem* younger = task("undated young", std::nullopt, false, 5);
    TaskItem* older = task("undated old", std::nullopt, false, 2);
    TaskItem* twin = task("twin", std::nullopt, false, 9);
    // The twin now has the same id as the older task, so only one of the two may appear.
    twin->setId(older->id());
    QStringList few;
    // The undated tasks are passed youngest first, so the result shows a real sort: created at 2
    // seconds comes before created at 5, and both follow the dated task, however far off its date
    // is.
    for (TaskItem* shown : DashboardTasks::shownTasks({younger, sevenDays, older, twin}, now, calendar))
        few.append(shown->title());
    EXPECT_EQ(few,
        (QStringList{QStringLiteral("in seven days"), QStringLiteral("undated old"),
            QStringLiteral("undated young")}));
    EXPECT_TRUE(DashboardTasks::shownTasks({}, now, calendar).isEmpty());
}

TEST(IncomeTax, BoxesAndYearAmountsNetOfVAT)
{
    // Several categories share a box: both liberal ones give 5HQ and both kinds of services 5KP,
    // while sales have their own.
    EXPECT_EQ(IncomeTax::boxCode(ActivityCategory::bncSSI), QStringLiteral("5HQ"));
    EXPECT_EQ(IncomeTax::boxCode(ActivityCategory::bncCIPAV), QStringLiteral("5HQ"));
    EXPECT_EQ(IncomeTax::boxCode(ActivityCategory::bicCommercialServices), QStringLiteral("5KP"));
    EXPECT_EQ(IncomeTax::boxCode(ActivityCategory::bicServices), QStringLiteral("5KP"));
    EXPECT_EQ(IncomeTax::boxCode(ActivityCategory::bicSales), QStringLiteral("5KO"));

    const Calendar calendar = paris();
    // The year is taken in Paris time: 23:30 on 31 December still belongs to 2025, and midnight on
    // 1 January, which is 23:00 the day before in UTC, already to 2026.
    const QList<ReceiptEntry> entries{receipt(at(2025, 12, 31, 23, 30), 120000, 20000),
        receipt(at(2026, 1, 1, 0, 0), 5000), receipt(at(2026, 3, 1), -8000)};
    EXPECT_EQ(IncomeTax::yearAmount(entries, 2025, calendar), 100000);
    // 50,00 received less 80,00 refunded gives -30,00: a year with more refunds than receipts
    // stays negative and is not raised to 0.
    EXPECT_EQ(IncomeTax::yearAmount(entries, 2026, calendar), -3000);
    EXPECT_EQ(IncomeTax::yearAmount({}, 2026, calendar), 0);
}
