/*
 * Checks the figures and texts of the accounting declarations against values worked out by hand.
 * Dates are built as starts of day in Paris, passed with a regime profile and receipts to the
 * contribution declarations, and the resulting list feeds the printed table. The cash journal and
 * the 2035 help table are built from their own small inputs, and the official addresses are opened
 * through a launcher that only records. Amounts written out with French spacing pass through plain
 * before they meet the literals.
 */
#include "Accounting/Declarations/DeclarationReports.h"

#include "Accounting/Declarations/ContributionDeclarations.h"
#include "Accounting/Declarations/OfficialSites.h"
#include "Foundation/AppLanguage.h"
#include "Foundation/DesktopLauncher.h"
#include "Foundation/NumberFormats.h"
#include "PlainSpaces.h"
#include "TestSupport.h"

#include <QUrl>
#include <gtest/gtest.h>

using namespace tavolin;
using tavolin::testing::plain;

namespace {

// Slots begin and end at midnight in this zone, so the dates given and the dates expected must
// both come from this calendar.
const Calendar paris = Calendar::inZone("Europe/Paris");

// Gives midnight at the start of the day; a test that needs a later hour adds seconds to it.
Instant at(int year, int month, int dayOfMonth)
{
    return paris.startOfDay(QDate(year, month, dayOfMonth));
}

// Sets only the category, the period and the start of activity; the other fields keep the defaults
// of RegimeProfile.
RegimeProfile profile(const Instant& start, DeclarationPeriod period)
{
    RegimeProfile made;
    made.category = ActivityCategory::bncSSI;
    made.period = period;
    made.activityStart = start;
    return made;
}

} // namespace

TEST(ContributionDeclarationsList, RunsFromTheStartToSixMonthsAheadForMicroEntrepreneursOnly)
{
    // Starting on 10 February cuts the first quarter short. It is declared together with the next
    // one, so the first result has two parts: 10 February to 31 March, then April to June.
    const RegimeProfile quarterly = profile(at(2025, 2, 10), DeclarationPeriod::quarterly);
    // Six months after 15 August 2025 is 15 February 2026: the quarter starting on 1 January 2026
    // is listed, the one starting on 1 April is not.
    const Instant now = at(2025, 8, 15).addingSeconds(10 * 3600);
    const QList<DeclarationResult> results
        = ContributionDeclarations::results(LegalForm::ei, quarterly, {}, now, paris).value();
    ASSERT_FALSE(results.isEmpty());
    EXPECT_TRUE(results.first().slot.isFirst);
    EXPECT_EQ(results.first().slot.start, at(2025, 2, 10));
    EXPECT_EQ(results.first().parts.size(), 2) << "the start quarter and the next one";
    EXPECT_EQ(results.first().parts.first().slot.start, at(2025, 2, 10));
    EXPECT_EQ(results.last().slot.start, at(2026, 1, 1)) << "the last slot starting by 15 February 2026";
    for (const DeclarationResult& result : results) {
        EXPECT_EQ(result.turnoverCents, 0) << "a period without receipts declares zero";
        EXPECT_EQ(result.socialCents + result.trainingCents + result.acreSavingCents, 0);
    }
    // Legal forms without these declarations give an empty list rather than an error, on which
    // value() would throw.
    EXPECT_TRUE(
        ContributionDeclarations::results(LegalForm::eiReal, quarterly, {}, now, paris).value().isEmpty());
    EXPECT_TRUE(
        ContributionDeclarations::results(LegalForm::sasu, quarterly, {}, now, paris).value().isEmpty());
}

TEST(ContributionDeclarationsState, FollowsTheDaysOfThePeriodAndTheDueDate)
{
    using S = ContributionDeclarations::State;
    // The end is exclusive: 30 June at 20:00 is still in progress, and midnight on 1 July is
    // already to declare. The due date counts as a whole day, so 31 July at 22:00 is not yet done.
    const DeclarationSlot june{at(2025, 6, 1), at(2025, 7, 1), at(2025, 7, 31), false};
    const struct {
        Instant now;
        S expected;
    } cases[]{
        {at(2025, 5, 31).addingSeconds(23 * 3600), S::coming},
        {at(2025, 6, 1), S::inProgress},
        {at(2025, 6, 30).addingSeconds(20 * 3600), S::inProgress},
        {at(2025, 7, 1), S::toDeclare}, // ended yesterday
        {at(2025, 7, 31).addingSeconds(22 * 3600), S::toDeclare}, // due today
        {at(2025, 8, 1), S::done},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ContributionDeclarations::state(june, c.now, paris), c.expected)
            << qPrintable(paris.day(c.now).toString());
    // Here the due date, 1 June, comes before the slot even starts. On 1 July the answer is done
    // and not coming: a due date gone by outweighs a start still ahead.
    const DeclarationSlot odd{at(2025, 9, 1), at(2025, 10, 1), at(2025, 6, 1), false};
    EXPECT_EQ(ContributionDeclarations::state(odd, at(2025, 7, 1), paris), S::done);
}

