// The purchases register's rows kept with the store: read from the store file on a worker while the
// file holds the store as it is (the first read would otherwise make every expense on the window's
// thread), else through the registers' kept rows.
#pragma once

#include "Accounting/Registers/RegisterReader.h"
#include "Store/KeptFileRead.h"

#include <QObject>

namespace tavolin {

class StoreContext;

class ExpensesBookReader : public QObject {
    Q_OBJECT
public:
    explicit ExpensesBookReader(StoreContext& context);
    // The one kept with the store.
    static ExpensesBookReader& of(StoreContext& context);

    // Every expense of the store as it is now, latest first; none while a worker reads them from the
    // file, and `ready` follows once they are in (then ask again).
    const QList<ListedExpense>* rows() { return m_rows.get(); }
    bool reading() const { return m_rows.reading(); }
    // Waits for the read under way and takes its rows (tests, an export).
    void wait() { m_rows.wait(); }

Q_SIGNALS:
    void ready();

private:
    KeptFileRead<QList<ListedExpense>, quint64> m_rows; // for the expenses' revision
};

} // namespace tavolin
