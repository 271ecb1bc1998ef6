// Test stores of any schema version, made from the schema description and filled with a row or two per table.
#pragma once

#include "Model/Schema.h"
#include "Store/SchemaMigration.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QFile>
#include <QHash>
#include <QVariant>
#include <sqlite3.h>

namespace tavolin::testing {

// A database opened on a file, closed with the object. It waits its turn as another program would: the
// program writes from threads of its own a moment after a save (the log begun again, the copy of the day).
class Database {
public:
    explicit Database(const QString& path, int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)
    {
        sqlite3_open_v2(path.toUtf8().constData(), &m_handle, flags, nullptr);
        // A statement that meets another connection's lock retries for up to five seconds before
        // it fails with SQLITE_BUSY.
        sqlite3_busy_timeout(m_handle, 5000);
    }
    ~Database() { sqlite3_close_v2(m_handle); }
    // The destructor closes the handle, so a copy would close the same one twice.
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    sqlite3* handle() const { return m_handle; }

    // Several statements may stand in one text; the first that fails stops the rest and gives
    // false.
    bool execute(const QString& sql) const
    {
        return sqlite3_exec(m_handle, sql.toUtf8().constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    // Every row of a query, each column as a QVariant (text, integer, real, bytes or null).
    QList<QVariantList> rows(const QString& sql) const
    {
        QList<QVariantList> result;
        sqlite3_stmt* statement = nullptr;
        // SQL that does not prepare gives an empty list, the same as a query without rows.
        if (sqlite3_prepare_v2(m_handle, sql.toUtf8().constData(), -1, &statement, nullptr) != SQLITE_OK)
            return result;
        // The loop ends on any result but a row, so an error midway returns the rows read until
        // then.
        while (sqlite3_step(statement) == SQLITE_ROW) {
            QVariantList row;
            for (int column = 0; column < sqlite3_column_count(statement); ++column) {
                switch (sqlite3_column_type(statement, column)) {
                case SQLITE_INTEGER:
                    row.append(qint64(sqlite3_column_int64(statement, column)));
                    break;
                case SQLITE_FLOAT:
                    row.append(sqlite3_column_double(statement, column));
                    break;
                case SQLITE_TEXT:
                    row.append(QString::fromUtf8(
                        reinterpret_cast<const char*>(sqlite3_column_text(statement, column))));
                    break;
                case SQLITE_BLOB:
                    // The bytes are copied with their length, since SQLite's pointer holds only
                    // until the next step and a blob may contain zeros.
                    row.append(QByteArray(static_cast<const char*>(sqlite3_column_blob(statement, column)),
                        sqlite3_column_bytes(statement, column)));
                    break;
                default:
                    row.append(QVariant());
                }
            }
            result.append(row);
        }
        sqlite3_finalize(statement);
        return result;
    }
    // First column of the first row; an invalid QVariant comes back for no row as well as for a
    // NULL.
    QVariant value(const QString& sql) const
    {
        const auto all = rows(sql);
        return all.isEmpty() || all.first().isEmpty() ? QVariant() : all.first().first();
    }

private:
    sqlite3* m_handle = nullptr;
};

// Quoted, a name that is also an SQL keyword can still serve as a table or column.
inline QString quotedName(const QString& name)
{
    return u'"' + name + u'"';
}

// The value a test row holds in a column: texts with an apostrophe and a line break, distinct numbers.
inline QVariant sampleValue(const PropertyDescription& property, int row)
{
    switch (property.type) {
    case ValueType::text:
        return QStringLiteral("l'%1 %2\nligne").arg(property.name).arg(row);
    case ValueType::integer:
        // The row gives the thousands and the name's length the rest: a four-letter name holds
        // 1004 in row 1 and 2004 in row 2. The qint64 matters, as bind() knows integers by that
        // type alone.
        return qint64(1000 * row + property.name.size());
    case ValueType::boolean:
        // Row 1 is true and row 2 false, so the default two rows cover both.
        return qint64(row % 2);
    case ValueType::date:
        // The quarter is exact in binary, so the value can be compared for equality after a round
        // trip, and a cut to whole seconds would show.
        return 700000000.25 + row;
    case ValueType::uuid:
        // The row is padded to twelve digits: row 1 ends in 000000000001.
        return QStringLiteral("6F1C2A4E-0000-4000-8000-%1").arg(row, 12, 10, QLatin1Char('0'));
    case ValueType::data:
        // The length is given because the literal starts with a zero byte, which would otherwise
        // end it at once.
        return QByteArray(QByteArray("\x00\x01octets", 8) + QByteArray::number(row));
    case ValueType::toOne:
    case ValueType::toMany:
        return {};
    default:
        return property.optional ? QVariant() : QVariant(QStringLiteral("[]"));
    }
}

// Binds by the variant's own type, with indexes counted from 1. A type without a case, an invalid
// variant included, is bound as NULL.
inline bool bind(sqlite3_stmt* statement, int index, const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::LongLong:
        return sqlite3_bind_int64(statement, index, value.toLongLong()) == SQLITE_OK;
    case QMetaType::Double:
        return sqlite3_bind_double(statement, index, value.toDouble()) == SQLITE_OK;
    case QMetaType::QString: {
        const QByteArray text = value.toString().toUtf8();
        // SQLITE_TRANSIENT makes SQLite take its own copy: `text` is gone on return, before the
        // statement is stepped.
        return sqlite3_bind_text(statement, index, text.constData(), int(text.size()), SQLITE_TRANSIENT)
            == SQLITE_OK;
    }
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        return sqlite3_bind_blob(statement, index, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT)
            == SQLITE_OK;
    }
    default:
        return sqlite3_bind_null(statement, index) == SQLITE_OK;
    }
}

// Makes the tables of `version`, marks the file with it, and puts `rowsPerTable` rows in every table, each
// to-one reference pointing at the first row of its target.
inline bool writeLegacyStore(const QString& path, int version, int rowsPerTable = 2)
{
    Database database(path);
    // One transaction holds everything. After a failure `ok` stays false, the remaining SQL is
    // skipped, and closing the database without a COMMIT rolls the work back.
    bool ok = database.execute(QStringLiteral("BEGIN"));
    for (const QString& sql : SchemaMigration::tableStatements(version))
        ok = ok && database.execute(sql);
    for (const QString& entity : Schema::entities(version)) {
        QStringList columns, marks;
        QList<PropertyDescription> stored;
        for (const PropertyDescription& property : Schema::properties(entity, version)) {
            // References are left out of the insert because the table they point at may not be
            // filled yet; the second pass sets them.
            if (!property.hasColumn() || property.type == ValueType::toOne) continue;
            stored.append(property);
            columns.append(quotedName(property.name));
            marks.append(QStringLiteral("?"));
        }
        const QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                .arg(quotedName(entity), columns.join(u','), marks.join(u','));
        for (int row = 1; row <= rowsPerTable; ++row) {
            sqlite3_stmt* statement = nullptr;
            ok = ok
                && sqlite3_prepare_v2(database.handle(), sql.toUtf8().constData(), -1, &statement, nullptr)
                    == SQLITE_OK;
            // `stored`, `columns` and `marks` were filled together, so the value at position 0
            // belongs to parameter 1.
            for (int index = 0; ok && index < stored.size(); ++index)
                ok = bind(statement, index + 1, sampleValue(stored.at(index), row));
            ok = ok && sqlite3_step(statement) == SQLITE_DONE;
            // Run on failure too; finalizing a null statement does nothing.
            sqlite3_finalize(statement);
        }
    }
    // By now every table has its rows, so each reference can be set to 1 in all of them.
    for (const QString& entity : Schema::entities(version)) {
        for (const PropertyDescription& property : Schema::properties(entity, version)) {
            if (property.type == ValueType::toOne)
                ok = ok
                    && database.execute(QStringLiteral("UPDATE %1 SET %2 = 1")
                                            .arg(quotedName(entity), quotedName(property.name)));
        }
    }
    ok = ok && database.execute(QStringLiteral("PRAGMA user_version = %1").arg(version));
    return ok && database.execute(QStringLiteral("COMMIT"));
}

// SHA-256 of the file alone: changes still waiting in a write-ahead log do not show. An empty
// result means the file could not be opened, while an empty file still has a digest of 32 bytes.
inline QByteArray fileDigest(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

} // namespace tavolin::testing
