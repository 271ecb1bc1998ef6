/*
 * Turns a company's records into the snapshot the books are made from. Entities are first
 * flattened into plain values, and one function then works on values alone, so its rules hold
 * wherever the values came from. It groups documents and expenses under party keys, settles the
 * name and age of each party, sorts the sales, and then builds sales, receipts, purchases and
 * loose assets, linked to one another by ids. The entry point that reads the store refuses its own
 * result when a value the books need could not be decoded, and a separate query looks for the
 * first such value.
 */
#include "Accounting/Books/Input.h"

#include "Documents/Engine/PrintedTexts.h"
#include "Foundation/Coding.h"
#include "Foundation/DocumentKind.h"
#include "Foundation/Trimming.h"
#include "Foundation/Try.h"
#include "Model/Client.h"
#include "Model/Company.h"
#include "Model/CompanyRules.h"
#include "Model/Document.h"
#include "Model/Expense.h"
#include "Model/FixedAsset.h"
#include "Model/Payment.h"
#include "Store/StoreContext.h"
#include "Store/UnreadableRecords.h"

#include <QSet>
#include <algorithm>

namespace tavolin::Accounting {

namespace {

// Folding runs through ICU: each distinct name is folded once per snapshot.
class Folder {
public:
    QString operator()(const QString& name)
    {
        const auto found = m_folded.constFind(name);
        if (found != m_folded.cend()) return *found;
        return *m_folded.insert(name, foldedPartyName(name));
    }

private:
    QHash<QString, QString> m_folded;
};

// The id comes before the name, so renaming a client leaves its sales under one party. Without a
// live client, documents whose copied names fold alike are grouped together, and those with no
// name at all share a single key. partyKey(const Document&) must build the same text, or look-ups
// by key would miss.
QString documentKey(const SaleValues& document, Folder& fold)
{
    if (document.clientID) return QStringLiteral("client:") + Coding::uuidText(*document.clientID);
    return QStringLiteral("nom:") + fold(document.frozenName.value_or(QString()));
}

// The prefix keeps a supplier apart from a client of the same name. Spaces and tabs around the
// name are dropped before folding, so they never split one supplier in two.
QString expenseKey(const QString& supplier, Folder& fold)
{
    return QStringLiteral("fournisseur:") + fold(trimmedSpacesAndTabs(supplier));
}

// Raw texts read once each: thousands of pieces share a handful of categories and methods.
template <typename Value> class RawReadings {
public:
    // The result of the first reading is reused for the same text, so the function given here must
    // depend on nothing but its argument.
    explicit RawReadings(Value (*read)(const QString&))
        : m_read(read)
    { }
    Value operator()(const QString& raw)
    {
        const auto found = m_values.constFind(raw);
        if (found != m_values.cend()) return *found;
        return *m_values.insert(raw, m_read(raw));
    }

private:
    Value (*m_read)(const QString&);
    QHash<QString, Value> m_values;
};

// A party name with the date of the piece it was taken from, so that the next piece can tell
// whether it should replace it.
struct Dated {
    QString name;
    Instant date;
};

// What the sales need of their documents, kept once per document.
struct Retained {
    // Points into the caller's list, which must stay unchanged while these are in use.
    const SaleValues* document;
    QString key;
};

// The lines as the books read them, their amounts and rates: their texts would weigh most of the
// snapshot, which holds every sale of every year, and the lines that deduct a deposit are known by then.
QList<DocumentLine> amountsOf(const QList<DocumentLine>& lines)
{
    static const DocumentLine blank;
    const auto hasTexts = [](const DocumentLine& line) {
        // The unit is compared with that of a default line, not with an empty text, since the
        // default is what the loop below writes back.
        return !line.label.isEmpty() || !line.details.isEmpty() || line.unit != blank.unit;
    };
    // With nothing to strip, the list is returned as it is and shares its data with the source
    // instead of being copied.
    if (std::none_of(lines.cbegin(), lines.cend(), hasTexts)) return lines;
    QList<DocumentLine> amounts = lines;
    // Only these three texts are reset. The line ids must stay, because depositDeductions names
    // lines by id.
    for (DocumentLine& line : amounts) {
        line.label = blank.label;
        line.details = blank.details;
        line.unit = blank.unit;
    }
    return amounts;
}

// Code-point order of the canonical form: numbers typed with composed or decomposed accents sort alike.
bool numberBefore(const QString& a, const QString& b)
{
    const auto ascii = [](const QString& text) {
        return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; });
    };
    // Canonical composition leaves ASCII unchanged, so plain numbers skip it. The comparison is
    // one of text, not of numeric value: "F-10" comes before "F-9".
    if (ascii(a) && ascii(b)) return a < b;
    return a.normalized(QString::NormalizationForm_C) < b.normalized(QString::NormalizationForm_C);
}

} // namespace

