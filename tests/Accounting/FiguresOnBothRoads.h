// What the screens read back of a store file, on both roads they take: from the file on a worker (a
// first opening) and from the entities (once the context holds them). The VAT return's snapshot, the
// receipts book's rows and month chart, and the books' balances by account.
#pragma once

#include "Accounting/Books/Builder.h"
#include "Accounting/Books/Run.h"
#include "Accounting/Books/StoredInput.h"
#include "Accounting/Pieces/DeclarationsReader.h"
#include "Accounting/Pieces/ReceiptsBookReader.h"
#include "Accounting/Pieces/StoredPieces.h"
#include "Accounting/views/ReceiptsView.h"
#include "Accounting/views/RegisterControls.h"
#include "Dashboard/DashboardReader.h"
#include "StoreOnFile.h"

#include <QMap>
#include <gtest/gtest.h>

namespace tavolin::testing {

// The store's pieces as the declarations read them: from the file on a worker, and from the entities
// while the context holds unsaved changes.
inline QList<RealAccountsData> bothRoads(StoreOnFile& file, const Instant& now)
{
    const DeclarationRequest request = declarationRequest(*file.company, now, file.calendar);
    const auto sales = storedDeclarationSales(file.path());
    const auto purchases = storedDeclarationPurchases(file.path());
    EXPECT_TRUE(sales && purchases);
    if (!sales || !purchases) return {};
    return {declarationFigures(*sales, *purchases, request).data,
        declarationFigures(declarationSales(file.store()), declarationPurchases(file.store()), request).data};
}

// The turnover each declaration of 2025 counts, by the day its period starts.
inline QMap<QDate, qint64> declared(const DeclarationFigures& figures, const Calendar& calendar)
{
    QMap<QDate, qint64> turnover;
    EXPECT_TRUE(figures.results);
    for (const DeclarationResult& result : figures.results.value_or(QList<DeclarationResult>{}))
        if (calendar.day(result.slot.start).year() == 2025)
            turnover.insert(calendar.day(result.slot.start), result.turnoverCents);
    return turnover;
}

// The home screen's figures at `now`, as its reader gives them.
inline HeroFigures heroOf(StoreOnFile& file, const Instant& now)
{
    DashboardReader reader(file.store());
    reader.request(now, file.calendar);
    reader.wait();
    EXPECT_TRUE(reader.snapshot() && !reader.snapshot()->failure);
    return reader.snapshot() ? reader.snapshot()->hero : HeroFigures{};
}

// What the receipts book shows of a year: each row's day, amount and VAT, and the month chart's net.
struct Book {
    QStringList rows;
    MonthlyTotals months{};
};

inline Book bookOf(StoreOnFile& file, int year)
{
    ReceiptsView view(file.store(), nullptr);
    view.setYear(year);
    ReceiptsBookReader::of(file.store()).wait();
    EXPECT_FALSE(view.isLoading());
    Book book;
    for (const ReceiptEntry& entry : view.entries())
        book.rows.append(QStringLiteral("%1 %2 TVA %3")
                             .arg(file.calendar.day(entry.date).toString(QStringLiteral("dd/MM")))
                             .arg(entry.amountCents)
                             .arg(entry.vatCents));
    book.months = view.monthBar()->totals();
    return book;
}

// A context that has read the pieces as entities and keeps the registers' rows: every reader then works
// from the entities rather than from the file.
inline void readAsEntities(StoreOnFile& file)
{
    file.store().fetch<Payment>();
    file.store().fetch<Document>();
    RegisterReader::of(file.store()).receipts();
    RegisterReader::of(file.store()).expenses();
    ASSERT_FALSE(StoredPieces::readOffThread(file.store()));
}

// The receipts book of the year read from the file as a first opening reads it, then from the entities.
inline QList<Book> booksOnBothRoads(StoreOnFile& file, int year)
{
    file.reopen();
    EXPECT_TRUE(StoredPieces::readOffThread(file.store()));
    QList<Book> books{bookOf(file, year)};
    file.reopen();
    readAsEntities(file);
    books.append(bookOf(file, year));
    return books;
}

// Each account's balance over the year, debit less credit, for the books made from the file (as the
// export's worker makes them) and from the entities.
using Balances = QMap<QString, qint64>;
inline Balances balancesOf(const QList<Accounting::Entry>& entries)
{
    Balances balances;
    for (const Accounting::Entry& entry : entries)
        for (const Accounting::Line& line : entry.lines)
            balances[line.account.number] += line.debitCents - line.creditCents;
    return balances;
}
inline QList<Accounting::Result> booksOfTheYear(StoreOnFile& file, int year)
{
    QList<Accounting::Result> made;
    const auto input = Accounting::storedInput(file.path(), Accounting::companyInput(*file.company));
    EXPECT_TRUE(input);
    if (input)
        made.append(
            Accounting::Builder(*input, accountingBasis(*file.company), file.calendar).run(file.year(year)));
    const auto fromEntities = Accounting::run(file.store(), *file.company, file.year(year), file.calendar);
    EXPECT_TRUE(fromEntities);
    if (fromEntities) made.append(*fromEntities);
    return made;
}

} // namespace tavolin::testing
