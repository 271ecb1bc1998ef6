/*
 * Checks the figures of the French 2035 return, from raw receipts and expenses to the rows shown.
 * Form2035::summary sorts a year's RealAccountsData onto the form's lines, and Form2035::entries
 * turns a Summary into ordered rows. The tests exercise the two steps apart: summaries are
 * computed from data in some tests and filled by hand in others. Deadlines and the card's warnings
 * come last. Tests that compare French wording hold an AppLanguage::Override for as long as they
 * read labels.
 */
#include "Accounting/Declarations/Form2035.h"

#include "Accounting/Declarations/Form2035CardModel.h"
#include "Foundation/AppLanguage.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace tavolin;

namespace {

const Calendar paris = Calendar::inZone("Europe/Paris");

// Midnight in Paris, so 31 December and 1 January sit right at the edges of an income year.
Instant at(int year, int month, int dayOfMonth)
{
    return paris.startOfDay(QDate(year, month, dayOfMonth));
}

// The amount includes the VAT: 12000 with 2000 of VAT is 10000 net. The professional share is in
// basis points, 10000 being the whole, and the default date lies well inside 2025.
RealExpense expense(qint64 amount, qint64 vat, ExpenseCategory category, qint64 shareBP = 10000,
    const Instant& date = at(2025, 6, 1))
{
    RealExpense made;
    made.date = date;
    made.amountCents = amount;
    made.vatCents = vat;
    made.category = category;
    made.professionalShareBP = shareBP;
    return made;
}

// Without VAT the breakdown stays empty rather than holding a zero part. Otherwise there is one
// part at 20 % (2000 basis points): 12000 with 2000 of VAT gives a net of 10000.
RealReceipt receipt(qint64 amount, qint64 vat = 0, const Instant& date = at(2025, 6, 1))
{
    RealReceipt made;
    made.date = date;
    made.amountCents = amount;
    if (vat != 0) made.vat = {{2000, amount - vat, vat}};
    return made;
}

// The rows as "number code amount" texts, details marked with ">" and totals with "=".
QStringList rows(const QList<Form2035::Entry>& entries)
{
    QStringList texts;
    for (const Form2035::Entry& entry : entries)
        texts << QStringLiteral("%1%2 %3 %4")
                     .arg(entry.isDetail     ? QStringLiteral(">")
                             : entry.isTotal ? QStringLiteral("=")
                                             : QString(),
                         entry.number ? QString::number(*entry.number) : QStringLiteral("-"),
                         entry.code.value_or(QStringLiteral("-")), QString::number(entry.amountCents));
    return texts;
}

} // namespace

TEST(Form2035Lines, HoldTheFormsNumbersBoxesAndGroups)
{
    EXPECT_EQ(Form2035::allLines().size(), 23);
    EXPECT_EQ(Form2035::lineFromNumber(8), Form2035::Line::purchases);
    // Numbers that belong to no expense line give nothing. 33 is one of them: it is the row of
    // total expenses, which entries() adds by itself.
    EXPECT_EQ(Form2035::lineFromNumber(9), std::nullopt);
    EXPECT_EQ(Form2035::lineFromNumber(10), std::nullopt);
    EXPECT_EQ(Form2035::lineFromNumber(33), std::nullopt);
    EXPECT_EQ(Form2035::code(Form2035::Line::social), QStringLiteral("BK"));
    // Energy has a line number but no box: its amount reaches the form through the total of its
    // group, in box BH.
    EXPECT_EQ(Form2035::code(Form2035::Line::energy), std::nullopt);
    EXPECT_EQ(Form2035::lines(Form2035::Group::transport),
        (QList<Form2035::Line>{Form2035::Line::vehicle, Form2035::Line::travel}));
    // A category may belong on no line at all, and the summary then leaves the expense out of the
    // total.
    EXPECT_EQ(Form2035::lineOf(ExpenseCategory::vatPayment), std::nullopt);
    EXPECT_EQ(Form2035::lineOf(ExpenseCategory::hosting), Form2035::Line::otherManagement);
    const AppLanguage::Override french(AppLanguage::french);
    EXPECT_EQ(Form2035::label(Form2035::Line::rent), QStringLiteral("Loyer et charges locatives"));
    EXPECT_EQ(Form2035::title(2025), QStringLiteral("Déclaration 2035 des revenus 2025"));
}

