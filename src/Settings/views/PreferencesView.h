// The preferences section: the program's own settings on this computer (updates, languages,
// document template, data check, backups, reminders, presentation, e-mail templates, privacy),
// stacked as cards under the header "Réglages".
#pragma once

#include "Foundation/AppLanguage.h"
#include "Settings/views/SettingsCard.h"

#include <QPointer>
#include <functional>

class QLabel;

namespace tavolin {

class AppLock;
class AppNavigation;
class DataBackupCard;
class EmailTemplatesCard;
class LanguageSettingsCard;
class StoreContext;
class SwitchToggle;
class SyncMonitor;
class UpdateDriver;
class UserDefaults;

// What the screen needs of the running program; a service left empty is not offered.
struct PreferencesServices {
    UserDefaults* defaults = nullptr; // the standard settings when none
    AppLock* lock = nullptr;
    UpdateDriver* updates = nullptr;
    SyncMonitor* syncMonitor = nullptr;
    // Plans the reminder notifications again from the settings and the store.
    std::function<void()> rescheduleReminders;
    // Brings the search index in line with its setting.
    std::function<void()> refreshSearchIndex;
    // Switches the interface language of the whole program at once.
    std::function<void(AppLanguage)> changeLanguage;
    // Whether Qt's own texts can follow a language (its catalogue is installed); taken as yes when empty.
    std::function<bool(AppLanguage)> qtTranslated;
    // Whether the user's systemd can show reminders while the program is closed; taken as yes when empty.
    std::function<bool()> remindersWhileClosed;
    // Asks whether desktop notifications can be shown; answers once, later or at once.
    std::function<void(std::function<void(bool granted)>)> requestNotifications;
    // The store was opened with a sync service in this run.
    bool mirroringStarted = false;
};

class PreferencesView : public SettingsScreen {
    Q_OBJECT
public:
    PreferencesView(StoreContext& context, AppNavigation* navigation, PreferencesServices services,
        QWidget* parent = nullptr);

    LanguageSettingsCard* languageCard() const { return m_languageCard; }
    // The cards below the first screenful, made first if they are still waiting.
    DataBackupCard* dataCard() { return madeFirst(m_dataCard); }
    EmailTemplatesCard* emailCard() { return madeFirst(m_emailCard); }
    SwitchToggle* remindersToggle() { return madeFirst(m_reminders); }
    QLabel* remindersDeniedNotice() { return madeFirst(m_remindersDenied); }
    QLabel* remindersAtNextStartNotice() { return madeFirst(m_remindersAtNextStart); }
    SwitchToggle* introSoundsToggle() { return madeFirst(m_introSounds); }
    SwitchToggle* lockToggle() { return madeFirst(m_lockToggle); }
    QWidget* lockRows() { return madeFirst(m_lockRows); }
    SwitchToggle* bankLogosToggle() { return madeFirst(m_bankLogos); }
    SwitchToggle* searchIndexToggle() { return madeFirst(m_searchIndex); }

protected:
    void hideEvent(QHideEvent* event) override;

private:
    QWidget* makeUpdatesCard();
    QWidget* makeRemindersCard();
    QWidget* makePresentationCard();
    QWidget* makePrivacyCard();
    void changeReminders(bool on);
    void refreshRemindersNotice();
    void changeLock(bool on);
    void refreshPrivacy();
    UserDefaults& defaults() const;

    StoreContext& m_context;
    QPointer<AppNavigation> m_navigation;
    PreferencesServices m_services;
    LanguageSettingsCard* m_languageCard = nullptr;
    DataBackupCard* m_dataCard = nullptr;
    EmailTemplatesCard* m_emailCard = nullptr;
    SwitchToggle* m_reminders = nullptr;
    QLabel* m_remindersDenied = nullptr;
    QLabel* m_remindersAtNextStart = nullptr;
    SwitchToggle* m_introSounds = nullptr;
    SwitchToggle* m_lockToggle = nullptr;
    QWidget* m_lockRows = nullptr;
    SwitchToggle* m_bankLogos = nullptr;
    SwitchToggle* m_searchIndex = nullptr;
};

} // namespace tavolin
