/*
 * Chooses the wording of the preferences from the company's regime and the state of the lock. The
 * functions keep no state, so a screen has to call them again when either changes.
 */
#include "Settings/Preferences.h"

#include "Foundation/Localization.h"

namespace tavolin::Preferences {

// clang-format off
QString remindersHelp(const std::optional<CompanyRegime>& company)
{
    // With no company the sole trader's text is used. This test comes before the accounting basis,
    // so that form gets the same text whatever its activity.
    if (!company || company->legalForm == LegalForm::ei)
        return L("Déclarations URSSAF (7 jours avant et le jour même), CFE, factures échues, tâches datées. Notifications à 9 h, sur cet ordinateur.");
    if (accountingBasis(company->legalForm, company->activity) == AccountingBasis::cash)
        return L("Déclaration 2035, CFE, factures échues, tâches datées. Notifications à 9 h, sur cet ordinateur.");
    return L("CFE, factures échues, tâches datées. Notifications à 9 h, sur cet ordinateur.");
}

QString lockTitle(const std::optional<QString>& unlockMethod)
{
    if (unlockMethod) return L("Verrouiller Tavolin avec %1").arg(*unlockMethod);
    return L("Verrouiller Tavolin avec votre mot de passe");
}

// The setting itself is left alone: true with the lock on shows off, and shows on again once the
// lock is removed.
bool searchIndexShownOn(bool setting, bool lockOn) { return setting && !lockOn; }

// `unlockMethod` counts only while the lock is on; without one the text names the password.
QString searchIndexHelp(bool lockOn, const std::optional<QString>& unlockMethod)
{
    if (!lockOn)
        return L("Numéro de facture, nom de client : un index de recherche local à cet ordinateur.");
    if (unlockMethod)
        return L("Désactivé tant que Tavolin est verrouillé par %1 : l'index les montrerait sans déverrouillage.")
            .arg(*unlockMethod);
    return L("Désactivé tant que Tavolin est verrouillé par votre mot de passe : l'index les montrerait sans déverrouillage.");
}

// clang-format on

} // namespace tavolin::Preferences
