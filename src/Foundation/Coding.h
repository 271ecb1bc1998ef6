// Reading and writing the keyed JSON form of the value records kept inside entities and backups.
#pragma once

#include "Foundation/Instant.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QUuid>
#include <expected>
#include <optional>

namespace tavolin {

// A coded value that does not have the expected shape.
struct DecodingError {
    QString key;
    QString message() const;
};

template <typename T> using Decoded = std::expected<T, DecodingError>;

namespace Coding {

QString uuidText(const QUuid& id); // upper case, without braces
std::optional<QUuid> uuidFromText(const QString& text);
// The same for the bytes of a stored text read in place (UTF-8, no escapes): no text is made.
std::optional<QUuid> uuidFromText(QByteArrayView text);

QJsonValue instantValue(const Instant& instant);

// Tolerant reads: a missing or null key gives the fallback; a value of another kind is an error.
Decoded<QString> text(const QJsonObject& object, const QString& key, const QString& fallback = {});
Decoded<qint64> integer(const QJsonObject& object, const QString& key, qint64 fallback = 0);
Decoded<bool> boolean(const QJsonObject& object, const QString& key, bool fallback = false);
Decoded<QUuid> uuid(const QJsonObject& object, const QString& key, const QUuid& fallback);
// Strict reads: the key must be present with a value of the right kind.
Decoded<QString> requiredText(const QJsonObject& object, const QString& key);
Decoded<qint64> requiredInteger(const QJsonObject& object, const QString& key);
Decoded<Instant> requiredInstant(const QJsonObject& object, const QString& key);
Decoded<std::optional<QString>> optionalText(const QJsonObject& object, const QString& key);

// A list of records as a JSON array, and back; one element that does not read fails the whole list.
template <typename Record> QJsonArray array(const QList<Record>& records)
{
    QJsonArray result;
    for (const Record& record : records)
        result.append(record.toJson());
    return result;
}
template <typename Record> Decoded<QList<Record>> list(const QJsonValue& value)
{
    if (!value.isArray()) return std::unexpected(DecodingError{});
    QList<Record> records;
    for (const QJsonValue& element : value.toArray()) {
        auto record = Record::fromJson(element);
        if (!record) return std::unexpected(record.error());
        records.append(*record);
    }
    return records;
}

} // namespace Coding

} // namespace tavolin
