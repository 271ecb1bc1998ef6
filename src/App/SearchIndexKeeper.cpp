#include "App/SearchIndexKeeper.h"

#include "App/SearchIndex.h"
#include "Foundation/AppLanguage.h"
#include "Foundation/FreedMemory.h"
#include "Foundation/WorkerPool.h"
#include "Store/LogFlush.h"
#include "Store/StoreContext.h"

#include <QCryptographicHash>
#include <QTimeZone>
#include <QtConcurrent/QtConcurrentRun>
#include <cstring>
#include <limits>

namespace tavolin {

namespace {
// What moves with each write to the store file (see LogFlush::fileStamp); none without a context, when
// nothing tells what changed.
std::optional<QByteArray> storeFileStamp(const StoreContext* context)
{
    if (!context) return std::nullopt;
    return LogFlush::fileStamp(context->path());
}
} // namespace

SearchIndexKeeper::SearchIndexKeeper(ShellStore& store, SearchIndexBackend& index,
    const UserDefaults& defaults, std::function<bool()> lockEnabled, QObject* parent)
    : QObject(parent)
    , m_store(store)
    , m_index(index)
    , m_defaults(defaults)
    , m_lockEnabled(std::move(lockEnabled))
{
    m_pause.setSingleShot(true);
    m_pause.setInterval(pauseAfterSaveMs);
    connect(&m_pause, &QTimer::timeout, this, &SearchIndexKeeper::refresh);
    m_lookAgain.setSingleShot(true);
    m_lookAgain.setInterval(lookAgainMs);
    connect(&m_lookAgain, &QTimer::timeout, this, &SearchIndexKeeper::refreshIfChanged);
    connect(&m_watcher, &QFutureWatcher<std::shared_ptr<Published>>::finished, this,
        &SearchIndexKeeper::passEnded);
    if (StoreContext* context = store.storeContext()) {
        connect(context, &StoreContext::saved, this, [this, context](const QStringList& names) {
            if (names.contains(QStringLiteral("Document")) || names.contains(QStringLiteral("Client"))) {
                m_pause.start();
                return;
            }
            // A save of other records leaves every entry as it is: the file as it is now is the one
            // they were read from. A pass under way started before the save and keeps its own basis.
            if (m_readBasis && !passPending()) m_readBasis->storeFile = storeFileStamp(context);
        });
        connect(context, &StoreContext::reloaded, this, [this] { m_readBasis.reset(); });
    }
}

SearchIndexKeeper::~SearchIndexKeeper()
{
    m_watcher.waitForFinished();
}

bool SearchIndexKeeper::isBusy() const
{
    return passPending() || m_pause.isActive() || m_again || m_lookAgain.isActive();
}

bool SearchIndexKeeper::passPending() const
{
    // A pass that has ended is over once its values are taken back.
    return m_watcher.isRunning() || m_watcher.future().resultCount() > 0;
}

void SearchIndexKeeper::refresh()
{
    m_pause.stop();
    m_lookAgain.stop();
    if (m_watcher.isRunning()) {
        m_again = true;
        return;
    }
    start();
}

void SearchIndexKeeper::refreshIfChanged()
{
    if (m_pause.isActive() || m_replaceAll) {
        refresh();
        return;
    }
    const StoreContext* context = m_store.storeContext();
    const quint64 restarts = context ? LogFlush::restartsBegunAndEnded(context->path()) : 0;
    const Basis now = basis();
    // The program's own starts of the store's log since a basis was noted change the file's stamp alone.
    if (context) {
        for (Basis* noted : {&m_passBasis, m_readBasis ? &*m_readBasis : nullptr}) {
            if (noted && noted->storeFile && !noted->storeFile->isEmpty())
                noted->storeFile = LogFlush::stampPastOwnRestarts(context->path(), *noted->storeFile);
        }
    }
    // A pass under way that reads the store as it is now needs no other.
    const Basis* noted
        = passPending() ? (m_again ? nullptr : &m_passBasis) : (m_readBasis ? &*m_readBasis : nullptr);
    if (noted && now.storeFile && now == *noted) return;
    // One of those starts under way while the stamp was read may have changed it before it was noted: the
    // stamp then tells nothing yet, and is looked at again once it is over.
    const bool stampUnsure
        = context && (restarts % 2 == 1 || LogFlush::restartsBegunAndEnded(context->path()) != restarts);
    if (noted && now.storeFile && stampUnsure) {
        Basis butTheFile = now;
        butTheFile.storeFile = noted->storeFile;
        if (butTheFile == *noted) {
            m_lookAgain.start();
            return;
        }
    }
    refresh();
}

SearchIndexKeeper::Basis SearchIndexKeeper::basis() const
{
    Basis basis;
    basis.storeFile = storeFileStamp(m_store.storeContext());
    basis.language = int(AppLanguage::current());
    basis.timeZone = QTimeZone::systemTimeZoneId();
    basis.publish = SearchIndex::isEnabled(m_defaults) && !m_lockEnabled();
    return basis;
}

void SearchIndexKeeper::languageChanged()
{
    m_replaceAll = true;
    refresh();
}

void SearchIndexKeeper::clear()
{
    {
        // A pass reading the store is not waited for: it finds itself withdrawn when it comes to write.
        QMutexLocker locker(m_withdrawal ? &m_withdrawal->lock : nullptr);
        if (m_withdrawal) m_withdrawal->withdrawn = true;
        m_index.deleteDomain(SearchIndex::domain);
    }
    m_replaceAll = true;
    m_readBasis.reset();
}

bool SearchIndexKeeper::collect()
{
    // The values of the pass that ended, taken back once.
    if (m_watcher.isRunning() || m_watcher.future().resultCount() == 0) return false;
    m_published = m_watcher.result();
    m_watcher.setFuture(QFuture<std::shared_ptr<Published>>());
    if (m_published->unread)
        m_readBasis.reset();
    else
        m_readBasis = m_passBasis;
    return true;
}

void SearchIndexKeeper::start()
{
    collect();
    m_again = false;
    std::shared_ptr<const Published> before
        = m_replaceAll || !m_published ? std::make_shared<Published>() : std::move(m_published);
    m_replaceAll = false;
    m_passBasis = basis();
    const bool publish = m_passBasis.publish;
    // The reading is set up here, on the main thread; it runs on the worker with the rest.
    std::function<std::optional<SearchableValues>()> read;
    if (publish) read = m_store.searchableReader();
    m_withdrawal = std::make_shared<Withdrawal>();
    m_watcher.setFuture(
        runOnWorker([read = std::move(read), before = std::move(before), index = &m_index, publish,
                        language = AppLanguage::current(), withdrawal = m_withdrawal]() mutable {
            const AppLanguage::Override bound(language);
            std::shared_ptr<Published> published
                = pass(read, std::move(before), *index, publish, withdrawal.get());
            FreedMemory::giveBack();
            return published;
        }));
}

void SearchIndexKeeper::passEnded()
{
    if (!collect()) return;
    if (m_again) {
        start();
        return;
    }
    Q_EMIT refreshed();
}

namespace {

// Each value with its length, so that no two different values feed the same bytes.
void addText(QCryptographicHash& hash, const QString& text)
{
    const qint64 length = text.size();
    hash.addData(QByteArrayView(reinterpret_cast<const char*>(&length), sizeof length));
    hash.addData(QByteArrayView(reinterpret_cast<const char*>(text.utf16()), text.size() * 2));
}

void addNumber(QCryptographicHash& hash, qint64 number)
{
    hash.addData(QByteArrayView(reinterpret_cast<const char*>(&number), sizeof number));
}

SearchIndexKeeper::Digest digestOf(QCryptographicHash& hash)
{
    const QByteArrayView result = hash.resultView();
    SearchIndexKeeper::Digest digest;
    std::memcpy(&digest.first, result.data(), sizeof digest.first);
    std::memcpy(&digest.second, result.data() + sizeof digest.first, sizeof digest.second);
    return digest;
}

} // namespace

SearchIndexKeeper::Digest SearchIndexKeeper::digest(const SearchableDocument& document)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    addNumber(hash, int(document.kind));
    addNumber(hash, document.superseded);
    addText(hash, document.displayNumber);
    addText(hash, document.clientName);
    addNumber(hash, document.totalCents);
    addText(hash, document.statusLabel);
    addNumber(hash,
        document.issueDate.isValid() ? document.issueDate.toJulianDay() : std::numeric_limits<qint64>::min());
    addText(hash, document.title);
    return digestOf(hash);
}

