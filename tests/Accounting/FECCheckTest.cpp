/*
 * Feeds the FEC validator small files built in memory and compares the issues it returns, in
 * order, with the expected ones. Records start out faultless, a case spoils one or more zones by
 * name, and the records are then joined into bytes under a header line and passed to the validator
 * with a basis and a fiscal year. Since whole lists are compared, a case also proves that one
 * fault does not set off unrelated ones. The date and amount readers and the texts of the issues
 * are tested directly.
 */
#include "Accounting/Export/FEC.h"
#include "BooksFixture.h"
#include "Foundation/AppLanguage.h"

using namespace tavolin;
using namespace tavolin::testing::books;

namespace {

using Kind = FEC::Issue::Kind;

// One accrual record; the zones a case changes are set by name afterwards.
struct Record {
    QStringList zones;

    Record(int number, const char* debit, const char* credit, const char* account = "411000")
    {
        const QString n = QString::number(number);
        // The order is that of the accrual zone names, eighteen in all. The dates are 15 March
        // 2025, inside the default fiscal year, and the zones left empty are ones the validator
        // lets stay empty.
        zones = {QStringLiteral("VT"), QStringLiteral("Ventes"), n, QStringLiteral("20250315"),
            QString::fromLatin1(account), QStringLiteral("Clients"), QString(), QString(),
            QStringLiteral("F-1"), QStringLiteral("20250315"), QStringLiteral("Facture"),
            QString::fromLatin1(debit), QString::fromLatin1(credit), QString(), QString(),
            QStringLiteral("20250315"), QString(), QString()};
    }
    // The zone name must match the accrual list exactly, because indexOf gives -1 for an unknown
    // one and that is no index. Returns the record itself so that calls can be chained.
    Record& set(const char* zone, const QString& value)
    {
        zones[FEC::zoneNames(AccountingBasis::accrual).indexOf(QLatin1StringView(zone))] = value;
        return *this;
    }
};

QByteArray file(const QList<Record>& records, const char* end = "\r\n")
{
    QByteArray bytes = FEC::zoneNames(AccountingBasis::accrual).join(u'\t').toLatin1() + end;
    for (const auto& record : records)
        bytes += record.zones.join(u'\t').toLatin1() + end;
    return bytes;
}

// A balanced entry of two lines.
QList<Record> balanced(int number)
{
    return {Record(number, "100,00", "0,00"), Record(number, "0,00", "100,00", "706000")};
}

QList<FEC::Issue> check(const QByteArray& bytes, AccountingBasis basis = AccountingBasis::accrual,
    std::optional<FiscalYear> year = calendarYear(2025))
{
    return FEC::validate(bytes, basis, year, paris);
}

// No line number means that the issue concerns the file as a whole.
FEC::Issue issue(Kind kind, std::optional<qint64> line, const QString& field = {}, const QString& detail = {})
{
    return FEC::Issue{kind, line, field, detail};
}

} // namespace

TEST(FECCheck, WholeFileFaults)
{
    // Empty input has neither a line ending nor a header, and both are reported. A header alone is
    // a valid file, that of a year without entries.
    EXPECT_EQ(check({}), (QList<FEC::Issue>{issue(Kind::lineEnding, {}), issue(Kind::header, 1)}));
    EXPECT_TRUE(check(file({})).isEmpty());
    EXPECT_TRUE(check(file(balanced(1) + balanced(2))).isEmpty());
    // Line feeds alone: one fault, and the lines are still read.
    EXPECT_EQ(check(file(balanced(1), "\n")), (QList<FEC::Issue>{issue(Kind::lineEnding, {})}));
    // The accrual header does not match the zone names of the cash basis; with no records after
    // it, that is the only fault.
    EXPECT_EQ(check(file({}), AccountingBasis::cash), (QList<FEC::Issue>{issue(Kind::header, 1)}));

    QList<Record> utf8 = balanced(1);
    utf8[0].set("EcritureLib", QStringLiteral("Café"));
    QByteArray bytes = file(utf8);
    // toLatin1 wrote é as the single byte E9; putting its two UTF-8 bytes there makes a file that
    // is recognised as UTF-8.
    bytes.replace("Caf\xe9", "Caf\xc3\xa9");
    EXPECT_EQ(check(bytes), (QList<FEC::Issue>{issue(Kind::encoding, {}, {}, QStringLiteral("UTF-8"))}));
    EXPECT_TRUE(check(file(utf8)).isEmpty()); // the Latin-9 byte alone is no UTF-8

    bytes = file(balanced(1));
    // Both records carry this label, so the control character lands in both; only the first issue
    // is looked at.
    bytes.replace("Facture", "Fact\x01re");
    const auto controls = check(bytes);
    ASSERT_FALSE(controls.isEmpty());
    EXPECT_EQ(controls[0].kind, Kind::encoding);
    EXPECT_EQ(controls[0].detail, u"caractère de contrôle");
}

