/*
 * Checks the accountant's export from its readiness messages to the bytes of the FEC, with the
 * French titles and mail texts that go with it. The fixture gives an in-memory store and a company
 * that can export; a test then changes the company or supplies its own entries and reads the
 * messages back. Build is exercised in two forms: one reads the store and refuses with the
 * blocking messages of readiness, the other takes finished book entries, so a test can hand it
 * entries that fail the format check. Many expected texts are spelled out word for word, so a
 * change of wording shows up here.
 */
#include "Accounting/Export/AccountantExport.h"

#include "Accounting/Books/ChartOfAccounts.h"
#include "Accounting/Export/FEC.h"
#include "BooksFixture.h"
#include "Foundation/AppLanguage.h"
#include "Model/Company.h"
#include "Model/CompanyRules.h"
#include "Store/StoreContext.h"

using namespace tavolin;
using namespace tavolin::testing::books;

namespace {

// The company starts out exportable: a SASU with a valid SIREN and no entries. A test that wants a
// refusal has to break something first.
class AccountantExportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        company = context->create<Company>();
        company->setName(QStringLiteral("Lumière"));
        setLegalForm(*company, LegalForm::sasu);
        // Together with the legal form this settles the regime: the same category under
        // LegalForm::ei is refused as a micro-entreprise further down.
        setActivityCategory(*company, ActivityCategory::bicServices);
        // Stored with spaces on purpose: the file name expected later holds the bare digits
        // 732829320.
        company->setSiren(QStringLiteral("732 829 320"));
    }

    std::unique_ptr<StoreContext> context = StoreContext::inMemory();
    Company* company = nullptr;
    // Held as a member so that French applies during the whole test body, whatever the language of
    // the machine running it.
    const AppLanguage::Override french{AppLanguage::french};
};

const QString sirenMessage = QStringLiteral(
    "SIREN absent ou invalide : indiquez les 9 chiffres du SIREN dans Entreprise (il donne son nom au FEC).");

} // namespace

TEST_F(AccountantExportTest, SirenRule)
{
    // Blanks are ignored wherever they stand, including a tab, a no-break space and a final
    // newline. What remains must be nine digits that pass the Luhn check: 732829320 sums to 40, a
    // multiple of 10.
    for (const char* good : {"732829320", "732 829 320", " 732\t829\u00a0320\n", "552100554"})
        EXPECT_TRUE(AccountantExport::hasValidSiren(QString::fromUtf8(good))) << good;
    // One case per way to fail: empty, eight digits, ten digits, a letter, full-width digits
    // (which Unicode also classes as digits, so a plain digit test would let them through), and
    // nine digits with a wrong Luhn sum, 47 for 123456789.
    for (const char* bad : {"", "73282932", "7328293200", "73282932A", "７３２８２９３２０", "123456789"})
        EXPECT_FALSE(AccountantExport::hasValidSiren(QString::fromUtf8(bad))) << bad;
}

TEST_F(AccountantExportTest, BlockingMessagesInTheirOrder)
{
    // Two obstacles at once, an eight-digit SIREN and the micro regime, to fix the order in which
    // they are reported. No warning accompanies them.
    setLegalForm(*company, LegalForm::ei);
    company->setSiren(QStringLiteral("12345678"));
    const auto micro = AccountantExport::readiness(*context, *company, calendarYear(2025), paris);
    ASSERT_EQ(micro.blocking.size(), 2);
    EXPECT_EQ(micro.blocking[0], sirenMessage);
    EXPECT_TRUE(micro.blocking[1].startsWith(u"Au régime de la micro-entreprise"));
    EXPECT_TRUE(micro.warnings.isEmpty());
    // Build must refuse with the very list readiness gave, so the screen and the export can't
    // disagree; text() is that list joined by newlines.
    const auto refused = AccountantExport::build(*context, *company, calendarYear(2025), paris);
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().messages, micro.blocking);
    EXPECT_EQ(refused.error().text(), micro.blocking.join(u'\n'));

    // Both earlier obstacles are lifted first, which leaves the account override as the one thing
    // that can block.
    setLegalForm(*company, LegalForm::sasu);
    company->setSiren(QStringLiteral("732829320"));
    company->setAccountOverrides(
        {{AccountKey(AccountKey::bank).id(), QStringLiteral("B512"), QStringLiteral("Banque")}});
    const auto badAccount = AccountantExport::readiness(*context, *company, calendarYear(2025), paris);
    ASSERT_EQ(badAccount.blocking.size(), 1);
    // The message quotes the number as typed, then the label of the account key, so the user can
    // tell which account of the chart to correct.
    EXPECT_TRUE(badAccount.blocking[0].startsWith(
        u"Compte « B512 » (" + AccountKey(AccountKey::bank).label() + u") :"));
    EXPECT_FALSE(AccountantExport::build(*context, *company, calendarYear(2025), paris));
}

