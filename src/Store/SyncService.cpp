/*
 * Turns what a sync backend reports into state the interface can show, and compares the records
 * held locally with those in the cloud. Backend events reach `handleEvent`, which keeps the latest
 * activity of each kind. `runCheck` counts the local store, then asks the backend for its account
 * and its counts, and stores the outcome as one `Check`. The table in `recordTypes` ties these
 * parts together: both sides of the comparison are keyed by its record type names. `changed` tells
 * listeners to read the monitor's state again.
 */
#include "Store/SyncService.h"

#include "Foundation/Localization.h"
#include "Foundation/Try.h"
#include "Model/Attachment.h"
#include "Model/BankAccountProfile.h"
#include "Model/BankTransaction.h"
#include "Model/Brand.h"
#include "Model/CatalogItem.h"
#include "Model/Client.h"
#include "Model/Company.h"
#include "Model/Contact.h"
#include "Model/ContactNote.h"
#include "Model/Document.h"
#include "Model/Expense.h"
#include "Model/FixedAsset.h"
#include "Model/InfoField.h"
#include "Model/Memo.h"
#include "Model/Payment.h"
#include "Model/RecurringExpense.h"
#include "Model/RecurringInvoice.h"
#include "Model/ServiceLink.h"
#include "Model/TaskItem.h"
#include "Model/TimeEntry.h"
#include "Store/StoreContext.h"

#include <QDateTime>

