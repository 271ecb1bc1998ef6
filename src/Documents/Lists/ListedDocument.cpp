#include "Documents/Lists/ListedDocument.h"

#include "Model/Client.h"
#include "Model/Document.h"
#include "Model/DocumentRules.h"
#include "Model/Payment.h"
#include "Store/StoreContext.h"

#include <cmath>

namespace tavolin {

namespace {

constexpr qint64 referenceJulianDay = 2451911; // 2001-01-01

std::optional<qint64> amount(const MoneyResult& result)
{
    return result ? std::optional(*result) : std::nullopt;
}

bool awaitsClient(DocumentStatus status)
{
    return status == DocumentStatus::issued || status == DocumentStatus::sent
        || status == DocumentStatus::partiallyPaid;
}

void readAmounts(ListedDocument& listed, const Document& document)
{
    const bool needed = awaitsClient(listed.status);
    listed.totalCents = needed ? amount(totalCents(document)) : std::nullopt;
    listed.paidCents = needed ? amount(paidCents(document)) : std::nullopt;
}

} // namespace

ListedDocumentReader::ListedDocumentReader(StoreContext& context)
    : QObject(&context)
    , m_context(context)
{ }

ListedDocumentReader& ListedDocumentReader::of(StoreContext& context)
{
    if (auto* kept = context.findChild<ListedDocumentReader*>(QString(), Qt::FindDirectChildrenOnly))
        return *kept;
    return *new ListedDocumentReader(context);
}

int ListedDocumentReader::yearOf(const Instant& instant, const Calendar& calendar)
{
    // Converting through the time zone costs a microsecond a date: the year is found from the day in
    // UTC, one year off at most, and the few first instants of the years around it.
    const auto yearStart = [&](int year) {
        auto [start, isNew] = m_yearStarts.try_emplace(year);
        if (isNew) start->second = calendar.startOfDay(QDate(year, 1, 1));
        return start->second;
    };
    const double days = std::floor(instant.secondsSinceReference / 86400.0);
    if (!std::isfinite(days) || std::abs(days) > 1e7) return calendar.day(instant).year();
    const int year = QDate::fromJulianDay(referenceJulianDay + qint64(days)).year();
    if (instant < yearStart(year)) return year - 1;
    if (instant >= yearStart(year + 1)) return year + 1;
    return year;
}

void ListedDocumentReader::readDocument(ListedDocument& listed, Document& document, const Calendar& calendar)
{
    listed.document = &document;
    listed.id = document.id();
    listed.createdAt = document.createdAt();
    listed.kind = kind(document);
    listed.status = status(document);
    listed.number = document.number();
    listed.numberSequence = document.numberSequence().value_or(0);
    listed.issueDate = document.issueDate();
    listed.issueYear = yearOf(listed.issueDate, calendar);
    listed.brandID = document.brandID();
    listed.inEuros = document.currencyCode() == u"EUR";
    listed.title = document.title();
    listed.clientName = clientName(document);
    readAmounts(listed, document);
}

ListedDocuments ListedDocumentReader::read(const Calendar& calendar)
{
    const bool zoneChanged = calendar.timeZone != m_zone;
    if (zoneChanged) {
        m_zone = calendar.timeZone;
        m_yearStarts.clear();
    }
    const QList<Document*> documents = m_context.fetch<Document>();
    const bool clientsChanged = m_context.revision(Client::staticKind) != m_clientsRevision;
    const bool paymentsChanged = m_context.revision(Payment::staticKind) != m_paymentsRevision;

    ListedDocuments listed;
    listed.reserve(documents.size());
    for (Document* document : documents) {
        auto [kept, isNew] = m_kept.try_emplace(document);
        Kept& entry = kept->second;
        if (isNew || entry.revision != document->revision()) {
            readDocument(entry.listed, *document, calendar);
            entry.revision = document->revision();
        } else {
            if (clientsChanged) entry.listed.clientName = clientName(*document);
            if (paymentsChanged && awaitsClient(entry.listed.status))
                entry.listed.paidCents = amount(paidCents(*document));
            if (zoneChanged) entry.listed.issueYear = yearOf(entry.listed.issueDate, calendar);
        }
        listed.append(&entry.listed);
    }
    // Reading may have loaded the clients or the payments: what is kept is what was read just now.
    m_clientsRevision = m_context.revision(Client::staticKind);
    m_paymentsRevision = m_context.revision(Payment::staticKind);
    return listed;
}

} // namespace tavolin
