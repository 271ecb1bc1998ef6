// The receipts book: one year of receipts with its month chart, count and total, the receipts of
// invoices and those without, deletion and reverse entries, and the year's CSV and PDF.
#pragma once

#include "Accounting/Pieces/StoredPieces.h"
#include "Accounting/Registers/RegisterScreens.h"

#include <QDialog>
#include <QPointer>
#include <QWidget>

class QLabel;
class QStackedLayout;

namespace tavolin {

class AppNavigation;
class CircleIconButton;
class EmptyStateView;
class MonthBar;
class PremiumHeader;
class ReceiptListModel;
class ReceiptRowDelegate;
class RegisterListView;
class StoreContext;
class YearSelector;
enum class RowPart;

class ReceiptsView : public QWidget {
    Q_OBJECT
public:
    ReceiptsView(StoreContext& context, AppNavigation* navigation, QWidget* parent = nullptr);

    int year() const { return m_year; }
    void setYear(int year);
    // The year's receipts, earliest first, as the chart and the files read them.
    QList<ReceiptEntry> entries() const;
    // The rows, newest first.
    QList<Payment*> rows() const;
    // The rows' receipts as shown, newest first.
    QList<StoredReceipt> shownReceipts() const;
    // Whether the receipts are still being read (the screen says so meanwhile).
    bool isLoading() const { return !m_loaded; }
    PremiumHeader* header() const { return m_header; }
    MonthBar* monthBar() const { return m_monthBar; }
    YearSelector* yearSelector() const { return m_yearSelector; }
    RegisterListView* list() const { return m_list; }
    QString errorText() const;
    QDialog* sheet() const { return m_sheet; }
    // The entries of the "Nouvel encaissement" menu, as shown.
    QStringList newReceiptMenuTexts() const;

    void exportFile(bool csv);
    void newReceiptWithoutInvoice();
    void payInvoice(Document& invoice);
    // The refund of what a credit note left the client owed, in the payment sheet's refund form.
    void refund(Document& creditNote);
    void edit(Payment& payment, bool createdHere = false);
    void askDelete(Payment& payment);
    void askReverse(Payment& payment);
    void deletePayment(Payment& payment);
    void reversePayment(Payment& payment);
    void openDocument(const Document& document);
    void reload();

private:
    void activated(int row, RowPart part);
    void openDocument(DocumentKind kind, const QUuid& id);
    Payment* paymentOf(const StoredReceipt& receipt) const;
    void showLoading();
    void showError(const QString& text);
    QList<QAction*> newReceiptActions(QObject* parent);

    StoreContext& m_context;
    QPointer<AppNavigation> m_navigation;
    int m_year;
    RegisterCompany m_company;
    QList<StoredReceipt> m_receipts; // the store's, earliest first
    bool m_loaded = false;
    qsizetype m_yearFirst = 0;
    qsizetype m_yearCount = 0;
    QList<int> m_years;

    PremiumHeader* m_header = nullptr;
    YearSelector* m_yearSelector = nullptr;
    QLabel* m_error = nullptr;
    MonthBar* m_monthBar = nullptr;
    QStackedLayout* m_stack = nullptr;
    EmptyStateView* m_empty = nullptr;
    QLabel* m_loading = nullptr;
    RegisterListView* m_list = nullptr;
    ReceiptListModel* m_model = nullptr;
    ReceiptRowDelegate* m_delegate = nullptr;
    QPointer<QDialog> m_sheet;
};

} // namespace tavolin