namespace tavolin {

// A reason is given on every call, so `SyncMonitor::hasService` is false with this backend.
std::optional<QString> LocalOnlySyncBackend::unavailableReason() const
{
    return L("aucun service de synchronisation n'est disponible sur cet ordinateur");
}

QString LocalOnlySyncBackend::accountText(int) const
{
    return L("Pas de synchronisation ici : les données restent sur cet ordinateur.");
}

QString syncErrorText(const SyncFailure& failure)
{
    // Outside the cloud service a code means little without its domain, so both are shown, as in
    // "text (domain 5)".
    if (!failure.isCloudError)
        return QStringLiteral("%1 (%2 %3)").arg(failure.description, failure.domain).arg(failure.code);
    // A partial failure with code 2 whose first item failed with code 26 reads as "item text
    // (26)". Without item errors it falls through to its own description and code.
    if (failure.code == SyncFailure::partialFailure && !failure.itemErrors.isEmpty())
        return syncErrorText(failure.itemErrors.first());
    return QStringLiteral("%1 (%2)").arg(failure.description).arg(failure.code);
}

SyncMonitor::SyncMonitor(SyncBackend& backend, QObject* parent)
    : QObject(parent)
    , m_backend(backend)
{ }

SyncMonitor& SyncMonitor::shared()
{
    // Declared before the monitor, which keeps a reference to it: statics are destroyed in reverse
    // order, so the backend outlives the monitor.
    static LocalOnlySyncBackend backend;
    static SyncMonitor monitor(backend);
    return monitor;
}

void SyncMonitor::start()
{
    m_started = true;
}

const QList<std::pair<QString, QString>>& SyncMonitor::recordTypes()
{
    // The entity names must equal those `Schema::entityName` gives, since `localRecordCounts`
    // looks its counts up by them. A new type needs an entry here and a `countInto` line there.
    static const QList<std::pair<QString, QString>> types = [] {
        QList<std::pair<QString, QString>> list;
        for (const char* entity : {"Company", "Document", "Client", "Payment", "Expense", "Attachment",
                 "BankTransaction", "CatalogItem", "Brand", "TimeEntry", "RecurringInvoice",
                 "RecurringExpense", "Contact", "ContactNote", "TaskItem", "Memo", "ServiceLink", "InfoField",
                 "FixedAsset", "BankAccountProfile"})
            list.append({QStringLiteral("CD_") + QLatin1StringView(entity), QString::fromLatin1(entity)});
        return list;
    }();
    return types;
}

QList<SyncMonitor::Row> SyncMonitor::Check::rows() const
{
    QList<Row> result;
    for (const auto& [type, entity] : recordTypes()) {
        // With 12 records in the cloud and 9 here the row says 3 missing; with 9 there and 12 here
        // there is no row. Without cloud counts the difference cannot rise above zero, so the list
        // is empty.
        const qint64 difference = (cloud ? cloud->value(type) : 0) - local.value(type);
        if (difference > 0) result.append({type, entity, difference});
    }
    return result;
}

qint64 SyncMonitor::Check::cloudTotal() const
{
    qint64 total = 0;
    // Zero also stands for counts that were not obtained; `cloud` itself tells that from an empty
    // cloud.
    if (!cloud) return 0;
    for (const auto& [type, entity] : recordTypes())
        total += cloud->value(type);
    return total;
}

qint64 SyncMonitor::Check::localTotal() const
{
    qint64 total = 0;
    for (qint64 count : local)
        total += count;
    return total;
}

void SyncMonitor::handleEvent(const SyncEvent& event)
{
    Activity activity{event.start, event.end, event.succeeded,
        event.error ? std::optional<QString>(syncErrorText(*event.error)) : std::nullopt};
    std::optional<Activity>* slot = nullptr;
    switch (event.type) {
    case SyncEvent::setup:
        slot = &m_setup;
        break;
    case SyncEvent::import:
        slot = &m_lastImport;
        break;
    case SyncEvent::exportation:
        slot = &m_lastExport;
        break;
    default:
        // An event of an unknown type changes nothing and sends no signal.
        return;
    }
    // The same event reported twice signals only once.
    if (*slot == activity) return;
    *slot = activity;
    Q_EMIT changed();
}

bool SyncMonitor::initialImportSettled() const
{
    // Only the end of the import matters here: one that ended in an error counts as settled too.
    if (m_lastImport && m_lastImport->end) return true;
    return m_setup && !m_setup->succeeded;
}

void SyncMonitor::runCheck(StoreContext& context)
{
    m_checking = true;
    // Signalled before the counting so that listeners can show the check as running; `m_check`
    // still holds the previous result until the new one is complete.
    Q_EMIT changed();
    Check result;
    const auto local = localRecordCounts(context);
    if (local) result.local = *local;
    const auto status = m_backend.accountStatus();
    // A local read error comes first, whatever the account status: without local counts there is
    // nothing to compare.
    if (!local) {
        result.error = message(local.error());
    } else if (!status) {
        result.accountAvailable = true;
        result.error = syncErrorText(status.error());
    } else if (*status == int(AccountStatus::available)) {
        result.accountAvailable = true;
        const auto counts = m_backend.cloudRecordCounts();
        if (counts) {
            result.account = m_backend.accountText(*status);
            result.cloud = *counts;
        } else if (counts.error().zoneGone()) {
            // The application's zone is gone: the cloud holds nothing of it, which is no failure.
            result.account = m_backend.accountText(*status);
            // An empty map, not an absent one: the cloud was asked and its total is a known zero.
            result.cloud = QMap<QString, qint64>{};
        } else {
            result.error = syncErrorText(counts.error());
        }
    } else {
        // `cloud` stays absent on this path, which is the one the local-only backend takes with
        // its `noAccount` status.
        result.account = m_backend.accountText(*status);
    }
    result.date = Instant::fromDateTime(QDateTime::currentDateTimeUtc());
    // The result and the flag are both set before the signal, so that a slot called directly sees
    // the finished check.
    m_check = result;
    m_checking = false;
    Q_EMIT changed();
}

namespace {

template <typename T>
std::expected<void, StoreError> countInto(QHash<QString, qint64>& counts, StoreContext& context)
{
    const auto count = context.countChecked<T>();
    if (!count) return std::unexpected(count.error());
    // Keyed by entity name, such as "Document"; the caller translates it to the record type.
    counts.insert(Schema::entityName(T::staticKind), *count);
    return {};
}

} // namespace

std::expected<QMap<QString, qint64>, StoreError> localRecordCounts(StoreContext& context)
{
    QHash<QString, qint64> counts;
    TRY_CHECK(countInto<Company>(counts, context));
    TRY_CHECK(countInto<Document>(counts, context));
    TRY_CHECK(countInto<Client>(counts, context));
    TRY_CHECK(countInto<Payment>(counts, context));
    TRY_CHECK(countInto<Expense>(counts, context));
    TRY_CHECK(countInto<Attachment>(counts, context));
    TRY_CHECK(countInto<BankTransaction>(counts, context));
    TRY_CHECK(countInto<CatalogItem>(counts, context));
    TRY_CHECK(countInto<Brand>(counts, context));
    TRY_CHECK(countInto<TimeEntry>(counts, context));
    TRY_CHECK(countInto<RecurringInvoice>(counts, context));
    TRY_CHECK(countInto<RecurringExpense>(counts, context));
    TRY_CHECK(countInto<Contact>(counts, context));
    TRY_CHECK(countInto<ContactNote>(counts, context));
    TRY_CHECK(countInto<TaskItem>(counts, context));
    TRY_CHECK(countInto<Memo>(counts, context));
    TRY_CHECK(countInto<ServiceLink>(counts, context));
    TRY_CHECK(countInto<InfoField>(counts, context));
    TRY_CHECK(countInto<FixedAsset>(counts, context));
    TRY_CHECK(countInto<BankAccountProfile>(counts, context));
    QMap<QString, qint64> result;
    // Here "Document" becomes "CD_Document". An entity left uncounted above would read as 0 and
    // make its cloud records look missing.
    for (const auto& [type, entity] : SyncMonitor::recordTypes())
        result.insert(type, counts.value(entity));
    return result;
}

} // namespace tavolin
