#include "Accounting/Pieces/ReceiptsBookReader.h"

#include "Accounting/Registers/RegisterReader.h"
#include "Model/Client.h"
#include "Model/Document.h"
#include "Model/DocumentRules.h"
#include "Model/Payment.h"
#include "Store/StoreContext.h"

#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>

namespace tavolin {

ReceiptsBookReader::ReceiptsBookReader(StoreContext& context)
    : QObject(&context)
    , m_context(context)
{
    // Another file, or the same one put back from a copy: nothing read before holds.
    connect(&context, &StoreContext::reloaded, this, [this] {
        m_rows.reset();
        m_fileUnreadable = false;
    });
}

// A job still running goes on alone: it holds only values, and its watcher goes with the reader.
ReceiptsBookReader::~ReceiptsBookReader() = default;

ReceiptsBookReader& ReceiptsBookReader::of(StoreContext& context)
{
    if (auto* kept = context.findChild<ReceiptsBookReader*>(QString(), Qt::FindDirectChildrenOnly)) return *kept;
    return *new ReceiptsBookReader(context);
}

ReceiptsBookReader::Stamp ReceiptsBookReader::stamp() const
{
    return {m_context.revision(EntityKind::payment), m_context.revision(EntityKind::document)};
}

const ReceiptsBookReader::Rows* ReceiptsBookReader::rows()
{
    const Stamp now = stamp();
    if (m_rows && m_rowsStamp == now) return &*m_rows;
    if (!m_fileUnreadable && StoredPieces::readOffThread(m_context)) {
        // A read under way is checked when it ends: rows of a store that changed meanwhile are dropped.
        if (m_job) return nullptr;
        m_working = now;
        m_job = new QFutureWatcher<Read>(this);
        connect(m_job, &QFutureWatcherBase::finished, this, &ReceiptsBookReader::finished);
        m_job->setFuture(QtConcurrent::run([path = m_context.path()] { return StoredPieces::receiptRowsOf(path); }));
        return nullptr;
    }
    m_rows = readContext();
    m_rowsStamp = now;
    return &*m_rows;
}

ReceiptsBookReader::Rows ReceiptsBookReader::readContext()
{
    const auto listed = RegisterReader::of(m_context).receipts();
    if (!listed) return std::unexpected(listed.error());
    QList<StoredReceipt> rows;
    rows.reserve(listed->size());
    for (const ListedReceipt& receipt : *listed) {
        StoredReceipt& row = rows.emplace_back();
        row.entry = receipt.entry;
        row.payment = receipt.payment;
        row.paymentRow = receipt.payment->persistentID().pk;
        row.createdAt = receipt.payment->createdAt();
        if (const Document* document = receipt.payment->document()) {
            row.documentRow = document->persistentID().pk;
            row.documentID = document->id();
            row.documentKind = kind(*document);
            if (const Entity* client = document->client()) row.clientRow = client->persistentID().pk;
        }
    }
    return rows;
}

void ReceiptsBookReader::wait()
{
    while (m_job) {
        m_job->disconnect(this);
        m_job->waitForFinished();
        finished();
    }
}

void ReceiptsBookReader::finished()
{
    if (!m_job) return;
    Read read = m_job->result();
    m_job->deleteLater();
    m_job = nullptr;
    // A file that cannot be read leaves the rows to the context from now on.
    if (!read) m_fileUnreadable = true;
    else if (m_working == stamp()) {
        m_rows = std::move(*read);
        m_rowsStamp = m_working;
    }
    Q_EMIT ready();
}

} // namespace tavolin
