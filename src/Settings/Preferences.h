// The texts of the preferences screen that follow the company or the lock; the preferences' keys and
// defaults are in Foundation/SettingKeys.h.
#pragma once

#include "Foundation/ActivityCategory.h"
#include "Foundation/LegalForm.h"

#include <QString>
#include <optional>

namespace tavolin {

namespace Preferences {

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
