/*
 * Offers two independent language choices, both kept in the user defaults. The interface language
 * is normally handed to a callback that applies it to the whole program, and is stored directly
 * only when no callback was given. The document language is always stored here and changes nothing
 * else on screen. Each picker holds a selection and a separate label, so code that changes one
 * must change the other too.
 */
#include "Settings/views/LanguageSettingsCard.h"

#include "Foundation/Localization.h"
#include "Foundation/UserDefaults.h"
#include "UI/FormControls.h"
#include "UI/KeyboardAccess.h"
#include "UI/Labels.h"
#include "UI/Palette.h"

#include <QLabel>
#include <QVBoxLayout>

namespace tavolin {

namespace {

constexpr int groupSpacing = 6;

// Takes the label as a pointer to a member function, so one loop serves both pickers: one lists
// the native names, the other the flag labels. The integer of a language is the option's value.
QList<PremiumPicker::Option> languageOptions(QString (AppLanguage::*text)() const)
{
    QList<PremiumPicker::Option> options;
    for (AppLanguage language : AppLanguage::allCases())
        options.append({int(language), (language.*text)()});
    return options;
}

// Adds a titled column to the card and returns it for more widgets. The rows own the column once
// it is added, so the caller must not delete it.
QVBoxLayout* group(QVBoxLayout* rows, const QString& caption)
{
    auto* column = new QVBoxLayout;
    column->setSpacing(groupSpacing);
    column->addWidget(makeLabel(caption, 14, QFont::DemiBold, Palette::primary()));
    rows->addLayout(column);
    return column;
}

// The closed picker's label and its option list come from the same text function, so the two agree
// from the start.
PremiumPicker* languagePicker(AppLanguage selected, QString (AppLanguage::*text)() const)
{
    auto* picker
        = new PremiumPicker(int(selected), (selected.*text)(), true, std::nullopt, languageOptions(text));
    picker->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return picker;
}

} // namespace

// The defaults are bound before the body runs, which matters because appLanguage() reads them.
// `qtTranslated` is asked once here and not kept: the note speaks of the language in force when
// the card was built.
LanguageSettingsCard::LanguageSettingsCard(UserDefaults& defaults,
    std::function<void(AppLanguage)> changeLanguage, std::function<bool(AppLanguage)> qtTranslated,
    QWidget* parent)
    : SettingsCard(L("Langue"), QStringLiteral("globe"), Palette::teal(), parent)
    , m_defaults(defaults)
    , m_changeLanguage(std::move(changeLanguage))
{
    setObjectName(QStringLiteral("language"));
    QVBoxLayout* app = group(rows(), L("Langue de l'app"));
    m_appLanguage = languagePicker(appLanguage(), &AppLanguage::nativeLabel);
    m_appLanguage->setObjectName(QStringLiteral("appLanguage")); // allowed(settings): a control's name
    nameField(m_appLanguage, L("Langue de l'app"));
    app->addWidget(m_appLanguage);
    app->addWidget(settingsCaption(L("Tavolin change de langue tout de suite, menus et fenêtres compris.")));
    // Tested for presence first, since calling an empty std::function throws. Without it no note
    // is made, and m_qtNote stays null.
    if (qtTranslated && !qtTranslated(appLanguage())) {
        // clang-format off
        m_qtNote = makeWrappedLabel(L("Les boutons et boîtes de dialogue standard restent en anglais : les traductions de Qt ne sont pas installées sur cet ordinateur (paquet qt6-translations-l10n)."), 12, QFont::Normal, Palette::orange());
        // clang-format on
        m_qtNote->setObjectName(QStringLiteral("qtTranslationsNote"));
        app->addWidget(m_qtNote);
    }
    rows()->addWidget(settingsDivider());

    QVBoxLayout* documents = group(rows(), L("Langue des nouveaux devis et factures"));
    m_documentLanguage
        = languagePicker(AppLanguage::defaultDocumentLanguage(m_defaults), &AppLanguage::flagLabel);
    m_documentLanguage->setObjectName(QStringLiteral("documentLanguage"));
    nameField(m_documentLanguage, L("Langue des nouveaux devis et factures"));
    documents->addWidget(m_documentLanguage);
    // clang-format off
    documents->addWidget(settingsCaption(L("Pour un client qui a déjà un devis ou une facture, la langue de son dernier document est reprise.")));
    // clang-format on

    connect(m_appLanguage, &PremiumPicker::selectionChanged, this,
        [this](const QVariant& value) { chooseAppLanguage(AppLanguage(AppLanguage::Case(value.toInt()))); });
    connect(m_documentLanguage, &PremiumPicker::selectionChanged, this, [this](const QVariant& value) {
        chooseDocumentLanguage(AppLanguage(AppLanguage::Case(value.toInt())));
    });
}

QString LanguageSettingsCard::qtTranslationsNote() const
{
    return m_qtNote ? m_qtNote->text() : QString();
}

// Reads the defaults at each call instead of a copy, so it also reflects a language stored
// elsewhere since the card was built.
AppLanguage LanguageSettingsCard::appLanguage() const
{
    return AppLanguage::storedLanguage(m_defaults);
}

// With a callback, storing and applying the language are both left to it; otherwise the language
// is stored here and the picker updated by hand.
void LanguageSettingsCard::chooseAppLanguage(AppLanguage language)
{
    // The program builds its window again in the new language, this card with it.
    if (m_changeLanguage) {
        m_changeLanguage(language);
        // Nothing may touch the card after the callback, which can have replaced the window and
        // this card with it.
        return;
    }
    AppLanguage::setCurrent(language, m_defaults);
    // Read back from the defaults rather than taken from the argument, so the picker shows what
    // was really stored.
    m_appLanguage->setSelection(int(appLanguage()));
    m_appLanguage->setLabel(appLanguage().nativeLabel());
}

// No window is rebuilt for this choice, so the picker's selection and label are updated here.
void LanguageSettingsCard::chooseDocumentLanguage(AppLanguage language)
{
    AppLanguage::setDefaultDocumentLanguage(language, m_defaults);
    m_documentLanguage->setSelection(int(language));
    m_documentLanguage->setLabel(language.flagLabel());
}

} // namespace tavolin
