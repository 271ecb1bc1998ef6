// Small snapshots for the double-entry engine: pieces made in a few words, and entries written as
// short texts so that a test reads like the journal it expects.
#pragma once

#include "Accounting/Books/Builder.h"
#include "Accounting/Books/Run.h"
#include "Foundation/Coding.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

namespace tavolin::testing::books {

using namespace tavolin::Accounting;

// All date helpers and both run helpers use this one zone, so the days a test expects do not
// depend on the zone of the machine that runs it.
inline const Calendar paris = Calendar::inZone("Europe/Paris");

// Noon by default, well inside the day, where day() gives the very start of it.
inline Instant at(int year, int month, int day, int hour = 12, int minute = 0)
{
    return Instant::fromDateTime(QDateTime(QDate(year, month, day), QTime(hour, minute), paris.timeZone));
}

inline Instant day(int year, int month, int day)
{
    return paris.startOfDay(QDate(year, month, day));
}

// The end is the start of 31 December, not its last instant. The engine must still take pieces
// dated later that day, as BooksRun checks with an invoice at 23:30.
inline FiscalYear calendarYear(int year)
{
    return FiscalYear{day(year, 1, 1), day(year, 12, 31)};
}

// Malformed text gives a null QUuid, not an error, so a typo here shows up only as a lookup that
// finds nothing.
inline QUuid uuid(const char* text)
{
    return QUuid::fromString(QString::fromLatin1(text));
}

// Rates are in basis points and quantities in thousandths: documentLine(10000) is one unit at
// 100,00 with 20 % VAT, so 2000 cents of VAT.
inline DocumentLine documentLine(qint64 unitPriceCents, qint64 vatRateBP = 2000, qint64 quantityMilli = 1000)
{
    DocumentLine line;
    line.unitPriceCents = unitPriceCents;
    line.vatRateBP = vatRateBP;
    line.quantityMilli = quantityMilli;
    return line;
}

// The key is only lower-cased. The store reader also folds accents and repeated spaces, so keys
// match its own only for plain names.
inline Party client(const QString& name, Instant since = day(2020, 1, 1))
{
    return Party{QStringLiteral("nom:") + name.toLower(), name, since};
}

// Validation is set to the invoice date; a test about late numbering must change validatedAt
// afterwards.
inline Sale invoice(const QString& number, Instant date, QList<DocumentLine> lines,
    const QString& clientName = QStringLiteral("Dupont"))
{
    Sale sale;
    sale.id = QUuid::createUuid();
    sale.number = number;
    sale.date = date;
    sale.validatedAt = date;
    sale.client = client(clientName);
    sale.vatEnabled = true;
    sale.lines = std::move(lines);
    sale.currency = QStringLiteral("EUR");
    return sale;
}

// The lines keep the signs of the credited invoice: the flag, not negative amounts, marks the
// credit.
inline Sale creditNote(const QString& number, Instant date, const Sale& credited)
{
    Sale sale = invoice(number, date, credited.lines, credited.client.name);
    sale.isCreditNote = true;
    sale.creditedInvoiceID = credited.id;
    sale.invoiceType = credited.invoiceType;
    sale.currency = credited.currency;
    return sale;
}

inline Receipt receipt(Instant date, qint64 amountCents, const std::optional<QUuid>& saleID = std::nullopt,
    PaymentMethod method = PaymentMethod::transfer)
{
    Receipt made;
    made.id = QUuid::createUuid();
    made.date = date;
    made.recordedAt = date;
    made.amountCents = amountCents;
    made.method = method;
    made.saleID = saleID;
    return made;
}

// The amount includes the VAT: 12000 with 2000 of VAT is 10000 net. Recording on the purchase date
// means that no closure makes it late unless recordedAt is changed.
inline Purchase purchase(Instant date, qint64 amountCents, qint64 vatCents,
    ExpenseCategory category = ExpenseCategory::telecom, const QString& supplier = QStringLiteral("Orange"))
{
    Purchase made;
    made.id = QUuid::createUuid();
    made.date = date;
    made.recordedAt = date;
    made.supplier = Party{QStringLiteral("fournisseur:") + supplier.toLower(), supplier, date};
    made.category = category;
    made.amountCents = amountCents;
    made.vatCents = vatCents;
    made.method = PaymentMethod::card;
    return made;
}

inline Input companyInput()
{
    Input input;
    input.isCompany = true;
    return input;
}

// "411000 D 1200,00 CDUPONT [411:…] F-2025-0007" style: account, side and amount, then what is set.
inline QString amountText(qint64 cents)
{
    // The remainder takes the sign of cents, so qAbs keeps a second minus out of the decimals:
    // -150 gives "-1,50" and 5 gives "0,05".
    return QString::number(cents / 100) + u','
        + QString::asprintf("%02lld", static_cast<long long>(qAbs(cents % 100)));
}

inline QString describe(const Line& line)
{
    QString text = line.account.number
        + (line.debitCents != 0 ? QStringLiteral(" D ") + amountText(line.debitCents)
                                : QStringLiteral(" C ") + amountText(line.creditCents));
    if (!line.auxNumber.isEmpty()) text += QStringLiteral(" aux=") + line.auxNumber;
    // The currency amount is printed as raw cents, without the comma: 12000 USD reads "cur=12000
    // USD".
    if (line.currencyCents) text += QStringLiteral(" cur=%1 %2").arg(*line.currencyCents).arg(line.currency);
    if (!line.letter.isEmpty()) text += QStringLiteral(" let=") + line.letter;
    return text;
}

inline QStringList describe(const Entry& entry)
{
    QStringList lines;
    for (const Line& line : entry.lines)
        lines.append(describe(line));
    return lines;
}

// The pointers lead into result.entries, so the Result must be held in a variable and left
// unchanged while they are in use.
inline QList<const Entry*> entriesOf(const Result& result, const QUuid& id)
{
    QList<const Entry*> found;
    for (const Entry& entry : result.entries) {
        if (entry.origin.id == id) found.append(&entry);
    }
    return found;
}

inline const Entry& onlyEntryOf(const Result& result, const QUuid& id)
{
    const QList<const Entry*> found = entriesOf(result, id);
    if (found.size() != 1) {
        // ASSERT macros need a function returning void, so the failure is recorded here and a
        // static empty entry gives the caller a valid reference to go on with.
        ADD_FAILURE() << found.size() << " entries instead of one for " << qPrintable(id.toString());
        static const Entry none;
        return none;
    }
    return *found.first();
}

inline Result runAccrual(const Input& input, int year = 2026)
{
    return Builder(input, AccountingBasis::accrual, paris).run(calendarYear(year));
}

inline Result runCash(const Input& input, int year = 2026)
{
    return Builder(input, AccountingBasis::cash, paris).run(calendarYear(year));
}

// An entry balances when this equals its creditTotal.
inline qint64 debitTotal(const Entry& entry)
{
    qint64 total = 0;
    for (const Line& line : entry.lines)
        total += line.debitCents;
    return total;
}

inline qint64 creditTotal(const Entry& entry)
{
    qint64 total = 0;
    for (const Line& line : entry.lines)
        total += line.creditCents;
    return total;
}

} // namespace tavolin::testing::books
