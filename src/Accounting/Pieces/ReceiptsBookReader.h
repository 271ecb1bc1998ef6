// The receipts book's rows kept with the store: read from the store file on a worker while the file
// holds the store as it is (the first read would otherwise make and decode every payment and invoice
// on the window's thread), else through the registers' kept rows.
#pragma once

#include "Accounting/Pieces/StoredPieces.h"
#include "Store/KeptFileRead.h"

#include <QObject>

namespace tavolin {

class StoreContext;

class ReceiptsBookReader : public QObject {
    Q_OBJECT
public:
    using Rows = std::expected<QList<StoredReceipt>, MoneyError>;

    explicit ReceiptsBookReader(StoreContext& context);
    // The one kept with the store.
    static ReceiptsBookReader& of(StoreContext& context);

    // Every receipt of the store as it is now, earliest first; none while a worker reads them from the
    // file, and `ready` follows once they are in (then ask again).
    const Rows* rows() { return m_rows.get(); }
    bool reading() const { return m_rows.reading(); }
    // Waits for the read under way and takes its rows (tests).
    void wait() { m_rows.wait(); }

Q_SIGNALS:
    void ready();

private:
    // The revisions the rows were read at: payments and documents (numbers, VAT, kinds, clients).
    using Stamp = std::pair<quint64, quint64>;

    Rows readContext();

    StoreContext& m_context;
    KeptFileRead<Rows, Stamp> m_rows;
};

} // namespace tavolin
