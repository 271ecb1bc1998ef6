#include "Data/BackupService.h"

#include "Data/BackupBounds.h"
#include "Data/BackupReader.h"
#include "Data/BackupRows.h"
#include "Data/BackupText.h"
#include "Foundation/EncryptedArchive.h"
#include "Foundation/Localization.h"
#include "Foundation/SettingKeys.h"
#include "Foundation/UserDefaults.h"
#include "Model/Entity.h"
#include "Store/RestoredRows.h"
#include "Store/StoreContext.h"
#include "Store/StoreCopies.h"
#include "Store/StoreRows.h"
#include "Store/SyncCleanup.h"
#include "Store/UnreadableRecords.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QUuid>
#include <thread>

namespace tavolin::BackupService {

namespace {

// Dependants first, so that no cascade reaches a class not emptied yet; the company profile last.
constexpr std::array<EntityKind, entityKindCount> deletionOrder = {
    EntityKind::contactNote,
    EntityKind::contact,
    EntityKind::bankTransaction,
    EntityKind::payment,
    EntityKind::document,
    EntityKind::recurringInvoice,
    EntityKind::client,
    EntityKind::expense,
    EntityKind::recurringExpense,
    EntityKind::catalogItem,
    EntityKind::brand,
    EntityKind::timeEntry,
    EntityKind::memo,
    EntityKind::taskItem,
    EntityKind::serviceLink,
    EntityKind::infoField,
    EntityKind::attachment,
    EntityKind::fixedAsset,
    EntityKind::bankAccountProfile,
    EntityKind::company,
};

BackupError storeFailure(StoreError error)
{
    return BackupError{BackupError::store, {}, -1, {}, message(error)};
}

// The restore is done and stored, with the list of the rows it inserted: what follows only tidies, and
// never reports a failure.
void tidyAfterRestore(UserDefaults& defaults, bool markOnboardingDone)
{
    SyncCleanup::forgetSettingsList(defaults);
    if (markOnboardingDone) SettingKeys::onboardingDone.write(defaults, true);
}

// Every row of the store is a restored one: none has a twin that was there before, so the clean-up need
// not read every record of the store to look for one.
int cleanUpAfterRestore(StoreContext& context, UserDefaults& defaults)
{
    return SyncCleanup::runWithoutRestoredTwins(context, defaults).value_or(0);
}

// Each record becomes a row as soon as it is read, with its to-one sides whose target is in already; the
// others wait for link(), once every record is in, so that the order of the arrays does not matter.
class RowSink final : public RecordSink {
public:
    explicit RowSink(StoreBuilder& builder)
        : m_builder(builder)
    { }

    void beginArray(EntityKind kind) override
    {
        // A key given twice: its last array holds.
        if (m_begun[int(kind)] && !m_failure) {
            if (const auto removed = m_builder.removeAll(kind); !removed) m_failure = removed.error();
            m_ids[int(kind)].clear();
            m_references[int(kind)].clear();
            m_rows[int(kind)].clear();
        }
        m_begun[int(kind)] = true;
    }

