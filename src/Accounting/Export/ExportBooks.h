// The books of the fiscal year the accountant's card shows, kept with the store until a record they are
// made of changes: a worker makes them from the store file (the card shows at once and fills in), and
// the FEC written next takes them as they are instead of running the books again.
#pragma once

#include "Accounting/Books/Records.h"
#include "Foundation/FiscalYear.h"
#include "Model/Entity.h"
#include "Store/StoreError.h"

#include <QObject>
#include <array>
#include <expected>
#include <memory>
#include <optional>

template <typename T> class QFutureWatcher;

namespace tavolin {

class Company;
class StoreContext;

// Why the store cannot give a year's books: a value that cannot be read (books made without it would
// mislead), or a read that failed.
struct BooksRefusal {
    std::optional<UnreadableValue> unreadable; // else the read failed with `store`
    StoreError store = StoreError::readFailed;

    // UnreadableRecords::refusal of the value, or the store's sentence.
    QString message() const;
};

class ExportBooks : public QObject {
    Q_OBJECT
public:
    // The books, or why the store cannot give them.
    using Books = std::expected<Accounting::Result, BooksRefusal>;

    // The one kept with the store.
    static ExportBooks& of(StoreContext& context);
    explicit ExportBooks(StoreContext& context);
    ~ExportBooks() override;

    // The year's books for the store as it is now: those kept, else made at once when the file lacks
    // what the context holds, else none while a worker makes them (`ready` tells when).
    std::shared_ptr<const Books> books(
        const Company& company, const FiscalYear& year, const Calendar& calendar);
    // The same, waiting for the worker: for an export that needs them now.
    std::shared_ptr<const Books> booksNow(
        const Company& company, const FiscalYear& year, const Calendar& calendar);
    bool busy() const { return m_job != nullptr; }
    // How many times books were made (tests check that an export after the card makes none).
    int runs() const { return m_runs; }

Q_SIGNALS:
    void ready();

private:
    struct Stamp {
        std::array<quint64, 6> revisions{}; // payments, documents, clients, expenses, fixed assets, company
        FiscalYear year;
        QByteArray zone;
        bool operator==(const Stamp&) const = default;
    };
    Stamp stamp(const FiscalYear& year, const Calendar& calendar) const;
    bool fileApplies() const;
    void start(const Company& company, const FiscalYear& year, const Calendar& calendar);
    void finished();
    void forget();

    StoreContext& m_context;
    std::shared_ptr<const Books> m_books;
    std::optional<Stamp> m_kept; // the stamp of m_books
    std::optional<Stamp> m_working; // the stamp of the job under way
    const Company* m_company = nullptr; // of the job under way, for a file the worker could not read
    Calendar m_calendar;
    QFutureWatcher<std::shared_ptr<const Books>>* m_job = nullptr;
    bool m_fileUnreadable = false;
    int m_runs = 0;
};

} // namespace tavolin