// A year without entries is no obstacle. It gives two warnings and still builds a file.
TEST_F(AccountantExportTest, AnEmptyYearBuildsTheZoneLineAndWarnsOfTheClosure)
{
    const FiscalYear year = calendarYear(2025);
    const auto readiness = AccountantExport::readiness(*context, *company, year, paris);
    EXPECT_TRUE(readiness.blocking.isEmpty());
    ASSERT_EQ(readiness.warnings.size(), 2);
    EXPECT_EQ(readiness.warnings[0],
        u"Aucune écriture sur cet exercice : le FEC ne contiendra que la ligne des noms de zones.");
    // The count of provisional entries is stated even when it is 0, and the date asked for is the
    // last day of the fiscal year.
    EXPECT_EQ(readiness.warnings[1],
        u"Exercice pas encore clos : ses 0 écriture(s) sont provisoires (modifiables). Clôturez les comptes "
        u"jusqu'au "
        "31/12/2025 (Déclarations › Clôture des comptes) avant l'envoi définitif.");

    const auto built = AccountantExport::build(*context, *company, year, paris);
    ASSERT_TRUE(built) << qPrintable(built.error().text());
    // The name is made of the SIREN, FEC and the closing date as yyyymmdd, so a year ending on
    // 31/12/2025 gives 20251231.
    EXPECT_EQ(built->fileName, u"732829320FEC20251231.txt");
    // With no entries the data is exactly one line: zone names separated by tabs, in Latin-1,
    // ended by CR LF. The names depend on the accounting basis, here accrual.
    EXPECT_EQ(built->data, FEC::zoneNames(AccountingBasis::accrual).join(u'\t').toLatin1() + "\r\n");
    EXPECT_TRUE(built->description.startsWith(u"DESCRIPTION DU FICHIER"));
    EXPECT_TRUE(
        built->description.contains(u"Entreprise : " + legalName(*company) + u" - SIREN 732829320\r\n"));
}

TEST_F(AccountantExportTest, ClosureMessages)
{
    const FiscalYear year = calendarYear(2025);
    // Each call to setClosures below sets up another state of the same year. A closure is the day
    // it runs through, then the moment it was made; this one stops halfway, so the message names
    // both the day reached and the day still to reach.
    company->setClosures({{day(2025, 6, 30), at(2025, 7, 2, 10)}});
    EXPECT_EQ(AccountantExport::closureMessage(*company, year, 3, paris),
        u"Exercice clos jusqu'au 30/06/2025 seulement : les 3 écriture(s) suivantes sont provisoires "
        u"(modifiables). "
        "Clôturez jusqu'au 31/12/2025 avant l'envoi définitif.");
    // Closed through its last day, the year needs no message.
    company->setClosures({{day(2025, 12, 31), at(2026, 1, 4, 10)}});
    EXPECT_FALSE(AccountantExport::closureMessage(*company, year, 0, paris));
    // A closure ending on the eve of the year doesn't count as a partial one: the text is that of
    // a year not closed at all.
    company->setClosures({{day(2024, 12, 31), at(2025, 1, 4, 10)}});
    EXPECT_TRUE(
        AccountantExport::closureMessage(*company, year, 0, paris)->startsWith(u"Exercice pas encore clos"));
}

