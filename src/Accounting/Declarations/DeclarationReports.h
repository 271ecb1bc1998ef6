// The documents the declarations section prints or saves: the turnover declarations table, the
// cash journal (table and CSV) and the form 2035 help table. French whatever the interface language;
// the tables go to the table PDF.
#pragma once

#include "Accounting/Declarations/Form2035.h"
#include "Accounting/Declarations/RealAccounts.h"
#include "Documents/Rendering/ReportTable.h"
#include "Foundation/Declarations.h"

#include <QByteArray>
#include <expected>

namespace tavolin::DeclarationReports {

// The turnover declarations, oldest first; a first declaration is followed by one "dont" row per part.
std::expected<ReportTable, MoneyError> declarationsTable(const QList<DeclarationResult>& results,
    DeclarationPeriod period, ActivityCategory category, const Calendar& calendar = Calendar::current());

std::expected<ReportTable, MoneyError> cashJournalTable(
    const QList<CashJournal::Line>& lines, int year, const Calendar& calendar = Calendar::current());
QByteArray cashJournalCSV(
    const QList<CashJournal::Line>& lines, const Calendar& calendar = Calendar::current());

// Amounts rounded to whole euros, as the form asks.
std::expected<ReportTable, MoneyError> form2035HelpTable(const Form2035::Summary& summary, bool vatFranchise);
QString wholeEurosText(qint64 cents);

// The file names offered for saving.
QString declarationsFileName();
QString cashJournalFileName(int year, const QString& extension);
QString form2035HelpFileName(int year);

} // namespace tavolin::DeclarationReports
