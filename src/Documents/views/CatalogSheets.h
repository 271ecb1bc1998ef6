// The catalogue item form and the sheet of built-in examples.
#pragma once

#include "Parties/CatalogItemForm.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QBoxLayout;
class QPushButton;

namespace tavolin {

class CatalogItem;
class CircleIconButton;
class StoreContext;

class CatalogEditor : public QDialog {
    Q_OBJECT
public:
    CatalogEditor(StoreContext& context, CatalogItem& item, bool createdHere, QWidget* parent = nullptr);

    bool canSave() const;
    QString title() const;
    void save();
    void closeForm();
    QLineEdit* labelField() const { return m_label; }
    QLineEdit* unitField() const { return m_unit; }
    QLabel* missingNote() const { return m_missing; }
    void reject() override { closeForm(); }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void refresh();
    void finish();

    StoreContext& m_context;
    CatalogItem& m_item;
    bool m_createdHere;
    std::optional<CatalogItemFields> m_baseline;
    QWidget* m_header;
    CircleIconButton* m_saveButton;
    QLineEdit* m_label;
    QLineEdit* m_unit;
    QLabel* m_missing;
};

class CatalogExamplesSheet : public QDialog {
    Q_OBJECT
public:
    explicit CatalogExamplesSheet(StoreContext& context, QWidget* parent = nullptr);
    // Adds the example at (group, row) and saves at once; the sheet stays open.
    void add(int group, int row);
    int addedCount() const;

private:
    // The place of each example's button, or of its "added" note once the button is gone.
    struct ExampleAction {
        int group = 0;
        int row = 0;
        QBoxLayout* layout = nullptr;
        QPushButton* button = nullptr;
    };
    void reload();

    StoreContext& m_context;
    QBoxLayout* m_column;
    QList<ExampleAction> m_actions;
};

} // namespace tavolin
