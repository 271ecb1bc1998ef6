// One line of the document editor's lines card: designation, quantity, unit, price, discount, VAT,
// amount and the remove button, each written into the line as it is typed. The fields stand in one
// row under the column heads, or stack on three rows with captions while the form is narrow. Its
// figures and its unit read as the document prints them, in the document's language.
#pragma once

#include "Documents/Editor/EditorLineLayout.h"
#include "Foundation/AppLanguage.h"

#include <QWidget>
#include <functional>

class QLabel;
class QLineEdit;

namespace tavolin {

class AmountField;
struct DocumentLine;
class GrowingTextField;
class EditorLinesModel;
class PremiumPicker;
class QuantityField;

class LineEditorRow : public QWidget {
    Q_OBJECT
public:
    // How far inside its frame a field's text starts (border, padding and the field's own margin), so
    // that a column head's text can stand over it.
    static constexpr int textInset = 11;
    static constexpr qreal headFontSize = 11;

    // The columns of the single-row arrangement, each at least as wide as its head in the interface
    // language, so that no head is cut: the heads and the rows both take their widths from here.
    static QList<EditorLineLayout::Column> columns(bool vatEnabled);
    // The width below which the lines stack: the single row would leave the designation too little.
    static int singleRowWidth(bool vatEnabled)
    {
        return EditorLineLayout::singleRowWidth(columns(vatEnabled));
    }
    // Whether a column's head stands over the text inside a field's frame (every one but the amount's
    // and the remove button's).
    static bool headOverField(EditorLineLayout::Slot slot);

    LineEditorRow(EditorLinesModel* model, qsizetype row, bool vatEnabled, const QString& currencyCode,
        AppLanguage documentLanguage, std::function<void()> remove, QWidget* parent = nullptr);

    qsizetype row() const { return m_row; }
    QLineEdit* discountField() const { return m_discount; }
    QLineEdit* designationField() const { return m_label; }
    AmountField* priceField() const { return m_price; }
    QuantityField* quantityField() const { return m_quantity; }
    QLineEdit* unitField() const { return m_unit; }
    GrowingTextField* detailsField() const { return m_details; }
    // The widget standing in a slot of the arrangement (none for the VAT slot without VAT).
    QWidget* slotWidget(EditorLineLayout::Slot slot) const;
    bool isStacked() const { return m_stacked; }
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
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void arrange(bool stacked);
    void arrangeRow();
    void arrangeStacked();
    void edit(const std::function<void(DocumentLine&)>& change);
    void commitDiscount(const QString& text);
    void showStoredDiscount();
    void setDiscountRefused(bool refused, const QString& message);
    // The unit as the document prints it for the line's quantity, unless the user is typing it.
    void showPrintedUnit();

    EditorLinesModel* m_model;
    qsizetype m_row;
    QString m_currency;
    AppLanguage m_language;
    QLineEdit* m_label;
    QWidget* m_designation;
    GrowingTextField* m_details;
    QuantityField* m_quantity;
    QLineEdit* m_unit;
    AmountField* m_price;
    QLineEdit* m_discount;
    PremiumPicker* m_vat = nullptr;
    QLabel* m_amount;
    QWidget* m_remove;
    QList<QWidget*> m_captions;
    bool m_vatEnabled;
    bool m_stacked = false;
    qint64 m_discountBeforeEntry = 0;
    bool m_discountRefused = false;
};

} // namespace tavolin
