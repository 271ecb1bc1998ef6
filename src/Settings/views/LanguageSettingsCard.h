// The language card of the preferences: the language of the interface, which the whole program
// takes at once, and the language new quotes and invoices are printed in.
#pragma once

#include "Foundation/AppLanguage.h"
#include "Settings/views/SettingsCard.h"

#include <functional>

namespace tavolin {

class PremiumPicker;
class UserDefaults;

class LanguageSettingsCard : public SettingsCard {
    Q_OBJECT
public:
    // `changeLanguage` applies a new interface language to the program; without it the choice is
    // only stored.
    LanguageSettingsCard(
        UserDefaults& defaults, std::function<void(AppLanguage)> changeLanguage, QWidget* parent = nullptr);

    PremiumPicker* appLanguagePicker() const { return m_appLanguage; }
    PremiumPicker* documentLanguagePicker() const { return m_documentLanguage; }
    // What "appLanguage" holds, read as a language (French when it names none of the four).
    AppLanguage appLanguage() const;

    void chooseAppLanguage(AppLanguage language);
    void chooseDocumentLanguage(AppLanguage language);

private:
    UserDefaults& m_defaults;
    std::function<void(AppLanguage)> m_changeLanguage;
    PremiumPicker* m_appLanguage;
    PremiumPicker* m_documentLanguage;
};

} // namespace tavolin
