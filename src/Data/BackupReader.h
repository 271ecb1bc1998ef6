// The reader of a backup's inflated JSON text (inside the Data folder only; callers use
// BackupFormat::decode).
#pragma once

#include "Data/BackupFile.h"

#include <QByteArrayView>
#include <memory>

namespace tavolin::BackupFormat {

// Arrays that older files may lack.
bool isOptionalArray(EntityKind kind);
// Record keys whose text becomes a path when a receipt is previewed or exported.
bool isFileNameKey(EntityKind kind, const QString& name);

// Reads the document's text handed over in pieces of any size, in one pass, each record checked against
// its class's field table and handed to the sink as soon as its text is whole: only the record being
// read is held. The refusals come in a fixed order whatever the order of the keys: text that is not
// strict JSON, then the format number, the schema version (none, or a newer one), the other header
// keys, the record count, and last, class by class in documentOrder(), a missing array or the first
// record that is refused (a value that does not read or is beyond what the program computes, an id an
// earlier record carries, a key that no version of the schema up to the file's knows). Past a refusal
// the rest is only checked as JSON; an error of the sink stops the reading at once.
class DocumentStream {
public:
    DocumentStream(RecordSink& sink, qint64 recordLimit);
    ~DocumentStream();
    DocumentStream(const DocumentStream&) = delete;
    DocumentStream& operator=(const DocumentStream&) = delete;

    void feed(QByteArrayView piece);
    // The sink's error, which stopped the reading.
    const std::optional<BackupError>& sinkError() const;
    // After the last piece: the header (records are the sink's), or the first refusal.
    BackupResult<BackupDocument> finish();

private:
    struct State;
    std::unique_ptr<State> d;
};

// Hands the records to another sink on a thread of its own, in the order read, a few at a time, so that
// reading and writing overlap on two cores. add() returns the error the sink gave for an earlier record,
// which stops the reading a few records after the sink's; finish() waits for the sink to take the rest
// and gives its error. The sink is only used again by the caller after finish() or the destructor,
// which drops what was still waiting.
class QueuedSink final : public RecordSink {
public:
    explicit QueuedSink(RecordSink& sink);
    ~QueuedSink() override;
    QueuedSink(const QueuedSink&) = delete;
    QueuedSink& operator=(const QueuedSink&) = delete;

    void beginArray(EntityKind kind) override;
    std::optional<BackupError> add(EntityKind kind, BackupRecord&& record) override;
    bool takesColumnText() const override;
    std::optional<BackupError> finish();

private:
    struct State;
    std::unique_ptr<State> d;
};

// Keeps every record, for a document read whole.
class RecordCollector final : public RecordSink {
public:
    std::array<QList<BackupRecord>, entityKindCount> records;

    void beginArray(EntityKind kind) override;
    std::optional<BackupError> add(EntityKind kind, BackupRecord&& record) override;
};

} // namespace tavolin::BackupFormat
