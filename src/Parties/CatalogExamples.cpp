/*
 * Builds the ready-made examples, tells whether one is already in the catalogue and turns one into
 * a stored item. An Example does not carry its category, which sits in the Group around it, so the
 * caller passes both to add. isAdded looks at labels only and add does not call it, so preventing
 * a second copy is up to the caller.
 */
#include "Parties/CatalogExamples.h"

#include "Foundation/Localization.h"
#include "Model/CatalogItem.h"
#include "Store/StoreContext.h"

namespace tavolin::CatalogExamples {

QList<Group> groups()
{
    // Values follow the field order of Example: label, details, price in cents, unit. So 45000 is
    // 450 euros a day and 60 is 0.60 euro a kilometre.
    return {
        {CatalogCategory::it,
            {
                {L("Développement d'application"), L("Conception, développement et tests"), 45000, L("jour")},
                {L("Création de site vitrine"), L("Jusqu'à 5 pages, mise en ligne comprise"), 120000,
                    L("forfait")},
                {L("Maintenance mensuelle"), L("Mises à jour, sauvegardes et surveillance"), 9000, L("mois")},
                {L("Assistance informatique"), L("Dépannage et installation, à distance ou sur place"), 5000,
                    L("heure")},
                {L("Publication sur l'App Store"), L("Fiche, captures, envoi et suivi de la vérification"),
                    30000, L("forfait")},
            }},
        {CatalogCategory::consulting,
            {
                {L("Conseil"), L("Accompagnement personnalisé, en visio ou sur place"), 8000, L("heure")},
                {L("Formation"), L("Programme et support remis aux participants"), 60000, L("jour")},
                {L("Atelier collectif"), L("Jusqu'à 8 personnes"), 35000, L("demi-journée")},
                {L("Audit"), L("État des lieux et recommandations écrites"), 90000, L("forfait")},
            }},
        {CatalogCategory::creative,
            {
                {L("Logo et identité visuelle"), L("Trois pistes, deux séries de retouches"), 60000,
                    L("forfait")},
                {L("Maquette d'écran"), L("Interface d'application ou de site"), 15000, L("écran")},
                {L("Rédaction d'article"), L("Environ 1 000 mots, relu et optimisé pour le référencement"),
                    12000, L("article")},
                {L("Séance photo"), L("Prise de vue et retouche des images retenues"), 30000,
                    L("demi-journée")},
            }},
        {CatalogCategory::services,
            {
                {L("Intervention"), L("Main-d'œuvre sur place"), 4500, L("heure")},
                {L("Frais de déplacement"), L("Aller-retour jusqu'au lieu d'intervention"), 4000,
                    L("forfait")},
                {L("Frais kilométriques"), L("Refacturés au kilomètre parcouru"), 60, L("km")},
            }},
        {CatalogCategory::sales,
            {
                {L("Livre numérique"), L("Fichier PDF et ePub"), 990, L("unité")},
                {L("Licence de logiciel"), L("Licence d'utilisation pour un poste"), 2900, L("unité")},
            }},
    };
}

bool isAdded(const Example& example, const QStringList& catalogLabels)
{
    // Form C writes é as one code point even when it came as e plus a combining accent. Without
    // it, QString equality would treat the two spellings as different labels. Letter case and
    // spaces still count.
    const QString wanted = example.label.normalized(QString::NormalizationForm_C);
    for (const QString& label : catalogLabels) {
        if (label.normalized(QString::NormalizationForm_C) == wanted) return true;
    }
    return false;
}

CatalogItem* add(StoreContext& context, const Example& example, CatalogCategory category)
{
    CatalogItem* item = context.create<CatalogItem>(example.label, example.unitPriceCents, example.unit);
    item->setDetails(example.details);
    // The category is kept as its raw text, the form that catalogCategoryOf decodes when catalogue
    // lines are grouped.
    item->setCategory(rawValue(category));
    return item;
}

} // namespace tavolin::CatalogExamples
