/*
 * Checks the figures behind the real-accounts declarations: the snapshot of receipts and expenses,
 * the VAT return, the cash journal and the exported PDFs. The fixture tests build stored invoices,
 * payments and expenses and turn them into a RealAccountsData snapshot. The other tests fill that
 * snapshot by hand, so each amount, rate and date is chosen to reach one rounding or boundary
 * case. From the snapshot the data goes either to VATReturn summaries, which VATReturnCardModel
 * words for display, or to journal lines. Amounts are whole cents, and rates and shares are
 * hundredths of a percent.
 */
#include "Accounting/Declarations/RealAccounts.h"

#include "../Documents/EngineFixture.h"
#include "Accounting/Declarations/DeclarationExports.h"
#include "Accounting/Declarations/OfficialSites.h"
#include "Accounting/Declarations/VATReturnCardModel.h"
#include "Foundation/AppLanguage.h"
#include "Model/Expense.h"
#include "Model/FixedAsset.h"
#include "Model/PieceRules.h"
#include "TestSupport.h"

using namespace tavolin;
using namespace tavolin::testing;

namespace {

// Adds nothing to the fixture. It only gives the tests that need a store and a company their own
// suite name.
class RealAccountsLoadTest : public EngineFixture { };

// Periods and years begin at Paris midnight in these tests, so the calendar is passed to each
// calculation that splits dates into periods.
const Calendar paris = Calendar::inZone("Europe/Paris");

// Returns the first instant of the day, which makes it equal to a period's start or end when the
// day is a boundary. Several tests rely on this to hit the limits exactly.
Instant at(int year, int month, int dayOfMonth)
{
    return paris.startOfDay(QDate(year, month, dayOfMonth));
}

// Each VAT part holds a rate, the amount before tax and the tax, as in {2000, 10000, 2000} for 20
// % on 100 €. Nothing here checks the parts against the total, so a test may give parts that do
// not add up to it. An empty list means a receipt without VAT.
RealReceipt receipt(const Instant& date, qint64 amount, QList<VATPart> vat = {})
{
    RealReceipt made;
    made.date = date;
    made.amountCents = amount;
    made.vat = std::move(vat);
    return made;
}

// The amount includes the VAT. A share of 10000 means wholly professional, and it is stored as
// given, so tests can pass values outside 0 to 10000.
RealExpense expense(const Instant& date, qint64 amount, qint64 vat, qint64 shareBP = 10000,
    ExpenseCategory category = ExpenseCategory::software, bool isFixedAsset = false)
{
    RealExpense made;
    made.id = QUuid::createUuid();
    made.date = date;
    made.amountCents = amount;
    made.vatCents = vat;
    made.professionalShareBP = shareBP;
    made.category = category;
    made.isFixedAsset = isFixedAsset;
    return made;
}

} // namespace

