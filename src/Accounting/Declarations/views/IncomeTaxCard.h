// The card of the declarations that gives the turnover of last year and of this year to report on the
// income-tax return, with its box.
#pragma once

#include "Foundation/ActivityCategory.h"
#include "Foundation/ReceiptEntry.h"
#include "UI/Surfaces.h"

#include <QList>
#include <QPair>

namespace tavolin {

class IncomeTaxCard : public PremiumCard {
    Q_OBJECT
public:
    IncomeTaxCard(const QList<ReceiptEntry>& entries, ActivityCategory category, QWidget* parent = nullptr);
    // The label and amount texts of the two rows, last year first.
    QList<QPair<QString, QString>> rowTexts() const { return m_rowTexts; }

private:
    QList<QPair<QString, QString>> m_rowTexts;
};

} // namespace tavolin