// Issued invoices and credit notes: no quote, no draft, no version replaced by a newer one.
bool isSale(const QString& kindRaw, bool numbered, const QString& statusRaw)
{
    if (DocumentFields::kind(kindRaw) == DocumentKind::quote || !numbered) return false;
    return fromRaw<DocumentStatus>(statusRaw) != DocumentStatus::superseded;
}

bool isSale(const Document& document)
{
    return isSale(document.kindRaw(), document.number().has_value(), document.statusRaw());
}

namespace {

// The number is dereferenced unchecked, so this may be called only for a document that isSale
// accepts.
SaleValues saleValues(const Document& document)
{
    SaleValues values;
    values.id = document.id();
    values.kindRaw = document.kindRaw();
    values.number = *document.number();
    values.issueDate = document.issueDate();
    values.issuedAt = document.issuedAt();
    if (const Client* client = document.client()) {
        values.clientID = client->id();
        values.clientName = client->name();
    }
    // The copy is read only where the name comes from it.
    if (!values.clientID || trimmedBlanks(values.clientName).isEmpty()) {
        // A document without a copy leaves frozenName unset, and makeInput then falls back to a
        // generic name.
        if (const auto snapshot = document.clientSnapshot()) values.frozenName = snapshot->name;
    }
    values.title = document.title();
    values.operationCategoryRaw = document.operationCategoryRaw();
    values.invoiceTypeRaw = document.invoiceTypeRaw();
    values.sourceID = document.sourceID();
    values.vatEnabled = document.vatEnabled();
    values.lines = document.lines();
    values.currencyCode = document.currencyCode();
    values.vatEURCents = document.vatEURCents();
    return values;
}

} // namespace

// Fills only what depends on the company. The operation set here is the one a sale takes when its
// own category gives none: goods for bicSales, services for any other activity.
Input companyInput(const Company& company)
{
    Input input;
    input.isCompany = isCompany(legalForm(company));
    input.vatRegistered = !company.vatFranchise();
    input.defaultOperation = activityCategory(company) == ActivityCategory::bicSales
        ? OperationCategory::goods
        : OperationCategory::services;
    input.overrides = company.accountOverrides();
    input.closures = company.closures();
    return input;
}

QString partyKey(const Client& client)
{
    return QStringLiteral("client:") + Coding::uuidText(client.id());
}

// Follows the same rule as documentKey, but from the entity: the live client first, then the
// folded name of the copy. The two must change together.
QString partyKey(const Document& document)
{
    if (const Client* client = document.client()) return partyKey(*client);
    Folder fold;
    const auto snapshot = document.clientSnapshot();
    return QStringLiteral("nom:") + fold(snapshot ? snapshot->name : QString());
}

QString partyKey(const Expense& expense)
{
    Folder fold;
    return expenseKey(expense.supplier(), fold);
}

