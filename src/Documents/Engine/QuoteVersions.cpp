#include "Documents/Engine/QuoteVersions.h"

#include "Foundation/DocumentKind.h"
#include "Model/Document.h"
#include "Model/DocumentRules.h"
#include "Store/StoreContext.h"

#include <vector>

namespace tavolin {

namespace {

bool isRevisedQuote(const Document& document)
{
    return kind(document) == DocumentKind::quote && document.number() && document.sourceID();
}

} // namespace

QuoteVersions::QuoteVersions(const QList<Document*>& documents)
{
    const QString quoteRaw = rawValue(DocumentKind::quote);
    QHash<QUuid, QUuid> sources; // version → the version it replaced
    for (Document* document : documents) {
        if (document->kindRaw() != quoteRaw) continue;
        const QUuid id = document->id();
        if (!m_quotes.contains(id)) m_quotes.insert(id, document);
        if (document->number() && document->sourceID() && !sources.contains(id))
            sources.insert(id, *document->sourceID());
    }

    // Each chain is walked once: a walk stops at a version already counted, at the first version (whose
    // source is no revised quote: it counts as one) or where the chain comes back on itself, then counts
    // the walked versions back from there. Versions inside a loop all count the loop's length.
    m_numbers.reserve(sources.size());
    std::vector<QUuid> path;
    QHash<QUuid, int> onPath;
    for (auto start = sources.cbegin(); start != sources.cend(); ++start) {
        if (m_numbers.contains(start.key())) continue;
        path.clear();
        onPath.clear();
        QUuid current = start.key();
        int base = 0;
        for (;;) {
            onPath.insert(current, int(path.size()));
            path.push_back(current);
            const QUuid next = sources.value(current);
            if (const auto looped = onPath.constFind(next); looped != onPath.cend()) {
                const int length = int(path.size()) - *looped;
                for (size_t index = size_t(*looped); index < path.size(); ++index)
                    m_numbers.insert(path[index], length);
                path.resize(size_t(*looped));
                base = length;
                break;
            }
            if (const auto counted = m_numbers.constFind(next); counted != m_numbers.cend()) {
                base = *counted;
                break;
            }
            if (!sources.contains(next)) {
                base = 1;
                break;
            }
            current = next;
        }
        for (size_t index = 0; index < path.size(); ++index)
            m_numbers.insert(path[index], base + int(path.size() - index));
    }
}

const QuoteVersions& QuoteVersions::of(StoreContext& context)
{
    struct Kept {
        const StoreContext* context = nullptr;
        quint64 revision = 0;
        QuoteVersions versions;
    };
    // Revisions come from one counter for every context, so a context made later at the same address
    // never meets the table of an earlier one.
    thread_local Kept kept;
    const quint64 revision = context.revision(Document::staticKind);
    if (revision != 0 && kept.context == &context && kept.revision == revision) return kept.versions;
    QuoteVersions versions(context.fetch<Document>());
    kept = Kept{&context, context.revision(Document::staticKind), std::move(versions)};
    return kept.versions;
}

int QuoteVersions::number(const Document& document) const
{
    if (!isRevisedQuote(document)) return 1;
    return m_numbers.value(document.id(), 1);
}

Document* QuoteVersions::previous(const Document& document) const
{
    if (!isRevisedQuote(document)) return nullptr;
    return m_quotes.value(*document.sourceID());
}

} // namespace tavolin