TEST(DeclarationReportsTable, ListsTheDeclarationsOldestFirstWithTheirParts)
{
    // The French title and month names expected below must not follow this English interface.
    const AppLanguage::Override english(AppLanguage::english);
    ReceiptEntry sale;
    sale.date = at(2025, 3, 10);
    sale.amountCents = 100000;
    // With monthly periods the first declaration joins the rest of February to the next three
    // months. Row 0 is that declaration, rows 1 to 4 its parts from February to May, and row 5 the
    // declaration of June.
    const RegimeProfile monthly = profile(at(2025, 2, 10), DeclarationPeriod::monthly);
    const QList<DeclarationResult> results
        = ContributionDeclarations::results(LegalForm::ei, monthly, {sale}, at(2025, 6, 15), paris).value();
    const ReportTable table = DeclarationReports::declarationsTable(
        results, DeclarationPeriod::monthly, ActivityCategory::bncSSI, paris)
                                  .value();
    EXPECT_EQ(table.title, QStringLiteral("Déclarations de chiffre d'affaires"))
        << "French whatever the interface";
    EXPECT_EQ(table.columns.size(), 6);
    EXPECT_FALSE(table.totals);
    ASSERT_GE(table.rows.size(), 5);
    // The text gives the last day included, 31 May, where the slot itself ends at the start of 1
    // June.
    EXPECT_EQ(table.rows[0][0], QStringLiteral("10/02/2025 – 31/05/2025"));
    EXPECT_EQ(table.rows[0][1], QStringLiteral("30/06/2025"));
    // The 100000 cents of the March sale show twice, in the declaration's own row and in its March
    // part.
    EXPECT_EQ(plain(table.rows[0][2]), QStringLiteral("1 000,00 €"));
    EXPECT_EQ(table.rows[1][0], QStringLiteral("dont Février 2025"));
    EXPECT_EQ(plain(table.rows[2][2]), QStringLiteral("1 000,00 €")) << "March holds the sale";
    EXPECT_EQ(table.rows[4][0], QStringLiteral("dont Mai 2025"));
    EXPECT_EQ(table.rows[5][0], QStringLiteral("01/06/2025 – 30/06/2025"));
}

TEST(DeclarationReportsCashJournal, PrintsTheTableAndWritesTheCSV)
{
    CashJournal::Line sale;
    sale.date = at(2025, 3, 5);
    sale.party = QStringLiteral("Société Martin");
    sale.nature = QStringLiteral("Conseil");
    sale.reference = QStringLiteral("F-1");
    sale.method = PaymentMethod::transfer;
    // The receipt includes its VAT: 120,00 € of which 20,00 €.
    sale.receiptCents = 12000;
    sale.vatCents = 2000;
    CashJournal::Line lunch;
    lunch.date = at(2025, 3, 6);
    lunch.party = QStringLiteral("Bistrot");
    lunch.method = PaymentMethod::card;
    lunch.expenseCents = 3000;
    lunch.category = QStringLiteral("Repas");
    // The share is in basis points, so 5000 prints as 50 %. The expense still shows its full 30,00
    // €, not the 15,00 € of the professional part.
    lunch.professionalShareBP = 5000;

    const ReportTable table = DeclarationReports::cashJournalTable({sale, lunch}, 2025, paris).value();
    EXPECT_EQ(table.title, QStringLiteral("Livre-journal 2025"));
    EXPECT_EQ(plain(table.subtitle),
        QStringLiteral(
            "Recettes et dépenses classées par date (art. 99 du CGI), TTC · TVA comprise : 20,00 € en "
            "recettes, 0,00 € en dépenses"));
    ASSERT_EQ(table.rows.size(), 2);
    // From index 6 the cells are share, receipt, expense and VAT. The table leaves blank a
    // receipt's share and a VAT of zero, where the CSV below writes 100 % and 0,00.
    EXPECT_EQ(plain(table.rows[0]).mid(6), (QStringList{"", "120,00 €", "", "20,00 €"}));
    EXPECT_EQ(plain(table.rows[1]).mid(6), (QStringList{"50 %", "", "30,00 €", ""}));
    ASSERT_TRUE(table.totals);
    EXPECT_EQ(table.totals->size(), 10);
    EXPECT_EQ(plain(table.totals->at(7)), QStringLiteral("120,00 €"));

    // Fields are separated by semicolons because the comma is the decimal mark, and lines end in
    // CRLF. The empty field after Virement is the category the sale lacks.
    const QString csv = plain(QString::fromUtf8(DeclarationReports::cashJournalCSV({sale, lunch}, paris)));
    EXPECT_TRUE(csv.contains(
        QStringLiteral("05/03/2025;Société Martin;Conseil;F-1;Virement;;100 %;120,00;;20,00\r\n")))
        << qPrintable(csv);
    EXPECT_TRUE(csv.contains(QStringLiteral(";50 %;;30,00;0,00\r\n"))) << qPrintable(csv);

    // A year without lines still has its totals row, which reads zero rather than blank.
    const ReportTable empty = DeclarationReports::cashJournalTable({}, 2025, paris).value();
    EXPECT_TRUE(empty.rows.isEmpty());
    EXPECT_EQ(plain(empty.totals->at(8)), QStringLiteral("0,00 €"));
    EXPECT_EQ(DeclarationReports::cashJournalFileName(2025, QStringLiteral("csv")),
        QStringLiteral("Livre-journal 2025.csv"));
}