// Flattens the entities and hands over to the overload on values, where all the grouping and
// linking is done. Only documents are filtered here; payments, expenses and assets go over whole.
Input makeInput(const Company& company, const QList<Document*>& documents, const QList<Payment*>& payments,
    const QList<Expense*>& expenses, const QList<FixedAsset*>& assets)
{
    QList<SaleValues> sales;
    for (const Document* document : documents) {
        // The test must come first: it guarantees the number that saleValues dereferences.
        if (isSale(*document)) sales.append(saleValues(*document));
    }
    QList<PaymentValues> receipts;
    receipts.reserve(payments.size());
    for (const Payment* payment : payments) {
        const Document* document = payment->document();
        // The document's id is passed on even when that document is a quote or a draft. The
        // overload on values decides whether it counts as a settled sale.
        receipts.append(PaymentValues{payment->id(), payment->date(), payment->createdAt(),
            payment->amountCents(), payment->documentCurrencyCents(), payment->methodRaw(),
            payment->reference(), payment->label(), payment->payerName(),
            document ? std::optional<QUuid>(document->id()) : std::nullopt, payment->vatRateBP(),
            payment->vatCents(), payment->importKey()});
    }
    QList<ExpenseValues> purchases;
    purchases.reserve(expenses.size());
    for (const Expense* expense : expenses) {
        purchases.append(ExpenseValues{expense->id(), expense->date(), expense->createdAt(),
            expense->supplier(), expense->label(), expense->categoryRaw(), expense->amountCents(),
            expense->vatCents(), expense->professionalShareBP(), expense->methodRaw(), expense->isUnpaid(),
            expense->paidDate(), expense->reference()});
    }
    QList<AssetValues> fixedAssets;
    fixedAssets.reserve(assets.size());
    for (const FixedAsset* asset : assets)
        fixedAssets.append(
            AssetValues{asset->expenseID(), asset->kindRaw(), asset->label(), asset->acquisitionDate()});
    return makeInput(companyInput(company), sales, receipts, purchases, fixedAssets);
}

