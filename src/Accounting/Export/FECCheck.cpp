// The self-check reads only the bytes, so it judges any file of the format the same way, whatever
// produced it.
#include "Accounting/Books/ChartOfAccounts.h"
#include "Accounting/Export/FEC.h"
#include "Accounting/Export/Latin9.h"
#include "Foundation/Localization.h"

#include <QSet>
#include <QVarLengthArray>
#include <charconv>
#include <limits>

namespace tavolin::FEC {

namespace {

// Judges the bytes of a finished FEC file and lists its faults, then words each fault for the
// user. validate() tests the whole file first (characters, record ends, header), then makes one
// pass over the records that checks each line's zones and carries the state of the entry being
// read, so balance, numbering and validation order come out of the same pass. Zone positions come
// from layout(), which looks the names up in zoneNames() for the basis. Zones stay views into the
// caller's bytes, which must outlive the pass.
constexpr const char* kindNames[]
    = {"encoding", "lineEnding", "header", "fieldCount", "missing", "blankAsZero", "pairedFields", "date",
        "amount", "account", "unbalanced", "numbering", "chronology", "inconsistent", "outsideYear"};

// Zone positions for one basis, as indexes into a split record. A zone may sit in several lists:
// DateLet is blank if unused, paired and a date, and each list drives its own loop in validate().
struct Layout {
    QList<qsizetype> mandatory;
    QList<qsizetype> blankIfUnused;
    QList<std::pair<qsizetype, qsizetype>> pairs;
    QList<qsizetype> dates;
    QList<qsizetype> amounts;
    qsizetype journal, entryNumber, entryDate, account, debit, credit, validDate;
};

Layout layout(AccountingBasis basis)
{
    const QStringList& names = zoneNames(basis);
    const bool cash = basis == AccountingBasis::cash;
    // indexOf gives -1 for a name the basis lacks, and validate() uses these indexes unchecked, so
    // each name must be spelled as in zoneNames().
    auto at = [&](const char* name) { return names.indexOf(QLatin1StringView(name)); };
    auto all = [&](std::initializer_list<const char*> list) {
        QList<qsizetype> indexes;
        for (const char* name : list)
            indexes.append(at(name));
        return indexes;
    };
    Layout result;
    result.mandatory = all({"EcritureNum", "EcritureDate", "CompteLib", "PieceRef", "PieceDate",
        "EcritureLib", "Debit", "Credit", "ValidDate"});
    // On the cash basis the journal and account zones may stay empty; the settlement date and mode
    // are required instead.
    result.mandatory
        += cash ? all({"DateRglt", "ModeRglt"}) : all({"JournalCode", "JournalLib", "CompteNum"});
    result.blankIfUnused
        = all({"CompAuxNum", "CompAuxLib", "EcritureLet", "DateLet", "Montantdevise", "Idevise"});
    if (cash) result.blankIfUnused += all({"NatOp", "IdClient"});
    result.pairs = {{at("CompAuxNum"), at("CompAuxLib")}, {at("EcritureLet"), at("DateLet")},
        {at("Montantdevise"), at("Idevise")}};
    result.dates = all({"EcritureDate", "PieceDate", "ValidDate", "DateLet"});
    if (cash) result.dates += all({"DateRglt"});
    result.amounts = all({"Debit", "Credit", "Montantdevise"});
    result.journal = at("JournalCode");
    result.entryNumber = at("EcritureNum");
    result.entryDate = at("EcritureDate");
    result.account = at("CompteNum");
    result.debit = at("Debit");
    result.credit = at("Credit");
    result.validDate = at("ValidDate");
    return result;
}

// False for an empty zone, since empty is the right way to leave a zone unused.
bool isOnlySpaces(QByteArrayView value)
{
    return !value.isEmpty() && std::all_of(value.cbegin(), value.cend(), [](char c) { return c == ' '; });
}

bool hasGoodRecordEnds(const QByteArray& bytes)
{
    // The last record needs its CR LF too, so an empty file fails here.
    if (bytes.size() < 2 || !bytes.endsWith("\r\n")) return false;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r' && (i + 1 >= bytes.size() || bytes[i + 1] != '\n')) return false;
        if (bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r')) return false;
    }
    return true;
}

// The entry being read; its zones point into the file's bytes.
struct Current {
    QByteArrayView number;
    qint64 firstLine = 0;
    qint64 debit = 0;
    qint64 credit = 0;
    // Taken from the entry's first line; its later lines must repeat them.
    QByteArrayView journal, date, valid;
};

// Sums saturate rather than wrap: a file no writer of ours produces must still be judged.
qint64 saturatedAdd(qint64 a, qint64 b)
{
    qint64 sum = 0;
    // An addition overflows only when both terms have the same sign, so the sign of b tells which
    // limit was passed.
    if (__builtin_add_overflow(a, b, &sum))
        return b > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
    return sum;
}

// The check reads zones as bytes and the public helpers take text: both go through these.
char16_t unitOf(QChar c)
{
    return c.unicode();
}
char16_t unitOf(char c)
{
    // Without the cast, a signed char such as 0xE9 would widen to 0xFFE9 instead of 0x00E9.
    return static_cast<unsigned char>(c);
}

// True for an empty view, so callers check the length themselves.
template <typename View> bool isDigits(View value)
{
    return std::all_of(
        value.begin(), value.end(), [](auto c) { return unitOf(c) >= u'0' && unitOf(c) <= u'9'; });
}

// Has no overflow check: callers pass two or four characters already known to be digits.
template <typename View> int numberOf(View digits)
{
    int value = 0;
    for (const auto c : digits)
        value = value * 10 + (unitOf(c) - u'0');
    return value;
}

template <typename View> bool validDate(View value)
{
    if (value.size() != 8 || !isDigits(value)) return false;
    const int year = numberOf(value.first(4));
    const int month = numberOf(value.sliced(4, 2));
    const int day = numberOf(value.sliced(6, 2));
    if (month < 1 || month > 12 || day < 1) return false;
    // 20240229 passes (29 days) and 20230229 fails (28 days). Year 0000 makes an invalid QDate,
    // whose month has 0 days, so it fails too.
    return day <= QDate(year, month, 1).daysInMonth();
}

// Reads an amount into cents without going through floating point: "-1234,56" drops its sign,
// finds the comma at 4, reads 1234, then 1234 * 100 + 56 = 123456, returned as -123456.
template <typename View> std::optional<qint64> amountOf(View value)
{
    const bool negative = !value.isEmpty() && unitOf(value.front()) == u'-';
    if (negative || (!value.isEmpty() && unitOf(value.front()) == u'+')) value = value.sliced(1);
    qsizetype comma = -1;
    for (qsizetype i = 0; i < value.size() && comma < 0; ++i)
        if (unitOf(value[i]) == u',') comma = i;
    // At least one digit before the comma and exactly two characters after it: ",50", "12,5" and
    // "12" all fail, as does an empty zone.
    if (comma <= 0 || value.size() - comma - 1 != 2) return std::nullopt;
    const View units = value.first(comma);
    const View cents = value.sliced(comma + 1);
    qint64 result = 0;
    for (const auto c : units) {
        if (unitOf(c) < u'0' || unitOf(c) > u'9') return std::nullopt;
        if (__builtin_mul_overflow(result, qint64(10), &result)
            || __builtin_add_overflow(result, qint64(unitOf(c) - u'0'), &result))
            return std::nullopt;
    }
    if (!isDigits(cents)) return std::nullopt;
    const qint64 fraction = numberOf(cents);
    if (__builtin_mul_overflow(result, qint64(100), &result)
        || __builtin_add_overflow(result, fraction, &result))
        return std::nullopt;
    // The result is never below zero here, so negating it cannot overflow.
    return negative ? -result : result;
}

// Zones compare as the text they stand for: bytes compare the same way except where one of the
// eight Latin-9 characters outside Latin-1 is involved.
bool isBefore(QByteArrayView a, QByteArrayView b)
{
    auto plain = [](QByteArrayView bytes) {
        return std::none_of(bytes.begin(), bytes.end(), [](char c) {
            const auto value = static_cast<unsigned char>(c);
            // The range covers those eight characters and some others; the others merely take the
            // slower decoded comparison, with the same outcome.
            return value >= 0xA4 && value <= 0xBE;
        });
    };
    if (plain(a) && plain(b)) return a.compare(b) < 0;
    return Latin9::decode(a) < Latin9::decode(b);
}

} // namespace

QString rawValue(Issue::Kind kind)
{
    // The enum value is the index, so kindNames must keep the exact order of Issue::Kind; a kind
    // inserted in one list alone would shift the names after it.
    return QString::fromLatin1(kindNames[int(kind)]);
}

std::optional<Issue::Kind> issueKindFromRaw(const QString& raw)
{
    for (int i = 0; i < int(std::size(kindNames)); ++i)
        if (raw == QLatin1StringView(kindNames[i])) return Issue::Kind(i);
    return std::nullopt;
}

bool isValidDate(QStringView value)
{
    return validDate(value);
}

std::optional<qint64> parseAmount(QStringView value)
{
    return amountOf(value);
}

QList<Issue> validate(const QByteArray& bytes, AccountingBasis basis,
    const std::optional<FiscalYear>& fiscalYear, const Calendar& calendar)
{
    QList<Issue> issues;
    auto add
        = [&](Issue::Kind kind, std::optional<qint64> line, const QString& field, const QString& detail) {
              issues.append(Issue{kind, line, field, detail});
          };

    // Tab, LF and CR are the only control characters the format uses. One issue stands for the
    // whole file, hence the break.
    for (const char byte : bytes) {
        const auto value = static_cast<unsigned char>(byte);
        if ((value < 32 && value != 9 && value != 10 && value != 13) || value == 127) {
            add(Issue::encoding, std::nullopt, {}, L("caractère de contrôle"));
            break;
        }
    }
    for (const char byte : bytes) {
        // Plain ASCII is also valid UTF-8, so the test waits for a first byte above 127; without
        // that, an unaccented file would be reported.
        if (static_cast<unsigned char>(byte) >= 128) {
            if (QByteArrayView(bytes).isValidUtf8())
                add(Issue::encoding, std::nullopt, {}, QStringLiteral("UTF-8"));
            break;
        }
    }
    if (!hasGoodRecordEnds(bytes)) add(Issue::lineEnding, std::nullopt, {}, {});

    // The records, read in place: every byte is a Latin-9 character, so a zone's text is its bytes
    // decoded, which only the messages need.
    QList<QByteArrayView> lines;
    lines.reserve(bytes.count('\n') + 1);
    for (qsizetype start = 0;;) {
        const qsizetype end = bytes.indexOf('\n', start);
        QByteArrayView line = QByteArrayView(bytes).sliced(start, (end < 0 ? bytes.size() : end) - start);
        // Records are split at LF and a CR is dropped if present, so a file with bare LF gets its
        // lineEnding issue and still has its contents checked.
        if (line.endsWith('\r')) line.chop(1);
        lines.append(line);
        if (end < 0) break;
        start = end + 1;
    }
    // The LF that ends the last record leaves an empty piece behind it. The loop appends at least
    // one line, so last() is valid even for an empty file, which then has no lines and fails on
    // the header.
    if (lines.last().isEmpty()) lines.removeLast();

    const QStringList& expected = zoneNames(basis);
    // Every later check finds its zone by position, so with another header the pass stops here
    // rather than report faults on the wrong columns.
    if (lines.isEmpty() || lines.first() != QByteArrayView(expected.join(u'\t').toLatin1())) {
        add(Issue::header, 1, {}, {});
        return issues;
    }

    const Layout zones = layout(basis);
    QByteArray yearStart, yearEnd;
    if (fiscalYear) {
        // Eight-digit AAAAMMJJ dates sort as bytes in calendar order, so the year's limits can be
        // compared with zones directly. Both limit days count as inside the year.
        yearStart = date(fiscalYear->start, calendar).toLatin1();
        yearEnd = date(fiscalYear->end, calendar).toLatin1();
    }
    std::optional<Current> current;
    qint64 expectedNumber = 1;
    QSet<QByteArrayView> seen;
    QByteArrayView highestValid;
    // Runs when another entry begins and once after the loop. The issue carries the entry's first
    // line.
    auto closeCurrent = [&] {
        if (current && current->debit != current->credit)
            add(Issue::unbalanced, current->firstLine, {}, Latin9::decode(current->number));
    };

    const QString expectedCount = QString::number(expected.size());
    // Room for 24 zones in place, enough for the 22 of the cash basis without allocating for each
    // line.
    QVarLengthArray<QByteArrayView, 24> values;
    for (qsizetype index = 1; index < lines.size(); ++index) {
        const qint64 k = index + 1;
        const QByteArrayView line = lines[index];
        values.clear();
        for (qsizetype start = 0;;) {
            const qsizetype tab = line.indexOf('\t', start);
            values.append(line.sliced(start, (tab < 0 ? line.size() : tab) - start));
            if (tab < 0) break;
            start = tab + 1;
        }
        // The zone indexes may run past the end of such a record, so it is skipped whole and its
        // amounts do not reach the entry's totals. The expected count travels in `field`, the
        // count found in `detail`.
        if (values.size() != expected.size()) {
            add(Issue::fieldCount, k, expectedCount, QString::number(values.size()));
            continue;
        }
        for (const qsizetype zone : zones.mandatory)
            if (values[zone].isEmpty()) add(Issue::missing, k, expected[zone], {});
        for (const qsizetype zone : zones.blankIfUnused) {
            const QByteArrayView value = values[zone];
            if (value == "0" || isOnlySpaces(value))
                add(Issue::blankAsZero, k, expected[zone], Latin9::decode(value));
        }
        // One zone filled and the other empty: the issue names the filled one.
        for (const auto& [first, second] : zones.pairs)
            if (values[first].isEmpty() != values[second].isEmpty())
                add(Issue::pairedFields, k, expected[values[first].isEmpty() ? second : first], {});
        // Empty zones are passed over here and in the amounts below; the mandatory check has
        // already reported those that must be filled.
        for (const qsizetype zone : zones.dates)
            if (!values[zone].isEmpty() && !validDate(values[zone]))
                add(Issue::date, k, expected[zone], Latin9::decode(values[zone]));
        for (const qsizetype zone : zones.amounts)
            if (!values[zone].isEmpty() && !amountOf(values[zone]))
                add(Issue::amount, k, expected[zone], Latin9::decode(values[zone]));
        const QByteArrayView accountNumber = values[zones.account];
        // Only the first three characters are judged, so 44571 is checked as 445; min() keeps a
        // shorter number from being cut past its end.
        if (!accountNumber.isEmpty()
            && !AccountNumber::isPlanNumber(
                Latin9::decode(accountNumber.first(std::min<qsizetype>(3, accountNumber.size())))))
            add(Issue::account, k, QStringLiteral("CompteNum"), Latin9::decode(accountNumber));
        const QByteArrayView entryDate = values[zones.entryDate];
        // An unreadable date has its own issue already and is not compared with the year.
        if (fiscalYear && validDate(entryDate) && (entryDate < yearStart || entryDate > yearEnd))
            add(Issue::outsideYear, k, QStringLiteral("EcritureDate"), Latin9::decode(entryDate));

        const QByteArrayView number = values[zones.entryNumber];
        const QByteArrayView journal = values[zones.journal];
        const QByteArrayView valid = values[zones.validDate];
        // Lines belong to one entry as long as the number repeats on consecutive lines.
        if (current && number == current->number) {
            if (journal != current->journal)
                add(Issue::inconsistent, k, expected[zones.journal], Latin9::decode(number));
            if (entryDate != current->date)
                add(Issue::inconsistent, k, expected[zones.entryDate], Latin9::decode(number));
            if (valid != current->valid)
                add(Issue::inconsistent, k, expected[zones.validDate], Latin9::decode(number));
        } else {
            closeCurrent();
            char digits[24];
            const auto written = std::to_chars(digits, digits + sizeof digits, expectedNumber);
            const QByteArrayView expectedText(digits, written.ptr - digits);
            qint64 read = expectedNumber;
            // Compared as text, so "01" is not 1. The set catches a reused number that happens to
            // be the expected one: in 1, 3, 2, 3 the last 3 follows 2 correctly but was already
            // seen.
            if (seen.contains(number) || number != expectedText) {
                add(Issue::numbering, k, QStringLiteral("EcritureNum"),
                    L("%1 au lieu de %2").arg(Latin9::decode(number), QString::number(expectedNumber)));
                bool readable = false;
                read = Latin9::decode(number).toLongLong(&readable);
                // A number with no successor counts as the one expected, as an unreadable one does.
                if (!readable || read == std::numeric_limits<qint64>::max()) read = expectedNumber;
            }
            seen.insert(number);
            // Counting resumes from the number read, so a gap is reported once: in 1, 2, 4, 5 only
            // the 4 is an issue, and 5 is then expected.
            expectedNumber = read + 1;
            // Compared with the highest date so far, not the previous entry's: after 20260110,
            // both 20260105 and 20260107 are reported. Equal dates pass.
            if (isBefore(valid, highestValid))
                add(Issue::chronology, k, QStringLiteral("ValidDate"), Latin9::decode(number));
            else
                highestValid = valid;
            current = Current{number, k, 0, 0, journal, entryDate, valid};
        }
        // An unreadable or empty amount counts as zero, so the entry may also be reported as
        // unbalanced.
        current->debit = saturatedAdd(current->debit, amountOf(values[zones.debit]).value_or(0));
        current->credit = saturatedAdd(current->credit, amountOf(values[zones.credit]).value_or(0));
    }
    // No later entry closes the last one, so its balance is checked here.
    closeCurrent();
    return issues;
}

QString issueText(const Issue& issue)
{
    // An issue without a line concerns the whole file.
    const QString prefix = issue.line ? L("Ligne %1").arg(*issue.line) : L("Fichier");
    QString message;
    switch (issue.kind) {
    case Issue::encoding:
        message = L("jeu de caractères autre que ISO 8859-15 (%1)").arg(issue.detail);
        break;
    case Issue::lineEnding:
        message = L("fin d'enregistrement autre que retour chariot et fin de ligne (CR LF)");
        break;
    case Issue::header:
        message = L("la première ligne ne donne pas les noms des zones attendus");
        break;
    case Issue::fieldCount:
        // Detail comes first because validate() puts the count found there: "17 zones au lieu de
        // 18".
        message = L("%1 zones au lieu de %2").arg(issue.detail, issue.field);
        break;
    case Issue::missing:
        message = L("zone %1 vide").arg(issue.field);
        break;
    case Issue::blankAsZero:
        // Both values go into one arg() call, so a "%1" or "%2" inside text read from the file is
        // not taken for a placeholder.
        message = L("zone %1 à « %2 » au lieu d'être vide").arg(issue.field, issue.detail);
        break;
    case Issue::pairedFields:
        message = L("zone %1 remplie sans la zone qui l'accompagne").arg(issue.field);
        break;
    case Issue::date:
        message = L("date %1 invalide (« %2 »)").arg(issue.field, issue.detail);
        break;
    case Issue::amount:
        message = L("montant %1 invalide (« %2 »)").arg(issue.field, issue.detail);
        break;
    case Issue::account:
        message
            = L("compte « %1 » : ses trois premiers caractères doivent être des chiffres du plan comptable")
                  .arg(issue.detail);
        break;
    case Issue::unbalanced:
        message = L("écriture %1 déséquilibrée (débit et crédit différents)").arg(issue.detail);
        break;
    case Issue::numbering:
        message = L("numérotation des écritures discontinue (%1)").arg(issue.detail);
        break;
    case Issue::chronology:
        message = L("écriture %1 hors de l'ordre chronologique de validation").arg(issue.detail);
        break;
    case Issue::inconsistent:
        message
            = L("zone %1 différente d'une ligne à l'autre de l'écriture %2").arg(issue.field, issue.detail);
        break;
    case Issue::outsideYear:
        message = L("date d'écriture %1 hors de l'exercice").arg(issue.detail);
        break;
    }
    return prefix + QStringLiteral(" : ") + message;
}

} // namespace tavolin::FEC
