// The card from which the books are closed through a past date: the state of the books, what closing
// means for the company's bookkeeping, the dates that may be closed, the count of pieces a closure will
// lock before it is confirmed, and the earlier closures.
#pragma once

#include "Foundation/Instant.h"

#include <QWidget>
#include <optional>

class QPushButton;
class QVBoxLayout;

namespace tavolin {

class Company;
class PremiumAlertModifier;
class PremiumPicker;
class StoreContext;

class ClosureCard : public QWidget {
    Q_OBJECT
public:
    ClosureCard(Company& company, const Instant& today, StoreContext& context, QWidget* parent = nullptr);

    std::optional<Instant> effectiveDate() const;
    void select(const Instant& date);
    // "Clôturer…": counts the pieces and asks for confirmation.
    void askToClose();
    // The confirmation's action.
    void closeBooks();
    int pending() const { return m_pending; }
    std::optional<QString> failure() const { return m_failure; }
    QPushButton* closeButton() const { return m_closeButton; }
    QStringList texts() const;

private:
    void rebuild();

    Company& m_company;
    Instant m_today;
    StoreContext& m_context;
    std::optional<Instant> m_selected;
    std::optional<Instant> m_confirming;
    int m_pending = 0;
    std::optional<QString> m_failure;
    QVBoxLayout* m_column = nullptr;
    QPushButton* m_closeButton = nullptr;
    PremiumAlertModifier* m_confirmation = nullptr;
    PremiumAlertModifier* m_failureAlert = nullptr;
};

} // namespace tavolin
