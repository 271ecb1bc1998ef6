/*
 * Turns the bytes of a bank statement into dated, signed and fingerprinted lines, one step at a
 * time. Bytes are decoded to text, the separator is found from the first line, and the text is
 * split into rows. A title row among the first ones gives the column mapping, which the last step
 * uses to read date, label and amount from the rows below it. The tests are tables of inputs and
 * expected results for each step, then whole statements whose fingerprints must stay the same,
 * since stored lines are recognised by them.
 */
#include "Accounting/Bank/BankStatementParser.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace tavolin;

namespace {

// A fixed zone, so that the start of a day and the fingerprints built on it do not depend on the
// machine.
const Calendar paris = Calendar::inZone("Europe/Paris");

Instant parisDay(int year, int month, int day)
{
    return paris.startOfDay(QDate(year, month, day));
}

CSVTable table(const char* text)
{
    return BankStatementParser::rows(QString::fromUtf8(text));
}

// Builds the expected cells directly, without going through the parser under test.
CSVRow row(std::initializer_list<const char*> cells)
{
    CSVRow made;
    for (const char* cell : cells)
        made.append(QString::fromUtf8(cell));
    return made;
}

} // namespace

TEST(BankStatementText, UTF8WithoutItsMarkElseLatin1)
{
    // The literal is split after the mark because a hexadecimal escape takes in all the hex digits
    // that follow: the D and a of Date would be read as part of \xBF.
    EXPECT_EQ(BankStatementParser::decodeText(QByteArray("\xEF\xBB\xBF"
                                                         "Date;Libell\xC3\xA9")),
        QStringLiteral("Date;Libellé"));
    // A lone E9 byte is not valid UTF-8, which is what sends the text to the one-byte reading.
    EXPECT_EQ(BankStatementParser::decodeText(QByteArray("Libell\xE9")), QStringLiteral("Libellé"));
    EXPECT_EQ(BankStatementParser::decodeText(QByteArray()), QString());
    // A mark that stands later in the text is text.
    EXPECT_EQ(BankStatementParser::decodeText(QByteArray("a\xEF\xBB\xBF")).size(), 2);
}

TEST(BankStatementText, TheMostFrequentSeparatorOfTheFirstLineWins)
{
    // Ties are settled by rank, not by position: with two of each the semicolon beats the comma,
    // and with one of each the tab beats the comma although it comes later. A line without a
    // separator gives the semicolon.
    const struct {
        const char* line;
        QChar separator;
    } cases[] = {
        {"a;b;c", u';'},
        {"a,b,c", u','},
        {"a;b;c,d,e", u';'},
        {"abc", u';'},
        {"a\tb\tc;d", u'\t'},
        {"", u';'},
        {"a,b\tc", u'\t'},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.line);
        EXPECT_EQ(BankStatementParser::detectSeparator(QString::fromUtf8(each.line)), each.separator);
    }
    // Empty lines are skipped, but a line of blanks counts as a line, and U+2028 ends a line as a
    // newline does.
    EXPECT_EQ(BankStatementParser::firstLine(QStringLiteral("\r\n\n  \u2028x;y\nz")), QStringLiteral("  "));
    // The comma found in the first line that is not empty sets the first row's three cells. Judged
    // on the leading empty line, the separator would be the semicolon and the row a single cell.
    EXPECT_EQ(BankStatementParser::rows(QStringLiteral("\n\na,b,c\nd;e;f")).first().size(), 3);
}

