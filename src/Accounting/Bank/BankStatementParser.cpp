/*
 * Turns the text of a CSV export into dated, signed lines whose fingerprints let an import
 * recognise a line it has met before. rows() cuts the text into trimmed cells, titleRow() finds
 * the row whose names give a column mapping, and lines() reads the rows below it through that
 * mapping. The caller carries the table and mapping from one step to the next, and must drop the
 * rows above the titles before calling lines(). A row whose date or amount cannot be read is
 * counted and skipped, without stopping the rest. The text that is hashed decides what counts as
 * the same line, so a change to its making affects movements already stored.
 */
#include "Accounting/Bank/BankStatementParser.h"

#include "Accounting/Bank/BankAccounts.h"
#include "Accounting/Bank/BankText.h"
#include "Foundation/Money.h"

#include <QHash>
#include <cmath>
#include <openssl/sha.h>

namespace tavolin {

namespace {

// Seconds from 1970-01-01 to 2001-01-01, the reference of stored instants.
constexpr qint64 unixReferenceOffset = 978307200;

// Serves firstLine(), and is wider than what ends a row: rows() breaks at a line feed or carriage
// return only, so a U+2028 inside a cell stays there.
bool isLineEnd(QChar character)
{
    switch (character.unicode()) {
    case 0x0A:
    case 0x0B:
    case 0x0C:
    case 0x0D:
    case 0x85:
    case 0x2028:
    case 0x2029:
        return true;
    default:
        return false;
    }
}

// A character followed by a combining mark or a joiner is another character than itself alone, as a
// reader sees it: a quote or a separator so followed is plain text.
bool isExtended(const QString& text, qsizetype next)
{
    // Accepts a position past the end, which lets callers look one or two characters ahead without
    // testing the size.
    if (next >= text.size()) return false;
    const QChar following = text[next];
    // Combining marks start at U+0300: most text never asks more.
    if (following.unicode() < 0x300) return false;
    // The zero-width joiner U+200D is not a mark in Unicode, hence its own test.
    return following.isMark() || following.unicode() == 0x200D;
}

int count(const QString& line, QChar character)
{
    return int(line.count(character));
}

// The lists stand in the order date, label, amount, debit, credit, and guess() passes 0 to 4; the
// index is not checked. Words are written already folded, as BankText::letters leaves the title
// cells, and earlier words win over later ones in column().
const QStringList& keywords(int column)
{
    static const QStringList lists[] = {
        {QStringLiteral("dateop"), QStringLiteral("dateoperation"), QStringLiteral("date"),
            QStringLiteral("datedoperation"), QStringLiteral("datecomptable")},
        {QStringLiteral("label"), QStringLiteral("libelle"), QStringLiteral("libelleoperation"),
            QStringLiteral("description"), QStringLiteral("intitule"), QStringLiteral("operation")},
        {QStringLiteral("amount"), QStringLiteral("montant"), QStringLiteral("montanteur"),
            QStringLiteral("montantdeloperation")},
        {QStringLiteral("debit"), QStringLiteral("debiteur")},
        {QStringLiteral("credit"), QStringLiteral("crediteur")},
    };
    return lists[column];
}

QString cellAt(const CSVRow& row, std::optional<int> index)
{
    // A column that is not mapped and a row too short to reach it both read as an empty cell, so
    // short rows need no test elsewhere.
    return index && *index >= 0 && *index < row.size() ? row[*index] : QString();
}

// Date patterns as fields and literals: 'd' day, 'M' month, 'Y' four-digit year, 'y' two-digit year,
// 'H' hour, 'm' minute, 's' second; any other character stands for itself.
struct DatePattern {
    const char* form;
};
// The order decides ambiguous dates: "03/04/2024" is 3 April because the day-first form comes
// first. "03/15/2024" fails that form, having no month 15, and reaches the last one as 15 March.
constexpr DatePattern datePatterns[] = {
    {"d/M/Y"},
    {"Y-M-d"},
    {"d-M-Y"},
    {"d/M/y"},
    {"Y-M-d H:m"},
    {"Y-M-d H:m:s"},
    {"M/d/Y"},
};

std::optional<QDate> readDay(const QString& text, const char* form)
{
    int day = -1, month = -1, year = -1, hour = 0, minute = 0, second = 0;
    qsizetype position = 0;
    for (const char* field = form; *field; ++field) {
        const char kind = *field;
        if (!QByteArrayView("dMYyHms").contains(kind)) {
            if (position >= text.size() || text[position] != QLatin1Char(kind)) return std::nullopt;
            ++position;
            continue;
        }
        // Days, months and times may have one digit or two, so "5/3/2024" is read. A four-digit
        // year needs exactly four, which sends "15/03/24" on to the two-digit form.
        const int fewest = kind == 'Y' ? 4 : (kind == 'y' ? 2 : 1);
        const int most = kind == 'Y' ? 4 : 2;
        int value = 0;
        int digits = 0;
        while (position < text.size() && digits < most && text[position] >= u'0' && text[position] <= u'9') {
            value = value * 10 + (text[position].unicode() - u'0');
            ++digits;
            ++position;
        }
        if (digits < fewest) return std::nullopt;
        switch (kind) {
        case 'd':
            day = value;
            break;
        case 'M':
            month = value;
            break;
        case 'Y':
            year = value;
            break;
        case 'y': {
            // Two-digit years stand for this century unless that lies more than 20 years ahead.
            const int thisYear = QDate::currentDate().year();
            year = 2000 + value;
            // In 2025 the limit is 2045: "45" gives 2045, while "46" gives 2046 and falls back to
            // 1946. The same file can thus read differently in a later year.
            if (year > thisYear + 20) year -= 100;
            break;
        }
        case 'H':
            hour = value;
            break;
        case 'm':
            minute = value;
            break;
        case 's':
            second = value;
            break;
        }
    }
    // Text left over refuses the form. This is how "2024-03-15 10:30" fails the date-only form and
    // goes on to the one with hours and minutes.
    if (position != text.size()) return std::nullopt;
    // The time must be plausible for the form to match, but is then dropped: only the day is
    // returned.
    if (hour > 23 || minute > 59 || second > 59) return std::nullopt;
    const QDate date(year, month, day);
    if (!date.isValid()) return std::nullopt;
    return date;
}

std::optional<QDate> parseDay(const QString& cell)
{
    const QString text = BankText::trimmedBlanks(cell);
    if (text.isEmpty()) return std::nullopt;
    for (const DatePattern& pattern : datePatterns)
        if (const auto day = readDay(text, pattern.form)) return day;
    return std::nullopt;
}

} // namespace

std::optional<BankColumnMapping> BankColumnMapping::guess(const CSVRow& titleRow)
{
    QStringList folded;
    folded.reserve(titleRow.size());
    for (const QString& cell : titleRow)
        folded.append(BankText::letters(cell));
    const auto date = BankStatementParser::column(keywords(0), folded);
    if (!date) return std::nullopt;
    const auto label = BankStatementParser::column(keywords(1), folded);
    if (!label) return std::nullopt;
    BankColumnMapping mapping;
    mapping.date = *date;
    mapping.label = *label;
    mapping.amount = BankStatementParser::column(keywords(2), folded);
    mapping.debit = BankStatementParser::column(keywords(3), folded);
    mapping.credit = BankStatementParser::column(keywords(4), folded);
    // An amount column is enough by itself; without one, debit and credit must both be named, or
    // the row is not taken for a title row.
    if (!mapping.amount && (!mapping.debit || !mapping.credit)) return std::nullopt;
    return mapping;
}

namespace BankStatementParser {

QString decodeText(const QByteArray& bytes)
{
    return OutsideText::decode(bytes).text;
}

QString firstLine(const QString& text)
{
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = start;
        while (end < text.size() && !isLineEnd(text[end]))
            ++end;
        // An empty stretch is skipped, so the two characters of a "\r\n" do no harm: the gap
        // between them is just another empty line.
        if (end > start) return text.mid(start, end - start);
        start = end + 1;
    }
    return {};
}

QChar detectSeparator(const QString& line)
{
    QChar choice = u';';
    // The comparison is strict and made against the best so far, so a tie keeps the earlier
    // choice. In "Date,Libellé,Montant;EUR" the comma wins by two to one.
    for (const QChar candidate : {QChar(u'\t'), QChar(u',')})
        if (count(line, candidate) > count(line, choice)) choice = candidate;
    return choice;
}

CSVTable rows(const QString& text, std::optional<QChar> separatorGiven)
{
    const QChar separator = separatorGiven.value_or(detectSeparator(firstLine(text)));
    CSVTable table;
    CSVRow row;
    QString cell;
    // Lives across line ends, so a quoted cell may span several lines of the file.
    bool inQuotes = false;
    const auto finishRow = [&] {
        row.append(cell);
        cell.clear();
        // A row of one empty cell is a blank line; it is tested before trimming.
        if (!(row.size() == 1 && row.first().isEmpty())) table.append(row);
        row = CSVRow();
    };
    const qsizetype size = text.size();
    const QStringView view(text);
    const auto isSpecial = [separator](QChar character) {
        return character == u'"' || character == separator || character == u'\n' || character == u'\r';
    };
    for (qsizetype index = 0; index < size; ++index) {
        const QChar character = text[index];
        if (inQuotes) {
            if (character != u'"') {
                // Everything up to the next quote belongs to the cell, separators and line ends too.
                qsizetype end = text.indexOf(u'"', index);
                // A quote that is never closed takes the rest of the text into its cell.
                if (end < 0) end = size;
                cell.append(view.mid(index, end - index));
                // Steps back by one because the loop's own increment then lands on the closing
                // quote, or on the end of the text.
                index = end - 1;
            } else if (isExtended(text, index + 1)) {
                cell.append(character);
            } else if (index + 1 < size && text[index + 1] == u'"' && !isExtended(text, index + 2)) {
                // Two quotes in a row inside a quoted cell stand for one; the second is skipped so
                // that it does not close the cell.
                cell.append(u'"');
                ++index;
            } else {
                // Closing the quotes does not end the cell: what follows up to the separator is
                // added to it, so `"ab"cd` gives `abcd`.
                inQuotes = false;
            }
            continue;
        }
        if (!isSpecial(character)) {
            qsizetype end = index + 1;
            while (end < size && !isSpecial(text[end]))
                ++end;
            cell.append(view.mid(index, end - index));
            index = end - 1;
            continue;
        }
        const bool plain = isExtended(text, index + 1);
        // A quote opens a quoted cell only at its very start; in `12" tube` it is plain text.
        if (character == u'"' && cell.isEmpty() && !plain) {
            inQuotes = true;
        } else if (character == separator && !(plain && separator != u'\t')) {
            row.append(cell);
            cell.clear();
        } else if (character == u'\n' || character == u'\r') {
            // Takes "\r\n" as a single line end.
            if (character == u'\r' && index + 1 < size && text[index + 1] == u'\n') ++index;
            finishRow();
        } else {
            cell.append(character);
        }
    }
    // Stores a last row that has no line end. After a final line end there is just one empty cell,
    // which finishRow drops.
    finishRow();
    // Trimming comes last, so it also reaches blanks that stood inside quotes. A line holding
    // nothing but spaces was not empty when tested, so it stays as a row of one empty cell.
    for (CSVRow& tableRow : table)
        for (QString& tableCell : tableRow)
            tableCell = BankText::trimmedBlanks(tableCell);
    return table;
}

std::optional<int> column(const QStringList& keywords, const QStringList& foldedCells)
{
    // Exact matches are sought for the whole list before any prefix. Among the folded cells
    // "datevaleur" and "dateop", the date column is the second; without "dateop", the prefix
    // "date" would settle for the first.
    for (const QString& keyword : keywords) {
        const qsizetype index = foldedCells.indexOf(keyword);
        if (index >= 0) return int(index);
    }
    for (const QString& keyword : keywords)
        for (qsizetype index = 0; index < foldedCells.size(); ++index)
            if (foldedCells[index].startsWith(keyword)) return int(index);
    return std::nullopt;
}

std::optional<TitleRow> titleRow(const CSVTable& table)
{
    // Blank lines were dropped by rows(), so they do not use up the search depth, and the index
    // returned counts kept rows rather than lines of the file.
    const int depth = int(std::min<qsizetype>(table.size(), titleRowSearchDepth));
    for (int index = 0; index < depth; ++index)
        if (const auto mapping = BankColumnMapping::guess(table[index])) return TitleRow{index, *mapping};
    return std::nullopt;
}

std::optional<Instant> parseDate(const QString& cell, const Calendar& calendar)
{
    const auto day = parseDay(cell);
    if (!day) return std::nullopt;
    return calendar.startOfDay(*day);
}

std::optional<qint64> amountCents(const CSVRow& row, const BankColumnMapping& mapping)
{
    qint64 amount = 0;
    if (mapping.amount) {
        // An amount that cannot be read becomes 0 and is refused at the end along with a true
        // zero.
        amount = parseFileCents(cellAt(row, mapping.amount)).value_or(0);
    } else {
        const qint64 debit = parseFileCents(cellAt(row, mapping.debit)).value_or(0);
        const auto credit = parseFileCents(cellAt(row, mapping.credit));
        // Neither column gives anything to work with. A credit of 0 passes this test but is
        // refused below if the debit is 0 too.
        if (!credit && debit == 0) return std::nullopt;
        // Debits are written with or without their minus sign; a credit keeps its own.
        const MoneyResult debitSize = debit < 0 ? checkedSubtract(0, debit) : MoneyResult(debit);
        // A debit of 1250 or -1250 cents gives -1250 either way. The subtractions are checked, as
        // negating the smallest 64-bit value or combining two huge amounts would overflow; such a
        // row is unreadable.
        const MoneyResult result = debitSize ? checkedSubtract(credit.value_or(0), *debitSize) : debitSize;
        if (!result) return std::nullopt;
        amount = *result;
    }
    if (amount == 0) return std::nullopt;
    return amount;
}

QString cleanedLabel(const QString& cell)
{
    QString label = cell;
    // Four spaces become two, not one. The result goes into the fingerprint, so cleaning further
    // would make stored lines look new.
    return label.replace(QStringLiteral("  "), QStringLiteral(" "));
}

QString boundedLabel(const QString& label)
{
    if (label.size() <= maximumLabelLength) return label;
    // Leaves room for the ellipsis: 499 characters and "…" make 500. If the 499th is the first
    // half of a surrogate pair it is dropped too, giving 499 in all.
    qsizetype kept = maximumLabelLength - 1;
    if (label.at(kept - 1).isHighSurrogate()) --kept;
    return label.left(kept) + u'…';
}

Lines lines(const CSVTable& table, const BankColumnMapping& mapping, const QString& account,
    const Calendar& calendar, OutsideText::Encoding read)
{
    Lines result;
    // A table with nothing below its title row gives no lines and counts none as unreadable.
    if (table.size() < 2) return result;
    QHash<QString, int> occurrences;
    QHash<qint64, Instant> dayStarts; // statements hold few distinct days
    const QString accountKey = accountNameKey(account);
    for (qsizetype index = 1; index < table.size(); ++index) {
        const CSVRow& row = table[index];
        const auto day = parseDay(cellAt(row, mapping.date));
        const auto amount = day ? amountCents(row, mapping) : std::nullopt;
        if (!day || !amount) {
            ++result.unreadable;
            continue;
        }
        auto start = dayStarts.find(day->toJulianDay());
        // The calendar is asked once for each distinct day, and lines of the same day share the
        // result.
        if (start == dayStarts.end()) start = dayStarts.insert(day->toJulianDay(), calendar.startOfDay(*day));
        const Instant date = *start;
        const QString label = cleanedLabel(cellAt(row, mapping.label));
        // Stored instants count from 2001 while the key counts from 1970. In a UTC calendar, 15
        // March 2024 starts at 732153600 and is keyed as 1710460800.
        const qint64 unixSeconds = qint64(std::llround(date.secondsSinceReference)) + unixReferenceOffset;
        QString tail = u'|' % QString::number(unixSeconds) % u'|' % QString::number(*amount) % u'|'
            % (read == OutsideText::Encoding::windows1252 ? OutsideText::asLatin1(label) : label);
        // Looked up before the number is added, so equal lines share one counter. Two identical
        // payments on one day end in "|0" and "|1" and are both kept; reading the same statement
        // again gives the same numbers, and both are then found stored.
        int& seen = occurrences[tail];
        tail += u'|' % QString::number(seen);
        ++seen;
        // Bounded after the key is built, so two labels that differ only beyond the cut still have
        // different fingerprints.
        const QString bounded = boundedLabel(label);
        result.lines.append(ParsedBankLine{
            date, bounded, *amount, fingerprintUnder(accountKey, tail), label.size() > maximumLabelLength});
        // Added together with its line and skipped with it, which keeps the two lists in step for
        // newLines().
        result.keyTails.append(tail);
    }
    return result;
}

QString fingerprintUnder(const QString& account, const QString& keyTail)
{
    // Joined without a separator because the tail already begins with "|".
    return fingerprint(account + keyTail);
}

QString fingerprint(const QString& key)
{
    // Held in a variable so that the buffer outlives the call that hashes it.
    const QByteArray bytes = key.toUtf8();
    // The one-shot digest: no algorithm lookup per line, which a statement of thousands of lines feels.
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(bytes.constData()), size_t(bytes.size()), digest);
    // The length is given because a digest may contain zero bytes, at which a plain C string would
    // stop.
    return hexString(QByteArray(reinterpret_cast<const char*>(digest), SHA256_DIGEST_LENGTH));
}

QString hexString(const QByteArray& digest)
{
    // Two lowercase digits for each byte: the 32 bytes of a SHA-256 digest make 64 characters.
    // Stored fingerprints are compared as text, so the letter case must not change.
    return QString::fromLatin1(digest.toHex());
}

} // namespace BankStatementParser

} // namespace tavolin
