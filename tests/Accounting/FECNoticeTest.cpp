/*
 * Checks the French notice that accompanies a FEC file, line by line, for both accounting bases.
 * The input is filled in by hand, without building any books, then turned into text and split at
 * its CR LF endings, so lines can be looked up by position or by content. One test covers a year
 * with no entries, the other a year with entries, closures and a warning; together they show which
 * passages depend on the basis and which on the data.
 */
#include "Accounting/Export/FEC.h"
#include "BooksFixture.h"
#include "Foundation/AppLanguage.h"

using namespace tavolin;
using namespace tavolin::testing::books;

namespace {

// Entries, closures and warnings are left empty, which the first test uses as it is and the second
// fills in. The writing date, 3 February 2026, is the one printed after the product name.
FEC::NoticeInput noticeInput(AccountingBasis basis)
{
    FEC::NoticeInput input;
    input.legalName = QStringLiteral("Lumière SASU");
    input.siren = QStringLiteral("732829320");
    input.fiscalYear = calendarYear(2025);
    input.fileName = QStringLiteral("732829320FEC20251231.txt");
    input.basis = basis;
    input.version = QStringLiteral("2.4");
    input.writtenAt = at(2026, 2, 3, 9);
    return input;
}

// Only accounts, auxiliaries and the validated flag are set, with no amounts or numbers: enough
// for the lists of accounts and the counts of the notice. The auxiliary label is filled in only
// beside a code.
Entry entryWith(QList<std::pair<Account, QString>> accounts, bool validated)
{
    Entry made;
    for (const auto& [account, aux] : accounts) {
        Line line;
        line.account = account;
        line.auxNumber = aux;
        line.auxLabel = aux.isEmpty() ? QString() : QStringLiteral("Dupont");
        made.lines.append(line);
    }
    made.isValidated = validated;
    return made;
}

} // namespace

TEST(FECNotice, AYearWithoutEntriesOnTheAccrualBasis)
{
    const AppLanguage::Override english(AppLanguage::english); // the notice stays French
    FEC::NoticeInput input = noticeInput(AccountingBasis::accrual);
    // Without a version the product name is followed directly by the date; the cash test expects
    // "Tavolin 2.4" in the same sentence.
    input.version.clear();
    const QString text = FEC::notice(input, paris);
    ASSERT_TRUE(text.endsWith(QStringLiteral("- Aucun.\r\n")));
    // The final CR LF is removed first, otherwise split would add an empty line at the end.
    const QStringList lines = text.chopped(2).split(QStringLiteral("\r\n"));
    EXPECT_EQ(lines[0], u"DESCRIPTION DU FICHIER DES ÉCRITURES COMPTABLES (FEC)");
    EXPECT_EQ(lines[3], u"Entreprise : Lumière SASU - SIREN 732829320");
    EXPECT_EQ(lines[4], u"Exercice : du 01/01/2025 au 31/12/2025 (date de clôture : 31/12/2025)");
    EXPECT_EQ(lines[5],
        u"Fichier : 732829320FEC20251231.txt - 0 écritures, 0 lignes, plus la ligne des noms de zones");
    EXPECT_TRUE(lines[6].endsWith(u"VII 1°, 18 zones."));
    EXPECT_EQ(lines[7],
        u"Produit par Tavolin le 03/02/2026, à partir des factures, avoirs, encaissements et dépenses "
        "enregistrés.");
    EXPECT_TRUE(lines.contains(u"1. JournalCode : code du journal (voir 3)"));
    // With no entries the sequence is printed as running from 1 to 0, its upper end being the
    // number of entries.
    EXPECT_TRUE(
        lines.contains(u"3. EcritureNum : numéro de l'écriture : séquence continue de 1 à 0, dans l'ordre "
                       "chronologique de validation"));
    // The accrual basis stops at zone 18; the payment date is a zone of the cash basis.
    EXPECT_FALSE(lines.contains(u"19. DateRglt : date du règlement (encaissement ou paiement)"));
    EXPECT_TRUE(lines.contains(u"- Aucun (aucune écriture sur l'exercice)."));
    EXPECT_TRUE(lines.contains(u"4. RÈGLEMENTS"));
    EXPECT_TRUE(lines.contains(
        u"- Recette sans facture (BQ, CA) : banque (512) ou caisse (530) au débit, produit hors taxe (706 ou "
        "707) et TVA collectée (44571) au taux choisi sur la recette au crédit, à sa date."));
    EXPECT_TRUE(
        lines.contains(u"- Clôture : aucune période n'est encore close dans Tavolin ; les dépenses et les "
                       "encaissements restent modifiables jusqu'à la clôture de leur période."));
    // Below the heading comes a single line saying that there are none, then the blank line that
    // ends the section.
    const qsizetype accounts = lines.indexOf(u"5. COMPTES UTILISÉS");
    EXPECT_EQ(lines[accounts + 2], QString()); // no auxiliary heading
    // Ordinary spaces throughout, even before colons, where French typography would use no-break
    // ones.
    for (const QString& line : lines)
        EXPECT_FALSE(line.contains(QChar(0x00A0))) << qPrintable(line);
}

