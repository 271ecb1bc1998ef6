/*
 * Describes the store's entities as a flat list of rows, one per property and version range, and
 * answers questions about a schema version from that list. build() fills it through Builder, whose
 * current entity and `since` carry over from call to call, so the order of its statements matters.
 * description() runs build() once and keeps the result; entities(), properties() and the two
 * change lists filter those rows by version. The other functions convert names, versions and value
 * types without needing the list.
 */
#include "Model/Schema.h"

#include <QHash>
#include <QVersionNumber>

namespace tavolin {

// Tells the types kept whole as JSON text from the rest. A new type of that group has to be listed
// here as well, because the default branch answers false for it without a word.
bool isCoded(ValueType type)
{
    switch (type) {
    case ValueType::documentLines:
    case ValueType::partySnapshot:
    case ValueType::companyLanguageTexts:
    case ValueType::periodClosures:
    case ValueType::accountOverrides:
    case ValueType::textList:
    case ValueType::uuidList:
        return true;
    default:
        return false;
    }
}

namespace {

// Indexed by EntityKind, so the order must follow the enum: RecurringInvoice is at 7 in both. A
// name too many fails to compile, but one too few leaves a null pointer at the end.
const char* const entityNames[entityKindCount] = {
    "Company",
    "Client",
    "CatalogItem",
    "Document",
    "Payment",
    "Expense",
    "BankTransaction",
    "RecurringInvoice",
    "RecurringExpense",
    "Brand",
    "TimeEntry",
    "FixedAsset",
    "Memo",
    "TaskItem",
    "ServiceLink",
    "InfoField",
    "Contact",
    "ContactNote",
    "Attachment",
    "BankAccountProfile",
};

// Default of Company.discountText in versions 1 to 8. It stays here so that the description of
// those versions keeps the text they had.
const QString discountTextBefore9 = QStringLiteral("Pas d'escompte pour paiement anticipé.");

// Writes the description one entity at a time; `since` applies to the rows that follow it.
class Builder {
public:
    // In declaration order, which properties() preserves. Several methods below finish a row
    // through rows.last(), so they must do so right after add().
    QList<PropertyDescription> rows;

    // Starts a new entity and also resets the version, so a from() used in the previous entity
    // does not leak into this one.
    Builder& entity(const char* name, int since)
    {
        m_entity = QString::fromLatin1(name);
        m_since = since;
        return *this;
    }
    // Returns the builder so that a row can be chained to it, but the version is not limited to
    // that row: it holds until the next from() or entity().
    Builder& from(int since)
    {
        m_since = since;
        return *this;
    }

