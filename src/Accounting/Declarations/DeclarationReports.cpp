/*
 * Lays declarations, cash journal lines and 2035 figures out as tables, writes the journal as CSV
 * too, and names the saved files. Each table or CSV builder first sets a French language override,
 * because labels are looked up while the cells are filled. Cells are placed by position, so a
 * row's order must change together with its columns. In the table builders a sum that fails leaves
 * through TRY_ASSIGN as a MoneyError and no table is returned.
 */
#include "Accounting/Declarations/DeclarationReports.h"

#include "Accounting/Declarations/OfficialSites.h"
#include "Accounting/Registers/RegisterFiles.h"
#include "Foundation/AppLanguage.h"
#include "Foundation/DayFormats.h"
#include "Foundation/NumberFormats.h"
#include "Foundation/Try.h"

namespace tavolin::DeclarationReports {

namespace {

// Built on the first call and kept for the whole run, so the returned reference stays valid.
const QLocale& french()
{
    static const QLocale locale(QStringLiteral("fr_FR"));
    return locale;
}

// The last day of a period that ends (excluded) at `end`.
QString lastDayText(const Instant& end, const Calendar& calendar)
{
    // An end of 1 April at 00:00 becomes 31 March at 23:59:59, so 31 March is printed.
    return Registers::csvDate(end.addingSeconds(-1), calendar);
}

// The six cells of a declaration row, in the column order of declarationsTable(). Whole
// declarations and their parts both come through here and differ only in the text of the first
// cell. The total is the one amount that can fail.
std::expected<QStringList, MoneyError> resultCells(
    const QString& period, const DeclarationResult& result, const Calendar& calendar)
{
    qint64 contributions = 0;
    TRY_ASSIGN(contributions, result.contributionsCents());
    return QStringList{period, Registers::csvDate(result.slot.dueDate, calendar),
        Registers::tableAmount(result.turnoverCents), Registers::tableAmount(result.socialCents),
        Registers::tableAmount(result.trainingCents), Registers::tableAmount(contributions)};
}

// Leaves a zero blank, so a journal line that is only a receipt has an empty expense cell.
// Negative amounts are still printed.
QString amountOrEmpty(qint64 cents)
{
    return cents == 0 ? QString() : Registers::tableAmount(cents);
}

} // namespace

// Rows follow the order of `results`. Nothing is sorted here, so the caller has to pass the oldest
// first.
std::expected<ReportTable, MoneyError> declarationsTable(const QList<DeclarationResult>& results,
    DeclarationPeriod period, ActivityCategory category, const Calendar& calendar)
{
    const AppLanguage::Override bound(AppLanguage::french);
    ReportTable table;
    table.title = QStringLiteral("Déclarations de chiffre d'affaires");
    table.subtitle = label(period) + QStringLiteral(" · ") + label(category);
    // The column shares add up to 1, as they do in the other two tables, so widening one column
    // means narrowing another. The flag is set on the amount columns.
    table.columns = {{QStringLiteral("Période"), 0.30, false}, {QStringLiteral("Date limite"), 0.14, false},
        {QStringLiteral("Chiffre d'affaires"), 0.16, true}, {QStringLiteral("Cotisations"), 0.14, true},
        {QStringLiteral("Formation"), 0.12, true}, {QStringLiteral("Total"), 0.14, true}};
    for (const DeclarationResult& result : results) {
        const QString span = Registers::csvDate(result.slot.start, calendar) + QStringLiteral(" – ")
            + lastDayText(result.slot.end, calendar);
        // Reused for the parts below; append() stores a copy, so the row already added does not
        // change.
        QStringList cells;
        TRY_ASSIGN(cells, resultCells(span, result, calendar));
        table.rows.append(cells);
        for (const DeclarationResult& part : result.parts) {
            const QString name
                = QStringLiteral("dont ") + DeclarationSlot::label(part.slot.start, period, calendar);
            TRY_ASSIGN(cells, resultCells(name, part, calendar));
            table.rows.append(cells);
        }
    }
    return table;
}

std::expected<ReportTable, MoneyError> cashJournalTable(
    const QList<CashJournal::Line>& lines, int year, const Calendar& calendar)
{
    const AppLanguage::Override bound(AppLanguage::french);
    // The sums are read only after the loop, where the first one that failed ends the function
    // with its error.
    CheckedSum receiptsSum, expensesSum, vatOnReceiptsSum, vatOnExpensesSum;
    for (const CashJournal::Line& line : lines) {
        receiptsSum.add(line.receiptCents);
        expensesSum.add(line.expenseCents);
        // A line carries a single VAT amount, and the side that holds money decides which sum it
        // joins. A receipt of 12000 cents with 2000 of VAT adds 2000 to the VAT on receipts and
        // nothing to the VAT on expenses.
        if (line.receiptCents != 0) vatOnReceiptsSum.add(line.vatCents);
        if (line.expenseCents != 0) vatOnExpensesSum.add(line.vatCents);
    }
    qint64 receipts = 0, expenses = 0, vatOnReceipts = 0, vatOnExpenses = 0;
    TRY_ASSIGN(receipts, receiptsSum.result());
    TRY_ASSIGN(expenses, expensesSum.result());
    TRY_ASSIGN(vatOnReceipts, vatOnReceiptsSum.result());
    TRY_ASSIGN(vatOnExpenses, vatOnExpensesSum.result());
    ReportTable table;
    table.title = QStringLiteral("Livre-journal %1").arg(year);
    table.subtitle
        = QStringLiteral("Recettes et dépenses classées par date (art. 99 du CGI), TTC · TVA comprise : ")
        + Registers::tableAmount(vatOnReceipts) + QStringLiteral(" en recettes, ")
        + Registers::tableAmount(vatOnExpenses) + QStringLiteral(" en dépenses");
    table.columns = {{QStringLiteral("Date"), 0.08, false}, {QStringLiteral("Tiers"), 0.13, false},
        {QStringLiteral("Nature"), 0.19, false}, {QStringLiteral("Pièce"), 0.09, false},
        {QStringLiteral("Mode"), 0.08, false}, {QStringLiteral("Catégorie"), 0.13, false},
        {QStringLiteral("% pro"), 0.05, true}, {QStringLiteral("Recette"), 0.09, true},
        {QStringLiteral("Dépense"), 0.09, true}, {QStringLiteral("dont TVA"), 0.07, true}};
    table.rows.reserve(lines.size());
    for (const CashJournal::Line& line : lines) {
        // The share is in basis points, 10000 being wholly professional. A share of 8000 is shown
        // as 80 percent, while a full one stays blank to keep the column readable.
        table.rows.append({Registers::csvDate(line.date, calendar), line.party, line.nature, line.reference,
            label(line.method), line.category,
            line.professionalShareBP < 10000 ? percentText(line.professionalShareBP, french()) : QString(),
            amountOrEmpty(line.receiptCents), amountOrEmpty(line.expenseCents),
            amountOrEmpty(line.vatCents)});
    }
    // One label and six blanks bring the sums under "Recette" and "Dépense". The last cell stays
    // empty because that column mixes VAT on receipts with VAT on expenses; the subtitle gives the
    // two apart.
    table.totals = QStringList{QStringLiteral("Total"), {}, {}, {}, {}, {}, {},
        Registers::tableAmount(receipts), Registers::tableAmount(expenses), {}};
    return table;
}

// Same ten columns in the same order as cashJournalTable(), but the professional share is written
// even when full and the VAT even when zero. There is no totals row, so nothing is summed and no
// error can be returned.
QByteArray cashJournalCSV(const QList<CashJournal::Line>& lines, const Calendar& calendar)
{
    const AppLanguage::Override bound(AppLanguage::french);
    const QStringList header{QStringLiteral("Date"), QStringLiteral("Tiers"), QStringLiteral("Nature"),
        QStringLiteral("Pièce"), QStringLiteral("Mode de règlement"), QStringLiteral("Catégorie"),
        QStringLiteral("Part professionnelle"), QStringLiteral("Recette TTC"), QStringLiteral("Dépense TTC"),
        QStringLiteral("dont TVA")};
    QList<QStringList> rows;
    rows.reserve(lines.size());
    for (const CashJournal::Line& line : lines) {
        rows.append({Registers::csvDate(line.date, calendar), line.party, line.nature, line.reference,
            label(line.method), line.category, percentText(line.professionalShareBP, french()),
            line.receiptCents == 0 ? QString() : Registers::csvAmount(line.receiptCents),
            line.expenseCents == 0 ? QString() : Registers::csvAmount(line.expenseCents),
            Registers::csvAmount(line.vatCents)});
    }
    return Registers::ledgerCSVData(header, rows);
}

QString wholeEurosText(qint64 cents)
{
    return formattedEuros(roundedDivision(cents, 100).value_or(0) * 100, french());
}

std::expected<ReportTable, MoneyError> form2035HelpTable(const Form2035::Summary& summary, bool vatFranchise)
{
    const AppLanguage::Override bound(AppLanguage::french);
    ReportTable table;
    table.title = QStringLiteral("Aide à la déclaration 2035 — revenus %1").arg(summary.year);
    table.subtitle = (vatFranchise ? QStringLiteral("Franchise en base de TVA (case AT)")
                                   : QStringLiteral("Comptabilité tenue hors taxe (case CV)"))
        + QStringLiteral(
            " · recettes-dépenses (case AK) · montants arrondis à l'euro · à vérifier avant de déclarer sur ")
        + OfficialSites::host(OfficialSite::taxProfessional);
    table.columns = {{QStringLiteral("Ligne"), 0.08, false}, {QStringLiteral("Case"), 0.08, false},
        {QStringLiteral("Libellé"), 0.66, false}, {QStringLiteral("Montant"), 0.18, true}};
    QList<Form2035::Entry> entries;
    TRY_ASSIGN(entries, Form2035::entries(summary));
    for (const Form2035::Entry& entry : entries) {
        // A row without a form number, such as a group total, gets a blank first cell. Detail rows
        // are set in by four spaces.
        table.rows.append(
            {entry.number ? QString::number(*entry.number) : QString(), entry.code.value_or(QString()),
                (entry.isDetail ? QStringLiteral("    ") : QString()) + entry.label,
                wholeEurosText(entry.amountCents)});
    }
    // These VAT and fixed-asset rows are no part of entries(), which stops at the profit or
    // deficit. They are shown even at zero.
    table.rows.append({QString(), QStringLiteral("CX"), QStringLiteral("TVA afférente aux recettes brutes"),
        wholeEurosText(summary.vatOnReceiptsCents)});
    table.rows.append({QString(), QStringLiteral("CY"),
        QStringLiteral("TVA afférente aux achats (biens et services autres qu'immobilisations)"),
        wholeEurosText(summary.vatOnPurchasesCents)});
    table.rows.append({QString(), QStringLiteral("DA"),
        QStringLiteral("Montant des immobilisations (bases amortissables hors TVA déductible)"),
        wholeEurosText(summary.fixedAssetsCents)});
    // Tested on cents before rounding, so a gain of 30 cents still gets a row, shown as 0 euros.
    if (summary.longTermGainsCents >= 1) {
        table.rows.append({QString(), QString(),
            QStringLiteral("Plus-values à long terme (page 1 de la 2035, taux de 12,8 %)"),
            wholeEurosText(summary.longTermGainsCents)});
    }
    return table;
}

QString declarationsFileName()
{
    return QStringLiteral("Déclarations.pdf");
}

// The extension comes without its dot: 2025 and "pdf" give "Livre-journal 2025.pdf".
QString cashJournalFileName(int year, const QString& extension)
{
    return QStringLiteral("Livre-journal %1.%2").arg(year).arg(extension);
}

QString form2035HelpFileName(int year)
{
    return QStringLiteral("Aide 2035 %1.pdf").arg(year);
}

} // namespace tavolin::DeclarationReports
