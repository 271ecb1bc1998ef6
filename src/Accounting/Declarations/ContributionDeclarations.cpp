/*
 * Lists a micro-entrepreneur's turnover declarations by computing each slot of the profile over
 * the receipts, then places a slot in time against today. Both functions depend only on their
 * arguments.
 */
#include "Accounting/Declarations/ContributionDeclarations.h"

namespace tavolin::ContributionDeclarations {

std::expected<QList<DeclarationResult>, MoneyError> results(LegalForm form, const RegimeProfile& profile,
    const QList<ReceiptEntry>& receipts, const Instant& now, const Calendar& calendar)
{
    QList<DeclarationResult> made;
    if (form != LegalForm::ei) return made;
    const QDateTime local = calendar.dateTime(now);
    // addMonths stops at the end of a shorter month: 31 August leads to the last day of February.
    const Instant horizon = Instant::fromDateTime(local.addMonths(horizonMonths));
    for (const DeclarationSlot& slot : profile.declarationSlots(horizon, calendar)) {
        const auto result = DeclarationResult::compute(slot, receipts, profile, calendar);
        // One failed slot discards the whole list, so no partial result is returned.
        if (!result) return std::unexpected(result.error());
        made.append(*result);
    }
    return made;
}

State state(const DeclarationSlot& slot, const Instant& now, const Calendar& calendar)
{
    const Instant today = calendar.startOfDay(now);
    // A slot not yet started whose due date is already past cannot come from the rules; it reads as done.
    if (today < slot.start && slot.dueDate < today) return State::done;
    if (today < slot.start) return State::coming;
    if (calendar.startOfDay(slot.dueDate) < today) return State::done;
    // The end is exclusive: a slot ending on 1 April is to be declared from that day.
    if (today < slot.end) return State::inProgress;
    return State::toDeclare;
}

} // namespace tavolin::ContributionDeclarations
