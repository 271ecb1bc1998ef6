// The micro-entrepreneur's turnover declarations as the declarations screen lists them: every slot
// from the start of activity to six months ahead with its amounts, and the state each card shows.
#pragma once

#include "Foundation/Declarations.h"
#include "Foundation/LegalForm.h"

namespace tavolin::ContributionDeclarations {

// How far ahead the coming declarations are listed.
inline constexpr int horizonMonths = 6;

// The declarations owed by a micro-entrepreneur (legal form ei) up to six months after `now`, oldest
// first, each computed over all the receipts; none for any other legal form. A period without receipts
// has zero amounts. Sums too large to be exact are the error, never a wrong figure.
std::expected<QList<DeclarationResult>, MoneyError> results(LegalForm form, const RegimeProfile& profile,
    const QList<ReceiptEntry>& receipts, const Instant& now, const Calendar& calendar);

enum class State {
    done, // the due date is past
    coming, // the period has not started
    inProgress, // the period runs today
    toDeclare, // the period is over and the declaration is due today or later
};

// Decided on starts of days: a declaration due today is still to be made.
State state(const DeclarationSlot& slot, const Instant& now, const Calendar& calendar);

} // namespace tavolin::ContributionDeclarations
