#include "Parties/ClientDirectory.h"

#include "Model/Client.h"
#include "Store/StoreContext.h"
#include "Store/StoredRows.h"

#include <QFileInfo>
#include <algorithm>

namespace tavolin {

namespace {

// By name, equal names in the order given.
void order(QList<NamedClient>& clients)
{
    std::stable_sort(clients.begin(), clients.end(),
        [](const NamedClient& a, const NamedClient& b) { return a.name < b.name; });
}

} // namespace

ClientDirectory::ClientDirectory(StoreContext& context)
    : QObject(&context)
    , m_context(context)
    , m_clients(*this,
          {[&context] {
               return Stamp{context.revision(Client::staticKind), context.hasChanges(Client::staticKind)};
           },
              [&context] {
                  // The file holds the clients as they are while none waits to be saved.
                  return !context.hasChanges(Client::staticKind);
              },
              [path = context.path()] { return readFile(path); }, [this] { return readContext(); }},
          [this] { Q_EMIT ready(); })
{
    // Another file, or the same one put back from a copy: nothing read before holds.
    connect(&context, &StoreContext::reloaded, this, [this] { m_clients.forget(); });
}

ClientDirectory& ClientDirectory::of(StoreContext& context)
{
    if (auto* kept = context.findChild<ClientDirectory*>(QString(), Qt::FindDirectChildrenOnly)) return *kept;
    return *new ClientDirectory(context);
}

std::optional<QList<NamedClient>> ClientDirectory::readFile(const QString& storePath)
{
    StoreReader reader(storePath);
    if (!reader.isOpen()) return std::nullopt;
    // In the order the context reads them, so that clients of one name keep the same order.
    StoredRows rows(reader, "SELECT id, pk, name, isArchived FROM \"Client\" ORDER BY pk");
    QList<NamedClient> clients;
    clients.reserve(reader.rowCount("Client"));
    while (rows.next())
        clients.append({rows.uuid(0), rows.integer(1), rows.text(2), rows.integer(3) != 0});
    if (rows.failed()) return std::nullopt;
    order(clients);
    return clients;
}

QList<NamedClient> ClientDirectory::readContext()
{
    QList<NamedClient> clients;
    const QList<Client*> all = m_context.fetch<Client>();
    clients.reserve(all.size());
    for (const Client* client : all)
        clients.append({client->id(), client->persistentID().pk, client->name(), client->isArchived()});
    order(clients);
    return clients;
}

const NamedClient* ClientDirectory::find(const std::optional<QUuid>& id)
{
    const QList<NamedClient>* clients = latest();
    if (!id || !clients) return nullptr;
    if (m_indexed != generation()) {
        m_byID.clear();
        m_byID.reserve(clients->size());
        // Of two clients with one identifier, the one the context lists first (the earlier row) is found.
        const auto listedBefore = [](const NamedClient& a, const NamedClient& b) {
            return a.row != 0 && (b.row == 0 || a.row < b.row);
        };
        for (qsizetype index = 0; index < clients->size(); ++index) {
            const NamedClient& client = clients->at(index);
            const auto found = m_byID.find(client.id);
            if (found == m_byID.end())
                m_byID.insert(client.id, index);
            else if (listedBefore(client, clients->at(*found)))
                *found = index;
        }
        m_indexed = generation();
    }
    const auto found = m_byID.constFind(*id);
    return found == m_byID.cend() ? nullptr : &clients->at(*found);
}

Client* ClientDirectory::clientOf(const NamedClient& named)
{
    if (named.row != 0) {
        auto* client = static_cast<Client*>(m_context.entity({QStringLiteral("Client"), named.row}));
        if (client && client->id() == named.id) return client;
    }
    // Not saved yet, or no longer at that row.
    const QList<Client*> found
        = m_context.fetch<Client>([&named](const Client& client) { return client.id() == named.id; });
    return found.value(0);
}

} // namespace tavolin
