// What a document's state allows, its live or frozen parties, its print language and its amounts.
#pragma once

#include "Foundation/AppLanguage.h"
#include "Foundation/DocumentKind.h"
#include "Foundation/PartySnapshot.h"
#include "Model/BrandChoice.h"
#include "Model/CompanyRules.h"
#include "Model/DocumentRules.h"

#include <QList>
#include <QUuid>
#include <optional>

namespace tavolin {

class Brand;
class Client;
class Company;
class Document;
class StoreContext;

// The kind, status, editability, totals and client name of a document are read through the model's
// document rules (Model/DocumentRules.h); what the engine adds follows.
void setStatus(Document& document, DocumentStatus status);

// An invoice without a number, printed as a project.
bool isProject(const Document& document);
// An accepted, refused, invoiced or superseded quote.
bool isLocked(const Document& document);
// A numbered quote that has been sent and is not locked: changed through a new version.
bool canRevise(const Document& document);

// The buyer and the seller: live while the document is editable, as frozen at issue afterwards.
std::optional<PartySnapshot> buyerSnapshot(const Document& document);
PartySnapshot sellerSnapshot(const Document& document, const Company& company);

AppLanguage printLanguage(const Document& document);
void setPrintLanguage(Document& document, AppLanguage language);

// The legal numbers carried by more than one document, superseded quote versions left out.
QStringList duplicateNumbers(const QList<Document*>& documents);

// The number, or "Projet" / "Brouillon" in the document's print language.
QString printedNumber(const Document& document);
// How a payment of the document reads in the receipts book: "Site web (F-2025-0003)".
QString paymentLabel(const Document& document);
// Moves an issued invoice between issued, partly paid and paid after its payments or credit notes
// changed: settled by payments and credit notes together, it is paid.
void refreshPaymentStatus(Document& document, StoreContext& context);
// The brand with exactly that id among the brands, archived ones included; none when nothing matches.
Brand* brandWithID(const std::optional<QUuid>& id, const QList<Brand*>& brands);

} // namespace tavolin
