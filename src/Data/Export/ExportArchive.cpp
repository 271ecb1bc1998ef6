/*
 * Turns the store's records into one JSON object and that object into the bytes of the data file.
 * readCollections fetches the lists that writeExport also walks for PDFs, pictures and receipts;
 * archive takes those, fetches the remaining classes itself, and passes each list through records
 * with one builder function per class. The receipt names in ExportCollections must be filled
 * between these two calls, or expenses are written with their stored names. Reading the objects
 * needs the store's thread, while encodeArchive works on the finished JSON alone and so can run on
 * a worker.
 */
#include "Data/Export/ExportArchive.h"

#include "Accounting/Bank/BankAccounts.h"
#include "Documents/Engine/DocumentState.h"
#include "Foundation/Coding.h"
#include "Foundation/ReceiptVAT.h"
#include "Model/BankAccountProfile.h"
#include "Model/BankTransaction.h"
#include "Model/Client.h"
#include "Model/Company.h"
#include "Model/CompanyRules.h"
#include "Model/Contact.h"
#include "Model/ContactNote.h"
#include "Model/Document.h"
#include "Model/DocumentRules.h"
#include "Model/Expense.h"
#include "Model/FixedAsset.h"
#include "Model/InfoField.h"
#include "Model/Memo.h"
#include "Model/Payment.h"
#include "Model/ServiceLink.h"
#include "Model/TaskItem.h"
#include "Store/StoreContext.h"

#include <QCollator>
#include <QJsonArray>
#include <QJsonDocument>
#include <algorithm>
#include <cmath>