// Three receipts and three expenses go through the load, each showing one rule: where the
// reference comes from, how a part payment shares the VAT, and which date an expense takes.
TEST_F(RealAccountsLoadTest, ReceiptsCarryTheirDocumentsVATAndExpensesTheirSettlement)
{
    Document* invoice = issued(DocumentKind::invoice, day(2025, 3, 1), 10000); // 100,00 € + 20,00 € VAT
    // Half of the 12000 due is paid, so the receipt carries half of the invoice's VAT: 5000 before
    // tax and 1000 of tax at 20 %.
    const auto paid = DocumentWorkflow::recordPayment(*invoice, 6000, day(2025, 3, 5),
        PaymentMethod::transfer, QStringLiteral("VIR 1"), std::nullopt, *context);
    ASSERT_TRUE(paid);
    // One cent at 20 % holds 0.17 cent of tax. This rounds to 0, and the part is then left out
    // instead of being kept with a zero.
    const auto cent = DocumentWorkflow::recordPayment(
        *invoice, 1, day(2025, 3, 6), PaymentMethod::cheque, QStringLiteral("CHQ 2"), std::nullopt, *context);
    ASSERT_TRUE(cent);
    Document* withoutVAT = draft(DocumentKind::invoice, day(2025, 4, 1), 5000);
    withoutVAT->setVatEnabled(false);
    auto* plain = context->create<Payment>(day(2025, 4, 2), 5000);
    plain->setReference(QStringLiteral("ESP"));
    plain->setDocument(withoutVAT);

    Expense* unpaid = context->create<Expense>(day(2025, 5, 1), 1000);
    unpaid->setIsUnpaid(true);
    Expense* paidLater = context->create<Expense>(day(2025, 5, 2), 2400);
    paidLater->setPaidDate(day(2025, 6, 10));
    paidLater->setAttachmentFileName(QString());
    Expense* computer = context->create<Expense>(day(2025, 5, 3), 120000);
    auto* asset = context->create<FixedAsset>(QStringLiteral("Ordinateur"), 100000, day(2025, 5, 3));
    // This link by id is what marks the computer's expense as a fixed asset in the snapshot. The
    // second asset has no expense and is loaded all the same.
    asset->setExpenseID(computer->id());
    context->create<FixedAsset>(QStringLiteral("Bureau"), 50000, day(2025, 5, 4));

    const RealAccountsData data = RealAccountsData::load(
        {*paid, *cent, plain}, {unpaid, paidLater, computer}, context->fetch<FixedAsset>());
    ASSERT_EQ(data.receipts.size(), 3);
    // The invoice number wins over the payment's own reference, which is used only when the
    // document has no number, as for the draft below.
    EXPECT_EQ(data.receipts[0].reference, *invoice->number());
    EXPECT_EQ(data.receipts[0].vat, (QList<VATPart>{{2000, 5000, 1000}}));
    EXPECT_TRUE(data.receipts[1].vat.isEmpty()) << "one cent carries a VAT that rounds to 0";
    EXPECT_EQ(data.receipts[2].reference, QStringLiteral("ESP")) << "a draft without number";
    EXPECT_TRUE(data.receipts[2].vat.isEmpty());

    ASSERT_EQ(data.expenses.size(), 2) << "the unpaid expense is left out";
    // An expense counts on the day it was paid, 10 June, and not on its own date of 2 May.
    EXPECT_EQ(data.expenses[0].date, day(2025, 6, 10));
    EXPECT_TRUE(data.expenses[0].hasAttachment) << "an empty file name still counts as attached";
    EXPECT_FALSE(data.expenses[0].isFixedAsset);
    EXPECT_EQ(data.expenses[1].date, day(2025, 5, 3)) << "paid without a paid date: its own date";
    EXPECT_TRUE(data.expenses[1].isFixedAsset);
    ASSERT_EQ(data.assets.size(), 2);
    // The assets are compared by their sum, so the check does not depend on the order in which the
    // store returns them.
    EXPECT_EQ(data.assets[0].costCents + data.assets[1].costCents, 150000);
}

