#include "Accounting/Pieces/DeclarationsReader.h"

#include "Accounting/Declarations/ContributionDeclarations.h"
#include "Accounting/Pieces/StoredPieces.h"
#include "Accounting/Registers/RegisterReader.h"
#include "Foundation/ReleaseOffThread.h"
#include "Foundation/WorkerPool.h"
#include "Model/Company.h"
#include "Model/CompanyRules.h"
#include "Model/Document.h"
#include "Model/Expense.h"
#include "Model/FixedAsset.h"
#include "Model/Payment.h"
#include "Store/StoreContext.h"
#include "Store/StoredRows.h"

#include <QFutureWatcher>
#include <QSet>
#include <QtConcurrent/QtConcurrentRun>

namespace tavolin {

DeclarationRequest declarationRequest(const Company& company, const Instant& now, const Calendar& calendar)
{
    return {legalForm(company), regimeProfile(company), now, calendar, company.vatFranchise(),
        vatReturnPeriod(company), accountingBasis(company), closureLedger(company, calendar)};
}

DeclarationFigures declarationFigures(
    const DeclarationSales& sales, const DeclarationPurchases& purchases, const DeclarationRequest& request)
{
    DeclarationFigures figures;
    figures.receipts = sales.entries;
    figures.data = RealAccountsData{sales.receipts, purchases.expenses, purchases.assets, sales.invoiced};
    if (request.closures) figures.data = figures.data.bookedBy(*request.closures);
    // Receipts that cannot be read are said on the screen; the declarations then count none.
    figures.results = ContributionDeclarations::results(request.form, request.profile,
        sales.entries.value_or(QList<ReceiptEntry>{}), request.now, request.calendar);
    if (!request.vatFranchise)
        figures.vatCard
            = VATReturnCardModel::opening(figures.data, request.vatPeriod, request.now, request.calendar);
    if (request.basis == AccountingBasis::cash)
        figures.form2035Card = Form2035CardModel::opening(figures.data, request.now, request.calendar);
    if (request.form == LegalForm::ei)
        figures.incomeTax
            = IncomeTax::around(sales.entries.value_or(QList<ReceiptEntry>{}), request.now, request.calendar);
    return figures;
}

std::optional<DeclarationSales> storedDeclarationSales(const QString& storePath)
{
    std::optional<StoredSales> stored = StoredPieces::salesOf(storePath);
    if (!stored) return std::nullopt;
    return DeclarationSales{
        std::move(stored->entries), std::move(stored->receipts), std::move(stored->invoiced)};
}

std::optional<DeclarationPurchases> storedDeclarationPurchases(const QString& storePath)
{
    StoreReader reader(storePath);
    if (!reader.isOpen()) return std::nullopt;
    reader.begin();
    DeclarationPurchases purchases;
    QSet<QUuid> assetExpenseIDs;
    StoredRows assets(reader,
        "SELECT costCents, inServiceDate, durationMonths, professionalShareBP, acquisitionDate, "
        "disposalDate, "
        "disposalPriceCents, expenseID FROM \"FixedAsset\" ORDER BY pk");
    while (assets.next()) {
        Depreciation::Asset& asset = purchases.assets.emplace_back();
        asset.costCents = assets.integer(0);
        asset.inService = Instant{assets.real(1)};
        asset.durationMonths = assets.integer(2);
        asset.professionalShareBP = assets.integer(3);
        asset.acquisition = Instant{assets.real(4)};
        if (!assets.isNull(5)) asset.disposalDate = Instant{assets.real(5)};
        asset.disposalPriceCents = assets.integer(6);
        if (const auto id = assets.optionalUuid(7)) assetExpenseIDs.insert(*id);
    }
    if (assets.failed()) return std::nullopt;
    StoredRows expenses(reader,
        "SELECT id, date, paidDate, supplier, label, categoryRaw, methodRaw, amountCents, vatCents, "
        "professionalShareBP, attachmentFileName IS NOT NULL, createdAt FROM \"Expense\" WHERE NOT isUnpaid "
        "ORDER BY pk");
    while (expenses.next()) {
        RealExpense& expense = purchases.expenses.emplace_back();
        expense.id = expenses.uuid(0);
        // Paid: dated when it was settled.
        expense.date = Instant{expenses.isNull(2) ? expenses.real(1) : expenses.real(2)};
        expense.supplier = expenses.text(3);
        expense.label = expenses.text(4);
        expense.category = ExpenseFields::category(expenses.text(5));
        expense.method = PaymentFields::method(expenses.text(6));
        expense.amountCents = expenses.integer(7);
        expense.vatCents = expenses.integer(8);
        expense.professionalShareBP = expenses.integer(9);
        expense.hasAttachment = expenses.integer(10) != 0;
        expense.isFixedAsset = assetExpenseIDs.contains(expense.id);
        expense.recordedAt = Instant{expenses.real(11)};
    }
    if (expenses.failed()) return std::nullopt;
    return purchases;
}

DeclarationSales declarationSales(StoreContext& context)
{
    DeclarationSales sales;
    sales.entries = RegisterReader::of(context).receiptEntries();
    sales.receipts = RealAccountsData::load(context.fetch<Payment>(), {}, {}).receipts;
    sales.invoiced = RealAccountsData::invoicedVAT(context.fetch<Document>(), context);
    return sales;
}

DeclarationPurchases declarationPurchases(StoreContext& context)
{
    const RealAccountsData read
        = RealAccountsData::load({}, context.fetch<Expense>(), context.fetch<FixedAsset>());
    return {read.expenses, read.assets};
}

namespace {

// A side or figures replaced hold tens of thousands of rows: where the reader held them last, they
// are freed on a worker.
template <typename T> void replace(std::shared_ptr<const T>& kept, std::shared_ptr<const T> newer)
{
    if (kept == newer) return;
    std::shared_ptr<const T> older = std::exchange(kept, std::move(newer));
    if (older) releaseOffThread(std::move(older));
}

} // namespace

// What a worker brings back: the sides it read or was handed, and the figures made of them.
struct DeclarationsReader::Outcome {
    std::shared_ptr<const DeclarationSales> sales;
    std::shared_ptr<const DeclarationPurchases> purchases;
    std::shared_ptr<const DeclarationFigures> figures;
};

DeclarationsReader& DeclarationsReader::of(StoreContext& context)
{
    const QString name = QStringLiteral("declarationsReader");
    if (auto* kept
        = qobject_cast<DeclarationsReader*>(context.findChild<QObject*>(name, Qt::FindDirectChildrenOnly)))
        return *kept;
    auto* kept = new DeclarationsReader(context);
    kept->setObjectName(name);
    return *kept;
}

DeclarationsReader::DeclarationsReader(StoreContext& context)
    : QObject(&context)
    , m_context(context)
{
    // Another program changed the file: the revisions may start again from where they were, so
    // nothing read before is kept, nor what a worker still reads.
    connect(&context, &StoreContext::reloaded, this, [this] {
        if (m_job) {
            m_job->disconnect(this);
            m_job->deleteLater();
            m_job = nullptr;
        }
        m_sales.reset();
        m_purchases.reset();
        m_salesRead.reset();
        m_purchasesRead.reset();
        m_figures.reset();
        m_shown.reset();
        m_fileUnreadable = false;
    });
}

// A job still running goes on alone: it holds only values, and its watcher goes with the reader.
DeclarationsReader::~DeclarationsReader() = default;

DeclarationsReader::Stamp DeclarationsReader::stamp(const DeclarationRequest& request) const
{
    return {{m_context.revision(EntityKind::payment), m_context.revision(EntityKind::document)},
        {m_context.revision(EntityKind::expense), m_context.revision(EntityKind::fixedAsset)},
        m_context.revision(EntityKind::company), request.calendar.day(request.now)};
}

bool DeclarationsReader::fileApplies() const
{
    return !m_fileUnreadable && StoredPieces::applies(m_context)
        && !m_context.hasChanges(EntityKind::fixedAsset);
}

std::shared_ptr<const DeclarationFigures> DeclarationsReader::figures(const DeclarationRequest& request)
{
    m_request = request;
    // The job under way is checked when it ends: figures of a store that changed meanwhile are
    // dropped and worked out again then.
    if (m_job) return nullptr;
    if (m_shown != stamp(request)) start();
    return m_shown == stamp(request) ? m_figures : nullptr;
}

void DeclarationsReader::start()
{
    const Stamp wanted = stamp(m_request);
    const bool salesKept = m_sales && m_salesRead && m_salesRead->sales == wanted.sales;
    const bool purchasesKept
        = m_purchases && m_purchasesRead && m_purchasesRead->purchases == wanted.purchases;
    if (!fileApplies()) {
        // The file lacks what the context holds: the sides that changed are read from the entities
        // (the registers' rows then read only what changed).
        if (!salesKept) {
            replace(m_sales, std::make_shared<const DeclarationSales>(declarationSales(m_context)));
            ++m_reads;
        }
        if (!purchasesKept) {
            replace(
                m_purchases, std::make_shared<const DeclarationPurchases>(declarationPurchases(m_context)));
            ++m_reads;
        }
        // Taken after the reading, which moves the revisions from 0 on a class read first.
        const Stamp read = stamp(m_request);
        m_salesRead = read;
        m_purchasesRead = read;
        replace(m_figures,
            std::make_shared<const DeclarationFigures>(
                declarationFigures(*m_sales, *m_purchases, m_request)));
        m_shown = read;
        return;
    }
    m_working = wanted;
    m_reads += int(!salesKept) + int(!purchasesKept);
    using Result = std::shared_ptr<const Outcome>;
    QFuture<Result> future
        = runOnWorker([path = m_context.path(), request = m_request, sales = salesKept ? m_sales : nullptr,
                          purchases = purchasesKept ? m_purchases : nullptr]() mutable {
              auto outcome = std::make_shared<Outcome>();
              outcome->sales = std::move(sales);
              if (!outcome->sales) {
                  std::optional<DeclarationSales> read = storedDeclarationSales(path);
                  if (!read) return Result();
                  outcome->sales = std::make_shared<const DeclarationSales>(std::move(*read));
              }
              outcome->purchases = std::move(purchases);
              if (!outcome->purchases) {
                  std::optional<DeclarationPurchases> read = storedDeclarationPurchases(path);
                  if (!read) return Result();
                  outcome->purchases = std::make_shared<const DeclarationPurchases>(std::move(*read));
              }
              outcome->figures = std::make_shared<const DeclarationFigures>(
                  declarationFigures(*outcome->sales, *outcome->purchases, request));
              return Result(outcome);
          });
    m_job = new QFutureWatcher<Result>(this);
    connect(m_job, &QFutureWatcherBase::finished, this, &DeclarationsReader::finished);
    m_job->setFuture(future);
}

void DeclarationsReader::wait()
{
    while (m_job) {
        m_job->disconnect(this);
        m_job->waitForFinished();
        finished();
    }
}

void DeclarationsReader::finished()
{
    if (!m_job) return;
    // Taken out of the watcher, so that what is not kept of it is freed on a worker (below).
    std::shared_ptr<const Outcome> outcome = m_job->future().takeResult();
    m_job->deleteLater();
    m_job = nullptr;
    if (!outcome) {
        // The file could not be read: the entities give the sides instead.
        m_fileUnreadable = true;
        start();
        Q_EMIT ready();
        return;
    }
    // Each side is kept with the revisions it was read at: one that moved meanwhile is read again.
    replace(m_sales, outcome->sales);
    replace(m_purchases, outcome->purchases);
    m_salesRead = m_working;
    m_purchasesRead = m_working;
    if (m_working != stamp(m_request)) {
        releaseOffThread(std::move(outcome));
        start();
        if (!m_job) Q_EMIT ready();
        return;
    }
    replace(m_figures, outcome->figures);
    m_shown = m_working;
    releaseOffThread(std::move(outcome));
    Q_EMIT ready();
}

} // namespace tavolin
