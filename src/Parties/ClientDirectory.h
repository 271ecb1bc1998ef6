// The clients' names kept with the store, for pickers and labels that name clients without making them:
// read from the store file on a worker while the context holds no unsaved client (making twenty
// thousand clients on the window's thread to list their names takes longer than a frame), else from
// the entities. A client is made only when one is used (`clientOf`).
#pragma once

#include "Store/KeptFileRead.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QUuid>
#include <optional>

namespace tavolin {

class Client;
class StoreContext;

struct NamedClient {
    QUuid id;
    qint64 row = 0; // in the file; 0 for a client not saved yet
    QString name;
    bool archived = false;

    bool operator==(const NamedClient&) const = default;
};

class ClientDirectory : public QObject {
    Q_OBJECT
public:
    explicit ClientDirectory(StoreContext& context);
    // The one kept with the store.
    static ClientDirectory& of(StoreContext& context);

    // Every client of the store as it is now, by name (code units, the store's order among equal
    // names, as `fetch<Client>({}, ascending(&Client::name))`); none while a worker reads them, and
    // `ready` follows once they are in (then ask again).
    const QList<NamedClient>* clients() { return m_clients.get(); }
    // The names handed out last, while newer ones may be on their way; none before the first.
    const QList<NamedClient>* latest() const { return m_clients.latest(); }
    // The client of that identifier among the latest names; none for another or no identifier.
    const NamedClient* find(const std::optional<QUuid>& id);
    // Its entity; nullptr for a client that is gone. Only its row is read while the context holds no
    // client.
    Client* clientOf(const NamedClient& named);
    bool reading() const { return m_clients.reading(); }
    // Waits for the read under way and takes its names (tests).
    void wait() { m_clients.wait(); }
    // Moves forward whenever new names are handed out.
    quint64 generation() const { return m_clients.version(); }

    // The names in the file, ordered as `clients` orders them; none when the file cannot be read.
    static std::optional<QList<NamedClient>> readFile(const QString& storePath);

Q_SIGNALS:
    void ready();

private:
    // The clients' revision, and whether a client waited to be saved (names read then are read again
    // once it is: a new client has its row then).
    using Stamp = std::pair<quint64, bool>;

    QList<NamedClient> readContext();

    StoreContext& m_context;
    KeptFileRead<QList<NamedClient>, Stamp> m_clients;
    QHash<QUuid, qsizetype> m_byID; // in the latest names
    quint64 m_indexed = 0; // the generation indexed
};

} // namespace tavolin
