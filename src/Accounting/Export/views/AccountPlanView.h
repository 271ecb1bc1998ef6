// The sheet in which the user reviews the account proposed for each use of the books and types the
// accountant's own number where it differs. It edits the company's account replacements only.
#pragma once

#include "Accounting/Books/ChartOfAccounts.h"
#include "UI/TurnByTurn.h"

#include <QColor>
#include <QDialog>
#include <QList>

class QLabel;
class QLineEdit;
class QScrollArea;
class QVBoxLayout;

namespace tavolin {

class CircleIconButton;
class Company;
class NoResultView;
class StatusPill;
class StoreContext;

// One use of the books: its label, the proposed account, the number field and its revert button.
class AccountRow : public QWidget {
    Q_OBJECT
public:
    AccountRow(Company& company, AccountKey key, QWidget* parent = nullptr);

    AccountKey key() const { return m_key; }
    QLineEdit* field() const { return m_field; }
    bool isRejected() const { return m_rejected; }
    // Accepts the typed number (an empty field goes back to the proposed account) or shows the refusal.
    void commit();
    void revert();
    // Redraws from the company's list.
    void refresh();
    // The field shows the company's number again, the refusal gone: after the whole list changed.
    void reload();

Q_SIGNALS:
    void changed();

private:
    Company& m_company;
    AccountKey m_key;
    bool m_rejected = false;
    QColor m_border; // of the field as last drawn: its style sheet is set only when it changes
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
    ~AccountPlanView() override;

    static constexpr QSize sheetSize{680, 760};

    void setQuery(const QString& query);
    QLineEdit* searchField() const { return m_search; }
    // The rows the search shows among those made, and the sections it shows.
    QList<AccountRow*> rows() const { return m_rows; }
    QStringList shownSectionIDs() const { return m_shownSections; }
    CircleIconButton* resetButton() const { return m_reset; }
    // Every replacement dropped and saved; the sheet stays open.
    void resetAll();
    // Takes the number typed in the field that has the focus, saves and closes; a failed save is
    // shown and keeps the sheet open.
    void close();
    void reject() override { close(); }

    // The rows of every card, made now rather than as they come into sight.
    void makeAllRows();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A card makes its rows the first time it comes near the visible part of the list; until then
    // a blank of about their height stands for them. Rows are made once: the search only shows and
    // hides them.
    struct Card {
        QString id;
        QList<AccountKey> keys;
        QWidget* card = nullptr;
        QVBoxLayout* layout = nullptr;
        QWidget* blank = nullptr; // none once the rows are made
        QList<AccountRow*> rows;
        QList<QWidget*> dividers; // after each row but the last shown
    };
    void makeRows(Card& section);
    void makeRowsInSight();
    // The rows of the cards shown within `sight` (in the list's coordinates): whether any were made.
    bool makeRowsWithin(const QRect& sight);
    void makeRowsBelowSight();
    void filter();
    void refreshHeader();

    Company& m_company;
    StoreContext& m_context;
    QString m_query;
    QLineEdit* m_search = nullptr;
    CircleIconButton* m_reset = nullptr;
    QScrollArea* m_scroller = nullptr;
    NoResultView* m_noResult = nullptr;
    QList<Card> m_sections;
    QList<AccountRow*> m_rows; // shown under the search, in order
    QStringList m_shownSections;
    TurnByTurn m_below; // makes the rows below the sight on a later turn
};

} // namespace tavolin
