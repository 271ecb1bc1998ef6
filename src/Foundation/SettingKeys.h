// The keys of this computer's settings (UserDefaults), each spelt once with its default. Users'
// settings files hold the keys as written, so a spelling here never changes; a switch is read with its
// one default everywhere. The keys live here, below every floor, because the language, the store and
// the screens' style kit read settings too.
#pragma once

#include <QLatin1StringView>
#include <QString>

namespace tavolin {

class UserDefaults;

namespace SettingKeys {

// A Boolean setting: the stored Boolean (typed, or as the file's text "true"/"false"), else `fallback`.
struct Switch {
    QLatin1StringView key;
    bool fallback;

    bool read(const UserDefaults& defaults) const;
    void write(UserDefaults& defaults, bool on) const;
};

// The first start: the presentation seen to its end or skipped, the welcome dialog finished.
inline constexpr Switch introSeen{QLatin1StringView("introSeen"), false};
inline constexpr Switch onboardingDone{QLatin1StringView("onboardingDone"), false};

// The preferences screen's switches.
inline constexpr Switch reminders{QLatin1StringView("remindersEnabled"), false};
inline constexpr Switch introSounds{QLatin1StringView("introSounds"), true};
inline constexpr Switch bankSiteLogos{QLatin1StringView("bankSiteLogos"), true};
inline constexpr Switch searchIndex{QLatin1StringView("spotlightEnabled"), true};
// The synchronisation of the store between devices: on unless the setting holds false.
inline constexpr Switch sync{QLatin1StringView("iCloudSyncEnabled"), true};

// The lock: off when absent; the window hidden from the application switcher while locked, on when absent.
inline constexpr Switch appLock{QLatin1StringView("appLockEnabled"), false};
inline constexpr Switch hideInAppSwitcher{QLatin1StringView("hideInAppSwitcher"), true};
// Seconds before the lock engages once the window is left (0, at once, when absent) and after which an
// idle window locks (900 when absent).
inline constexpr QLatin1StringView appLockDelay{"appLockDelay"};
inline constexpr QLatin1StringView appLockIdle{"appLockIdle"};

// The interface language's code ("fr", "en", "es", "de"), absent until the first start settles it;
// French when it names none. The per-application language list and the language last written into it.
inline constexpr QLatin1StringView appLanguage{"appLanguage"};
inline constexpr QLatin1StringView appleLanguages{"AppleLanguages"};
inline constexpr QLatin1StringView appleLanguagesWritten{"appLanguageAppleLanguagesWritten"};
// The language new documents are written in; French when absent.
inline constexpr QLatin1StringView defaultDocumentLanguage{"defaultDocumentLanguage"};

// Seconds since the reference date up to which every reminder has been shown; absent while reminders are off.
inline constexpr QLatin1StringView remindersShownUntil{"remindersShownUntil"};
// The name of the bank account statements are filed under; "Compte professionnel" when absent.
inline constexpr QLatin1StringView bankAccountName{"bankAccountName"};
// The built-in links were offered once; never again from then on.
inline constexpr Switch defaultLinksSeeded{QLatin1StringView("defaultLinksSeeded"), false};
// The cash forecast: quotes counted (on when absent), the starting balance in cents (0 when absent).
inline constexpr Switch forecastIncludeQuotes{QLatin1StringView("forecastIncludeQuotes"), true};
inline constexpr QLatin1StringView forecastStartingBalance{"forecastStartingBalanceCents"};
// The shops' connections, a JSON list; none when absent.
inline constexpr QLatin1StringView shopConnections{"shopConnections"};

// The store: the schema version of the last opening, the file's state at the last clean close (absent
// once an opening took it), the records a restore brought back that the synchronisation must not
// take for its own.
inline constexpr QLatin1StringView lastOpenedSchemaVersion{"lastOpenedSchemaVersion"};
inline constexpr QLatin1StringView storeClosedState{"storeClosedState"};
inline constexpr QLatin1StringView restoredObjectIDs{"restoredObjectIDs"};

// The desktop's light or dark preference last seen, for the first frame.
inline constexpr QLatin1StringView desktopColorScheme{"desktopColorScheme"};
// The window's frame at the last close.
inline constexpr QLatin1StringView mainWindowGeometry{"mainWindowGeometry"};
// Before the kind of file ("receipts", "backups"…): the folder last chosen for that kind.
inline constexpr QLatin1StringView lastFolderGroup{"lastFolders/"};

} // namespace SettingKeys

} // namespace tavolin