    std::optional<BackupError> add(EntityKind kind, BackupRecord&& record) override
    {
        if (m_failure) return storeFailure(*m_failure);
        const EntityClass& type = entityClass(kind);
        const std::optional<QUuid> id = BackupFormat::recordId(kind, record);
        m_values.assign(size_t(type.properties.size()), QVariant());
        m_pending.clear();
        std::unique_ptr<Entity> fresh; // the initializer's values, for what the record lacks
        for (int index = 0; index < type.properties.size(); ++index) {
            const PropertyDescription& property = type.properties[index];
            if (!property.hasColumn()) continue;
            std::optional<QVariant>& value = record.values[index];
            if (property.type == ValueType::toOne) {
                if (!value) continue;
                // A target read already goes in with the row; link() sees to the others.
                const QUuid target = value->value<QUuid>();
                const qint64 targetPk = m_ids[type.targetKinds[index]].value(target);
                if (targetPk) m_values[size_t(index)] = targetPk;
                m_pending.push_back({0, index, target, targetPk});
            } else if (value) {
                m_values[size_t(index)] = std::move(*value);
            } else if (!property.optional) {
                if (!fresh) fresh = type.make();
                m_values[size_t(index)] = fresh->storedValue(index);
            }
        }
        const auto pk = m_builder.insert(kind, m_values);
        if (!pk) return storeFailure(pk.error());
        m_rows[int(kind)].push_back(*pk);
        if (id && !m_ids[int(kind)].contains(*id)) m_ids[int(kind)].insert(*id, *pk);
        for (Reference& reference : m_pending) {
            reference.pk = *pk;
            m_references[int(kind)].push_back(reference);
        }
        return std::nullopt;
    }

    bool takesColumnText() const override { return true; }

    // Sets each to-one side whose target was read after it, or whose target's array came again.
    std::optional<BackupError> link()
    {
        if (m_failure) return storeFailure(*m_failure);
        for (int kind = 0; kind < entityKindCount; ++kind) {
            const EntityClass& type = entityClass(EntityKind(kind));
            for (const Reference& reference : m_references[kind]) {
                const qint64 target = m_ids[type.targetKinds[reference.property]].value(reference.target);
                if (target == reference.written) continue;
                const auto set = m_builder.setReference(EntityKind(kind), reference.property, reference.pk,
                    target ? std::optional<qint64>(target) : std::nullopt);
                if (!set) return storeFailure(set.error());
            }
        }
        return std::nullopt;
    }

