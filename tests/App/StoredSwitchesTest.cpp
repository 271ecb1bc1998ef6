// Switches come back at the next start as the settings file holds them: the text "true" or "false",
// read by a new settings object, never the typed value the running program set.
#include "App/SearchIndex.h"
#include "Dashboard/ForecastInput.h"
#include "Foundation/AppLanguage.h"
#include "Foundation/FileDefaults.h"
#include "Foundation/SettingKeys.h"
#include "Foundation/UserDefaults.h"
#include "Settings/Preferences.h"
#include "Settings/views/PreferencesView.h"
#include "Shell/AppLock.h"
#include "Shell/AppNavigation.h"
#include "ShellFakes.h"
#include "Store/StoreContainer.h"
#include "Store/StoreContext.h"
#include "UI/SwitchToggle.h"

#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

using namespace tavolin;
using namespace tavolin::testing;

namespace {

// One row of the table: the key in the file, the answer expected when the key is missing or its
// text is neither true nor false, and the way the program itself reads the switch. Using the
// program's own reader is what makes the tests catch one that takes the text "false" for a value
// that is set.
struct StoredSwitch {
    const char* key;
    bool whenAbsent;
    std::function<bool(UserDefaults&)> read;
};

// Built on the first call and kept, so the tests can loop over it by reference. Some switches are
// read through their setting key and others through the class that uses them. The row for
// introSeen is turned round: presentingIntro() is true as long as the intro has not been seen.
const QList<StoredSwitch>& storedSwitches()
{
    static const QList<StoredSwitch> switches{
        {"remindersEnabled", false, [](UserDefaults& d) { return SettingKeys::reminders.read(d); }},
        {"introSounds", true, [](UserDefaults& d) { return SettingKeys::introSounds.read(d); }},
        {"bankSiteLogos", true, [](UserDefaults& d) { return SettingKeys::bankSiteLogos.read(d); }},
        {"spotlightEnabled", true, [](UserDefaults& d) { return SearchIndex::isEnabled(d); }},
        {"appLockEnabled", false, [](UserDefaults& d) { return AppLock::isEnabledIn(d); }},
        {"hideInAppSwitcher", true,
            [](UserDefaults& d) {
                // The lock exists just long enough to be asked this one question; the fake
                // authenticator is there because the constructor takes one.
                return AppLock(d, std::make_unique<FakeAuthenticator>()).hidesInSwitcher();
            }},
        {"iCloudSyncEnabled", true, [](UserDefaults& d) { return syncEnabledSetting(d); }},
        {"forecastIncludeQuotes", true,
            [](UserDefaults& d) { return ForecastInput::stored(d, 6).includeQuotes; }},
        {"introSeen", false,
            [](UserDefaults& d) { return !AppNavigation(QStringList(), d).presentingIntro(); }},
        {"onboardingDone", false, [](UserDefaults& d) { return SettingKeys::onboardingDone.read(d); }},
    };
    return switches;
}

// A settings file in a folder of its own. The folder is deleted with this object, so it has to
// outlive each FileDefaults opened on its path.
struct SettingsFile {
    QTemporaryDir folder;
    QString path() const { return folder.filePath(QStringLiteral("Tavolin.conf")); }
    void write(const QByteArray& text) const
    {
        // A failed ASSERT leaves write() only, not the test that called it, which goes on already
        // marked as failed. The file is flushed and closed when this local goes out of scope,
        // before any settings object reads it.
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
};

} // namespace

TEST(StoredSwitches, EverySwitchReadsTheTextTheSettingsFileHolds)
{
    for (const StoredSwitch& stored : storedSwitches()) {
        SCOPED_TRACE(stored.key);
        const QByteArray key(stored.key);
        // Each switch meets both clear answers, a capitalised "False" that still means off, a word
        // that means neither, and no line at all. For introSounds, on when absent, "maybe" and the
        // missing line give true while "false" must give false, so a reader that ignores the file
        // fails on one of the rows.
        const QList<std::pair<QByteArray, bool>> cases{
            {key + "=true\n", true},
            {key + "=false\n", false},
            {key + "=False\n", false},
            {key + "=maybe\n", stored.whenAbsent},
            {QByteArray(), stored.whenAbsent},
        };
        for (const auto& [line, expected] : cases) {
            SCOPED_TRACE(line.constData());
            SettingsFile file;
            file.write("[General]\n" + line);
            FileDefaults defaults(file.path());
            EXPECT_EQ(stored.read(defaults), expected);
        }
    }
}

TEST(StoredSwitches, WhatTheProgramWritesComesBackAtTheNextStart)
{
    for (const StoredSwitch& stored : storedSwitches()) {
        SCOPED_TRACE(stored.key);
        // One of the two values is the opposite of the default, so a value lost on the way to the
        // file cannot pass for a stored one.
        for (const bool on : {true, false}) {
            SettingsFile file;
            {
                // The writing object is gone before the next one opens the file, so the answer can
                // only come from the disk, as text.
                FileDefaults running(file.path());
                running.setValue(QString::fromLatin1(stored.key), on);
                ASSERT_TRUE(running.sync());
            }
            FileDefaults nextStart(file.path());
            EXPECT_EQ(stored.read(nextStart), on);
        }
    }
}

TEST(StoredSwitches, ThePreferencesShowTheSwitchesTheUserTurnedOffAtTheNextStart)
{
    SettingsFile file;
    {
        FileDefaults running(file.path());
        auto context = StoreContext::inMemory();
        PreferencesServices services;
        services.defaults = &running;
        // Permission is granted on the spot, so the reminders toggle can be checked right after
        // its click, without waiting for an answer.
        services.requestNotifications = [](std::function<void(bool)> answer) { answer(true); };
        PreferencesView view(*context, nullptr, services);
        // With an empty file these three begin on. That is asserted before the click because a
        // click only flips the toggle: starting from off, it would turn it on and the second half
        // would test the wrong thing.
        for (SwitchToggle* toggle :
            {view.introSoundsToggle(), view.bankLogosToggle(), view.searchIndexToggle()}) {
            ASSERT_TRUE(toggle->isOn());
            toggle->button()->click();
            EXPECT_FALSE(toggle->isOn());
        }
        // Reminders go the other way, off when absent, so this click turns them on and the file
        // ends up holding both kinds of change.
        view.remindersToggle()->button()->click();
        EXPECT_TRUE(view.remindersToggle()->isOn());
        ASSERT_TRUE(running.sync());
    }
    FileDefaults nextStart(file.path());
    auto context = StoreContext::inMemory();
    // Nothing is clicked in this second view, so the settings are the only service it is given.
    PreferencesServices services;
    services.defaults = &nextStart;
    PreferencesView view(*context, nullptr, services);
    EXPECT_FALSE(view.introSoundsToggle()->isOn());
    EXPECT_FALSE(view.bankLogosToggle()->isOn());
    EXPECT_FALSE(view.searchIndexToggle()->isOn());
    EXPECT_TRUE(view.remindersToggle()->isOn());
    // The view and the readers used by the rest of the program must agree on the same file.
    EXPECT_FALSE(SearchIndex::isEnabled(nextStart));
    EXPECT_TRUE(SettingKeys::reminders.read(nextStart));
}

TEST(StoredSwitches, TheLanguageChosenForTheProgramComesBackFromTheFile)
{
    SettingsFile file;
    {
        FileDefaults running(file.path());
        // The choice is written in two places, the list of languages and the program's own key,
        // and both must be in the file before a new settings object is asked for the language.
        AppLanguage::writeAppleLanguages(AppLanguage::german, running);
        running.setValue(QStringLiteral("appLanguage"), AppLanguage(AppLanguage::german).rawValue());
        ASSERT_TRUE(running.sync());
    }
    FileDefaults nextStart(file.path());
    EXPECT_EQ(AppLanguage::storedLanguage(nextStart), AppLanguage::german);
}
