/*
 * Hands UserDefaults each switch's own key and fallback, so that callers never repeat a default.
 */
#include "Foundation/SettingKeys.h"

#include "Foundation/UserDefaults.h"

namespace tavolin::SettingKeys {

bool Switch::read(const UserDefaults& defaults) const
{
    return defaults.boolean(key, fallback);
}

void Switch::write(UserDefaults& defaults, bool on) const
{
    defaults.setValue(key, on);
}

} // namespace tavolin::SettingKeys