TEST(FECNotice, CashBasisWithClosuresAccountsAndWarnings)
{
    FEC::NoticeInput input = noticeInput(AccountingBasis::cash);
    const Account bank{QStringLiteral("512000"), QStringLiteral("Banque")};
    const Account clients{QStringLiteral("411000"), QStringLiteral("Clients")};
    // The bank account is in both entries and must be listed once, while 411000 comes with two
    // labels and must be listed under each. Only the first entry is validated, so one is left as
    // provisional.
    input.entries = {entryWith({{bank, {}}, {clients, QStringLiteral("CDUPONT")}}, true),
        entryWith(
            {{bank, {}},
                {Account{QStringLiteral("411000"), QStringLiteral("Clients divers")}, QStringLiteral("CB2")}},
            false)};
    input.closures = {{day(2025, 3, 31), at(2025, 4, 5, 10)}, {day(2025, 6, 30), at(2025, 7, 2, 10)}};
    Warning warning;
    warning.kind = Warning::receiptsWithoutInvoice;
    warning.count = 2;
    input.warnings = {warning};
    const QString text = FEC::notice(input, paris);
    const QStringList lines = text.chopped(2).split(QStringLiteral("\r\n"));
    EXPECT_TRUE(
        lines.contains(u"Produit par Tavolin 2.4 le 03/02/2026, à partir des factures, avoirs, encaissements "
                       "et dépenses enregistrés."));
    EXPECT_TRUE(
        lines.contains(u"22. IdClient : identité déclarée du client d'une recette ; vide pour une dépense"));
    EXPECT_TRUE(lines.contains(u"4. MODES DE RÈGLEMENT (ModeRglt)"));
    EXPECT_TRUE(lines.contains(u"- APPSTORE : App Store (versement d'Apple)"));
    EXPECT_TRUE(lines.contains(u"- CA Caisse : encaissements et paiements en espèces, à leur date"));
    const qsizetype accounts = lines.indexOf(u"5. COMPTES UTILISÉS");
    // Seven lines from the one below the heading: three accounts sorted by number then label, the
    // auxiliary heading, two auxiliaries sorted by code, so CB2 before CDUPONT, and the blank line
    // that ends the section.
    EXPECT_EQ(lines.mid(accounts + 1, 7),
        (QStringList{QStringLiteral("- 411000 Clients"), QStringLiteral("- 411000 Clients divers"),
            QStringLiteral("- 512000 Banque"),
            QStringLiteral(
                "Comptes auxiliaires (codes tirés du nom : C = client, F = fournisseur ; en cas de doublon, "
                "le tiers le plus ancien garde le code, les suivants y ajoutent 2, 3…) :"),
            QStringLiteral("- CB2 Dupont"), QStringLiteral("- CDUPONT Dupont"), QString()}));
    // The line is found by its beginning because only its end, the list of closures, is checked.
    // The assertion must come before the iterator is dereferenced and advanced.
    const auto closures = std::find_if(lines.cbegin(), lines.cend(),
        [](const QString& line) { return line.startsWith(u"- Numérotation et validation"); });
    ASSERT_NE(closures, lines.cend());
    EXPECT_TRUE(
        closures->endsWith(u"Clôtures : jusqu'au 31/03/2025 (clôture du 05/04/2025), jusqu'au 30/06/2025 "
                           "(clôture du 02/07/2025)."));
    // The count is that of the entry not validated, and the date is the end of the latest closed
    // period, 30 June, not the day on which it was closed.
    EXPECT_TRUE((closures + 1)
                    ->startsWith(u"- Écritures provisoires : les 1 écritures postérieures à la dernière "
                                 "clôture (après le 30/06/2025)"));
    EXPECT_TRUE(lines.contains(
        u"- Dépense payée : charge de sa catégorie hors taxe et TVA déductible au débit, banque "
        "au crédit ; part personnelle (usage mixte) au débit du compte de l'exploitant (108)."));
    EXPECT_TRUE(std::any_of(lines.cbegin(), lines.cend(), [](const QString& line) {
        return line.startsWith(u"- Comptabilité de trésorerie")
            && line.endsWith(u"celle d'une recette sans facture celle du taux choisi sur la recette.");
    }));
    // The warnings close the notice: the warning's own text stands where a year without any has "-
    // Aucun."
    EXPECT_EQ(lines.last(), u"- " + warning.text());
}
