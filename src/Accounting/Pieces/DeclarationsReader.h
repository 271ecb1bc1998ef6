// The declarations screen's figures, read and worked out away from the window's thread and kept with
// the store until the pieces they come from change (or the day does): a later opening of the screen
// shows them at once, and a save reads again only the side that changed.
#pragma once

#include "Accounting/Declarations/Form2035CardModel.h"
#include "Accounting/Declarations/IncomeTax.h"
#include "Accounting/Declarations/RealAccounts.h"
#include "Accounting/Declarations/VATReturnCardModel.h"
#include "Foundation/ClosureLedger.h"
#include "Foundation/Declarations.h"

#include <QObject>
#include <array>
#include <memory>
#include <optional>

template <typename T> class QFutureWatcher;

namespace tavolin {

class Company;
class StoreContext;

// The receipts' side of the store: what payments and documents give.
struct DeclarationSales {
    std::expected<QList<ReceiptEntry>, MoneyError> entries = QList<ReceiptEntry>{}; // earliest first
    QList<RealReceipt> receipts; // in the store's order
    QList<SettledVAT::Issued> invoiced; // what invoices whose VAT falls due on issue make due
};

// The purchases' side: what expenses and fixed assets give.
struct DeclarationPurchases {
    QList<RealExpense> expenses; // paid ones only, in the store's order
    QList<Depreciation::Asset> assets;
};

// What the figures are worked out for: the company's regime and the day, and the cards its screen
// shows.
struct DeclarationRequest {
    LegalForm form = LegalForm::ei;
    RegimeProfile profile;
    Instant now;
    Calendar calendar;
    bool vatFranchise = false;
    VATReturnPeriod vatPeriod = VATReturnPeriod::quarterly;
    AccountingBasis basis = AccountingBasis::micro;
    // The company's closures: a piece entered after the closure of its day counts where the books put
    // it, so that a closed period's figures never change.
    std::optional<ClosureLedger> closures;
};

// What the declarations screen asks for the company.
DeclarationRequest declarationRequest(const Company& company, const Instant& now, const Calendar& calendar);

struct DeclarationFigures {
    // The receipts as the registers list them: the turnover declarations' and the income tax's input.
    std::expected<QList<ReceiptEntry>, MoneyError> receipts = QList<ReceiptEntry>{};
    RealAccountsData data; // the real regime's snapshot: the 2035 and VAT cards
    // A micro-entrepreneur's turnover declarations, oldest first; none for other forms.
    std::expected<QList<DeclarationResult>, MoneyError> results = QList<DeclarationResult>{};
    // What the cards open on, worked out here so that the window's thread only lays them out: the VAT
    // card without the franchise, the form 2035 on a cash basis, the income tax of a micro-entrepreneur.
    std::optional<VATReturnCardModel::Opening> vatCard;
    std::optional<Form2035CardModel::Opening> form2035Card;
    std::optional<IncomeTax::Years> incomeTax;
};

// The figures of both sides at the request's day: any thread.
DeclarationFigures declarationFigures(
    const DeclarationSales& sales, const DeclarationPurchases& purchases, const DeclarationRequest& request);

// The sides read from the store file through a connection of their own: any thread; none when the
// file cannot be read.
std::optional<DeclarationSales> storedDeclarationSales(const QString& storePath);
std::optional<DeclarationPurchases> storedDeclarationPurchases(const QString& storePath);
// The same from the context's entities, on its thread.
DeclarationSales declarationSales(StoreContext& context);
DeclarationPurchases declarationPurchases(StoreContext& context);

class DeclarationsReader : public QObject {
    Q_OBJECT
public:
    // The one kept with the store.
    static DeclarationsReader& of(StoreContext& context);
    explicit DeclarationsReader(StoreContext& context);
    ~DeclarationsReader() override;

    // The figures of the store as it is now, at the request's day; none while they are being worked
    // out, `ready` telling when they are. Where the file holds the pieces as saved, a worker reads the
    // sides that changed from it; otherwise they are read here from the entities.
    std::shared_ptr<const DeclarationFigures> figures(const DeclarationRequest& request);
    bool busy() const { return m_job != nullptr; }
    // Waits for the figures under way, for a caller that needs them at once.
    void wait();
    // How many times a side was read (tests check that a later opening reads nothing).
    int reads() const { return m_reads; }

Q_SIGNALS:
    void ready();

private:
    struct Stamp {
        std::array<quint64, 2> sales{}; // payments, documents
        std::array<quint64, 2> purchases{}; // expenses, fixed assets
        quint64 company = 0;
        QDate day;
        bool operator==(const Stamp&) const = default;
    };
    struct Outcome;
    Stamp stamp(const DeclarationRequest& request) const;
    bool fileApplies() const;
    void start();
    void finished();

    StoreContext& m_context;
    DeclarationRequest m_request;
    std::shared_ptr<const DeclarationSales> m_sales;
    std::shared_ptr<const DeclarationPurchases> m_purchases;
    std::optional<Stamp> m_salesRead; // the stamp m_sales was read at (its sales part)
    std::optional<Stamp> m_purchasesRead; // the same for m_purchases
    std::shared_ptr<const DeclarationFigures> m_figures;
    std::optional<Stamp> m_shown; // the stamp of m_figures
    std::optional<Stamp> m_working; // the stamp of the job under way
    QFutureWatcher<std::shared_ptr<const Outcome>>* m_job = nullptr;
    bool m_fileUnreadable = false;
    int m_reads = 0;
};

} // namespace tavolin
