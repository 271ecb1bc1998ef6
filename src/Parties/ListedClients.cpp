#include "Parties/ListedClients.h"

#include "Foundation/NameCollation.h"
#include "Foundation/ReleaseOffThread.h"
#include "Foundation/WorkerPool.h"
#include "Model/Client.h"
#include "Model/Document.h"
#include "Parties/ClientListing.h"
#include "Store/StoreContext.h"
#include "Store/StoredRows.h"

#include <QFileInfo>
#include <QSet>
#include <QtConcurrent/QtConcurrentRun>
#include <unordered_set>

namespace tavolin {

ListedClientReader::ListedClientReader(StoreContext& context)
    : QObject(&context)
    , m_context(context)
{
    // Entities handed out before a reload are gone, and the file may hold something else now.
    connect(&context, &StoreContext::reloaded, this, [this] {
        m_reloaded = true;
        ++m_fileEpoch;
    });
    // Clients saved by another connection (a worker's batch) reach this context through the file
    // alone: the entries read from it before are old, and only a read of every client sees them.
    connect(&context, &StoreContext::saved, this, [this](const QStringList& names) {
        if (!names.contains(QStringLiteral("Client"))) return;
        ++m_fileEpoch;
        if (!m_context.holdsAll(Client::staticKind) && !changedHere()) m_fileOld = true;
    });
}

bool ListedClientReader::changedHere() const
{
    // Every change made in this context gives its entity the class's newest revision.
    const quint64 revision = m_context.revision(Client::staticKind);
    if (revision == 0) return true;
    for (const Entity* held : m_context.heldAlone(Client::staticKind))
        if (held->revision() == revision) return true;
    return false;
}

ListedClientReader::~ListedClientReader() = default;

ListedClientReader& ListedClientReader::of(StoreContext& context)
{
    if (auto* kept = context.findChild<ListedClientReader*>(QString(), Qt::FindDirectChildrenOnly))
        return *kept;
    return *new ListedClientReader(context);
}

StoreReader& ListedClientReader::file()
{
    if (!m_file) m_file = std::make_unique<StoreReader>(m_context.path());
    return *m_file;
}

void ListedClientReader::countDocuments()
{
    m_counts.reset();
    m_fileCounts.clear();
    // While no document of this store was read or made, the file holds them all as they are: the rows
    // shown count theirs there when asked (documentCountOf), through the index of documents by client,
    // without making forty thousand documents or reading all their rows to count them.
    if (m_context.revision(Document::staticKind) == 0 && file().isOpen()) return;
    QHash<const Client*, qint64> counts;
    for (const Document* document : m_context.fetch<Document>()) {
        const Client* client = document->client();
        if (client && ClientListing::countsInDocumentTotal(document->number(), document->statusRaw()))
            ++counts[client];
    }
    m_counts = std::move(counts);
}

qint64 ListedClientReader::documentCountOf(const ListedClient& listed)
{
    if (m_counts) {
        const Client* client = listed.client ? listed.client : clientOf(listed);
        return client ? m_counts->value(client) : 0;
    }
    if (listed.row <= 0) return 0;
    if (const auto found = m_fileCounts.constFind(listed.row); found != m_fileCounts.cend()) return *found;
    const QByteArray query = "SELECT count(*) FROM \"Document\" WHERE client = "
        + QByteArray::number(listed.row) + " AND number IS NOT NULL AND statusRaw <> 'superseded'";
    StoredRows rows(file(), query.constData());
    const qint64 count = rows.next() ? rows.integer(0) : 0;
    m_fileCounts.insert(listed.row, count);
    return count;
}

Client* ListedClientReader::clientOf(const ListedClient& listed)
{
    if (listed.client) return listed.client;
    if (listed.row <= 0) return nullptr;
    Entity* client = m_context.entity({QStringLiteral("Client"), listed.row});
    return client ? static_cast<Client*>(client) : nullptr;
}

std::optional<QByteArray> ListedClientReader::photoOf(const ListedClient& listed)
{
    // An entry read from the file stands for a client this context never changed: the file has its
    // picture as it is.
    if (listed.client) return listed.client->photoData();
    if (listed.row <= 0) return std::nullopt;
    const QByteArray query = "SELECT photoData FROM \"Client\" WHERE pk = " + QByteArray::number(listed.row);
    StoredRows rows(file(), query.constData());
    if (!rows.next() || rows.isNull(0)) return std::nullopt;
    return rows.bytes(0).toByteArray();
}

namespace {

// The separator of the folded fields: a search holding it is compared field by field.
constexpr QChar fieldSeparator = u'\n';

void appendFolded(QString& folded, QStringView text)
{
    // Written in place, ASCII without a table: the first search folds every client of the list. Simple
    // case folding keeps a character in its plane, so the text never grows.
    const qsizetype start = folded.size();
    folded.resize(start + text.size());
    QChar* out = folded.data() + start;
    for (qsizetype index = 0; index < text.size(); ++index) {
        const QChar unit = text[index];
        if (unit.unicode() < 0x80) {
            *out++ = unit >= u'A' && unit <= u'Z' ? QChar(unit.unicode() + 32) : unit;
        } else if (unit.isHighSurrogate() && index + 1 < text.size() && text[index + 1].isLowSurrogate()) {
            const char32_t point = QChar::toCaseFolded(QChar::surrogateToUcs4(unit, text[++index]));
            if (QChar::requiresSurrogates(point)) {
                *out++ = QChar(QChar::highSurrogate(point));
                *out++ = QChar(QChar::lowSurrogate(point));
            } else {
                *out++ = QChar(point);
            }
        } else {
            *out++ = QChar(QChar::toCaseFolded(unit.unicode()));
        }
    }
    folded.truncate(out - folded.constData());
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
    if (search.contains(fieldSeparator)) return ClientListing::visibleClients(clients, showArchived, search);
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

namespace {

// What a row shows and searches of a client.
struct ClientTexts {
    QString name;
    QString contactName;
    QString email;
    QString city;
    bool isArchived = false;
    bool isCompany = false;

    bool operator==(const ClientTexts&) const = default;
};

ClientTexts textsOf(const Client& client)
{
    return ClientTexts{client.name(), client.contactName(), client.email(), client.city(),
        client.isArchived(), client.isCompany()};
}

} // namespace

struct ListedClientReader::StoredClient {
    static void fill(Kept& entry, ClientTexts texts, const NameCollation& collation)
    {
        ListedClient& listed = entry.listed;
        listed.m_name = std::move(texts.name);
        listed.m_contactName = std::move(texts.contactName);
        listed.m_email = std::move(texts.email);
        listed.m_archived = texts.isArchived;
        listed.isCompany = texts.isCompany;
        listed.title = ClientListing::rowTitle(listed.m_name);
        listed.detail = ClientListing::detailLine(listed.m_contactName, listed.m_email, texts.city);
        listed.m_folded.clear();
        listed.m_foldedReady = false;
        entry.sortKey = collation.sortKey(listed.m_name);
    }
    static bool same(const Kept& entry, const ClientTexts& texts)
    {
        const ListedClient& listed = entry.listed;
        return listed.m_name == texts.name && listed.m_contactName == texts.contactName
            && listed.m_email == texts.email && listed.m_archived == texts.isArchived
            && listed.isCompany == texts.isCompany
            && listed.detail == ClientListing::detailLine(texts.contactName, texts.email, texts.city);
    }
};

bool ListedClientReader::readsFile() const
{
    // Only while the context holds no client: the file then has them all as they are.
    return !m_fileFailed && m_context.revision(Client::staticKind) == 0;
}

std::optional<ListedClientReader::FileList> ListedClientReader::readFileList(
    StoreReader& reader, AppLanguage language)
{
    if (!reader.isOpen()) return std::nullopt;
    const NameCollation collation(language.locale());
    // In the order the context reads them, so that clients of one name keep the same order.
    StoredRows rows(reader,
        "SELECT pk, name, contactName, email, city, isArchived, isCompany FROM \"Client\" ORDER BY pk");
    FileList list{{}, {}, language};
    list.entries.reserve(size_t(reader.rowCount("Client")));
    while (rows.next()) {
        Kept& entry = list.entries.emplace_back();
        entry.listed.row = rows.integer(0);
        StoredClient::fill(entry,
            ClientTexts{rows.text(1), rows.text(2), rows.text(3), rows.text(4), rows.integer(5) != 0,
                rows.integer(6) != 0},
            collation);
    }
    if (rows.failed()) return std::nullopt;
    std::vector<const Kept*> sorted;
    sorted.reserve(list.entries.size());
    for (const Kept& entry : list.entries)
        sorted.push_back(&entry);
    list.order.reserve(sorted.size());
    for (const Kept* entry : ordered(sorted))
        list.order.push_back(quint32(entry - list.entries.data()));
    return list;
}

void ListedClientReader::take(FileList list)
{
    m_fileEntries = std::move(list.entries);
    m_ordered.clear();
    m_ordered.reserve(qsizetype(list.order.size()));
    m_fileOrder.clear();
    m_fileOrder.reserve(list.order.size());
    for (const quint32 index : list.order) {
        m_ordered.append(&m_fileEntries[index].listed);
        m_fileOrder.push_back(&m_fileEntries[index]);
    }
    m_fileRows.clear();
}

bool ListedClientReader::readFile(AppLanguage language)
{
    if (takeAhead(language)) return true;
    // The worker met a file it could not read: not read again here.
    if (std::exchange(m_aheadFailed, false)) return false;
    std::optional<FileList> list = readFileList(file(), language);
    if (!list) return false;
    take(std::move(*list));
    return true;
}

bool ListedClientReader::readNeedsFile() const
{
    if (m_context.revision(Client::staticKind) != 0) return false;
    // A reload forgets a file that failed: the next read tries the file again.
    if (m_reloaded) return true;
    return readsFile() && (!m_fileRead || m_language != AppLanguage::current());
}

void ListedClientReader::readAhead()
{
    if (m_ahead || !readNeedsFile()) return;
    m_aheadEpoch = m_fileEpoch;
    m_ahead = new QFutureWatcher<std::optional<FileList>>(this);
    connect(m_ahead, &QFutureWatcherBase::finished, this, [this] {
        if (!m_ahead) return; // a read() took it meanwhile
        const std::optional<FileList>& list = m_ahead->future().result();
        if (!readNeedsFile() || m_aheadEpoch != m_fileEpoch
            || (list && list->language != AppLanguage::current())) {
            // The context holds clients now, or the file or the language changed: dropped, and read
            // again when still needed.
            if (std::optional<FileList> dropped = dropAhead()) releaseOffThread(std::move(*dropped));
            readAhead();
            if (m_ahead) return;
        }
        // Taken by the next read().
        Q_EMIT readAheadEnded();
    });
    m_ahead->setFuture(runOnWorker([path = m_context.path(), language = AppLanguage::current()] {
        StoreReader reader(path);
        return readFileList(reader, language);
    }));
}

std::optional<ListedClientReader::FileList> ListedClientReader::dropAhead()
{
    if (!m_ahead) return std::nullopt;
    QFutureWatcher<std::optional<FileList>>* ahead = std::exchange(m_ahead, nullptr);
    ahead->disconnect(this);
    ahead->waitForFinished();
    std::optional<FileList> list = ahead->future().takeResult();
    ahead->deleteLater();
    return list;
}

bool ListedClientReader::takeAhead(AppLanguage language)
{
    const bool asked = m_ahead;
    std::optional<FileList> list = dropAhead();
    m_aheadFailed = asked && !list && m_aheadEpoch == m_fileEpoch;
    // Read before the file changed, or in another language: read again.
    if (!list || m_aheadEpoch != m_fileEpoch || list->language != language) {
        if (list) releaseOffThread(std::move(*list));
        return false;
    }
    take(std::move(*list));
    return true;
}

void ListedClientReader::order(std::vector<const Kept*>& entries)
{
    m_ordered.clear();
    m_ordered.reserve(qsizetype(entries.size()));
    for (const Kept* entry : ordered(entries))
        m_ordered.append(&entry->listed);
}

namespace {

// An entry where the list's order puts it: by its name's key, then where it is given (a stable sort).
// Most names differ within their keys' first bytes: those are compared as one number, ties by the
// whole key.
template <typename Entry> struct Placed {
    quint64 prefix;
    const Entry* entry;
    quint32 at;

    Placed(const Entry* entry, quint32 at)
        : prefix(0)
        , entry(entry)
        , at(at)
    {
        const QByteArray& key = entry->sortKey;
        for (qsizetype index = 0; index < 8; ++index)
            prefix = prefix << 8 | (index < key.size() ? quint8(key[index]) : 0);
    }
    bool operator<(const Placed& other) const
    {
        if (prefix != other.prefix) return prefix < other.prefix;
        if (const int order = entry->sortKey.compare(other.entry->sortKey)) return order < 0;
        return at < other.at;
    }
};

} // namespace

std::vector<const ListedClientReader::Kept*> ListedClientReader::ordered(std::vector<const Kept*>& entries)
{
    using Item = Placed<Kept>;
    std::vector<Item> items;
    items.reserve(entries.size());
    for (const Kept* entry : entries)
        items.emplace_back(entry, quint32(items.size()));
    std::sort(items.begin(), items.end());
    std::vector<const Kept*> result;
    result.reserve(items.size());
    for (const Item& item : items)
        result.push_back(item.entry);
    return result;
}

const ListedClients& ListedClientReader::read()
{
    if (m_reloaded) {
        m_reloaded = false;
        m_read = m_fileRead = m_fileFailed = m_fileOld = false;
        m_kept.clear();
        m_fileRows.clear();
        m_fileEntries.clear();
        m_fileOrder.clear();
        m_file.reset();
        m_documentsRevision = ~quint64(0);
    }
    const quint64 documentsRevision = m_context.revision(Document::staticKind);
    const bool languageChanged = m_language != AppLanguage::current();
    // Nothing of the clients, their documents or the language moved: the list stands as it was.
    if (m_read && m_clientsRevision == m_context.revision(Client::staticKind)
        && documentsRevision == m_documentsRevision && !languageChanged)
        return m_ordered;
    ++m_generation;
    // Counted first: counting the context's documents may read the clients.
    if (documentsRevision != m_documentsRevision) {
        countDocuments();
        m_documentsRevision = documentsRevision;
    }
    m_language = AppLanguage::current();
    const NameCollation collation(m_language->locale());
    m_read = true;
    // Read ahead for a file no longer read (the context holds clients now): not waited for.
    if (m_ahead && !readsFile()) {
        m_ahead->disconnect(this);
        m_ahead->deleteLater();
        m_ahead = nullptr;
    }
    if (readsFile() && (!m_fileRead || languageChanged)) {
        m_fileRead = readFile(*m_language);
        m_fileFailed = !m_fileRead;
        if (m_fileRead) {
            m_clientsRevision = 0;
            return m_ordered;
        }
    } else if (readsFile() && m_fileRead) {
        return m_ordered;
    } else if (m_fileRead && !m_fileOld && !languageChanged && !m_context.holdsAll(Client::staticKind)) {
        // Clients read or made one at a time since, the others never read: the file's entries stay,
        // those clients' own entries in place of theirs.
        takeHeld(collation);
        return m_ordered;
    }
    readEntities(collation, languageChanged);
    return m_ordered;
}

void ListedClientReader::takeHeld(const NameCollation& collation)
{
    if (m_fileRows.empty()) {
        for (Kept& entry : m_fileEntries)
            m_fileRows.emplace(entry.listed.row, &entry);
    }
    m_clientsRevision = m_context.revision(Client::staticKind);
    // The held clients' entries, by the row they replace (0: one the file does not hold).
    std::unordered_map<qint64, const Kept*> replacing;
    std::vector<const Kept*> added;
    std::unordered_set<const Client*> held;
    for (Entity* entity : m_context.heldAlone(Client::staticKind)) {
        auto* client = static_cast<Client*>(entity);
        const qint64 row = client->persistentID().pk;
        const bool live = !client->isDeleted() && client->state() != Entity::State::detached;
        const bool inFile = row > 0 && m_fileRows.contains(row);
        if (!live) {
            if (inFile) replacing.emplace(row, nullptr);
            continue;
        }
        held.insert(client);
        auto [found, isNew] = m_kept.try_emplace(client);
        Kept& entry = found->second;
        if (isNew || entry.revision != client->revision()) {
            StoredClient::fill(entry, textsOf(*client), collation);
            entry.listed.client = client;
            entry.revision = client->revision();
        }
        entry.listed.row = row;
        if (inFile)
            replacing.emplace(row, &entry);
        else
            added.push_back(&entry);
    }
    // Clients that went since leave their kept entries.
    std::erase_if(m_kept, [&held](const auto& entry) { return !held.contains(entry.first); });
    if (placeAmongFileEntries(replacing, added)) return;
    // In the file's order with those made here after them, as the context would list them.
    std::vector<const Kept*> entries;
    entries.reserve(m_fileEntries.size() + added.size());
    for (const Kept& entry : m_fileEntries) {
        const auto replaced = replacing.find(entry.listed.row);
        if (replaced == replacing.end())
            entries.push_back(&entry);
        else if (replaced->second)
            entries.push_back(replaced->second);
    }
    entries.insert(entries.end(), added.begin(), added.end());
    order(entries);
}

bool ListedClientReader::placeAmongFileEntries(
    const std::unordered_map<qint64, const Kept*>& held, const std::vector<const Kept*>& added)
{
    // Past a few hundred, sorting them all costs less than placing each.
    constexpr size_t placedAlone = 256;
    if (m_fileOrder.size() != m_fileEntries.size() || held.size() + added.size() > placedAlone) return false;
    using Item = Placed<Kept>;
    const Kept* file = m_fileEntries.data();
    const auto at = [file](const Kept* entry) { return quint32(entry - file); };
    const auto positionOf = [this](const Item& item) {
        return std::lower_bound(m_fileOrder.begin(), m_fileOrder.end(), item,
                   [this](const Kept* entry, const Item& wanted) {
                       return Item(entry, quint32(entry - m_fileEntries.data())) < wanted;
                   })
            - m_fileOrder.begin();
    };
    // The rows the held clients replace leave their places; each held client, ordered as if it stood
    // where its row stands in the file (a client made here after the file's), goes where it sorts.
    std::vector<qsizetype> left;
    std::vector<Item> placed;
    for (const auto& [row, entry] : held) {
        const Kept* replaced = m_fileRows.at(row);
        left.push_back(positionOf(Item(replaced, at(replaced))));
        if (entry) placed.emplace_back(entry, at(replaced));
    }
    for (size_t index = 0; index < added.size(); ++index)
        placed.emplace_back(added[index], quint32(m_fileEntries.size() + index));
    std::sort(left.begin(), left.end());
    std::sort(placed.begin(), placed.end());
    std::vector<qsizetype> places;
    places.reserve(placed.size());
    for (const Item& item : placed)
        places.push_back(positionOf(item));
    m_ordered.clear();
    m_ordered.reserve(qsizetype(m_fileOrder.size() - left.size() + placed.size()));
    auto leaving = left.begin();
    size_t next = 0;
    for (qsizetype position = 0; position <= qsizetype(m_fileOrder.size()); ++position) {
        for (; next < placed.size() && places[next] == position; ++next)
            m_ordered.append(&placed[next].entry->listed);
        if (position == qsizetype(m_fileOrder.size())) break;
        if (leaving != left.end() && *leaving == position) {
            ++leaving;
            continue;
        }
        m_ordered.append(&m_fileOrder[size_t(position)]->listed);
    }
    return true;
}

void ListedClientReader::readEntities(const NameCollation& collation, bool languageChanged)
{
    if (m_fileRows.empty()) {
        for (Kept& entry : m_fileEntries)
            m_fileRows.emplace(entry.listed.row, &entry);
    }
    const QList<Client*> clients = m_context.fetch<Client>();
    m_clientsRevision = m_context.revision(Client::staticKind);

    bool orderChanged = languageChanged || qsizetype(m_kept.size()) != clients.size();
    for (Client* client : clients) {
        auto [found, isNew] = m_kept.try_emplace(client);
        Kept& entry = found->second;
        if (isNew || entry.revision != client->revision() || languageChanged) {
            ClientTexts texts = textsOf(*client);
            const qint64 row = client->persistentID().pk;
            const auto fromFile = isNew && row > 0 ? m_fileRows.find(row) : m_fileRows.end();
            // A client read from the file before keeps its entry when the entity says the same.
            if (fromFile != m_fileRows.end() && !languageChanged
                && StoredClient::same(*fromFile->second, texts)) {
                entry = std::move(*fromFile->second);
            } else {
                StoredClient::fill(entry, std::move(texts), collation);
                orderChanged = true;
            }
            entry.listed.client = client;
            entry.listed.row = row;
            entry.revision = client->revision();
        }
    }
    // Entries of the file not taken by now belong to clients that changed or went.
    m_fileRows.clear();
    m_fileEntries.clear();
    m_fileOrder.clear();
    if (qsizetype(m_kept.size()) != clients.size()) {
        // Clients that went (deleted, or taken back by a rollback) leave the kept ones.
        const QSet<const Client*> present(clients.cbegin(), clients.cend());
        std::erase_if(m_kept, [&](const auto& entry) { return !present.contains(entry.first); });
    }
    // The entries taken from the file moved: the order is made again on them.
    if (orderChanged || m_fileRead) {
        m_fileRead = false;
        std::vector<const Kept*> entries;
        entries.reserve(size_t(clients.size()));
        for (const Client* client : clients)
            entries.push_back(&m_kept.at(client));
        order(entries);
    }
}

} // namespace tavolin
