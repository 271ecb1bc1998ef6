// Keeps the search index in line with the store: the whole domain once at start-up, then after each
// save of documents or clients only the entries that changed, stored in one write; the reading of the
// store and the writing of the index run on a worker thread, so that the window never waits for them.
#pragma once

#include "App/ShellStore.h"

#include <QFutureWatcher>
#include <QHash>
#include <QMutex>
#include <QObject>
#include <QTimer>
#include <QUuid>
#include <functional>
#include <memory>
#include <optional>

namespace tavolin {

class SearchIndexBackend;
class UserDefaults;

class SearchIndexKeeper final : public QObject {
    Q_OBJECT

public:
    // A save is followed by others while the user works: the index waits for a pause.
    static constexpr int pauseAfterSaveMs = 400;
    // A return that read the store file's stamp while the program's own restart of its log was under way
    // looks again this much later, once the restart is over.
    static constexpr int lookAgainMs = 50;

    SearchIndexKeeper(ShellStore& store, SearchIndexBackend& index, const UserDefaults& defaults,
        std::function<bool()> lockEnabled, QObject* parent = nullptr);
    // Waits for a pass under way: it writes to the index.
    ~SearchIndexKeeper() override;

    // Brings the index in line with the store now (a restore, a change of the publication setting). A
    // pass under way is followed by another.
    void refresh();
    // The same at start-up and at each return to the window, where most often nothing changed: no pass
    // when the store file, the language, the time zone and the publication are as the last pass that
    // read the store found them (the program's own saves start their passes themselves).
    void refreshIfChanged();
    // Every entry again, in the interface language of now.
    void languageChanged();
    // Empties the domain before returning (the application lock was turned on). A pass under way
    // stores nothing more: the window waits at most for a write to the index it has begun.
    void clear();
    bool isBusy() const;

Q_SIGNALS:
    // A pass has ended.
    void refreshed();

public:
    // A digest of the values an entry was made from: the entries themselves stay in the index alone.
    struct Digest {
        quint64 first = 0;
        quint64 second = 0;
        bool operator==(const Digest&) const = default;
    };
    static Digest digest(const SearchableDocument& document);
    static Digest digest(const SearchableClient& client);
    // What the index holds of the store, as the last pass published it.
    struct Published {
        QHash<QUuid, Digest> documents;
        QHash<QUuid, Digest> clients;
        bool complete = false; // false: the domain's entries are not known, the next pass replaces them
        bool unread = false; // the store could not be read: the entries are those of the pass before
    };
    // Beyond so many changed entries a pass writes the domain again from the values read rather than
    // hold the new entries all at once.
    static constexpr qsizetype changedEntriesHeld = 1024;
    // What keeps a pass under way from publishing once the lock is on: the pass stores its entries
    // holding `lock`, and none once `withdrawn`.
    struct Withdrawal {
        QMutex lock;
        bool withdrawn = false;
    };
    // One pass, on any thread: the values read, compared with what was published, and the entries
    // that changed stored in the index in one write. Unpublished (disabled or locked): the domain is
    // emptied. When the store cannot be read, or the pass was withdrawn, the index stays as it was.
    static std::shared_ptr<Published> pass(const std::function<std::optional<SearchableValues>()>& read,
        std::shared_ptr<const Published> before, SearchIndexBackend& index, bool publish,
        Withdrawal* withdrawal = nullptr);

private:
    // What a pass reads the store with and from: a pass is needed when it moved.
    struct Basis {
        std::optional<QByteArray> storeFile; // unknown without a store file or context
        int language = 0;
        QByteArray timeZone;
        bool publish = false;
        bool operator==(const Basis&) const = default;
    };
    Basis basis() const;
    bool passPending() const;
    void start();
    void passEnded();
    bool collect();

    ShellStore& m_store;
    SearchIndexBackend& m_index;
    const UserDefaults& m_defaults;
    std::function<bool()> m_lockEnabled;
    // Handed to each pass and back, so that the values of the pass before are freed by the worker.
    std::shared_ptr<const Published> m_published = std::make_shared<Published>();
    QFutureWatcher<std::shared_ptr<Published>> m_watcher;
    std::shared_ptr<Withdrawal> m_withdrawal; // of the last pass started
    QTimer m_pause;
    QTimer m_lookAgain;
    bool m_again = false;
    bool m_replaceAll = false; // the next pass replaces the domain (another language, a cleared index)
    Basis m_passBasis; // of the pass under way
    std::optional<Basis> m_readBasis; // of the last pass that read the store, while nothing else changed it
};

} // namespace tavolin
