// The typed reads of a document: kind, status, number, client name, amounts, seller legal form and
// category of operations.
#pragma once

#include "Foundation/DocumentKind.h"
#include "Foundation/LegalForm.h"
#include "Foundation/OperationCategory.h"

namespace tavolin {

class Company;
class Document;

// Still open to edits: no number yet, or an issued quote not sent. While it is, the document shows
// its live client and the seller follows the company.
bool isEditable(const Document& document);

DocumentKind kind(const Document& document);
DocumentStatus status(const Document& document);
QString displayNumber(const Document& document);
QString clientName(const Document& document);
MoneyResult totalCents(const Document& document);
MoneyResult paidCents(const Document& document);

LegalForm sellerLegalForm(const Document& document, const Company& company);
std::optional<qint64> sellerShareCapital(const Document& document, const Company& company);
// At issue: keeps the company's form, and its capital for a company form with a capital.
void freezeSellerLegalForm(Document& document, const Company& company);

std::optional<OperationCategory> operationCategory(const Document& document);
void setOperationCategory(Document& document, std::optional<OperationCategory> category);
OperationCategory operationCategory(const Document& document, const Company& company);

} // namespace tavolin
