// One opening of a fixed asset's sheet, without the screen: what the closed periods allow of it, the
// values it compares to enable saving, the kind and disposal choices, and how it saves, closes and
// removes the asset, each of them all-or-nothing.
#pragma once

#include "Accounting/Assets/Depreciation.h"
#include "Documents/Engine/WorkflowError.h"
#include "Foundation/ClosureLedger.h"

#include <QVariantList>

namespace tavolin {

class StoreContext;

namespace Depreciation {
// The asset's values as the schedule reads them.
Asset of(const FixedAsset& asset);
} // namespace Depreciation

namespace AssetTexts {
// The symbol of each kind, shared by the register and the editor.
QString symbol(FixedAssetKind kind);
// 120000 / months rounded, halves up: 36 months give 3333 (33,33 %).
qint64 annualRateBP(qint64 months);
// "3 ans · 33,33 % par an".
QString annualRateText(qint64 months);
// "Valeur nette à la cession … · plus-value de … · à court terme. Répartition …".
QString disposalSummary(const Depreciation::Disposal& disposal);
QString euros(qint64 cents);
} // namespace AssetTexts

class AssetEditing {
public:
    enum class Closing { kept, discarded };

    // `createdHere`: the register made this asset for this opening; only such an asset, still blank,
    // goes away when the sheet is closed.
    AssetEditing(FixedAsset& asset, bool createdHere, StoreContext& context);

    FixedAsset& asset() const { return m_asset; }
    const ClosureLedger& ledger() const { return m_ledger; }
    // Frozen at opening: an asset that a closure locks while the sheet is open keeps its editing state.
    bool isLocked() const { return m_locked; }
    // The closure named by the banner: the asset's own, else that of its purchase expense.
    std::optional<PeriodClosure> lockingClosure() const;
    // The day a late entry is booked at; none for an asset booked on its own day.
    std::optional<Instant> lateEntryDate() const;
    bool showsProfessionalShare() const;
    bool boughtThroughExpense() const;

    QVariantList snapshot() const;
    bool canSave() const;
    QList<Depreciation::Annuity> schedule() const;
    std::expected<std::optional<Depreciation::Disposal>, MoneyError> disposal() const;

    // Edits, as the sheet's controls make them.
    void setKind(FixedAssetKind kind);
    // Re-stamps a late entry when the new acquisition day lies in a closed period.
    void setAcquisitionDate(const Instant& date, const Instant& now = Instant::now());
    bool disposalLocked() const;
    Instant minimumDisposalDate() const;
    void setDisposed(bool disposed, const Instant& now = Instant::now());

    // Saves the asset; refused for a service date before the acquisition, and shown when the store
    // fails (the edits then stay for another try).
    WorkflowResult<void> save(const Instant& now = Instant::now());
    // The save after a pause in the typing: what the close would keep, without closing. Nothing for a
    // blank asset made by this opening (its close takes it out) nor for dates the save refuses (the
    // close says why); a failed save is returned.
    WorkflowResult<void> autoSave(const Instant& now = Instant::now());
    // What "Fermer", Escape and the window's close button do: a blank asset made by this opening is
    // discarded, anything else saved.
    WorkflowResult<Closing> close(const Instant& now = Instant::now());
    // Takes the asset out of the register; refused once a closure locks it. Nothing is left half-done.
    WorkflowResult<void> remove();

private:
    bool isBlank() const;
    bool servesBeforeAcquisition() const;

    FixedAsset& m_asset;
    StoreContext& m_context;
    bool m_createdHere;
    ClosureLedger m_ledger;
    bool m_locked;
    QVariantList m_baseline;
};

} // namespace tavolin
