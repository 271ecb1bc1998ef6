// The common base of every persistent entity: its record of stored values, its identity and its context.
#pragma once

#include "Foundation/Coding.h"
#include "Foundation/Instant.h"
#include "Model/Schema.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QVariant>
#include <memory>
#include <optional>
#include <vector>

namespace tavolin {

class StoreContext;

// The store's identifier of a saved entity: its table and its row. Never reused.
struct PersistentIdentifier {
    QString entityName;
    qint64 pk = 0;

    bool isValid() const { return pk > 0 && !entityName.isEmpty(); }
    bool operator==(const PersistentIdentifier&) const = default;

    QJsonObject toJson() const;
    static std::optional<PersistentIdentifier> fromJson(const QJsonValue& value);
};

// A JSON value read from the store and not decoded yet; written back as it stands until replaced.
struct StoredCoding {
    QByteArray json;
    bool operator==(const StoredCoding&) const = default;
};

// Bytes kept in the database and read only when asked for.
struct StoredElsewhere {
    bool operator==(const StoredElsewhere&) const = default;
};

// A column that does not hold a value of its property's type (a malformed UUID, a date out of range,
// text in a number column): kept as SQLite gave it (QString, double, qint64 or QByteArray) and
// written back unchanged until the property is set.
struct StoredRaw {
    QVariant value;
    bool operator==(const StoredRaw&) const = default;
};

// A stored value that cannot be read back, reported instead of being replaced by an empty one.
struct UnreadableValue {
    QString entityName;
    qint64 pk = 0;
    QString property;
    DecodingError error;

    // The sentence for the user, naming the record and the value.
    QString message() const;
};

class Entity {
public:
    enum class State {
        detached, // never inserted, or inserted and taken out again before a save
        inserted, // inserted and not saved yet
        persisted, // saved in the store
        deleted, // deleted, not saved yet
        gone, // deleted and saved
    };
    struct Materializing { };

    virtual ~Entity();
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

    EntityKind entityKind() const { return m_kind; }
    QString entityName() const { return Schema::entityName(m_kind); }
    StoreContext* context() const { return m_context; }
    State state() const { return m_state; }
    bool isDeleted() const { return m_state == State::deleted || m_state == State::gone; }
    // Invalid until the entity is saved.
    PersistentIdentifier persistentID() const { return {entityName(), m_pk}; }
    // Moves forward each time a stored value of this entity changes (an edit, or a rollback that puts
    // values back), so that what was read from it can be kept until it moves. Never goes back, and no
    // two changes anywhere share one.
    quint64 revision() const { return m_revision; }

    // The stored values of this entity that cannot be read: coded values that do not decode and
    // columns that do not hold their type. Each reads as its empty value through the plain getter and
    // is written back unchanged; a coded value (a list above all) is never replaced while unreadable,
    // so that no read-modify-write can drop what could not be read.
    QList<UnreadableValue> unreadableValues() const;
    bool isUnreadable(int index) const;

    // The properties of this entity's class in declaration order (the stored ones and the to-many sides).
    const QList<PropertyDescription>& properties() const;

    // Generic access by property index, for code that works on every class alike (sorting by key,
    // form bindings, backups). Values are those of the typed accessors in a QVariant: an invalid one
    // for absent, Instant for dates, the value record or list for coded values, Entity* for a to-one
    // reference, QList<Entity*> for a to-many side (read only).
    QVariant storedValue(int index) const;
    void setStoredValue(int index, const QVariant& value);

protected:
    explicit Entity(EntityKind kind); // every property at its declared default
    Entity(EntityKind kind, Materializing); // an empty record that the store fills

