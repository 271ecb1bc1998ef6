#include "Parties/ListedClients.h"

#include "Model/Client.h"
#include "Model/Document.h"
#include "Parties/ClientListing.h"
#include "Store/StoreContext.h"
#include "Store/StoredRows.h"

#include <QCollator>
#include <QSet>

namespace tavolin {

ListedClientReader::ListedClientReader(StoreContext& context)
    : QObject(&context)
    , m_context(context)
{ }

ListedClientReader& ListedClientReader::of(StoreContext& context)
{
    if (auto* kept = context.findChild<ListedClientReader*>(QString(), Qt::FindDirectChildrenOnly))
        return *kept;
    return *new ListedClientReader(context);
}

void ListedClientReader::countDocuments()
{
    m_counts.clear();
    m_countsChanged = true;
    // While no document of this store was read or made, the file holds them all as they are: they
    // are counted there, without making ten thousand documents to count them.
    if (m_context.revision(Document::staticKind) == 0) {
        StoreReader reader(m_context.path());
        if (reader.isOpen()) {
            StoredRows rows(reader,
                "SELECT client, count(*) FROM \"Document\" WHERE client IS NOT NULL AND number IS NOT NULL "
                "AND statusRaw <> 'superseded' GROUP BY client");
            while (rows.next())
                m_counts.insert(rows.integer(0), rows.integer(1));
            if (!rows.failed()) return;
            m_counts.clear();
        }
    }
    for (const Document* document : m_context.fetch<Document>()) {
        const Client* client = document->client();
        if (client && ClientListing::countsInDocumentTotal(document->number(), document->statusRaw()))
            ++m_counts[client->persistentID().pk];
    }
}

namespace {

// The separator of the folded fields: a search holding it is compared field by field.
constexpr QChar fieldSeparator = u'\n';

void appendFolded(QString& folded, QStringView text)
{
    for (qsizetype index = 0; index < text.size(); ++index) {
        const QChar unit = text[index];
        if (unit.isHighSurrogate() && index + 1 < text.size() && text[index + 1].isLowSurrogate()) {
            const char32_t point = QChar::toCaseFolded(QChar::surrogateToUcs4(unit, text[++index]));
            folded += QChar::fromUcs4(point);
        } else {
            folded += QChar(QChar::toCaseFolded(unit.unicode()));
        }
    }
}

// Folded code point by code point, as Qt's case-insensitive comparisons fold.
QString folded(QStringView text)
{
    QString result;
    result.reserve(text.size());
    appendFolded(result, text);
    return result;
}

} // namespace

const QString& ListedClient::foldedSearchText() const
{
    if (!m_foldedReady) {
        m_folded.reserve(m_name.size() + m_contactName.size() + m_email.size() + 2);
        appendFolded(m_folded, m_name);
        m_folded += fieldSeparator;
        appendFolded(m_folded, m_contactName);
        m_folded += fieldSeparator;
        appendFolded(m_folded, m_email);
        m_foldedReady = true;
    }
    return m_folded;
}

ListedClients visibleListedClients(const ListedClients& clients, bool showArchived, const QString& search)
{
    if (search.contains(fieldSeparator))
        return ClientListing::visibleClients(clients, showArchived, search);
    const QString needle = folded(search);
    ListedClients result;
    result.reserve(clients.size());
    for (const ListedClient* client : clients) {
        if (!showArchived && client->isArchived()) continue;
        if (!needle.isEmpty() && !client->foldedSearchText().contains(needle)) continue;
        result.append(client);
    }
    return result;
}

const ListedClients& ListedClientReader::read()
{
    const quint64 documentsRevision = m_context.revision(Document::staticKind);
    const bool languageChanged = m_language != AppLanguage::current();
    // Nothing of the clients, their documents or the language moved: the list stands as it was.
    if (m_clientsRevision != 0 && m_clientsRevision == m_context.revision(Client::staticKind)
        && documentsRevision == m_documentsRevision && !languageChanged)
        return m_ordered;
    ++m_generation;
    const QList<Client*> clients = m_context.fetch<Client>();
    m_clientsRevision = m_context.revision(Client::staticKind);
    if (documentsRevision != m_documentsRevision) {
        countDocuments();
        m_documentsRevision = documentsRevision;
    }
    m_language = AppLanguage::current();
    QCollator collator(m_language->locale());
    collator.setNumericMode(true);

    bool orderChanged = languageChanged || qsizetype(m_kept.size()) != clients.size();
    for (Client* client : clients) {
        auto [found, isNew] = m_kept.try_emplace(client);
        Kept& entry = found->second;
        if (isNew || entry.revision != client->revision() || languageChanged) {
            ListedClient& listed = entry.listed;
            listed.client = client;
            listed.m_name = client->name();
            listed.m_contactName = client->contactName();
            listed.m_email = client->email();
            listed.m_archived = client->isArchived();
            listed.isCompany = client->isCompany();
            listed.title = ClientListing::rowTitle(listed.m_name);
            listed.detail = ClientListing::detailLine(listed.m_contactName, listed.m_email, client->city());
            listed.m_folded.clear();
            listed.m_foldedReady = false;
            entry.sortKey = collator.sortKey(listed.m_name);
            entry.revision = client->revision();
            orderChanged = true;
        }
        if (m_countsChanged || isNew) entry.listed.documentCount = m_counts.value(client->persistentID().pk);
    }
    m_countsChanged = false;
    if (qsizetype(m_kept.size()) != clients.size()) {
        // Clients that went (deleted, or taken back by a rollback) leave the kept ones.
        const QSet<const Client*> present(clients.cbegin(), clients.cend());
        std::erase_if(m_kept, [&](const auto& entry) { return !present.contains(entry.first); });
    }
    if (orderChanged) {
        std::vector<const Kept*> order;
        order.reserve(size_t(clients.size()));
        for (const Client* client : clients)
            order.push_back(&m_kept.at(client));
        std::stable_sort(order.begin(), order.end(),
            [](const Kept* a, const Kept* b) { return a->sortKey->compare(*b->sortKey) < 0; });
        m_ordered.clear();
        m_ordered.reserve(qsizetype(order.size()));
        for (const Kept* entry : order)
            m_ordered.append(&entry->listed);
    }
    return m_ordered;
}

} // namespace tavolin
