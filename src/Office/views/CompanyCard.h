// The company's identity on the links page: one copy row per filled item, and a button that copies
// the whole card as text.
#pragma once

#include "UI/Surfaces.h"

class QPushButton;
class QTimer;

namespace tavolin {

class Company;
class CopyRow;

class CompanyCard : public PremiumCard {
    Q_OBJECT
public:
    static constexpr int copiedAllMilliseconds = 1500;

    explicit CompanyCard(const Company& company, QWidget* parent = nullptr);
    // Copies every row as "label : value" lines (read from the company at the time of the click).
    void copyAll();
    bool showsCopiedAll() const { return m_copiedAll; }
    QPushButton* copyAllButton() const { return m_copyAll; }
    QList<CopyRow*> rows() const;

private:
    void refreshButton();

    const Company& m_company;
    QPushButton* m_copyAll;
    QTimer* m_reset;
    bool m_copiedAll = false;
};

} // namespace tavolin
