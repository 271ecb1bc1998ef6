/*
 * Carries the edits of one fixed asset from its opening to its save, discard or removal, and
 * decides from the closed periods what may still change. The constructor reads the ledger, derives
 * the lock from it and records the asset's values as a baseline. Edits are written straight to the
 * asset; canSave compares them with that baseline, and a successful save renews it. autoSave and
 * close both go through save, except for a blank asset made by this opening. The ledger and the
 * lock stay as they were at opening, and only remove reads them afresh.
 */
#include "Accounting/Assets/AssetEditing.h"

#include "Accounting/Assets/AssetFromExpense.h"
#include "Accounting/Closure/ClosureActions.h"
#include "Documents/Engine/DocumentWorkflow.h"
#include "Foundation/Localization.h"
#include "Foundation/NumberFormats.h"
#include "Foundation/Try.h"
#include "Model/Company.h"
#include "Model/CompanyRules.h"
#include "Model/Expense.h"
#include "Model/FixedAsset.h"
#include "Model/PieceRules.h"
#include "Store/StoreContext.h"

namespace tavolin {

namespace Depreciation {

// The schedule and the disposal result both start from this conversion, so they work on the same
// figures.
Asset of(const FixedAsset& asset)
{
    Asset made;
    made.costCents = asset.costCents();
    made.inService = asset.inServiceDate();
    made.durationMonths = asset.durationMonths();
    made.professionalShareBP = asset.professionalShareBP();
    made.acquisition = asset.acquisitionDate();
    made.disposalDate = asset.disposalDate();
    made.disposalPriceCents = asset.disposalPriceCents();
    return made;
}

} // namespace Depreciation

namespace AssetTexts {

QString symbol(FixedAssetKind kind)
{
    // There is no default case, so a compiler can warn when a new kind is left out. `other` leaves
    // the switch for the general symbol below.
    switch (kind) {
    case FixedAssetKind::computer:
        return QStringLiteral("laptopcomputer");
    case FixedAssetKind::software:
        return QStringLiteral("app.badge.fill");
    case FixedAssetKind::officeEquipment:
        return QStringLiteral("printer.fill");
    case FixedAssetKind::furniture:
        return QStringLiteral("chair.fill");
    case FixedAssetKind::fittings:
        return QStringLiteral("hammer.fill");
    case FixedAssetKind::vehicle:
        return QStringLiteral("car.fill");
    case FixedAssetKind::other:
        break;
    }
    return QStringLiteral("shippingbox.fill");
}

qint64 annualRateBP(qint64 months)
{
    // 120000 is 12 months times 10000 basis points, and adding half the divisor first rounds the
    // integer division: 7 months give (3 + 120000) / 7 = 17143. Less than one month gives 0, which
    // also avoids dividing by zero.
    return months < 1 ? 0 : (months / 2 + 120000) / months;
}

QString euros(qint64 cents)
{
    return NumberFormats::currencyText(cents, QStringLiteral("EUR"), AppLanguage::current().locale());
}

QString annualRateText(qint64 months)
{
    // Both values go in through one arg call, so the percent sign in the second is not taken for a
    // placeholder.
    return L("%1 · %2 par an")
        .arg(FixedAssetStore::durationText(months),
            percentText(annualRateBP(months), AppLanguage::current().locale()));
}

QString disposalSummary(const Depreciation::Disposal& disposal)
{
    const QString net = L("Valeur nette à la cession %1").arg(euros(disposal.netBookValueCents));
    // A loss is shown as a positive amount after its own word. The smallest qint64 has no positive
    // counterpart, so negating it would overflow and the largest value is shown instead. A result
    // of exactly 0 reads as a gain.
    const QString result = disposal.gainCents < 0
        ? L("moins-value de %1")
              .arg(euros(disposal.gainCents == std::numeric_limits<qint64>::min()
                      ? std::numeric_limits<qint64>::max()
                      : -disposal.gainCents))
        : L("plus-value de %1").arg(euros(disposal.gainCents));
    // The split is spelled out only when there is a long-term part.
    const QString term = disposal.longTermCents <= 0
        ? L("à court terme")
        : L("dont %1 à court terme et %2 à long terme")
              .arg(euros(disposal.shortTermCents), euros(disposal.longTermCents));
    return net + QStringLiteral(" · ") + result + QStringLiteral(" · ") + term + QStringLiteral(". ")
        + L("Répartition et exonérations éventuelles (art. 151 septies du CGI) à vérifier avant la "
            "déclaration.");
}

} // namespace AssetTexts

// m_locked is computed from m_ledger, so the ledger must stay declared before it in the class:
// members are initialised in declaration order, whatever the order written here.
AssetEditing::AssetEditing(FixedAsset& asset, bool createdHere, StoreContext& context)
    : m_asset(asset)
    , m_context(context)
    , m_createdHere(createdHere)
    , m_ledger(closureLedger(context))
    , m_locked(isFixedAssetLocked(asset, m_ledger, context))
{
    m_baseline = snapshot();
}

std::optional<PeriodClosure> AssetEditing::lockingClosure() const
{
    // The tavolin:: prefix is needed because this method hides the free function of the same name.
    if (auto own = tavolin::lockingClosure(m_ledger, m_asset)) return own;
    const std::optional<QUuid> expenseID = m_asset.expenseID();
    // A null id counts as no purchase expense. An expense that is no longer in the store gives no
    // closure either.
    if (!expenseID || expenseID->isNull()) return std::nullopt;
    const QList<Expense*> bought = m_context.fetch<Expense>(
        [&expenseID](const Expense& expense) { return expense.id() == *expenseID; });
    if (bought.isEmpty()) return std::nullopt;
    return tavolin::lockingClosure(m_ledger, *bought.first());
}

std::optional<Instant> AssetEditing::lateEntryDate() const
{
    if (m_locked) return std::nullopt;
    return tavolin::lateEntryDate(m_ledger, m_asset);
}

bool AssetEditing::showsProfessionalShare() const
{
    // A share below 10000 is shown whatever the legal form, so a reduced share stays visible. A
    // full share is shown only when the first company is of the eiReal form, and not when there is
    // no company.
    if (m_asset.professionalShareBP() < 10000) return true;
    const QList<Company*> companies = m_context.fetch<Company>();
    return !companies.isEmpty() && legalForm(*companies.first()) == LegalForm::eiReal;
}

bool AssetEditing::boughtThroughExpense() const
{
    const std::optional<QUuid> id = m_asset.expenseID();
    return id && !id->isNull();
}

QVariantList AssetEditing::snapshot() const
{
    // A missing disposal date becomes an empty QVariant, so setting or clearing it differs from
    // the baseline. A field left out of this list can be edited without enabling the save.
    const std::optional<Instant> disposed = m_asset.disposalDate();
    return {m_asset.label(), m_asset.kindRaw(), m_asset.acquisitionDate().secondsSinceReference,
        m_asset.inServiceDate().secondsSinceReference, m_asset.costCents(), m_asset.durationMonths(),
        m_asset.professionalShareBP(), disposed ? QVariant(disposed->secondsSinceReference) : QVariant(),
        m_asset.disposalPriceCents(), m_asset.notes()};
}

bool AssetEditing::canSave() const
{
    // Values are compared, not edits counted, so typing the old value back disables saving again.
    return snapshot() != m_baseline && m_asset.costCents() > 0;
}

QList<Depreciation::Annuity> AssetEditing::schedule() const
{
    // Computed from the asset's current fields at each call, so edits not yet saved already show
    // in the schedule.
    return Depreciation::annuities(Depreciation::of(m_asset), Calendar::current());
}

std::expected<std::optional<Depreciation::Disposal>, MoneyError> AssetEditing::disposal() const
{
    return Depreciation::disposal(Depreciation::of(m_asset), Calendar::current());
}

void AssetEditing::setKind(FixedAssetKind kind)
{
    // The new kind brings its usual period, replacing the one set before: going from computer to
    // furniture turns 36 months into 120.
    tavolin::setKind(m_asset, kind);
    // An asset bought through an expense keeps the period chosen there.
    if (!boughtThroughExpense() || m_asset.durationMonths() == 0)
        m_asset.setDurationMonths(defaultDurationMonths(kind));
}

void AssetEditing::setAcquisitionDate(const Instant& date, const Instant& now)
{
    // The date is set first, because the stamp is decided from the asset's acquisition day.
    m_asset.setAcquisitionDate(date);
    if (!m_locked) restampIfLocked(m_ledger, m_asset, now);
}

bool AssetEditing::disposalLocked() const
{
    return m_locked && isDisposalLocked(m_ledger, m_asset);
}

Instant AssetEditing::minimumDisposalDate() const
{
    const Instant inService = m_asset.inServiceDate();
    if (!m_locked) return inService;
    // A locked asset can leave only in a period still open: in service on 10 March with 1 April as
    // the first open day, the earliest disposal is 1 April. With no first open day, the service
    // date decides.
    return std::max(m_ledger.firstOpenDay().value_or(inService), inService);
}

void AssetEditing::setDisposed(bool disposed, const Instant& now)
{
    // A disposal that is itself locked is left as it is, without an error.
    if (disposalLocked()) return;
    if (!disposed) {
        // Only the date is cleared; the disposal price keeps its value.
        m_asset.setDisposalDate(std::nullopt);
        return;
    }
    // Today at midnight, moved forward to the earliest allowed day when that is later.
    m_asset.setDisposalDate(std::max(minimumDisposalDate(), Calendar::current().startOfDay(now)));
}

bool AssetEditing::servesBeforeAcquisition() const
{
    const Calendar calendar = Calendar::current();
    // Whole days are compared, so an asset put in service at midnight and bought that afternoon
    // passes. A locked asset is exempt, or its other edits could not be saved.
    return !m_locked && calendar.day(m_asset.inServiceDate()) < calendar.day(m_asset.acquisitionDate());
}

WorkflowResult<void> AssetEditing::save(const Instant& now)
{
    if (servesBeforeAcquisition())
        return std::unexpected(WorkflowError(WorkflowError::serviceBeforeAcquisition));
    // Stamped before the store's save, so that the stamp is written with the edits.
    if (!m_locked) restampIfLocked(m_ledger, m_asset, now);
    if (auto saved = m_context.save(); !saved) return std::unexpected(WorkflowError::store(saved.error()));
    // Reached only after a successful save. After a failure the old baseline remains, and the
    // edits still count as unsaved.
    m_baseline = snapshot();
    return {};
}

bool AssetEditing::isBlank() const
{
    // The kind, the dates and the duration are not looked at, so an asset where only these were
    // changed is still blank.
    return !m_locked && m_asset.costCents() == 0 && m_asset.label().isEmpty() && !m_asset.disposalDate()
        && m_asset.notes().isEmpty();
}

WorkflowResult<void> AssetEditing::autoSave(const Instant& now)
{
    if ((m_createdHere && isBlank()) || servesBeforeAcquisition() || !m_context.hasChanges()) return {};
    return save(now);
}

WorkflowResult<AssetEditing::Closing> AssetEditing::close(const Instant& now)
{
    if (!(m_createdHere && isBlank())) {
        TRY_CHECK(save(now));
        return Closing::kept;
    }
    // Opened before the removal, so that saveScope covers it.
    StoreContext::ChangeScope scope(m_context);
    m_context.remove(&m_asset);
    TRY_CHECK(DocumentWorkflow::saveScope(m_context, scope));
    return Closing::discarded;
}

WorkflowResult<void> AssetEditing::remove()
{
    // The lock kept since opening could miss a closure made while the sheet was open, so a removal
    // checks again.
    const ClosureLedger fresh = closureLedger(m_context);
    if (isFixedAssetLocked(m_asset, fresh, m_context)) {
        // An unreadable closure record is reported as such instead of as an ordinary lock.
        if (fresh.unreadableRecord())
            return std::unexpected(
                WorkflowError::closure(ClosureError::unreadable(*fresh.unreadableRecord())));
        return std::unexpected(WorkflowError::closure(ClosureError::of(ClosureError::locked)));
    }
    StoreContext::ChangeScope scope(m_context);
    m_context.remove(&m_asset);
    return DocumentWorkflow::saveScope(m_context, scope);
}

} // namespace tavolin
