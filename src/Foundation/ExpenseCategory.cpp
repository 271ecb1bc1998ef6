/*
 * Ties each expense category to its stored text, its icon name and its displayed label, and builds
 * the grouped list that a picker offers. One table, in the order of the enum, serves the lookups
 * by category, the search by raw text and the list of all cases. Labels stay apart in a switch,
 * since they pass through the localisation call each time they are asked for. The grouping starts
 * from a fixed layout of headings and filters it by tax regime, so a category must appear in the
 * table, the switch and the layout to be fully usable.
 */
#include "Foundation/ExpenseCategory.h"

#include "Foundation/Localization.h"

namespace tavolin {

namespace {

// One row of the table. The pointers refer to string literals, so a row owns nothing and the table
// can be built at compile time.
struct CategoryInfo {
    ExpenseCategory category;
    // The text fromRaw matches exactly, case included. Changing one makes text saved under the old
    // spelling unknown to fromRaw.
    const char* raw;
    const char* symbol;
};

using enum ExpenseCategory;

// Declaration order, which is the order of allCases.
constexpr CategoryInfo categoryTable[] = {
    {software, "software", "app.badge"},
    {hardware, "hardware", "desktopcomputer"},
    {subscriptions, "subscriptions", "arrow.triangle.2.circlepath"},
    {hosting, "hosting", "server.rack"},
    {telecom, "telecom", "antenna.radiowaves.left.and.right"},
    {travel, "travel", "car.fill"},
    {meals, "meals", "fork.knife"},
    {training, "training", "graduationcap.fill"},
    {fees, "fees", "person.badge.shield.checkmark"},
    {bank, "bank", "building.columns.fill"},
    {insurance, "insurance", "shield.fill"},
    {marketing, "marketing", "megaphone.fill"},
    {office, "office", "paperclip"},
    {taxes, "taxes", "doc.text.fill"},
    {other, "other", "square.grid.2x2.fill"},
    {purchases, "purchases", "shippingbox.fill"},
    {rent, "rent", "house.fill"},
    {equipmentRental, "equipmentRental", "chair.lounge.fill"},
    {maintenance, "maintenance", "wrench.and.screwdriver.fill"},
    {smallEquipment, "smallEquipment", "hammer.fill"},
    {energy, "energy", "bolt.fill"},
    {vehicle, "vehicle", "fuelpump.fill"},
    {reception, "reception", "cup.and.saucer.fill"},
    {legalCosts, "legalCosts", "scroll.fill"},
    {professionalDues, "professionalDues", "person.3.fill"},
    {socialMandatory, "socialMandatory", "heart.text.square.fill"},
    {socialMadelin, "socialMadelin", "cross.case.fill"},
    {socialRetirementPlan, "socialRetirementPlan", "figure.walk.circle.fill"},
    {csg, "csg", "percent"},
    {cfe, "cfe", "building.fill"},
    {otherTaxes, "otherTaxes", "doc.text.fill"},
    {financialCharges, "financialCharges", "eurosign.circle.fill"},
    {vatPayment, "vatPayment", "arrow.uturn.left.circle.fill"},
};

// Uses the enum value as the index of the row, with no search: taxes has the value 13 and reads
// row 13, counted from 0. This holds only while the rows follow the declaration order exactly; a
// row inserted or moved on one side alone would give the neighbouring categories each other's text
// and icon.
const CategoryInfo& info(ExpenseCategory category)
{
    return categoryTable[int(category)];
}

} // namespace

// The inverse of fromRaw: the text given here leads back to the same category.
QString rawValue(ExpenseCategory category)
{
    return QString::fromLatin1(info(category).raw);
}

QString symbolName(ExpenseCategory category)
{
    return QString::fromLatin1(info(category).symbol);
}

QString label(ExpenseCategory category)
{
    // There is no default case, so a compiler that checks switches over enums can point out a new
    // category without a label.
    switch (category) {
    case software:
        return L("Logiciels et licences");
    case hardware:
        return L("Matériel informatique");
    case subscriptions:
        return L("Abonnements");
    case hosting:
        return L("Hébergement et domaines");
    case telecom:
        return L("Téléphone et internet");
    case travel:
        return L("Déplacements");
    case meals:
        return L("Repas");
    case training:
        return L("Formation");
    case fees:
        return L("Honoraires");
    case bank:
        return L("Frais bancaires");
    case insurance:
        return L("Assurances");
    case marketing:
        return L("Publicité");
    case office:
        return L("Fournitures");
    case taxes:
        return L("Impôts et cotisations");
    case other:
        return L("Autre");
    case purchases:
        return L("Achats (marchandises, fournitures consommées)");
    case rent:
        return L("Loyer et charges locatives");
    case equipmentRental:
        return L("Location de matériel et de mobilier");
    case maintenance:
        return L("Entretien et réparations");
    case smallEquipment:
        return L("Petit matériel et outillage");
    case energy:
        return L("Chauffage, eau, gaz, électricité");
    case vehicle:
        return L("Frais de véhicule");
    case reception:
        return L("Réception et représentation");
    case legalCosts:
        return L("Frais d'actes et de contentieux");
    case professionalDues:
        return L("Cotisations syndicales et professionnelles");
    case socialMandatory:
        return L("Cotisations sociales obligatoires");
    case socialMadelin:
        return L("Cotisations facultatives Madelin");
    case socialRetirementPlan:
        return L("Plan d'épargne retraite (PER)");
    case csg:
        return L("CSG déductible");
    case cfe:
        return L("CFE");
    case otherTaxes:
        return L("Autres impôts et taxes");
    case financialCharges:
        return L("Intérêts et frais financiers");
    case vatPayment:
        return L("TVA reversée au Trésor");
    }
    // Reached only by a number cast to the enum that matches no declared category; the label is
    // then empty.
    return {};
}

template <> QList<ExpenseCategory> allCases<ExpenseCategory>()
{
    QList<ExpenseCategory> cases;
    for (const CategoryInfo& entry : categoryTable)
        cases.append(entry.category);
    return cases;
}

// An empty or unknown text gives no value rather than a default, which leaves the fallback to the
// caller, as ExpenseFields::category does.
template <> std::optional<ExpenseCategory> fromRaw<ExpenseCategory>(const QString& raw)
{
    // Read for every expense of a register: compared in place, without making a list or a text.
    for (const CategoryInfo& entry : categoryTable)
        if (raw == QLatin1StringView(entry.raw)) return entry.category;
    return std::nullopt;
}

// Works in two steps: the full layout first, then a copy holding only what is offered. The order
// of headings, and of categories within each, is the order shown and differs from that of
// allCases.
QList<ExpenseCategoryGroup> expenseCategoryGroups(
    bool eiReal, bool vatFranchise, std::optional<ExpenseCategory> keeping)
{
    // Each category stands in exactly one group. One left out here could not be picked at all, not
    // even as the category to keep, because the filter below only removes.
    const QList<ExpenseCategoryGroup> all{
        {L("Achats et matériel"), {purchases, hardware, software, smallEquipment}},
        {L("Locaux"), {rent, energy, maintenance, equipmentRental}},
        {L("Services extérieurs"),
            {fees, insurance, subscriptions, hosting, telecom, office, marketing, training}},
        {L("Déplacements et repas"), {travel, vehicle, meals, reception}},
        {L("Impôts et cotisations"),
            {socialMandatory, socialMadelin, socialRetirementPlan, csg, cfe, otherTaxes, taxes, vatPayment}},
        {L("Frais divers"), {bank, financialCharges, legalCosts, professionalDues, other}},
    };
    // With eiReal false, vatFranchise true and nothing to keep, the tax group shrinks from eight
    // categories to socialMandatory, cfe, otherTaxes and taxes. With csg to keep, csg stays as
    // well, in its usual place.
    auto offered = [&](ExpenseCategory category) {
        // Tested before the regime rules so that an expense already filed under a withheld
        // category still finds it in the list. An empty optional equals no category, so without
        // one to keep this never applies.
        if (keeping == category) return true;
        if (category == taxes && eiReal) return false;
        if ((category == socialMadelin || category == socialRetirementPlan || category == csg) && !eiReal)
            return false;
        return !(category == vatPayment && vatFranchise);
    };
    QList<ExpenseCategoryGroup> groups;
    for (const ExpenseCategoryGroup& group : all) {
        ExpenseCategoryGroup kept{group.heading, {}};
        for (ExpenseCategory category : group.categories) {
            if (offered(category)) kept.categories.append(category);
        }
        // A group that lost all its categories is dropped, so no heading is shown with nothing
        // under it.
        if (!kept.categories.isEmpty()) groups.append(kept);
    }
    return groups;
}

namespace ExpenseFields {
// Unknown text is replaced by other in the result only. Saving that result would write "other"
// over the text that was read.
ExpenseCategory category(const QString& categoryRaw)
{
    return fromRawOr(categoryRaw, other);
}
} // namespace ExpenseFields

} // namespace tavolin
