/*
 * Links document kinds and statuses to their stored texts, number prefixes and labels, and works
 * out what a document still owes. Payments are added up in the document's currency, credits and
 * payments are taken from the total, and the sign of the remainder decides between paid and partly
 * paid. The payment functions work on plain values passed in and store nothing, so the caller has
 * to save the status they return.
 */
#include "Foundation/DocumentKind.h"

#include "Foundation/Localization.h"
#include "Foundation/Try.h"

#include <QHash>
#include <algorithm>

namespace tavolin {

// These texts are the stored form, separate from the labels. If one changed, values already stored
// under the old text would no longer match and would read as the fallback of kind() below. With no
// default in the switch, compilers can warn about a case left out.
QString rawValue(DocumentKind kind)
{
    switch (kind) {
    case DocumentKind::quote:
        return QStringLiteral("quote");
    case DocumentKind::invoice:
        return QStringLiteral("invoice");
    case DocumentKind::creditNote:
        return QStringLiteral("creditNote");
    }
    return {};
}

QString rawValue(DocumentStatus status)
{
    switch (status) {
    case DocumentStatus::draft:
        return QStringLiteral("draft");
    case DocumentStatus::issued:
        return QStringLiteral("issued");
    case DocumentStatus::sent:
        return QStringLiteral("sent");
    case DocumentStatus::accepted:
        return QStringLiteral("accepted");
    case DocumentStatus::refused:
        return QStringLiteral("refused");
    case DocumentStatus::expired:
        return QStringLiteral("expired");
    case DocumentStatus::invoiced:
        return QStringLiteral("invoiced");
    case DocumentStatus::partiallyPaid:
        return QStringLiteral("partiallyPaid");
    case DocumentStatus::paid:
        return QStringLiteral("paid");
    case DocumentStatus::cancelled:
        return QStringLiteral("cancelled");
    case DocumentStatus::superseded:
        return QStringLiteral("superseded");
    }
    return {};
}

template <> QList<DocumentKind> allCases<DocumentKind>()
{
    return {DocumentKind::quote, DocumentKind::invoice, DocumentKind::creditNote};
}

// Kept by hand: a status added to the enum must be added here too, and no switch warning points to
// a gap in this list.
template <> QList<DocumentStatus> allCases<DocumentStatus>()
{
    using enum DocumentStatus;
    return {draft, issued, sent, accepted, refused, expired, invoiced, partiallyPaid, paid, cancelled,
        superseded};
}

template <> std::optional<DocumentKind> fromRaw<DocumentKind>(const QString& raw)
{
    return caseWithRawValue<DocumentKind>(raw);
}

template <> std::optional<DocumentStatus> fromRaw<DocumentStatus>(const QString& raw)
{
    return caseWithRawValue<DocumentStatus>(raw);
}

QString numberPrefix(DocumentKind kind)
{
    switch (kind) {
    case DocumentKind::quote:
        return QStringLiteral("D");
    case DocumentKind::invoice:
        return QStringLiteral("F");
    case DocumentKind::creditNote:
        return QStringLiteral("A");
    }
    return {};
}

QString label(DocumentKind kind)
{
    const AppLanguage language = AppLanguage::current();
    switch (kind) {
    case DocumentKind::quote:
        return LD("Devis", language);
    case DocumentKind::invoice:
        return LD("Facture", language);
    case DocumentKind::creditNote:
        return LD("Avoir", language);
    }
    return {};
}

QString label(DocumentStatus status, DocumentKind kind)
{
    // "Facture" is feminine in French, so an invoice takes "Payée" where a quote or a credit note
    // takes "Payé".
    const bool invoice = kind == DocumentKind::invoice;
    switch (status) {
    case DocumentStatus::draft:
        return L("Brouillon");
    case DocumentStatus::issued:
        if (invoice) return L("Validée");
        return kind == DocumentKind::quote ? L("Émis") : L("Validé");
    case DocumentStatus::sent:
        return L("Envoyé");
    case DocumentStatus::accepted:
        return L("Accepté");
    case DocumentStatus::refused:
        return L("Refusé");
    case DocumentStatus::expired:
        return L("Expiré");
    case DocumentStatus::invoiced:
        return L("Facturé");
    case DocumentStatus::partiallyPaid:
        return invoice ? L("Payée en partie") : L("Payé en partie");
    case DocumentStatus::paid:
        return invoice ? L("Payée") : L("Payé");
    case DocumentStatus::cancelled:
        return invoice ? L("Annulée") : L("Annulé");
    case DocumentStatus::superseded:
        return L("Remplacé");
    }
    return {};
}

QString formatDocumentNumber(DocumentKind kind, int year, qint64 sequence)
{
    // Four digits are a minimum, not a limit: sequence 7 of 2025 gives F-2025-0007 for an invoice,
    // and 12345 gives F-2025-12345. Text order therefore follows number order only up to 9999.
    return numberPrefix(kind) + u'-' + QString::number(year) + u'-' + QString::asprintf("%04lld", sequence);
}

QStringList duplicates(const QStringList& texts)
{
    QHash<QString, int> counts;
    counts.reserve(texts.size());
    for (const QString& text : texts)
        ++counts[text];
    QStringList repeated;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > 1) repeated.append(it.key());
    }
    // The order of a QHash can change from one run to the next; sorting makes the result stable. A
    // text found three times is still listed once.
    std::sort(repeated.begin(), repeated.end());
    return repeated;
}

