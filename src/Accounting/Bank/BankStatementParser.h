// Bank statements exported as CSV: the file's text, its rows of cells, the title row with the
// columns it names, and the dated, signed lines with the fingerprints that keep an import from
// storing a line twice.
#pragma once

#include "Foundation/Instant.h"
#include "Foundation/OutsideText.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace tavolin {

using CSVRow = QStringList;
using CSVTable = QList<CSVRow>;

// Where the columns of a statement stand, counted from 0. With an amount column the debit and credit
// columns are not read.
struct BankColumnMapping {
    int date = 0;
    int label = 1;
    std::optional<int> amount;
    std::optional<int> debit;
    std::optional<int> credit;

    bool operator==(const BankColumnMapping&) const = default;
    // The mapping named by a title row, or none when the row is not a title row.
    static std::optional<BankColumnMapping> guess(const CSVRow& titleRow);
};

// One readable line of a statement.
struct ParsedBankLine {
    Instant date; // the start of the operation day in the calendar of the reading
    QString label;
    qint64 amountCents = 0; // credits positive, never 0
    QString fingerprint; // 64 lowercase hexadecimal characters
    bool labelCut = false; // the statement's label was longer than maximumLabelLength

    bool operator==(const ParsedBankLine&) const = default;
};

namespace BankStatementParser {

// Strict UTF-8 (without its byte-order mark), else Windows-1252 (OutsideText::decode).
QString decodeText(const QByteArray& bytes);
// ";", tab or ",": the most frequent in the line, the earlier in that list on a tie, ";" for none.
QChar detectSeparator(const QString& firstLine);
// The first line that is not empty, cut at any line end.
QString firstLine(const QString& text);
// The rows of trimmed cells; the separator is detected on the first line when none is given.
CSVTable rows(const QString& text, std::optional<QChar> separator = std::nullopt);

// The index of the first keyword met exactly among the folded title cells, else of the first that
// begins a cell.
std::optional<int> column(const QStringList& keywords, const QStringList& foldedCells);
// The row among the first 15 that names the columns, and its mapping.
struct TitleRow {
    int index = 0;
    BankColumnMapping mapping;
};
std::optional<TitleRow> titleRow(const CSVTable& table);
constexpr int titleRowSearchDepth = 15;

// The start of the day written in the cell, in the calendar given: "15/03/2024", "2024-03-15",
// "15-03-2024", "15/03/24", "2024-03-15 10:30", "2024-03-15 10:30:59" or "03/15/2024".
std::optional<Instant> parseDate(const QString& cell, const Calendar& calendar = Calendar::current());
// The line's amount in cents, or none when the row is unreadable (or its amount is 0).
std::optional<qint64> amountCents(const CSVRow& row, const BankColumnMapping& mapping);
// Each run of two spaces made one, in a single pass.
QString cleanedLabel(const QString& cell);
// No bank writes a label this long: a longer one is cut and ends with "…", so that a forged statement
// cannot fill the store and the lists with megabytes of one line.
inline constexpr qsizetype maximumLabelLength = 500;
// The label within maximumLabelLength, cut between two characters (never inside a surrogate pair).
QString boundedLabel(const QString& label);

struct Lines {
    QList<ParsedBankLine> lines;
    int unreadable = 0;
    // Each line's key after its account ("|seconds|amount|label|n"): with an account as an older
    // release spelt it, the fingerprint that release stored for the line.
    QStringList keyTails;
};
// The lines of a table whose first row is the title row. Each line's key is the account as the bank
// screen merges its spellings (accountNameKey: trimmed, case and accents folded), the day (seconds
// since 1970 at its start), the amount, the label and the number of equal lines before it in the
// table, joined by "|"; its fingerprint is the SHA-256 of the key's UTF-8 bytes. The key holds the
// label whole, as it always did; the line's label is bounded (boundedLabel). A table read from
// Windows-1252 (`read`) keys its labels as Latin-1 read them, as statements were read before: a
// statement imported again then finds the lines it stored.
Lines lines(const CSVTable& table, const BankColumnMapping& mapping, const QString& account,
    const Calendar& calendar = Calendar::current(), OutsideText::Encoding read = OutsideText::Encoding::utf8);
QString fingerprint(const QString& key);
// The fingerprint of a line under an account spelt as given: older releases keyed the account as it
// was typed.
QString fingerprintUnder(const QString& account, const QString& keyTail);
QString hexString(const QByteArray& digest);

} // namespace BankStatementParser

} // namespace tavolin
