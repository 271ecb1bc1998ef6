// The language card of the preferences: the language of the interface, which the whole program
// takes at once, and the language new quotes and invoices are printed in.
#pragma once

#include "Foundation/AppLanguage.h"
#include "Settings/views/SettingsCard.h"

#include <functional>

class QLabel;

namespace tavolin {

class PremiumPicker;
class UserDefaults;

class LanguageSettingsCard : public SettingsCard {
    Q_OBJECT
public:
    // `changeLanguage` applies a new interface language to the program; without it the choice is
    // only stored. `qtTranslated` tells whether Qt's own texts (standard buttons, file dialogs) can
    // follow a language: a note says so under the interface language when they cannot.
    LanguageSettingsCard(UserDefaults& defaults, std::function<void(AppLanguage)> changeLanguage,
        std::function<bool(AppLanguage)> qtTranslated = {}, QWidget* parent = nullptr);

    PremiumPicker* appLanguagePicker() const { return m_appLanguage; }
    PremiumPicker* documentLanguagePicker() const { return m_documentLanguage; }
    // The note that Qt's own texts stay in English; empty when they follow the language.
    QString qtTranslationsNote() const;
    // What "appLanguage" holds, read as a language (French when it names none of the four).
    AppLanguage appLanguage() const;

    void chooseAppLanguage(AppLanguage language);
    void chooseDocumentLanguage(AppLanguage language);

private:
    UserDefaults& m_defaults;
    std::function<void(AppLanguage)> m_changeLanguage;
    PremiumPicker* m_appLanguage;
    PremiumPicker* m_documentLanguage;
    QLabel* m_qtNote = nullptr;
};

} // namespace tavolin
