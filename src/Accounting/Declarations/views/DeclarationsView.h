// The declarations section: a micro-entrepreneur's turnover declarations, or the real regime's cards
// (form 2035, accountant export), then for everybody the VAT returns, the CFE reminders and the
// note on the built-in rate tables. The figures come from the store's declarations reader, worked out
// away from the window's thread; until those of the store as it is now arrive, the screen says they
// are coming.
#pragma once

#include "Accounting/Pieces/DeclarationsReader.h"

#include <QWidget>

class QLabel;
class QVBoxLayout;

namespace tavolin {

class Company;
class PremiumHeader;
class StoreContext;

class DeclarationsView : public QWidget {
    Q_OBJECT
public:
    explicit DeclarationsView(StoreContext& context, QWidget* parent = nullptr, std::optional<Instant> now = std::nullopt);

    PremiumHeader* header() const { return m_header; }
    QWidget* content() const { return m_content; }
    QString errorText() const;
    // The turnover declarations shown, oldest first.
    const QList<DeclarationResult>& results() const { return m_results; }
    // Whether the figures of the store as it is now are shown (not yet while they are being read).
    bool showsFigures() const { return m_figures != nullptr; }
    void exportDeclarationsPDF();
    void showError(const QString& text);

private:
    void rebuild();
    void fillCards(Company& company, QVBoxLayout* stack);
    void showLoading(QVBoxLayout* stack);

    StoreContext& m_context;
    std::optional<Instant> m_fixedNow;
    std::shared_ptr<const DeclarationFigures> m_figures; // held while shown: the cards read its snapshot
    RealAccountsData m_data;
    QList<DeclarationResult> m_results;
    PremiumHeader* m_header = nullptr;
    QLabel* m_error = nullptr;
    QWidget* m_content = nullptr;
    QVBoxLayout* m_column = nullptr;
};

} // namespace tavolin
