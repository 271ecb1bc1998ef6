// What the print model reads of the document, company and brand entities beyond the domain rules:
// print language, quote versions, the buyer and seller as printed, the brand a document names and
// the company's texts per language.
#pragma once

#include "Documents/Rendering/PrintTypes.h"
#include "Foundation/AppLanguage.h"

#include <QList>

namespace tavolin {

class Brand;
class Company;

namespace PrintSources {

// An invoice without a number.
bool isProject(const Document& document);
// The language of the document's stored code; French when empty or unknown.
AppLanguage printLanguage(const Document& document);
void setPrintLanguage(Document& document, AppLanguage language);

// The quote this version replaces, in the document's store context; none outside a context.
const Document* previousVersion(const Document& document);
// 1, or the position of a numbered quote in its chain of versions.
int versionNumber(const Document& document);

// The live client while editable, the frozen one afterwards (each falling back on the other).
std::optional<PartySnapshot> buyerSnapshot(const Document& document);
// The frozen seller of an issued document, else the live company under the document's brand.
PartySnapshot sellerSnapshot(const Document& document, const Company& company, const Brand* brand);

// The brand a document names, archived or not; none when it names none or the brand is gone (the
// default brand is for new documents only).
Brand* brandWithID(const std::optional<QUuid>& id, const QList<Brand*>& brands);

enum class CompanyText { latePenalty, discount, footer };
// The company's text in a foreign language: the one stored when not blank, else the built-in
// translation of its French text; none in French.
std::optional<QString> companyDocumentText(const Company& company, CompanyText text, AppLanguage language);

} // namespace PrintSources

} // namespace tavolin