SearchIndexKeeper::Digest SearchIndexKeeper::digest(const SearchableClient& client)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    addText(hash, client.name);
    addText(hash, client.city);
    addText(hash, client.email);
    addNumber(hash, client.isArchived);
    return digestOf(hash);
}

std::shared_ptr<SearchIndexKeeper::Published> SearchIndexKeeper::pass(
    const std::function<std::optional<SearchableValues>()>& read, std::shared_ptr<const Published> before,
    SearchIndexBackend& index, bool publish, Withdrawal* withdrawal)
{
    if (!publish) {
        index.deleteDomain(SearchIndex::domain);
        return std::make_shared<Published>();
    }
    const std::optional<SearchableValues> values = read();
    if (!values) {
        auto kept = std::make_shared<Published>(*before);
        kept->unread = true;
        return kept;
    }
    auto made = std::make_shared<Published>();
    Published& now = *made;
    now.complete = true;
    now.documents.reserve(values->documents.size());
    now.clients.reserve(values->clients.size());
    // Only the entries that changed are made, while they are few; otherwise the whole domain is written
    // from the values, each entry made as it is written.
    bool whole = !before->complete;
    QList<SearchItem> changed;
    const auto note = [&](const auto& known, const QUuid& id, const Digest& digest, const auto& item) {
        if (whole) return;
        const auto found = known.constFind(id);
        if (found != known.cend() && *found == digest) return;
        changed.append(item());
        if (changed.size() > changedEntriesHeld) {
            whole = true;
            changed.clear();
        }
    };
    for (const SearchableDocument& document : values->documents) {
        if (!SearchIndex::isPublished(document)) continue;
        const Digest digest = SearchIndexKeeper::digest(document);
        now.documents.insert(document.id, digest);
        note(before->documents, document.id, digest, [&] { return SearchIndex::documentItem(document); });
    }
    for (const SearchableClient& client : values->clients) {
        if (!SearchIndex::isPublished(client)) continue;
        const Digest digest = SearchIndexKeeper::digest(client);
        now.clients.insert(client.id, digest);
        note(before->clients, client.id, digest, [&] { return SearchIndex::clientItem(client); });
    }
    // Held until the entries are stored, so that the lock turned on meanwhile either waits for them
    // and removes them, or finds them not stored.
    QMutexLocker withdrawing(withdrawal ? &withdrawal->lock : nullptr);
    if (withdrawal && withdrawal->withdrawn) {
        auto dropped = std::make_shared<Published>();
        dropped->unread = true;
        return dropped;
    }
    if (whole) {
        // What the index held before (another run, another language) is not known, or most of it
        // changed: the domain is replaced, and stored only when it differs.
        index.replaceDomain(SearchIndex::domain, [&](const std::function<void(const SearchItem&)>& each) {
            for (const SearchableDocument& document : values->documents) {
                if (SearchIndex::isPublished(document)) each(SearchIndex::documentItem(document));
            }
            for (const SearchableClient& client : values->clients) {
                if (SearchIndex::isPublished(client)) each(SearchIndex::clientItem(client));
            }
        });
        return made;
    }
    QStringList removed;
    for (auto document = before->documents.cbegin(); document != before->documents.cend(); ++document) {
        if (!now.documents.contains(document.key()))
            removed.append(SearchIndex::documentIdentifier(document.key()));
    }
    for (auto client = before->clients.cbegin(); client != before->clients.cend(); ++client) {
        if (!now.clients.contains(client.key())) removed.append(SearchIndex::clientIdentifier(client.key()));
    }
    index.update(changed, removed);
    return made;
}

} // namespace tavolin
