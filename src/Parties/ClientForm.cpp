/*
 * Supplies the client form's texts and decides when it may save, from the values passed in and
 * without keeping state.
 */
#include "Parties/ClientForm.h"

#include "Foundation/Countries.h"
#include "Foundation/Localization.h"
#include "Foundation/Trimming.h"
#include "Parties/FormClosing.h"

namespace tavolin::ClientForm {

QString headerTitle(const QString& name)
{
    // Tests for empty, not blank: a name of spaces is shown as typed, although hasName refuses it.
    return name.isEmpty() ? L("Nouveau client") : name;
}

bool hasName(const QString& name)
{
    return !trimmedOfSpaces(name).isEmpty();
}

bool canSave(const std::optional<ClientFormFields>& baseline, const ClientFormFields& current)
{
    // The baseline is tested first because the comparison dereferences it. Every field takes part,
    // the photo's bytes included, so undoing an edit by hand makes the form unsavable again.
    return baseline && *baseline != current && hasName(current.name);
}

QString missingNameMessage(bool isCompany)
{
    return isCompany ? L("Indiquez la raison sociale du client.")
                     : L("Indiquez le nom et le prénom du client.");
}

} // namespace tavolin::ClientForm

namespace tavolin::ClientForm {

QStringList countryChoices()
{
    return countryNames(AppLanguage::current());
}

std::optional<QString> unknownCountryNote(const QString& country)
{
    if (trimmedWhitespace(country).isEmpty() || countryCode(country)) return std::nullopt;
    return L(
        "Pays non reconnu : choisissez-le dans la liste, il donne le code pays de la facture électronique.");
}

} // namespace tavolin::ClientForm
