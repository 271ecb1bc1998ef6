/*
 * Works out the form's title, its right to save and its category menu from plain strings; title
 * and saving share one identity test.
 */
#include "Parties/ContactForm.h"

#include "Foundation/Localization.h"
#include "Parties/FormClosing.h"

#include <algorithm>

namespace tavolin::ContactForm {

bool hasIdentity(const QString& name, const QString& organization)
{
    return !trimmedOfSpaces(name).isEmpty() || !trimmedOfSpaces(organization).isEmpty();
}

QString title(const QString& name, const QString& organization, const QString& displayName)
{
    return hasIdentity(name, organization) ? displayName : L("Nouveau contact");
}

bool canSave(const std::optional<ContactFormFields>& baseline, const ContactFormFields& current)
{
    // Without a baseline there is nothing to compare with, so saving stays off.
    return baseline && *baseline != current && hasIdentity(current.name, current.organization);
}

QStringList categorySuggestions(const QStringList& categories)
{
    QStringList result;
    for (const QString& category : categories) {
        // Normalised before the sort, so a precomposed and a decomposed "é" become one text and
        // count as duplicates.
        if (!category.isEmpty()) result.append(category.normalized(QString::NormalizationForm_C));
    }
    std::sort(result.begin(), result.end(),
        [](const QString& a, const QString& b) { return a.toUcs4() < b.toUcs4(); });
    // Removes equal neighbours only, so it relies on the sort just above.
    result.erase(std::unique(result.begin(), result.end()), result.end());
    return result;
}

QString missingIdentityMessage()
{
    return L("Indiquez un nom ou un organisme.");
}

} // namespace tavolin::ContactForm
