/*
 * Turns the turnover declarations, the cash journal and the 2035 help into PDFs. Each public
 * function has DeclarationReports build a table and hands it, with the file name, to rendered(),
 * which draws it under the company's legal name. A failure to add up amounts comes back as
 * RenderError::amountOverflow.
 */
#include "Accounting/Declarations/DeclarationExports.h"

#include "Accounting/Declarations/DeclarationReports.h"
#include "Documents/Rendering/TablePDF.h"
#include "Foundation/AppLanguage.h"
#include "Model/Company.h"
#include "Model/CompanyRules.h"

namespace tavolin::DeclarationExports {

namespace {

// A table whose figures could not be added up is no PDF.
std::expected<PDFExport, RenderError> rendered(
    const std::expected<ReportTable, MoneyError>& table, const Company& company, const QString& fileName)
{
    if (!table) return std::unexpected(RenderError::amountOverflow);
    // The table builders' own override ended when they returned, so drawing and legalName() need a
    // new one, held until the return.
    const AppLanguage::Override french(AppLanguage::french);
    return PDFExport::make(TablePDF::render(*table, legalName(company)), fileName);
}

} // namespace

std::expected<PDFExport, RenderError> declarationsPDF(
    const Company& company, const QList<DeclarationResult>& results, const Calendar& calendar)
{
    const auto table = DeclarationReports::declarationsTable(
        results, declarationPeriod(company), activityCategory(company), calendar);
    return rendered(table, company, DeclarationReports::declarationsFileName());
}

std::expected<PDFExport, RenderError> cashJournalPDF(
    const Company& company, const RealAccountsData& data, int year, const Calendar& calendar)
{
    // Set before the lines are built: cashJournalTable() takes line.category as it stands, so its
    // own override would come too late.
    const AppLanguage::Override french(AppLanguage::french); // the category labels of the lines
    const auto lines = CashJournal::lines(data, year, calendar);
    if (!lines) return std::unexpected(RenderError::amountOverflow);
    const auto table = DeclarationReports::cashJournalTable(*lines, year, calendar);
    return rendered(table, company, DeclarationReports::cashJournalFileName(year, QStringLiteral("pdf")));
}

std::expected<PDFExport, RenderError> form2035HelpPDF(
    const Company& company, const Form2035::Summary& summary)
{
    // The franchise flag changes only the subtitle's wording, not a figure.
    const auto table = DeclarationReports::form2035HelpTable(summary, company.vatFranchise());
    return rendered(table, company, DeclarationReports::form2035HelpFileName(summary.year));
}

} // namespace tavolin::DeclarationExports
