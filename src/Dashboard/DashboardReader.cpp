/*
 * Collects the company's and the store's pieces as values, turns them into one immutable snapshot
 * on a worker and publishes it through `ready`. `request` stamps each job with the store's
 * revisions and the day; `finished` compares that stamp with the present one and either delivers
 * the snapshot or drops it and asks again. The pieces come from the saved file when that is
 * allowed, and from the context's kept readers otherwise or once the file proved unreadable. A
 * reader has one job at a time, and the context is read before the job starts, on the caller's
 * thread.
 */
#include "Dashboard/DashboardReader.h"

#include "Accounting/Pieces/StoredPieces.h"
#include "Accounting/Registers/RegisterReader.h"
#include "Foundation/AppLanguage.h"
#include "Foundation/FreedMemory.h"
#include "Foundation/ReleaseOffThread.h"
#include "Foundation/WorkerPool.h"
#include "Model/Company.h"
#include "Model/CompanyRules.h"
#include "Model/Expense.h"
#include "Store/StoreContext.h"

#include <QFutureWatcher>
#include <QHash>
#include <QtConcurrent/QtConcurrentRun>

namespace tavolin {

namespace {

using Result = std::shared_ptr<const DashboardSnapshot>;

// What the kept readers hold now, as values: they read only what changed since their last read.
void readContext(StoreContext& context, const Calendar& calendar, DashboardSources& sources)
{
    RegisterReader& registers = RegisterReader::of(context);
    sources.receipts = registers.receiptEntries();
    const QList<ListedExpense> listedExpenses = registers.expenses();
    QList<Expense*> unpaid;
    sources.expenses.reserve(listedExpenses.size());
    for (const ListedExpense& expense : listedExpenses) {
        sources.expenses.append(expense.entry);
        // Bills to pay are built from the entities, so a row without one is left out here,
        // although its entry still counts among the expenses.
        if (expense.isUnpaid && expense.expense) unpaid.append(expense.expense);
    }
    // Left unset for a micro basis or without a company, which is not the same as an empty list:
    // unset gives the cards no summary at all.
    if (sources.company && sources.basis != AccountingBasis::micro)
        sources.payables = DashboardKPI::payableItems(unpaid);
    const ListedDocuments documents = ListedDocumentReader::of(context).read(calendar);
    // Copied by value, because `read` hands out pointers and the worker goes on after this call
    // has returned.
    sources.documents->reserve(size_t(documents.size()));
    for (const ListedDocument* document : documents)
        sources.documents->push_back(*document);
}

// The same from the file, on a worker: of the expenses, only those the screen counts (the year's, as
// DashboardInputs::gather takes them) and those still to pay.
bool readFile(const QString& path, const Instant& now, const Calendar& calendar, DashboardSources& sources)
{
    std::optional<StoredPieces> pieces
        = StoredPieces::read(path, calendar, false, DateInterval::year(calendar.day(now).year(), calendar));
    // Leaves `sources` untouched; the job then ends with a null result, which makes `finished`
    // turn to the context.
    if (!pieces) return false;
    sources.receipts = std::move(pieces->receipts);
    sources.expenses.reserve(pieces->expenses.size());
    for (const StoredExpense& expense : std::as_const(pieces->expenses))
        sources.expenses.append(expense.entry);
    if (sources.company && sources.basis != AccountingBasis::micro) {
        QList<Payables::Item> items;
        for (const StoredExpense& expense : payableExpenses(pieces->expenses, calendar))
            items.append({expense.id, expense.entry.supplier, expense.entry.label, expense.entry.date,
                expense.dueDate, expense.entry.amountCents});
        sources.payables = std::move(items);
    }
    *sources.documents = std::move(pieces->documents);
    return true;
}

// The snapshot keeps only the documents its lists point to, rather than every document of the store.
void keepListedDocuments(DashboardSnapshot& snapshot)
{
    const std::array<ListedDocuments*, 4> lists{&snapshot.recent, &snapshot.inputs.unpaidInvoices,
        &snapshot.inputs.overdueInvoices, &snapshot.inputs.pendingQuotes};
    // A document's place is the number of documents met before it, so one standing in two lists is
    // copied once: recent {B, C} and unpaid {A, B} give B 0, C 1 and A 2, three copies for four
    // pointers.
    QHash<const ListedDocument*, qsizetype> places;
    for (const ListedDocuments* list : lists) {
        for (const ListedDocument* document : *list) {
            if (!places.contains(document)) places.insert(document, places.size());
        }
    }
    // Given its full size at once and then only filled: growing the vector later could move its
    // elements and leave the lists with dangling pointers.
    auto kept = std::make_shared<std::vector<ListedDocument>>(size_t(places.size()));
    for (auto place = places.cbegin(); place != places.cend(); ++place)
        (*kept)[size_t(*place)] = *place.key();
    // Each old address is the key to its copy, so the lists are redirected only once every place
    // is known and filled.
    for (ListedDocuments* list : lists) {
        for (const ListedDocument*& document : *list)
            document = &(*kept)[size_t(places.value(document))];
    }
    snapshot.documents = std::move(kept);
}

} // namespace

// Reads the entity, so it runs on the context's thread. A null company keeps the defaults, with
// `heroCompany` and `profile` unset.
DashboardSources DashboardSources::ofCompany(Company* company)
{
    DashboardSources sources;
    sources.company = company;
    if (company) {
        sources.heroCompany = HeroCompany::of(*company);
        sources.basis = accountingBasis(*company);
        sources.vatFranchise = company->vatFranchise();
        sources.missingIdentification = tavolin::missingIdentification(*company);
        sources.profile = regimeProfile(*company);
    }
    return sources;
}

// Works each part out on its own: one whose sum overflows keeps its default value while the others
// are still computed, and `failure` says why.
DashboardSnapshot dashboardSnapshot(
    const DashboardSources& sources, const Instant& now, const Calendar& calendar)
{
    DashboardSnapshot snapshot;
    snapshot.company = sources.company;
    snapshot.heroCompany = sources.heroCompany;
    snapshot.basis = sources.basis;
    snapshot.vatFranchise = sources.vatFranchise;
    snapshot.missingIdentification = sources.missingIdentification;
    snapshot.documents = sources.documents;

    QList<ReceiptEntry> entries;
    if (sources.receipts)
        entries = *sources.receipts;
    else
        snapshot.failure = message(sources.receipts.error());
    // These pointers lead into the vector held by `sources`, and so do the lists made from them
    // until `keepListedDocuments` redirects them at the very end.
    ListedDocuments documents;
    documents.reserve(qsizetype(sources.documents->size()));
    for (const ListedDocument& document : *sources.documents)
        documents.append(&document);
    snapshot.inputs = DashboardInputs::gather(std::move(entries), documents, sources.expenses, now, calendar);
    snapshot.recent = recentDocuments(documents);
    snapshot.duplicateNumbers = duplicateNumbers(documents);

    const int year = snapshot.inputs.year;
    // The first failure is the one told: after an overflow in the receipts, a later one in the
    // cards does not replace its message.
    const auto fail = [&snapshot](MoneyError error) {
        if (!snapshot.failure) snapshot.failure = message(error);
    };
    if (const auto hero
        = HeroFigures::compute(year, snapshot.inputs.yearEntries, snapshot.heroCompany, now, calendar))
        snapshot.hero = *hero;
    else
        fail(hero.error());

    std::optional<Payables::Summary> payables;
    if (sources.payables) {
        const auto summary = Payables::summary(*sources.payables, now, calendar);
        if (summary) {
            payables = *summary;
        } else {
            fail(summary.error());
            // An empty summary rather than none, so that the cards still get one where the books
            // follow the bills.
            payables = Payables::Summary{};
        }
    }
    if (const auto cards = DashboardKPI::cards(snapshot.inputs, payables))
        snapshot.kpis = *cards;
    else
        fail(cards.error());

    if (sources.company && sources.profile) {
        // `ofCompany` fills `heroCompany` whenever it has a company, which this dereference relies
        // on.
        const bool micro = snapshot.heroCompany->legalForm == LegalForm::ei;
        if (micro || snapshot.vatFranchise) {
            const auto status
                = ThresholdStatus::compute(year, snapshot.inputs.allEntries, *sources.profile, calendar);
            if (status)
                snapshot.thresholds = thresholdCard(year, micro, snapshot.vatFranchise, *status);
            else
                fail(status.error());
        }
    }
    keepListedDocuments(snapshot);
    return snapshot;
}

DashboardReader::DashboardReader(StoreContext& context, QObject* parent)
    : QObject(parent)
    , m_context(context)
{ }

// A job still running goes on alone: it holds only values, and its watcher goes with the reader.
DashboardReader::~DashboardReader() = default;

// Two stamps are equal only if none of the five kinds changed and the day is the same, so figures
// made at 23:59 are out of date at midnight even in an untouched store.
DashboardReader::Stamp DashboardReader::stamp(const Instant& now, const Calendar& calendar) const
{
    return {{m_context.revision(EntityKind::payment), m_context.revision(EntityKind::document),
                m_context.revision(EntityKind::client), m_context.revision(EntityKind::expense),
                m_context.revision(EntityKind::company)},
        calendar.day(now)};
}

void DashboardReader::request(const Instant& now, const Calendar& calendar)
{
    // Kept even when a job is under way: if it began at 23:59 and this call comes at 00:01,
    // `finished` compares against the new day and has the figures worked out again.
    m_now = now;
    m_calendar = calendar;
    // The job under way is checked when it ends: figures of a store that changed meanwhile are dropped
    // and worked out again then.
    if (m_job || m_shown == stamp(now, calendar)) return;
    ++m_gatherings;
    DashboardSources sources = DashboardSources::ofCompany(m_context.fetch<Company>().value(0));
    QFuture<Result> future;
    // The cards' texts are written in the screen's language, whatever the worker's.
    const AppLanguage language = AppLanguage::current();
    if (!m_fileUnreadable && StoredPieces::readOffThread(m_context)) {
        // Stamped before the worker opens the file, so that a change made while it reads shows as
        // a difference at the end.
        m_working = stamp(now, calendar);
        future = runOnWorker(
            [sources = std::move(sources), path = m_context.path(), now, calendar, language]() mutable {
                const AppLanguage::Override speaking(language);
                Result result;
                {
                    // Moved into this inner scope so that the decoded pieces are destroyed before
                    // `giveBack` runs.
                    DashboardSources read = std::move(sources);
                    if (readFile(path, now, calendar, read))
                        result = std::make_shared<const DashboardSnapshot>(
                            dashboardSnapshot(read, now, calendar));
                }
                // What the reading decoded goes with it.
                FreedMemory::giveBack();
                return result;
            });
    } else {
        readContext(m_context, calendar, sources);
        // Stamped after the reading, which happens on this same thread: a revision moved by the
        // reading itself would otherwise make the result look outdated.
        m_working = stamp(now, calendar);
        future = runOnWorker([sources = std::move(sources), now, calendar, language] {
            const AppLanguage::Override speaking(language);
            return Result(
                std::make_shared<const DashboardSnapshot>(dashboardSnapshot(sources, now, calendar)));
        });
    }
    m_job = new QFutureWatcher<Result>(this);
    // Connected before `setFuture`, so that the end of a very short job is not missed.
    connect(m_job, &QFutureWatcherBase::finished, this, &DashboardReader::finished);
    m_job->setFuture(future);
}

void DashboardReader::wait()
{
    // A loop, because `finished` may start another job when the result is dropped or the file
    // unreadable. The signal is disconnected first, since `finished` is called by hand here.
    while (m_job) {
        m_job->disconnect(this);
        m_job->waitForFinished();
        finished();
    }
}

void DashboardReader::finished()
{
    if (!m_job) return;
    // Taken out of the watcher: figures dropped for newer ones are freed on a worker, not with the
    // watcher on the window's thread.
    Result result = m_job->future().takeResult();
    m_job->deleteLater();
    // Cleared before any new `request`, which returns at once while a job is set.
    m_job = nullptr;
    if (!result) {
        // The file could not be read: the context reads the pieces instead.
        m_fileUnreadable = true;
        // With the flag set, this request and the later ones of this reader go through the
        // context.
        request(m_now, m_calendar);
        return;
    }
    if (m_working != stamp(m_now, m_calendar)) {
        ++m_dropped;
        releaseOffThread(std::move(result));
        request(m_now, m_calendar);
        return;
    }
    m_snapshot = std::move(result);
    // Snapshot and stamp change together before the signal, so that a slot calling `request` again
    // finds the figures current and starts nothing.
    m_shown = m_working;
    Q_EMIT ready();
}

} // namespace tavolin
