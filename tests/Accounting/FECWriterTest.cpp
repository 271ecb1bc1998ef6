/*
 * Checks the FEC accounting export from single values up to whole files. The helpers build entries
 * by hand, and the tests send them through FEC::rows for the bare zones, FEC::text for the joined
 * records and FEC::bytes for the encoded file. Zones are addressed by position, 0 to 17, with four
 * more from 18 on the cash basis, so a change in the order of zones shifts most expectations here.
 * The last test ties the three outputs together: text and bytes must both equal what joining the
 * rows gives.
 */
#include "Accounting/Export/FEC.h"
#include "Accounting/Export/Latin9.h"
#include "BooksFixture.h"

using namespace tavolin;
using namespace tavolin::testing::books;

namespace {

// Amounts are in cents. The auxiliary account, letter, currency and own label keep their defaults,
// so a test sets just the zones it is about. fromUtf8 is needed because labels such as "TVA
// collectée" hold accents.
Line line(const char* number, const char* label, qint64 debit, qint64 credit)
{
    Line made;
    made.account = Account{QString::fromUtf8(number), QString::fromUtf8(label)};
    made.debitCents = debit;
    made.creditCents = credit;
    return made;
}

// One instant serves as entry date, piece date and validation date. A test that must tell these
// zones apart has to overwrite them, as the last test does.
Entry entry(Journal journal, const char* piece, Instant date, QList<Line> lines)
{
    Entry made;
    made.journal = journal;
    made.date = date;
    made.pieceRef = QString::fromUtf8(piece);
    made.pieceDate = date;
    made.label = QStringLiteral("Facture Dupont");
    made.validatedAt = date;
    made.lines = std::move(lines);
    return made;
}

// A balanced sale: 1200,00 debited to the client against 1000,00 of revenue and 200,00 of VAT.
// Tests reach the lines by index (0 client, 1 revenue, 2 VAT), so their order must stay.
Entry sale()
{
    Line client = line("411000", "Clients", 120000, 0);
    client.auxNumber = QStringLiteral("CDUPONT");
    client.auxLabel = QStringLiteral("Dupont");
    client.letter = QStringLiteral("AA");
    client.letterDate = day(2025, 3, 20);
    return entry(Journal::sales, "F-2025-0001", day(2025, 3, 15),
        {client, line("706000", "Prestations de services", 0, 100000),
            line("445710", "TVA collectée", 0, 20000)});
}

} // namespace

TEST(FECWriter, AmountsDatesAndFileName)
{
    // -5 is the telling case: whole euros come to 0 in integer division and carry no sign, yet the
    // minus must still be written. 1000000 shows that thousands are not separated.
    const QList<std::pair<qint64, const char*>> amounts{
        {123456, "1234,56"}, {-5, "-0,05"}, {0, "0,00"}, {-100, "-1,00"}, {7, "0,07"}, {1000000, "10000,00"}};
    for (const auto& [cents, text] : amounts)
        EXPECT_EQ(FEC::amount(cents), QString::fromLatin1(text)) << cents;
    EXPECT_EQ(FEC::date(day(2026, 3, 15), paris), u"20260315");
    // The day in the calendar's zone: late on the 31st in Paris is still the 31st.
    EXPECT_EQ(FEC::date(at(2025, 12, 31, 23, 30), paris), u"20251231");
    // The spaces inside the company number are dropped, and the closing day is written without
    // separators.
    EXPECT_EQ(
        FEC::fileName(QStringLiteral("123 456 789"), day(2025, 12, 31), paris), u"123456789FEC20251231.txt");
}

TEST(FECWriter, ZoneLineAloneForNoEntries)
{
    // No entries still gives a file with its zone line, ended by CR LF.
    const QString accrual = FEC::text({}, AccountingBasis::accrual, paris);
    EXPECT_EQ(accrual,
        u"JournalCode\tJournalLib\tEcritureNum\tEcritureDate\tCompteNum\tCompteLib\tCompAuxNum\tCompAuxLib\t"
        "PieceRef\tPieceDate\tEcritureLib\tDebit\tCredit\tEcritureLet\tDateLet\tValidDate\tMontantdevise\t"
        "Idevise\r\n");
    const QString cash = FEC::text({}, AccountingBasis::cash, paris);
    // chopped(2) takes off the final CR LF so that the four cash zones can follow on the same
    // line: 18 zones become 22.
    EXPECT_EQ(cash, accrual.chopped(2) + u"\tDateRglt\tModeRglt\tNatOp\tIdClient\r\n");
    EXPECT_EQ(FEC::zoneNames(AccountingBasis::micro).size(), 18);
}

