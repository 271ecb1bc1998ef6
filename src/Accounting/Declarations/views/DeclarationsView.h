// The declarations section: a micro-entrepreneur's turnover declarations, or the real regime's cards
// (form 2035, accountant export), then for everybody the VAT returns, the CFE reminders and the
// note on the built-in rate tables. The figures come from the store's declarations reader, worked out
// away from the window's thread with what the cards open on; until the first ones arrive, the screen
// says they are coming. After a save the figures shown stay until newer ones arrive, which the cards
// then show in place; a change of the company lays the screen out again. The cards of the first
// screenful are made at once, those below it a few at a time once it is painted.
#pragma once

#include "Accounting/Pieces/DeclarationsReader.h"
#include "UI/TurnByTurn.h"

#include <QWidget>
#include <functional>

class QLabel;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

namespace tavolin {

class Company;
class DeclarationCard;
class Form2035Card;
class IncomeTaxCard;
class PremiumHeader;
class StoreContext;
class VATReturnCard;

class DeclarationsView : public QWidget {
    Q_OBJECT
public:
    explicit DeclarationsView(
        StoreContext& context, QWidget* parent = nullptr, std::optional<Instant> now = std::nullopt);

    PremiumHeader* header() const { return m_header; }
    QWidget* content() const { return m_content; }
    QString errorText() const;
    // The turnover declarations shown, oldest first.
    const QList<DeclarationResult>& results() const { return m_results; }
    // Whether the figures of the store as it is now are shown (not yet while they are being read).
    bool showsFigures() const { return m_figures && m_current; }
    // The PDF of the declarations shown; while newer figures are being read, of those once they come.
    void exportDeclarationsPDF();
    void showError(const QString& text);
    // Whether cards below the first screenful still wait for their turn.
    bool cardsWaiting() const { return !m_waiting.isEmpty(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    DeclarationRequest request(const Company& company) const;
    Instant now() const;
    void refresh();
    void rebuild(const std::shared_ptr<const DeclarationFigures>& figures);
    bool updateInPlace(const DeclarationFigures& figures);
    void fillCards(Company& company);
    void showLoading();
    int firstScreenful() const;
    QWidget* makeNext();
    void place(const QList<QWidget*>& pieces);
    void placeCards();
    void placeNextLater();
    void placeAllCards();
    void showFigureErrors(const DeclarationFigures& figures);

    StoreContext& m_context;
    std::optional<Instant> m_fixedNow;
    std::shared_ptr<const DeclarationFigures> m_figures; // those shown
    bool m_current = false; // m_figures are those of the store as it is now
    bool m_exportWhenCurrent = false;
    quint64 m_laidOutCompany = 0; // the company's revision the screen was laid out for
    QList<DeclarationResult> m_results;
    PremiumHeader* m_header = nullptr;
    QPushButton* m_exporter = nullptr;
    QLabel* m_error = nullptr;
    QWidget* m_content = nullptr;
    QVBoxLayout* m_column = nullptr;
    QScrollArea* m_scroller = nullptr;
    QVBoxLayout* m_stack = nullptr; // the cards' column
    QList<std::function<QWidget*()>> m_waiting; // cards made at their turn, in their order
    int m_placedHeight = 0;
    TurnByTurn m_turns; // the next card's
    QList<DeclarationCard*> m_declarationCards; // newest first
    Form2035Card* m_form2035 = nullptr;
    VATReturnCard* m_vat = nullptr;
    IncomeTaxCard* m_incomeTax = nullptr;
};

} // namespace tavolin
