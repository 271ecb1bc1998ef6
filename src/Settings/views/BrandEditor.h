// The brand editor, in a sheet: every control writes straight into the brand. "Enregistrer" trims the
// name and saves; "Fermer", Escape and the window's close all end through the same close, which
// discards a brand this opening created and left unnamed, and never deletes an existing one.
#pragma once

#include "UI/EditBaseline.h"

#include <QDialog>
#include <optional>

class QLabel;
class QLineEdit;
class QVBoxLayout;

namespace tavolin {

class Brand;
class BrandLogo;
class CircleIconButton;
class PremiumAlertModifier;
class StoreContext;

class BrandEditor : public QDialog {
    Q_OBJECT
public:
    static constexpr QSize sheetSize{640, 600};

    // `createdHere`: the brands card made this brand for this opening (a new brand).
    BrandEditor(StoreContext& context, Brand& brand, bool createdHere, QWidget* parent = nullptr);
    ~BrandEditor() override;

    QString headerTitle() const;
    bool isUsed() const;
    bool canSave() const;
    void save();
    void closeEditor();
    void deleteBrand();
    bool importLogoBytes(const QByteArray& bytes);
    void removeLogo();

    QWidget* control(const QString& name) const;
    CircleIconButton* saveButton() const { return m_saveButton; }
    CircleIconButton* deleteButton() const { return m_deleteButton; }
    PremiumAlertModifier* deleteConfirmation() const { return m_confirmDelete; }
    QLabel* missingNote() const { return m_missing; }
    bool brandWasDeleted() const { return m_deleted; }

    void reject() override { closeEditor(); }

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Counts the documents that carry the brand; false while they are still being read.
    bool countUse();
    void buildHeader();
    void buildLogoRow();
    void refresh();
    void trimName();
    void finish();
    QLineEdit* line(const QString& name, const QString& placeholder, QString (Brand::*get)() const,
        void (Brand::*set)(const QString&));

    StoreContext& m_context;
    Brand& m_brand;
    bool m_createdHere;
    bool m_finished = false;
    bool m_deleted = false;
    // Documents carry the brand (none can change while the sheet is open); none until counted.
    std::optional<bool> m_used;
    EditBaseline m_baseline;
    QVBoxLayout* m_root;
    QWidget* m_header = nullptr;
    CircleIconButton* m_saveButton = nullptr;
    CircleIconButton* m_deleteButton = nullptr;
    QWidget* m_logoRow = nullptr;
    QVBoxLayout* m_logoHost = nullptr;
    QString m_logoError;
    QWidget* m_colorTitle = nullptr;
    QVBoxLayout* m_column = nullptr;
    QWidget* m_showName = nullptr;
    QWidget* m_ibanWarning = nullptr;
    QLabel* m_missing = nullptr;
    PremiumAlertModifier* m_confirmDelete = nullptr;
};

} // namespace tavolin