TEST(FECCheck, FaultsOfTheRecords)
{
    struct Case {
        const char* name;
        QList<Record> records;
        QList<FEC::Issue> expected;
    };
    // The short line is left out of the totals, so its entry keeps a debit of 100,00 without the
    // credit and is reported as unbalanced as well.
    QList<Record> shortLine = balanced(1);
    shortLine[1].zones.removeLast();
    // After a gap the count goes on from the number found: 4 is reported in place of 3, but the 5
    // that follows is not.
    QList<Record> gap = balanced(1) + balanced(2) + balanced(4) + balanced(5);
    QList<Record> again = balanced(1) + balanced(2) + balanced(1);
    QList<Record> lastNumber = balanced(1) + balanced(2) + balanced(3);
    // The largest 64-bit number has no successor, so the number expected after it is 3, following
    // on from the 2 that was expected before. Indices 2 and 3 are the second entry, 4 and 5 the
    // third.
    for (const auto& [line, number] : {std::pair{2, "9223372036854775807"}, {3, "9223372036854775807"},
             {4, "-9223372036854775808"}, {5, "-9223372036854775808"}})
        lastNumber[line].set("EcritureNum", QString::fromLatin1(number));
    QList<Record> journals = balanced(1);
    journals[1].set("JournalCode", QStringLiteral("AC"));
    QList<Record> late = balanced(1) + balanced(2);
    // Both lines of entry 2 move to 1 March, before the 15 March of entry 1; the fault is reported
    // once, at the first line of the entry.
    late[2].set("ValidDate", QStringLiteral("20250301"));
    late[3].set("ValidDate", QStringLiteral("20250301"));
    QList<Record> unbalanced{Record(1, "100,00", "0,00"), Record(1, "0,00", "99,99", "706000")};
    QList<Record> outside = balanced(1);
    outside[0].set("EcritureDate", QStringLiteral("20241231"));
    outside[1].set("EcritureDate", QStringLiteral("20241231"));
    QList<Record> badDates = balanced(1);
    badDates[0].set("PieceDate", QStringLiteral("20250229"));
    badDates[1].set("PieceDate", QStringLiteral("2025-03-15"));
    // Letters are accepted after the three digits of 411 but not after the single digit of 8ABC,
    // so only the first record is at fault.
    QList<Record> accounts{Record(1, "100,00", "0,00", "8ABC"), Record(1, "0,00", "100,00", "411DUPONT")};
    QList<Record> blank = balanced(1);
    // A space or a zero counts as filled in, so besides the blank fault the zone now lacks its
    // companion, which is empty. The "0" is also no amount, having no two decimals.
    blank[0].set("CompAuxNum", QStringLiteral(" "));
    blank[1].set("Montantdevise", QStringLiteral("0"));
    QList<Record> amounts = balanced(1);
    // An amount that cannot be read adds nothing to the totals, which is why the entry is also
    // unbalanced.
    amounts[0].set("Debit", QStringLiteral("100.00"));
    QList<Record> missing = balanced(1);
    missing[0].set("CompteLib", QString());

    const QList<Case> cases{
        {"a line of 17 zones", shortLine,
            {issue(Kind::fieldCount, 3, QStringLiteral("18"), QStringLiteral("17")),
                issue(Kind::unbalanced, 2, {}, QStringLiteral("1"))}},
        {"entry 3 missing", gap,
            {issue(Kind::numbering, 6, QStringLiteral("EcritureNum"), QStringLiteral("4 au lieu de 3"))}},
        {"entry 1 again", again,
            {issue(Kind::numbering, 6, QStringLiteral("EcritureNum"), QStringLiteral("1 au lieu de 3"))}},
        {"the largest number, then the smallest", lastNumber,
            {issue(Kind::numbering, 4, QStringLiteral("EcritureNum"),
                 QStringLiteral("9223372036854775807 au lieu de 2")),
                issue(Kind::numbering, 6, QStringLiteral("EcritureNum"),
                    QStringLiteral("-9223372036854775808 au lieu de 3"))}},
        {"two journals in one entry", journals,
            {issue(Kind::inconsistent, 3, QStringLiteral("JournalCode"), QStringLiteral("1"))}},
        {"validated before the entry before", late,
            {issue(Kind::chronology, 4, QStringLiteral("ValidDate"), QStringLiteral("2"))}},
        {"unbalanced", unbalanced, {issue(Kind::unbalanced, 2, {}, QStringLiteral("1"))}},
        {"outside the year", outside,
            {issue(Kind::outsideYear, 2, QStringLiteral("EcritureDate"), QStringLiteral("20241231")),
                issue(Kind::outsideYear, 3, QStringLiteral("EcritureDate"), QStringLiteral("20241231"))}},
        {"invalid dates", badDates,
            {issue(Kind::date, 2, QStringLiteral("PieceDate"), QStringLiteral("20250229")),
                issue(Kind::date, 3, QStringLiteral("PieceDate"), QStringLiteral("2025-03-15"))}},
        {"accounts", accounts,
            {issue(Kind::account, 2, QStringLiteral("CompteNum"), QStringLiteral("8ABC"))}},
        {"blanks written as zero or space", blank,
            {issue(Kind::blankAsZero, 2, QStringLiteral("CompAuxNum"), QStringLiteral(" ")),
                issue(Kind::pairedFields, 2, QStringLiteral("CompAuxNum")),
                issue(Kind::blankAsZero, 3, QStringLiteral("Montantdevise"), QStringLiteral("0")),
                issue(Kind::pairedFields, 3, QStringLiteral("Montantdevise")),
                issue(Kind::amount, 3, QStringLiteral("Montantdevise"), QStringLiteral("0"))}},
        {"amount with a point", amounts,
            {issue(Kind::amount, 2, QStringLiteral("Debit"), QStringLiteral("100.00")),
                issue(Kind::unbalanced, 2, {}, QStringLiteral("1"))}},
        {"mandatory zone empty", missing, {issue(Kind::missing, 2, QStringLiteral("CompteLib"))}},
    };
    for (const auto& test : cases)
        EXPECT_EQ(check(file(test.records)), test.expected) << test.name;

    // Without a fiscal year no date is outside it; an invalid entry date is never outside it.
    EXPECT_TRUE(check(file(outside), AccountingBasis::accrual, std::nullopt).isEmpty());
    QList<Record> invalid = balanced(1);
    // Month 13 would sort after every day of 2024 and before 2025, so comparing the digits alone
    // would report it as outside the year.
    invalid[0].set("EcritureDate", QStringLiteral("20241331"));
    invalid[1].set("EcritureDate", QStringLiteral("20241331"));
    for (const auto& found : check(file(invalid)))
        EXPECT_NE(found.kind, Kind::outsideYear);
}

