/*
 * Gives each document template its raw text, its display name and its one-sentence description,
 * and chooses the VAT-exemption wording for a given moment. A new template needs a case in each of
 * the three switches and an entry in allCases().
 */
#include "Foundation/DocumentTemplate.h"

#include "Foundation/Localization.h"

namespace tavolin {

QString rawValue(DocumentTemplate documentTemplate)
{
    switch (documentTemplate) {
    case DocumentTemplate::classic:
        return QStringLiteral("classic");
    case DocumentTemplate::band:
        return QStringLiteral("band");
    case DocumentTemplate::minimal:
        return QStringLiteral("minimal");
    case DocumentTemplate::modern:
        return QStringLiteral("modern");
    case DocumentTemplate::elegant:
        return QStringLiteral("elegant");
    case DocumentTemplate::contrast:
        return QStringLiteral("contrast");
    case DocumentTemplate::creative:
        return QStringLiteral("creative");
    }
    // The switch has no default, which lets the compiler warn when an enumerator is left out. A
    // number cast to the enum without matching a case ends here with a null string.
    return {};
}

QString label(DocumentTemplate documentTemplate)
{
    switch (documentTemplate) {
    case DocumentTemplate::classic:
        return L("Classique");
    case DocumentTemplate::band:
        return L("Bandeau");
    case DocumentTemplate::minimal:
        return L("Épuré");
    case DocumentTemplate::modern:
        return L("Moderne");
    case DocumentTemplate::elegant:
        return L("Élégant");
    case DocumentTemplate::contrast:
        return L("Contraste");
    case DocumentTemplate::creative:
        return L("Créatif");
    }
    return {};
}

QString summary(DocumentTemplate documentTemplate)
{
    switch (documentTemplate) {
    case DocumentTemplate::classic:
        return L("Titre en couleur, tableau et totaux sur fond teinté.");
    case DocumentTemplate::band:
        return L("Bandeau de couleur en tête, avec le logo et le nom.");
    case DocumentTemplate::minimal:
        return L("Noir et blanc, filets fins : idéal à imprimer.");
    case DocumentTemplate::modern:
        return L("Montant à régler en grand, trois colonnes aérées.");
    case DocumentTemplate::elegant:
        return L("En-tête centré, lettres à empattements, doubles filets.");
    case DocumentTemplate::contrast:
        return L("En-tête sombre pleine largeur, encart de couleur.");
    case DocumentTemplate::creative:
        return L("Grand titre, numéro en couleur, liseré sur le côté.");
    }
    return {};
}

template <> QList<DocumentTemplate> allCases<DocumentTemplate>()
{
    using enum DocumentTemplate;
    return {classic, band, minimal, modern, elegant, contrast, creative};
}

template <> std::optional<DocumentTemplate> fromRaw<DocumentTemplate>(const QString& raw)
{
    return caseWithRawValue<DocumentTemplate>(raw);
}

// Only a text identical to the old default is replaced; one differing by a single space counts as
// the user's own and comes back as it is.
QString vatExemptionMention(const QString& mention, const Instant& on, const Calendar& calendar)
{
    if (mention != QLatin1String(vatExemptionMentionUntil2026)) return mention;
    // The comparison is strict, so the first instant of 1 January 2027 already gets the new
    // wording. Where that day starts depends on the calendar passed in, so the same instant can
    // fall on either side in two calendars.
    if (on < calendar.startOfDay(QDate(2027, 1, 1))) return mention;
    return QString::fromUtf8(vatExemptionMentionFrom2027);
}

} // namespace tavolin
