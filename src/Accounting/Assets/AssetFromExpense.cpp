/*
 * Turns an expense into a fixed asset and keeps the two in step. A draft starts from the asset
 * already linked to the expense, or from defaults drawn from its category, and follows that
 * category until a choice is made. apply then creates, updates or removes the asset, which it
 * finds again through the expense id stored in it. It changes only the context, so the caller has
 * to save. The period texts and the VAT and meal helpers stand apart from that path.
 */
#include "Accounting/Assets/AssetFromExpense.h"

#include "Accounting/Closure/ClosureActions.h"
#include "Foundation/Localization.h"
#include "Foundation/Money.h"
#include "Foundation/NumberFormats.h"
#include "Foundation/Rules.h"
#include "Model/Expense.h"
#include "Model/FixedAsset.h"
#include "Model/PieceRules.h"
#include "Store/StoreContext.h"

namespace tavolin {

AssetDraft AssetDraft::of(const Expense& expense, const FixedAsset* existing)
{
    AssetDraft draft;
    // An existing asset's own values win over the category's defaults, so reopening the expense
    // does not reset them.
    if (existing) {
        draft.enabled = true;
        draft.kind = tavolin::kind(*existing);
        draft.inServiceDate = existing->inServiceDate();
        draft.durationMonths = existing->durationMonths();
        draft.existingID = existing->id();
        return draft;
    }
    draft.kind = defaultAssetKind(category(expense));
    draft.inServiceDate = expense.date();
    // Read from the kind, which therefore has to be set first.
    draft.durationMonths = defaultDurationMonths(draft.kind);
    return draft;
}

void AssetDraft::followCategory(ExpenseCategory category)
{
    // Neither a saved asset nor a kind already chosen is overwritten when the category changes.
    if (existingID || chosen) return;
    kind = defaultAssetKind(category);
    durationMonths = defaultDurationMonths(kind);
}

bool suggestsFixedAsset(ExpenseCategory category)
{
    // Narrower than defaultAssetKind: travel and rent have a kind there but do not prompt for an
    // asset here.
    switch (category) {
    case ExpenseCategory::hardware:
    case ExpenseCategory::software:
    case ExpenseCategory::smallEquipment:
    case ExpenseCategory::purchases:
    case ExpenseCategory::equipmentRental:
    case ExpenseCategory::maintenance:
    case ExpenseCategory::vehicle:
    case ExpenseCategory::office:
    case ExpenseCategory::other:
        return true;
    default:
        return false;
    }
}

FixedAssetKind defaultAssetKind(ExpenseCategory category)
{
    switch (category) {
    case ExpenseCategory::software:
        return FixedAssetKind::software;
    case ExpenseCategory::hardware:
        return FixedAssetKind::computer;
    case ExpenseCategory::travel:
    case ExpenseCategory::vehicle:
        return FixedAssetKind::vehicle;
    case ExpenseCategory::office:
    case ExpenseCategory::smallEquipment:
        return FixedAssetKind::officeEquipment;
    case ExpenseCategory::rent:
    case ExpenseCategory::equipmentRental:
        return FixedAssetKind::furniture;
    case ExpenseCategory::maintenance:
        return FixedAssetKind::fittings;
    default:
        return FixedAssetKind::other;
    }
}

qint64 defaultDurationMonths(FixedAssetKind kind)
{
    // With annualRateBP, 60 months give 2000 and 120 months give 1000.
    switch (kind) {
    case FixedAssetKind::computer:
    case FixedAssetKind::software:
        return 36;
    case FixedAssetKind::furniture:
    case FixedAssetKind::fittings:
        return 120;
    default:
        return 60;
    }
}

namespace FixedAssetStore {

FixedAsset* asset(const Expense& expense, StoreContext& context)
{
    const QUuid id = expense.id();
    // Null when no asset carries the expense's id; if several do, the first one fetched is used.
    const QList<FixedAsset*> found
        = context.fetch<FixedAsset>([&id](const FixedAsset& asset) { return asset.expenseID() == id; });
    return found.isEmpty() ? nullptr : found.first();
}

std::expected<void, ClosureError> apply(
    const AssetDraft& draft, const Expense& expense, bool vatRegistered, StoreContext& context)
{
    const ClosureLedger ledger = closureLedger(context);
    // Checked before anything is touched, so a refusal leaves the asset as it was.
    if (isLocked(ledger, expense)) {
        if (ledger.unreadableRecord())
            return std::unexpected(ClosureError::unreadable(*ledger.unreadableRecord()));
        return std::unexpected(ClosureError::of(ClosureError::locked));
    }
    FixedAsset* linked = asset(expense, context);
    if (!draft.enabled) {
        // Switching the draft off removes the asset unless it has a disposal date; a disposed
        // asset stays, still linked.
        if (linked && !linked->disposalDate()) context.remove(linked);
        return {};
    }
    if (!linked) {
        linked = context.create<FixedAsset>();
        // This id is the whole link: without it the next call would not find the asset and would
        // create a second one.
        linked->setExpenseID(expense.id());
    }
    // The first text that is not empty: the expense's label, its supplier, then the name of the
    // kind.
    linked->setLabel(!expense.label().isEmpty() ? expense.label()
            : !expense.supplier().isEmpty()     ? expense.supplier()
                                                : label(draft.kind));
    setKind(*linked, draft.kind);
    linked->setAcquisitionDate(expense.date());
    // Service cannot start before the day of purchase: for an expense on 10 March at 14:00 and a
    // draft of 5 March, it starts on 10 March at midnight.
    linked->setInServiceDate(std::max(ledger.calendar().startOfDay(expense.date()), draft.inServiceDate));
    linked->setDurationMonths(std::max<qint64>(draft.durationMonths, 1));
    const MoneyResult excluding = checkedSubtract(expense.amountCents(), expense.vatCents());
    // A registered business records the cost without VAT: 12000 cents with 2000 of VAT give 10000.
    // Otherwise, or if the subtraction fails, the whole amount is the cost.
    linked->setCostCents(vatRegistered && excluding ? *excluding : expense.amountCents());
    linked->setProfessionalShareBP(expense.professionalShareBP());
    return {};
}

QString durationText(qint64 months)
{
    const qint64 years = months / 12;
    const qint64 rest = months % 12;
    // Whole years: 12 gives "1 an", 24 gives "2 ans" and 0 gives "0 ans". With a remainder, 18
    // gives "1 an et 6 mois".
    if (rest == 0) return months == 12 ? L("1 an") : L("%1 ans").arg(years);
    if (years == 0) return rest == 1 ? L("1 mois") : L("%1 mois").arg(rest);
    if (years == 1) return rest == 1 ? L("1 an et 1 mois") : L("1 an et %1 mois").arg(rest);
    return rest == 1 ? L("%1 ans et 1 mois").arg(years) : L("%1 ans et %2 mois").arg(years).arg(rest);
}

} // namespace FixedAssetStore

qint64 vatIncludedCents(qint64 amountCents, qint64 rateBP)
{
    // Also keeps the divisor below above zero.
    if (rateBP < 1) return 0;
    // The product can exceed 64 bits, hence the wider type.
    const __int128 product = __int128(amountCents) * rateBP;
    const __int128 divisor = 10000 + __int128(rateBP);
    const __int128 magnitude = product < 0 ? -product : product;
    // Rounding the magnitude sends halves away from zero for both signs. 12000 at 2000 gives
    // 24000000 / 12000 = 2000, and -12000 gives -2000.
    const __int128 rounded = (magnitude + divisor / 2) / divisor;
    return qint64(product < 0 ? -rounded : rounded); // never larger than the amount
}

QString mealDeductibleExplanation(const Instant& date, const Calendar& calendar)
{
    // The limits depend on the date of the meal, so the text has to be rebuilt when that date
    // changes.
    const Rules::MealLimits limits = Rules::mealLimits(date, calendar);
    const QLocale locale = AppLanguage::current().locale();
    return L("Repas : seule la part entre %1 (repas à domicile) et %2 par repas est déductible ; saisissez "
             "ce montant.")
        .arg(NumberFormats::currencyText(limits.homeMealCents, QStringLiteral("EUR"), locale),
            NumberFormats::currencyText(limits.ceilingCents, QStringLiteral("EUR"), locale));
}

} // namespace tavolin
