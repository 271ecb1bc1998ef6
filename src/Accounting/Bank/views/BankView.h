// The bank section: the imported movements by processing state and by account, the count still to
// process, the statement import with its column mapping, and the accounts' bank details.
#pragma once

#include "Accounting/Bank/BankMovementListing.h"
#include "Accounting/Bank/BankStatementImport.h"
#include "Accounting/Bank/BankStatementParser.h"

#include <QWidget>
#include <functional>

class QDialog;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;

namespace tavolin {

class BankAccountStrip;
class BankBadgeView;
class BankMovementList;
class EmptyStateView;
class PremiumHeader;
class PremiumSegmented;
class StoreContext;
class UserDefaults;

class BankView : public QWidget {
    Q_OBJECT
public:
    BankView(StoreContext& context, UserDefaults& defaults, QWidget* parent = nullptr);

    BankFilter filter() const { return m_filter; }
    void setFilter(BankFilter filter);
    const std::optional<QString>& accountFilter() const { return m_accountFilter; }
    void setAccountFilter(const std::optional<QString>& account);
    std::optional<QString> message() const { return m_message; }
    void report(const QString& text);
    const QStringList& accountNames() const { return m_accountNames; }
    const ListedMovements& visibleMovements() const { return m_visible; }
    int toProcessCount() const { return m_toProcessCount; }
    bool importing() const { return m_importing; }

    // The import of a picked file, and of a table once its columns are known: the file is read, its lines
    // sorted and the new ones saved to the store file in one go on a worker (the window stays live, the
    // button waits); the context then takes in the saved movements and the result shows on the message
    // line.
    void importStatement(const QString& path);
    void importRows(const CSVTable& rows, const BankColumnMapping& mapping,
        OutsideText::Encoding read = OutsideText::Encoding::utf8);
    // The bank details of an account, its profile made when it has none.
    void editProfile(const QString& accountName);
    void setAccountName(const QString& name);

    // Where the screen reaches outside itself: tests put stand-ins here.
    std::function<QString()> pickStatementFile;
    std::function<void(QDialog&)> runSheet;

    PremiumHeader* header() const { return m_header; }
    BankMovementList* list() const { return m_list; }
    BankAccountStrip* strip() const { return m_strip; }
    QLabel* messageLabel() const { return m_messageLabel; }
    EmptyStateView* emptyState() const { return m_empty; }

private:
    void reload();
    void askForColumns(const BankStatementImport::StatementTable& table);
    void runImport(std::function<BankStatementImport::PreparedImport()> work);
    void finishImport(const BankStatementImport::WrittenImport& written);
    void rebuildStrip();
    void showRows();

    StoreContext& m_context;
    UserDefaults& m_defaults;
    BankFilter m_filter = BankFilter::toProcess;
    std::optional<QString> m_accountFilter;
    std::optional<QString> m_message;
    ListedMovements m_movements;
    ListedMovements m_visible;
    QList<BankAccountProfile*> m_profiles;
    QStringList m_accountNames;
    QHash<QString, BankBadge> m_badges;
    int m_toProcessCount = 0;
    bool m_importing = false;
    QPushButton* m_importButton = nullptr;

    PremiumHeader* m_header = nullptr;
    BankBadgeView* m_headerBadge = nullptr;
    QLineEdit* m_accountField = nullptr;
    PremiumSegmented* m_segments = nullptr;
    QVBoxLayout* m_stripHolder = nullptr;
    BankAccountStrip* m_strip = nullptr;
    QLabel* m_messageLabel = nullptr;
    QStackedWidget* m_content = nullptr;
    BankMovementList* m_list = nullptr;
    EmptyStateView* m_empty = nullptr;
};

} // namespace tavolin