// The quarter includes its start and excludes its end. A piece dated 1 July at midnight therefore
// belongs to the next quarter only.
TEST(VATReturnSummary, CollectsByRateAndDeductsTheProfessionalShare)
{
    const DateInterval quarter = VATReturn::interval(2025, 4, VATReturnPeriod::quarterly, paris);
    EXPECT_EQ(quarter.start, at(2025, 4, 1));
    EXPECT_EQ(quarter.end, at(2025, 7, 1));
    RealAccountsData data;
    data.receipts = {
        receipt(at(2025, 4, 1), 12000, {{2000, 10000, 2000}}), // at the start: counts
        receipt(at(2025, 5, 3), 10550, {{550, 10000, 550}, {2000, 500, 100}}),
        receipt(at(2025, 5, 4), 5000), // no VAT
        receipt(at(2025, 7, 1), 12000, {{2000, 10000, 2000}}), // at the end: next period
    };
    // The deductible VAT is the VAT times the share, with the share held between 0 and 10000 and
    // halves rounded away from zero. Each expense is rounded on its own: 500 + 1000 + 0 + 2 - 2 +
    // 0 = 1500. The fixed asset's 20000 is kept apart, as it has its own total.
    data.expenses = {
        expense(at(2025, 4, 2), 6000, 1000, 5000), // 500
        expense(at(2025, 4, 3), 6000, 1000, 12000), // clamped: 1000
        expense(at(2025, 4, 4), 6000, 1000, -100), // 0
        expense(at(2025, 4, 5), 18, 3, 5000), // 1.5 → 2
        expense(at(2025, 4, 6), -18, -3, 5000), // → -2
        expense(at(2025, 4, 7), 9000, 9000, 10000, ExpenseCategory::vatPayment), // deducts nothing
        expense(at(2025, 4, 8), 120000, 20000, 10000, ExpenseCategory::hardware, true),
        expense(at(2025, 3, 31), 6000, 1000), // before the period
    };
    const VATReturn::Summary summary = VATReturn::summary(quarter, data);
    // Parts of the same rate are added across receipts: 10000 + 500 before tax and 2000 + 100 of
    // tax at 20 %. The highest rate comes first.
    EXPECT_EQ(summary.collected, (QList<VATPart>{{2000, 10500, 2100}, {550, 10000, 550}}));
    EXPECT_EQ(summary.deductibleOtherCents, 1500);
    EXPECT_EQ(summary.deductibleOnAssetsCents, 20000);
    EXPECT_EQ(summary.amountDue(), 0);
    // The collected VAT is 2100 + 550 = 2650 and the deductible VAT 1500 + 20000 = 21500. The
    // difference of 18850 is a credit, so nothing is due.
    EXPECT_EQ(summary.credit(), 21500 - 2650);

    // A month without pieces gives a summary of zeros, not an error.
    const VATReturn::Summary empty
        = VATReturn::summary(VATReturn::interval(2025, 10, VATReturnPeriod::monthly, paris), data);
    EXPECT_TRUE(empty.collected.isEmpty());
    EXPECT_EQ(empty.amountDue() + empty.credit() + empty.deductibleCents(), 0);

    // The year's quarters in one pass: each piece in its own quarter, the boundaries included.
    QList<DateInterval> quarters;
    for (int month : VATReturn::periodStartMonths(VATReturnPeriod::quarterly))
        quarters << VATReturn::interval(2025, month, VATReturnPeriod::quarterly, paris);
    // The result keeps the order and number of the intervals asked for, and a quarter without
    // pieces keeps its place and its interval. The second one must equal the summary computed
    // alone above.
    const QList<VATReturn::Summary> all = VATReturn::summaries(quarters, data);
    ASSERT_EQ(all.size(), 4);
    EXPECT_EQ(all[1], summary);
    EXPECT_EQ(all[0].deductibleOtherCents, 1000) << "the expense of 31 March";
    EXPECT_EQ(all[2].collected, (QList<VATPart>{{2000, 10000, 2000}})) << "the receipt of 1 July";
    EXPECT_TRUE(all[3].collected.isEmpty());
    EXPECT_EQ(all[3].interval, quarters[3]);
}

// The balance goes to one side only: the amount due or the credit is positive and the other is 0.
// When both totals are equal, both are 0.
TEST(VATReturnSummary, OweEitherTheDifferenceOrACredit)
{
    const struct {
        qint64 collected, deductible, due, credit;
    } cases[]{{1000, 1000, 0, 0}, {1000, 1500, 0, 500}, {1500, 1000, 500, 0}, {0, 0, 0, 0}};
    for (const auto& c : cases) {
        VATReturn::Summary summary;
        // Five times the tax is the amount before tax at 20 %, which keeps the made-up part
        // coherent. Only the tax matters for the balance.
        summary.collected = {{2000, c.collected * 5, c.collected}};
        summary.deductibleOtherCents = c.deductible;
        EXPECT_EQ(summary.amountDue(), c.due) << c.collected << " − " << c.deductible;
        EXPECT_EQ(summary.credit(), c.credit) << c.collected << " − " << c.deductible;
    }
}

TEST(VATReturnLabels, NameTheCA3LinesAndThePeriods)
{
    EXPECT_EQ(VATReturn::ca3Line(2000), QStringLiteral("08"));
    EXPECT_EQ(VATReturn::ca3Line(1000), QStringLiteral("9B"));
    EXPECT_EQ(VATReturn::ca3Line(550), QStringLiteral("09"));
    EXPECT_EQ(VATReturn::ca3Line(210), QStringLiteral("T6"));
    // A rate of 8.5 % has no line of its own in this table, and callers must handle the missing
    // value.
    EXPECT_EQ(VATReturn::ca3Line(850), std::nullopt);
    EXPECT_EQ(VATReturn::periodStartMonths(VATReturnPeriod::quarterly), (QList<int>{1, 4, 7, 10}));
    EXPECT_EQ(VATReturn::periodStartMonths(VATReturnPeriod::monthly).size(), 12);

    const AppLanguage::Override french(AppLanguage::french);
    // The label needs only the interval of the summary, so the amounts are left empty. A quarter's
    // number follows from its first month: October gives (10 - 1) / 3 + 1 = 4.
    const auto label = [](int month, VATReturnPeriod period) {
        VATReturn::Summary summary;
        summary.interval = VATReturn::interval(2025, month, period, paris);
        return VATReturn::periodLabel(summary, period, paris);
    };
    EXPECT_EQ(label(10, VATReturnPeriod::quarterly), QStringLiteral("4e trimestre 2025"));
    EXPECT_EQ(label(4, VATReturnPeriod::quarterly), QStringLiteral("2e trimestre 2025"));
    EXPECT_EQ(label(1, VATReturnPeriod::monthly), QStringLiteral("Janvier 2025"));
    // The month after December must fall in the next year, so the end is 1 January 2026.
    const DateInterval december = VATReturn::interval(2025, 12, VATReturnPeriod::monthly, paris);
    EXPECT_EQ(december.end, at(2026, 1, 1));
}