    // The default is a kind, not a value: the row says that a fresh UUID is wanted, and none is
    // generated while the description is built.
    void id() { add("id", ValueType::uuid, false, {DefaultValue::newUuid, {}}); }
    void text(const char* name, const QString& value = {})
    {
        // An empty default is recorded as the plain zero kind rather than as a literal, so a text
        // row has a literal only when there is something to store.
        add(name, ValueType::text, false,
            value.isEmpty() ? DefaultValue{} : DefaultValue{DefaultValue::literal, value});
    }
    void optionalText(const char* name) { add(name, ValueType::text, true, {DefaultValue::absent, {}}); }
    void integer(const char* name, qint64 value = 0)
    {
        // As with text, 0 becomes the zero kind: integer("order") gets DefaultValue{}, while
        // integer("paymentTermDays", 30) gets a literal 30.
        add(name, ValueType::integer, false,
            value == 0 ? DefaultValue{} : DefaultValue{DefaultValue::literal, value});
    }
    void optionalInteger(const char* name)
    {
        add(name, ValueType::integer, true, {DefaultValue::absent, {}});
    }
    void boolean(const char* name, bool value = false)
    {
        // Only true needs a literal; false is the zero kind.
        add(name, ValueType::boolean, false,
            value ? DefaultValue{DefaultValue::literal, true} : DefaultValue{});
    }
    // Required dates default to the moment the entity is made, marked by the `now` kind; a date
    // that may be missing must use optionalDate(), which defaults to absent.
    void date(const char* name) { add(name, ValueType::date, false, {DefaultValue::now, {}}); }
    void optionalDate(const char* name) { add(name, ValueType::date, true, {DefaultValue::absent, {}}); }
    void optionalUuid(const char* name) { add(name, ValueType::uuid, true, {DefaultValue::absent, {}}); }
    void optionalData(const char* name, bool external = false)
    {
        add(name, ValueType::data, true, {DefaultValue::absent, {}});
        // add() has no parameter for this flag, so it is set on the row just appended.
        rows.last().externalStorage = external;
    }
    void list(const char* name, ValueType type) { add(name, type, false, {DefaultValue::emptyList, {}}); }
    void optionalValue(const char* name, ValueType type)
    {
        add(name, type, true, {DefaultValue::absent, {}});
    }
    void toOne(const char* name, const char* target, const char* inverse)
    {
        // Optional with an absent default, so a new row is not linked to anything until a
        // reference is set.
        add(name, ValueType::toOne, true, {DefaultValue::absent, {}});
        rows.last().target = QString::fromLatin1(target);
        rows.last().inverse = QString::fromLatin1(inverse);
    }
    void toMany(
        const char* name, const char* target, const char* inverse, DeleteRule rule = DeleteRule::nullify)
    {
        // This row describes the other end of a toOne() and has no column of its own, as
        // hasColumn() reports; the link is stored on the target's side. Target and inverse are
        // plain strings, so a misspelt one still compiles.
        add(name, ValueType::toMany, true, {DefaultValue::emptyList, {}});
        rows.last().target = QString::fromLatin1(target);
        rows.last().inverse = QString::fromLatin1(inverse);
        rows.last().deleteRule = rule;
    }
    // A row valid from `since` until `until` only (a default or form later replaced).
    void limitLastTo(int until) { rows.last().until = until; }

private:
    // The single place where rows are made: it stamps each with the current entity and version.
    // `until` stays 0, meaning still current, unless limitLastTo() changes it.
    void add(const char* name, ValueType type, bool optional, DefaultValue defaultValue)
    {
        PropertyDescription row;
        row.entity = m_entity;
        row.name = QString::fromLatin1(name);
        row.type = type;
        row.optional = optional;
        row.defaultValue = std::move(defaultValue);
        row.since = m_since;
        rows.append(row);
    }