TEST(FECWriter, RecordsOfASaleAndItsNumbering)
{
    // Both entries carry the same piece reference on purpose: the number in the third zone must
    // come from the entry's place in the list, 1 then 2, and not from the piece.
    Entry second = entry(Journal::bank, "F-2025-0001", day(2025, 3, 20),
        {line("512000", "Banque", 120000, 0), line("411000", "Clients", 0, 120000)});
    // The first line has a label of its own; the second has none and must fall back on the entry's
    // "Facture Dupont".
    second.lines[0].label = QStringLiteral("Encaissement virement");
    const QString text = FEC::text({sale(), second}, AccountingBasis::accrual, paris);
    const QStringList records = text.split(QStringLiteral("\r\n"));
    ASSERT_EQ(records.size(), 7); // the zone line, five records, the empty rest after the last CR LF
    // The record ends in two tabs because empty currency zones keep their separators.
    EXPECT_EQ(records[1],
        u"VT\tVentes\t1\t20250315\t411000\tClients\tCDUPONT\tDupont\tF-2025-0001\t20250315\tFacture Dupont\t"
        "1200,00\t0,00\tAA\t20250320\t20250315\t\t");
    // The third line of the sale still has number 1: lines share the number of their entry.
    EXPECT_EQ(records[3].section(u'\t', 0, 2), u"VT\tVentes\t1");
    EXPECT_EQ(records[4].section(u'\t', 0, 2), u"BQ\tBanque\t2");
    EXPECT_EQ(records[4].section(u'\t', 10, 10), u"Encaissement virement");
    EXPECT_EQ(records[5].section(u'\t', 10, 10), u"Facture Dupont");
    EXPECT_EQ(records[6], QString());
    // Latin-9 bytes: each "é" of "collectée" is one byte.
    const QByteArray bytes = Latin9::encodeLossy(text);
    // The literal is cut in two because a hex escape takes as many hex digits as follow: "\xe9e"
    // would be read as one escape, not as é and then e.
    EXPECT_TRUE(bytes.contains("TVA collect\xe9"
                               "e\t"));
}

TEST(FECWriter, ZonesLeftEmptyByTheirRules)
{
    Entry made = sale();
    Line& client = made.lines[0];
    client.auxNumber.clear(); // no auxiliary account: no label either
    client.letterDate.reset(); // lettered without a date
    made.lines[1].letterDate = day(2025, 4, 1); // a date without letter
    made.lines[1].currency = QStringLiteral("USD"); // a currency without amount
    made.lines[2].currencyCents = -24000;
    made.lines[2].currency = QStringLiteral("USD");
    made.lines[2].label = QStringLiteral(" \t ");
    // rows() gives no zone line, so three lines make three rows and rows[i] matches made.lines[i].
    const auto rows = FEC::rows({made}, AccountingBasis::accrual, paris);
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0][6], QString());
    EXPECT_EQ(rows[0][7], QString());
    EXPECT_EQ(rows[0][13], u"AA");
    EXPECT_EQ(rows[0][14], QString());
    EXPECT_EQ(rows[1][14], QString());
    EXPECT_EQ(rows[1][16], QString());
    EXPECT_EQ(rows[1][17], QString());
    EXPECT_EQ(rows[2][16], u"-240,00");
    EXPECT_EQ(rows[2][17], u"USD");
    EXPECT_EQ(rows[2][10], QString()); // a blank label of its own: the entry's is not taken
    for (const auto& row : rows)
        EXPECT_EQ(row.size(), 18);
}

