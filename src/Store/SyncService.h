// The sync layer: the sync state of the run, the backend that reaches a cloud account (none on this
// platform by default), the monitor of its events and the record-count check.
#pragma once

#include "Foundation/Instant.h"
#include "Store/StoreError.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <expected>
#include <memory>
#include <optional>

namespace tavolin {

class StoreContext;

struct SyncStatus {
    enum Case { notStarted, disabled, noAccount, active, unavailable };
    Case state = notStarted;
    QString reason; // unavailable: why

    bool operator==(const SyncStatus&) const = default;
};

// An error reported by the cloud service (or by the system under it, with its domain): its code, its
// description in the user's words and, for a partial failure, the errors of the single items.
struct SyncFailure {
    // The service's codes the monitor acts on.
    static constexpr int partialFailure = 2;
    static constexpr int zoneNotFound = 26;
    static constexpr int zoneDeletedByUser = 28;

    bool isCloudError = true;
    int code = 0;
    QString description;
    QString domain;
    QList<SyncFailure> itemErrors;

    // The application's zone is gone from the account: it holds nothing of the application.
    bool zoneGone() const { return isCloudError && (code == zoneNotFound || code == zoneDeletedByUser); }
};

// The description with its code; a partial failure reads as its first item's error.
QString syncErrorText(const SyncFailure& failure);

enum class AccountStatus {
    undetermined = 0,
    available = 1,
    restricted = 2,
    noAccount = 3,
    temporarilyUnavailable = 4
};

// One piece of work reported by the cloud service.
struct SyncEvent {
    enum Type { setup = 0, import = 1, exportation = 2 };
    int type = setup;
    Instant start;
    std::optional<Instant> end;
    bool succeeded = false;
    std::optional<SyncFailure> error;
};

class SyncBackend {
public:
    virtual ~SyncBackend() = default;
    // Why no mirrored store can be opened; nothing when the service is there.
    virtual std::optional<QString> unavailableReason() const = 0;
    virtual std::expected<int, SyncFailure> accountStatus() = 0; // an AccountStatus value, or another number
    // The account state in the user's words.
    virtual QString accountText(int status) const = 0;
    // Records per record type held by the service.
    virtual std::expected<QMap<QString, qint64>, SyncFailure> cloudRecordCounts() = 0;
};

// The backend of this platform: no cloud service, said plainly. There is no account to sign in to, so
// its account text says where the data are instead.
class LocalOnlySyncBackend final : public SyncBackend {
public:
    std::optional<QString> unavailableReason() const override;
    std::expected<int, SyncFailure> accountStatus() override { return int(AccountStatus::noAccount); }
    QString accountText(int status) const override;
    std::expected<QMap<QString, qint64>, SyncFailure> cloudRecordCounts() override
    {
        return QMap<QString, qint64>{};
    }
};

class SyncMonitor : public QObject {
    Q_OBJECT
public:
    struct Activity {
        Instant start;
        std::optional<Instant> end;
        bool succeeded = false;
        std::optional<QString> error;
        bool operator==(const Activity&) const = default;
    };
    // The kinds under which counts are worded (the record types' entities).
    struct Row {
        QString recordType;
        QString entity;
        qint64 missing = 0; // how many more the cloud holds
        bool operator==(const Row&) const = default;
    };
    struct Check {
        Instant date;
        bool accountAvailable = false;
        QString account;
        std::optional<QMap<QString, qint64>> cloud;
        QMap<QString, qint64> local;
        std::optional<QString> error;

        QList<Row> rows() const;
        qint64 cloudTotal() const;
        qint64 localTotal() const;
        bool operator==(const Check&) const = default;
    };

    explicit SyncMonitor(SyncBackend& backend, QObject* parent = nullptr);

    // The run's monitor, over this platform's backend; made at the first use.
    static SyncMonitor& shared();
    // Starts listening to the backend's events; a second call does nothing. The program calls it once,
    // before the store opens. This platform's backend sends no event.
    void start();
    bool started() const { return m_started; }
    // Whether a sync service can be reached at all on this computer.
    bool hasService() const { return !m_backend.unavailableReason(); }

    // "CD_Company", "CD_Document"... in the order the check lists them, and the entity of each.
    static const QList<std::pair<QString, QString>>& recordTypes();

    std::optional<Activity> setup() const { return m_setup; }
    std::optional<Activity> lastImport() const { return m_lastImport; }
    std::optional<Activity> lastExport() const { return m_lastExport; }
    std::optional<Check> check() const { return m_check; }
    bool checking() const { return m_checking; }

    void handleEvent(const SyncEvent& event);
    // Whether the first import has finished (or set-up has not succeeded), so start-up can go on.
    bool initialImportSettled() const;
    // Counts the local records and asks the backend; a local count that cannot be read is the check's
    // error, never a zero.
    void runCheck(StoreContext& context);

Q_SIGNALS:
    void changed();

private:
    SyncBackend& m_backend;
    std::optional<Activity> m_setup, m_lastImport, m_lastExport;
    std::optional<Check> m_check;
    bool m_checking = false;
    bool m_started = false;
};

// Records per record type ("CD_Document"...) in the local store; the read error when a class cannot be
// read.
std::expected<QMap<QString, qint64>, StoreError> localRecordCounts(StoreContext& context);

} // namespace tavolin