// Lines are sorted by date, with receipts before expenses on the same date and the snapshot's
// order kept between equals. The snapshot is filled out of order on purpose, with the December
// receipt first.
TEST(CashJournalLines, ListTheYearsReceiptsThenExpensesByDate)
{
    const AppLanguage::Override french(AppLanguage::french);
    RealAccountsData data;
    RealReceipt sale = receipt(at(2025, 3, 5), 12550, {{2000, 1000, 200}, {550, 1000, 55}});
    sale.payer = QStringLiteral("Société Martin");
    sale.reference = QStringLiteral("F-2025-0001");
    data.receipts = {
        receipt(paris.startOfDay(QDate(2025, 12, 31)).addingSeconds(23.5 * 3600), 100), // 31 Dec, 23:30
        sale, receipt(at(2026, 1, 1), 100), // next year
    };
    RealExpense computer = expense(at(2025, 3, 5), 120000, 20000, 5000, ExpenseCategory::hardware, true);
    computer.hasAttachment = true;
    RealExpense firstOfDay = expense(at(2025, 2, 1), 1000, 0);
    RealExpense secondOfDay = expense(at(2025, 2, 1), 2000, 0, 10000, ExpenseCategory::vatPayment);
    data.expenses = {computer, firstOfDay, secondOfDay};

    const QList<CashJournal::Line> lines = CashJournal::lines(data, 2025, paris);
    // The receipt of 1 January 2026 is left out, which leaves two receipts and three expenses.
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[0].expenseCents, 1000);
    EXPECT_EQ(lines[1].expenseCents, 2000) << "same date: snapshot order";
    // Without an attachment the reference stays empty. With one, as on the computer's line below,
    // it says that a supporting document exists.
    EXPECT_TRUE(lines[1].reference.isEmpty());
    EXPECT_EQ(lines[1].category, label(ExpenseCategory::vatPayment));
    EXPECT_EQ(lines[2].receiptCents, 12550) << "the receipt comes before the expense of its date";
    // The receipt's VAT is the sum of its parts, 200 + 55, with the rates no longer told apart.
    EXPECT_EQ(lines[2].vatCents, 255);
    EXPECT_EQ(lines[2].party, QStringLiteral("Société Martin"));
    EXPECT_EQ(lines[2].reference, QStringLiteral("F-2025-0001"));
    EXPECT_EQ(lines[2].professionalShareBP, 10000);
    // Being a fixed asset takes precedence over the category, which is hardware here.
    EXPECT_EQ(lines[3].category, QStringLiteral("Immobilisation"));
    EXPECT_EQ(lines[3].reference, QStringLiteral("justificatif"));
    EXPECT_EQ(lines[3].expenseCents, 120000) << "the whole amount, whatever the share";
    // The journal shows the full VAT beside the share of 5000, whereas the VAT return applies the
    // share to it.
    EXPECT_EQ(lines[3].vatCents, 20000);
    EXPECT_EQ(lines[3].professionalShareBP, 5000);
    EXPECT_EQ(lines[4].receiptCents, 100) << "31 December late evening is still the year";
    EXPECT_TRUE(CashJournal::lines(data, 2024, paris).isEmpty());
}

