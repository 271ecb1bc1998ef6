#include "Documents/Lists/DocumentList.h"

#include "Documents/Engine/DocumentState.h"
#include "Documents/Engine/DocumentWorkflow.h"
#include "Foundation/AppLanguage.h"
#include "Foundation/Localization.h"
#include "Foundation/NumberFormats.h"
#include "Model/Brand.h"
#include "Model/Document.h"
#include "Model/DocumentRules.h"
#include "Store/StoreContext.h"

#include <algorithm>
#include <set>

namespace tavolin {

DocumentStatus displayStatus(const Document& document, const Instant& day, const Calendar& calendar)
{
    const DocumentStatus stored = status(document);
    if (kind(document) == DocumentKind::quote
        && (stored == DocumentStatus::issued || stored == DocumentStatus::sent)
        && calendar.day(document.dueDate()) < calendar.day(day))
        return DocumentStatus::expired;
    return stored;
}

bool isOverdue(const Document& document, const Instant& day, const Calendar& calendar)
{
    const DocumentStatus stored = status(document);
    return kind(document) == DocumentKind::invoice
        && (stored == DocumentStatus::issued || stored == DocumentStatus::partiallyPaid)
        && calendar.day(document.dueDate()) < calendar.day(day);
}

namespace DocumentList {

namespace {

int yearOf(const Instant& date, const Calendar& calendar)
{
    return calendar.day(date).year();
}

} // namespace

QList<Document*> documentsOfKind(const QList<Document*>& all, DocumentKind listKind)
{
    const bool quotes = listKind == DocumentKind::quote;
    QList<Document*> documents;
    for (Document* document : all)
        if ((document->kindRaw() == u"quote") == quotes) documents << document;
    return documents;
}

QList<Document*> visibleDocuments(const QList<Document*>& ofKind)
{
    QList<Document*> documents;
    documents.reserve(ofKind.size());
    for (Document* document : ofKind)
        if (document->statusRaw() != u"superseded") documents << document;
    return documents;
}

QList<int> availableYears(const QList<Document*>& visible, const Calendar& calendar)
{
    std::set<int, std::greater<>> years;
    for (const Document* document : visible)
        years.insert(yearOf(document->issueDate(), calendar));
    return QList<int>(years.begin(), years.end());
}

QList<DocumentStatus> pillStatuses(DocumentKind listKind)
{
    using enum DocumentStatus;
    if (listKind == DocumentKind::quote) return {draft, issued, sent, accepted, refused, expired, invoiced};
    return {draft, issued, partiallyPaid, paid, cancelled};
}

int count(const QList<Document*>& visible, DocumentStatus state)
{
    return int(std::count_if(visible.begin(), visible.end(),
        [&](const Document* document) { return status(*document) == state; }));
}

QList<DocumentStatus> shownPills(
    const QList<Document*>& visible, DocumentKind listKind, std::optional<DocumentStatus> selected)
{
    QList<DocumentStatus> shown;
    for (DocumentStatus state : pillStatuses(listKind))
        if (state == selected || count(visible, state) > 0) shown << state;
    return shown;
}

bool matchesBrand(
    const Document& document, const std::optional<QUuid>& brandFilter, const QList<Brand*>& brands)
{
    if (!brandFilter) return true;
    // An exact match: the brand lookup's fallback to the default brand would file documents without
    // a brand, or with a deleted one, under a brand they do not name.
    const Brand* brand = brandWithID(document.brandID(), brands);
    return brand && brand->id() == *brandFilter;
}

bool areInIncreasingOrder(const Document& a, const Document& b)
{
    const bool aNumbered = a.number().has_value();
    const bool bNumbered = b.number().has_value();
    if (aNumbered != bNumbered) return !aNumbered;
    if (a.issueDate() != b.issueDate()) return a.issueDate() > b.issueDate();
    return a.numberSequence().value_or(0) > b.numberSequence().value_or(0);
}

QList<Document*> filteredDocuments(const QList<Document*>& visible, const Filter& filter,
    const QList<Brand*>& brands, const Calendar& calendar)
{
    QList<Document*> rows;
    for (Document* document : visible) {
        if (filter.status && status(*document) != *filter.status) continue;
        if (filter.year && yearOf(document->issueDate(), calendar) != *filter.year) continue;
        if (!matchesBrand(*document, filter.brand, brands)) continue;
        if (!filter.search.isEmpty() && !clientName(*document).contains(filter.search, Qt::CaseInsensitive)
            && !document->number().value_or(QString()).contains(filter.search, Qt::CaseInsensitive)
            && !document->title().contains(filter.search, Qt::CaseInsensitive))
            continue;
        rows << document;
    }
    // The order's keys are read once per row: reading them inside the comparisons costs more than
    // the sort itself on a large list.
    struct Keyed {
        bool numbered;
        double issued;
        qint64 sequence;
        Document* document;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(rows.size());
    for (Document* document : rows)
        keyed.push_back({document->number().has_value(), document->issueDate().secondsSinceReference,
            document->numberSequence().value_or(0), document});
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        if (a.numbered != b.numbered) return !a.numbered;
        if (a.issued != b.issued) return a.issued > b.issued;
        return a.sequence > b.sequence;
    });
    for (qsizetype index = 0; index < rows.size(); ++index)
        rows[index] = keyed[size_t(index)].document;
    return rows;
}

Document* selectedDocument(const QList<Document*>& ofKind, const std::optional<QUuid>& selectedID)
{
    if (!selectedID) return nullptr;
    for (Document* document : ofKind)
        if (document->id() == *selectedID) return document;
    return nullptr;
}

QString summaryHeader(const QList<Document*>& visible, DocumentKind listKind)
{
    int pending = 0;
    qint64 amountCents = 0;
    for (const Document* document : visible) {
        if (!document->number() || document->currencyCode() != u"EUR") continue;
        const DocumentStatus state = status(*document);
        if (listKind == DocumentKind::quote) {
            if (state != DocumentStatus::issued && state != DocumentStatus::sent) continue;
            ++pending;
            amountCents = checkedAdd(amountCents, totalCents(*document).value_or(0)).value_or(amountCents);
        } else {
            if (kind(*document) != DocumentKind::invoice
                || (state != DocumentStatus::issued && state != DocumentStatus::partiallyPaid))
                continue;
            ++pending;
            const qint64 remaining
                = checkedSubtract(totalCents(*document).value_or(0), paidCents(*document).value_or(0))
                      .value_or(0);
            amountCents = checkedAdd(amountCents, remaining).value_or(amountCents);
        }
    }
    const QString amount
        = NumberFormats::currencyText(amountCents, QStringLiteral("EUR"), AppLanguage::current().locale());
    return listKind == DocumentKind::quote ? L("%1 en attente · %2").arg(QString::number(pending), amount)
                                           : L("%1 à encaisser · %2").arg(QString::number(pending), amount);
}

WorkflowResult<Document*> createDocument(
    DocumentKind listKind, const std::optional<QUuid>& brand, StoreContext& context)
{
    // The scope also takes back a company record that the factory had to insert.
    StoreContext::ChangeScope creation(context);
    Document* document = DocumentWorkflow::make(
        listKind == DocumentKind::quote ? DocumentKind::quote : DocumentKind::invoice, nullptr, brand,
        std::nullopt, context);
    if (auto saved = context.save(); !saved) return std::unexpected(WorkflowError::store(saved.error()));
    return document;
}

} // namespace DocumentList

} // namespace tavolin
