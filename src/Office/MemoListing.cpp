/*
 * Filters memos with the links page's text test, then sorts the survivors.
 */
#include "Office/MemoListing.h"

#include "Model/Memo.h"
#include "Office/LinkDirectory.h"

#include <algorithm>

namespace tavolin::MemoListing {

bool memoOrder(const Memo& a, const Memo& b)
{
    // Dates are compared only between memos with the same pin state.
    if (a.isPinned() != b.isPinned()) return a.isPinned();
    return a.updatedAt() > b.updatedAt();
}

QList<Memo*> filteredMemos(const QList<Memo*>& memos, const QString& search)
{
    QList<Memo*> kept;
    for (Memo* memo : memos) {
        if (LinkDirectory::matches(memo->title(), search) || LinkDirectory::matches(memo->body(), search))
            kept.append(memo);
    }
    // Memos changed at the same instant keep their incoming order.
    std::stable_sort(
        kept.begin(), kept.end(), [](const Memo* a, const Memo* b) { return memoOrder(*a, *b); });
    return kept;
}

QString copyText(const QString& title, const QString& body)
{
    // A title with an empty body still ends in two line feeds.
    return title.isEmpty() ? body : title + QStringLiteral("\n\n") + body;
}

} // namespace tavolin::MemoListing
