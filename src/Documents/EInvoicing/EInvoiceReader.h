// Suppliers' e-invoices (CII or UBL XML, alone or embedded in a PDF) read into a short summary.
#pragma once

#include "Documents/EInvoicing/XMLTree.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <expected>
#include <optional>

namespace tavolin {

enum class EInvoiceError { notAnInvoice, tooLarge, tooComplex, doctypeRefused, implausibleAmounts };

QString message(EInvoiceError error);

namespace EInvoiceReader {

// What an expense needs of a supplier's invoice.
struct SupplierInvoice {
    QString format; // "CII", "UBL", or "Factur-X" when the XML came out of a PDF
    QString supplier;
    QString supplierSIREN; // the seller's legal identifier as written, unchecked
    QString number; // never empty
    std::optional<QDate> issueDate;
    std::optional<QDate> dueDate;
    qint64 totalCents = 0; // including VAT; zero or negative for a credit note
    qint64 vatCents = 0; // with the sign of the total: a credit note's VAT is deducted back
    QString currency = QStringLiteral("EUR");
    bool isCreditNote = false;

    bool operator==(const SupplierInvoice&) const = default;
};

struct EmbeddedFile {
    QString name;
    QByteArray data;
};

// A supplier's file is outside input: its XML, or all the embedded files decoded out of one PDF, may
// not exceed this.
inline constexpr qsizetype maximumDecodedBytes = 20 * 1024 * 1024;

// The summary of an e-invoice file: an XML invoice, or the first embedded ".xml" file of a PDF that
// reads as one.
std::expected<SupplierInvoice, EInvoiceError> read(const QByteArray& bytes);

// True when the bytes start with the PDF signature.
bool isPDF(const QByteArray& bytes);

// The embedded files of a PDF, in the walk order of its name tree (kids before a node's own names,
// nodes deeper than 7 levels ignored), decoded. Empty when the PDF cannot be read or has none.
std::expected<QList<EmbeddedFile>, EInvoiceError> embeddedFiles(const QByteArray& pdf);

// Amounts beyond this (10^12 €) are no invoice's: a file that states one is refused.
inline constexpr qint64 largestAmountCents = 100'000'000'000'000;

// An XML invoice: CII (root CrossIndustryInvoice) or UBL (root Invoice or CreditNote). Refused when an
// amount is beyond `largestAmountCents`, or when the line totals, the total without VAT, the VAT and
// the total with VAT that the file states do not add up within a cent per line.
std::expected<SupplierInvoice, EInvoiceError> parse(const QByteArray& xml);
std::expected<SupplierInvoice, EInvoiceError> readCII(const XMLNode& root);
std::expected<SupplierInvoice, EInvoiceError> readUBL(const XMLNode& root);

// A decimal amount with a point ("1234.5") in cents, rounded half away from zero.
std::optional<qint64> parseAmount(const QString* text);
// A day written with the pattern "yyyyMMdd" or "yyyy-MM-dd", exactly.
std::optional<QDate> parseDate(const QString* text, QStringView pattern);

// "Facture " or "Avoir " followed by the number, in the interface language.
QString expenseLabel(const SupplierInvoice& invoice);

} // namespace EInvoiceReader

} // namespace tavolin
