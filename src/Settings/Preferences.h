// The application's own preferences, kept per user on this computer: their keys and defaults, and
// the texts of the preferences screen that follow the company or the lock.
#pragma once

#include "Foundation/ActivityCategory.h"
#include "Foundation/LegalForm.h"

#include <QString>
#include <optional>

namespace tavolin {

class UserDefaults;

namespace Preferences {

inline constexpr const char* remindersKey = "remindersEnabled"; // off when absent
inline constexpr const char* introSoundsKey = "introSounds"; // on when absent
inline constexpr const char* bankSiteLogosKey = "bankSiteLogos"; // on when absent
inline constexpr const char* searchIndexKey = "spotlightEnabled"; // on when absent or not a Boolean

bool remindersOn(const UserDefaults& defaults);
bool introSounds(const UserDefaults& defaults);
bool bankSiteLogos(const UserDefaults& defaults);
bool searchIndexOn(const UserDefaults& defaults);

// The help under the reminders switch: what is planned depends on the declarations the company
// makes, which follow from its legal form and its activity.
struct CompanyRegime {
    LegalForm legalForm = LegalForm::ei;
    ActivityCategory activity = ActivityCategory::bncSSI;
};
QString remindersHelp(const std::optional<CompanyRegime>& company);

// "Verrouiller Tavolin avec …": the way of unlocking the device offers, or the account password.
QString lockTitle(const std::optional<QString>& unlockMethod);

// While the lock is on the search index holds nothing, whatever the setting: the switch shows off
// and cannot be moved, and its help says why.
bool searchIndexShownOn(bool setting, bool lockOn);
QString searchIndexHelp(bool lockOn, const std::optional<QString>& unlockMethod);

} // namespace Preferences

} // namespace tavolin
