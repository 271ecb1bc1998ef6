// The user's systemd timer that shows the reminders while the program is closed: every day at 09:00,
// when reminders fall, and at the next login when the computer was off then (Persistent), it runs
// `tavolin --reminders`.
#pragma once

#include <QString>
#include <expected>

namespace tavolin::ReminderTimer {

inline constexpr const char* serviceName = "fr.norvane.Tavolin-reminders.service";
inline constexpr const char* timerName = "fr.norvane.Tavolin-reminders.timer";

QString serviceText(const QString& program);
QString timerText();
// The user's own units: ~/.config/systemd/user.
QString userUnitFolder();

// Writes both units in `folder` when their text differs, making the folder when missing. Refuses a
// folder that is a link or another user's, and a unit that is a link (nothing is written through it).
// True when a unit was written.
std::expected<bool, QString> writeUnits(const QString& folder, const QString& program);
// Removes both units; true when there were any.
bool removeUnits(const QString& folder);
// Whether the timer is enabled (its link in timers.target.wants).
bool isEnabled(const QString& folder);

// Writes the units and has the user's systemd enable and start the timer; without a user systemd or
// systemctl nothing more happens (the program still shows what fell due at its next start).
void install(const QString& folder, const QString& program);
// Stops and disables the timer and removes its units.
void remove(const QString& folder);

} // namespace tavolin::ReminderTimer
