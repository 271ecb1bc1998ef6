// The row of the company form that shows which bank holds the account whose IBAN prints on invoices,
// and opens that account's bank details. The form hands it the IBAN as it stands.
#pragma once

#include "Accounting/Bank/BankAccounts.h"

#include <QWidget>
#include <functional>

class QDialog;
class QLabel;

namespace tavolin {

class BankAccountProfile;
class BankBadgeView;
class StoreContext;

class CompanyBankRow : public QWidget {
    Q_OBJECT
public:
    CompanyBankRow(const QString& iban, StoreContext& context, QWidget* parent = nullptr);
    // The company form calls it whenever its IBAN field changes.
    void setIban(const QString& iban);

    struct Texts {
        BankBadge badge;
        QString bankName;
        QString origin;
        bool operator==(const Texts&) const = default;
    };
    // What the row shows for an IBAN and the store's profiles.
    static Texts texts(const QString& iban, const QList<BankAccountProfile*>& profiles);
    const Texts& shown() const { return m_shown; }
    // "Informations banque…": the company's profile (made when there is none) in its sheet.
    void openBankSheet();
    std::function<void(QDialog&)> runSheet;

private:
    void refresh();

    QString m_iban;
    StoreContext& m_context;
    Texts m_shown;
    BankBadgeView* m_badge;
    QLabel* m_name;
    QLabel* m_origin;
};

} // namespace tavolin