TEST(FECCheck, DatesAndAmountsRead)
{
    for (const char* good : {"20240229", "20251231", "20250101"})
        EXPECT_TRUE(FEC::isValidDate(QString::fromLatin1(good))) << good;
    // In turn: 29 February of a common year, month 13, day 0, dashes, seven digits, and a letter
    // among eight characters.
    for (const char* bad : {"20250229", "20251301", "20250100", "2025-1-01", "2025010", "2025010a"})
        EXPECT_FALSE(FEC::isValidDate(QString::fromLatin1(bad))) << bad;
    EXPECT_EQ(FEC::parseAmount(u"0,00"), 0);
    EXPECT_EQ(FEC::parseAmount(u"-1234,56"), -123456);
    EXPECT_EQ(FEC::parseAmount(u"+5,00"), 500);
    // Exactly two decimals after one comma are required, with at least one digit before it and no
    // grouping space. The last value has a valid form but does not fit in 64 bits.
    for (const char* bad :
        {"12.50", "1 234,56", "12,5", ",50", "12,500", "1,2,34", "", "-", "99999999999999999999,00"})
        EXPECT_FALSE(FEC::parseAmount(QString::fromLatin1(bad))) << bad;
}

TEST(FECCheck, IssueTextsAndKinds)
{
    // The override has to be a named object so that it lasts until the end of the test; the texts
    // below are compared in French.
    const AppLanguage::Override french(AppLanguage::french);
    EXPECT_EQ(FEC::issueText(issue(Kind::fieldCount, 5, QStringLiteral("18"), QStringLiteral("17"))),
        u"Ligne 5 : 17 zones au lieu de 18");
    EXPECT_EQ(FEC::issueText(
                  issue(Kind::numbering, 9, QStringLiteral("EcritureNum"), QStringLiteral("4 au lieu de 3"))),
        u"Ligne 9 : numérotation des écritures discontinue (4 au lieu de 3)");
    EXPECT_EQ(FEC::issueText(issue(Kind::lineEnding, {})),
        u"Fichier : fin d'enregistrement autre que retour chariot et fin de ligne (CR LF)");
    EXPECT_EQ(FEC::issueText(issue(Kind::blankAsZero, 2, QStringLiteral("DateLet"), QStringLiteral("0"))),
        u"Ligne 2 : zone DateLet à « 0 » au lieu d'être vide");
    // Relies on the kinds being consecutive from encoding to outsideYear: a kind added outside
    // that range would not be covered here.
    for (int kind = Kind::encoding; kind <= Kind::outsideYear; ++kind) {
        EXPECT_EQ(FEC::issueKindFromRaw(FEC::rawValue(Kind(kind))), Kind(kind));
        EXPECT_FALSE(FEC::issueText(issue(Kind(kind), 1)).isEmpty());
    }
    EXPECT_EQ(FEC::rawValue(Kind::blankAsZero), u"blankAsZero");
    EXPECT_FALSE(FEC::issueKindFromRaw(QStringLiteral("other")));
}
