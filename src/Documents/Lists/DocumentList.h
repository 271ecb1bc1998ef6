// The quotes list and the invoices list (credit notes included): which documents they hold, the
// status pills, the year, brand and search filters, the order of the rows and the summary line.
#pragma once

#include "Documents/Engine/WorkflowError.h"
#include "Documents/Lists/ListedDocument.h"
#include "Foundation/DocumentKind.h"
#include "Foundation/Instant.h"

#include <QList>
#include <QUuid>
#include <array>
#include <optional>
#include <utility>
#include <vector>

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
    bool operator==(const Filter&) const = default;
};

// For the quotes list the quotes; for the invoices list every other document.
ListedDocuments documentsOfKind(const ListedDocuments& all, DocumentKind listKind);
// Without the superseded quote versions.
ListedDocuments visibleDocuments(const ListedDocuments& ofKind);
// Both at once, in one pass over every document.
void documentsOfList(
    const ListedDocuments& all, DocumentKind listKind, ListedDocuments& ofKind, ListedDocuments& visible);
// The years of the issue dates, newest first.
QList<int> availableYears(const ListedDocuments& visible);
// The pills after "Tous", in their order.
QList<DocumentStatus> pillStatuses(DocumentKind listKind);
// How many visible documents are stored with that status (an unknown status counts as draft).
int count(const ListedDocuments& visible, DocumentStatus status);
// The pills shown: those with documents, and the selected one even at 0.
QList<DocumentStatus> shownPills(
    const ListedDocuments& visible, DocumentKind listKind, std::optional<DocumentStatus> selected);

// What the header and the filter bar show of the visible documents, counted in one pass over them.
struct Tally {
    std::array<int, int(DocumentStatus::superseded) + 1> byStatus{}; // an unknown status counts as draft
    QList<int> years; // of the issue dates, newest first
    int pending = 0; // of the summary line
    qint64 pendingCents = 0;
    int count(DocumentStatus status) const { return byStatus[size_t(status)]; }
};
Tally tally(const ListedDocuments& visible, DocumentKind listKind);
QList<DocumentStatus> shownPills(
    const Tally& tally, DocumentKind listKind, std::optional<DocumentStatus> selected);

bool matchesBrand(const std::optional<QUuid>& brandID, const std::optional<QUuid>& brandFilter,
    const QList<Brand*>& brands);
// The rows: the visible documents that pass every filter, in the list's order (drafts first, then the
// later issue date, the higher sequence, the later creation).
ListedDocuments filteredRows(
    const ListedDocuments& visible, const Filter& filter, const QList<Brand*>& brands);

// The visible documents in the list's order, kept between reloads: thousands of rows are sorted
// again only when the documents are others or one of them moved in that order; a few documents that
// come after the others (made since) are placed where the sort would place them.
class ListOrder {
public:
    // Takes `visible` (which the reader keeps, edited in place since the last call).
    void follow(const ListedDocuments& visible);
    // Those that pass every filter, in the list's order. The rows of the last few filters are kept
    // until the documents are followed again: a search typed on (a text that holds an earlier one)
    // looks only among that one's rows, and a text typed back is found kept, so that a keystroke
    // does not go over every document again.
    ListedDocuments rows(const Filter& filter, const QList<Brand*>& brands);

private:
    // Past that many, sorting them all costs less than placing each.
    static constexpr size_t maxPlacedAlone = 64;
    struct Found {
        Filter filter;
        QList<Brand*> brands;
        ListedDocuments rows;
    };
    // Each document with its place among the visible ones, which orders those that compare equal.
    std::vector<std::pair<const ListedDocument*, qsizetype>> m_order;
    std::vector<Found> m_found; // the newest last
};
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
// The same from what was counted.
QString summaryOf(const Tally& tally, DocumentKind listKind);

} // namespace DocumentList

} // namespace tavolin
