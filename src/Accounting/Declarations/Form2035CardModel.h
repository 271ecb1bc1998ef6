// What the form 2035 card shows for an income year, apart from its drawing: the year it opens on, the
// years it offers, its notes, the deadline and the warnings on what the figures leave to the user.
#pragma once

#include "Accounting/Declarations/Form2035.h"

#include <QStringList>

namespace tavolin::Form2035CardModel {

// From January to May the card opens on the year being declared (the previous one).
int defaultYear(const Instant& now, const Calendar& calendar);
// The calendar years of the receipts and of the expenses, ascending.
QList<int> offeredYears(const RealAccountsData& data, const Calendar& calendar);

QString title(int year);
QString fillingNote(bool vatFranchise);
QString deadlineDetails();
// The three rows that close the table on screen: VAT on receipts, on purchases, fixed assets.
QList<Form2035::Entry> closingRows(const Form2035::Summary& summary);
QStringList warnings(const Form2035::Summary& summary, const Calendar& calendar);
QString closingNote();

} // namespace tavolin::Form2035CardModel
