/*
 * Serves the receipts book from one of two sources that fill the same row type: a query on the
 * store file, or the register's receipts copied row by row. Rows are stamped with two revisions
 * and forgotten when the store reloads.
 */
#include "Accounting/Pieces/ReceiptsBookReader.h"

#include "Accounting/Registers/RegisterReader.h"
#include "Model/Client.h"
#include "Model/Document.h"
#include "Model/DocumentRules.h"
#include "Model/Payment.h"
#include "Store/StoreContext.h"

namespace tavolin {

ReceiptsBookReader::ReceiptsBookReader(StoreContext& context)
    : QObject(&context)
    , m_context(context)
    , m_rows(*this,
          {[&context] {
               // Both counts matter: editing an invoice changes what its receipts show even when
               // no payment has moved.
               return Stamp{context.revision(EntityKind::payment), context.revision(EntityKind::document)};
           },
              [&context] { return StoredPieces::readOffThread(context); },
              [path = context.path()] { return StoredPieces::receiptRowsOf(path); },
              [this] { return readContext(); }},
          [this] { Q_EMIT ready(); })
{
    // Another file, or the same one put back from a copy: nothing read before holds.
    connect(&context, &StoreContext::reloaded, this, [this] { m_rows.forget(); });
}

ReceiptsBookReader& ReceiptsBookReader::of(StoreContext& context)
{
    if (auto* kept = context.findChild<ReceiptsBookReader*>(QString(), Qt::FindDirectChildrenOnly))
        return *kept;
    return *new ReceiptsBookReader(context);
}

ReceiptsBookReader::Rows ReceiptsBookReader::readContext()
{
    const auto listed = RegisterReader::of(m_context).receipts();
    // The error is returned as the result itself, so a caller of `rows` must check it before using
    // the list.
    if (!listed) return std::unexpected(listed.error());
    QList<StoredReceipt> rows;
    rows.reserve(listed->size());
    for (const ListedReceipt& receipt : *listed) {
        StoredReceipt& row = rows.emplace_back();
        row.entry = receipt.entry;
        // Only rows built here point to their payment; those read from the file carry just its row
        // number.
        row.payment = receipt.payment;
        row.paymentRow = receipt.payment->persistentID().pk;
        row.createdAt = receipt.payment->createdAt();
        // A receipt without invoice leaves its document and client fields as they were
        // initialised.
        if (const Document* document = receipt.payment->document()) {
            row.documentRow = document->persistentID().pk;
            row.documentID = document->id();
            row.documentKind = kind(*document);
            if (const Entity* client = document->client()) row.clientRow = client->persistentID().pk;
        }
    }
    return rows;
}

} // namespace tavolin