    QString m_entity;
    // Versions count from 1; entity() overwrites this before the first row is added.
    int m_since = 1;
};

QList<PropertyDescription> build()
{
    // Entities follow the order of entityNames and rows the order of each class's Property enum.
    // Versions therefore jump back and forth, and a row placed after the wrong from() silently
    // gets the wrong `since`.
    Builder b;

    b.entity("Company", 1);
    b.text("name");
    b.text("legalSuffix", QStringLiteral("EI"));
    b.text("tradeName");
    b.text("siren");
    b.text("siret");
    b.text("apeCode");
    b.text("addressLine1");
    b.text("addressLine2");
    b.text("postalCode");
    b.text("city");
    b.text("country", QStringLiteral("France"));
    b.text("email");
    b.text("phone");
    b.text("website");
    b.text("iban");
    b.text("bic");
    b.optionalData("logoData");
    b.text("activityCategoryRaw", QStringLiteral("bncSSI"));
    b.boolean("vatFranchise", true);
    b.text("vatMention", QStringLiteral("TVA non applicable, art. 293 B du CGI"));
    b.text("declarationPeriodRaw", QStringLiteral("quarterly"));
    b.date("activityStart");
    b.optionalDate("acreEnd");
    // Names ending in BP are basis points, so 5000 is 50 %.
    b.integer("acreReductionBP", 5000);
    b.integer("paymentTermDays", 30);
    b.integer("quoteValidityDays", 30);
    b.text("latePenaltyText", QStringLiteral("Pénalités de retard : trois fois le taux d'intérêt légal."));
    b.text("discountText", discountTextBefore9);
    // Closes the row just added: with since 1 and until 9 it exists in version 8 (8 < 9) but not
    // in version 9, where the next row takes over. The two never overlap, so each version sees one
    // discountText.
    b.limitLastTo(9);
    b.from(9).text("discountText", QStringLiteral("Escompte pour paiement anticipé : néant"));
    // Back to version 1, since the from(9) above would otherwise apply to this and the following
    // row too.
    b.from(1).text("footerNote");
    b.optionalInteger("customContributionRateBP");
    // The version 5 set here also covers vatNumber and the three e-mail templates below, up to the
    // next from().
    b.from(5).integer("defaultVATRateBP", 2000);
    b.text("vatNumber");
    b.text("emailQuoteTemplate",
        QStringLiteral(
            "Bonjour,\n\nVeuillez trouver ci-joint notre devis {numero} d'un montant de {montant}.\n\n"
            "Restant à votre disposition,\n\n{entreprise}"));
    b.text("emailInvoiceTemplate",
        QStringLiteral("Bonjour,\n\nVeuillez trouver ci-joint la facture {numero} d'un montant de {montant}, "
                       "payable au plus tard le {echeance}.\n\nMerci de votre confiance,\n\n{entreprise}"));
    b.text("emailReminderTemplate",
        QStringLiteral(
            "Bonjour,\n\nSauf erreur de notre part, la facture {numero} d'un montant de {montant}, "
            "échue le {echeance}, reste à régler. Vous la trouverez de nouveau ci-jointe.\n\n"
            "Si le règlement a été fait entre-temps, merci de ne pas tenir compte de ce message.\n\n"
            "Cordialement,\n\n{entreprise}"));
    b.from(8).boolean("vatOnDebits");
    b.boolean("showPaymentQR", true);
    b.from(9).text("documentTemplateRaw", QStringLiteral("classic"));
    b.boolean("showNameWithLogo", true);
    b.text("registrationMention");
    b.text("insuranceMention");
    b.from(1).date("createdAt");
    b.from(10).list("languageTexts", ValueType::companyLanguageTexts);
    b.from(11).list("documentSubjects", ValueType::textList);
    b.list("hiddenCatalogCategories", ValueType::textList);
    b.from(12).text("legalFormRaw", QStringLiteral("ei"));
    b.integer("shareCapitalCents");
    b.from(13).text("vatReturnPeriodRaw", QStringLiteral("quarterly"));
    // The month and day defaults work as a pair and give 31 December.
    b.from(14).integer("fiscalYearEndMonth", 12);
    b.integer("fiscalYearEndDay", 31);
    b.optionalDate("firstFiscalYearEnd");
    b.list("accountOverrides", ValueType::accountOverrides);
    b.from(15).list("closures", ValueType::periodClosures);

    b.entity("Client", 1);
    b.id();
    b.boolean("isCompany", true);
    // Adds eight required texts with empty defaults; the order in the braces is the declaration
    // order. The country stands outside the loop because it has a literal default.
    for (const char* name :
        {"name", "contactName", "siren", "vatNumber", "addressLine1", "addressLine2", "postalCode", "city"})
        b.text(name);
    b.text("country", QStringLiteral("France"));
    for (const char* name : {"deliveryAddress", "email", "phone", "notes"})
        b.text(name);
    b.boolean("isArchived");
    b.date("createdAt");
    // Marked as external storage because a photo can be large; the flag tells readers to fetch the
    // bytes only on request.
    b.from(17).optionalData("photoData", true);
    b.from(1).toMany("documents", "Document", "client");
    // Appears in version 5 together with the RecurringInvoice entity it points to; an earlier
    // `since` would name a target with no table.
    b.from(5).toMany("recurringInvoices", "RecurringInvoice", "client");

    b.entity("CatalogItem", 1);
    b.id();
    b.text("label");
    b.text("details");
    b.text("unit", QStringLiteral("unité"));
    b.integer("unitPriceCents");
    b.boolean("isArchived");
    b.date("createdAt");
    b.from(11).text("category");

    b.entity("Document", 1);
    b.id();
    b.text("kindRaw", QStringLiteral("invoice"));
    b.text("statusRaw", QStringLiteral("draft"));
    b.optionalText("number");
    b.optionalInteger("numberYear");
    b.optionalInteger("numberSequence");
    b.date("issueDate");
    b.date("dueDate");
    b.optionalDate("serviceStart");
    b.optionalDate("serviceEnd");
    b.text("title");
    b.list("lines", ValueType::documentLines);
    b.text("notes");
    b.text("paymentTerms");
    b.optionalValue("clientSnapshot", ValueType::partySnapshot);
    b.optionalValue("companySnapshot", ValueType::partySnapshot);
    b.text("vatMention");
    b.text("latePenaltyText");
    b.text("discountText");
    b.optionalDate("issuedAt");
    b.optionalDate("sentAt");
    b.optionalDate("acceptedAt");
    b.date("createdAt");
    // Pairs with Client.documents: each side names the other as its inverse, so renaming one means
    // changing both rows.
    b.toOne("client", "Client", "documents");
    // A bare UUID, not a relationship: it has no target, inverse or delete rule, so nothing in the
    // schema ties it to another row. The same goes for recurringID and brandID.
    b.optionalUuid("sourceID");
    b.from(5).text("invoiceTypeRaw", QStringLiteral("standard"));
    b.boolean("vatEnabled");
    b.integer("reminderCount");
    b.optionalDate("lastReminderAt");
    b.optionalUuid("recurringID");
    b.from(7).optionalUuid("brandID");
    b.from(8).text("operationCategoryRaw");
    b.boolean("vatOnDebits");
    b.text("currencyCode", QStringLiteral("EUR"));
    b.text("languageCode", QStringLiteral("fr"));
    b.optionalInteger("vatEURCents");
    b.text("paymentLink");
    b.optionalData("signatureData");
    b.text("signerName");
    b.optionalDate("signedAt");
    b.from(9).text("purchaseOrderReference");
    b.from(10).text("latePenaltyTranslation");
    b.text("discountTranslation");
    b.from(12).text("sellerLegalFormRaw");
    b.integer("sellerShareCapitalCents");
    // Declared last but present from the start, hence the return to version 1 after the version 12
    // rows.
    b.from(1).toMany("payments", "Payment", "document");

    b.entity("Payment", 1);
    b.id();
    b.date("date");
    b.integer("amountCents");
    b.text("methodRaw", QStringLiteral("transfer"));
    b.text("reference");
    b.text("label");
    b.text("payerName");
    b.text("sourceRaw", QStringLiteral("manual"));
    b.optionalText("importKey");
    b.text("notes");
    b.date("createdAt");
    b.toOne("document", "Document", "payments");
    b.from(7).optionalUuid("brandID");
    b.from(8).optionalInteger("documentCurrencyCents");
    b.from(18).optionalInteger("vatRateBP");
    b.optionalInteger("vatCents");
    b.from(1).toMany("bankTransactions", "BankTransaction", "payment");

    b.entity("Expense", 1);
    b.id();
    b.date("date");
    b.text("supplier");
    b.text("label");
    b.text("categoryRaw", QStringLiteral("other"));
    b.integer("amountCents");
    b.text("methodRaw", QStringLiteral("card"));
    b.text("notes");
    b.optionalText("attachmentFileName");
    b.optionalText("attachmentOriginalName");
    b.date("createdAt");
    b.from(7).optionalUuid("brandID");
    b.from(13).integer("vatCents");
    // 10000 basis points, that is 100 %.
    b.integer("professionalShareBP", 10000);
    b.from(14).boolean("isUnpaid");
    b.optionalDate("dueDate");
    b.optionalDate("paidDate");
    b.text("reference");
    b.from(1).toMany("bankTransactions", "BankTransaction", "expense");

    b.entity("BankTransaction", 1);
    b.id();
    b.text("account");
    b.date("date");
    b.text("label");
    b.integer("amountCents");
    b.text("fingerprint");
    b.boolean("isIgnored");
    b.date("importedAt");
    // A transaction has two independent to-one links, this one and the expense below, and both may
    // be absent. The schema does not make them exclusive.
    b.toOne("payment", "Payment", "bankTransactions");
    b.toOne("expense", "Expense", "bankTransactions");

    b.entity("RecurringInvoice", 5);
    b.id();
    b.text("title");
    b.list("lines", ValueType::documentLines);
    b.text("notes");
    b.text("paymentTerms");
    b.integer("intervalMonths", 1);
    b.date("nextDate");
    b.boolean("isActive", true);
    b.date("createdAt");
    b.toOne("client", "Client", "recurringInvoices");
    b.from(7).optionalUuid("brandID");

    b.entity("RecurringExpense", 6);
    b.id();
    b.text("supplier");
    b.text("label");
    b.text("categoryRaw", QStringLiteral("other"));
    b.integer("amountCents");
    b.text("methodRaw", QStringLiteral("card"));
    b.integer("intervalMonths", 1);
    b.date("nextDate");
    b.list("expenseIDs", ValueType::uuidList);
    b.from(7).optionalUuid("brandID");
    // Drops back to 6, the entity's first version, because brandID above came in with 7. Leaving
    // this out would make createdAt look like an addition of version 7.
    b.from(6).date("createdAt");

    b.entity("Brand", 7);
    b.id();
    b.text("name");
    b.text("colorRaw", QStringLiteral("indigo"));
    b.optionalData("logoData");
    b.text("email");
    b.text("phone");
    b.text("website");
    b.text("iban");
    b.text("bic");
    b.from(8).text("paymentLink");
    b.from(9).text("documentTemplateRaw");
    b.boolean("showNameWithLogo", true);
    // Version 7 again, the one in which Brand itself appears, for the last three rows.
    b.from(7).boolean("isDefault");
    b.boolean("isArchived");
    b.date("createdAt");

    b.entity("TimeEntry", 8);
    b.id();
    b.text("title");
    b.text("notes");
    b.optionalUuid("clientID");
    b.optionalUuid("brandID");
    b.date("start");
    b.optionalDate("end");
    b.integer("hourlyRateCents");
    b.boolean("isBillable", true);
    b.optionalUuid("invoicedDocumentID");
    b.date("createdAt");

    b.entity("FixedAsset", 13);
    b.id();
    b.text("label");
    b.text("kindRaw", QStringLiteral("computer"));
    b.date("acquisitionDate");
    b.date("inServiceDate");
    b.integer("costCents");
    b.integer("durationMonths", 36);
    b.text("methodRaw", QStringLiteral("linear"));
    b.integer("professionalShareBP", 10000);
    b.optionalDate("disposalDate");
    b.integer("disposalPriceCents");
    b.optionalUuid("expenseID");
    b.text("notes");
    b.date("createdAt");

    // Added in version 2 although it follows entities from 8 and 13: position comes from the model
    // list, age from the version.
    b.entity("Memo", 2);
    b.id();
    b.text("title");
    b.text("body");
    b.boolean("isPinned");
    b.text("colorRaw", QStringLiteral("indigo"));
    b.date("createdAt");
    b.date("updatedAt");

    b.entity("TaskItem", 2);
    b.id();
    b.text("title");
    b.text("details");
    b.optionalDate("dueDate");
    b.boolean("isDone");
    b.optionalDate("doneAt");
    b.boolean("isImportant");
    b.text("link");
    b.date("createdAt");

    b.entity("ServiceLink", 2);
    b.id();
    b.text("name");
    b.text("url");
    b.text("details");
    b.text("symbol", QStringLiteral("link"));
    b.text("colorRaw", QStringLiteral("indigo"));
    b.text("category");
    b.integer("order");
    b.boolean("isFavorite");
    b.date("createdAt");

    b.entity("InfoField", 2);
    b.id();
    b.text("label");
    b.text("value");
    b.text("group");
    b.integer("order");
    b.date("createdAt");

    b.entity("Contact", 3);
    b.id();
    for (const char* name : {"name", "organization", "role", "category", "phone", "mobile", "email",
             "website", "address", "summary"})
        b.text(name);
    b.boolean("isFavorite");
    b.text("colorRaw", QStringLiteral("teal"));
    b.date("createdAt");
    b.date("updatedAt");
    // The one relationship declared with cascade: a contact's notes are to be deleted with it. The
    // other to-many rows keep nullify, which only clears the link.
    b.toMany("notes", "ContactNote", "contact", DeleteRule::cascade);

    b.entity("ContactNote", 3);
    b.id();
    b.date("date");
    b.text("kindRaw", QStringLiteral("note"));
    b.text("text");
    b.date("createdAt");
    b.toOne("contact", "Contact", "notes");

    b.entity("Attachment", 4);
    b.id();
    b.text("fileName");
    b.text("originalName");
    // External storage, like the client's photo and the bank profile's logo; the other data rows
    // keep the default of false.
    b.optionalData("data", true);
    b.date("createdAt");

    b.entity("BankAccountProfile", 16);
    b.id();
    b.text("accountName");
    b.boolean("isCompanyAccount");
    b.text("bankKey");
    b.text("customBankName");
    b.text("iban");
    b.optionalData("logoData", true);
    b.text("logoOriginRaw");
    b.date("createdAt");

    return b.rows;
}

QString sqlType(ValueType type)
{
    switch (type) {
    case ValueType::integer:
    case ValueType::boolean:
    // The column holds the primary key of the related row, hence an integer although the property
    // is an object in the model.
    case ValueType::toOne:
        return QStringLiteral("INTEGER");
    case ValueType::date:
        return QStringLiteral("REAL");
    case ValueType::data:
        return QStringLiteral("BLOB");
    // Takes in text, UUIDs and all coded types. A to-many type would land here as well, so check
    // hasColumn() before using the answer for a column.
    default:
        return QStringLiteral("TEXT");
    }
}

} // namespace

// Reads the meaning of a number from the end of its name, so naming is part of the contract:
// unitPriceCents is an amount, acreReductionBP a rate and paymentTermDays neither. The match is
// case-sensitive.
Magnitude magnitude(const PropertyDescription& property)
{
    // The type is tested first so that a suffix counts only on integers.
    if (property.type != ValueType::integer) return Magnitude::other;
    if (property.name.endsWith(u"Cents")) return Magnitude::amountCents;
    if (property.name.endsWith(u"BP")) return Magnitude::rateBP;
    return Magnitude::other;
}

namespace Schema {

QString sqlType(ValueType type)
{
    // The qualified name is required: a plain sqlType(type) would find this very function and call
    // itself without end.
    return tavolin::sqlType(type);
}

QString versionIdentifier(int version)
{
    return QStringLiteral("%1.0.0").arg(version);
}

QString entityName(EntityKind kind)
{
    // Indexes the array with no bounds check, so the kind must be one of the declared enumerators.
    return QString::fromLatin1(entityNames[int(kind)]);
}

// Gives three answers. "18.1.0" is true, "18.0.0" and "17.0.0" are false, and text that is not
// wholly a version, such as "18.1.0-x" or an empty string, gives nothing. Test for a value before
// reading the bool.
std::optional<bool> isNewerThanCurrent(const QString& identifier)
{
    qsizetype end = 0;
    const QVersionNumber version = QVersionNumber::fromString(identifier, &end);
    // fromString() stops at the first character it cannot use, so `end` must reach the full
    // length; otherwise trailing text would be ignored.
    if (version.isNull() || end != identifier.size()) return std::nullopt;
    return version > QVersionNumber(currentVersion, 0, 0);
}

std::optional<EntityKind> entityKind(const QString& name)
{
    for (int index = 0; index < entityKindCount; ++index) {
        // An exact, case-sensitive match; the position found is the enum value, which again
        // depends on both lists having the same order.
        if (name == QLatin1StringView(entityNames[index])) return EntityKind(index);
    }
    return std::nullopt;
}

const QList<PropertyDescription>& description()
{
    // Built on the first call and kept until the program ends, so the reference stays valid and
    // later calls cost nothing. Initialisation of a local static is thread-safe.
    static const QList<PropertyDescription> rows = build();
    return rows;
}

// An entity exists in a version when at least one of its rows does. Version 1 gives seven names,
// Company to BankTransaction; version 2 adds Memo, TaskItem, ServiceLink and InfoField.
QStringList entities(int version)
{
    QStringList names;
    for (const char* name : entityNames) {
        const QString entity = QString::fromLatin1(name);
        for (const PropertyDescription& row : description()) {
            if (row.entity == entity && row.existsIn(version)) {
                names.append(entity);
                // One matching row is enough; going on would append the name once per property.
                break;
            }
        }
    }
    return names;
}

// To-many rows are included although they have no column. An unknown entity, or a version before
// its first, gives an empty list.
QList<PropertyDescription> properties(const QString& entity, int version)
{
    QList<PropertyDescription> result;
    for (const PropertyDescription& row : description()) {
        if (row.entity == entity && row.existsIn(version)) result.append(row);
    }
    return result;
}

// Compares `since` for equality, so a new entity contributes all its rows: version 16 gives the
// nine of BankAccountProfile. A replaced property is here too, so version 9 lists the new
// discountText.
QList<PropertyDescription> propertiesAddedIn(int version)
{
    QList<PropertyDescription> result;
    for (const PropertyDescription& row : description()) {
        if (row.since == version) result.append(row);
    }
    return result;
}

// The counterpart for `until`: version 9 gives the old discountText, the same name that
// propertiesAddedIn(9) returns in its new form. Read the two together to tell a replacement from a
// removal. Versions start at 1, as 0 marks rows still current.
QList<PropertyDescription> propertiesRemovedIn(int version)
{
    QList<PropertyDescription> result;
    for (const PropertyDescription& row : description()) {
        if (row.until == version) result.append(row);
    }
    return result;
}

} // namespace Schema

} // namespace tavolin
