// The professional-income return 2035 of one year under the real regime: the figures of its annex
// 2035-A from the cash-basis books, the ordered rows of the help table, and the filing deadlines.
#pragma once

#include "Accounting/Declarations/RealAccounts.h"

#include <QMap>

namespace tavolin::Form2035 {

// The expense lines of the 2035-A; the value is the form's line number.
enum class Line : int {
    purchases = 8,
    vat = 11,
    cet = 12,
    otherTaxes = 13,
    csg = 14,
    rent = 15,
    rental = 16,
    maintenance = 17,
    temporaryStaff = 18,
    smallTools = 19,
    energy = 20,
    fees = 21,
    insurance = 22,
    vehicle = 23,
    travel = 24,
    social = 25,
    reception = 26,
    office = 27,
    legalCosts = 28,
    dues = 29,
    otherManagement = 30,
    financial = 31,
    losses = 32,
};

enum class Group { externalServices, transport, management };

QList<Line> allLines(); // declaration order
std::optional<Line> lineFromNumber(int number); // none for 9, 10 and outside 8...32
QString label(Line line);
std::optional<QString> code(Line line);
std::optional<Group> group(Line line);
// The line an expense category goes to; none for a VAT payment.
std::optional<Line> lineOf(ExpenseCategory category);

QString label(Group group);
QString code(Group group);
QList<Line> lines(Group group);

struct Summary {
    int year = 0;
    qint64 receiptsCents = 0;
    QMap<Line, qint64> lines; // a line that received no expense is absent
    qint64 socialMandatoryCents = 0;
    qint64 socialMadelinCents = 0;
    qint64 socialRetirementCents = 0;
    qint64 depreciationCents = 0;
    qint64 reintegrationCents = 0;
    qint64 shortTermGainsCents = 0;
    qint64 shortTermLossesCents = 0;
    qint64 longTermGainsCents = 0;
    qint64 vatOnReceiptsCents = 0;
    qint64 vatOnPurchasesCents = 0;
    qint64 fixedAssetsCents = 0;
    int toClassifyCount = 0;
    bool hasVehicle = false;
    bool hasMeals = false;

    bool operator==(const Summary&) const = default;

    qint64 line(Line which) const { return lines.value(which, 0); }
    // The totals of the form, each an overflow rather than a wrong figure.
    MoneyResult groupTotal(Group group) const;
    MoneyResult totalExpenses() const; // line 33
    MoneyResult line38() const;
    MoneyResult line45() const;
    MoneyResult profit() const;
    MoneyResult deficit() const;
};

// One row of the help table.
struct Entry {
    std::optional<int> number;
    std::optional<QString> code;
    QString label;
    qint64 amountCents = 0;
    bool isDetail = false;
    bool isTotal = false;

    bool operator==(const Entry&) const = default;
    QString id() const;
};

std::expected<Summary, MoneyError> summary(const RealAccountsData& data, int year, const Calendar& calendar);
std::expected<QList<Entry>, MoneyError> entries(const Summary& summary);

// The filing deadline of a year's return, or none for a year the rule table does not hold.
std::optional<Instant> returnDeadline(int incomeYear, const Calendar& calendar);
struct Deadline {
    Instant date;
    int incomeYear = 0;
    bool operator==(const Deadline&) const = default;
};
// The deadlines from the start of the day of `from` up to `through` included, earliest first.
QList<Deadline> deadlines(const Instant& from, const Instant& through, const Calendar& calendar);
QString title(int year);

} // namespace tavolin::Form2035
