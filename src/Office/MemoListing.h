// The memos list: the search over titles and bodies, pinned memos first and the latest change first,
// and the text a memo puts on the clipboard.
#pragma once

#include <QList>
#include <QString>

namespace tavolin {

class Memo;

namespace MemoListing {

// Pinned before unpinned, then the latest change first.
bool memoOrder(const Memo& a, const Memo& b);
// The memos whose title or body contains the search (case-insensitive, as typed), in memo order.
QList<Memo*> filteredMemos(const QList<Memo*>& memos, const QString& search);
// The title, a blank line and the body; the body alone when there is no title.
QString copyText(const QString& title, const QString& body);

} // namespace MemoListing

} // namespace tavolin
