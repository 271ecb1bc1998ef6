// Where each quote stands in its chain of versions (a revised quote keeps its number and names the
// version it replaced), worked out once for all the documents of a store.
#pragma once

#include <QHash>
#include <QList>
#include <QUuid>

namespace tavolin {

class Document;
class StoreContext;

class QuoteVersions {
public:
    QuoteVersions() = default;
    // Every document of the store (any kind, numbered or not): one pass, however long the chains.
    explicit QuoteVersions(const QList<Document*>& documents);

    // The kept table of the context's documents on this thread, made again once any document changed,
    // came or went; a whole export or list of quotes reads the documents once. The reference holds until
    // the next call on this thread.
    static const QuoteVersions& of(StoreContext& context);

    // 1 for a first version and for anything but a numbered quote that names the one it replaced; then
    // each version counts the versions before it, a chain that loops on itself counted once around.
    int number(const Document& document) const;
    // The quote this one replaced, or nullptr.
    Document* previous(const Document& document) const;

private:
    QHash<QUuid, int> m_numbers; // numbered quotes that replaced another
    QHash<QUuid, Document*> m_quotes; // every quote, the first one of each identifier
};

} // namespace tavolin