TEST(DeclarationReportsForm2035, RoundsToWholeEurosAndAddsTheVATAndAssetBoxes)
{
    const QLocale french(QStringLiteral("fr_FR"));
    const struct {
        // Halves round away from zero on both sides: 250 cents give 3 € and -250 give -3 €, while
        // 249 fall to 2 €.
        qint64 cents, wholeCents;
    } amounts[]{{250, 300}, {-250, -300}, {249, 200}, {0, 0}, {123456, 123500}};
    for (const auto& c : amounts)
        EXPECT_EQ(DeclarationReports::wholeEurosText(c.cents), formattedEuros(c.wholeCents, french))
            << c.cents;
    // The loop compares two formatted texts with each other; this literal pins the format itself,
    // without decimals.
    EXPECT_EQ(plain(DeclarationReports::wholeEurosText(123456)), QStringLiteral("1 235 €"));

    // One expense line is enough: the table has its other rows, up to box DA, whatever the summary
    // holds.
    Form2035::Summary summary;
    summary.year = 2025;
    summary.receiptsCents = 100000;
    summary.lines = {{Form2035::Line::energy, 250}};
    const ReportTable table = DeclarationReports::form2035HelpTable(summary, false).value();
    EXPECT_EQ(table.title, QStringLiteral("Aide à la déclaration 2035 — revenus 2025"));
    EXPECT_TRUE(table.subtitle.startsWith(QStringLiteral("Comptabilité tenue hors taxe (case CV)")));
    EXPECT_TRUE(table.subtitle.endsWith(OfficialSites::host(OfficialSite::taxProfessional)));
    EXPECT_EQ(table.rows[3][2], QStringLiteral("    Chauffage, eau, gaz, électricité"))
        << "a detail row is indented";
    EXPECT_EQ(table.rows.last()[1], QStringLiteral("DA"));
    summary.longTermGainsCents = 100;
    // Both the gains and the VAT flag differ from the first table, yet only one row is added: the
    // flag shows in the subtitle, the gains in a last row.
    const ReportTable withGains = DeclarationReports::form2035HelpTable(summary, true).value();
    EXPECT_TRUE(withGains.subtitle.startsWith(QStringLiteral("Franchise en base de TVA (case AT)")));
    EXPECT_EQ(withGains.rows.size(), table.rows.size() + 1);
    EXPECT_TRUE(withGains.rows.last()[2].startsWith(QStringLiteral("Plus-values à long terme")));
}

namespace {

// Stands in for the desktop so that no browser starts. It keeps the arguments of the latest run
// and reports success, which open passes on as its own result.
class RecordingLauncher final : public DesktopLauncher {
public:
    QStringList arguments;
    bool run(const QString&, const QStringList& given) override
    {
        arguments = given;
        return true;
    }
};

} // namespace

TEST(OfficialSitesTable, BuildsSecureAddressesAndOpensThemInTheBrowser)
{
    EXPECT_EQ(
        OfficialSites::page(OfficialSite::publicServiceInformation, QStringLiteral("/vosdroits/F32353")),
        QUrl(QStringLiteral("https://entreprendre.service-public.fr/vosdroits/F32353")));
    EXPECT_EQ(OfficialSites::address(OfficialSite::taxProfessional).scheme(), QStringLiteral("https"));
    EXPECT_EQ(OfficialSites::host(OfficialSite::selfEmployedContributions),
        QStringLiteral("www.autoentrepreneur.urssaf.fr"));
    RecordingLauncher launcher;
    EXPECT_TRUE(
        OfficialSites::open(OfficialSites::address(OfficialSite::selfEmployedContributions), launcher));
    // The arguments are joined before the search, so the test does not depend on which of them
    // carries the address.
    EXPECT_TRUE(
        launcher.arguments.join(u' ').contains(QStringLiteral("https://www.autoentrepreneur.urssaf.fr/")));
}
