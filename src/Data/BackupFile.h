// The backup file: a header line, then the JSON document of every stored entity as one raw DEFLATE
// stream, optionally sealed whole in the password container. One field table per entity class (its
// stored properties under their own names, each to-one relationship as "<name>ID" holding the related
// entity's id) serves both the writer and the reader.
#pragma once

#include "Foundation/Instant.h"
#include "Model/Schema.h"

#include <QByteArray>
#include <QIODevice>
#include <QList>
#include <QString>
#include <QUuid>
#include <QVariant>
#include <array>
#include <expected>
#include <memory>
#include <optional>

namespace tavolin {

class Entity;

struct BackupError {
    enum Kind {
        notABackup,
        damaged, // the file is one of ours, but truncated or changed since it was written
        newerFormat,
        passwordRequired,
        tooLarge, // the inflated document is beyond what is read
        tooManyRecords,
        badValue, // a key of the document or of a record is missing or of another type
        badFileName, // a receipt's file name is not a bare name
        // Refused because the restore would not give back what the file holds:
        newerSchema, // written by a release whose store has more than this one's
        unknownKey, // a record key that no release up to the file's knows
        duplicateId, // a record whose id an earlier record of its class carries (at `firstIndex`)
        beyondComputing, // an amount or a rate beyond what the program can add up
        archive, // the password container refused (detail: its message)
        store, // the store could not be read or written (detail: its message)
        safetyCopyFailed, // the copy before a restore could not be made (detail: why); nothing was restored
        cancelled, // the user stopped the backup before its end; nothing was written
    };
    Kind kind = notABackup;
    QString array; // the document's key of the record's array ("documents"), for record errors
    qsizetype index = -1; // the record's position in its array, from 0
    QString key;
    QString detail;
    qsizetype firstIndex = -1; // duplicateId: the record that carries the id first

    QString message() const; // in the current application language
};

template <typename T> using BackupResult = std::expected<T, BackupError>;

// One entity as the backup carries it: per property of its class (current schema, declaration order)
// the value read, nullopt when the key was absent or null. A to-one relationship holds the related
// entity's id (a QUuid); to-many sides hold nothing.
struct BackupRecord {
    QList<std::optional<QVariant>> values;
};

struct BackupDocument {
    qint64 format = 1;
    QString schemaVersion;
    QString appVersion;
    Instant createdAt;
    // Indexed by EntityKind. Fixed assets and bank-account profiles may be absent from older files.
    std::array<QList<BackupRecord>, entityKindCount> records;
    bool hasFixedAssets = true;
    bool hasBankAccounts = true;
    // The records read of each class, for a document whose records went to a sink as they were read.
    std::array<qint64, entityKindCount> streamed{};

