// The kinds and statuses of documents, their numbers, and the typed reads of a
// document's stored fields.
#pragma once

#include "Foundation/Money.h"
#include "Foundation/RawValue.h"

#include <QList>
#include <QString>
#include <optional>

namespace tavolin {

enum class DocumentKind { quote, invoice, creditNote };
enum class DocumentStatus {
    draft,
    issued,
    sent,
    accepted,
    refused,
    expired,
    invoiced,
    partiallyPaid,
    paid,
    cancelled,
    superseded
};

QString rawValue(DocumentKind kind);
QString rawValue(DocumentStatus status);
template <> std::optional<DocumentKind> fromRaw<DocumentKind>(const QString& raw);
template <> std::optional<DocumentStatus> fromRaw<DocumentStatus>(const QString& raw);
template <> QList<DocumentKind> allCases<DocumentKind>();
template <> QList<DocumentStatus> allCases<DocumentStatus>();

QString numberPrefix(DocumentKind kind);
// The printed name of the kind ("Devis", "Facture", "Avoir") in the current language.
QString label(DocumentKind kind);
// The status as it reads for that kind of document: an invoice is "Payée", a credit note "Payé".
QString label(DocumentStatus status, DocumentKind kind);

// "F-2026-0123": prefix, year and the sequence on at least four digits.
QString formatDocumentNumber(DocumentKind kind, int year, qint64 sequence);
// Every text present at least twice, once each, in ascending order.
QStringList duplicates(const QStringList& texts);

// Typed reads of the stored raw texts, with the fallbacks that keep an unknown text readable.
namespace DocumentFields {

DocumentKind kind(const QString& kindRaw); // invoice
DocumentStatus status(const QString& statusRaw); // draft
// The number, or "Brouillon" while there is none.
QString displayNumber(const std::optional<QString>& number);
// While editable the live client comes first, afterwards the name frozen at issue; "Sans client"
// when there is neither.
QString clientName(bool isEditable, const std::optional<QString>& liveClientName,
    const std::optional<QString>& snapshotName);

// One payment as it counts on the paid document.
struct PaidAmount {
    qint64 amountCents = 0;
    std::optional<qint64> documentCurrencyCents; // set when the document is not in euros
};
// The sum paid, each payment counted in the document's currency when it has that amount.
MoneyResult paidCents(const QList<PaidAmount>& payments);
// One more payment on a sum paid so far, for a reader that adds them up as they come.
MoneyResult paidCents(qint64 sumSoFar, const PaidAmount& payment);

// What an invoice still owes: its total less what its credit notes take off less what was paid.
MoneyResult openCents(qint64 totalCents, qint64 creditedCents, qint64 paidCents);
// The payment status of a numbered invoice that is not cancelled, from its payments and credit notes:
// nothing received is issued (a status other than paid or partly paid stays), something received is
// partly paid until payments and credit notes together cover the total, then paid.
DocumentStatus paymentStatus(
    DocumentStatus current, qint64 paidCents, qint64 creditedCents, qint64 totalCents);

} // namespace DocumentFields

} // namespace tavolin