// Renders both reports from a small set of stored pieces and checks the name and the start of the
// file, not the layout.
TEST_F(RealAccountsLoadTest, TheReportsRenderAsFrenchPDFs)
{
    Document* invoice = issued(DocumentKind::invoice, day(2025, 3, 1), 10000);
    const auto paid = DocumentWorkflow::recordPayment(*invoice, 12000, day(2025, 3, 5),
        PaymentMethod::transfer, QStringLiteral("VIR 1"), std::nullopt, *context);
    ASSERT_TRUE(paid);
    (*paid)->setPayerName(QStringLiteral("Société Martin"));
    Expense* lunch = context->create<Expense>(day(2025, 3, 6), 3600);
    lunch->setSupplier(QStringLiteral("Bistrot du Port"));
    lunch->setLabel(QStringLiteral("Déjeuner client"));
    lunch->setCategoryRaw(rawValue(ExpenseCategory::meals));
    lunch->setVatCents(600);
    lunch->setProfessionalShareBP(5000);
    const RealAccountsData data = RealAccountsData::load({*paid}, {lunch}, {});

    // The app is set to English to show that the report file names stay French whatever the
    // interface language.
    const AppLanguage::Override english(AppLanguage::english);
    const auto journal = DeclarationExports::cashJournalPDF(*company, data, 2025);
    ASSERT_TRUE(journal);
    EXPECT_EQ(journal->fileName, QStringLiteral("Livre-journal 2025.pdf"));
    // A PDF file begins with these four bytes, so this catches an empty or wrong output without
    // reading the content.
    EXPECT_TRUE(journal->data.startsWith("%PDF"));
    const auto help
        = DeclarationExports::form2035HelpPDF(*company, Form2035::summary(data, 2025, Calendar::current()));
    ASSERT_TRUE(help);
    EXPECT_EQ(help->fileName, QStringLiteral("Aide 2035 2025.pdf"));
    // The pairs hold pointers to the two results, so the PDFs are not copied. Both are written to
    // the gallery path, where the pages can be looked at after the run.
    for (const auto& [made, name] :
        {std::pair{&*journal, "livre-journal.pdf"}, std::pair{&*help, "aide-2035.pdf"}}) {
        QFile file(galleryPath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(made->data);
    }
}

// Follows the card from the snapshot to its wording: which periods are listed, then the text of
// the collected, deductible and balance lines.
TEST(VATReturnCardModelTest, ListsTheBegunPeriodsWithTheirLinesAndBalance)
{
    RealAccountsData data;
    data.receipts = {
        receipt(at(2025, 2, 3), 12000, {{2000, 10000, 2000}}),
        receipt(at(2025, 4, 20), 10850, {{850, 10000, 850}}), // a rate without a CA3 line
        receipt(at(2023, 6, 1), 100),
    };
    data.expenses = {expense(at(2025, 5, 2), 120000, 20000, 10000, ExpenseCategory::hardware, true),
        expense(at(2024, 1, 1), 100, 0)};
    const Instant may15 = at(2025, 5, 15);
    const QList<VATReturn::Summary> quarters
        = VATReturnCardModel::periodSummaries(data, VATReturnPeriod::quarterly, 2025, may15, paris);
    // On 15 May the quarters of January and April have begun and the other two have not. A past
    // year lists all of its periods and a future one none.
    ASSERT_EQ(quarters.size(), 2);
    EXPECT_EQ(quarters[1].interval.start, at(2025, 4, 1));
    EXPECT_EQ(
        VATReturnCardModel::periodSummaries(data, VATReturnPeriod::quarterly, 2025, at(2025, 4, 1), paris)
            .size(),
        2)
        << "a period starting now is included";
    EXPECT_EQ(
        VATReturnCardModel::periodSummaries(data, VATReturnPeriod::monthly, 2024, may15, paris).size(), 12);
    EXPECT_TRUE(
        VATReturnCardModel::periodSummaries(data, VATReturnPeriod::monthly, 2026, may15, paris).isEmpty());
    // The years come out in ascending order although the 2023 receipt was added last. The expense
    // of January 2024 does not bring in 2024.
    EXPECT_EQ(VATReturnCardModel::receiptYears(data, paris), (QList<int>{2023, 2025}))
        << "expenses add no year";

    const AppLanguage::Override french(AppLanguage::french);
    // Amounts and percents are written with no-break spaces, normal or narrow. They are turned
    // into plain spaces so that the expected texts can be typed normally.
    const auto spaced
        = [](QString text) { return text.replace(QChar(0x202F), u' ').replace(QChar(0x00A0), u' '); };
    EXPECT_EQ(VATReturnCardModel::title(2026, VATReturnPeriod::quarterly),
        QStringLiteral("TVA 2026 — déclaration trimestrielle"));
    EXPECT_EQ(spaced(VATReturnCardModel::collectedLines(quarters[0]).join(u'|')),
        QStringLiteral("ligne 08 · collectée à 20 % : base 100,00 € · TVA 20,00 €"));
    // The rate of 8.5 % has no line number, so the text starts directly with the collected part
    // instead of a line prefix.
    EXPECT_TRUE(
        VATReturnCardModel::collectedLines(quarters[1]).first().startsWith(QStringLiteral("collectée à ")));
    const VATReturnCardModel::Balance first = VATReturnCardModel::balance(quarters[0]);
    EXPECT_FALSE(first.isCredit);
    EXPECT_EQ(spaced(first.text), QStringLiteral("À payer 20,00 € (ligne 28)"));
    // The second quarter collects 850 and deducts 20000 on the asset, and 850 - 20000 = -19150 is
    // shown as a credit of 191,50 € without a sign.
    const VATReturnCardModel::Balance second = VATReturnCardModel::balance(quarters[1]);
    EXPECT_TRUE(second.isCredit);
    EXPECT_EQ(spaced(second.text), QStringLiteral("Crédit de TVA 191,50 € (ligne 25)"));
    // The other deductible VAT is 0 and is left out of the text. Only the asset line and the total
    // appear.
    EXPECT_EQ(spaced(VATReturnCardModel::deductibleLine(quarters[1]).value_or(QString())),
        QStringLiteral("ligne 19 immobilisations 200,00 € · ligne 23 total déductible 200,00 €"));
    // With nothing to deduct there is no line at all, so callers must expect an empty result.
    EXPECT_FALSE(VATReturnCardModel::deductibleLine(quarters[0]));

    // When collected and deductible VAT are equal, the balance is worded as 0,00 € to pay and not
    // as a credit.
    VATReturn::Summary even;
    even.collected = {{2000, 5000, 1000}};
    even.deductibleOtherCents = 1000;
    EXPECT_EQ(spaced(VATReturnCardModel::balance(even).text), QStringLiteral("À payer 0,00 € (ligne 28)"));
    // A period counts as active as soon as it has a collected part, even if its tax is 0. Testing
    // the tax amount instead would hide the small sale of 5 cents.
    VATReturn::Summary zeroVAT;
    zeroVAT.collected = {{2000, 5, 0}};
    EXPECT_TRUE(VATReturnCardModel::isActive(zeroVAT));
    EXPECT_FALSE(VATReturnCardModel::isActive(VATReturn::Summary{}));
    EXPECT_TRUE(VATReturnCardModel::yearNote(data, 2026, paris));
    EXPECT_FALSE(VATReturnCardModel::yearNote(data, 2025, paris));
    EXPECT_TRUE(VATReturnCardModel::fixedNote(VATReturnPeriod::quarterly)
                    .contains(OfficialSites::host(OfficialSite::taxProfessional)));
}

// The simplified regime's annual return is told to those who may file it, never to a company filing
// monthly returns under the normal regime.
TEST(VATReturnCardModelTest, OnlyQuarterlyFilersHearOfTheAnnualSimplifiedReturn)
{
    const AppLanguage::Override french(AppLanguage::french);
    RealAccountsData data;
    // Both cases use this same receipt, year and date, so the filing period is the only thing that
    // can make the notes differ.
    data.receipts = {receipt(at(2026, 2, 3), 12000, {{2000, 10000, 2000}})};
    const struct {
        VATReturnPeriod period;
        bool toldOfIt;
    } cases[]{{VATReturnPeriod::quarterly, true}, {VATReturnPeriod::monthly, false}};
    for (const auto& test : cases) {
        // Adds the period to the failure messages, as the same checks run for both cases.
        SCOPED_TRACE(int(test.period));
        const auto year = VATReturnCardModel::yearOf(data, test.period, 2026, at(2026, 12, 1), paris);
        EXPECT_EQ(VATReturnCardModel::yearNote(year).has_value(), test.toldOfIt);
        const QString note = VATReturnCardModel::fixedNote(test.period);
        EXPECT_EQ(note.contains(QStringLiteral("CA12")), test.toldOfIt) << qPrintable(note);
        // The site to file on is named in both notes, whichever period applies.
        EXPECT_TRUE(note.contains(OfficialSites::host(OfficialSite::taxProfessional)));
    }
}
