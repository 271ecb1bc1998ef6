// The self-check reads only the bytes, so it judges any file of the format the same way, whatever
// produced it.
#include "Accounting/Books/ChartOfAccounts.h"
#include "Accounting/Export/FEC.h"
#include "Accounting/Export/Latin9.h"
#include "Foundation/Localization.h"

#include <QSet>
#include <QStringDecoder>

namespace tavolin::FEC {

namespace {

constexpr const char* kindNames[] = {"encoding", "lineEnding", "header", "fieldCount", "missing", "blankAsZero",
    "pairedFields", "date", "amount", "account", "unbalanced", "numbering", "chronology", "inconsistent",
    "outsideYear"};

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
    auto at = [&](const char* name) { return names.indexOf(QLatin1StringView(name)); };
    auto all = [&](std::initializer_list<const char*> list) {
        QList<qsizetype> indexes;
        for (const char* name : list) indexes.append(at(name));
        return indexes;
    };
    Layout result;
    result.mandatory = all({"EcritureNum", "EcritureDate", "CompteLib", "PieceRef", "PieceDate", "EcritureLib",
        "Debit", "Credit", "ValidDate"});
    result.mandatory += cash ? all({"DateRglt", "ModeRglt"}) : all({"JournalCode", "JournalLib", "CompteNum"});
    result.blankIfUnused = all({"CompAuxNum", "CompAuxLib", "EcritureLet", "DateLet", "Montantdevise", "Idevise"});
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

bool isOnlySpaces(const QString& value)
{
    return !value.isEmpty() && std::all_of(value.cbegin(), value.cend(), [](QChar c) { return c == u' '; });
}

bool hasGoodRecordEnds(const QByteArray& bytes)
{
    if (bytes.size() < 2 || !bytes.endsWith("\r\n")) return false;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r' && (i + 1 >= bytes.size() || bytes[i + 1] != '\n')) return false;
        if (bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r')) return false;
    }
    return true;
}

// The entry being read.
struct Current {
    QString number;
    qint64 firstLine = 0;
    qint64 debit = 0;
    qint64 credit = 0;
    QString journal, date, valid;
};

// Sums saturate rather than wrap: a file no writer of ours produces must still be judged.
qint64 saturatedAdd(qint64 a, qint64 b)
{
    qint64 sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) return b > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
    return sum;
}

} // namespace

QString rawValue(Issue::Kind kind)
{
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
    if (value.size() != 8) return false;
    for (const QChar c : value)
        if (c < u'0' || c > u'9') return false;
    const int year = value.left(4).toInt();
    const int month = value.mid(4, 2).toInt();
    const int day = value.mid(6, 2).toInt();
    if (month < 1 || month > 12 || day < 1) return false;
    return day <= QDate(year, month, 1).daysInMonth();
}

std::optional<qint64> parseAmount(QStringView value)
{
    const bool negative = value.startsWith(u'-');
    if (negative || value.startsWith(u'+')) value = value.mid(1);
    const qsizetype comma = value.indexOf(u',');
    if (comma <= 0 || value.size() - comma - 1 != 2) return std::nullopt;
    const QStringView units = value.left(comma);
    const QStringView cents = value.mid(comma + 1);
    qint64 result = 0;
    for (const QChar c : units) {
        if (c < u'0' || c > u'9') return std::nullopt;
        if (__builtin_mul_overflow(result, qint64(10), &result)
            || __builtin_add_overflow(result, qint64(c.unicode() - u'0'), &result))
            return std::nullopt;
    }
    for (const QChar c : cents)
        if (c < u'0' || c > u'9') return std::nullopt;
    const qint64 fraction = (cents[0].unicode() - u'0') * 10 + (cents[1].unicode() - u'0');
    if (__builtin_mul_overflow(result, qint64(100), &result) || __builtin_add_overflow(result, fraction, &result))
        return std::nullopt;
    return negative ? -result : result;
}

