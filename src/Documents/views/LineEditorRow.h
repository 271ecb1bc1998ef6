// One line of the document editor's lines card: designation, quantity, unit, price, discount, VAT,
// amount and the remove button, each written into the line as it is typed.
#pragma once

#include <QWidget>
#include <functional>

class QLabel;
class QLineEdit;

namespace tavolin {

class AmountField;
struct DocumentLine;
class EditorLinesModel;
class PremiumPicker;
class QuantityField;

// The widths of the columns, shared with the column heads.
namespace LineColumns {
inline constexpr int spacing = 8;
inline constexpr int inset = 10;
inline constexpr int quantity = 60;
inline constexpr int unit = 70;
inline constexpr int price = 90;
inline constexpr int discount = 70;
inline constexpr int vat = 84;
inline constexpr int amount = 90;
inline constexpr int remove = 24;
} // namespace LineColumns

class LineEditorRow : public QWidget {
    Q_OBJECT
public:
    LineEditorRow(EditorLinesModel* model, qsizetype row, bool vatEnabled, const QString& currencyCode,
        std::function<void()> remove, QWidget* parent = nullptr);

    qsizetype row() const { return m_row; }
    QLineEdit* discountField() const { return m_discount; }
    QLineEdit* designationField() const { return m_label; }
    QLabel* amountLabel() const { return m_amount; }
    // The discount text differs from the stored value and was refused.
    bool discountRefused() const { return m_discountRefused; }
    // Shows the line's amount again after an edit.
    void refreshAmount();

Q_SIGNALS:
    // A refused discount's message, or an empty text once the field holds what is stored.
    void discountMessage(const QString& message);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void edit(const std::function<void(DocumentLine&)>& change);
    void commitDiscount(const QString& text);
    void showStoredDiscount();
    void setDiscountRefused(bool refused, const QString& message);

    EditorLinesModel* m_model;
    qsizetype m_row;
    QString m_currency;
    QLineEdit* m_label;
    QLineEdit* m_details;
    QuantityField* m_quantity;
    QLineEdit* m_unit;
    AmountField* m_price;
    QLineEdit* m_discount;
    PremiumPicker* m_vat = nullptr;
    QLabel* m_amount;
    qint64 m_discountBeforeEntry = 0;
    bool m_discountRefused = false;
};

} // namespace tavolin
