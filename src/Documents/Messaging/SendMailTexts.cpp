/*
 * Builds the wording of the send-mail sheet from the values passed in. Nothing is stored: the
 * language names and the note depend only on the arguments and the current interface language.
 */
#include "Documents/Messaging/SendMailTexts.h"

#include "Foundation/Localization.h"

namespace tavolin::SendMailTexts {

QString title(bool isReminder, bool isProject)
{
    // Tested before the project flag, so a reminder keeps this title even when `isProject` is also
    // true.
    if (isReminder) return L("Relancer par e-mail");
    return isProject ? L("Envoyer le projet par e-mail") : L("Envoyer par e-mail");
}

QString subtitle(DocumentKind kind, bool isProject, const QString& displayNumber, const QString& clientName)
{
    // A project leaves out `kind` and `displayNumber`, whatever they hold.
    if (isProject) return L("Projet de facture · %1").arg(clientName);
    return label(kind) + u' ' + displayNumber + QStringLiteral(" · ") + clientName;
}

QString languageName(AppLanguage language)
{
    const AppLanguage current = AppLanguage::current();
    const QString name = language.displayName();
    // French and Spanish write language names in lower case inside a sentence.
    return current == AppLanguage::french || current == AppLanguage::spanish ? name.toLower() : name;
}

std::optional<QString> languageNote(AppLanguage printLanguage, AppLanguage chosen)
{
    if (printLanguage == chosen) return std::nullopt;
    // Both names go in with one `arg` call, so a marker inside the first is not filled by the
    // second.
    return L("Le document reste en %1 ; cet envoi et son PDF sont en %2, avec les mentions françaises.")
        .arg(languageName(printLanguage), languageName(chosen));
}

} // namespace tavolin::SendMailTexts
