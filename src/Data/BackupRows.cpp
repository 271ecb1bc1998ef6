/*
 * Writes a store's backup text directly from its database rows, record by record in document
 * order. It first checks the schema version and counts the rows for progress, then reads each
 * class with one statement, loading the ids of referenced classes beforehand so that row numbers
 * can be written as ids. Each value is appended as JSON and then held against the limits a restore
 * applies. A run ends in one of three ways: the finished result, an error such as a cancellation
 * or a refusal, or nothing at all, which sends the caller to the entity path. Text already
 * produced is worthless in the last case.
 */
#include "Data/BackupRows.h"

#include "Data/BackupBounds.h"
#include "Data/BackupText.h"
#include "Foundation/Coding.h"
#include "Foundation/DocumentLineText.h"
#include "Model/Entity.h"
#include "Store/StoredRows.h"

#include <QHash>

namespace tavolin::BackupRows {

namespace {

using Storage = StoredRows::Storage;

// Puts the name in as it stands, without doubling quotes inside it, so it is fit for the schema's
// own names and not for arbitrary text.
QString quoted(const QString& name)
{
    return u'"' + name + u'"';
}

// Accepts only upper-case digits, with hyphens at 8, 13, 18 and 23. An id in lower case is not
// wrong, it merely takes the slower way through QUuid.
bool isCanonicalUuid(QByteArrayView text)
{
    if (text.size() != 36) return false;
    for (qsizetype index = 0; index < 36; ++index) {
        const char c = text[index];
        if (index == 8 || index == 13 || index == 18 || index == 23) {
            if (c != '-') return false;
        } else if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'))) {
            return false;
        }
    }
    return true;
}

// An id as the entity path writes it: read as the store reads it, then written in upper case; empty
// when it does not read.
QByteArray uuidText(QByteArrayView stored)
{
    if (isCanonicalUuid(stored)) return stored.toByteArray();
    const QLatin1StringView view(stored.data(), stored.size());
    const QUuid id = QUuid::fromString(view);
    // QUuid::fromString gives the null id both for text it cannot read and for the all-zero id, so
    // the text itself has to tell them apart.
    if (id.isNull() && view != QLatin1StringView("00000000-0000-0000-0000-000000000000")) return {};
    return Coding::uuidText(id).toLatin1();
}

// Text that the entity path's round trip through UTF-16 gives back unchanged: well-formed UTF-8 without
// a byte order mark or the noncharacters U+FFFE and U+FFFF. Anything else takes that round trip.
bool keepsItsBytes(QByteArrayView text)
{
    const auto* c = reinterpret_cast<const unsigned char*>(text.data());
    const auto* const end = c + text.size();
    // Checks the remaining length before it looks at a byte, so the reads of c[1] and c[2] after a
    // successful call stay inside the text.
    const auto continuation = [&end](const unsigned char* at, int count) {
        if (end - at < count) return false;
        for (int index = 0; index < count; ++index) {
            if ((at[index] & 0xc0) != 0x80) return false;
        }
        return true;
    };
    while (c != end) {
        const unsigned char lead = *c;
        if (lead < 0x80) {
            ++c;
            continue;
        }
        // The leads 0xc0 and 0xc1 could only begin overlong forms, so they fall through to the
        // last branch with stray continuation bytes.
        if (lead >= 0xc2 && lead <= 0xdf) {
            if (!continuation(c + 1, 1)) return false;
            c += 2;
        } else if (lead >= 0xe0 && lead <= 0xef) {
            if (!continuation(c + 1, 2)) return false;
            if (lead == 0xe0 && c[1] < 0xa0) return false; // overlong
            if (lead == 0xed && c[1] >= 0xa0) return false; // a surrogate
            // EF BB BF is the byte order mark, and EF BF BE and EF BF BF are the two
            // noncharacters. The replacement character, EF BF BD, is just below them and passes.
            if (lead == 0xef && ((c[1] == 0xbb && c[2] == 0xbf) || (c[1] == 0xbf && c[2] >= 0xbe)))
                return false;
            c += 3;
        } else if (lead >= 0xf0 && lead <= 0xf4) {
            if (!continuation(c + 1, 3)) return false;
            // After F0 a second byte below 90 is overlong; after F4 one of 90 or more lies beyond
            // U+10FFFF.
            if ((lead == 0xf0 && c[1] < 0x90) || (lead == 0xf4 && c[1] >= 0x90)) return false;
            c += 4;
        } else {
            return false;
        }
    }
    return true;
}

// Good for one backup: the totals, id maps and the writer's state are not reset. The reader and
// the progress function are held by reference and must outlive it.
class RowWriter {
public:
    RowWriter(StoreReader& reader, const QString& appVersion, const std::function<bool(double)>& progress,
        QIODevice* output)
        : m_reader(reader)
        , m_writer(Instant::now(), appVersion, output)
        , m_progress(progress)
    { }

