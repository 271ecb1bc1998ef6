// The declarations section's PDF files, rendered in French with the company's name on every page and
// handed to the preview sheet.
#pragma once

#include "Accounting/Declarations/Form2035.h"
#include "Documents/Rendering/PDFExport.h"
#include "Foundation/Declarations.h"

#include <expected>

namespace tavolin {

class Company;

namespace DeclarationExports {

// "Déclarations.pdf": the turnover declarations, oldest first.
std::expected<PDFExport, RenderError> declarationsPDF(const Company& company,
    const QList<DeclarationResult>& results, const Calendar& calendar = Calendar::current());
// "Livre-journal <year>.pdf".
std::expected<PDFExport, RenderError> cashJournalPDF(const Company& company, const RealAccountsData& data,
    int year, const Calendar& calendar = Calendar::current());
// "Aide 2035 <year>.pdf".
std::expected<PDFExport, RenderError> form2035HelpPDF(
    const Company& company, const Form2035::Summary& summary);

} // namespace DeclarationExports

} // namespace tavolin
