// What the accountant receives: whether the export can be made, the checked FEC with its notice,
// and the names and mail texts around the package.
#pragma once

#include "Accounting/Books/Records.h"
#include "Accounting/Export/ExportBooks.h"
#include "Foundation/FiscalYear.h"

#include <QByteArray>
#include <QStringList>
#include <expected>
#include <optional>

namespace tavolin {
class Company;
class StoreContext;
} // namespace tavolin

namespace tavolin::FEC {
struct Issue;
} // namespace tavolin::FEC

namespace tavolin::AccountantExport {

struct Readiness {
    QStringList blocking; // the export is refused while one is left
    QStringList warnings;

    bool operator==(const Readiness&) const = default;
};

// The export refused, with the reasons in the interface language.
struct NotReady {
    QStringList messages;

    // One message a line.
    QString text() const { return messages.join(u'\n'); }
    bool operator==(const NotReady&) const = default;
};

// A checked FEC and what explains it.
struct Built {
    QString fileName;
    QByteArray data; // ISO 8859-15
    QString description; // the notice, "Description du FEC.txt"
    Accounting::Result result;
};

// Nine ASCII digits once every white space is removed, the last one the Luhn key of the others.
bool hasValidSiren(const QString& siren);
// The SIREN with its white space removed.
QString sirenDigits(const QString& siren);
// The blocking messages and, with the books, their warnings.
Readiness blockingMessages(const Company& company, const Accounting::Result* result);
// The warning that the year is not closed to its end yet; none once it is.
std::optional<QString> closureMessage(
    const Company& company, const FiscalYear& year, qsizetype provisionalEntries, const Calendar& calendar);

// What to change so that the FEC can be written: for each fault of the self-check on a zone the user
// typed (a client's or supplier's name, a reference, a nature, an account's title) left empty once
// the characters the FEC cannot hold are dropped, one sentence naming the piece and the field. Each
// client, supplier and account is named once.
QStringList unwritableTexts(
    const QList<Accounting::Entry>& entries, const QList<FEC::Issue>& issues, const Calendar& calendar);

// Why the FEC cannot be written from the store now: a record the books are made of holds a value that
// cannot be read (the books would be made without it), or the store cannot be read at all.
std::optional<BooksRefusal> unreadableRefusal(StoreContext& context, const Company& company);

// The readiness from books already made (or the reason there are none).
Readiness readiness(const Company& company, const FiscalYear& year, const ExportBooks::Books& books,
    const Calendar& calendar);
// The books come from those kept with the store while no record they are made of has changed
// (ExportBooks): a FEC written after the card showed the year's readiness runs them no more.
Readiness readiness(StoreContext& context, const Company& company, const FiscalYear& year,
    const Calendar& calendar = Calendar::current());
std::expected<Built, NotReady> build(StoreContext& context, const Company& company, const FiscalYear& year,
    const Calendar& calendar = Calendar::current());
// The same from books already computed (none for a micro-entrepreneur).
std::expected<Built, NotReady> build(const Company& company, const Accounting::Result* result,
    const FiscalYear& year, const Calendar& calendar, const Instant& now, const QString& version);

// "Tavolin – exercice 2024 – pour l'expert-comptable", French whatever the interface language.
QString title(const FiscalYear& year, const Calendar& calendar);
QString piecesTitle(const PackagePeriod& period, const Calendar& calendar);
QString mailSubject(const Company& company, const PackagePeriod& period, const Calendar& calendar);
QString mailBody(const Company& company, const PackagePeriod& period, const Calendar& calendar);

} // namespace tavolin::AccountantExport
