/*
 * Converts document templates and operation categories between their enum values, the strings that
 * identify them and the localised wording that presents them. Two tables of strings drive the
 * conversion both ways: rawValue() indexes a table with the enum value, and fromRaw() searches the
 * same table through caseNamed(), so a string written by one is read back by the other. Labels and
 * summaries are picked by switch instead, which keeps translated wording apart from the
 * identifying strings.
 */
#include "Documents/Rendering/PrintTypes.h"

#include "Foundation/Localization.h"

#include <array>

namespace tavolin {

namespace {

// The position of a name is the numeric value of its enumerator, so the order here must follow the
// enum's. Swapping two names would change the meaning of strings already written.
constexpr std::array templateNames{"classic", "band", "minimal", "modern", "elegant", "contrast", "creative"};
constexpr std::array categoryCodes{"PS", "LB", "LBPS"};

// Compares whole strings, case included: "minimal" is found at index 2 and gives Enumeration(2),
// while "Minimal" gives nullopt. "LBPS" cannot be taken for "LB".
template <typename Enumeration, std::size_t count>
std::optional<Enumeration> caseNamed(const std::array<const char*, count>& names, const QString& raw)
{
    for (std::size_t i = 0; i < count; ++i) {
        if (raw == QLatin1String(names[i])) return Enumeration(i);
    }
    return std::nullopt;
}

} // namespace

QString rawValue(DocumentTemplate value)
{
    return QString::fromLatin1(templateNames[std::size_t(value)]);
}

template <> std::optional<DocumentTemplate> fromRaw<DocumentTemplate>(const QString& raw)
{
    return caseNamed<DocumentTemplate>(templateNames, raw);
}

template <> QList<DocumentTemplate> allCases<DocumentTemplate>()
{
    QList<DocumentTemplate> all;
    // The list follows the table, so a template without a name there would be left out.
    for (std::size_t i = 0; i < templateNames.size(); ++i)
        all.append(DocumentTemplate(i));
    return all;
}

QString label(DocumentTemplate value)
{
    switch (value) {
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

QString summary(DocumentTemplate value)
{
    switch (value) {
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

QString rawValue(OperationCategory value)
{
    return QString::fromLatin1(categoryCodes[std::size_t(value)]);
}

template <> std::optional<OperationCategory> fromRaw<OperationCategory>(const QString& raw)
{
    return caseNamed<OperationCategory>(categoryCodes, raw);
}

} // namespace tavolin
