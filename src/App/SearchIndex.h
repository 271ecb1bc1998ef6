// The program's own search index of documents and clients ("document:" / "client:" + UUID), rebuilt
// whole from the store, and the opening of a found item.
#pragma once

#include "App/ShellStore.h"

#include <QList>
#include <QString>
#include <QStringList>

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

// Where the items are kept.
class SearchIndexBackend {
public:
    virtual ~SearchIndexBackend() = default;
    virtual void deleteDomain(const QString& domain) = 0;
    virtual void index(const QList<SearchItem>& items) = 0;
    virtual QList<SearchItem> items() const = 0;
};

class MemorySearchIndex final : public SearchIndexBackend {
public:
    void deleteDomain(const QString& domain) override;
    void index(const QList<SearchItem>& items) override { m_items.append(items); }
    QList<SearchItem> items() const override { return m_items; }

private:
    QList<SearchItem> m_items;
};

// A JSON file in the application's folder, written whole (atomically) at each change.
class FileSearchIndex final : public SearchIndexBackend {
public:
    explicit FileSearchIndex(QString path);
    void deleteDomain(const QString& domain) override;
    void index(const QList<SearchItem>& items) override;
    QList<SearchItem> items() const override;

    static QString standardPath();

private:
    void write(const QList<SearchItem>& items);
    QString m_path;
};

namespace SearchIndex {

inline const QString domain = QStringLiteral("com.norvane.quillmarrow.donnees");

// "spotlightEnabled": on when absent or not a Boolean.
bool isEnabled(const UserDefaults& defaults);

SearchItem documentItem(const SearchableDocument& document);
SearchItem clientItem(const SearchableClient& client);

// Empties the domain, then, when publication is on and the application lock is off, publishes every
// document except superseded ones and every client not archived.
void reindex(ShellStore& store, SearchIndexBackend& index, const UserDefaults& defaults, bool lockEnabled);

// Items whose title, description or keywords hold every word of the query (case and accents folded).
QList<SearchItem> search(const SearchIndexBackend& index, const QString& query);

// Shows a found item: a document in its quotes or invoices section, selected; a client in the
// clients section. A malformed identifier or a missing document changes nothing.
void open(const QString& identifier, AppNavigation& navigation, ShellStore& store);

} // namespace SearchIndex

} // namespace tavolin
