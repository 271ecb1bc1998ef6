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

// The card as it opens, on its default year with that year's figures and the years it offers: worked
// out with the screen's figures, away from the window's thread.
struct Opening {
    int year = 0;
    std::expected<Form2035::Summary, MoneyError> summary;
    QList<int> years;
    bool operator==(const Opening&) const = default;
};
Opening opening(const RealAccountsData& data, const Instant& now, const Calendar& calendar);

QString title(int year);
QString fillingNote(bool vatFranchise);
QString deadlineDetails();
// The three rows that close the table on screen: VAT on receipts, on purchases, fixed assets.
QList<Form2035::Entry> closingRows(const Form2035::Summary& summary);
QStringList warnings(const Form2035::Summary& summary, const Calendar& calendar);
QString closingNote();

} // namespace tavolin::Form2035CardModel