TEST(BankStatementText, QuotedCellsLineEndsAndTrimming)
{
    // A quote opens a quoted cell only as the very first character: after a letter or a blank it
    // is plain text. Inside, separators and line ends are kept, a doubled quote is one quote, and
    // an unclosed cell runs to the end of the text. Empty lines give no row, nor does a line
    // holding only an empty quoted cell, while a line of blanks gives one empty cell. No-break
    // spaces are trimmed at the ends but kept inside an amount.
    const struct {
        const char* text;
        CSVTable rows;
    } cases[] = {
        {"a;\"b;c\";d", {row({"a", "b;c", "d"})}},
        {"a;\"b\nc\";d\ne;f", {row({"a", "b\nc", "d"}), row({"e", "f"})}},
        {"\"a\"\"b\"", {row({"a\"b"})}},
        {"\"abc\"def;x", {row({"abcdef", "x"})}},
        {"ab\"c", {row({"ab\"c"})}},
        {"  \"abc\"", {row({"\"abc\""})}},
        {"a;b\n\n\nc;d", {row({"a", "b"}), row({"c", "d"})}},
        {"a\n   \nb", {row({"a"}), row({""}), row({"b"})}},
        {"a\rb\r\nc\nd", {row({"a"}), row({"b"}), row({"c"}), row({"d"})}},
        {";", {row({"", ""})}},
        {"\"\"", {}},
        {"\n\r\n", {}},
        {"", {}},
        {"\u00A0 1\u00A0234,56 \t;x", {row({"1\u00A0234,56", "x"})}},
        {"\"unclosed;a\nb", {row({"unclosed;a\nb"})}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.text);
        EXPECT_EQ(table(each.text), each.rows);
    }
}

TEST(BankStatementColumns, TitleRowsGiveTheirMapping)
{
    using M = BankColumnMapping;
    // The mapping's positions are date, label, amount, debit, credit. A date, a label and either
    // an amount or both debit and credit are needed: a debit column alone gives no mapping. The
    // operation date is preferred to the value date wherever it stands, as in the third case,
    // where column 1 wins over column 0. Case, accents and added words do not prevent a match.
    const struct {
        CSVRow titles;
        std::optional<M> mapping;
    } cases[] = {
        {row({"Date", "Libellé", "Montant"}), M{0, 1, 2, std::nullopt, std::nullopt}},
        {row({"Date opération", "Date valeur", "Libellé", "Débit", "Crédit"}), M{0, 2, std::nullopt, 3, 4}},
        {row({"Date de valeur", "Date", "Libellé", "Montant"}), M{1, 2, 3, std::nullopt, std::nullopt}},
        {row({"Date", "Montant"}), std::nullopt},
        {row({"Date", "Libellé", "Débit"}), std::nullopt},
        {row({"Date", "Libellé", "Montant", "Débit", "Crédit"}), M{0, 1, 2, 3, 4}},
        {row({"DATE OPERATION", "LIBELLE DE L'OPERATION", "MONTANT (EUR)"}),
            M{0, 1, 2, std::nullopt, std::nullopt}},
        {row({"Date comptable", "Intitulé", "Débit euros", "Crédit euros"}), M{0, 1, std::nullopt, 2, 3}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.titles.join(u'|').toStdString());
        EXPECT_EQ(BankColumnMapping::guess(each.titles), each.mapping);
    }
    // An exact keyword anywhere beats a prefix, and the earlier keyword of the list wins.
    EXPECT_EQ(BankStatementParser::column({QStringLiteral("date"), QStringLiteral("dateop")},
                  {QStringLiteral("datevaleur"), QStringLiteral("dateop")}),
        1);
}

TEST(BankStatementColumns, TheTitleRowIsSearchedInTheFirstFifteenRows)
{
    CSVTable banners{row({"Relevé de compte"}), row({"Titulaire : M. Durand"}), row({"Période : mars"}),
        row({"Date", "Libellé", "Montant"}), row({"15/03/2024", "CB", "-1,00"})};
    const auto found = BankStatementParser::titleRow(banners);
    ASSERT_TRUE(found);
    // The index counts from zero, so three banner rows put the title at 3.
    EXPECT_EQ(found->index, 3);

    CSVTable deep;
    // Fifteen banners fill the rows 0 to 14. The title at index 15 is the first one out of reach.
    for (int index = 0; index < 15; ++index)
        deep.append(row({"bannière"}));
    deep.append(row({"Date", "Libellé", "Montant"}));
    EXPECT_FALSE(BankStatementParser::titleRow(deep));
    EXPECT_FALSE(BankStatementParser::titleRow({}));
}

