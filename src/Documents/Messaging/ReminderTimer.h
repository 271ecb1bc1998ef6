// The user's systemd timer that shows the reminders while the program is closed: every day at 09:00,
// when reminders fall, and at the next login when the computer was off then (Persistent), it runs
// `tavolin --reminders`.
#pragma once

#include <QString>
#include <expected>

namespace tavolin::ReminderTimer {

inline constexpr const char* serviceName = "fr.norvane.Tavolin-reminders.service";
inline constexpr const char* timerName = "fr.norvane.Tavolin-reminders.timer";

// The units' text for `program`. The service runs nothing once the program is gone (a package
// removed, a build folder deleted): systemd skips it, without a failure.
QString serviceText(const QString& program);
QString timerText();
// The user's own units: ~/.config/systemd/user.
QString userUnitFolder();

// Where the timer of one copy of the program lives.
struct Setup {
    // The user's own units: ~/.config/systemd/user.
    QString userFolder;
    // The package's units beside the installed program (<prefix>/lib/systemd/user for <prefix>/bin),
    // when they are there; empty for a copy run from elsewhere (a build folder), whose units are
    // written into the user's folder instead.
    QString packagedFolder;
    QString program;
    // Empty when systemctl is missing.
    QString systemctl;
    // The user's systemd manager's socket ($XDG_RUNTIME_DIR/systemd/private), through which systemctl
    // reaches it; empty without a runtime folder.
    QString managerSocket;

    // This process's: the running program, the user's folders, systemctl on the PATH.
    static Setup standard();
    // The package's folder for `program` when both units are there, else empty.
    static QString packagedFolderOf(const QString& program);
};

// Whether the user's systemd can run the timer: systemctl is there and the user's manager runs.
bool canRunWhileClosed(const Setup& setup);

// Why the units were not written, and where: for the log.
struct UnitsFailure {
    enum class Kind {
        noConfigurationFolder,
        cannotMakeFolder, // `path`
        notTheUsersFolder, // `path` is a link or another user's
        unitIsALink, // `path`: nothing is written through it
        writeFailed, // `path`, for the file system's `reason`
    };
    Kind kind = Kind::writeFailed;
    QString path;
    QString reason;

    QString logText() const;
};

// Writes both units in `folder` when their text differs, making the folder when missing. Refuses a
// folder that is a link or another user's, and a unit that is a link (nothing is written through it).
// True when a unit was written.
std::expected<bool, UnitsFailure> writeUnits(const QString& folder, const QString& program);
// Removes both units; true when there were any.
bool removeUnits(const QString& folder);
// Whether the timer is enabled: its link in timers.target.wants leads to a unit.
bool isEnabled(const QString& folder);

enum class Outcome { enabled, unavailable };
// Has the user's systemd run the timer: the package's units when the program was installed with them
// (units an older release wrote into the user's folder are taken out first), else units written into
// the user's folder for this copy. Unavailable, and nothing enabled, without systemctl or without a
// running user manager: the program then shows what fell due at its next start.
Outcome install(const Setup& setup);
// Disables the timer and removes any units of the user's folder.
void remove(const Setup& setup);

} // namespace tavolin::ReminderTimer
