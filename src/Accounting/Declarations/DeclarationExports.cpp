#include "Accounting/Declarations/DeclarationExports.h"

#include "Accounting/Declarations/DeclarationReports.h"
#include "Documents/Rendering/TablePDF.h"
#include "Foundation/AppLanguage.h"
#include "Model/Company.h"
#include "Model/CompanyRules.h"

namespace tavolin::DeclarationExports {

namespace {

std::expected<PDFExport, RenderError> rendered(
    const ReportTable& table, const Company& company, const QString& fileName)
{
    const AppLanguage::Override french(AppLanguage::french);
    return PDFExport::make(TablePDF::render(table, legalName(company)), fileName);
}

} // namespace

std::expected<PDFExport, RenderError> declarationsPDF(
    const Company& company, const QList<DeclarationResult>& results, const Calendar& calendar)
{
    const ReportTable table = DeclarationReports::declarationsTable(
        results, declarationPeriod(company), activityCategory(company), calendar);
    return rendered(table, company, DeclarationReports::declarationsFileName());
}

std::expected<PDFExport, RenderError> cashJournalPDF(
    const Company& company, const RealAccountsData& data, int year, const Calendar& calendar)
{
    const AppLanguage::Override french(AppLanguage::french); // the category labels of the lines
    const ReportTable table
        = DeclarationReports::cashJournalTable(CashJournal::lines(data, year, calendar), year, calendar);
    return rendered(table, company, DeclarationReports::cashJournalFileName(year, QStringLiteral("pdf")));
}

std::expected<PDFExport, RenderError> form2035HelpPDF(
    const Company& company, const Form2035::Summary& summary)
{
    const ReportTable table = DeclarationReports::form2035HelpTable(summary, company.vatFranchise());
    return rendered(table, company, DeclarationReports::form2035HelpFileName(summary.year));
}

} // namespace tavolin::DeclarationExports