    const QList<BackupRecord>& of(EntityKind kind) const { return records[int(kind)]; }
    qint64 count(EntityKind kind) const { return std::max(qint64(of(kind).size()), streamed[int(kind)]); }
    std::array<qint64, entityKindCount> counts() const
    {
        std::array<qint64, entityKindCount> all{};
        for (int kind = 0; kind < entityKindCount; ++kind)
            all[kind] = count(EntityKind(kind));
        return all;
    }
};

// Takes the records of a backup as they are read, one at a time.
class RecordSink {
public:
    virtual ~RecordSink() = default;
    // An array of that class begins; again for a key given twice, whose last array holds: what the sink
    // took of that class before is dropped.
    virtual void beginArray(EntityKind kind) = 0;
    // A record read whole and checked; an error stops the reading with it.
    virtual std::optional<BackupError> add(EntityKind kind, BackupRecord&& record) = 0;
    // True, for a sink that only writes values to columns: a value coded whole (lines, a snapshot, lists)
    // still comes checked by its decoder, but as its text in the form the store keeps it (a StoredCoding),
    // and a text without escapes that needs no check as its UTF-8 bytes (a QByteArray).
    virtual bool takesColumnText() const { return false; }
};

namespace BackupFormat {

inline constexpr qint64 currentFormat = 1;
// What a file may hold once inflated, and how many records: a crafted file cannot exhaust memory.
inline constexpr qint64 maximumInflatedBytes = qint64(1) << 30;
inline constexpr qint64 maximumRecords = 1'000'000; // twenty times a busy business's store
inline constexpr quint32 passwordIterations = 600'000;

// "TAVOLIN-SAUVEGARDE-1\n", 21 bytes.
const QByteArray& magic();

// The document's key of each entity class's array ("companies", "documents"...), and the classes in
// the document's order.
QString arrayKey(EntityKind kind);
const std::array<EntityKind, entityKindCount>& documentOrder();
// The record key of a property: its own name, or "<name>ID" for a to-one relationship.
QString recordKey(EntityKind kind, int propertyIndex);

// "Tavolin sauvegarde 2025-03-14.tavolinbackup", the day taken in UTC.
QString fileName(const QDateTime& moment);

bool isEncrypted(const QByteArray& bytes);

// The plain form to read: bytes in memory, or a device read in pieces from where it stands (a chosen
// file, never held whole). Only for the length of a call: it holds neither.
class PlainSource {
public:
    PlainSource(QByteArrayView bytes)
        : m_bytes(bytes)
    { }
    PlainSource(const QByteArray& bytes)
        : m_bytes(bytes)
    { }
    PlainSource(QIODevice& device)
        : m_device(&device)
    { }
    QByteArrayView bytes() const { return m_bytes; }
    QIODevice* device() const { return m_device; }

private:
    QByteArrayView m_bytes;
    QIODevice* m_device = nullptr;
};

// Writes the plain form array by array, record by record, into one DEFLATE stream, so that the JSON
// text is never held whole. Arrays go in documentOrder(); every array must be written. The last key is
// the digest of the text before it, which decode() checks before reading anything.
class Writer {
public:
    // Into bytes held in memory, which finish() returns.
    Writer(Instant createdAt, const QString& appVersion);
    // Into `output` (open for writing) as the bytes are made, so that the file is never held whole;
    // finish() then returns no bytes. Null: into memory.
    Writer(Instant createdAt, const QString& appVersion, QIODevice* output);
    ~Writer();
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    void beginArray(EntityKind kind);
    void add(EntityKind kind, const BackupRecord& record);
    // A record written by the caller: its text goes into the buffer startRecord() returns (emptied, the
    // separator from the record before written), then endRecord() hands it on, telling whether it holds
    // bytes beyond Text::largeBytes. The same bytes as add() for the same record.
    QByteArray& startRecord();
    void endRecord(bool largeBytes);
    void endArray();
    // True once the output refused bytes (a full disk): the rest need not be made, finish() fails.
    bool failed() const;
    // Ends the stream; fails with writeFailure() when the output refused bytes.
    BackupResult<QByteArray> finish();
    static BackupError writeFailure();

private:
    struct State;
    std::unique_ptr<State> d;
};

// The plain form of a document already made of records (tests, tools); the store's own writer is
// BackupService::makeBackup, which streams entity by entity.
BackupResult<QByteArray> encode(const BackupDocument& document);
// The plain form back into a document: header, inflation (capped), the content digest when the file
// has one (older files have none), format number, then every record checked key by key against its
// class's field table. A file that starts as ours but does not inflate whole, or whose digest does not
// match, is `damaged`.
struct Limits {
    qint64 inflatedBytes = maximumInflatedBytes;
    qint64 records = maximumRecords;
};
BackupResult<BackupDocument> decode(const QByteArray& bytes, const Limits& limits = {});
// The same read piece by piece, inflated and hashed as it goes, each record handed to `sink` as soon as
// it is read: only pieces and one record are held. The document returned holds the header, no records.
// The sink has taken every record before the digest is checked at the end: it keeps them apart until
// this returns success. Refusals are those of decode(); an error of the sink is returned as it is.
// A device is read to its end, and a read that fails is `damaged`.
BackupResult<BackupDocument> decode(PlainSource plain, RecordSink& sink, const Limits& limits = {});
// The plain form of a chosen file: the container opened when it is one (an empty password is refused
// at once), else the bytes as they are. The key derivation runs on the calling thread: callers off the
// interface run this in a worker.
BackupResult<QByteArray> open(const QByteArray& bytes, const QString& password);
// The chosen file read whole into a document.
BackupResult<BackupDocument> read(const QByteArray& bytes, const QString& password);
// The header and the record counts of the plain form, every record read and checked as decode() does,
// then dropped: what a restore will find, without holding it.
BackupResult<BackupDocument> preview(PlainSource plain);

// The record of an entity, and a new entity (not inserted, relationships empty) from a record: every
// present field assigned, optional properties assigned even when absent, the others left at the
// initializer's value.
BackupRecord record(const Entity& entity);
std::unique_ptr<Entity> makeModel(EntityKind kind, const BackupRecord& record);
// The id a record carries in its "id" field, if any.
std::optional<QUuid> recordId(EntityKind kind, const BackupRecord& record);

} // namespace BackupFormat

} // namespace tavolin
