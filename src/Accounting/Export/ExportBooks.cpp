#include "Accounting/Export/ExportBooks.h"

#include "Accounting/Books/Builder.h"
#include "Accounting/Books/Run.h"
#include "Accounting/Books/StoredInput.h"
#include "Accounting/Export/AccountantExport.h"
#include "Accounting/Pieces/StoredPieces.h"
#include "Foundation/AppLanguage.h"
#include "Foundation/FreedMemory.h"
#include "Foundation/ReleaseOffThread.h"
#include "Foundation/WorkerPool.h"
#include "Model/Company.h"
#include "Model/CompanyRules.h"
#include "Store/StoreContext.h"
#include "Store/StoreError.h"
#include "Store/UnreadableRecords.h"

#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>

namespace tavolin {

QString BooksRefusal::message() const
{
    if (unreadable) return UnreadableRecords::refusal(*unreadable);
    return tavolin::message(store);
}

namespace {

// The books made through the context, on its thread.
ExportBooks::Books contextBooks(
    StoreContext& context, const Company& company, const FiscalYear& year, const Calendar& calendar)
{
    if (const auto refusal = AccountantExport::unreadableRefusal(context, company))
        return std::unexpected(*refusal);
    auto result = Accounting::run(context, company, year, calendar);
    if (!result) return std::unexpected(BooksRefusal{std::nullopt, result.error()});
    return std::move(*result);
}

} // namespace

ExportBooks& ExportBooks::of(StoreContext& context)
{
    const QString name = QStringLiteral("exportBooks");
    if (auto* kept
        = qobject_cast<ExportBooks*>(context.findChild<QObject*>(name, Qt::FindDirectChildrenOnly)))
        return *kept;
    auto* kept = new ExportBooks(context);
    kept->setObjectName(name);
    return *kept;
}

ExportBooks::ExportBooks(StoreContext& context)
    : QObject(&context)
    , m_context(context)
{
    // Another program changed the file: its revisions may start again from where they were.
    connect(&context, &StoreContext::reloaded, this, &ExportBooks::forget);
}

// A job still running goes on alone: it holds only values, and its watcher goes with the keeper.
ExportBooks::~ExportBooks() = default;

void ExportBooks::forget()
{
    if (m_job) {
        m_job->disconnect(this);
        m_job->deleteLater();
        m_job = nullptr;
    }
    m_books.reset();
    m_kept.reset();
    m_working.reset();
    m_fileUnreadable = false;
}

ExportBooks::Stamp ExportBooks::stamp(const FiscalYear& year, const Calendar& calendar) const
{
    return {{m_context.revision(EntityKind::payment), m_context.revision(EntityKind::document),
                m_context.revision(EntityKind::client), m_context.revision(EntityKind::expense),
                m_context.revision(EntityKind::fixedAsset), m_context.revision(EntityKind::company)},
        year, calendar.timeZone.id()};
}

bool ExportBooks::fileApplies() const
{
    return !m_fileUnreadable && StoredPieces::applies(m_context)
        && !m_context.hasChanges(EntityKind::fixedAsset) && !m_context.hasChanges(EntityKind::company)
        && m_context.unreadableValues().isEmpty();
}

std::shared_ptr<const ExportBooks::Books> ExportBooks::books(
    const Company& company, const FiscalYear& year, const Calendar& calendar)
{
    const Stamp wanted = stamp(year, calendar);
    if (m_kept == wanted) return m_books;
    // The job under way is for these books: its answer is awaited.
    if (m_job && m_working == wanted) return nullptr;
    start(company, year, calendar);
    // Books made at once were stamped after their reading, which may have moved the revisions.
    return !m_job && m_kept == stamp(year, calendar) ? m_books : nullptr;
}

std::shared_ptr<const ExportBooks::Books> ExportBooks::booksNow(
    const Company& company, const FiscalYear& year, const Calendar& calendar)
{
    if (auto kept = books(company, year, calendar)) return kept;
    while (m_job) {
        m_job->disconnect(this);
        m_job->waitForFinished();
        finished();
    }
    if (m_kept == stamp(year, calendar)) return m_books;
    // The store changed under the worker: made here, at once.
    const bool unreadable = std::exchange(m_fileUnreadable, true);
    start(company, year, calendar);
    m_fileUnreadable = unreadable;
    return m_books;
}

void ExportBooks::start(const Company& company, const FiscalYear& year, const Calendar& calendar)
{
    if (m_job) {
        // A job for other books: its answer is no longer wanted.
        m_job->disconnect(this);
        m_job->deleteLater();
        m_job = nullptr;
    }
    const AccountingBasis basis = accountingBasis(company);
    if (basis == AccountingBasis::micro || !fileApplies() || UnreadableRecords::first(company)) {
        ++m_runs;
        m_books = std::make_shared<const Books>(contextBooks(m_context, company, year, calendar));
        // Taken after the reading, which moves the revisions from 0 on a class read first.
        m_kept = stamp(year, calendar);
        return;
    }
    ++m_runs;
    m_working = stamp(year, calendar);
    m_company = &company;
    m_calendar = calendar;
    using Made = std::shared_ptr<const Books>;
    QFuture<Made> future = runOnWorker(
        [path = m_context.path(), base = Accounting::companyInput(company), basis, year, calendar]() mutable {
            // The books' texts (a loose asset's kind) are French; the override holds for this thread only.
            const AppLanguage::Override french(AppLanguage::french);
            // Only books whose every record reads may leave as a FEC without another look at them.
            std::optional<Accounting::Input> input = Accounting::checkedStoredInput(path, std::move(base));
            if (!input) return Made();
            auto made = std::make_shared<const Books>(
                Accounting::Builder(std::move(*input), basis, calendar).run(year));
            // The snapshot of every year is gone: what it held goes back to the system.
            FreedMemory::giveBack();
            return made;
        });
    m_job = new QFutureWatcher<Made>(this);
    connect(m_job, &QFutureWatcherBase::finished, this, &ExportBooks::finished);
    m_job->setFuture(future);
}

void ExportBooks::finished()
{
    if (!m_job) return;
    // Taken out of the watcher: books made for a store that moved on meanwhile are freed on a worker,
    // not with the watcher on the window's thread.
    std::shared_ptr<const Books> made = m_job->future().takeResult();
    m_job->deleteLater();
    m_job = nullptr;
    const Stamp working = *m_working;
    m_working.reset();
    if (!made) {
        // The file could not be read, or holds a value that cannot: the context reads it and says which.
        // It stays so until the file is read again.
        m_fileUnreadable = true;
        if (m_company) start(*m_company, working.year, m_calendar);
        Q_EMIT ready();
        return;
    }
    if (working != stamp(working.year, m_calendar)) {
        // The store changed meanwhile: made again.
        releaseOffThread(std::move(made));
        if (m_company) start(*m_company, working.year, m_calendar);
        if (!m_job) Q_EMIT ready();
        return;
    }
    m_books = std::move(made);
    m_kept = working;
    Q_EMIT ready();
}

} // namespace tavolin
