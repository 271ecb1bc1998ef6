// The sheet in which the user reviews the account proposed for each use of the books and types the
// accountant's own number where it differs. It edits the company's account replacements only.
#pragma once

#include <QDialog>
#include <QList>

class QLabel;
class QLineEdit;
class QVBoxLayout;

namespace tavolin {

// Kept out of this header: its moc code is compiled together with other screens'.
class AccountKey;
class CircleIconButton;
class Company;
class StatusPill;
class StoreContext;

// One use of the books: its label, the proposed account, the number field and its revert button.
class AccountRow : public QWidget {
    Q_OBJECT
public:
    AccountRow(Company& company, AccountKey key, QWidget* parent = nullptr);

    AccountKey key() const;
    QLineEdit* field() const { return m_field; }
    bool isRejected() const { return m_rejected; }
    // Accepts the typed number (an empty field goes back to the proposed account) or shows the refusal.
    void commit();
    void revert();
    // Redraws from the company's list.
    void refresh();

Q_SIGNALS:
    void changed();

private:
    Company& m_company;
    QString m_keyID;
    bool m_rejected = false;
    QLineEdit* m_field = nullptr;
    StatusPill* m_pill = nullptr;
    CircleIconButton* m_revert = nullptr;
    QLabel* m_title = nullptr;
    QLabel* m_refusal = nullptr;
};

class AccountPlanView : public QDialog {
    Q_OBJECT
public:
    AccountPlanView(Company& company, StoreContext& context, QWidget* parent = nullptr);

    static constexpr QSize sheetSize {680, 760};

    void setQuery(const QString& query);
    QList<AccountRow*> rows() const { return m_rows; }
    QStringList shownSectionIDs() const { return m_shownSections; }
    CircleIconButton* resetButton() const { return m_reset; }
    // Every replacement dropped and saved; the sheet stays open.
    void resetAll();
    // Saves and closes; a failed save is shown and keeps the sheet open.
    void close();
    void reject() override { close(); }

private:
    void rebuild();
    void refreshHeader();

    Company& m_company;
    StoreContext& m_context;
    QString m_query;
    QVBoxLayout* m_cards = nullptr;
    QLineEdit* m_search = nullptr;
    CircleIconButton* m_reset = nullptr;
    QList<AccountRow*> m_rows;
    QStringList m_shownSections;
};

} // namespace tavolin
