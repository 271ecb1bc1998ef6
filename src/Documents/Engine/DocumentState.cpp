/*
 * Derives what may be done with a document, and what it shows, from its kind, number and status.
 * Party details come from the live client and company while the document is editable, and from the
 * stored snapshots afterwards, with live data standing in for a missing snapshot. The payment
 * status is worked out from the amounts at the moment of the call, so it follows a new payment
 * only once refreshPaymentStatus runs again.
 */
#include "Documents/Engine/DocumentState.h"

#include "Documents/Engine/InvoiceBalance.h"
#include "Documents/Engine/PrintedTexts.h"
#include "Foundation/Localization.h"
#include "Model/Brand.h"
#include "Model/Client.h"
#include "Model/Company.h"
#include "Model/Document.h"
#include "Model/Payment.h"
#include "Store/StoreContext.h"

namespace tavolin {

void setStatus(Document& document, DocumentStatus status)
{
    document.setStatusRaw(rawValue(status));
}

bool isProject(const Document& document)
{
    // The number alone separates a project from an issued invoice, whatever the status says.
    return tavolin::kind(document) == DocumentKind::invoice && !document.number();
}

bool isLocked(const Document& document)
{
    // Only quotes lock by status here, so false for an invoice does not mean that it is editable.
    if (tavolin::kind(document) != DocumentKind::quote) return false;
    switch (tavolin::status(document)) {
    case DocumentStatus::accepted:
    case DocumentStatus::refused:
    case DocumentStatus::invoiced:
    case DocumentStatus::superseded:
        return true;
    default:
        return false;
    }
}

bool canRevise(const Document& document)
{
    // The sending date counts as well as the status, so a quote once sent can be revised even if
    // its status is no longer "sent", provided that status does not lock it.
    return tavolin::kind(document) == DocumentKind::quote && document.number() && !isLocked(document)
        && (tavolin::status(document) == DocumentStatus::sent || document.sentAt());
}

std::optional<PartySnapshot> buyerSnapshot(const Document& document)
{
    if (isEditable(document)) {
        // While editing, the linked client wins, so changes to the client show at once. The stored
        // snapshot serves only when no client is linked.
        if (const Client* client = document.client()) return snapshot(*client);
        return document.clientSnapshot();
    }
    if (auto stored = document.clientSnapshot()) return stored;
    if (const Client* client = document.client()) return snapshot(*client);
    return std::nullopt;
}

PartySnapshot sellerSnapshot(const Document& document, const Company& company)
{
    if (!isEditable(document)) {
        // Without a stored snapshot the code goes on to build one from the company and brand as
        // they are now.
        if (auto stored = document.companySnapshot()) return *stored;
    }
    const QList<Brand*> brands = fetchBrands(document.context());
    return snapshot(company, brandWithID(document.brandID(), brands));
}

AppLanguage printLanguage(const Document& document)
{
    return languageOfLocaleCode(document.languageCode()).value_or(AppLanguage::french);
}

void setPrintLanguage(Document& document, AppLanguage language)
{
    document.setLanguageCode(language.rawValue());
}

QStringList duplicateNumbers(const QList<Document*>& documents)
{
    QStringList numbers;
    for (const Document* document : documents) {
        // A replaced quote shares its number with the version made from it, so counting it would
        // report a duplicate for each revision.
        if (document->statusRaw() == rawValue(DocumentStatus::superseded)) continue;
        if (auto number = document->number()) numbers.append(*number);
    }
    return duplicates(numbers);
}

QString printedNumber(const Document& document)
{
    if (auto number = document.number()) return *number;
    const AppLanguage language = printLanguage(document);
    return isProject(document) ? projectNumberText(language) : draftText(language);
}

QString paymentLabel(const Document& document)
{
    // Receipts-book wording, kept French like the register it feeds.
    if (!document.title().isEmpty())
        return document.title() + QStringLiteral(" (") + displayNumber(document) + u')';
    return QStringLiteral("Facture ") + displayNumber(document);
}

void refreshPaymentStatus(Document& document, StoreContext& context)
{
    // An invoice without a number is still a project and has no payment status to follow.
    if (tavolin::kind(document) != DocumentKind::invoice || !document.number()) return;
    const DocumentStatus status = tavolin::status(document);
    // A cancelled invoice stays cancelled, whatever was paid.
    if (status == DocumentStatus::cancelled) return;
    // Amounts beyond 64-bit cents, or credit notes that cannot be read, cannot be compared: the
    // status stays as it is.
    const MoneyResult paid = paidCents(document);
    const MoneyResult total = totalCents(document);
    if (!paid || !total) return;
    // Zero stands when credit notes are not consulted. With a total of 12000, payments of 0 or
    // 12000 keep it, while 5000 calls creditedCents, whose failure empties the value and ends the
    // refresh below.
    std::optional<qint64> credited = 0;
    // Credit notes matter only once something was paid and the payments alone fall short.
    if (*paid > 0 && *paid < *total) credited = creditedCents(document, context);
    if (!credited) return;
    const DocumentStatus next = DocumentFields::paymentStatus(status, *paid, *credited, *total);
    if (next != status) setStatus(document, next);
}

Brand* brandWithID(const std::optional<QUuid>& id, const QList<Brand*>& brands)
{
    // A missing id and an id without a matching brand both give null, so callers cannot tell them
    // apart.
    if (!id) return nullptr;
    for (Brand* brand : brands) {
        if (brand->id() == *id) return brand;
    }
    return nullptr;
}

} // namespace tavolin