TEST(Form2035Summary, PutsNetExpensesOnTheirLinesAndAddsBackThePersonalShare)
{
    RealExpense computer = expense(120000, 20000, ExpenseCategory::hardware);
    computer.isFixedAsset = true;
    RealAccountsData data;
    // 10000 and 5000 net make the 15000 expected below. The third receipt falls on the last day of
    // 2024 and must not count.
    data.receipts = {receipt(12000, 2000), receipt(5000), receipt(9999, 0, at(2024, 12, 31))};
    data.expenses = {
        expense(12000, 2000, ExpenseCategory::meals), // 100,00 on line 26
        expense(12000, 2000, ExpenseCategory::meals, 6000), // 100,00 more, 40,00 added back
        expense(5000, 0, ExpenseCategory::vatPayment), // on no line
        computer, // on no line: its depreciation counts instead
        expense(3000, 0, ExpenseCategory::taxes), // line 13, to classify
        expense(2000, 0, ExpenseCategory::socialMandatory), expense(1000, 0, ExpenseCategory::socialMadelin),
        expense(7000, 0, ExpenseCategory::rent, 10000, at(2026, 1, 1)), // next year
    };
    // 120000 over 36 months from 1 January is 40000 for the year. With a professional share of one
    // half, 20000 of it is added back.
    Depreciation::Asset asset;
    asset.costCents = 120000;
    asset.inService = at(2025, 1, 1);
    asset.durationMonths = 36;
    asset.professionalShareBP = 5000;
    data.assets = {asset};

    const Form2035::Summary summary = Form2035::summary(data, 2025, paris).value();
    EXPECT_EQ(summary.receiptsCents, 15000);
    EXPECT_EQ(summary.vatOnReceiptsCents, 2000);
    // The net amount goes on the line in full, 10000 for each meal, even when part of it is
    // personal. The personal 40 % of the second meal, 4000, is added back separately instead of
    // being taken off here.
    EXPECT_EQ(summary.line(Form2035::Line::reception), 20000);
    EXPECT_EQ(summary.line(Form2035::Line::otherTaxes), 3000);
    EXPECT_EQ(summary.line(Form2035::Line::social), 3000);
    // A line without expenses is absent from the map, not present with 0.
    EXPECT_FALSE(summary.lines.contains(Form2035::Line::smallTools));
    EXPECT_FALSE(summary.lines.contains(Form2035::Line::rent));
    // Both social categories share one line, 3000 in all, and their split is kept beside it for
    // the detail rows.
    EXPECT_EQ(summary.socialMandatoryCents, 2000);
    EXPECT_EQ(summary.socialMadelinCents, 1000);
    EXPECT_EQ(summary.depreciationCents, 40000);
    EXPECT_EQ(summary.reintegrationCents, 4000 + 20000) << "the expense's and the annuity's personal shares";
    // The VAT follows the professional share: 2000 for the first meal and 60 % of 2000 for the
    // second. The computer's 20000 is not in this figure.
    EXPECT_EQ(summary.vatOnPurchasesCents, 2000 + 1200);
    EXPECT_EQ(summary.fixedAssetsCents, 120000);
    EXPECT_EQ(summary.toClassifyCount, 1);
    EXPECT_TRUE(summary.hasMeals);
    EXPECT_FALSE(summary.hasVehicle);
    // 20000 of meals, 3000 of taxes and 3000 of social charges. Depreciation stays out of this
    // total and is deducted further down the form.
    EXPECT_EQ(summary.totalExpenses(), 26000);
}

TEST(Form2035Summary, CountsTheAssetsHeldDuringTheYear)
{
    // The data holds a single asset, so the result is either its cost or 0, which tells directly
    // whether it was counted.
    const auto held = [](int inService, std::optional<int> disposal) {
        Depreciation::Asset asset;
        asset.costCents = 1000;
        asset.inService = at(inService, 6, 1);
        asset.durationMonths = 60;
        if (disposal) asset.disposalDate = at(*disposal, 6, 1);
        RealAccountsData data;
        data.assets = {asset};
        return Form2035::summary(data, 2025, paris).value().fixedAssetsCents;
    };
    EXPECT_EQ(held(2024, std::nullopt), 1000);
    EXPECT_EQ(held(2026, std::nullopt), 0) << "in service after the income year";
    EXPECT_EQ(held(2023, 2025), 1000) << "disposed of during the year";
    EXPECT_EQ(held(2023, 2024), 0) << "disposed of the year before";
}