namespace tavolin::ExportService {

namespace {

// Lines "A" and "B" give "A, B"; a snapshot without address lines gives an empty string, so the
// key that holds it is still written.
QString addressText(const PartySnapshot& snapshot)
{
    return snapshot.addressLines.join(QStringLiteral(", "));
}

// Without a date the key is left out, not written as null, so a reader has to test for its
// presence.
void insertDate(QJsonObject& object, const QString& key, const std::optional<Instant>& date)
{
    if (date) object.insert(key, isoDateTime(*date));
}

// Only a missing value leaves the key out: a text that is present but empty is still written as
// "".
void insertText(QJsonObject& object, const QString& key, const std::optional<QString>& text)
{
    if (text) object.insert(key, *text);
}

// Names in the order a file browser shows them: case ignored, digit runs compared by value.
template <typename T> void sortByName(QList<T*>& list)
{
    // The locale is fixed, so the order does not follow the language of the system the export runs
    // on.
    QCollator collator(QLocale(QLocale::French, QLocale::France));
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    collator.setNumericMode(true);
    // Each name's sort key is computed once here, as collating the names afresh in every
    // comparison would cost far more on a long list.
    std::vector<std::pair<QCollatorSortKey, T*>> keyed;
    keyed.reserve(size_t(list.size()));
    for (T* item : list)
        keyed.emplace_back(collator.sortKey(item->name()), item);
    // Stable, so that items whose names compare equal, such as "Durand" and "durand", keep the
    // order they were fetched in. With the numeric mode, "Client 2" comes before "Client 10".
    std::stable_sort(keyed.begin(), keyed.end(),
        [](const auto& a, const auto& b) { return a.first.compare(b.first) < 0; });
    // Clearing drops only the pointers; the objects stay alive and are put back from the keyed
    // pairs in their new order.
    list.clear();
    for (const auto& [key, item] : keyed)
        list.append(item);
}

// Single values come from the rules' functions where one exists (name, category, period, legal
// form), so the file shows what they conclude and not a raw field. Any period other than monthly
// is written as "quarterly".
QJsonObject companyRecord(const Company& company)
{
    return QJsonObject{
        {QStringLiteral("name"), legalName(company)},
        {QStringLiteral("siren"), company.siren()},
        {QStringLiteral("siret"), company.siret()},
        {QStringLiteral("apeCode"), company.apeCode()},
        {QStringLiteral("address"), addressText(snapshot(company))},
        {QStringLiteral("email"), company.email()},
        {QStringLiteral("category"), rawValue(activityCategory(company))},
        {QStringLiteral("period"),
            declarationPeriod(company) == DeclarationPeriod::monthly ? QStringLiteral("monthly")
                                                                     : QStringLiteral("quarterly")},
        {QStringLiteral("activityStart"), isoDateTime(company.activityStart())},
        {QStringLiteral("legalForm"), rawValue(legalForm(company))},
        {QStringLiteral("shareCapitalCents"), company.shareCapitalCents()},
    };
}

QJsonObject clientRecord(const Client& client)
{
    QJsonObject object{
        {QStringLiteral("id"), Coding::uuidText(client.id())},
        {QStringLiteral("name"), client.name()},
        {QStringLiteral("siren"), client.siren()},
        {QStringLiteral("address"), addressText(snapshot(client))},
        {QStringLiteral("email"), client.email()},
        {QStringLiteral("phone"), client.phone()},
        {QStringLiteral("isCompany"), client.isCompany()},
        {QStringLiteral("isArchived"), client.isArchived()},
    };
    // The path is relative to the export's folder and built by the same function and folder name
    // that writeImages uses for the file itself, so the two agree. A client without a photo has no
    // "photo" key.
    insertText(object, QStringLiteral("photo"), clientPhotoPath(client, QString::fromUtf8(photosFolderName)));
    return object;
}

// Takes every document, with or without a number. Those without one have no "number" key, and
// ExportWorkers renders no PDF for them.
QJsonObject documentRecord(const Document& document)
{
    // A total that overflows cannot be stored; it reads as 0 rather than failing the whole export.
    const MoneyResult total = totalCents(document);
    QJsonObject object{
        {QStringLiteral("id"), Coding::uuidText(document.id())},
        {QStringLiteral("kind"), document.kindRaw()},
        {QStringLiteral("status"), document.statusRaw()},
        {QStringLiteral("issueDate"), isoDateTime(document.issueDate())},
        {QStringLiteral("dueDate"), isoDateTime(document.dueDate())},
        {QStringLiteral("title"), document.title()},
        {QStringLiteral("lines"), DocumentLine::toJson(document.lines())},
        {QStringLiteral("totalCents"), total ? *total : 0},
        {QStringLiteral("notes"), document.notes()},
    };
    insertText(object, QStringLiteral("number"), document.number());
    // The party stored with the document wins; the linked client is read only when none is stored.
    // With neither, the "client" key is absent.
    std::optional<PartySnapshot> client = document.clientSnapshot();
    if (!client && document.client()) client = snapshot(*document.client());
    if (client) object.insert(QStringLiteral("client"), client->toJson());
    // Written in the same form as each document's "id", so that a reader can match the two as
    // plain text.
    if (const auto source = document.sourceID())
        object.insert(QStringLiteral("sourceID"), Coding::uuidText(*source));
    return object;
}

QJsonObject paymentRecord(const Payment& payment)
{
    QJsonObject object{
        {QStringLiteral("id"), Coding::uuidText(payment.id())},
        {QStringLiteral("date"), isoDateTime(payment.date())},
        {QStringLiteral("amountCents"), payment.amountCents()},
        {QStringLiteral("method"), payment.methodRaw()},
        {QStringLiteral("label"), payment.label()},
        {QStringLiteral("payer"), payment.payerName()},
        {QStringLiteral("reference"), payment.reference()},
    };
    // The invoice is named by its number, not its ID; a payment linked to a document that has no
    // number yet gets no "invoiceNumber".
    if (const Document* document = payment.document())
        insertText(object, QStringLiteral("invoiceNumber"), document->number());
    // A receipt without invoice: its rate and the VAT it holds, where its rate is known.
    if (const auto rate = payment.vatRateBP(); rate && !payment.document()) {
        // The rate goes in before the VAT is worked out: if that calculation fails, the record
        // keeps "vatRateBP" and merely lacks "vatCents", and the export goes on.
        object.insert(QStringLiteral("vatRateBP"), *rate);
        if (const MoneyResult vat = ReceiptVAT::total(payment.amountCents(), rate, payment.vatCents()))
            object.insert(QStringLiteral("vatCents"), *vat);
    }
    return object;
}

// receiptFiles maps a stored name to the name given in the receipts folder. With an entry from
// "a.pdf" to "b.pdf" the record says "b.pdf"; without an entry it says "a.pdf", which is also how
// a receipt that is gone stays named.
QJsonObject expenseRecord(const Expense& expense, const QHash<QString, QString>& receiptFiles)
{
    QJsonObject object{
        {QStringLiteral("id"), Coding::uuidText(expense.id())},
        {QStringLiteral("date"), isoDateTime(expense.date())},
        {QStringLiteral("supplier"), expense.supplier()},
        {QStringLiteral("label"), expense.label()},
        {QStringLiteral("category"), expense.categoryRaw()},
        {QStringLiteral("amountCents"), expense.amountCents()},
        {QStringLiteral("vatCents"), expense.vatCents()},
        {QStringLiteral("professionalShareBP"), expense.professionalShareBP()},
        {QStringLiteral("isUnpaid"), expense.isUnpaid()},
        {QStringLiteral("reference"), expense.reference()},
    };
    // The receipt's file in the export where there is one, else the name as stored.
    if (const auto stored = expense.attachmentFileName())
        object.insert(QStringLiteral("attachment"), receiptFiles.value(*stored, *stored));
    insertDate(object, QStringLiteral("dueDate"), expense.dueDate());
    insertDate(object, QStringLiteral("paidDate"), expense.paidDate());
    return object;
}

// "linked" is true when the movement has a payment or an expense, but the record does not say
// which one.
QJsonObject bankRecord(const BankTransaction& movement)
{
    return QJsonObject{
        {QStringLiteral("date"), isoDateTime(movement.date())},
        {QStringLiteral("account"), movement.account()},
        {QStringLiteral("label"), movement.label()},
        {QStringLiteral("amountCents"), movement.amountCents()},
        {QStringLiteral("ignored"), movement.isIgnored()},
        {QStringLiteral("linked"), movement.payment() != nullptr || movement.expense() != nullptr},
    };
}

QJsonObject contactRecord(const Contact& contact)
{
    // Notes are nested in their contact, in the order sortedNotes gives; a contact without notes
    // gets an empty array.
    QJsonArray notes;
    for (const ContactNote* note : contact.sortedNotes())
        notes.append(QJsonObject{
            {QStringLiteral("date"), isoDateTime(note->date())},
            {QStringLiteral("kind"), note->kindRaw()},
            {QStringLiteral("text"), note->text()},
        });
    return QJsonObject{
        {QStringLiteral("name"), contact.name()},
        {QStringLiteral("organization"), contact.organization()},
        {QStringLiteral("role"), contact.role()},
        {QStringLiteral("category"), contact.category()},
        {QStringLiteral("phone"), contact.phone()},
        {QStringLiteral("mobile"), contact.mobile()},
        {QStringLiteral("email"), contact.email()},
        {QStringLiteral("website"), contact.website()},
        {QStringLiteral("address"), contact.address()},
        {QStringLiteral("summary"), contact.summary()},
        {QStringLiteral("notes"), notes},
    };
}

QJsonObject taskRecord(const TaskItem& task)
{
    QJsonObject object{
        {QStringLiteral("title"), task.title()},
        {QStringLiteral("details"), task.details()},
        {QStringLiteral("link"), task.link()},
        {QStringLiteral("isDone"), task.isDone()},
        {QStringLiteral("isImportant"), task.isImportant()},
    };
    insertDate(object, QStringLiteral("dueDate"), task.dueDate());
    return object;
}

// An asset still held has no "disposalDate", yet "disposalPriceCents" is written in either case,
// so it is the date's presence that tells of a disposal.
QJsonObject fixedAssetRecord(const FixedAsset& asset)
{
    QJsonObject object{
        {QStringLiteral("id"), Coding::uuidText(asset.id())},
        {QStringLiteral("label"), asset.label()},
        {QStringLiteral("kind"), asset.kindRaw()},
        {QStringLiteral("acquisitionDate"), isoDateTime(asset.acquisitionDate())},
        {QStringLiteral("inServiceDate"), isoDateTime(asset.inServiceDate())},
        {QStringLiteral("costCents"), asset.costCents()},
        {QStringLiteral("durationMonths"), asset.durationMonths()},
        {QStringLiteral("professionalShareBP"), asset.professionalShareBP()},
        {QStringLiteral("disposalPriceCents"), asset.disposalPriceCents()},
    };
    insertDate(object, QStringLiteral("disposalDate"), asset.disposalDate());
    // Same text form as the "id" of an expense record, which lets a reader join the two lists.
    if (const auto expense = asset.expenseID())
        object.insert(QStringLiteral("expenseID"), Coding::uuidText(*expense));
    return object;
}

QJsonObject bankAccountRecord(const BankAccountProfile& profile)
{
    QJsonObject object{
        {QStringLiteral("account"), profile.accountName()},
        {QStringLiteral("isCompanyAccount"), profile.isCompanyAccount()},
        {QStringLiteral("bank"), BankProfiles::bankDisplayName(profile)},
        {QStringLiteral("bankKey"), profile.bankKey()},
        {QStringLiteral("iban"), profile.iban()},
        {QStringLiteral("logoOrigin"), rawValue(BankProfiles::logoOrigin(profile))},
    };
    // Same rule as a client's photo: the key exists only with a logo, and names the path
    // writeImages writes it to.
    insertText(object, QStringLiteral("logo"), bankLogoPath(profile, QString::fromUtf8(logosFolderName)));
    return object;
}

// Builds one JSON array in the order of the list; an empty list gives an empty array. `make` may
// be a plain function or a lambda, and is called before this returns, so a lambda may capture by
// reference.
template <typename T, typename Make>
QJsonArray records(const QList<T*>& list, Make make, const std::function<void()>& afterEach)
{
    QJsonArray array;
    for (const T* item : list) {
        array.append(make(*item));
        // The callback is optional, and calling an empty std::function would throw. Its result is
        // not looked at: after a cancel the list is still read to its end, and writeExport checks
        // for the stop afterwards.
        if (afterEach) afterEach();
    }
    return array;
}

} // namespace

// The conversion to UTC is what makes Qt end the text with "Z".
QString isoDateTime(Instant instant)
{
    // Whole seconds, cut towards the past, so that a moment never reads as a later second.
    const double seconds = std::floor(instant.secondsSinceReference);
    // Floor and truncation differ before the reference moment: -0.5 becomes -1 here, where
    // truncation would give 0, a later second.
    return Instant{seconds}.toDateTime().toUTC().toString(Qt::ISODate);
}

// The lists hold plain pointers to the context's objects and own nothing. receiptFiles is left
// empty for the caller to fill.
ExportCollections readCollections(StoreContext& context)
{
    ExportCollections collections;
    const QList<Company*> companies = context.fetch<Company>();
    collections.company = companies.isEmpty() ? nullptr : companies.first();
    collections.documents = context.fetch<Document>({}, ascending(&Document::issueDate));
    collections.expenses = context.fetch<Expense>({}, ascending(&Expense::date));
    collections.bankAccounts
        = context.fetch<BankAccountProfile>({}, ascending(&BankAccountProfile::createdAt));
    // Fetched without an order, since the name order comes from the collator and not from the
    // store.
    collections.clients = context.fetch<Client>();
    sortByName(collections.clients);
    return collections;
}

// Has a value exactly when the client has photo data. writeImages relies on this: it dereferences
// the path without a test once it holds the bytes. The ID as file name keeps two clients of the
// same name apart.
std::optional<QString> clientPhotoPath(const Client& client, const QString& folder)
{
    if (!client.photoData()) return std::nullopt;
    return folder + u'/' + Coding::uuidText(client.id()) + QStringLiteral(".png");
}

// Keeps the same promise to writeImages as clientPhotoPath: a path whenever there is logo data.
std::optional<QString> bankLogoPath(const BankAccountProfile& profile, const QString& folder)
{
    if (!profile.logoData()) return std::nullopt;
    return folder + u'/' + Coding::uuidText(profile.id()) + QStringLiteral(".png");
}

// Without a company the "company" key is absent, while each list's key is present even when its
// list is empty. The order of the insertions does not show in the file, because QJsonObject keeps
// its keys sorted; the order inside each array does.
QJsonObject archive(StoreContext& context, const ExportCollections& collections, Instant exportedAt,
    const std::function<void()>& afterEach)
{
    QJsonObject object;
    object.insert(QStringLiteral("exportedAt"), isoDateTime(exportedAt));
    if (collections.company) object.insert(QStringLiteral("company"), companyRecord(*collections.company));
    object.insert(QStringLiteral("clients"), records(collections.clients, clientRecord, afterEach));
    object.insert(QStringLiteral("documents"), records(collections.documents, documentRecord, afterEach));
    object.insert(QStringLiteral("payments"),
        records(context.fetch<Payment>({}, ascending(&Payment::date)), paymentRecord, afterEach));
    // A lambda is needed because expenseRecord also takes the receipt names, which records knows
    // nothing of.
    object.insert(QStringLiteral("expenses"),
        records(
            collections.expenses,
            [&](const Expense& expense) { return expenseRecord(expense, collections.receiptFiles); },
            afterEach));
    object.insert(QStringLiteral("bankTransactions"),
        records(
            context.fetch<BankTransaction>({}, ascending(&BankTransaction::date)), bankRecord, afterEach));
    QList<Contact*> contacts = context.fetch<Contact>();
    sortByName(contacts);
    object.insert(QStringLiteral("contacts"), records(contacts, contactRecord, afterEach));
    object.insert(QStringLiteral("tasks"),
        records(context.fetch<TaskItem>({}, ascending(&TaskItem::createdAt)), taskRecord, afterEach));
    object.insert(QStringLiteral("memos"),
        records(
            context.fetch<Memo>({}, ascending(&Memo::createdAt)),
            [](const Memo& memo) {
                // The creation date sets the order of the memos but is not written; the only date
                // in the record is the last update.
                return QJsonObject{
                    {QStringLiteral("title"), memo.title()},
                    {QStringLiteral("body"), memo.body()},
                    {QStringLiteral("isPinned"), memo.isPinned()},
                    {QStringLiteral("updatedAt"), isoDateTime(memo.updatedAt())},
                };
            },
            afterEach));
    // The order value itself is not written: the position in the array carries it, as it does for
    // the infos below.
    object.insert(QStringLiteral("links"),
        records(
            context.fetch<ServiceLink>({}, ascending(&ServiceLink::order)),
            [](const ServiceLink& link) {
                return QJsonObject{
                    {QStringLiteral("name"), link.name()},
                    {QStringLiteral("url"), link.url()},
                    {QStringLiteral("details"), link.details()},
                    {QStringLiteral("category"), link.category()},
                };
            },
            afterEach));
    object.insert(QStringLiteral("infos"),
        records(
            context.fetch<InfoField>({}, ascending(&InfoField::order)),
            [](const InfoField& field) {
                return QJsonObject{
                    {QStringLiteral("group"), field.group()},
                    {QStringLiteral("label"), field.label()},
                    {QStringLiteral("value"), field.value()},
                };
            },
            afterEach));
    object.insert(QStringLiteral("fixedAssets"),
        records(context.fetch<FixedAsset>({}, ascending(&FixedAsset::inServiceDate)), fixedAssetRecord,
            afterEach));
    object.insert(
        QStringLiteral("bankAccounts"), records(collections.bankAccounts, bankAccountRecord, afterEach));
    return object;
}

// The escaping is undone by any JSON parser, so the values read back unchanged.
QByteArray encodeArchive(const QJsonObject& archive)
{
    // The encoder sorts every object's keys; a "/" only ever stands inside a string, so escaping
    // each one in the text is exactly the "\/" form other tools expect of this file.
    QByteArray json = QJsonDocument(archive).toJson(QJsonDocument::Indented);
    // Inserted text is not scanned again, so "a/b" becomes "a\/b" and no more. A backslash before
    // a slash is no trouble either: it is already encoded as two, so "\\/" becomes "\\\/", which
    // still reads as one backslash and one slash.
    json.replace('/', QByteArrayLiteral("\\/"));
    return json;
}

} // namespace tavolin::ExportService
