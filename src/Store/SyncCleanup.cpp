#include "Store/SyncCleanup.h"

#include "Foundation/SettingKeys.h"
#include "Model/Attachment.h"
#include "Model/BankAccountProfile.h"
#include "Model/BankTransaction.h"
#include "Model/Brand.h"
#include "Model/CatalogItem.h"
#include "Model/Client.h"
#include "Model/Company.h"
#include "Model/CompanyRules.h"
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
#include "Model/Schema.h"
#include "Model/ServiceLink.h"
#include "Model/TaskItem.h"
#include "Model/TimeEntry.h"
#include "Store/StoreContext.h"
#include "Store/StoredRows.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>
#include <functional>

namespace tavolin {

namespace SyncCleanup {

namespace {

bool isRestored(const RestoredRows& restored, const Entity& record)
{
    return restored.contains(record.entityKind(), record.persistentID().pk);
}

// The pairs (duplicate, kept) among records of one type with their `id`s: in each group of one `id`, the
// first record the restore did not insert stays, and every record it did insert goes. Out of a template, so
// that the grouping is compiled once for every type.
QList<std::pair<Entity*, Entity*>> restoredDuplicatePairs(
    const QList<std::pair<Entity*, QUuid>>& records, const RestoredRows& restored)
{
    QHash<QUuid, QList<Entity*>> groups;
    QList<QUuid> order;
    for (const auto& [record, id] : records) {
        auto& group = groups[id];
        if (group.isEmpty()) order.append(id);
        group.append(record);
    }
    QList<std::pair<Entity*, Entity*>> pairs;
    for (const QUuid& id : order) {
        const QList<Entity*>& group = groups.value(id);
        Entity* kept = nullptr;
        for (Entity* record : group) {
            if (!isRestored(restored, *record)) {
                kept = record;
                break;
            }
        }
        if (!kept) continue;
        for (Entity* record : group) {
            if (isRestored(restored, *record)) pairs.append(std::make_pair(record, kept));
        }
    }
    return pairs;
}

template <typename T>
void mergeType(StoreContext& context, const RestoredRows& restored, QList<PersistentIdentifier>& removed,
    const std::function<void(T&, T&)>& move = {})
{
    QList<std::pair<Entity*, QUuid>> records;
    for (T* record : context.fetch<T>())
        records.append({record, record->id()});
    for (auto [duplicate, kept] : restoredDuplicatePairs(records, restored)) {
        if (move) move(static_cast<T&>(*duplicate), static_cast<T&>(*kept));
        removed.append(duplicate->persistentID());
        context.remove(duplicate);
    }
}

// The restored records removed; the list of restored records forgets them once the removal is saved.
QList<PersistentIdentifier> mergeRestoredDuplicates(StoreContext& context, const RestoredRows& restored)
{
    QList<PersistentIdentifier> removed;
    if (restored.isEmpty()) return removed;

    // In this order, so that documents already point to the kept client when duplicate documents go, and so
    // on.
    mergeType<Client>(context, restored, removed, [](Client& duplicate, Client& kept) {
        for (Document* document : duplicate.documents())
            document->setClient(&kept);
        for (RecurringInvoice* invoice : duplicate.recurringInvoices())
            invoice->setClient(&kept);
    });
    mergeType<Document>(context, restored, removed, [](Document& duplicate, Document& kept) {
        for (Payment* payment : duplicate.payments())
            payment->setDocument(&kept);
    });
    mergeType<Payment>(context, restored, removed, [](Payment& duplicate, Payment& kept) {
        for (BankTransaction* transaction : duplicate.bankTransactions())
            transaction->setPayment(&kept);
    });
    mergeType<Expense>(context, restored, removed, [](Expense& duplicate, Expense& kept) {
        for (BankTransaction* transaction : duplicate.bankTransactions())
            transaction->setExpense(&kept);
    });
    mergeType<Contact>(context, restored, removed, [](Contact& duplicate, Contact& kept) {
        for (ContactNote* note : duplicate.notes())
            note->setContact(&kept);
    });
    mergeType<BankTransaction>(context, restored, removed);
    mergeType<RecurringInvoice>(context, restored, removed);
    mergeType<ContactNote>(context, restored, removed);
    mergeType<CatalogItem>(context, restored, removed);
    mergeType<RecurringExpense>(context, restored, removed);
    mergeType<Brand>(context, restored, removed);
    mergeType<TimeEntry>(context, restored, removed);
    mergeType<Memo>(context, restored, removed);
    mergeType<TaskItem>(context, restored, removed);
    mergeType<ServiceLink>(context, restored, removed);
    mergeType<InfoField>(context, restored, removed);
    mergeType<Attachment>(context, restored, removed);
    mergeType<FixedAsset>(context, restored, removed);
    mergeType<BankAccountProfile>(context, restored, removed);

    // Companies have no `id`: a restored one goes when one that was already there has its creation instant.
    const QList<Company*> companies = context.fetch<Company>();
    QHash<double, Company*> keptByDate;
    for (Company* company : companies) {
        if (!isRestored(restored, *company))
            keptByDate.insert(company->createdAt().secondsSinceReference, company);
    }
    for (Company* company : companies) {
        if (!isRestored(restored, *company)) continue;
        Company* kept = keptByDate.value(company->createdAt().secondsSinceReference);
        if (!kept || !mergeCompany(*kept, *company)) continue;
        removed.append(company->persistentID());
        context.remove(company);
    }
    return removed;
}

int removeSurplusCompanies(StoreContext& context)
{
    const QList<Company*> companies = context.fetch<Company>();
    if (companies.size() < 2) return 0;
    auto score = [](const Company* company) {
        return std::make_tuple(identificationComplete(*company), !company->name().isEmpty(),
            -company->createdAt().secondsSinceReference);
    };
    Company* best = companies.first();
    for (Company* company : companies) {
        if (score(company) > score(best)) best = company;
    }
    int count = 0;
    for (Company* company : companies) {
        if (score(company) >= score(best) || !mergeCompany(*best, *company)) continue;
        context.remove(company);
        ++count;
    }
    return count;
}

// The records that repeat the text of an older one (of another `id`).
template <typename T>
QList<Entity*> textDuplicates(StoreContext& context, const std::function<QString(const T&)>& key)
{
    QHash<QString, QUuid> seen;
    QList<Entity*> repeated;
    for (T* record : context.fetch<T>({}, ascending(&T::createdAt))) {
        // Canonically equivalent texts are the same key; nothing else is folded.
        const QString text = key(*record).normalized(QString::NormalizationForm_C);
        const auto found = seen.constFind(text);
        if (found == seen.cend())
            seen.insert(text, record->id());
        else if (*found != record->id())
            repeated.append(record);
    }
    return repeated;
}

QList<Entity*> repeatedLinks(StoreContext& context)
{
    return textDuplicates<ServiceLink>(
        context, [](const ServiceLink& link) -> QString { return link.name() + u'|' + link.url(); });
}

QList<Entity*> repeatedFields(StoreContext& context)
{
    return textDuplicates<InfoField>(context, [](const InfoField& field) -> QString {
        return field.group() + u'|' + field.label() + u'|' + field.value();
    });
}

int removeAll(StoreContext& context, const QList<Entity*>& records)
{
    for (Entity* record : records)
        context.remove(record);
    return int(records.size());
}

// Whether there may be anything to remove, told from the small classes alone: without restored twins,
// several company profiles or a repeated link or field, nothing goes, and the large classes (documents,
// payments, expenses) need not be read, which would hold the window for a long moment at each start.
bool mayFindDuplicates(StoreContext& context, bool restoredTwins)
{
    return restoredTwins || context.count<Company>() > 1 || !repeatedLinks(context).isEmpty()
        || !repeatedFields(context).isEmpty();
}

std::expected<int, StoreError> clean(StoreContext& context, const RestoredRows& restored, bool restoredTwins)
{
    if (!mayFindDuplicates(context, restoredTwins)) return 0;
    // Records that could not be read cannot be moved to the record kept: a duplicate deleted then would
    // leave them pointing nowhere.
    for (int kind = 0; kind < entityKindCount; ++kind) {
        if (!context.readable(EntityKind(kind))) return 0;
    }
    // A failed save takes every removal back: nothing is left half-done for a later save.
    StoreContext::ChangeScope scope(context);
    const QList<PersistentIdentifier> restoredRemoved = mergeRestoredDuplicates(context, restored);
    int count = int(restoredRemoved.size());
    count += removeSurplusCompanies(context);
    count += removeAll(context, repeatedLinks(context));
    count += removeAll(context, repeatedFields(context));
    if (count == 0) return 0;
    if (const auto saved = context.save(); !saved) return std::unexpected(saved.error());
    // Rows deleted never come back under their ids: a list that still names them (this write failed, or
    // a crash came first) finds nothing more of them.
    if (!restoredRemoved.isEmpty()) (void)context.setRestoredRows(restored.without(restoredRemoved));
    return count;
}

// An older release's list, as the settings hold it; absent or unreadable reads as empty.
QList<PersistentIdentifier> settingsList(const QVariant& stored)
{
    const QJsonDocument document = QJsonDocument::fromJson(
        stored.typeId() == QMetaType::QByteArray ? stored.toByteArray() : stored.toString().toUtf8());
    QList<PersistentIdentifier> identifiers;
    for (const QJsonValue& value : document.array()) {
        if (const auto identifier = PersistentIdentifier::fromJson(value)) identifiers.append(*identifier);
    }
    return identifiers;
}

} // namespace

RestoredRows restoredRows(StoreContext& context, UserDefaults& defaults)
{
    if (const QVariant stored = defaults.value(SettingKeys::restoredObjectIDs); stored.isValid()) {
        const RestoredRows moved = RestoredRows::of(settingsList(stored));
        // Out of the settings only once the store holds it; until then it is read from there again.
        if (!context.setRestoredRows(moved)) return moved;
        defaults.remove(SettingKeys::restoredObjectIDs);
    }
    return context.restoredRows().value_or(RestoredRows());
}

void forgetSettingsList(UserDefaults& defaults)
{
    if (defaults.contains(SettingKeys::restoredObjectIDs)) defaults.remove(SettingKeys::restoredObjectIDs);
}

bool identificationComplete(const Company& company)
{
    return missingIdentification(company).isEmpty();
}

bool mergeCompany(Company& kept, const Company& duplicate)
{
    const auto keptClosures = kept.closuresChecked();
    const auto duplicateClosures = duplicate.closuresChecked();
    const auto keptOverrides = kept.accountOverridesChecked();
    const auto duplicateOverrides = duplicate.accountOverridesChecked();
    const auto keptTexts = kept.languageTextsChecked();
    const auto duplicateTexts = duplicate.languageTextsChecked();
    // What cannot be read cannot be merged: both records stay, and nothing is lost.
    if (!keptClosures || !duplicateClosures || !keptOverrides || !duplicateOverrides || !keptTexts
        || !duplicateTexts)
        return false;

    QList<PeriodClosure> closures = *keptClosures;
    for (const PeriodClosure& closure : *duplicateClosures) {
        if (!closures.contains(closure)) closures.append(closure);
    }
    std::stable_sort(closures.begin(), closures.end(),
        [](const PeriodClosure& a, const PeriodClosure& b) { return a.closedAt < b.closedAt; });
    if (closures != *keptClosures) kept.setClosures(closures);

    QList<AccountOverride> overrides = *keptOverrides;
    for (const AccountOverride& entry : *duplicateOverrides) {
        const bool known = std::any_of(overrides.cbegin(), overrides.cend(),
            [&](const AccountOverride& existing) { return existing.key == entry.key; });
        if (!known) overrides.append(entry);
    }
    if (overrides != *keptOverrides) kept.setAccountOverrides(overrides);

    QList<CompanyLanguageTexts> texts = *keptTexts;
    for (const CompanyLanguageTexts& entry : *duplicateTexts) {
        const bool known
            = std::any_of(texts.cbegin(), texts.cend(), [&](const CompanyLanguageTexts& existing) {
                  return existing.languageCode == entry.languageCode;
              });
        if (!known) texts.append(entry);
    }
    if (texts != *keptTexts) kept.setLanguageTexts(texts);
    return true;
}

std::expected<int, StoreError> run(StoreContext& context, UserDefaults& defaults)
{
    const RestoredRows restored = restoredRows(context, defaults);
    return clean(context, restored, !restored.isEmpty());
}

std::expected<int, StoreError> runWithoutRestoredTwins(StoreContext& context, UserDefaults& defaults)
{
    return clean(context, restoredRows(context, defaults), false);
}

bool restoredTwinsStored(const QString& storePath, const RestoredRows& restored)
{
    // A class without restored rows has no restored twin.
    if (restored.isEmpty()) return false;
    StoreReader reader(storePath);
    if (!reader.isOpen()) return true;
    reader.begin();
    for (const EntityKind kind : restored.kinds()) {
        // Companies have no `id`: several of them are looked at by the clean-up itself.
        if (kind == EntityKind::company) continue;
        const QByteArray table = Schema::entityName(kind).toLatin1();
        const QByteArray sql = "SELECT pk, id FROM \"" + table + "\" WHERE id IN (SELECT id FROM \"" + table
            + "\" GROUP BY id HAVING count(*) > 1)";
        StoredRows rows(reader, sql.constData());
        if (!rows.valid()) return true;
        // Per `id` shared by several rows: whether a restored one and one that was there are among them.
        QHash<QUuid, std::pair<bool, bool>> sharing;
        while (rows.next()) {
            auto& [hasRestored, hasOther] = sharing[rows.uuid(1)];
            (restored.contains(kind, rows.integer(0)) ? hasRestored : hasOther) = true;
            if (hasRestored && hasOther) return true;
        }
        if (rows.failed()) return true;
    }
    return false;
}

} // namespace SyncCleanup

} // namespace tavolin