TEST(Form2035Summary, TakesTheGainsAndLossesOfTheYearsDisposals)
{
    // Hands the asset back with the summary, so that a test can work out the expected disposal
    // from the very same asset.
    const auto sold = [](int inService, int disposal, qint64 priceCents) {
        Depreciation::Asset asset;
        asset.costCents = 100000;
        asset.inService = at(inService, 1, 1);
        asset.durationMonths = 60;
        asset.disposalDate = at(disposal, 3, 1);
        asset.disposalPriceCents = priceCents;
        RealAccountsData data;
        data.assets = {asset};
        return std::pair{Form2035::summary(data, 2025, paris).value(), asset};
    };
    // Fully depreciated, sold above its cost after five years: the recovered depreciation is short-term.
    const auto [aboveCost, _] = sold(2020, 2025, 150000);
    EXPECT_EQ(aboveCost.shortTermGainsCents, 100000);
    EXPECT_EQ(aboveCost.longTermGainsCents, 50000);
    EXPECT_EQ(aboveCost.shortTermLossesCents, 0);
    EXPECT_EQ(aboveCost.line38(), 100000);

    // Scrapped a year after it was bought: a short-term loss, as a positive amount with the deductions.
    const auto [scrapped, asset] = sold(2024, 2025, 0);
    // Two results are nested here: value() unwraps the calculation, and what it holds is itself
    // empty when there is no disposal. A loss is negative in it, whereas the summary keeps losses
    // as positive amounts, hence the change of sign below.
    const auto disposal = Depreciation::disposal(asset, paris).value();
    ASSERT_TRUE(disposal && disposal->shortTermCents < 0);
    EXPECT_EQ(scrapped.shortTermLossesCents, -disposal->shortTermCents);
    EXPECT_EQ(scrapped.shortTermGainsCents, 0);
    EXPECT_EQ(scrapped.longTermGainsCents, 0);
    EXPECT_EQ(scrapped.line45(), checkedAdd(scrapped.depreciationCents, scrapped.shortTermLossesCents));

    // A disposal of another year leaves this year's return alone.
    const auto [lastYear, __] = sold(2020, 2024, 150000);
    EXPECT_EQ(lastYear.shortTermGainsCents + lastYear.longTermGainsCents + lastYear.shortTermLossesCents, 0);
}

