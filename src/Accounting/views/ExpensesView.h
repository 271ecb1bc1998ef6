// The purchases register: a year of expenses by category with its count, total and files, or for a
// company on a real basis the bills still to pay; expenses typed by hand, or made from a dropped or
// chosen file and read in the background.
#pragma once

#include "Accounting/Registers/ExpenseImport.h"

#include <QPointer>
#include <QWidget>

class QDialog;
class QLabel;
class QStackedLayout;

namespace tavolin {

class AppNavigation;
class EmptyStateView;
class ExpenseEditor;
class ExpenseListModel;
class PremiumHeader;
class PremiumPicker;
class PremiumSegmented;
class RegisterListView;
class StoreContext;
class YearSelector;
enum class RowPart;

class ExpensesView : public QWidget {
    Q_OBJECT
public:
    ExpensesView(StoreContext& context, AppNavigation* navigation, QWidget* parent = nullptr);

    int year() const { return m_year; }
    void setYear(int year);
    void setCategory(std::optional<ExpenseCategory> category);
    void setListFilter(PurchasesRegister::ListFilter filter);
    bool showsPayables() const;
    const QList<ListedExpense>& displayed() const { return m_displayed; }
    PremiumHeader* header() const { return m_header; }
    RegisterListView* list() const { return m_list; }
    PremiumSegmented* filterControl() const { return m_filter; }
    QString errorText() const;
    ExpenseEditor* editor() const;
    bool isDropTargeted() const { return m_dropTargeted; }
    // Readings under way in the background.
    int readingsRunning() const { return m_readings; }
    // Whether the expenses are still being read from the store file (the list then says so).
    bool isLoading() const { return !m_loaded; }
    // Files dropped or imported that are being read and judged, before their expense is made.
    int filesBeingRead() const { return int(m_examining.size()); }
    // The line that says so while they are.
    QString readingText() const;

    void exportFile(bool csv);
    // A blank expense (no path) or one made from the file at `path`, which is read and judged on a
    // worker first; the editor opens on it then. The same file again meanwhile is ignored.
    void addExpense(const std::optional<QString>& path = std::nullopt);
    void edit(Expense& expense, bool createdHere = false);
    void consumePendingNewExpense();
    void consumePendingPayablesFilter();
    void reload();

Q_SIGNALS:
    void readingApplied();
    // A file's verdict came and was acted on.
    void fileExamined();

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void rebuildHeader();
    void showLoading();
    void addExamined(const std::optional<ExpenseImport::File>& file);
    void refreshFilesBeingRead();
    void startReading(const QUuid& expenseID, const QByteArray& bytes);
    void showError(const QString& text);
    void clearError();

    StoreContext& m_context;
    QPointer<AppNavigation> m_navigation;
    int m_year;
    std::optional<ExpenseCategory> m_category;
    PurchasesRegister::ListFilter m_listFilter = PurchasesRegister::ListFilter::all;
    RegisterCompany m_company;
    QList<ListedExpense> m_all; // latest first
    bool m_loaded = false;
    QList<ListedExpense> m_displayed;
    QList<int> m_years;
    bool m_dropTargeted = false;
    int m_readings = 0;
    QStringList m_examining; // the paths being read, in the order they came

    QLayout* m_column = nullptr;
    PremiumHeader* m_header = nullptr;
    PremiumPicker* m_categoryPicker = nullptr;
    YearSelector* m_yearSelector = nullptr;
    QWidget* m_exportMenu = nullptr;
    QLabel* m_error = nullptr;
    QLabel* m_filesBeingRead = nullptr;
    QWidget* m_filterRow = nullptr;
    PremiumSegmented* m_filter = nullptr;
    QStackedLayout* m_stack = nullptr;
    EmptyStateView* m_empty = nullptr;
    QLabel* m_loading = nullptr;
    RegisterListView* m_list = nullptr;
    ExpenseListModel* m_model = nullptr;
    QPointer<QDialog> m_sheet;
    QWidget* m_dropOverlay = nullptr;
};

} // namespace tavolin
