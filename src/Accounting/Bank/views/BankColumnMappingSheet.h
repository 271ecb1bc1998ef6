// The sheet that asks where a statement's columns stand when its title row was not recognised.
#pragma once

#include "Accounting/Bank/BankStatementParser.h"

#include <QDialog>
#include <functional>

class QCheckBox;
class QLabel;
class QSpinBox;
class QVBoxLayout;

namespace tavolin {

class EditorToolbar;
class PremiumPicker;

class ColumnMappingSheet : public QDialog {
    Q_OBJECT
public:
    // `done` receives the title row's index and the mapping; it closes the sheet.
    ColumnMappingSheet(const CSVTable& rows, std::function<void(int, const BankColumnMapping&)> done,
        QWidget* parent = nullptr);

    int headerRow() const { return m_headerRow; }
    void setHeaderRow(int row);
    void setSeparateColumns(bool separate);
    void setColumn(const QString& which, int column); // "date", "label", "amount", "debit", "credit"
    BankColumnMapping mapping() const;
    // The cells of the chosen title row; none for an empty table.
    CSVRow titleCells() const;
    // "Exemple : 15/03/2024 | CB | -12,50", or nothing when the title row is the last row.
    QString exampleText() const;
    int highestHeaderRow() const;
    EditorToolbar* toolbar() const { return m_toolbar; }
    void save();

private:
    void rebuildForm();

    CSVTable m_rows;
    std::function<void(int, const BankColumnMapping&)> m_done;
    int m_headerRow = 0;
    int m_date = 0;
    int m_label = 1;
    int m_amount = 2;
    bool m_separateColumns = false;
    int m_debit = 2;
    int m_credit = 3;
    EditorToolbar* m_toolbar;
    QVBoxLayout* m_form;
};

} // namespace tavolin
