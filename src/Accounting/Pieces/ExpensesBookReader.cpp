/*
 * Gives a store its one reader of listed expenses, made on first request. The expenses' revision
 * stamps the rows, and a reload of the store drops them whatever that revision says.
 */
#include "Accounting/Pieces/ExpensesBookReader.h"

#include "Accounting/Pieces/StoredPieces.h"
#include "Model/Expense.h"
#include "Store/StoreContext.h"

namespace tavolin {

ExpensesBookReader::ExpensesBookReader(StoreContext& context)
    : QObject(&context)
    , m_rows(*this,
          {[&context] { return context.revision(Expense::staticKind); },
              [&context] { return StoredPieces::readOffThread(context); },
              [path = context.path()] { return StoredPieces::listedExpensesOf(path); },
              [&context] { return RegisterReader::of(context).expenses(); }},
          [this] { Q_EMIT ready(); })
{
    // Another file, or the same one put back from a copy: nothing read before holds.
    connect(&context, &StoreContext::reloaded, this, [this] { m_rows.forget(); });
}

ExpensesBookReader& ExpensesBookReader::of(StoreContext& context)
{
    if (auto* kept = context.findChild<ExpensesBookReader*>(QString(), Qt::FindDirectChildrenOnly))
        return *kept;
    // Becomes a child of the context, so the next call finds it there and it is deleted with the
    // store.
    return *new ExpensesBookReader(context);
}

} // namespace tavolin