// Works in passes, because a sale needs facts gathered from the whole list: the age and latest
// name of its client, the deposit invoices of its quote, the invoice it credits. Maps hold
// pointers into the lists received, which therefore must not change before the function returns.
Input makeInput(Input base, const QList<SaleValues>& documents, const QList<PaymentValues>& payments,
    const QList<ExpenseValues>& expenses, const QList<AssetValues>& assets)
{
    Folder fold;
    Input input = std::move(base);
    // Whatever pieces the base already carried are dropped; only the company's part of it is kept.
    input.sales.clear();
    input.receipts.clear();
    input.purchases.clear();
    input.looseAssets.clear();

    QList<Retained> retained;
    retained.reserve(documents.size());
    QHash<QUuid, const SaleValues*> documentsByID;
    for (const SaleValues& document : documents) {
        retained.append(Retained{&document, documentKey(document, fold)});
        // If an id occurs twice, the first document keeps it, and links by id lead to that one.
        if (!documentsByID.contains(document.id)) documentsByID.insert(document.id, &document);
    }

    // A party's age is its oldest document; its name is the one of its latest.
    QHash<QString, Instant> clientSince;
    QHash<QString, Dated> clientNames;
    for (const Retained& sale : std::as_const(retained)) {
        const Instant issueDate = sale.document->issueDate;
        auto since = clientSince.find(sale.key);
        if (since == clientSince.end())
            clientSince.insert(sale.key, issueDate);
        else if (issueDate < *since)
            *since = issueDate;
        const auto known = clientNames.constFind(sale.key);
        // On equal dates the later document in the given list wins. With documents of 3, 10 and 10
        // March, the client dates from the 3rd and takes its name from the third document. This
        // pass therefore runs before the sort, which would settle such ties by number instead.
        if (known != clientNames.cend() && issueDate < known->date) continue;
        QString name;
        // The live client's name is preferred, then the copy's, then a fixed word, so a party
        // never has a blank name.
        if (sale.document->clientID) name = trimmedBlanks(sale.document->clientName);
        if (name.isEmpty() && sale.document->frozenName) name = trimmedBlanks(*sale.document->frozenName);
        if (name.isEmpty()) name = QStringLiteral("Client");
        clientNames.insert(sale.key, Dated{name, issueDate});
    }

    // By date, then by number. The sort is stable, so sales equal in both keep the order they were
    // given in.
    std::stable_sort(retained.begin(), retained.end(), [](const Retained& a, const Retained& b) {
        if (a.document->issueDate != b.document->issueDate)
            return a.document->issueDate < b.document->issueDate;
        return numberBefore(a.document->number, b.document->number);
    });

    RawReadings<InvoiceType> invoiceType(
        [](const QString& raw) { return fromRawOr(raw, InvoiceType::standard); });
    // The numbers of each quote's deposit invoices: the lines of its final invoice that deduct them.
    QHash<QUuid, QStringList> depositNumbers;
    // Grouped under the id of the quote they come from, which is also the source of the final
    // invoice; that shared id is how a final invoice finds its deposits.
    for (const SaleValues& document : documents) {
        if (document.sourceID && DocumentFields::kind(document.kindRaw) == DocumentKind::invoice
            && invoiceType(document.invoiceTypeRaw) == InvoiceType::deposit)
            depositNumbers[*document.sourceID].append(document.number);
    }
    const auto deductions
        = [&depositNumbers](const SaleValues& finalInvoice, const QList<DocumentLine>& lines) {
              // The invoice supplies the quote, and through it the deposit numbers, while the
              // lines may belong to another document, such as a credit note on that invoice. An
              // invoice without a source has no numbers to match and gives an empty set.
              QSet<QUuid> found;
              const QStringList numbers
                  = finalInvoice.sourceID ? depositNumbers.value(*finalInvoice.sourceID) : QStringList();
              for (const DocumentLine& line : lines) {
                  // A deduction has a negative price or a negative quantity, so a line with
                  // neither is passed over, even if its label cites a deposit number.
                  if (line.unitPriceCents >= 0 && line.quantityMilli >= 0) continue;
                  for (const QString& number : numbers)
                      if (isDepositDeductionLabel(line.label, number)) found.insert(line.id);
              }
              return found;
          };
    input.sales.reserve(retained.size());
    for (const Retained& item : std::as_const(retained)) {
        const SaleValues& document = *item.document;
        Sale sale;
        sale.id = document.id;
        sale.isCreditNote = DocumentFields::kind(document.kindRaw) == DocumentKind::creditNote;
        sale.number = document.number;
        sale.date = document.issueDate;
        // A document without an issue timestamp counts as validated on its issue date.
        sale.validatedAt = document.issuedAt.value_or(document.issueDate);
        sale.client
            = Party{item.key, clientNames.value(item.key).name, clientSince.value(item.key, sale.date)};
        if (sale.client.name.isEmpty()) sale.client.name = QStringLiteral("Client");
        sale.title = document.title;
        // Without one of its own, the company's: goods for a seller of goods, services otherwise.
        sale.operation = DocumentFields::operationCategory(document.operationCategoryRaw)
                             .value_or(input.defaultOperation);
        sale.invoiceType = invoiceType(document.invoiceTypeRaw);
        const SaleValues* finalInvoice = sale.invoiceType == InvoiceType::final ? &document : nullptr;
        // A credit note takes the type of the invoice it credits, and its deductions are found
        // through that invoice, since its own source is the invoice and not the quote. Say quote Q
        // has deposit invoice 12 and final invoice 15, and credit note 16 credits 15: the type
        // becomes final, the source of 15 leads to Q, Q leads to number 12, and the lines of 16
        // are searched for it.
        if (sale.isCreditNote) {
            sale.invoiceType = InvoiceType::standard;
            finalInvoice = nullptr;
            if (document.sourceID) {
                // When the credited invoice is not among the documents given, the credit note
                // stays standard, with no link and no deductions.
                if (const SaleValues* credited = documentsByID.value(*document.sourceID)) {
                    sale.creditedInvoiceID = credited->id;
                    sale.invoiceType = invoiceType(credited->invoiceTypeRaw);
                    if (sale.invoiceType == InvoiceType::final) finalInvoice = credited;
                }
            }
        }
        // Matched on the document's own lines, because the copy stored in the sale loses the
        // labels this test needs.
        if (finalInvoice) sale.depositDeductions = deductions(*finalInvoice, document.lines);
        sale.vatEnabled = document.vatEnabled;
        sale.lines = amountsOf(document.lines);
        sale.currency = document.currencyCode;
        sale.vatEURCents = document.vatEURCents;
        input.sales.append(std::move(sale));
    }

    RawReadings<PaymentMethod> method(&PaymentFields::method);
    RawReadings<ExpenseCategory> category(&ExpenseFields::category);
    input.receipts.reserve(payments.size());
    for (const PaymentValues& payment : payments) {
        Receipt receipt;
        receipt.id = payment.id;
        receipt.date = payment.date;
        receipt.recordedAt = payment.createdAt;
        receipt.amountCents = payment.amountCents;
        receipt.documentCurrencyCents = payment.documentCurrencyCents;
        receipt.method = method(payment.methodRaw);
        receipt.reference = payment.reference;
        receipt.label = payment.label;
        receipt.payer = payment.payerName;
        if (receipt.method == PaymentMethod::offset)
            receipt.offsetKey = payment.importKey.value_or(QString());
        // A rate counts only on a receipt without invoice: a paid document's VAT is its own.
        if (!payment.documentID) {
            receipt.vatRateBP = payment.vatRateBP;
            receipt.vatCents = payment.vatCents;
        }
        // Only an invoice is settled; a payment on a credit note or a quote is a receipt of its own.
        if (payment.documentID) {
            // A payment whose document is not in the snapshot, or is no invoice, is still added to
            // the receipts, only without a saleID.
            const SaleValues* retainedDocument = documentsByID.value(*payment.documentID);
            if (retainedDocument && DocumentFields::kind(retainedDocument->kindRaw) == DocumentKind::invoice)
                receipt.saleID = retainedDocument->id;
        }
        input.receipts.append(std::move(receipt));
    }

    QHash<QUuid, const AssetValues*> assetsByExpenseID;
    for (const AssetValues& asset : assets) {
        // One asset per expense: the first listed gives the purchase its kind.
        if (asset.expenseID && !assetsByExpenseID.contains(*asset.expenseID))
            assetsByExpenseID.insert(*asset.expenseID, &asset);
    }

    // A supplier's name and age come from its earliest expense.
    QHash<QString, Dated> suppliers;
    QList<QString> expenseKeys;
    expenseKeys.reserve(expenses.size());
    for (const ExpenseValues& expense : expenses) {
        // Keys are kept in the order of the expenses, so the second pass finds them by index
        // without building them again.
        const QString key = expenseKey(expense.supplier, fold);
        expenseKeys.append(key);
        const auto known = suppliers.constFind(key);
        // On equal dates the first expense listed keeps the name, the reverse of the rule for
        // clients, where the later one wins.
        if (known != suppliers.cend() && known->date <= expense.date) continue;
        const QString name = trimmedSpacesAndTabs(expense.supplier);
        suppliers.insert(
            key, Dated{name.isEmpty() ? QStringLiteral("Fournisseur divers") : name, expense.date});
    }

    QSet<QUuid> expenseIDs;
    input.purchases.reserve(expenses.size());
    for (qsizetype i = 0; i < expenses.size(); ++i) {
        const ExpenseValues& expense = expenses.at(i);
        expenseIDs.insert(expense.id);
        // Always found, because the loop above entered a supplier for every key; that is why the
        // iterator is used without a test.
        const auto supplier = suppliers.constFind(expenseKeys.at(i));
        Purchase purchase;
        purchase.id = expense.id;
        purchase.date = expense.date;
        purchase.recordedAt = expense.createdAt;
        purchase.supplier = Party{expenseKeys.at(i), supplier->name, supplier->date};
        purchase.label = expense.label;
        purchase.category = category(expense.categoryRaw);
        purchase.amountCents = expense.amountCents;
        purchase.vatCents = expense.vatCents;
        purchase.professionalShareBP = expense.professionalShareBP;
        purchase.method = method(expense.methodRaw);
        purchase.isUnpaid = expense.isUnpaid;
        purchase.paidDate = expense.paidDate;
        purchase.reference = expense.reference;
        if (const AssetValues* asset = assetsByExpenseID.value(expense.id))
            purchase.asset = FixedAssetFields::kind(asset->kindRaw);
        input.purchases.append(std::move(purchase));
    }

    for (const AssetValues& asset : assets) {
        // An asset is loose when it names no expense, or names one that is not in the list.
        // expenseIDs must be complete by now, or an asset already carried by a purchase would be
        // counted here as well.
        if (asset.expenseID && expenseIDs.contains(*asset.expenseID)) continue;
        // An asset without a label is shown under the name of its kind.
        input.looseAssets.append(LooseAsset{
            asset.label.isEmpty() ? tavolin::label(FixedAssetFields::kind(asset.kindRaw)) : asset.label,
            asset.acquisitionDate});
    }
    return input;
}