QList<Issue> validate(const QByteArray& bytes, AccountingBasis basis, const std::optional<FiscalYear>& fiscalYear,
    const Calendar& calendar)
{
    QList<Issue> issues;
    auto add = [&](Issue::Kind kind, std::optional<qint64> line, const QString& field, const QString& detail) {
        issues.append(Issue {kind, line, field, detail});
    };

    for (const char byte : bytes) {
        const auto value = static_cast<unsigned char>(byte);
        if ((value < 32 && value != 9 && value != 10 && value != 13) || value == 127) {
            add(Issue::encoding, std::nullopt, {}, L("caractère de contrôle"));
            break;
        }
    }
    for (const char byte : bytes) {
        if (static_cast<unsigned char>(byte) >= 128) {
            QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
            const QString decoded = utf8(bytes);
            if (!utf8.hasError()) add(Issue::encoding, std::nullopt, {}, QStringLiteral("UTF-8"));
            break;
        }
    }
    if (!hasGoodRecordEnds(bytes)) add(Issue::lineEnding, std::nullopt, {}, {});

    // Every byte is a Latin-9 character, so the decoding itself cannot fail.
    const QString text = Latin9::decode(bytes);
    QList<QStringView> lines = QStringView(text).split(u'\n');
    for (auto& line : lines)
        if (line.endsWith(u'\r')) line.chop(1);
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();

    const QStringList& expected = zoneNames(basis);
    if (lines.isEmpty() || lines.first().toString().split(u'\t') != expected) {
        add(Issue::header, 1, {}, {});
        return issues;
    }

    const Layout zones = layout(basis);
    QString yearStart, yearEnd;
    if (fiscalYear) {
        yearStart = date(fiscalYear->start, calendar);
        yearEnd = date(fiscalYear->end, calendar);
    }
    std::optional<Current> current;
    qint64 expectedNumber = 1;
    QSet<QString> seen;
    QString highestValid;
    auto closeCurrent = [&] {
        if (current && current->debit != current->credit)
            add(Issue::unbalanced, current->firstLine, {}, current->number);
    };

    const QString expectedCount = QString::number(expected.size());
    for (qsizetype index = 1; index < lines.size(); ++index) {
        const qint64 k = index + 1;
        const QList<QStringView> values = lines[index].split(u'\t');
        if (values.size() != expected.size()) {
            add(Issue::fieldCount, k, expectedCount, QString::number(values.size()));
            continue;
        }
        for (const qsizetype zone : zones.mandatory)
            if (values[zone].isEmpty()) add(Issue::missing, k, expected[zone], {});
        for (const qsizetype zone : zones.blankIfUnused) {
            const QString value = values[zone].toString();
            if (value == u"0" || isOnlySpaces(value)) add(Issue::blankAsZero, k, expected[zone], value);
        }
        for (const auto& [first, second] : zones.pairs)
            if (values[first].isEmpty() != values[second].isEmpty())
                add(Issue::pairedFields, k, expected[values[first].isEmpty() ? second : first], {});
        for (const qsizetype zone : zones.dates)
            if (!values[zone].isEmpty() && !isValidDate(values[zone]))
                add(Issue::date, k, expected[zone], values[zone].toString());
        for (const qsizetype zone : zones.amounts)
            if (!values[zone].isEmpty() && !parseAmount(values[zone]))
                add(Issue::amount, k, expected[zone], values[zone].toString());
        const QString accountNumber = values[zones.account].toString();
        if (!accountNumber.isEmpty() && !AccountNumber::isPlanNumber(accountNumber))
            add(Issue::account, k, QStringLiteral("CompteNum"), accountNumber);
        const QString entryDate = values[zones.entryDate].toString();
        if (fiscalYear && isValidDate(entryDate) && (entryDate < yearStart || entryDate > yearEnd))
            add(Issue::outsideYear, k, QStringLiteral("EcritureDate"), entryDate);

        const QString number = values[zones.entryNumber].toString();
        const QString journal = values[zones.journal].toString();
        const QString valid = values[zones.validDate].toString();
        if (current && number == current->number) {
            if (journal != current->journal) add(Issue::inconsistent, k, expected[zones.journal], number);
            if (entryDate != current->date) add(Issue::inconsistent, k, expected[zones.entryDate], number);
            if (valid != current->valid) add(Issue::inconsistent, k, expected[zones.validDate], number);
        } else {
            closeCurrent();
            if (seen.contains(number) || number != QString::number(expectedNumber))
                add(Issue::numbering, k, QStringLiteral("EcritureNum"),
                    L("%1 au lieu de %2").arg(number, QString::number(expectedNumber)));
            seen.insert(number);
            bool readable = false;
            const qint64 read = number.toLongLong(&readable);
            expectedNumber = (readable ? read : expectedNumber) + 1;
            if (valid < highestValid)
                add(Issue::chronology, k, QStringLiteral("ValidDate"), number);
            else
                highestValid = valid;
            current = Current {number, k, 0, 0, journal, entryDate, valid};
        }
        current->debit = saturatedAdd(current->debit, parseAmount(values[zones.debit]).value_or(0));
        current->credit = saturatedAdd(current->credit, parseAmount(values[zones.credit]).value_or(0));
    }
    closeCurrent();
    return issues;
}

QString issueText(const Issue& issue)
{
    const QString prefix = issue.line ? L("Ligne %1").arg(*issue.line) : L("Fichier");
    QString message;
    switch (issue.kind) {
    case Issue::encoding: message = L("jeu de caractères autre que ISO 8859-15 (%1)").arg(issue.detail); break;
    case Issue::lineEnding: message = L("fin d'enregistrement autre que retour chariot et fin de ligne (CR LF)"); break;
    case Issue::header: message = L("la première ligne ne donne pas les noms des zones attendus"); break;
    case Issue::fieldCount: message = L("%1 zones au lieu de %2").arg(issue.detail, issue.field); break;
    case Issue::missing: message = L("zone %1 vide").arg(issue.field); break;
    case Issue::blankAsZero:
        message = L("zone %1 à « %2 » au lieu d'être vide").arg(issue.field, issue.detail);
        break;
    case Issue::pairedFields: message = L("zone %1 remplie sans la zone qui l'accompagne").arg(issue.field); break;
    case Issue::date: message = L("date %1 invalide (« %2 »)").arg(issue.field, issue.detail); break;
    case Issue::amount: message = L("montant %1 invalide (« %2 »)").arg(issue.field, issue.detail); break;
    case Issue::account:
        message = L("compte « %1 » : ses trois premiers caractères doivent être des chiffres du plan comptable")
                      .arg(issue.detail);
        break;
    case Issue::unbalanced:
        message = L("écriture %1 déséquilibrée (débit et crédit différents)").arg(issue.detail);
        break;
    case Issue::numbering: message = L("numérotation des écritures discontinue (%1)").arg(issue.detail); break;
    case Issue::chronology:
        message = L("écriture %1 hors de l'ordre chronologique de validation").arg(issue.detail);
        break;
    case Issue::inconsistent:
        message = L("zone %1 différente d'une ligne à l'autre de l'écriture %2").arg(issue.field, issue.detail);
        break;
    case Issue::outsideYear: message = L("date d'écriture %1 hors de l'exercice").arg(issue.detail); break;
    }
    return prefix + QStringLiteral(" : ") + message;
}

} // namespace tavolin::FEC
