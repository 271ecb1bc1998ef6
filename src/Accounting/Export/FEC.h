// The FEC (fichier des écritures comptables): the legal text file of a fiscal year's journal
// entries, its self-check on the very bytes handed over, and the notice that explains it.
#pragma once

#include "Accounting/Books/Records.h"
#include "Foundation/FiscalYear.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace tavolin::FEC {

// The zone names of the first record: 18, or 22 on the cash basis.
const QStringList& zoneNames(AccountingBasis basis);
// "VT" "Ventes", "AC" "Achats", "BQ" "Banque", "CA" "Caisse".
QString journalTitle(Accounting::Journal journal);
// The ModeRglt code of a payment method ("VIR", "CB", ...).
QString settlementCode(PaymentMethod method);

// The whole file in its Latin-9 bytes: the zone-name record, then one record per line of each entry,
// numbered from 1 in the given order; zones separated by tabs, every record ending with CR LF.
QByteArray bytes(const QList<Accounting::Entry>& entries, AccountingBasis basis, const Calendar& calendar);
// The same file as text.
QString text(const QList<Accounting::Entry>& entries, AccountingBasis basis, const Calendar& calendar);
// The data records as zone values.
QList<QStringList> rows(
    const QList<Accounting::Entry>& entries, AccountingBasis basis, const Calendar& calendar);

// AAAAMMJJ of the instant's day in the calendar.
QString date(const Instant& instant, const Calendar& calendar);
// "1234,56", "-0,05", "0,00".
QString amount(qint64 cents);
// The text in Latin-9 characters: typographic quotes, dashes and spaces rewritten, controls made
// spaces, emoji dropped, other scripts transliterated, "?" for what is left.
QString sanitize(const QString& text);
// sanitize() with runs of spaces collapsed and no space at either end.
QString cleaned(const QString& text);
bool isLatin9(QStringView text);
// The file name: the SIREN's digits, "FEC", the closing date, ".txt".
QString fileName(const QString& siren, const Instant& closing, const Calendar& calendar);

// One fault the self-check found.
struct Issue {
    enum Kind {
        encoding,
        lineEnding,
        header,
        fieldCount,
        missing,
        blankAsZero,
        pairedFields,
        date,
        amount,
        account,
        unbalanced,
        numbering,
        chronology,
        inconsistent,
        outsideYear,
    };
    Kind kind = encoding;
    std::optional<qint64> line; // 1-based; none for the whole file
    QString field;
    QString detail;

    bool operator==(const Issue&) const = default;
};
QString rawValue(Issue::Kind kind);
std::optional<Issue::Kind> issueKindFromRaw(const QString& raw);

// The faults of the bytes against the format, in the order found; empty when the file passes.
QList<Issue> validate(const QByteArray& bytes, AccountingBasis basis,
    const std::optional<FiscalYear>& fiscalYear, const Calendar& calendar);
// "Ligne 5 : 17 zones au lieu de 18", in the current language.
QString issueText(const Issue& issue);
bool isValidDate(QStringView value);
std::optional<qint64> parseAmount(QStringView value);

// The notice "Description du FEC.txt", in French, lines ending with CR LF.
struct NoticeInput {
    QList<Accounting::Entry> entries;
    QList<Accounting::Warning> warnings;
    QList<PeriodClosure> closures;
    QString legalName;
    QString siren; // its digits
    FiscalYear fiscalYear;
    QString fileName;
    AccountingBasis basis = AccountingBasis::accrual;
    QString version;
    Instant writtenAt;
};
QString notice(const NoticeInput& input, const Calendar& calendar);
// The distinct accounts of the lines, by number then label.
QList<Account> accountsUsed(const QList<Accounting::Entry>& entries);
// The distinct auxiliary codes with the label first met, by code.
QList<std::pair<QString, QString>> auxiliaryAccounts(const QList<Accounting::Entry>& entries);

} // namespace tavolin::FEC
