// The maintenance steps that other parts of the program carry out for the shell at start-up and on
// each return to the window; a step whose owner has not filled it does nothing.
#pragma once

#include <QDateTime>
#include <QString>
#include <functional>
#include <optional>

namespace tavolin {

class ShellStore;
class SyncMonitor;
class UserDefaults;

struct StartupTasks {
    // Built-in links, once per installation (office).
    std::function<void()> seedDefaultLinks;
    // The bank account's name, in the language of a new store's first start (bank).
    std::function<void()> nameBankAccount;
    // Receipt files of the "Justificatifs" folder become attachment records (store).
    // These save what they change: the French reason when that failed (and nothing was changed).
    std::function<std::optional<QString>()> importAttachmentFiles;
    // Partly paid invoices that their credit notes and payments settle together become paid (documents).
    std::function<std::optional<QString>()> settleCreditedInvoices;
    // Removes the duplicates that sync and restores leave behind (store), then calls `done` on this
    // thread, at once or after turns of the event loop (what a restore left is looked for on a worker);
    // never once the store is gone.
    using Done = std::function<void(std::optional<QString>)>;
    std::function<void(Done done)> removeSyncDuplicates;
    // Mirrored store whose first import has not settled yet (store, sync monitor).
    std::function<bool()> cloudKitStarted;
    std::function<bool()> initialImportSettled;
    // Generates what has fallen due up to the moment given (registers).
    std::function<void(const QDateTime&)> runDueInvoices;
    std::function<void(const QDateTime&)> runDueExpenses;
    // Plans the reminder notifications afresh (messaging).
    std::function<void()> rescheduleReminders;
    // Holds the reminders while the application is locked; they show on release.
    std::function<void(bool held)> holdReminders;
    // Loads the postal-code directory in the background (parties).
    std::function<void()> preloadPostalCodes;
    // Brings the search index in line with the store, reading nothing when nothing changed (shell).
    std::function<void()> reindexSearch;
    // Time tracking for the command-line verbs (office): starts an entry titled as given, ending the
    // running one; stops the running entry.
    std::function<void(const QString&)> startTimer;
    std::function<void()> stopTimer;

    // The program's steps over the store: each filled by the part of the program that owns it.
    static StartupTasks standard(ShellStore& store, UserDefaults& defaults);
    // Every step doing nothing.
    static StartupTasks none();
};

} // namespace tavolin

namespace tavolin {

// Starts recording the store's sync events, before the store opens (store, sync monitor). A second
// call does nothing.
void startSyncMonitor();
// The monitor of the run, started by the call above.
SyncMonitor& syncMonitor();

} // namespace tavolin
