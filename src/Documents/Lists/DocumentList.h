// The quotes list and the invoices list (credit notes included): which documents they hold, the
// status pills, the year, brand and search filters, the order of the rows and the summary line.
#pragma once

#include "Documents/Engine/WorkflowError.h"
#include "Documents/Lists/ListedDocument.h"
#include "Foundation/DocumentKind.h"
#include "Foundation/Instant.h"

#include <QList>
#include <QUuid>
#include <optional>

namespace tavolin {

class Brand;
class Document;
class StoreContext;

// The status a document shows on a day: an issued or sent quote past its validity day shows as
// expired, without the stored status changing.
DocumentStatus displayStatus(
    const Document& document, const Instant& day, const Calendar& calendar = Calendar::current());
// An issued or partly paid invoice whose due day is over.
bool isOverdue(const Document& document, const Instant& day, const Calendar& calendar = Calendar::current());

namespace DocumentList {

struct Filter {
    std::optional<DocumentStatus> status;
    std::optional<int> year;
    std::optional<QUuid> brand;
    QString search; // spaces are searched as they are
};

// For the quotes list the quotes; for the invoices list every other document.
ListedDocuments documentsOfKind(const ListedDocuments& all, DocumentKind listKind);
// Without the superseded quote versions.
ListedDocuments visibleDocuments(const ListedDocuments& ofKind);
// The years of the issue dates, newest first.
QList<int> availableYears(const ListedDocuments& visible);
// The pills after "Tous", in their order.
QList<DocumentStatus> pillStatuses(DocumentKind listKind);
// How many visible documents are stored with that status (an unknown status counts as draft).
int count(const ListedDocuments& visible, DocumentStatus status);
// The pills shown: those with documents, and the selected one even at 0.
QList<DocumentStatus> shownPills(
    const ListedDocuments& visible, DocumentKind listKind, std::optional<DocumentStatus> selected);

bool matchesBrand(const std::optional<QUuid>& brandID, const std::optional<QUuid>& brandFilter,
    const QList<Brand*>& brands);
// The rows: the visible documents that pass every filter, in the list's order (drafts first, then the
// later issue date, the higher sequence, the later creation).
ListedDocuments filteredRows(
    const ListedDocuments& visible, const Filter& filter, const QList<Brand*>& brands);
const ListedDocument* selectedRow(const ListedDocuments& ofKind, const std::optional<QUuid>& selectedID);
// The same as entities, for lists read from the context's entities.
QList<Document*> filteredDocuments(
    const ListedDocuments& visible, const Filter& filter, const QList<Brand*>& brands);
Document* selectedDocument(const ListedDocuments& ofKind, const std::optional<QUuid>& selectedID);
// The status shown on a day (see displayStatus above).
DocumentStatus displayStatus(
    const ListedDocument& listed, const Instant& day, const Calendar& calendar = Calendar::current());

// The "+" of a list and the menu commands: a new draft of the list's kind (an invoice for the invoices
// list), without client, under the brand chosen in the list (none: the factory's choice), saved at once.
// When the save fails the draft is taken out again, so no half-made document waits for a later save.
WorkflowResult<Document*> createDocument(
    DocumentKind listKind, const std::optional<QUuid>& brand, StoreContext& context);

// "3 à encaisser · 1 200,00 €" or "2 en attente · 800,00 €": numbered euro documents only.
QString summaryHeader(const ListedDocuments& visible, DocumentKind listKind);

} // namespace DocumentList

} // namespace tavolin
