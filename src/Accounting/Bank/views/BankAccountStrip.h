// The row of chips with which the bank screen shows one account or all of them, and the button that
// opens the chosen account's bank details.
#pragma once

#include "Accounting/Bank/BankAccounts.h"

#include <QAbstractButton>
#include <QHash>
#include <QScrollArea>
#include <optional>

namespace tavolin {

// One chip: an account's badge and name, or "Tous les comptes".
class BankAccountChip : public QAbstractButton {
    Q_OBJECT
public:
    BankAccountChip(const std::optional<QString>& account, const BankBadge& badge, bool selected,
        QWidget* parent = nullptr);
    const std::optional<QString>& account() const { return m_account; }
    bool isSelected() const { return m_selected; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text() const;
    std::optional<QString> m_account;
    BankBadge m_badge;
    bool m_selected;
};

class BankAccountStrip : public QScrollArea {
    Q_OBJECT
public:
    // `badges` by account key; `selection` none for every account.
    BankAccountStrip(const QStringList& accounts, const QHash<QString, BankBadge>& badges,
        const std::optional<QString>& selection, QWidget* parent = nullptr);
    QList<BankAccountChip*> chips() const;
    QAbstractButton* editButton() const { return m_edit; }

Q_SIGNALS:
    void selectionRequested(const std::optional<QString>& account);
    void editRequested(const QString& account);

private:
    QAbstractButton* m_edit = nullptr;
};

} // namespace tavolin
