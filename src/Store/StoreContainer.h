// The store of the run: opened once, on disk in the application folder, after the checks, copies and
// update that an older store needs.
#pragma once

#include "Foundation/UserDefaults.h"
#include "Store/StoreContext.h"
#include "Store/StoreOpenError.h"
#include "Store/SyncService.h"

#include <QDateTime>
#include <expected>
#include <memory>

namespace tavolin {

class StoreContainer {
public:
    struct Options {
        QString storePath;
        QString copiesFolder;
        UserDefaults* defaults = nullptr; // the settings that record the version last opened
        QDateTime now; // names the copies
        SyncBackend* syncBackend = nullptr;
        bool syncEnabled = true;
    };

    // The application's store: "Zurevi.store" in the application folder after moving an older release's
    // folder, the copies and any update. On failure, what the window shows under "Impossible d'ouvrir les
    // données" (message()), with the good copy it offers when the file is damaged.
    static std::expected<std::unique_ptr<StoreContainer>, StoreOpenFailure> make();

    // Opens the store file at a path of any version: refuses (unchanged) a file that is not a store of
    // version 1 to the current one, or that SQLite's quick check finds damaged (before any copy is
    // made; spared when the file is as the last noteCleanClose left it and no schema change is due);
    // removes copies a crash left unfinished; copies and updates an older one; creates a new one when
    // absent. The day's copy is made on another thread once the store is open (PendingStoreCheck):
    // it checks a file that was not checked here, and saves wait for it.
    static std::expected<std::unique_ptr<StoreContainer>, StoreOpenFailure> open(const Options& options);
    // A store that lives as long as the container, for tests of what never reads the store file.
    static std::unique_ptr<StoreContainer> inMemory();
    // Waits for the day's copy while the container still holds the store.
    ~StoreContainer();

    StoreContext& context() { return *m_context; }
    // For a caller that keeps the context alone; the container is empty afterwards.
    std::unique_ptr<StoreContext> releaseContext() { return std::move(m_context); }
    QString path() const { return m_path; }
    // The sync state of the run, set once here.
    SyncStatus syncStatus() const { return m_syncStatus; }
    // The version the file had before this opening (the current one for a new or current store).
    int openedVersion() const { return m_openedVersion; }

private:
    StoreContainer() = default;

    std::unique_ptr<StoreContext> m_context;
    QString m_path;
    SyncStatus m_syncStatus;
    int m_openedVersion = Schema::currentVersion;
    bool m_copying = false; // the day's copy was started by this opening
};

// After the program's own clean close of the store at `storePath` (no connection left open): records the
// state the file and its log are left in, so that the next opening that finds them so need not check the
// whole file for damage.
void noteCleanClose(UserDefaults& defaults, const QString& storePath);

// SettingKeys::sync: on unless the setting holds the boolean false.
bool syncEnabledSetting(const UserDefaults& defaults);
// The same as it stood at its first use in this run, kept for the rest of it: the store
// opens with it, and the preferences tell a changed setting takes effect at the next launch.
bool syncEnabledAtLaunch(const UserDefaults& defaults = UserDefaults::standard());
// Tests only: the next syncEnabledAtLaunch reads the setting again.
void forgetSyncEnabledAtLaunch();

} // namespace tavolin