TEST_F(AccountantExportTest, AFileFailingItsCheckIsRefusedWithTenIssuesAtMost)
{
    Entry broken;
    broken.date = day(2024, 6, 1); // outside the year, and unbalanced
    broken.pieceDate = broken.date;
    broken.validatedAt = broken.date;
    broken.pieceRef = QStringLiteral("F-1");
    broken.label = QStringLiteral("Facture");
    Line line;
    line.account = {QStringLiteral("411000"), QStringLiteral("Clients")};
    // The entry has this single debit of 1,00 € and no credit, which is what unbalances it.
    line.debitCents = 100;
    broken.lines = {line};
    Result result;
    // 25 copies with two faults each give far more issues than the message may carry.
    for (int i = 0; i < 25; ++i)
        result.entries.append(broken);
    // This form takes the entries directly, because the faults wanted here are set by hand on the
    // Result.
    const auto built
        = AccountantExport::build(*company, &result, calendarYear(2025), paris, Instant::now(), QString());
    ASSERT_FALSE(built);
    // One heading and ten issues.
    ASSERT_EQ(built.error().messages.size(), 11);
    EXPECT_EQ(built.error().messages[0], u"Le FEC produit ne passe pas le contrôle de son format :");
    EXPECT_EQ(built.error().messages[1], u"Ligne 2 : date d'écriture 20240601 hors de l'exercice");
}

TEST_F(AccountantExportTest, TextsTheFECCannotHoldAreNamedByPieceAndField)
{
    // Names and references made only of emoji and invisible characters leave mandatory zones empty.
    Input input = companyInput();
    // An emoji and a zero-width space: the name isn't empty in the store, but nothing of it can be
    // written in the FEC.
    const QString party = QStringLiteral("🎉\u200B");
    input.sales = {invoice(QStringLiteral("F-2026-0001"), day(2026, 3, 2), {documentLine(10000)}, party),
        invoice(QStringLiteral("F-2026-0002"), day(2026, 3, 9), {documentLine(5000)}, party)};
    // The second invoice and this credit note carry the same client name as the first invoice.
    // Only the first piece is expected in the messages, so one text to change isn't reported three
    // times. The two purchases from the same supplier below follow the same rule.
    input.sales.append(creditNote(QStringLiteral("A-2026-0001"), day(2026, 3, 10), input.sales[1]));
    input.purchases = {purchase(day(2026, 4, 1), 2400, 400, ExpenseCategory::telecom, QStringLiteral("🧾")),
        purchase(day(2026, 4, 3), 4990, 0, ExpenseCategory::telecom, QStringLiteral("🧾"))};
    Purchase referenced = purchase(day(2026, 4, 8), 1200, 200);
    referenced.reference = QStringLiteral("📄");
    input.purchases.append(referenced);
    Receipt sale = receipt(day(2026, 5, 6), 4990);
    sale.label = QStringLiteral("✨");
    sale.reference = QStringLiteral("\u200B\u200B");
    input.receipts = {sale};
    Result books = runAccrual(input);
    // Changed after the books are made, so the fault sits in the account's label and not in a
    // piece; its message must point to the chart of accounts.
    books.entries.first().lines.first().account.label = QStringLiteral("💼");

    const auto built
        = AccountantExport::build(*company, &books, calendarYear(2026), paris, Instant::now(), QString());
    ASSERT_FALSE(built);
    const QString cannot = QStringLiteral(
        " ne contient que des caractères que le FEC ne peut pas écrire (emoji, caractères invisibles). ");
    // The order is part of the contract: the account first, then the pieces by date, and for the
    // receipt its reference before its label. Each message ends with the place where the text can
    // be changed.
    const QStringList expected{
        QStringLiteral("Compte 411000 : l'intitulé du compte") + cannot
            + QStringLiteral("Changez-le dans le plan de comptes."),
        QStringLiteral("Facture F-2026-0001 : le nom du client") + cannot
            + QStringLiteral("Changez-le dans la fiche du client."),
        QStringLiteral("Dépense du 01/04/2026 (24,00\u00A0€) : le fournisseur") + cannot
            + QStringLiteral("Changez-le dans la dépense."),
        QStringLiteral("Dépense du 08/04/2026 (12,00\u00A0€) : le n° de la facture du fournisseur") + cannot
            + QStringLiteral("Changez-le dans la dépense."),
        QStringLiteral("Recette du 06/05/2026 (49,90\u00A0€) : la référence de la pièce") + cannot
            + QStringLiteral("Changez-la dans la recette."),
        QStringLiteral("Recette du 06/05/2026 (49,90\u00A0€) : la nature de la recette") + cannot
            + QStringLiteral("Changez-la dans la recette."),
    };
    const QStringList& messages = built.error().messages;
    // Guards the indexes used below, which read the heading and the line after it.
    ASSERT_GT(messages.size(), expected.size());
    EXPECT_EQ(messages.mid(0, expected.size()), expected);
    // The file's lines follow, for the detailed report.
    EXPECT_EQ(messages[expected.size()], u"Le FEC produit ne passe pas le contrôle de son format :");
    EXPECT_TRUE(messages[expected.size() + 1].startsWith(u"Ligne 2 : zone CompteLib vide"))
        << qPrintable(messages.join(u'\n'));

    // A credit note is named as one.
    const QList<FEC::Issue> creditIssue{{FEC::Issue::pairedFields, 2, QStringLiteral("CompAuxNum"), {}}};
    const Entry& credit = *entriesOf(books, input.sales[2].id).first();
    EXPECT_TRUE(AccountantExport::unwritableTexts({credit}, creditIssue, paris)
                    .value(0)
                    .startsWith(u"Avoir A-2026-0001 : "));
}

