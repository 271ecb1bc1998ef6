// The receipts book's rows kept with the store: read from the store file on a worker while the file
// holds the store as it is (the first read would otherwise make and decode every payment and invoice
// on the window's thread), else through the registers' kept rows.
#pragma once

#include "Accounting/Pieces/StoredPieces.h"

#include <QObject>
#include <optional>

template <typename T> class QFutureWatcher;

namespace tavolin {

class StoreContext;

class ReceiptsBookReader : public QObject {
    Q_OBJECT
public:
    using Rows = std::expected<QList<StoredReceipt>, MoneyError>;

    explicit ReceiptsBookReader(StoreContext& context);
    ~ReceiptsBookReader() override;
    // The one kept with the store.
    static ReceiptsBookReader& of(StoreContext& context);

    // Every receipt of the store as it is now, earliest first; none while a worker reads them from the
    // file, and `ready` follows once they are in (then ask again).
    const Rows* rows();
    bool reading() const { return m_job; }
    // Waits for the read under way and takes its rows (tests).
    void wait();

Q_SIGNALS:
    void ready();

private:
    // The revisions the rows were read at: payments and documents (numbers, VAT, kinds, clients).
    using Stamp = std::pair<quint64, quint64>;
    using Read = std::optional<Rows>; // none: the file could not be read

    Stamp stamp() const;
    Rows readContext();
    void finished();

    StoreContext& m_context;
    std::optional<Rows> m_rows;
    Stamp m_rowsStamp;
    Stamp m_working;
    QFutureWatcher<Read>* m_job = nullptr;
    bool m_fileUnreadable = false;
};

} // namespace tavolin
