// The zip the accountant receives for a period: the FEC and its notice for a fiscal year, the PDFs
// of the invoices and credit notes, the expenses' receipt files and "Pièces.csv", the list of them.
#pragma once

#include "Accounting/Books/Records.h"
#include "Accounting/Export/AccountantExport.h"
#include "Documents/Messaging/MailSender.h"

#include <QHash>
#include <QSet>
#include <expected>

namespace tavolin {
class DesktopLauncher;
class Document;
class Expense;
class Payment;
} // namespace tavolin

namespace tavolin::AccountantPackage {

// The pieces of a period. A fiscal year also takes the pieces of other years settled in it; a
// quarter or a month (pieces only) takes only those dated inside it.
struct Pieces {
    FiscalYear period;
    Calendar calendar;
    QList<Document*> documents; // by issue date
    QList<Expense*> expenses; // by date
    QList<Payment*> receiptsWithoutInvoice; // by date
    QHash<QUuid, Accounting::Valuation> valuations; // of every sale of the store
    QSet<QUuid> assetExpenseIDs; // the expenses that bought a fixed asset
};

// One line of "Pièces.csv".
struct Row {
    Instant date;
    int order = 0; // documents, then expenses, then receipts
    QString number;
    QStringList values; // the 11 cells
};

Pieces gather(StoreContext& context, const Company& company, const FiscalYear& period, bool piecesOnly,
    const Calendar& calendar = Calendar::current());
QStringList header();
Row documentRow(const Pieces& pieces, const Document& document, const QString& file);
Row expenseRow(const Pieces& pieces, const Expense& expense, const QString& file);
Row receiptRow(const Pieces& pieces, const Payment& payment);
// The supplier's invoice number, else "D", the date's digits, "-" and 4 characters of the id.
QString expensePieceRef(const Expense& expense, const Calendar& calendar);
// A file name made of stored or typed text, as FileNames::portable makes it (no control character,
// no separator, no leading dot, never "." or "..", within 255 bytes); "-" when nothing is left.
QString bareFileName(const QString& text);

enum class PackageError { pdfFailed, zipFailed };
QString message(PackageError error);

// The zip's bytes, every file inside the folder named by the title; built in memory, so nothing is
// left on disk when it fails. French whatever the interface language.
std::expected<QByteArray, PackageError> write(const AccountantExport::Built* built, const QString& title,
    const FiscalYear& period, bool piecesOnly, const Company& company, StoreContext& context,
    const Calendar& calendar = Calendar::current());

// Hands the zip to the mail program with the accountant's subject and body, through a private
// sending folder (0700) that is removed at once when no program took the mail; without a mail
// program the message says so and the caller offers to save the zip instead.
MailSender::HandOver mail(const QByteArray& zip, const QString& title, const QString& subject,
    const QString& body, DesktopLauncher& launcher, const QString& transferBase = {});

} // namespace tavolin::AccountantPackage
