// The declarations section: a micro-entrepreneur's turnover declarations, or the real regime's cards
// (form 2035, accountant export), then for everybody the VAT returns, the CFE reminders and the
// note on the built-in rate tables. Everything is read again from the store after each save.
#pragma once

#include "Accounting/Declarations/RealAccounts.h"
#include "Foundation/Declarations.h"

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
    void exportDeclarationsPDF();
    void showError(const QString& text);

private:
    void rebuild();
    void fillCards(Company& company, QVBoxLayout* stack);

    StoreContext& m_context;
    std::optional<Instant> m_fixedNow;
    RealAccountsData m_data;
    QList<DeclarationResult> m_results;
    PremiumHeader* m_header = nullptr;
    QLabel* m_error = nullptr;
    QWidget* m_content = nullptr;
    QVBoxLayout* m_column = nullptr;
};

} // namespace tavolin
