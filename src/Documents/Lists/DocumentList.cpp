#include "Documents/Lists/DocumentList.h"

#include "Documents/Engine/DocumentState.h"
#include "Documents/Engine/DocumentWorkflow.h"
#include "Foundation/AppLanguage.h"
#include "Foundation/Localization.h"
#include "Foundation/Money.h"
#include "Foundation/NumberFormats.h"
#include "Foundation/Try.h"
#include "Model/Brand.h"
#include "Model/Document.h"
#include "Model/DocumentRules.h"
#include "Store/StoreContext.h"

#include <algorithm>
#include <set>

namespace tavolin {

namespace {

// The list's order: drafts first, then the later issue date, the higher sequence, the later creation;
// the place among the visible documents orders those that compare equal.
struct OrderKey {
    bool numbered = false;
    double issued = 0;
    qint64 sequence = 0;
    double created = 0;
    qsizetype place = 0;

    explicit OrderKey(const ListedDocument& listed, qsizetype place = 0)
        : numbered(listed.number.has_value())
        , issued(listed.issueDate.secondsSinceReference)
        , sequence(listed.numberSequence)
        , created(listed.createdAt.secondsSinceReference)
        , place(place)
    { }
    bool operator<(const OrderKey& other) const
    {
        if (numbered != other.numbered) return !numbered;
        if (issued != other.issued) return issued > other.issued;
        if (sequence != other.sequence) return sequence > other.sequence;
        if (created != other.created) return created > other.created;
        return place < other.place;
    }
};

bool listedBefore(const ListedDocument& a, const ListedDocument& b)
{
    return OrderKey(a) < OrderKey(b);
}

// Whether a pending document counts in the summary line, and for how much.
std::optional<qint64> pendingAmount(const ListedDocument& listed, DocumentKind listKind)
{
    if (!listed.number || !listed.inEuros) return std::nullopt;
    const DocumentStatus state = listed.status;
    if (listKind == DocumentKind::quote) {
        if (state != DocumentStatus::issued && state != DocumentStatus::sent) return std::nullopt;
        return listed.totalCents.value_or(0);
    }
    if (listed.kind != DocumentKind::invoice
        || (state != DocumentStatus::issued && state != DocumentStatus::partiallyPaid))
        return std::nullopt;
    return openCents(listed).value_or(0);
}

DocumentStatus shownStatus(DocumentKind kind, DocumentStatus stored, const Instant& dueDate,
    const Instant& day, const Calendar& calendar)
{
    if (kind == DocumentKind::quote && (stored == DocumentStatus::issued || stored == DocumentStatus::sent)
        && calendar.day(dueDate) < calendar.day(day))
        return DocumentStatus::expired;
    return stored;
}
} // namespace

DocumentStatus displayStatus(const Document& document, const Instant& day, const Calendar& calendar)
{
    return shownStatus(kind(document), status(document), document.dueDate(), day, calendar);
}

bool isOverdue(const Document& document, const Instant& day, const Calendar& calendar)
{
    const DocumentStatus stored = status(document);
    return kind(document) == DocumentKind::invoice
        && (stored == DocumentStatus::issued || stored == DocumentStatus::partiallyPaid)
        && calendar.day(document.dueDate()) < calendar.day(day);
}

namespace DocumentList {

ListedDocuments documentsOfKind(const ListedDocuments& all, DocumentKind listKind)
{
    const bool quotes = listKind == DocumentKind::quote;
    ListedDocuments documents;
    documents.reserve(all.size());
    for (const ListedDocument* listed : all)
        if ((listed->kind == DocumentKind::quote) == quotes) documents << listed;
    return documents;
}

ListedDocuments visibleDocuments(const ListedDocuments& ofKind)
{
    ListedDocuments documents;
    documents.reserve(ofKind.size());
    for (const ListedDocument* listed : ofKind)
        if (listed->status != DocumentStatus::superseded) documents << listed;
    return documents;
}

void documentsOfList(
    const ListedDocuments& all, DocumentKind listKind, ListedDocuments& ofKind, ListedDocuments& visible)
{
    const bool quotes = listKind == DocumentKind::quote;
    ofKind.clear();
    visible.clear();
    ofKind.reserve(all.size());
    visible.reserve(all.size());
    for (const ListedDocument* listed : all) {
        if ((listed->kind == DocumentKind::quote) != quotes) continue;
        ofKind.append(listed);
        if (listed->status != DocumentStatus::superseded) visible.append(listed);
    }
}

QList<int> availableYears(const ListedDocuments& visible)
{
    std::set<int, std::greater<>> years;
    for (const ListedDocument* listed : visible)
        years.insert(listed->issueYear);
    return QList<int>(years.begin(), years.end());
}

QList<DocumentStatus> pillStatuses(DocumentKind listKind)
{
    using enum DocumentStatus;
    if (listKind == DocumentKind::quote) return {draft, issued, sent, accepted, refused, expired, invoiced};
    return {draft, issued, partiallyPaid, paid, cancelled};
}

int count(const ListedDocuments& visible, DocumentStatus state)
{
    return int(std::count_if(visible.begin(), visible.end(),
        [&](const ListedDocument* listed) { return listed->status == state; }));
}

QList<DocumentStatus> shownPills(
    const ListedDocuments& visible, DocumentKind listKind, std::optional<DocumentStatus> selected)
{
    return shownPills(tally(visible, listKind), listKind, selected);
}

Tally tally(const ListedDocuments& visible, DocumentKind listKind)
{
    Tally result;
    // Thousands of documents fall in a handful of years, mostly one after the other.
    std::vector<int> years;
    for (const ListedDocument* listed : visible) {
        ++result.byStatus[size_t(listed->status)];
        if (years.empty() || years.back() != listed->issueYear)
            if (std::find(years.begin(), years.end(), listed->issueYear) == years.end())
                years.push_back(listed->issueYear);
        if (const auto amount = pendingAmount(*listed, listKind)) {
            ++result.pending;
            result.pendingCents = checkedAdd(result.pendingCents, *amount).value_or(result.pendingCents);
        }
    }
    std::sort(years.begin(), years.end(), std::greater<>());
    result.years = QList<int>(years.begin(), years.end());
    return result;
}

QList<DocumentStatus> shownPills(
    const Tally& tally, DocumentKind listKind, std::optional<DocumentStatus> selected)
{
    QList<DocumentStatus> shown;
    for (DocumentStatus state : pillStatuses(listKind))
        if (state == selected || tally.count(state) > 0) shown << state;
    return shown;
}

bool matchesBrand(
    const std::optional<QUuid>& brandID, const std::optional<QUuid>& brandFilter, const QList<Brand*>& brands)
{
    if (!brandFilter) return true;
    // An exact match: the brand lookup's fallback to the default brand would file documents without
    // a brand, or with a deleted one, under a brand they do not name.
    const Brand* brand = brandWithID(brandID, brands);
    return brand && brand->id() == *brandFilter;
}

ListedDocuments filteredRows(
    const ListedDocuments& visible, const Filter& filter, const QList<Brand*>& brands)
{
    ListOrder order;
    order.follow(visible);
    return order.rows(filter, brands);
}

void ListOrder::follow(const ListedDocuments& visible)
{
    const auto before = [](const std::pair<const ListedDocument*, qsizetype>& a,
                            const std::pair<const ListedDocument*, qsizetype>& b) {
        if (listedBefore(*a.first, *b.first)) return true;
        return !listedBefore(*b.first, *a.first) && a.second < b.second;
    };
    // The same documents in the same order among the visible ones, none moved in the list's order: it
    // stands. Documents that came among them (made since, wherever the reader lists them) each take
    // the place a sort would give them, when they are few.
    const size_t kept = m_order.size();
    const size_t count = size_t(visible.size());
    bool same = kept <= count && count - kept <= maxPlacedAlone;
    const ListedDocument* const* places = visible.constData();
    std::vector<qsizetype> added;
    if (same) {
        // The kept documents as they were listed, each then found at its new place.
        std::vector<const ListedDocument*> listed(kept, nullptr);
        for (const auto& [document, place] : m_order)
            if (size_t(place) < kept) listed[size_t(place)] = document;
        std::vector<qsizetype> movedTo(kept);
        size_t next = 0;
        for (size_t index = 0; same && index < count; ++index) {
            if (next < kept && places[index] == listed[next]) {
                movedTo[next++] = qsizetype(index);
                continue;
            }
            added.push_back(qsizetype(index));
            same = added.size() <= count - kept;
        }
        same = same && next == kept;
        if (same)
            for (auto& entry : m_order)
                entry.second = movedTo[size_t(entry.second)];
    }
    // The entries may have been edited in place: what the filters found is found again.
    m_found.clear();
    if (same && std::is_sorted(m_order.begin(), m_order.end(), before)) {
        for (qsizetype index : added) {
            const std::pair<const ListedDocument*, qsizetype> entry(places[index], index);
            m_order.insert(std::upper_bound(m_order.begin(), m_order.end(), entry, before), entry);
        }
        return;
    }
    // Sorted by keys that lie together: thousands of documents compared through their entries, each
    // comparison reading two records spread over the memory, took several times longer.
    std::vector<OrderKey> keys;
    keys.reserve(count);
    for (qsizetype index = 0; index < visible.size(); ++index)
        keys.emplace_back(*places[index], index);
    std::sort(keys.begin(), keys.end());
    m_order.clear();
    m_order.reserve(count);
    for (const OrderKey& key : keys)
        m_order.emplace_back(places[key.place], key.place);
}

ListedDocuments ListOrder::rows(const Filter& filter, const QList<Brand*>& brands)
{
    // Its client, number or title holds the text whatever the case: compared folded, as Qt folds
    // the letters of a comparison without regard to case, the search goes at the speed of a plain one.
    const QString search = filter.search.toCaseFolded();
    const auto passes = [&](const ListedDocument* listed) {
        if (filter.status && listed->status != *filter.status) return false;
        if (filter.year && listed->issueYear != *filter.year) return false;
        if (!matchesBrand(listed->brandID, filter.brand, brands)) return false;
        return search.isEmpty() || listed->searchText.contains(search);
    };
    // A document whose client, number or title holds the text holds every part of it: under the same
    // other filters, it is among the rows of any earlier search the text holds, in the same order.
    // (A text holds another without regard to case when it does letter by letter, as Qt compares.)
    const Found* narrowed = nullptr;
    for (auto found = m_found.begin(); found != m_found.end(); ++found) {
        if (found->filter == filter && found->brands == brands) {
            // Typed back: the newest again.
            std::rotate(found, found + 1, m_found.end());
            return m_found.back().rows;
        }
        const bool sameOthers = found->filter.status == filter.status && found->filter.year == filter.year
            && found->filter.brand == filter.brand && found->brands == brands;
        if (sameOthers && filter.search.contains(found->filter.search, Qt::CaseInsensitive)
            && (!narrowed || found->rows.size() < narrowed->rows.size()))
            narrowed = &*found;
    }
    ListedDocuments rows;
    if (narrowed) {
        rows.reserve(narrowed->rows.size());
        for (const ListedDocument* listed : narrowed->rows)
            if (passes(listed)) rows.append(listed);
    } else {
        rows.reserve(qsizetype(m_order.size()));
        for (const auto& [listed, place] : m_order)
            if (passes(listed)) rows.append(listed);
    }
    // A handful: the texts of one search typed and erased letter by letter, and the list unfiltered.
    constexpr size_t kept = 8;
    if (m_found.size() == kept) m_found.erase(m_found.begin());
    m_found.push_back(Found{filter, brands, rows});
    return rows;
}

const ListedDocument* selectedRow(const ListedDocuments& ofKind, const std::optional<QUuid>& selectedID)
{
    if (!selectedID) return nullptr;
    for (const ListedDocument* listed : ofKind)
        if (listed->id == *selectedID) return listed;
    return nullptr;
}

QList<Document*> filteredDocuments(
    const ListedDocuments& visible, const Filter& filter, const QList<Brand*>& brands)
{
    QList<Document*> documents;
    for (const ListedDocument* listed : filteredRows(visible, filter, brands))
        documents << listed->document;
    return documents;
}

Document* selectedDocument(const ListedDocuments& ofKind, const std::optional<QUuid>& selectedID)
{
    const ListedDocument* listed = selectedRow(ofKind, selectedID);
    return listed ? listed->document : nullptr;
}

DocumentStatus displayStatus(const ListedDocument& listed, const Instant& day, const Calendar& calendar)
{
    return shownStatus(listed.kind, listed.status, listed.dueDate, day, calendar);
}

QString summaryHeader(const ListedDocuments& visible, DocumentKind listKind)
{
    return summaryOf(tally(visible, listKind), listKind);
}

QString summaryOf(const Tally& tally, DocumentKind listKind)
{
    const QString amount = NumberFormats::currencyText(
        tally.pendingCents, QStringLiteral("EUR"), AppLanguage::current().locale());
    return listKind == DocumentKind::quote ? L("%1 en attente · %2").arg(countText(tally.pending), amount)
                                           : L("%1 à encaisser · %2").arg(countText(tally.pending), amount);
}

WorkflowResult<Document*> createDocument(
    DocumentKind listKind, const std::optional<QUuid>& brand, StoreContext& context)
{
    // The scope also takes back a company record that the factory had to insert.
    StoreContext::ChangeScope creation(context);
    Document* document = DocumentWorkflow::make(
        listKind == DocumentKind::quote ? DocumentKind::quote : DocumentKind::invoice, nullptr, brand,
        std::nullopt, context);
    TRY_CHECK(DocumentWorkflow::saveScope(context, creation));
    return document;
}

} // namespace DocumentList

} // namespace tavolin
