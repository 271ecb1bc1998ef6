// A durable purchase turned into a fixed asset from its expense: the draft the expense form edits,
// the asset it creates, updates or removes, and the amount helpers of the expense form.
#pragma once

#include "Accounting/Assets/Depreciation.h"
#include "Foundation/ClosureError.h"
#include "Foundation/ExpenseCategory.h"

#include <QUuid>
#include <expected>

namespace tavolin {

class Expense;
class StoreContext;

struct AssetDraft {
    bool enabled = false;
    FixedAssetKind kind = FixedAssetKind::computer;
    Instant inServiceDate = Instant::now();
    qint64 durationMonths = 36;
    std::optional<QUuid> existingID;
    bool chosen = false; // the user set the kind or the duration: a new category no longer presets them

    // The linked asset's values, or the defaults of the expense's category.
    static AssetDraft of(const Expense& expense, const FixedAsset* existing);
    // The kind and duration of a category picked after the form opened, while nothing was chosen and
    // no asset exists yet.
    void followCategory(ExpenseCategory category);
    bool operator==(const AssetDraft&) const = default;
};

bool suggestsFixedAsset(ExpenseCategory category);
FixedAssetKind defaultAssetKind(ExpenseCategory category);
qint64 defaultDurationMonths(FixedAssetKind kind);

namespace FixedAssetStore {

// The asset made from the expense, or nullptr.
FixedAsset* asset(const Expense& expense, StoreContext& context);
// Creates or updates the linked asset from an enabled draft, or removes an undisposed one; refused, with
// nothing changed, for an expense of a closed period. Does not save.
std::expected<void, ClosureError> apply(
    const AssetDraft& draft, const Expense& expense, bool vatRegistered, StoreContext& context);
// "1 an", "2 ans et 6 mois", "11 mois".
QString durationText(qint64 months);

} // namespace FixedAssetStore

// The VAT inside an amount that includes it, rounded half away from zero; 0 for a rate below 1.
qint64 vatIncludedCents(qint64 amountCents, qint64 rateBP);
// The deductible part of a meal between the two limits in force on that day.
QString mealDeductibleExplanation(const Instant& date, const Calendar& calendar = Calendar::current());

} // namespace tavolin