TEST(Form2035Entries, FollowTheAnnexWithGroupTotalsAndResult)
{
    const AppLanguage::Override french(AppLanguage::french);
    // The summaries are filled by hand, so the rows are tested apart from the sorting of expenses.
    // The empty year shows which rows appear even at 0; the others come with an amount.
    const struct {
        const char* name;
        Form2035::Summary summary;
        QStringList expected;
    } cases[]{
        {"empty year", {}, {"1 AA 0", "4 AD 0", "=7 AG 0", "=33 BR 0", "=38 CE 0", "=45 CN 0", "=46 CP 0"}},
        {"the group total comes where its last line would",
            [] {
                Form2035::Summary s;
                s.receiptsCents = 1000;
                s.lines = {{Form2035::Line::energy, 500}};
                return s;
            }(),
            {"1 AA 1000", "4 AD 1000", "=7 AG 1000", ">20 - 500", "- BH 500", "=33 BR 500", "34 CA 500",
                "=38 CE 500", "=45 CN 0", "=46 CP 500"}},
        {"a group of total 0 has no total row; a deficit",
            [] {
                Form2035::Summary s;
                s.receiptsCents = 1000;
                s.lines = {{Form2035::Line::maintenance, 300}, {Form2035::Line::fees, -300},
                    {Form2035::Line::rent, 1500}};
                return s;
            }(),
            {"1 AA 1000", "4 AD 1000", "=7 AG 1000", "15 BF 1500", ">17 - 300", ">21 - -300", "=33 BR 1500",
                "=38 CE 0", "39 CF 500", "=45 CN 500", "=47 CR 500"}},
        {"the details of line 25, gains, add-back, depreciation and losses",
            [] {
                Form2035::Summary s;
                s.receiptsCents = 10000;
                s.lines = {{Form2035::Line::social, 3000}};
                s.socialMandatoryCents = 2000;
                s.socialRetirementCents = 1000;
                s.shortTermGainsCents = 100;
                s.reintegrationCents = 200;
                s.depreciationCents = 400;
                s.shortTermLossesCents = 50;
                return s;
            }(),
            {"1 AA 10000", "4 AD 10000", "=7 AG 10000", "25 BK 3000", ">- BT 2000", ">- BU 1000",
                "=33 BR 3000", "34 CA 7000", "35 CB 100", "36 CC 200", "=38 CE 7300", "41 CH 400", "42 CK 50",
                "=45 CN 450", "=46 CP 6850"}},
        {"line 25 at 0 hides its details",
            [] {
                Form2035::Summary s;
                s.socialMadelinCents = 700;
                return s;
            }(),
            {"1 AA 0", "4 AD 0", "=7 AG 0", "=33 BR 0", "=38 CE 0", "=45 CN 0", "=46 CP 0"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rows(Form2035::entries(c.summary).value()), c.expected) << c.name;

    Form2035::Summary energy;
    energy.lines = {{Form2035::Line::energy, 500}};
    const QList<Form2035::Entry> entries = Form2035::entries(energy).value();
    EXPECT_EQ(entries[4].label, QStringLiteral("Total : Travaux, fournitures et services extérieurs"));
    // The set drops duplicates, so the sizes match just when each row has its own id, including
    // those that lack a number or a code.
    QSet<QString> ids;
    for (const Form2035::Entry& entry : entries)
        ids.insert(entry.id());
    EXPECT_EQ(ids.size(), entries.size());
}

TEST(Form2035Deadlines, ComeFromTheRuleTable)
{
    // Years on either side for which no date is known give nothing rather than an estimate.
    EXPECT_EQ(Form2035::returnDeadline(2025, paris), at(2026, 5, 5));
    EXPECT_EQ(Form2035::returnDeadline(2024, paris), std::nullopt);
    EXPECT_EQ(Form2035::returnDeadline(2027, paris), std::nullopt);
    // The search starts at noon while the deadline stands at midnight of the same day. Comparing
    // the bare instants would lose a return that is due today.
    const QList<Form2035::Deadline> found
        = Form2035::deadlines(at(2026, 5, 5).addingSeconds(12 * 3600), at(2026, 12, 31), paris);
    EXPECT_EQ(found, (QList<Form2035::Deadline>{{at(2026, 5, 5), 2025}}))
        << "the start of the first day counts";
}

TEST(Form2035CardModelTest, OpensOnTheYearToDeclareAndWarnsWhatItLeavesOut)
{
    // The card stays on the previous year until the end of May and moves to the current one on 1
    // June.
    EXPECT_EQ(Form2035CardModel::defaultYear(at(2026, 5, 31), paris), 2025);
    EXPECT_EQ(Form2035CardModel::defaultYear(at(2026, 6, 1), paris), 2026);
    RealAccountsData data;
    data.receipts = {receipt(100, 0, at(2024, 3, 1))};
    data.expenses = {expense(100, 0, ExpenseCategory::rent, 10000, at(2022, 3, 1))};
    // Years come from receipts and expenses together, in ascending order, and 2023, which has
    // neither, is not filled in.
    EXPECT_EQ(Form2035CardModel::offeredYears(data, paris), (QList<int>{2022, 2024}));

    const AppLanguage::Override french(AppLanguage::french);
    // The year is set because the warning about meals quotes it.
    Form2035::Summary summary;
    summary.year = 2025;
    EXPECT_TRUE(Form2035CardModel::warnings(summary, paris).isEmpty());
    summary.toClassifyCount = 2;
    summary.hasVehicle = true;
    summary.hasMeals = true;
    summary.shortTermGainsCents = 1;
    const QStringList all = Form2035CardModel::warnings(summary, paris);
    // Each of the four fields set above adds one warning, and they come in a fixed order, which
    // the indexes below rely on.
    ASSERT_EQ(all.size(), 4);
    EXPECT_TRUE(all[0].startsWith(QStringLiteral("2 dépense(s) dans « Impôts et cotisations »")));
    EXPECT_TRUE(all[2].startsWith(QStringLiteral("Repas : seule la part entre "))) << qPrintable(all[2]);
    EXPECT_TRUE(all[2].contains(QStringLiteral(" en 2025 ;")));
    EXPECT_TRUE(all[3].startsWith(QStringLiteral("Plus-values : exonération possible")));
    // Long-term gains bring a warning of their own besides the one for short-term gains.
    summary.longTermGainsCents = 5000;
    EXPECT_EQ(Form2035CardModel::warnings(summary, paris).size(), 5);
    EXPECT_TRUE(Form2035CardModel::fillingNote(true).contains(QStringLiteral("(case AT)")));
    EXPECT_TRUE(
        Form2035CardModel::fillingNote(false).startsWith(QStringLiteral("Comptabilité tenue hors taxe")));
    const QList<Form2035::Entry> closing = Form2035CardModel::closingRows(summary);
    ASSERT_EQ(closing.size(), 3);
    EXPECT_EQ(closing[2].code, QStringLiteral("DA"));
    EXPECT_TRUE(closing[0].isDetail && !closing[0].isTotal && !closing[0].number);
}