TEST(BankStatementLines, DatesInTheirSeveralForms)
{
    // All the forms give the start of the day, so a time in the cell is checked but does not
    // count. The form 03/15/2024 is read month first only because there is no fifteenth month.
    const Instant march15 = parisDay(2024, 3, 15);
    for (const char* text : {"15/03/2024", "2024-03-15", "15-03-2024", "15/03/24", "2024-03-15 10:30",
             "2024-03-15 10:30:59", "03/15/2024", " 15/03/2024\t", "15/3/2024"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(BankStatementParser::parseDate(QString::fromUtf8(text), paris), march15);
    }
    // Where both orders are possible the day comes first: 3 April, not 4 March.
    EXPECT_EQ(BankStatementParser::parseDate(QStringLiteral("03/04/2024"), paris), parisDay(2024, 4, 3));
    // An impossible part refuses the whole cell: 31 February does not roll over into March, and an
    // hour of 25 is not dropped to save the date.
    for (const char* text : {"15.03.2024", "", "2024-03-15 25:00", "31/02/2024", "hier"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(BankStatementParser::parseDate(QString::fromUtf8(text), paris));
    }
}

TEST(BankStatementLines, AmountsFromOneColumnOrFromDebitAndCredit)
{
    const BankColumnMapping single{0, 1, 2, std::nullopt, std::nullopt};
    const BankColumnMapping split{0, 1, std::nullopt, 2, 3};
    // A single column keeps its sign. With two columns the debit is negative whether the bank
    // writes 12,50 or -12,50, and the credit is positive. Zero counts as no amount, and so do two
    // filled columns, since 5,00 on both sides does not say which one holds. A missing credit cell
    // is read as an empty one.
    const struct {
        CSVRow row;
        const BankColumnMapping& mapping;
        std::optional<qint64> cents;
    } cases[] = {
        {row({"d", "l", "1 234,56"}), single, 123456},
        {row({"d", "l", "-12,50 €"}), single, -1250},
        {row({"d", "l", "+3,00"}), single, 300},
        {row({"d", "l", "0,00"}), single, std::nullopt},
        {row({"d", "l", ""}), single, std::nullopt},
        {row({"d", "l"}), single, std::nullopt},
        {row({"d", "l", "12,50", ""}), split, -1250},
        {row({"d", "l", "-12,50", ""}), split, -1250},
        {row({"d", "l", "", "100,00"}), split, 10000},
        {row({"d", "l", "", ""}), split, std::nullopt},
        {row({"d", "l", "0,00", "0,00"}), split, std::nullopt},
        {row({"d", "l", "5,00", "5,00"}), split, std::nullopt},
        {row({"d", "l", "5,00"}), split, -500},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.row.join(u'|').toStdString());
        EXPECT_EQ(BankStatementParser::amountCents(each.row, each.mapping), each.cents);
    }
    // Pairs of spaces become one space in a single pass: two give one, three give two, and four
    // give two. The label is part of the fingerprint's key, so collapsing the runs further would
    // change the keys of lines already stored.
    EXPECT_EQ(
        BankStatementParser::cleanedLabel(QStringLiteral("a  b   c    d")), QStringLiteral("a b  c  d"));
}

TEST(BankStatementLines, FingerprintsOfTheWorkedExample)
{
    // Two equal lines, a title row repeated as at a page break, a row with an empty label and a
    // cell too many, and a row cut short.
    const CSVTable statement{row({"Date", "Libellé", "Montant"}),
        row({"15/03/2024", "CB  BOULANGERIE", "-12,50"}), row({"15/03/2024", "CB  BOULANGERIE", "-12,50"}),
        row({"Date", "Libellé", "Montant"}), row({"16/03/2024", "", "3,00", "extra"}), row({"16/03"})};
    const auto read
        = BankStatementParser::lines(statement, BankColumnMapping{0, 1, 2, std::nullopt, std::nullopt},
            QStringLiteral("Compte professionnel"), paris);
    // An empty label does not make a line unreadable, nor does an extra cell.
    ASSERT_EQ(read.lines.size(), 3);
    EXPECT_EQ(read.unreadable, 2); // the repeated title row and the short row
    EXPECT_EQ(read.lines[0].date, parisDay(2024, 3, 15));
    EXPECT_EQ(read.lines[0].label, QStringLiteral("CB BOULANGERIE"));
    EXPECT_EQ(read.lines[0].amountCents, -1250);
    // Keyed on the account as the bank screen merges its spellings: "compte professionnel|1710457200|
    // -1250|CB BOULANGERIE|0".
    EXPECT_EQ(read.lines[0].fingerprint,
        QStringLiteral("22338ae59385569231b121e09782ee4e851b30f827d4026daac43bc425dc990a"));
    // Same day, amount and label as the line before: only the last part of the key tells the two
    // apart.
    EXPECT_EQ(read.lines[1].fingerprint,
        QStringLiteral("465d0f40c8611fb31b52ec0fc233a451f7f88fe04bfdbb58192cb1c632e86dc4"));
    // Under the account as typed, the fingerprints stores kept before that.
    EXPECT_EQ(BankStatementParser::fingerprintUnder(QStringLiteral("Compte professionnel"), read.keyTails[0]),
        QStringLiteral("987a3991d3bf8218e4c83aa8f380cb8d11f8b26e2fa6f4ca71fc550b052338cc"));
    EXPECT_EQ(BankStatementParser::fingerprintUnder(QStringLiteral("Compte professionnel"), read.keyTails[1]),
        QStringLiteral("e3d87f49cff9f2a9d0765cf0822e9336e74729325d82a6a9a3fcaa9f5eb080a5"));
    EXPECT_EQ(read.lines[2].label, QString());
    EXPECT_EQ(BankStatementParser::lines({row({"Date", "Libellé", "Montant"})}, {}, QStringLiteral("x"))
                  .lines.size(),
        0);
}

TEST(BankStatementLines, FingerprintsFollowTheAccountAndTheTimeZoneNotTheEncoding)
{
    const QByteArray utf8 = "Date;Libell\xC3\xA9;Montant\n15/03/2024;CAF\xC3\x89 DU PORT;-4,20\n";
    const QByteArray latin1 = "Date;Libell\xE9;Montant\r\n15/03/2024;CAF\xC9 DU PORT;-4,20\r\n";
    // Runs the whole chain and returns the fingerprint of the first line, or an empty string if no
    // line was read.
    const auto read = [](const QByteArray& bytes, const char* account, const Calendar& calendar) {
        const CSVTable rows = BankStatementParser::rows(BankStatementParser::decodeText(bytes));
        const auto title = BankStatementParser::titleRow(rows);
        return BankStatementParser::lines(
            rows.mid(title->index), title->mapping, QString::fromUtf8(account), calendar)
            .lines.value(0)
            .fingerprint;
    };
    // As a spreadsheet saves it in Windows-1252: the euro sign is byte 0x80.
    const QByteArray windows1252 = "Date;Libell\xE9;Montant\r\n15/03/2024;CAF\xC9 DU PORT;-4,20 \x80\r\n";
    const QString reference = read(utf8, "Compte professionnel", paris);
    EXPECT_EQ(read(latin1, "Compte professionnel", paris), reference);
    // The euro sign is in the amount cell, where it is ignored once decoded, so the amount stays
    // -420 cents.
    EXPECT_EQ(read(windows1252, "Compte professionnel", paris), reference);
    EXPECT_NE(read(utf8, "Compte perso", paris), reference);
    // The key holds an instant, not a calendar day: midnight in New York on that day is five hours
    // after midnight in Paris, 1710475200 against 1710457200.
    EXPECT_NE(read(utf8, "Compte professionnel", Calendar::inZone("America/New_York")), reference);
    // Rules out an empty reference, with which the equalities above would hold even if no line had
    // been read.
    EXPECT_EQ(reference.size(), 64);
}