TEST(FECWriter, CashBasisZones)
{
    Entry paid = entry(Journal::cash, "R20250301-1A2B", day(2025, 3, 1),
        {line("530000", "Caisse", 5000, 0), line("706000", "Prestations de services", 0, 5000)});
    paid.paymentDate = day(2025, 3, 1);
    paid.paymentMethod = PaymentMethod::cash;
    paid.nature = QStringLiteral("Prestations de services");
    paid.clientID = QStringLiteral("Dupont");
    // Copied once the nature and client are set, so the two entries differ by their payment alone.
    Entry unpaid = paid;
    unpaid.paymentMethod.reset();
    unpaid.paymentDate.reset();
    const auto rows = FEC::rows({paid, unpaid}, AccountingBasis::cash, paris);
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows[0].mid(18),
        (QStringList{QStringLiteral("20250301"), QStringLiteral("ESP"),
            QStringLiteral("Prestations de services"), QStringLiteral("Dupont")}));
    // Each entry has two lines, so row 2 is the first one of the unpaid entry. Its payment zones
    // stay in place but empty.
    EXPECT_EQ(rows[2][18], QString());
    EXPECT_EQ(rows[2][19], QString());
    const QList<std::pair<PaymentMethod, const char*>> codes{{PaymentMethod::transfer, "VIR"},
        {PaymentMethod::directDebit, "PRLV"}, {PaymentMethod::card, "CB"}, {PaymentMethod::cheque, "CHQ"},
        {PaymentMethod::cash, "ESP"}, {PaymentMethod::paypal, "PAYPAL"}, {PaymentMethod::stripe, "STRIPE"},
        {PaymentMethod::appStore, "APPSTORE"}, {PaymentMethod::other, "AUTRE"}};
    for (const auto& [method, code] : codes)
        EXPECT_EQ(FEC::settlementCode(method), QLatin1StringView(code));
}

TEST(FECWriter, TextsRewrittenInLatin9)
{
    const QList<std::pair<QString, QString>> cases{
        {QStringLiteral("L’offre – « Élan » 20 %"), QStringLiteral("L'offre - « Élan » 20 %")},
        {QStringLiteral("deux\u00a0\u00a0mots"), QStringLiteral("deux mots")},
        {QStringLiteral("😀"), QString()},
        {QStringLiteral("Marque™"), QStringLiteral("Marque(TM)")},
        {QStringLiteral("5‰"), QStringLiteral("5 pour mille")},
        {QStringLiteral("ligne\tune\r\nligne\ndeux"), QStringLiteral("ligne une ligne deux")},
        {QStringLiteral("Œuvre, Ÿ, €, ŠžŽ"), QStringLiteral("Œuvre, Ÿ, €, ŠžŽ")},
        {QStringLiteral("a\u00b7b\u200bc…"), QStringLiteral("a-bc...")},
        {QStringLiteral("Łódź"), QStringLiteral("Lódz")},
        {QStringLiteral("Cafe\u0301"), QStringLiteral("Café")}, // a letter and its accent written apart
        {QStringLiteral("Москва"), QStringLiteral("Moskva")},
        {QStringLiteral("👨‍👩‍👧 famille 👍🏽"), QStringLiteral("famille")},
        {QStringLiteral("\u0085x\u009f"), QStringLiteral("x")},
    };
    for (const auto& [raw, expected] : cases) {
        const QString clean = FEC::cleaned(raw);
        EXPECT_EQ(clean, expected) << qPrintable(raw);
        // Cleaned text must fit Latin-9 entirely, so that the lossy encoder has nothing left to
        // turn into "?".
        EXPECT_TRUE(FEC::isLatin9(clean));
    }
    // sanitize also turns a CR LF pair into one space but, unlike cleaned, leaves the blanks at
    // both ends.
    EXPECT_EQ(FEC::sanitize(QStringLiteral("a\r\nb")), u"a b");
    EXPECT_EQ(FEC::sanitize(QStringLiteral(" a ")), u" a ");
}

TEST(FECWriter, Latin9EncoderDiffersFromLatin1AtEightCodePoints)
{
    // Listed in the order of their bytes, so one string checks both directions.
    const QString nine = QStringLiteral("€ŠšŽžŒœŸ");
    EXPECT_EQ(Latin9::encode(nine), QByteArray("\xa4\xa6\xa8\xb4\xb8\xbc\xbd\xbe"));
    EXPECT_EQ(Latin9::decode("\xa4\xa6\xa8\xb4\xb8\xbc\xbd\xbe"), nine);
    // The same eight values taken as code points are Latin-1 signs with no place in Latin-9.
    // Passing them through unchanged would turn "¤" into "€", so they must be refused.
    for (const char16_t latin1Only : {0xA4, 0xA6, 0xA8, 0xB4, 0xB8, 0xBC, 0xBD, 0xBE})
        EXPECT_FALSE(Latin9::canEncode(QString(QChar(latin1Only)))) << int(latin1Only);
    EXPECT_EQ(Latin9::encode(QStringLiteral("é à ç ÿ ß")), QByteArray("\xe9 \xe0 \xe7 \xff \xdf"));
    // encode gives no result when a character does not fit, while encodeLossy writes one "?" for
    // it. The emoji takes two UTF-16 units but must still give a single "?".
    EXPECT_FALSE(Latin9::encode(QStringLiteral("ł")));
    EXPECT_EQ(Latin9::encodeLossy(QStringLiteral("ł😀")), QByteArray("??"));
    // All 256 byte values, controls included, must survive decoding and encoding, so no two bytes
    // may decode to the same character.
    QByteArray all;
    for (int byte = 0; byte < 256; ++byte)
        all.append(char(byte));
    EXPECT_EQ(Latin9::encode(Latin9::decode(all)), all);
}

