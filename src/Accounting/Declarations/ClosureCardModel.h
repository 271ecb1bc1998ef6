// What the closure card says: the label of each date offered, the state of the books, the explanation
// of each kind of bookkeeping, the reminder to close the past year before the 2035 return, and the
// confirmation that counts the pieces a closure will lock. In the interface language.
#pragma once

#include "Foundation/ClosureLedger.h"

#include <QStringList>

namespace tavolin {

class Company;

namespace ClosureCardModel {

// "Jusqu'au 31/12/2024 (fin de l'exercice)" for a fiscal-year end, "Jusqu'au 30/11/2024" otherwise.
QString dateLabel(const Instant& date, const QList<Instant>& fiscalYearEnds,
    const Calendar& calendar = Calendar::current());
// The selected date while it is still offered, else the first choice.
std::optional<Instant> effectiveDate(const QList<Instant>& choices, const std::optional<Instant>& selected);
QString confirmationTitle(const Instant& date, const Calendar& calendar = Calendar::current());
QString confirmationMessage(int pending);
// "Comptes clos jusqu'au …, le …." or the sentence saying nothing is closed.
QString stateText(const ClosureLedger& ledger);
QString explanation(AccountingBasis basis);
// Cash basis only: a past year not yet closed before its 2035 return is due.
std::optional<QString> declarationAdvice(const Company& company, const ClosureLedger& ledger,
    const Instant& today, const Calendar& calendar = Calendar::current());
// One line per closure, the most recent first.
QStringList history(const ClosureLedger& ledger);
bool showsHistory(const ClosureLedger& ledger, bool hasEffectiveDate);

} // namespace ClosureCardModel

} // namespace tavolin
