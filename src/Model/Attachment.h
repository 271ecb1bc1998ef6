// The bytes of a supporting file (an expense's receipt) kept inside the store.
#pragma once

#include "Model/Entity.h"

namespace tavolin {

// Declares no data members: the accessors reach values held by Entity, using the integer of a
// Property as the index.
class Attachment : public Entity {
public:
    static constexpr EntityKind staticKind = EntityKind::attachment;
    // Declaration order, also the order of the schema.
    enum class Property {
        // Counting starts at 0, so data is 3 and createdAt is 4; a property inserted in the middle
        // shifts the index of those after it.
        id,
        fileName,
        originalName,
        data,
        createdAt,
    };

    // With its three defaults this is also the default constructor. It sets neither id nor
    // createdAt.
    explicit Attachment(const QString& fileName = {}, const QString& originalName = {},
        const std::optional<QByteArray>& data = std::nullopt);
    explicit Attachment(Materializing);

    QUuid id() const { return valueAt<QUuid>(int(Property::id)); }
    void setId(const QUuid& value) { setValueAt(int(Property::id), value); }
    QString fileName() const { return valueAt<QString>(int(Property::fileName)); }
    void setFileName(const QString& value) { setValueAt(int(Property::fileName), value); }
    QString originalName() const { return valueAt<QString>(int(Property::originalName)); }
    void setOriginalName(const QString& value) { setValueAt(int(Property::originalName), value); }
    // The result may hold no value, so test it before dereferencing.
    std::optional<QByteArray> data() const { return dataAt(int(Property::data)); }
    void setData(const std::optional<QByteArray>& value) { setOptionalAt(int(Property::data), value); }
    Instant createdAt() const { return valueAt<Instant>(int(Property::createdAt)); }
    void setCreatedAt(Instant value) { setValueAt(int(Property::createdAt), value); }
};

} // namespace tavolin
