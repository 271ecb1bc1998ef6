// The form of an editable document (a draft, or a numbered quote not yet sent): header, lines with live
// totals, and mentions, every field written into the document as it is typed. Its words speak the
// interface language; its figures and units read as the document prints them, in its language.
#pragma once

#include "Documents/Editor/EditorLineLayout.h"
#include "Foundation/AppLanguage.h"
#include "Store/StoreError.h"
#include "UI/TurnByTurn.h"

#include <QPointer>
#include <QStringList>
#include <QUuid>
#include <QWidget>
#include <expected>
#include <functional>
#include <memory>
#include <optional>

class QBoxLayout;
class QCheckBox;
class QDateEdit;
class QLabel;
class QScrollArea;
class QVBoxLayout;

namespace tavolin {

class AmountField;
class AutoSave;
class BrandPicker;
class Client;
class Company;
class Document;
class EditorLinesModel;
class GrowingTextField;
class LineEditorRow;
class NarrowBelow;
class PremiumPicker;
class StoreContext;

class DocumentEditor : public QWidget {
    Q_OBJECT
public:
    // `resend` is offered on the banner of a quote version when given.
    DocumentEditor(Document* document, StoreContext* context, std::function<void()> resend = {},
        QWidget* parent = nullptr);
    ~DocumentEditor() override;

    Document* document() const { return m_document; }
    EditorLinesModel* linesModel() const { return m_lines; }
    // Every line's row, the ones still waiting for their turn made at once.
    QList<LineEditorRow*> lineRows();
    QList<QLabel*> totalLabels() const;
    QLabel* discountMessageLabel() const { return m_discountMessage; }
    QCheckBox* vatSwitch() const { return m_vatSwitch; }
    // The exemption a registered seller chooses when VAT is off, and the text of another exemption.
    QWidget* vatExemptionRow() const { return m_vatExemption; }
    PremiumPicker* vatExemptionPicker() const { return m_vatExemptionPicker; }
    GrowingTextField* vatExemptionText() const { return m_vatExemptionText; }
    QDateEdit* issueDatePicker() const { return m_issueDatePicker; }
    QCheckBox* servicePeriodSwitch() const { return m_servicePeriodSwitch; }
    QDateEdit* servicePeriodStartPicker() const { return m_servicePeriodStart; }
    QDateEdit* servicePeriodEndPicker() const { return m_servicePeriodEnd; }
    // The row of column heads (hidden while the form is narrow) and the head of each column.
    QWidget* columnHeads() const { return m_columnHeads; }
    QLabel* columnHead(EditorLineLayout::Slot slot) const;
    QWidget* catalogMenuButton() const;
    BrandPicker* brandPicker() const { return m_brandPicker; }
    PremiumPicker* languagePicker() const { return m_languagePicker; }
    AmountField* vatInEurosField() const { return m_vatInEurosField; }

    void addLine();
    void setVATEnabled(bool enabled);
    // Issues the document through the engine; a refusal shows the engine's message on the form.
    bool issue();
    QLabel* errorLabel() const { return m_error; }
    // Saves what was typed; a failure is shown over the window and returned.
    std::expected<void, StoreError> leave();

Q_SIGNALS:
    void saveFailed(const QString& message);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool event(QEvent* event) override;

private:
    QWidget* makeBanner();
    // The header card, row by row.
    QWidget* makeHeader();
    QWidget* makeClientField();
    // The client picker made anew in its slot, on the document's client as it stands.
    void rebuildClientPicker();
    void chooseClient(const QVariant& value);
    QWidget* makeSubjectField();
    QWidget* makeDatesRow();
    QWidget* makeServicePeriodField();
    QWidget* makeOperationRow();
    QWidget* makeCurrencyRow();
    QWidget* makeLinesCard();
    QWidget* makeMentions();
    QWidget* makeCatalogMenuButton();
    QWidget* makeColumnHeads();
    void rebuildRows();
    void makeRows(qsizetype count);
    // `grown`: a widget of the form whose rows were added, its new height asked up to the form first.
    void layOutForm(QWidget* grown = nullptr);
    void makeFirstScreenfulOfRows();
    void makeNextRowLater();
    // What the form shows of the store's other records, after a save or a rollback of `names` (every
    // class when none).
    void refreshFromStore(const std::optional<QStringList>& names = std::nullopt);
    void refreshCatalogMenu();
    void arrangeForWidth();
    void showColumnHeadsForWidth();
    NarrowBelow* makeLinesRegion(QWidget* table);
    void refreshTotals();
    void refreshConditionalFields();
    QWidget* makeVATExemption();
    void refreshVATExemption();
    void createClient();
    void autoSave();
    void showSaveFailure(const StoreError& error);
    Company* company() const;

    Document* m_document;
    StoreContext* m_context;
    std::function<void()> m_resend;
    EditorLinesModel* m_lines;
    QList<LineEditorRow*> m_rows;
    QWidget* m_linesCard = nullptr;
    QVBoxLayout* m_rowsLayout = nullptr;
    QScrollArea* m_scroll = nullptr;
    TurnByTurn m_rowTurns; // the rows past the first screenful
    QWidget* m_columnHeads = nullptr;
    NarrowBelow* m_linesTable = nullptr;
    QList<QPair<EditorLineLayout::Slot, QLabel*>> m_heads;
    QBoxLayout* m_linesTitle = nullptr;
    QWidget* m_linesTitleName = nullptr;
    QWidget* m_linesTitleButtons = nullptr;
    bool m_narrow = false;
    BrandPicker* m_brandPicker = nullptr;
    PremiumPicker* m_languagePicker = nullptr;
    QVBoxLayout* m_totalsLayout = nullptr;
    QList<QLabel*> m_totalLabels;
    QLabel* m_discountMessage = nullptr;
    QCheckBox* m_vatSwitch = nullptr;
    QWidget* m_vatExemption = nullptr;
    PremiumPicker* m_vatExemptionPicker = nullptr;
    GrowingTextField* m_vatExemptionText = nullptr;
    QDateEdit* m_issueDatePicker = nullptr;
    QCheckBox* m_servicePeriodSwitch = nullptr;
    QDateEdit* m_servicePeriodStart = nullptr;
    QDateEdit* m_servicePeriodEnd = nullptr;
    QWidget* m_vatInEuros = nullptr;
    AmountField* m_vatInEurosField = nullptr;
    // The language the figures are shown in: the document's when its rows were made.
    AppLanguage m_figuresLanguage;
    QLabel* m_currencyNote = nullptr;
    QLabel* m_consumerWarning = nullptr;
    QLabel* m_error = nullptr;
    QWidget* m_catalogSlot = nullptr;
    QWidget* m_clientSlot = nullptr; // where the client picker stands
    int m_headerFieldHeight = 0; // the height the header's first row gives its contents
    std::optional<QUuid> m_pickerClient; // the document's client when the picker was made
    bool m_left = false;
    AutoSave* m_autoSave = nullptr;
};

} // namespace tavolin