namespace DocumentFields {

// A text that names no kind reads as an invoice instead of failing, so a caller cannot tell it
// from a stored "invoice".
DocumentKind kind(const QString& kindRaw)
{
    return fromRawOr(kindRaw, DocumentKind::invoice);
}

DocumentStatus status(const QString& statusRaw)
{
    return fromRawOr(statusRaw, DocumentStatus::draft);
}

QString displayNumber(const std::optional<QString>& number)
{
    return number ? *number : L("Brouillon");
}

QString clientName(
    bool isEditable, const std::optional<QString>& liveClientName, const std::optional<QString>& snapshotName)
{
    // While the document is editable it follows the client's current name; afterwards the name in
    // the snapshot comes first. The other name is used only when the first is absent: an empty
    // text counts as present and is returned.
    const std::optional<QString>& first = isEditable ? liveClientName : snapshotName;
    const std::optional<QString>& second = isEditable ? snapshotName : liveClientName;
    if (first) return *first;
    if (second) return *second;
    return L("Sans client");
}

MoneyResult paidCents(qint64 sumSoFar, const PaidAmount& payment)
{
    // The amount in the document's currency wins when there is one: a payment of 10000 cents with
    // 9200 in that currency adds 9200.
    return checkedAdd(sumSoFar, payment.documentCurrencyCents.value_or(payment.amountCents));
}

MoneyResult paidCents(const QList<PaidAmount>& payments)
{
    // No payments give 0. The sum is checked at each step, so an overflow along the way is an
    // error even if a later negative amount would bring it back in range.
    qint64 total = 0;
    for (const PaidAmount& payment : payments)
        TRY_ASSIGN(total, paidCents(total, payment));
    return total;
}

MoneyResult openCents(qint64 totalCents, qint64 creditedCents, qint64 paidCents)
{
    qint64 open = 0;
    // The result goes below zero when credits and payments exceed the total: 10000 - 2000 - 9000
    // gives -1000.
    TRY_ASSIGN(open, checkedSubtract(totalCents, creditedCents));
    return checkedSubtract(open, paidCents);
}

DocumentStatus paymentStatus(
    DocumentStatus current, qint64 paidCents, qint64 creditedCents, qint64 totalCents)
{
    // With nothing paid, a paid or partly paid document returns to issued and any other status
    // stays. Credits are not looked at here, so a credit alone never makes a document paid.
    if (paidCents <= 0) {
        return current == DocumentStatus::paid || current == DocumentStatus::partiallyPaid
            ? DocumentStatus::issued
            : current;
    }
    const MoneyResult open = openCents(totalCents, creditedCents, paidCents);
    // Sums beyond 64-bit cents cannot be compared: the status stays as it is.
    if (!open) return current;
    // With a total of 10000 and 4000 credited, 5000 paid leaves 1000 and is partly paid; 6000
    // leaves 0 and is paid, as is any larger amount. The incoming status plays no part at this
    // point.
    return *open > 0 ? DocumentStatus::partiallyPaid : DocumentStatus::paid;
}

} // namespace DocumentFields

} // namespace tavolin
