// The program's own search index of documents and clients ("document:" / "client:" + UUID): where its
// items are kept, how a document or a client reads in it, and the opening of a found item.
#pragma once

#include "App/ShellStore.h"
#include "Shell/AppSection.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class QIODevice;

namespace tavolin {

class AppNavigation;
class UserDefaults;

struct SearchItem {
    QString identifier;
    QString domain;
    QString contentType; // "text" or "contact"
    QString title;
    QString contentDescription;
    QStringList keywords;

    bool operator==(const SearchItem&) const = default;
};

// Where the items are kept: a JSON array of them, read and written in pieces, never held whole, so that
// an index of tens of thousands of items costs the program no memory between its uses. Every operation
// may be called from any thread (the index is brought up to date by a worker); each one that changes
// something stores the result once, and none stores what is already stored.
class SearchIndexBackend {
public:
    virtual ~SearchIndexBackend() = default;
    // Removes the domain's items. A stored text that this backend last read whole or wrote, unchanged
    // since and holding that domain's items alone, goes whole without being read (the lock turned on
    // empties the index while the window waits).
    void deleteDomain(const QString& domain);
    // Adds the items.
    void index(const QList<SearchItem>& items) { update(items, {}); }
    // The items of the domain become exactly these, after those of other domains.
    void replaceDomain(const QString& domain, const QList<SearchItem>& items);
    // The same from items made one at a time: `items` hands each in turn to the function it is given,
    // and may be asked twice (to compare them with those stored, then to store them).
    using ItemSource = std::function<void(const std::function<void(const SearchItem&)>&)>;
    void replaceDomain(const QString& domain, const ItemSource& items);
    // Puts each item in place of the one with its identifier (or adds it) and removes the items of
    // the identifiers given.
    void update(const QList<SearchItem>& upserts, const QStringList& removed);
    // Every item, read whole: none when the stored text is not an index.
    QList<SearchItem> items() const;
    // How many times the items were stored.
    int writes() const;

protected:
    // The stored text from its start; none when nothing is stored.
    virtual std::unique_ptr<QIODevice> openStored() const = 0;
    // Puts the text `write` makes in place of the stored one, whole or not at all (nothing changes
    // when `write` returns false); whether it was stored.
    virtual bool store(const std::function<bool(QIODevice&)>& write) = 0;
    // Nothing stored any more; false when the text could not be removed.
    virtual bool removeStored() = 0;
    // What tells the stored text as it is now from any other, read without reading the text.
    virtual QByteArray storedStamp() const = 0;

private:
    // The stored text of this stamp holds items of these domains alone.
    void noteStored(const QByteArray& stamp, QSet<QString> domains);
    // `written`: the domains of the items `write` wrote, read once it has ended.
    bool storeWith(const std::function<bool(QIODevice&)>& write, const QSet<QString>& written);

    mutable QMutex m_lock;
    int m_writes = 0;
    // The stored text as this backend last read it whole or wrote it; none after a text it could not
    // read or a write that failed.
    struct KnownText {
        QByteArray stamp;
        QSet<QString> domains;
    };
    std::optional<KnownText> m_known;
};

class MemorySearchIndex final : public SearchIndexBackend {
protected:
    std::unique_ptr<QIODevice> openStored() const override;
    bool store(const std::function<bool(QIODevice&)>& write) override;
    bool removeStored() override;
    QByteArray storedStamp() const override;

private:
    QByteArray m_text;
    quint64 m_version = 0;
};

// A JSON file in the application's folder, written whole (atomically) at each change, removed when
// the one domain it is known to hold goes.
class FileSearchIndex final : public SearchIndexBackend {
public:
    explicit FileSearchIndex(QString path);
    static QString standardPath();

protected:
    std::unique_ptr<QIODevice> openStored() const override;
    bool store(const std::function<bool(QIODevice&)>& write) override;
    bool removeStored() override;
    // The file's device, inode, size and time of change: each write puts a new file in its place.
    QByteArray storedStamp() const override;

private:
    QString m_path;
};

namespace SearchIndex {

inline const QString domain = QStringLiteral("com.norvane.quillmarrow.donnees");

// "spotlightEnabled": on when absent or not a Boolean.
bool isEnabled(const UserDefaults& defaults);

// "document:" / "client:" and the UUID in upper case.
QString documentIdentifier(const QUuid& id);
QString clientIdentifier(const QUuid& id);
SearchItem documentItem(const SearchableDocument& document);
SearchItem clientItem(const SearchableClient& client);
// What is published: every document except superseded ones and every client not archived.
bool isPublished(const SearchableDocument& document);
bool isPublished(const SearchableClient& client);

// The domain holds, when publication is on and the application lock is off, the published documents
// and clients of the store, else nothing; in one write, and none when nothing changed.
void reindex(ShellStore& store, SearchIndexBackend& index, const UserDefaults& defaults, bool lockEnabled);

// The items of the domain whose title, description or keywords hold every term (case and accents
// folded; a term with blanks counts as its words); none for no term. Items whose title holds every
// term come first, clients before documents; otherwise in the index's order.
QList<SearchItem> matching(const QList<SearchItem>& items, const QStringList& terms);
// The same over the index, the query split at blanks.
QList<SearchItem> search(const SearchIndexBackend& index, const QString& query);

// The section that best shows a search of the program's lists for these terms: that of the first
// item found (a quote's, an invoice's, the clients'), the invoices when nothing is found.
AppSection sectionForSearch(const QList<SearchItem>& found, ShellStore& store);
// Shows the section a search leads to with the terms in its search field.
void showSearch(
    const QString& terms, const SearchIndexBackend& index, AppNavigation& navigation, ShellStore& store);

// Shows a found item: a document in its quotes or invoices section, selected; a client in the
// clients section, searched by its name when the store knows it. A malformed identifier or a missing
// document changes nothing.
void open(const QString& identifier, AppNavigation& navigation, ShellStore& store);

} // namespace SearchIndex

} // namespace tavolin