    template <typename T> T valueAt(int index) const { return m_record[index].value<T>(); }
    template <typename T> std::optional<T> optionalAt(int index) const
    {
        const QVariant& value = m_record[index];
        if (!value.isValid() || value.metaType() == QMetaType::fromType<StoredRaw>()) return std::nullopt;
        return value.value<T>();
    }
    // Tolerant reads of coded values: an unreadable one reads as empty (for display only).
    template <typename T> T codedAt(int index) const
    {
        decodeIfNeeded(index);
        const QVariant& value = m_record[index];
        if (value.metaType() != QMetaType::fromType<T>()) return T{};
        return value.value<T>();
    }
    template <typename T> std::optional<T> optionalCodedAt(int index) const
    {
        decodeIfNeeded(index);
        const QVariant& value = m_record[index];
        if (value.metaType() != QMetaType::fromType<T>()) return std::nullopt;
        return value.value<T>();
    }
    // Checked reads of coded values: an unreadable one is the error, never an empty value.
    template <typename T> Decoded<T> checkedCodedAt(int index) const
    {
        decodeIfNeeded(index);
        const QVariant& value = m_record[index];
        if (value.metaType() == QMetaType::fromType<T>()) return value.value<T>();
        if (!value.isValid()) return T{};
        return std::unexpected(decodingError(index));
    }
    template <typename T> Decoded<std::optional<T>> checkedOptionalCodedAt(int index) const
    {
        decodeIfNeeded(index);
        const QVariant& value = m_record[index];
        if (value.metaType() == QMetaType::fromType<T>()) return std::optional<T>(value.value<T>());
        if (!value.isValid()) return std::optional<T>();
        return std::unexpected(decodingError(index));
    }
    std::optional<QByteArray> dataAt(int index) const;
    Entity* referenceAt(int index) const;
    QList<Entity*> inverseAt(int index) const;

    template <typename T> void setValueAt(int index, const T& value)
    {
        setRecordValue(index, QVariant::fromValue(value));
    }
    template <typename T> void setOptionalAt(int index, const std::optional<T>& value)
    {
        setRecordValue(index, value ? QVariant::fromValue(*value) : QVariant());
    }
    void setReferenceAt(int index, Entity* target);

    template <typename T> static QList<T*> downcast(const QList<Entity*>& entities)
    {
        QList<T*> result(entities.size()); // sized at once: no growth code compiled per class
        T** out = result.data();
        for (Entity* entity : entities)
            *out++ = static_cast<T*>(entity);
        return result;
    }

private:
    friend class StoreContext;

    void setRecordValue(int index, QVariant value);
    void decodeIfNeeded(int index) const;
    DecodingError decodingError(int index) const;
    static quint64 nextRevision();

    EntityKind m_kind;
    StoreContext* m_context = nullptr;
    qint64 m_pk = 0;
    State m_state = State::detached;
    quint64 m_revision = 0;
    // The properties set since the last save, one bit per index: a save writes only those columns.
    quint64 m_changed = 0;
    mutable std::vector<QVariant> m_record;
};

// The class name in the user's words ("Entreprise", "Dépense"...).
QString entityLabel(const QString& entityName);

namespace EntityCoding {
// The JSON text of a coded value, and the value read back from it.
QByteArray encode(ValueType type, const QVariant& value);
Decoded<QVariant> decode(ValueType type, const QByteArray& json);
// Whether decode() takes the text, told without making the value for lines and for a party copy written
// plainly: a backup's restore checks every coded value but writes its text to the column as it stands.
bool accepts(ValueType type, const QByteArray& json);
// The same from a value already parsed (a backup's record).
Decoded<QVariant> decodeValue(ValueType type, const QJsonValue& value);
} // namespace EntityCoding

// The class of each entity kind: its properties and how the store makes an empty one.
struct EntityClass {
    EntityKind kind;
    QString name;
    QList<PropertyDescription> properties; // current version, declaration order
    QList<int> targetKinds; // per property: the related kind, or -1
    std::unique_ptr<Entity> (*materialize)();
    std::unique_ptr<Entity> (*make)(); // a new entity through its constructor's default arguments
};
const EntityClass& entityClass(EntityKind kind);

} // namespace tavolin

Q_DECLARE_METATYPE(tavolin::Entity*)
