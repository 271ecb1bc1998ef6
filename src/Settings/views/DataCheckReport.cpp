/*
 * Turns the outcome of a data check into what the card can show: localised sentences, each
 * headline or activity line with a symbol and a tone, and no widgets. One function words a single
 * transfer; another picks the headline of a check from a chain of cases where the first match
 * wins, so the order of the cases carries meaning. Counts pass through entity kinds: a record type
 * or entity name is first mapped to its kind, then put into words by CountText. No state is kept
 * between calls.
 */
#include "Settings/views/DataCheckReport.h"

#include "Data/views/CountText.h"
#include "Foundation/Localization.h"
#include "Model/Schema.h"

#include <array>

namespace tavolin::DataCheckReport {

namespace {

// Leaves the date out, so a moment reads as a bare clock time that the sentences below can embed,
// such as "10:42".
QString timeText(const Instant& moment)
{
    return formattedDate(moment.toDateTime(), DateStyle::omitted, DateStyle::shortStyle);
}

// Pairs each stored entity kind with the wording used to count it. The switch has no default
// label, so a compiler that checks enum switches can point out a kind added later; until it gets a
// case, such a kind falls through to no wording and missingText prints its bare number.
std::optional<CountText::Kind> countKind(EntityKind kind)
{
    using K = CountText::Kind;
    switch (kind) {
    case EntityKind::company:
        return K::company;
    case EntityKind::document:
        return K::documents;
    case EntityKind::client:
        return K::clients;
    case EntityKind::payment:
        return K::payments;
    case EntityKind::expense:
        return K::expenses;
    case EntityKind::attachment:
        return K::attachments;
    case EntityKind::bankTransaction:
        return K::bankTransactions;
    case EntityKind::catalogItem:
        return K::catalogItems;
    case EntityKind::brand:
        return K::brands;
    case EntityKind::timeEntry:
        return K::timeEntries;
    case EntityKind::recurringInvoice:
        return K::recurringInvoices;
    case EntityKind::recurringExpense:
        return K::recurringExpenses;
    case EntityKind::contact:
        return K::contacts;
    case EntityKind::contactNote:
        return K::contactNotes;
    case EntityKind::taskItem:
        return K::tasks;
    case EntityKind::memo:
        return K::memos;
    case EntityKind::serviceLink:
        return K::links;
    case EntityKind::infoField:
        return K::infos;
    case EntityKind::fixedAsset:
        return K::fixedAssets;
    case EntityKind::bankAccountProfile:
        return K::bankAccounts;
    }
    return std::nullopt;
}

// Looks the record type up in the monitor's own table by linear search. Gives nothing for a type
// the table does not list, or when the listed entity name has no kind in the schema.
std::optional<EntityKind> entityOfRecordType(const QString& recordType)
{
    for (const auto& [type, entity] : SyncMonitor::recordTypes()) {
        if (type == recordType) return Schema::entityKind(entity);
    }
    return std::nullopt;
}

// Joins one phrase per row, in the order of the rows. A row whose entity has no kind or no wording
// still counts: with 3 records missing it adds just "3", so the gap is not hidden from the user.
QString missingText(const QList<SyncMonitor::Row>& rows)
{
    QStringList phrases;
    for (const SyncMonitor::Row& row : rows) {
        const std::optional<EntityKind> entity = Schema::entityKind(row.entity);
        const std::optional<CountText::Kind> kind = entity ? countKind(*entity) : std::nullopt;
        phrases.append(kind ? CountText::summary(row.missing, *kind) : QString::number(row.missing));
    }
    return phrases.join(QStringLiteral(", "));
}

} // namespace

// clang-format off
Line activityLine(const QString& title, const QString& symbol, const std::optional<SyncMonitor::Activity>& activity)
{
    // The three states are told apart in this order: no activity at all, one without an end, then
    // a finished one. The end must be tested before timeText reads it below.
    if (!activity) return {L("%1 : pas encore depuis l'ouverture de Tavolin").arg(title), symbol, Tone::secondary};
    if (!activity->end) return {L("%1 : en cours…").arg(title), symbol, Tone::blue};
    const QString time = timeText(*activity->end);
    if (activity->succeeded) return {L("%1 : réussi à %2").arg(title, time), symbol, Tone::green};
    const QString reason = activity->error.value_or(L("erreur inconnue"));
    // Passing all the values to one arg call fills the markers in a single pass, so a "%1" inside
    // the error text stays as it is.
    return {L("%1 : échec à %2 — %3").arg(title, time, reason), symbol, Tone::red};
}

// Fills the time and the local counts first, then returns early with a purely local headline when
// no service exists. Otherwise the chain goes from what blocks a comparison (account, read error)
// to what the comparison found.
Result result(const SyncMonitor::Check& check, bool mirroringStarted, bool serviceExists)
{
    Result result;
    result.checkedAt = L("Vérifié à %1.").arg(timeText(check.date));
    // An error with an account available is worded below as a failure to read the service, so the
    // local counts are still shown. An error without an account means the count itself failed.
    const bool counted = !check.error || check.accountAvailable;
    if (counted) result.localCounts = localCountsText(check.local);
    const QString cloud = QString::number(check.cloudTotal());
    if (!serviceExists) {
        // Nothing to compare with: the count of this computer is the whole answer.
        if (check.error) {
            result.headline = {L("Les données n'ont pas pu être comptées : %1").arg(*check.error), QStringLiteral("exclamationmark.triangle.fill"), Tone::red};
            // Needed when the check failed while reporting an account available: the counts were
            // then filled in above, and would contradict this headline.
            result.localCounts.reset();
        } else {
            const qint64 total = check.localTotal();
            const QString text = total == 1 ? L("1 élément enregistré sur cet ordinateur.") : L("%1 éléments enregistrés sur cet ordinateur.").arg(total);
            result.headline = {text, QStringLiteral("checkmark.seal.fill"), Tone::green};
        }
        return result;
    }
    // Tested before the plain error case, because the same error field means a failed local count
    // here and an unreadable service in the next branch.
    if (!check.accountAvailable) {
        if (check.error) {
            result.headline = {L("Les données n'ont pas pu être comptées : %1").arg(*check.error), QStringLiteral("exclamationmark.triangle.fill"), Tone::red};
            result.localCounts.reset();
        } else {
            result.headline = {check.account, QStringLiteral("person.crop.circle.badge.exclamationmark"), Tone::orange};
        }
    } else if (check.error) {
        result.headline = {L("Le service de synchronisation n'a pas pu être lu : %1").arg(*check.error), QStringLiteral("exclamationmark.icloud.fill"), Tone::red};
    } else if (check.cloudTotal() == 0) {
        result.headline = {L("Le service de synchronisation ne contient encore aucune donnée de Tavolin. Ouvrez Tavolin sur l'appareil qui a vos données, synchronisation activée, et laissez-le ouvert une minute : il les envoie."), QStringLiteral("icloud.slash"), Tone::orange};
    } else if (!mirroringStarted) {
        // Comes after the test for an empty service: with 0 records there, switching
        // synchronisation on here would bring nothing, so the user is sent to the other device
        // first.
        result.headline = {L("Le service de synchronisation contient %1 éléments, mais la synchronisation est coupée sur cet appareil : activez-la ci-dessus, puis fermez et rouvrez Tavolin.").arg(cloud), QStringLiteral("icloud.slash"), Tone::orange};
    } else if (const QList<SyncMonitor::Row> rows = check.rows(); !rows.isEmpty()) {
        // The only case that sets an advice.
        result.headline = {L("Le service de synchronisation contient %1 éléments ; il en manque encore ici : %2.").arg(cloud, missingText(rows)), QStringLiteral("icloud.and.arrow.down.fill"), Tone::blue};
        result.advice = L("La réception se fait seule, Tavolin ouvert. Si rien n'arrive en quelques minutes, quittez Tavolin (Ctrl+Q) puis rouvrez-le : elle reprend à l'ouverture. Vérifiez aussi la connexion à Internet.");
    } else {
        // Both totals are printed because nothing here requires them to be equal; this case only
        // means that no row came back as missing.
        result.headline = {L("Tout est là : %1 éléments dans le service de synchronisation, %2 sur cet appareil.").arg(cloud, QString::number(check.localTotal())), QStringLiteral("checkmark.icloud.fill"), Tone::green};
    }
    return result;
}

// Adds the counts up by entity kind, so the order of the text does not depend on the alphabetical
// order of the map's keys. Record types that cannot be mapped are left out.
QString localCountsText(const QMap<QString, qint64>& counts)
{
    // The braces start every count at zero. The kinds serve as indexes, so their values must run
    // from 0 to entityKindCount - 1.
    std::array<qint64, entityKindCount> byEntity{};
    qint64 companies = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        const std::optional<EntityKind> entity = entityOfRecordType(it.key());
        if (!entity) continue;
        // Added rather than assigned: two record types of the same kind, with 4 and 3 records,
        // give 7.
        byEntity[int(*entity)] += it.value();
        if (*entity == EntityKind::company) companies += it.value();
    }
    QString text = CountText::joined(byEntity);
    // The joined text can be empty although a company profile was counted; the separate tally then
    // names the profile instead of claiming there are no data.
    if (text.isEmpty()) return companies > 0 ? CountText::summary(companies, CountText::Kind::company) : L("aucune donnée");
    return text;
}
// clang-format on

} // namespace tavolin::DataCheckReport
