/*
 * Turns record counts into French phrases and strings them into one line. The backup overload of
 * joined only fetches the document's counts and picks the backup grouping; the other builds an
 * ordered list of kinds with their counts, drops the empty ones and has summary word the rest.
 * Singular and plural patterns sit together in one switch, and nothing is kept between calls.
 */
#include "Data/views/CountText.h"

#include "Data/BackupFile.h"
#include "Foundation/Localization.h"

#include <QStringList>

namespace tavolin::CountText {

namespace {

// Each pattern carries a %1 that summary replaces with the number. The pointers are to string
// literals, so they stay valid after the return.
std::pair<const char*, const char*> words(Kind kind)
{
    switch (kind) {
    case Kind::company:
        return {"%1 profil de l'entreprise", "%1 profils d'entreprise"};
    case Kind::documents:
        return {"%1 document (devis, facture ou avoir)", "%1 devis, factures et avoirs"};
    case Kind::clients:
        return {"%1 client", "%1 clients"};
    case Kind::payments:
        return {"%1 encaissement", "%1 encaissements"};
    case Kind::expenses:
        return {"%1 dépense", "%1 dépenses"};
    case Kind::attachments:
        return {"%1 justificatif", "%1 justificatifs"};
    case Kind::bankTransactions:
        return {"%1 mouvement bancaire", "%1 mouvements bancaires"};
    case Kind::catalogItems:
        return {"%1 prestation", "%1 prestations"};
    case Kind::brands:
        return {"%1 marque", "%1 marques"};
    case Kind::timeEntries:
        return {"%1 temps saisi", "%1 temps saisis"};
    case Kind::recurring:
        return {"%1 récurrence", "%1 récurrences"};
    case Kind::recurringInvoices:
        return {"%1 facture récurrente", "%1 factures récurrentes"};
    case Kind::recurringExpenses:
        return {"%1 dépense récurrente", "%1 dépenses récurrentes"};
    case Kind::contacts:
        return {"%1 contact", "%1 contacts"};
    case Kind::contactNotes:
        return {"%1 note de contact", "%1 notes de contact"};
    case Kind::tasks:
        return {"%1 tâche", "%1 tâches"};
    case Kind::memos:
        return {"%1 mémo", "%1 mémos"};
    case Kind::linksAndInfos:
        return {"%1 lien ou info", "%1 liens et infos"};
    case Kind::links:
        return {"%1 lien", "%1 liens"};
    case Kind::infos:
        return {"%1 info", "%1 infos"};
    case Kind::fixedAssets:
        return {"%1 immobilisation", "%1 immobilisations"};
    case Kind::bankAccounts:
        return {"%1 compte bancaire (banque et logo)", "%1 comptes bancaires (banque et logo)"};
    }
    // Reached only by a value outside the enumeration, which then shows as a bare number. Without
    // a default case, compilers can warn about a kind added but not worded.
    return {"%1", "%1"};
}

} // namespace

QString summary(qint64 count, Kind kind)
{
    const auto [singular, plural] = words(kind);
    // Only exactly 1 takes the singular: 1 gives "1 client", 3 gives "3 clients". The number goes
    // in after L has returned, so L gets the same text for every plural count.
    return L(count == 1 ? singular : plural).arg(count);
}

QString joined(const std::array<qint64, entityKindCount>& counts, Grouping grouping)
{
    // The numeric value of the entity kind is the position in the array, so the counts must be
    // stored in that order.
    const auto size = [&counts](EntityKind kind) { return counts[int(kind)]; };
    const bool backup = grouping == Grouping::backup;
    // The order of this list is the order of the phrases shown.
    QList<std::pair<Kind, qint64>> line = {
        {Kind::documents, size(EntityKind::document)},
        {Kind::clients, size(EntityKind::client)},
        {Kind::payments, size(EntityKind::payment)},
        {Kind::expenses, size(EntityKind::expense)},
        {Kind::attachments, size(EntityKind::attachment)},
        {Kind::bankTransactions, size(EntityKind::bankTransaction)},
        {Kind::catalogItems, size(EntityKind::catalogItem)},
        {Kind::brands, size(EntityKind::brand)},
        {Kind::timeEntries, size(EntityKind::timeEntry)},
    };
    // With 2 recurring invoices and 3 recurring expenses, a backup's line says "5 récurrences";
    // the other grouping says "2 factures récurrentes · 3 dépenses récurrentes".
    if (backup) {
        line.append(
            {Kind::recurring, size(EntityKind::recurringInvoice) + size(EntityKind::recurringExpense)});
    } else {
        line.append({Kind::recurringInvoices, size(EntityKind::recurringInvoice)});
        line.append({Kind::recurringExpenses, size(EntityKind::recurringExpense)});
    }
    line.append({
        {Kind::contacts, size(EntityKind::contact)},
        {Kind::contactNotes, size(EntityKind::contactNote)},
        {Kind::fixedAssets, size(EntityKind::fixedAsset)},
        {Kind::bankAccounts, size(EntityKind::bankAccountProfile)},
        {Kind::tasks, size(EntityKind::taskItem)},
        {Kind::memos, size(EntityKind::memo)},
    });
    if (backup) {
        line.append({Kind::linksAndInfos, size(EntityKind::serviceLink) + size(EntityKind::infoField)});
    } else {
        line.append({Kind::links, size(EntityKind::serviceLink)});
        line.append({Kind::infos, size(EntityKind::infoField)});
    }
    QStringList phrases;
    for (const auto& [kind, count] : std::as_const(line)) {
        if (count > 0) phrases.append(summary(count, kind));
    }
    // When every count is zero the result is an empty string, with no separator left over.
    return phrases.join(QStringLiteral(" · "));
}

QString joined(const BackupDocument& document)
{
    return joined(document.counts(), Grouping::backup);
}

} // namespace tavolin::CountText
