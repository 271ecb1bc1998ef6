// What a store context holds of one entity class: its entities by key, the rows read alone, the
// counters that tell readers what moved, and the entities touched lately. For the context's own files.
#pragma once

#include "Store/StoreContext.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <memory>
#include <vector>

struct sqlite3_stmt;

namespace tavolin {

struct StoreContext::KindState {
    bool loaded = false;
    std::vector<std::unique_ptr<Entity>> owned; // every entity this context ever held, deleted ones included
    QHash<qint64, Entity*> byKey;
    QSet<qint64> readAlone; // rows read one at a time while the class is not read as a whole
    qsizetype sourcesLookedUp = 0; // the times the rows naming an entity were read (sourcesAlone)
    quint64 membership = 0; // bumped when entities come, go or come back
    quint64 references = 0; // bumped when a to-one reference of this kind changes
    quint64 revision = 0; // the newest revision of a change to this kind (Entity::revision)
    QList<Entity*> live;
    quint64 liveMembership = ~quint64(0);
    QHash<quint64, QString> updates; // UPDATE statements by the set of columns they write
    // The entities touched lately (see touchedSince), by the revision of the touch: complete for every
    // touch after `touchesFrom`.
    std::vector<std::pair<quint64, Entity*>> touches;
    quint64 touchesFrom = 0;

    void touch(Entity* entity, quint64 at);
    // Holds from now on the entity of a row read while the class is not read whole.
    Entity* holdAlone(std::unique_ptr<Entity> entity);
    void forgetTouches(quint64 at)
    {
        touches.clear();
        touchesFrom = at;
    }

    // The SELECT of a class's stored columns (pk first) that `where` ends, and the properties they fill.
    static QString select(const EntityClass& type, const char* where, QList<int>& indexes);
    // The entity of the row the statement stands on, with the values it holds.
    static std::unique_ptr<Entity> entityOfRow(StoreContext* context, const EntityClass& type,
        sqlite3_stmt* select, const QList<int>& indexes, QList<UnreadableValue>& unreadable);
};

} // namespace tavolin