namespace {

// Every entity of a class, or the error of the read that failed (also when it failed earlier, for a
// screen that read the class first).
template <typename T> std::expected<QList<T*>, StoreError> readAll(StoreContext& context)
{
    return context.fetchChecked<T>();
}

// Whether a stored value the books read could not be decoded (its getter gave an empty value: a
// sale's lines or client copy, the company's closures or account replacements). The context
// lists every value found unreadable; the entity itself says whether it still is.
bool readSomethingUnreadable(
    const StoreContext& context, const Company& company, const QList<Document*>& documents)
{
    const QList<UnreadableValue> found = context.unreadableValues();
    if (found.isEmpty()) return false;
    // Compares property names, so an unreadable value that the books do not use does not block
    // them.
    const auto stillUnreadable = [](const Entity& entity, std::initializer_list<QLatin1StringView> read) {
        const QList<UnreadableValue> values = entity.unreadableValues();
        return std::any_of(values.cbegin(), values.cend(), [&read](const UnreadableValue& value) {
            return std::find(read.begin(), read.end(), value.property) != read.end();
        });
    };
    if (stillUnreadable(company, {QLatin1StringView("closures"), QLatin1StringView("accountOverrides")}))
        return true;
    // Primary keys of the documents listed by the context. They spare the costlier checks below
    // for every other document.
    QSet<qint64> suspects;
    for (const UnreadableValue& value : found) {
        if (value.entityName == u"Document") suspects.insert(value.pk);
    }
    return std::any_of(documents.cbegin(), documents.cend(), [&](const Document* document) {
        // The cheap look-up comes first. A suspect counts only if it is a sale, so a damaged draft
        // or quote does not stop the books.
        return suspects.contains(document->persistentID().pk) && isSale(*document)
            && stillUnreadable(*document, {QLatin1StringView("lines"), QLatin1StringView("clientSnapshot")});
    });
}

} // namespace