    RestoredRows restored() const
    {
        QList<PersistentIdentifier> identifiers;
        for (EntityKind kind : BackupFormat::documentOrder()) {
            const QString name = Schema::entityName(kind);
            for (const qint64 pk : m_rows[int(kind)])
                identifiers.append(PersistentIdentifier{name, pk});
        }
        return RestoredRows::of(identifiers);
    }

private:
    struct Reference {
        qint64 pk;
        int property;
        QUuid target;
        qint64 written; // the target's pk the row went in with, 0 for none
    };
    StoreBuilder& m_builder;
    std::array<bool, entityKindCount> m_begun{};
    std::array<QHash<QUuid, qint64>, entityKindCount> m_ids;
    std::array<std::vector<Reference>, entityKindCount> m_references;
    std::array<std::vector<qint64>, entityKindCount> m_rows;
    std::vector<QVariant> m_values;
    std::vector<Reference> m_pending; // the record's to-one sides, while it is written
    std::optional<StoreError> m_failure;
};

} // namespace

BackupResult<QByteArray> encodeStore(StoreContext& context, const QString& appVersion)
{
    if (const auto saved = context.save(); !saved) return std::unexpected(storeFailure(saved.error()));
    return encodeSnapshot(context, appVersion);
}

BackupResult<QByteArray> encodeSnapshot(
    StoreContext& context, const QString& appVersion, const Progress& progress, QIODevice* output)
{
    const auto cancelled = [] { return std::unexpected(BackupError{BackupError::cancelled}); };
    const auto tell = [&progress](double fraction) { return !progress || progress(fraction); };
    // Every class is read first (about a third of the time), so that the writing knows how many records
    // it goes through.
    constexpr double readingShare = 0.3;
    std::array<QList<Entity*>, entityKindCount> entities;
    qint64 total = 0;
    for (int position = 0; position < entityKindCount; ++position) {
        const EntityKind kind = BackupFormat::documentOrder()[position];
        auto read = context.fetchAll(kind);
        if (!read) return std::unexpected(storeFailure(read.error()));
        entities[int(kind)] = std::move(*read);
        total += entities[int(kind)].size();
        if (!tell(readingShare * (position + 1) / entityKindCount)) return cancelled();
    }

    // A value that cannot be read reads as empty: the backup fails instead of leaving it out, whether
    // the value is found unreadable now (a receipt's bytes) or was found so earlier in the run.
    QString readFailure;
    const auto connection
        = QObject::connect(&context, &StoreContext::readFailed, [&readFailure](const QString& message) {
              if (readFailure.isEmpty()) readFailure = message;
          });
    const auto disconnect = qScopeGuard([&connection] { QObject::disconnect(connection); });
    BackupFormat::Writer writer(Instant::now(), appVersion, output);
    qint64 written = 0;
    for (EntityKind kind : BackupFormat::documentOrder()) {
        writer.beginArray(kind);
        const int idIndex = BackupFormat::Text::idIndex(kind);
        BackupBounds::Ids ids;
        for (const Entity* entity : std::as_const(entities[int(kind)])) {
            BackupRecord record = BackupFormat::record(*entity);
            if (const auto unreadable = UnreadableRecords::first(*entity)) {
                return std::unexpected(
                    BackupError{BackupError::store, {}, -1, {}, UnreadableRecords::refusal(*unreadable)});
            }
            // What the restore would refuse is not written.
            const qint64 pk = entity->persistentID().pk;
            if (const auto beyond = BackupBounds::firstBeyond(kind, record))
                return std::unexpected(
                    BackupBounds::beyondComputing(kind, pk, entity->properties().at(*beyond).name));
            if (idIndex >= 0 && record.values[idIndex]) {
                if (const auto first = ids.meet(record.values[idIndex]->value<QUuid>(), pk))
                    return std::unexpected(BackupBounds::sharedId(kind, *first, pk));
            }
            writer.add(kind, std::move(record));
            // Told every 1,024 records: often enough for a bar, rarely enough to cost nothing.
            if (++written % 1024 == 0
                && !tell(readingShare + (1 - readingShare) * double(written) / double(total)))
                return cancelled();
        }
        writer.endArray();
        if (!readFailure.isEmpty()) break;
        if (writer.failed()) return writer.finish();
    }
    if (!readFailure.isEmpty())
        return std::unexpected(BackupError{BackupError::store, {}, -1, {}, readFailure});
    if (!tell(1.0)) return cancelled();
    return writer.finish();
}

BackupResult<QByteArray> encodeStoreFile(
    const QString& storePath, const QString& appVersion, const Progress& reported, QFileDevice* output)
{
    // Straight from the file's rows when it holds nothing unusual; else through a context on a copy, as
    // it was made before, whose refusals name what it cannot read. The bar never moves back between them.
    double highest = 0;
    Progress progress;
    if (reported) {
        progress = [&reported, &highest](double fraction) {
            highest = std::max(highest, fraction);
            return reported(highest);
        };
    }
    if (auto direct = BackupRows::encode(storePath, appVersion, progress, output)) return std::move(*direct);
    // What the rows' path wrote gives way to the entity path's file.
    if (output && !(output->resize(0) && output->seek(0)))
        return std::unexpected(BackupFormat::Writer::writeFailure());

    // A private folder of its own, gone with it.
    QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/tavolin-sauvegarde-XXXXXX"));
    if (!folder.isValid()) {
        return std::unexpected(
            BackupError{BackupError::store, {}, -1, {}, message(StoreCopyError::cannotWriteCopy)});
    }
    const QString copy = folder.filePath(QStringLiteral("Zurevi.store"));
    if (const auto copied = StoreCopies::workingCopy(storePath, copy); !copied)
        return std::unexpected(BackupError{BackupError::store, {}, -1, {}, message(copied.error())});
    constexpr double copyShare = 0.05;
    if (progress && !progress(copyShare)) return std::unexpected(BackupError{BackupError::cancelled});
    auto context = StoreContext::open(copy);
    if (!context) return std::unexpected(storeFailure(context.error()));
    Progress scaled;
    if (progress)
        scaled = [&progress](double fraction) { return progress(copyShare + (1 - copyShare) * fraction); };
    return encodeSnapshot(**context, appVersion, scaled, output);
}

BackupResult<QByteArray> seal(const QByteArray& plain, const QString& password)
{
    if (password.isEmpty()) return plain;
    auto sealed = EncryptedArchive::seal(plain, password, BackupFormat::passwordIterations);
    if (!sealed) {
        return std::unexpected(
            BackupError{BackupError::archive, {}, -1, {}, EncryptedArchive::message(sealed.error())});
    }
    return std::move(*sealed);
}

BackupResult<RestoreOutcome> restore(const BackupDocument& document, StoreContext& context,
    UserDefaults& defaults, const RestoreOptions& options)
{
    if (const auto saved = context.save(); !saved) return std::unexpected(storeFailure(saved.error()));

    RestoreOutcome outcome;
    if (!options.copiesFolder.isEmpty()) {
        const auto copied = StoreCopies::backupStore(context.path(), options.copiesFolder,
            StoreCopies::dateText(options.now) + StoreCopies::beforeRestoreSuffix());
        if (!copied)
            return std::unexpected(
                BackupError{BackupError::safetyCopyFailed, {}, -1, {}, message(copied.error())});
        outcome.safetyCopy = *copied;
    }

    {
        StoreContext::ChangeScope scope(context);
        for (EntityKind kind : deletionOrder) {
            const auto entities = context.fetchAll(kind);
            if (!entities) return std::unexpected(storeFailure(entities.error()));
            for (Entity* entity : QList<Entity*>(*entities))
                context.remove(entity);
        }

        // Every record becomes an entity first, then the to-one sides are set by id, so that the
        // order of the arrays does not matter; of several records with one id, the first wins.
        std::array<QHash<QUuid, Entity*>, entityKindCount> byId;
        std::array<QList<Entity*>, entityKindCount> made;
        for (EntityKind kind : BackupFormat::documentOrder()) {
            for (const BackupRecord& record : document.of(kind)) {
                Entity* entity = context.insert(BackupFormat::makeModel(kind, record));
                made[int(kind)].append(entity);
                if (const auto id = BackupFormat::recordId(kind, record);
                    id && !byId[int(kind)].contains(*id))
                    byId[int(kind)].insert(*id, entity);
            }
        }
        for (EntityKind kind : BackupFormat::documentOrder()) {
            const EntityClass& type = entityClass(kind);
            for (int index = 0; index < type.properties.size(); ++index) {
                if (type.properties[index].type != ValueType::toOne) continue;
                const QHash<QUuid, Entity*>& targets = byId[type.targetKinds[index]];
                const QList<BackupRecord>& records = document.of(kind);
                for (qsizetype position = 0; position < records.size(); ++position) {
                    const std::optional<QVariant>& value = records[position].values.value(index);
                    if (!value) continue;
                    if (Entity* target = targets.value(value->value<QUuid>()))
                        made[int(kind)][position]->setStoredValue(index, QVariant::fromValue(target));
                }
            }
        }
        if (const auto saved = context.save(); !saved) return std::unexpected(storeFailure(saved.error()));
        scope.commit(); // the save has already ended it
    }

    QList<PersistentIdentifier> restored;
    for (EntityKind kind : BackupFormat::documentOrder()) {
        if (const auto entities = context.fetchAll(kind)) {
            for (const Entity* entity : *entities)
                restored.append(entity->persistentID());
        }
    }
    // After the save, in a transaction of its own.
    (void)context.setRestoredRows(RestoredRows::of(restored));
    tidyAfterRestore(defaults, options.markOnboardingDone);
    outcome.restored = document.counts();
    outcome.duplicatesRemoved = SyncCleanup::run(context, defaults).value_or(0);
    return outcome;
}

std::optional<BackupError> prepareRestore(StoreContext& context)
{
    if (const auto saved = context.save(); !saved) return storeFailure(saved.error());
    return std::nullopt;
}

namespace {

// The new store at `incoming.path`, made from the records as they are read; the file is removed on any
// failure.
std::optional<BackupError> writeIncoming(BackupFormat::PlainSource plain, IncomingStore& incoming)
{
    StoreCopies::removeStoreFiles(incoming.path); // left by a restore that a crash stopped
    auto builder = StoreBuilder::create(incoming.path);
    if (!builder) return storeFailure(builder.error());
    RowSink rows(**builder);
    // The builder removes its file when it goes unfinished: on any failure from here.
    std::optional<BackupError> written;
    auto header = [&] {
        // The rows are written on a thread of their own while the file is read; a refused file drops
        // the rows still waiting.
        BackupFormat::QueuedSink queued(rows);
        auto read = BackupFormat::decode(plain, queued);
        if (read) written = queued.finish();
        return read;
    }();
    if (!header) return header.error();
    if (written) return written;
    if (const auto linked = rows.link()) return linked;
    // Committed with the rows: the store never holds them without their list.
    if (const auto listed = (*builder)->writeRestoredRows(rows.restored()); !listed)
        return storeFailure(listed.error());
    if (const auto finished = (*builder)->finish(); !finished) return storeFailure(finished.error());
    incoming.header = std::move(*header);
    return std::nullopt;
}

} // namespace

BackupResult<IncomingStore> makeIncoming(
    BackupFormat::PlainSource plain, const QString& storePath, const RestoreOptions& options)
{
    IncomingStore incoming;
    incoming.path = StoreCopies::restoreScratchPath(storePath);
    // The safety copy is made while the new store is written: both only read the store, whose content
    // stays as it is until the new one is put in place.
    std::optional<std::expected<StoreCopies::UncheckedCopy, StoreCopyError>> copied;
    std::optional<BackupError> refused;
    {
        std::thread copying;
        const auto joined = qScopeGuard([&copying] {
            if (copying.joinable()) copying.join();
        });
        if (!options.copiesFolder.isEmpty()) {
            // allowed(pools): a companion of the restore, which waits for it (see BackupFile.cpp)
            copying = std::thread([&] {
                copied = StoreCopies::copyStore(storePath, options.copiesFolder,
                    StoreCopies::dateText(options.now) + StoreCopies::beforeRestoreSuffix());
            });
        }
        refused = writeIncoming(plain, incoming);
    }
    // Without its safety copy nothing is restored, whatever the file held.
    if (copied && !*copied) {
        if (!refused) StoreCopies::removeStoreFiles(incoming.path);
        return std::unexpected(
            BackupError{BackupError::safetyCopyFailed, {}, -1, {}, message(copied->error())});
    }
    if (!copied) {
        if (refused) return std::unexpected(*refused);
        return incoming;
    }
    // The copy's check, the longest part of it, waits until the new store is written, where it would
    // share the processor with the writing: the pages are put in place on one thread, and the check
    // runs beside them, the commit waiting for it.
    // allowed(pools): a companion of the restore, which waits for it (see BackupFile.cpp)
    incoming.safetyCopy = std::async(std::launch::async, [copy = **copied] {
        return StoreCopies::keepChecked(copy);
    }).share();
    if (refused) {
        // A copy that cannot be checked is told first, as before this file was read.
        if (const auto& kept = incoming.safetyCopy.get(); !kept)
            return std::unexpected(
                BackupError{BackupError::safetyCopyFailed, {}, -1, {}, message(kept.error())});
        return std::unexpected(*refused);
    }
    return incoming;
}

BackupResult<RestoreOutcome> putInPlace(const IncomingStore& incoming, StoreContext& context,
    UserDefaults& defaults, const RestoreOptions& options)
{
    const auto remove = qScopeGuard([&incoming] { StoreCopies::removeStoreFiles(incoming.path); });
    // Without its safety copy nothing is restored: the commit waits for the copy's check.
    bool copyFailed = false;
    const auto copyChecked = [&]() -> std::expected<void, StoreCopyError> {
        if (!incoming.safetyCopy.valid()) return {};
        const auto& kept = incoming.safetyCopy.get();
        copyFailed = !kept;
        if (!kept) return std::unexpected(kept.error());
        return {};
    };
    // No entity of before stays in the context, nor any change it did not save.
    if (const auto replaced = StoreCopies::replaceContents(incoming.path, context.path(), copyChecked);
        !replaced) {
        return std::unexpected(BackupError{copyFailed ? BackupError::safetyCopyFailed : BackupError::store,
            {}, -1, {}, message(replaced.error())});
    }
    context.reload();
    // The whole store is in the log: synced off the window's thread.
    context.flushOffThread();
    RestoreOutcome outcome;
    if (incoming.safetyCopy.valid()) outcome.safetyCopy = incoming.safetyCopy.get().value_or(QString());
    tidyAfterRestore(defaults, options.markOnboardingDone);
    outcome.restored = incoming.header.counts();
    outcome.duplicatesRemoved = cleanUpAfterRestore(context, defaults);
    return outcome;
}

BackupResult<RestoreOutcome> restoreFile(BackupFormat::PlainSource plain, StoreContext& context,
    UserDefaults& defaults, const RestoreOptions& options)
{
    if (const auto refused = prepareRestore(context)) return std::unexpected(*refused);
    const auto incoming = makeIncoming(plain, context.path(), options);
    if (!incoming) return std::unexpected(incoming.error());
    return putInPlace(*incoming, context, defaults, options);
}

BackupResult<RestoreOutcome> replaceDamaged(const IncomingStore& incoming, const QString& storePath,
    UserDefaults& defaults, const QDateTime& now, StoreCopies::Replacing when)
{
    const auto discard = qScopeGuard([&incoming] { StoreCopies::removeStoreFiles(incoming.path); });
    RestoreOutcome outcome;
    {
        auto context = StoreContext::open(incoming.path);
        if (!context) return std::unexpected(storeFailure(context.error()));
        tidyAfterRestore(defaults, true);
        outcome.restored = incoming.header.counts();
        outcome.duplicatesRemoved = cleanUpAfterRestore(**context, defaults);
    } // closed: the new file is whole before it moves
    const auto replaced = StoreCopies::replaceWith(incoming.path, storePath, now, when);
    if (!replaced)
        return std::unexpected(
            BackupError{BackupError::safetyCopyFailed, {}, -1, {}, message(replaced.error())});
    outcome.safetyCopy = *replaced;
    return outcome;
}

BackupResult<RestoreOutcome> restoreOverDamaged(
    BackupFormat::PlainSource plain, const QString& storePath, UserDefaults& defaults, const QDateTime& now)
{
    const auto incoming = makeIncoming(plain, storePath, {QString(), now, true});
    if (!incoming) return std::unexpected(incoming.error());
    return replaceDamaged(*incoming, storePath, defaults, now);
}

QString failureMessage(const BackupError& error)
{
    if (error.kind == BackupError::safetyCopyFailed) return error.message();
    // Every failure of a restore leaves the data as they were: that, and nothing about a copy that may
    // not have been made.
    QString reason = error.message();
    if (reason.endsWith(u'.')) reason.chop(1);
    return L("Échec de la restauration : %1. Vos données n'ont pas été remplacées.").arg(reason);
}

std::array<qint64, entityKindCount> storeCounts(StoreContext& context)
{
    std::array<qint64, entityKindCount> counts{};
    for (int kind = 0; kind < entityKindCount; ++kind) {
        const auto entities = context.fetchAll(EntityKind(kind));
        counts[kind] = entities ? entities->size() : 0;
    }
    return counts;
}

} // namespace tavolin::BackupService
