// The register files: the semicolon CSV every register and report of the program writes, the two
// register CSV files, and the two register tables handed to the table PDF. French whatever the
// interface language.
#pragma once

#include "Accounting/Registers/RegisterRows.h"
#include "Documents/Rendering/ReportTable.h"

#include <QByteArray>
#include <QStringList>

namespace tavolin::Registers {

// Fields joined by ";", lines ended by CR LF (the last one too); a field holding ";", a quote, CR or LF
// goes between quotes with its quotes doubled.
QString ledgerCSVText(const QStringList& header, const QList<QStringList>& rows);
// The same after the UTF-8 byte-order mark, as spreadsheets expect.
QByteArray ledgerCSVData(const QStringList& header, const QList<QStringList>& rows);

// 05/03/2025, in the calendar's time zone.
QString csvDate(const Instant& date, const Calendar& calendar = Calendar::current());
// 1234,56 and -12,50: two decimals, a comma, no grouping.
QString csvAmount(qint64 cents);
// 1 234,56 € as French writes euros.
QString tableAmount(qint64 cents);

QByteArray receiptsCSV(const QList<ReceiptEntry>& entries, const Calendar& calendar = Calendar::current());
QByteArray expensesCSV(const QList<ExpenseEntry>& entries, const Calendar& calendar = Calendar::current());

// A failed total (amounts beyond what 64 bits hold) is the only failure.
std::expected<ReportTable, MoneyError> receiptsReportTable(const QList<ReceiptEntry>& entries,
    const QString& title, const QString& subtitle, const Calendar& calendar = Calendar::current());
std::expected<ReportTable, MoneyError> expensesReportTable(const QList<ExpenseEntry>& entries,
    const QString& title, const QString& subtitle, const Calendar& calendar = Calendar::current());
QStringList tableRow(const ExpenseEntry& entry, const Calendar& calendar = Calendar::current());

} // namespace tavolin::Registers