TEST_F(AccountantExportTest, TitlesAndMailStayFrench)
{
    // Laid over the French of the fixture: these texts are meant for a French accountant and must
    // not follow the language of the application.
    const AppLanguage::Override english(AppLanguage::english);
    const FiscalYear year = calendarYear(2024);
    EXPECT_EQ(AccountantExport::title(year, paris), u"Tavolin – exercice 2024 – pour l'expert-comptable");
    const PackagePeriod whole{PackageScope::fiscalYear, year};
    const PackagePeriod march{PackageScope::month, {day(2024, 3, 1), day(2024, 3, 31)}};
    // A package of a whole fiscal year shares the title of the export; a shorter period gets a
    // title of its own, naming the pieces and the month.
    EXPECT_EQ(AccountantExport::piecesTitle(whole, paris), AccountantExport::title(year, paris));
    EXPECT_EQ(AccountantExport::piecesTitle(march, paris),
        u"Tavolin – pièces – Mars 2024 – pour l'expert-comptable");
    const QString name = legalName(*company);
    // The subject announces the FEC for a fiscal year only, since a month's package is described
    // as pieces alone.
    EXPECT_EQ(
        AccountantExport::mailSubject(*company, whole, paris), name + u" – exercice 2024 – FEC et pièces");
    EXPECT_EQ(
        AccountantExport::mailSubject(*company, march, paris), name + u" – pièces comptables – Mars 2024");
    EXPECT_EQ(AccountantExport::mailBody(*company, march, paris),
        u"Bonjour,\n\nVous trouverez ci-joint les pièces de la période « Mars 2024 » : la liste des pièces, "
        u"les "
        "factures en PDF et les justificatifs des dépenses de "
            + name + u".\n\nCordialement,\n" + name);
    EXPECT_TRUE(
        AccountantExport::mailBody(*company, whole, paris)
            .contains(u"le fichier des écritures comptables (FEC) de l'exercice 2024 et sa description"));
    // A year that is not a calendar year is named by its dates, whose slashes a file name cannot hold.
    const FiscalYear shifted{day(2024, 9, 1), day(2025, 6, 30)};
    EXPECT_FALSE(AccountantExport::title(shifted, paris).contains(u'/'));
}
