// The sheet of one fixed asset, typed in place into the entity: designation and kind, dates, cost,
// period and professional share, its disposal and its depreciation plan, notes. A closed period
// freezes its figures but leaves the designation, the notes and a disposal at an open date.
#pragma once

#include "Accounting/Assets/AssetEditing.h"

#include <QDialog>

class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QVBoxLayout;

namespace tavolin {

class AmountField;
class CircleIconButton;
class FixedAsset;
class GrowingTextField;
class LateEntryNote;
class PremiumAlertModifier;
class PremiumFieldBox;
class PremiumHeader;
class PremiumPicker;
class StoreContext;

class FixedAssetEditor : public QDialog {
    Q_OBJECT
public:
    FixedAssetEditor(FixedAsset& asset, bool createdHere, StoreContext& context, QWidget* parent = nullptr);

    const AssetEditing& editing() const { return m_editing; }
    QString errorText() const;
    PremiumHeader* header() const { return m_header; }
    CircleIconButton* saveButton() const { return m_save; }
    CircleIconButton* deleteButton() const { return m_delete; }
    QLineEdit* labelField() const { return m_label; }
    PremiumFieldBox* kindBox() const { return m_kindBox; }
    AmountField* costField() const { return m_cost; }
    QDateEdit* acquisitionField() const { return m_acquisition; }
    QDateEdit* inServiceField() const { return m_inService; }
    QWidget* figuresBlock() const { return m_figures; }
    QCheckBox* disposedBox() const { return m_disposed; }
    QLabel* disposalSummary() const { return m_summary; }
    QWidget* planCard() const { return m_planCard; }
    LateEntryNote* lateEntryNote() const { return m_lateNote; }

    // The buttons and controls, as the user works them.
    void setKind(FixedAssetKind kind);
    void stepDuration(int direction);
    void stepShare(int direction);
    bool save(); // true when it closed the sheet
    void close();
    void confirmRemove();
    void remove();
    // Escape and the window's close button end the sheet as "Fermer" does.
    void reject() override;

private:
    QWidget* buildFigures();
    QWidget* buildDisposal();
    void refresh();
    void refreshPlan();
    void showError(const QString& text);

    AssetEditing m_editing;
    PremiumHeader* m_header = nullptr;
    CircleIconButton* m_save = nullptr;
    CircleIconButton* m_delete = nullptr;
    QLabel* m_error = nullptr;
    QLineEdit* m_label = nullptr;
    PremiumPicker* m_kind = nullptr;
    PremiumFieldBox* m_kindBox = nullptr;
    QWidget* m_figures = nullptr;
    QDateEdit* m_acquisition = nullptr;
    QDateEdit* m_inService = nullptr;
    AmountField* m_cost = nullptr;
    QLabel* m_duration = nullptr;
    QWidget* m_shareBox = nullptr;
    QLabel* m_share = nullptr;
    LateEntryNote* m_lateNote = nullptr;
    QCheckBox* m_disposed = nullptr;
    QWidget* m_disposalFields = nullptr;
    QDateEdit* m_disposalDate = nullptr;
    AmountField* m_price = nullptr;
    QLabel* m_summary = nullptr;
    QWidget* m_planCard = nullptr;
    QVBoxLayout* m_planRows = nullptr;
    GrowingTextField* m_notes = nullptr;
    PremiumAlertModifier* m_removeAlert = nullptr;
};

} // namespace tavolin
