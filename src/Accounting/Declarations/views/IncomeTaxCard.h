// The card of the declarations that gives the turnover of last year and of this year to report on the
// income-tax return, with its box.
#pragma once

#include "Accounting/Declarations/IncomeTax.h"
#include "UI/Surfaces.h"

#include <QList>
#include <QPair>

class QLabel;

namespace tavolin {

class IncomeTaxCard : public PremiumCard {
    Q_OBJECT
public:
    IncomeTaxCard(const IncomeTax::Years& years, ActivityCategory category, QWidget* parent = nullptr);
    // The label and amount texts of the two rows, last year first.
    QList<QPair<QString, QString>> rowTexts() const;
    // Newer amounts, shown in place; another pair of years lays the rows out again.
    void setYears(const IncomeTax::Years& years);

private:
    struct Row {
        QLabel* label = nullptr;
        QLabel* caption = nullptr;
        QLabel* amount = nullptr;
    };
    QList<Row> m_rows;
    ActivityCategory m_category;
};

} // namespace tavolin
