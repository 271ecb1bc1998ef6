// What a document's state allows, its live or frozen parties, its print language and its amounts.
#pragma once

#include "Foundation/AppLanguage.h"
#include "Foundation/CompanyIdentity.h"
#include "Foundation/DocumentKind.h"
#include "Foundation/Money.h"
#include "Foundation/OperationCategory.h"
#include "Foundation/PartySnapshot.h"

#include <QList>
#include <QUuid>
#include <optional>

namespace tavolin {

class Brand;
class Client;
class Company;
class Document;
class StoreContext;

// Typed reads of the stored kind and status (an unknown kind reads as invoice, an unknown status as draft).
DocumentKind documentKind(const Document& document);
DocumentStatus documentStatus(const Document& document);
void setStatus(Document& document, DocumentStatus status);

// Numbered documents are frozen, except an issued quote that has not left yet.
bool isEditable(const Document& document);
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

// Net total plus, when VAT applies, the VAT of each rate; and the sum received.
MoneyResult totalCents(const Document& document);
MoneyResult paidCents(const Document& document);
// The number, or "Brouillon" in the interface language.
QString displayNumber(const Document& document);
// The number, or "Projet" / "Brouillon" in the document's print language.
QString printedNumber(const Document& document);
QString clientName(const Document& document);
// How a payment of the document reads in the receipts book: "Site web (F-2025-0003)".
QString paymentLabel(const Document& document);
// Moves an issued invoice between issued, partly paid and paid after its payments changed.
void refreshPaymentStatus(Document& document);
OperationCategory operationCategory(const Document& document, const Company& company);

// The entities as the identity rules read them.
CompanyIdentity companyIdentity(const Company& company);
ClientIdentity clientIdentity(const Client& client);
BrandIdentity brandIdentity(const Brand& brand);
PartySnapshot clientSnapshot(const Client& client);
PartySnapshot companySnapshot(const Company& company, const Brand* brand);
QStringList missingIdentification(const Company& company);

// Every brand of the context, oldest first; the one with that id among them.
QList<Brand*> fetchBrands(StoreContext* context);
Brand* brandWithID(const std::optional<QUuid>& id, const QList<Brand*>& brands);
// The brand a new document of the client gets: that of its latest branded document while still
// active, else the default brand.
Brand* brandForNewDocument(const Client* client, const QList<Brand*>& brands);

} // namespace tavolin
