/*
 * Maps each section to a raw name, a title, a symbol and a colour, and arranges the sections in
 * groups. The mappings are switches without a default, so a compiler that warns about unhandled
 * enumerators points at each one when a section is added. allCases walks the enum by number and
 * fromRaw searches that list through rawValue, so there is no second table of names to keep in
 * step. sectionGroups is a separate list written by hand: a new section shows up there only once
 * it is added.
 */
#include "Shell/AppSection.h"

#include "Foundation/Localization.h"
#include "UI/Palette.h"
#include "UI/SymbolIcon.h"

namespace tavolin {

// fromRaw matches against these strings, so each must stay unique: with a duplicate, the section
// declared earlier would win. After a rename, fromRaw no longer recognises text that holds the
// former name.
QString rawValue(AppSection section)
{
    switch (section) {
    case AppSection::dashboard:
        return QStringLiteral("dashboard");
    case AppSection::forecast:
        return QStringLiteral("forecast");
    case AppSection::tasks:
        return QStringLiteral("tasks");
    case AppSection::links:
        return QStringLiteral("links");
    case AppSection::contacts:
        return QStringLiteral("contacts");
    case AppSection::memos:
        return QStringLiteral("memos");
    case AppSection::quotes:
        return QStringLiteral("quotes");
    case AppSection::invoices:
        return QStringLiteral("invoices");
    case AppSection::time:
        return QStringLiteral("time");
    case AppSection::clients:
        return QStringLiteral("clients");
    case AppSection::catalog:
        return QStringLiteral("catalog");
    case AppSection::receipts:
        return QStringLiteral("receipts");
    case AppSection::expenses:
        return QStringLiteral("expenses");
    case AppSection::assets:
        return QStringLiteral("assets");
    case AppSection::bank:
        return QStringLiteral("bank");
    case AppSection::sales:
        return QStringLiteral("sales");
    case AppSection::declarations:
        return QStringLiteral("declarations");
    case AppSection::settings:
        return QStringLiteral("settings");
    case AppSection::preferences:
        return QStringLiteral("preferences");
    case AppSection::about:
        return QStringLiteral("about");
    }
    // Reached only with a number outside the enum, such as AppSection(20); the result is then a
    // null string.
    return {};
}

template <> QList<AppSection> allCases<AppSection>()
{
    QList<AppSection> all;
    // Counts from 0 to about, which gives 20 entries, 0 to 19, in declaration order. This holds
    // only while the enum has no explicit values or gaps and about stays last; a section declared
    // after it would be missing here and unknown to fromRaw.
    for (int index = 0; index <= int(AppSection::about); ++index)
        all.append(AppSection(index));
    return all;
}

template <> std::optional<AppSection> fromRaw<AppSection>(const QString& raw)
{
    // The comparison is exact and case-sensitive: "tasks" gives AppSection::tasks, "Tasks" gives
    // nullopt.
    for (AppSection section : allCases<AppSection>()) {
        if (rawValue(section) == raw) return section;
    }
    return std::nullopt;
}

// Titles do not follow the raw names: settings reads "Entreprise", while preferences reads
// "Réglages".
QString title(AppSection section)
{
    switch (section) {
    case AppSection::dashboard:
        return L("Tableau de bord");
    case AppSection::forecast:
        return L("Trésorerie");
    case AppSection::tasks:
        return L("Tâches");
    case AppSection::links:
        return L("Liens et infos");
    case AppSection::contacts:
        return L("Contacts");
    case AppSection::memos:
        return L("Mémos");
    case AppSection::quotes:
        return L("Devis");
    case AppSection::invoices:
        return L("Factures");
    case AppSection::time:
        return L("Temps");
    case AppSection::clients:
        return L("Clients");
    case AppSection::catalog:
        return L("Prestations");
    case AppSection::receipts:
        return L("Livre des recettes");
    case AppSection::expenses:
        return L("Dépenses");
    case AppSection::assets:
        return L("Immobilisations");
    case AppSection::bank:
        return L("Banque");
    case AppSection::sales:
        return L("Ventes en ligne");
    case AppSection::declarations:
        return L("Déclarations");
    case AppSection::settings:
        return L("Entreprise");
    case AppSection::preferences:
        return L("Réglages");
    case AppSection::about:
        return L("À propos");
    }
    return {};
}

QString title(AppSection section, LegalForm legalForm, std::optional<AccountingBasis> basis)
{
    // A basis given by the caller wins over the one derived from the legal form. The argument of
    // value_or is evaluated in either case, so the derivation runs even when its result is not
    // used.
    const AccountingBasis resolved = basis.value_or(accountingBasis(legalForm, ActivityCategory::bncSSI));
    // Among the titles only that of receipts depends on the basis: micro keeps "Livre des
    // recettes", cash gives "Recettes" and accrual gives "Encaissements".
    if (section == AppSection::receipts) {
        switch (resolved) {
        case AccountingBasis::micro:
            return title(section);
        case AccountingBasis::cash:
            return L("Recettes");
        case AccountingBasis::accrual:
            return L("Encaissements");
        }
    }
    // Looks at the legal form alone, so a basis passed in does not change this title.
    if (section == AppSection::declarations && isCompany(legalForm)) return L("TVA, CFE et export");
    return title(section);
}

// The names are plain text that nothing checks here, so a misspelt one still compiles.
QString icon(AppSection section)
{
    switch (section) {
    case AppSection::dashboard:
        return QStringLiteral("chart.bar.xaxis");
    case AppSection::forecast:
        return QStringLiteral("chart.line.uptrend.xyaxis");
    case AppSection::tasks:
        return QStringLiteral("checklist");
    case AppSection::links:
        return QStringLiteral("link.circle.fill");
    case AppSection::contacts:
        return QStringLiteral("person.crop.rectangle.stack.fill");
    case AppSection::memos:
        return QStringLiteral("note.text");
    case AppSection::quotes:
        return QStringLiteral("doc.text.magnifyingglass");
    case AppSection::invoices:
        return QStringLiteral("doc.richtext.fill");
    case AppSection::time:
        return QStringLiteral("stopwatch.fill");
    case AppSection::clients:
        return QStringLiteral("person.2.fill");
    case AppSection::catalog:
        return QStringLiteral("square.stack.3d.up.fill");
    case AppSection::receipts:
        return QStringLiteral("book.closed.fill");
    case AppSection::expenses:
        return QStringLiteral("cart.fill");
    case AppSection::assets:
        return QStringLiteral("shippingbox.fill");
    case AppSection::bank:
        return QStringLiteral("building.columns.fill");
    case AppSection::sales:
        return QStringLiteral("bag.fill");
    case AppSection::declarations:
        return QStringLiteral("calendar.badge.clock");
    case AppSection::settings:
        return QStringLiteral("briefcase.fill");
    case AppSection::preferences:
        return QStringLiteral("gearshape.fill");
    case AppSection::about:
        return QStringLiteral("info.circle.fill");
    }
    return {};
}

// Colours repeat, teal alone serving five sections, so a colour cannot identify a section.
QColor color(AppSection section)
{
    switch (section) {
    case AppSection::dashboard:
        return Palette::indigo();
    case AppSection::forecast:
        return Palette::teal();
    case AppSection::tasks:
        return Palette::green();
    case AppSection::links:
        return Palette::teal();
    case AppSection::contacts:
        return Palette::violet();
    case AppSection::memos:
        return Palette::orange();
    case AppSection::quotes:
        return Palette::violet();
    case AppSection::invoices:
        return Palette::blue();
    case AppSection::time:
        return Palette::orange();
    case AppSection::clients:
        return Palette::teal();
    case AppSection::catalog:
        return Palette::pink();
    case AppSection::receipts:
        return Palette::green();
    case AppSection::expenses:
        return Palette::orange();
    case AppSection::assets:
        return Palette::teal();
    case AppSection::bank:
        return Palette::indigo();
    case AppSection::sales:
        return Palette::pink();
    case AppSection::declarations:
        return Palette::red();
    case AppSection::settings:
        return Palette::slate();
    case AppSection::preferences:
        return Palette::indigo();
    case AppSection::about:
        return Palette::teal();
    }
    // A default-constructed QColor is invalid, which a caller can tell with isValid().
    return {};
}

QList<SectionGroup> sectionGroups(AccountingBasis basis)
{
    using enum AppSection;
    // Built in display order: assets goes between expenses and bank, so it is appended before the
    // last two. Micro gives receipts, expenses, bank, sales; the other bases give five entries
    // with assets third.
    QList<AppSection> accounting{receipts, expenses};
    if (basis != AccountingBasis::micro) accounting.append(assets);
    accounting.append({bank, sales});
    // Outside micro the groups hold 4, 3, 5, 5 and 3 sections, which is each of the 20 exactly
    // once; with micro 19 remain.
    return {
        {L("Pilotage"), {dashboard, forecast, tasks, declarations}},
        {L("Bureau"), {links, contacts, memos}},
        {L("Ventes"), {quotes, invoices, time, clients, catalog}},
        {L("Comptabilité"), accounting},
        {L("Réglages"), {settings, preferences, about}},
    };
}

} // namespace tavolin