// The file is written straight as bytes; its records must be the zones, cleaned one by one, that
// rows() gives, whatever the texts hold and on both bases.
TEST(FECWriter, FileBytesAreTheRowsInLatin9)
{
    const QStringList texts{QStringLiteral("Facture Dupont"), QStringLiteral("  deux  espaces  "),
        QStringLiteral("Société « Lumière » – 20 %"), QStringLiteral("tab\tet\r\nfin de ligne"), QString(),
        QStringLiteral(" "), QStringLiteral("Łukasz 😀 Москва"), QStringLiteral("Œuvre€"),
        QStringLiteral("Cafe\u0301 ")};
    QList<Entry> entries;
    // The different moduli mix the optional zones. Entry 4 is lettered without a date, entry 3 is
    // dated without a letter, and entry 5 has a blank as its letter. The nine texts wrap round
    // after entry 8.
    for (int i = 0; i < 12; ++i) {
        const QString& text = texts[i % texts.size()];
        Line client = line("411000", "Clients", 120000 * i, 0);
        client.auxNumber = i % 4 == 0 ? QString() : QStringLiteral("C") + text;
        client.auxLabel = text;
        client.label = i % 3 == 0 ? text : QString();
        client.letter = i % 2 == 0 ? QStringLiteral("AB") : (i % 5 == 0 ? QStringLiteral(" ") : QString());
        if (i % 3 != 1) client.letterDate = day(2025, 4, 1 + i);
        // Credit less debit is 120000 * i, which balances the client line. The small negative
        // debit, -5 cents for entry 1, brings the sign below one euro into the comparison.
        Line revenue = line("706000", "Prestations de services", -5 * i, 120000 * i - 5 * i);
        revenue.account.label = texts[(i + 1) % texts.size()];
        if (i % 2 == 1) {
            // As far down as a 64-bit amount can go and still be negated: the lowest value itself
            // has no positive counterpart.
            revenue.currencyCents = -std::numeric_limits<qint64>::max() + i;
            revenue.currency = text;
        }
        Entry made = entry(i % 2 == 0 ? Journal::sales : Journal::cash, "F-2025-0001",
            at(2025, 3, 1 + i, 23, 30), {client, revenue, line("445710", "TVA collectée", 0, 0)});
        made.pieceRef = texts[(i + 2) % texts.size()];
        made.label = text;
        made.pieceDate = day(2025, 2, 1 + i);
        // Half past midnight in Paris is still the day before in UTC, so reading the day in the
        // wrong zone would show. Entry 11 has an infinite instant, which the outputs must treat
        // alike.
        made.validatedAt
            = i == 11 ? Instant{std::numeric_limits<double>::infinity()} : at(2025, 3, 2 + i, 0, 30);
        if (i % 3 == 0) made.paymentDate = day(2025, 5, 1 + i);
        if (i % 4 == 1) made.paymentMethod = PaymentMethod(i % 9);
        made.nature = text;
        made.clientID = texts[(i + 3) % texts.size()];
        entries << made;
    }
    entries << entry(Journal::bank, "Sans lignes", day(2025, 6, 1), {}); // numbered, but no record
    entries << entry(
        Journal::bank, "R-1", day(2025, 6, 2), {line("512000", "Banque", 1, 0), line("4", "", 0, 1)});
    for (const AccountingBasis basis : {AccountingBasis::accrual, AccountingBasis::cash}) {
        QString expected = FEC::zoneNames(basis).join(u'\t') + u"\r\n";
        for (const QStringList& row : FEC::rows(entries, basis, paris))
            expected += row.join(u'\t') + u"\r\n";
        const QByteArray bytes = FEC::bytes(entries, basis, paris);
        EXPECT_EQ(bytes, Latin9::encodeLossy(expected)) << int(basis);
        EXPECT_EQ(FEC::text(entries, basis, paris), expected) << int(basis);
        // The loop's entries take numbers 1 to 12 and the one without lines takes 13, so the last
        // bank entry must be 14.
        EXPECT_TRUE(bytes.contains("\r\nBQ\tBanque\t14\t"));
    }
}