// Either a snapshot of everything or an error, never a partial snapshot.
std::expected<Input, StoreError> readInput(StoreContext& context, const Company& company)
{
    QList<Document*> documents;
    QList<Payment*> payments;
    QList<Expense*> expenses;
    QList<FixedAsset*> assets;
    TRY_ASSIGN(documents, readAll<Document>(context));
    TRY_ASSIGN(payments, readAll<Payment>(context));
    TRY_ASSIGN(expenses, readAll<Expense>(context));
    TRY_ASSIGN(assets, readAll<FixedAsset>(context));
    // The sales reach their clients through the documents: an unreadable class would make every
    // client a name without record, with other party codes.
    if (const auto clients = readAll<Client>(context); !clients) return std::unexpected(clients.error());
    Input input = makeInput(company, documents, payments, expenses, assets);
    // Must follow makeInput: building the snapshot is what calls the getters, and a value that
    // fails to decode there is known only afterwards.
    if (readSomethingUnreadable(context, company, documents)) return std::unexpected(StoreError::readFailed);
    return input;
}

// Looks at the records themselves instead of relying on what earlier reads reported. The company,
// the sales and their clients come first, so an unreadable value among them is returned before one
// in a payment, an expense or an asset.
std::expected<std::optional<UnreadableValue>, StoreError> unreadableInput(
    StoreContext& context, const Company& company)
{
    QList<Document*> documents;
    TRY_ASSIGN(documents, readAll<Document>(context));
    QList<const Entity*> records{&company};
    for (Document* document : std::as_const(documents)) {
        // Drafts, quotes and replaced versions are left out, and so is a client that appears only
        // on those.
        if (!isSale(*document)) continue;
        records.append(document);
        // A client with several sales is listed once for each; this repeats a check but does not
        // change which value is found first.
        if (Client* client = document->client()) records.append(client);
    }
    if (auto found = UnreadableRecords::first(records)) return found;
    return UnreadableRecords::first(
        context, {EntityKind::payment, EntityKind::expense, EntityKind::fixedAsset});
}

} // namespace tavolin::Accounting