    std::optional<BackupResult<QByteArray>> write();

private:
    // fallBack becomes an empty result, so that the caller takes the entity path; cancelled and
    // refused become errors that end the backup.
    enum class Step { done, fallBack, cancelled, refused };

    // Without a progress function the work simply goes on; a function that returns false cancels
    // it.
    bool tell(double fraction) { return !m_progress || m_progress(fraction); }
    bool readIds(EntityKind kind);
    Step writeClass(EntityKind kind);
    // False when the value takes the entity path.
    bool appendValue(QByteArray& out, EntityKind kind, int index, const StoredRows& rows, int column,
        bool& written, bool& largeBytes);
    // What the restore would refuse of the row's value: its refusal is kept for the backup.
    bool refuses(EntityKind kind, int index, const StoredRows& rows, int column, BackupBounds::Ids& ids);

    StoreReader& m_reader;
    BackupFormat::Writer m_writer;
    const std::function<bool(double)>& m_progress;
    // The id text of every row of a class that references point to, by pk (null: the row has no id).
    std::array<std::optional<QHash<qint64, QByteArray>>, entityKindCount> m_ids;
    // Frozen parties repeat from document to document (the company's above all): coded once each.
    QHash<QByteArray, QByteArray> m_parties;
    qint64 m_total = 0;
    qint64 m_written = 0;
    // Set by refuses() whenever it returns true, which is what lets write() dereference it on
    // Step::refused.
    std::optional<BackupError> m_refusal;
};

std::optional<BackupResult<QByteArray>> RowWriter::write()
{
    {
        // The first read starts the transaction's snapshot, before the first report.
        StoredRows version(m_reader, "PRAGMA user_version");
        if (!version.next() || version.integer(0) != Schema::currentVersion) return std::nullopt;
    }
    for (EntityKind kind : BackupFormat::documentOrder()) {
        const QByteArray sql = "SELECT count(*) FROM " + quoted(entityClass(kind).name).toUtf8();
        StoredRows count(m_reader, sql.constData());
        if (!count.next()) return std::nullopt;
        m_total += count.integer(0);
    }
    if (!tell(0)) return std::unexpected(BackupError{BackupError::cancelled});
    for (EntityKind kind : BackupFormat::documentOrder()) {
        // A full disk ends the backup at once, with its refusal.
        if (m_writer.failed()) return m_writer.finish();
        switch (writeClass(kind)) {
        case Step::done:
            break;
        case Step::fallBack:
            return std::nullopt;
        case Step::cancelled:
            return std::unexpected(BackupError{BackupError::cancelled});
        case Step::refused:
            return std::unexpected(*m_refusal);
        }
    }
    // The last point at which the caller can still cancel, before the writer completes the
    // document.
    if (!tell(1.0)) return std::unexpected(BackupError{BackupError::cancelled});
    return m_writer.finish();
}

// Fills the map of a class once, however many properties refer to it. After a failure the map
// stays partly filled, which does no harm because the whole run is then given up.
bool RowWriter::readIds(EntityKind kind)
{
    if (m_ids[int(kind)]) return true;
    QHash<qint64, QByteArray>& ids = m_ids[int(kind)].emplace();
    const int idIndex = BackupFormat::Text::idIndex(kind);
    if (idIndex < 0) return true; // nothing to write for a reference to it
    const EntityClass& type = entityClass(kind);
    const QByteArray sql = "SELECT pk," + quoted(type.properties[idIndex].name).toUtf8() + " FROM "
        + quoted(type.name).toUtf8();
    StoredRows rows(m_reader, sql.constData());
    while (rows.next()) {
        const Storage storage = rows.storage(1);
        // A null byte array marks a row without an id; appendValue() tests for it with isNull().
        if (storage == Storage::null) {
            ids.insert(rows.integer(0), QByteArray());
            continue;
        }
        QByteArray text = storage == Storage::text ? uuidText(rows.bytes(1)) : QByteArray();
        if (text.isEmpty()) return false;
        ids.insert(rows.integer(0), std::move(text));
    }
    // next() also ends the loop when a read fails, so a short map must not pass for a complete
    // one.
    return !rows.failed();
}

RowWriter::Step RowWriter::writeClass(EntityKind kind)
{
    const EntityClass& type = entityClass(kind);
    // The stored columns in property order, after the pk.
    QStringList columns{QStringLiteral("pk")};
    // indexes[i] is the property held in result column i + 1, since column 0 is the pk.
    QList<int> indexes;
    for (int index = 0; index < type.properties.size(); ++index) {
        const PropertyDescription& property = type.properties[index];
        if (!property.hasColumn()) continue;
        // Must come before the rows are written: appendValue() dereferences the target's map
        // without checking that it is there.
        if (property.type == ValueType::toOne && !readIds(EntityKind(type.targetKinds[index])))
            return Step::fallBack;
        columns.append(quoted(property.name));
        indexes.append(index);
    }
    const QByteArray sql
        = QStringLiteral("SELECT %1 FROM %2 ORDER BY pk").arg(columns.join(u','), quoted(type.name)).toUtf8();
    StoredRows rows(m_reader, sql.constData());
    if (!rows.valid()) return Step::fallBack;
    BackupBounds::Ids ids;
    m_writer.beginArray(kind);
    while (rows.next()) {
        QByteArray& out = m_writer.startRecord();
        out.append('{');
        bool first = true;
        bool largeBytes = false;
        for (int column = 0; column < indexes.size(); ++column) {
            const int index = indexes[column];
            // Taken before the comma and the key, so that a value left out takes both with it.
            // With {"a":1 already written, an absent b first adds ,"b": and is then cut back to
            // {"a":1.
            const qsizetype start = out.size();
            if (!first) out.append(',');
            out.append(BackupFormat::Text::keyText(kind, index));
            bool written = false;
            if (!appendValue(out, kind, index, rows, column + 1, written, largeBytes)) return Step::fallBack;
            // Runs after appendValue() has accepted the value, so the storage type of an integer
            // or id is already checked here, and nulls never arrive.
            if (written && refuses(kind, index, rows, column + 1, ids)) return Step::refused;
            if (written)
                first = false;
            else
                out.truncate(start);
        }
        out.append('}');
        m_writer.endRecord(largeBytes);
        // Told every 1,024 records: often enough for a bar, rarely enough to cost nothing.
        if (++m_written % 1024 == 0) {
            // The total is above zero here, as a row has just been read. With 4,096 rows in the
            // store, the second report gives 2,048 / 4,096 = 0.5.
            if (!tell(double(m_written) / double(m_total))) return Step::cancelled;
            // Only leaves the row loop; write() then meets the failure before the next class, or
            // in finish() after the last one.
            if (m_writer.failed()) break;
        }
    }
    if (rows.failed()) return Step::fallBack;
    m_writer.endArray();
    // A store without rows reports 0 here instead of dividing by zero.
    return tell(m_total ? double(m_written) / double(m_total) : 0) ? Step::done : Step::cancelled;
}

bool RowWriter::refuses(
    EntityKind kind, int index, const StoredRows& rows, int column, BackupBounds::Ids& ids)
{
    const PropertyDescription& property = entityClass(kind).properties[index];
    const qint64 pk = rows.integer(0);
    switch (property.type) {
    case ValueType::integer:
        if (BackupBounds::holds(BackupBounds::largest(property), rows.integer(column))) return false;
        m_refusal = BackupBounds::beyondComputing(kind, pk, property.name);
        return true;
    case ValueType::uuid:
        // Only the record's own id must be unique within its class; other uuid properties may
        // repeat.
        if (index != BackupFormat::Text::idIndex(kind)) return false;
        // Compared as a QUuid made from the normalised text, so that two spellings of one id, in
        // lower and upper case, count as the same.
        if (const auto first
            = ids.meet(QUuid::fromString(QLatin1StringView(uuidText(rows.bytes(column)))), pk)) {
            m_refusal = BackupBounds::sharedId(kind, *first, pk);
            return true;
        }
        return false;
    case ValueType::documentLines: {
        const auto lines = DocumentLineText::readAmounts(rows.bytes(column));
        if (!lines || BackupBounds::holds(*lines)) return false;
        m_refusal = BackupBounds::beyondComputing(kind, pk, property.name);
        return true;
    }
    default:
        return false;
    }
}

// There are three outcomes: false gives up the whole run, true with written set means a value was
// appended, and true without it makes writeClass() remove the key again.
bool RowWriter::appendValue(QByteArray& out, EntityKind kind, int index, const StoredRows& rows, int column,
    bool& written, bool& largeBytes)
{
    const PropertyDescription& property = entityClass(kind).properties[index];
    // SQLite can hold a value of another type than the column declares, so the storage is looked
    // at for each value.
    const Storage storage = rows.storage(column);
    if (storage == Storage::null) return true; // absent
    written = true;
    switch (property.type) {
    case ValueType::text: {
        const QByteArrayView text = rows.bytes(column);
        if (keepsItsBytes(text))
            BackupFormat::Text::appendString(out, text);
        else
            BackupFormat::Text::appendString(out, QString::fromUtf8(text).toUtf8());
        return true;
    }
    case ValueType::integer:
        if (storage != Storage::integer) return false;
        JsonText::appendInteger(out, rows.integer(column));
        return true;
    case ValueType::boolean:
        if (storage != Storage::integer) return false;
        out.append(rows.integer(column) != 0 ? "true" : "false");
        return true;
    case ValueType::date: {
        const Instant instant{rows.real(column)};
        // Whole numbers are accepted as well as reals, since a date without a fraction may be
        // stored as an integer.
        if ((storage != Storage::real && storage != Storage::integer) || !instant.isValid()) return false;
        BackupFormat::Text::appendNumber(out, instant.secondsSinceReference);
        return true;
    }
    case ValueType::uuid: {
        if (storage != Storage::text) return false;
        const QByteArray text = uuidText(rows.bytes(column));
        if (text.isEmpty()) return false;
        out.append('"').append(text).append('"');
        return true;
    }
    case ValueType::toOne: {
        if (storage != Storage::integer) return false;
        const QHash<qint64, QByteArray>& ids = *m_ids[entityClass(kind).targetKinds[index]];
        const auto id = ids.constFind(rows.integer(column));
        // A reference to a row that is gone, or that has no id, is left out.
        if (id == ids.cend() || id->isNull()) {
            // Undoes the assumption made above, so that the key is dropped as it is for a null
            // column.
            written = false;
            return true;
        }
        out.append('"').append(*id).append('"');
        return true;
    }
    case ValueType::data: {
        const QByteArrayView bytes = rows.bytes(column);
        // Stays set once one value is large, since endRecord() is told about the record as a
        // whole.
        largeBytes = largeBytes || bytes.size() > BackupFormat::Text::largeBytes;
        BackupFormat::Text::appendBase64(out, bytes);
        return true;
    }
    case ValueType::toMany:
        written = false;
        return true;
    default: {
        const QByteArrayView view = rows.bytes(column);
        // Wraps the row's bytes without copying them, which is enough for the lookup and the
        // decoding below.
        const QByteArray stored = QByteArray::fromRawData(view.data(), view.size()); // until the next row
        const bool party = property.type == ValueType::partySnapshot;
        if (party) {
            if (const auto known = m_parties.constFind(stored); known != m_parties.cend()) {
                out.append(*known);
                return true;
            }
        }
        const auto decoded = EntityCoding::decode(property.type, stored);
        if (!decoded) return false;
        // Marks where the value's text begins, so that the cached piece holds neither the key nor
        // the comma before it.
        const qsizetype start = out.size();
        BackupFormat::Text::appendCoded(out, property.type, *decoded);
        if (party) {
            // Keeps the cache from growing without limit; emptying it costs only decoding some
            // parties again.
            if (m_parties.size() >= 16384) m_parties.clear();
            // The key is a real copy, because the wrapped bytes do not outlast the row.
            m_parties.insert(QByteArray(view.data(), view.size()), out.sliced(start));
        }
        return true;
    }
    }
}

} // namespace

std::optional<BackupResult<QByteArray>> encode(const QString& storePath, const QString& appVersion,
    const std::function<bool(double)>& progress, QIODevice* output)
{
    StoreReader reader(storePath);
    if (!reader.isOpen()) return std::nullopt;
    // Begun before anything is read, so that the version, the counts, the ids and the rows all
    // come from one state of the store.
    reader.begin();
    return RowWriter(reader, appVersion, progress, output).write();
}

} // namespace tavolin::BackupRows
