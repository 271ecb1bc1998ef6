// Randomly generated years of pieces: every entry balances and every piece is booked or warned about.
#include "Accounting/Books/Valuation.h"
#include "BooksFixture.h"

#include <QRandomGenerator>

using namespace tavolin;
using namespace tavolin::testing::books;

namespace {

// Each draw advances one generator, so the data of a seed depends on the order of the calls: a new
// chance() or bounded() in the middle changes what comes after it. C++ leaves the evaluation order
// of function arguments open, and several calls here draw inside their arguments, so one seed may
// give different years on another compiler.
class RandomYears {
public:
    explicit RandomYears(quint32 seed)
        : m_random(seed)
    { }

    Input input()
    {
        Input input;
        input.isCompany = chance(50);
        input.vatRegistered = chance(80);
        input.defaultOperation = chance(50) ? OperationCategory::goods : OperationCategory::services;
        const QStringList clients{"Dupont", "SARL Dupont", "Société Lumière", "Café Noël", "Москва", "ACME"};
        for (int i = 0; i < 40; ++i) {
            Sale sale = invoice(QStringLiteral("F-%1").arg(i, 4, 10, QLatin1Char('0')), date(), lines(),
                clients.at(int(m_random.bounded(clients.size()))));
            // The delay runs from zero to just under 40 days, so a sale of December can be
            // validated in the next year.
            sale.validatedAt = sale.date.addingSeconds(m_random.bounded(40 * 86400));
            sale.invoiceType = InvoiceType(m_random.bounded(3));
            sale.operation = OperationCategory(m_random.bounded(3));
            sale.vatEnabled = chance(80);
            // About a quarter of the sales are foreign, and half of those get a VAT amount in
            // euros that is unrelated to their lines. The others can be valued from their receipts
            // alone, or end up in a warning.
            if (chance(25)) {
                sale.currency = chance(50) ? QStringLiteral("USD") : QStringLiteral("GBP");
                if (chance(50)) sale.vatEURCents = m_random.bounded(50000);
            }
            // The credited sale is one drawn earlier and may itself be a credit note. Its
            // reference must not be used after the append below, which can move the list's
            // elements.
            if (!input.sales.isEmpty() && chance(15)) {
                const Sale& credited = input.sales.at(int(m_random.bounded(input.sales.size())));
                sale.isCreditNote = true;
                sale.number = QStringLiteral("A-%1").arg(i, 4, 10, QLatin1Char('0'));
                sale.currency = credited.currency;
                sale.invoiceType = credited.invoiceType;
                // One credit note in five names no invoice, so the builder also meets credit notes
                // that cancel nothing known.
                if (chance(80)) sale.creditedInvoiceID = credited.id;
            }
            input.sales.append(sale);
        }
        for (int i = 0; i < 60; ++i) {
            std::optional<QUuid> saleID;
            if (chance(75)) {
                const Sale& sale = input.sales.at(int(m_random.bounded(input.sales.size())));
                // A receipt that falls on a credit note stays without a sale, so somewhat fewer
                // than 75 in 100 receipts are linked.
                if (!sale.isCreditNote) saleID = sale.id;
            }
            Receipt made = receipt(date(), amount(), saleID, PaymentMethod(m_random.bounded(9)));
            made.recordedAt = made.date.addingSeconds(m_random.bounded(60 * 86400));
            // Three cases are mixed here: no amount in the document's currency, an amount of zero,
            // and an amount drawn independently of the euros received.
            if (chance(60)) made.documentCurrencyCents = chance(10) ? 0 : amount();
            if (chance(30)) made.reference = QStringLiteral("REF %1").arg(i);
            made.payer = chance(50) ? QStringLiteral("Martin") : QString();
            input.receipts.append(made);
        }
        for (int i = 0; i < 60; ++i) {
            // A sixth of the total is the VAT contained in a price at 20 %: 12000 gives 2000. The
            // division truncates toward zero, so a negative total gives a negative VAT.
            const qint64 total = amount();
            Purchase made = purchase(date(), total, total / 6, ExpenseCategory(m_random.bounded(33)),
                chance(50) ? QStringLiteral("Orange") : QStringLiteral("EDF"));
            made.recordedAt = made.date.addingSeconds(m_random.bounded(60 * 86400));
            // Shares run from -1000 to 10999 basis points, so some fall below 0 or above 10000 and
            // the balance must hold for them too.
            made.professionalShareBP = qint64(m_random.bounded(12000)) - 1000;
            made.method = PaymentMethod(m_random.bounded(9));
            made.isUnpaid = chance(20);
            // The payment date is drawn independently of isUnpaid, so an unpaid purchase can carry
            // one. It can also fall in the year after the purchase.
            if (chance(40)) made.paidDate = made.date.addingSeconds(m_random.bounded(90 * 86400));
            if (chance(15)) made.asset = FixedAssetKind(m_random.bounded(7));
            // Just five references exist, so many purchases share one and a reference cannot
            // identify a purchase.
            if (chance(30)) made.reference = QStringLiteral("FA-%1").arg(m_random.bounded(5));
            input.purchases.append(made);
            // Now and then a correction that cancels it.
            if (chance(10)) {
                // The copy keeps the supplier, reference, payment date and unpaid flag. It needs
                // its own id, since the checks below look purchases up by id and would otherwise
                // count the original's entry for both.
                Purchase reversal = made;
                reversal.id = QUuid::createUuid();
                reversal.amountCents = -made.amountCents;
                reversal.vatCents = -made.vatCents;
                reversal.date = made.date.addingSeconds(86400 * 10);
                input.purchases.append(reversal);
            }
        }
        for (int i = 0; i < 3; ++i)
            input.looseAssets.append({QStringLiteral("Bien %1").arg(i), date()});
        if (chance(50)) input.closures.append({day(2025, 6, 30), at(2025, 7, 15)});
        if (chance(50)) input.closures.append({day(2025, 12, 31), at(2026, 2, 10)});
        return input;
    }

private:
    // bounded(100) gives 0 to 99, so chance(15) is true for 0 to 14. It uses up one draw whatever
    // the result.
    bool chance(int percent) { return m_random.bounded(100) < percent; }
    // The largest draw is 1094 days. As 2024 has 366 days, that lands on 30 December 2026, so the
    // pieces are spread over 2024 to 2026.
    Instant date()
    {
        return day(2024, 1, 1).addingSeconds(double(m_random.bounded(3 * 365)) * 86400 + 3600 * 9);
    }
    // Amounts go from -299999 to 299999 cents. The second chance() is reached for the 90 % that
    // are not negative, so it makes about 4.5 % of all amounts zero.
    qint64 amount()
    {
        const qint64 magnitude = qint64(m_random.bounded(300000));
        return chance(10) ? -magnitude : chance(5) ? 0 : magnitude;
    }
    QList<DocumentLine> lines()
    {
        QList<DocumentLine> made;
        const qint64 rates[] = {0, 210, 550, 1000, 2000};
        // Zero to three lines. A sale without lines has nothing to book, a case the test below has
        // to let through.
        const int count = int(m_random.bounded(4));
        for (int i = 0; i < count; ++i) {
            // Taking 150000 off gives a range of -150000 to 49999, so single lines and whole
            // invoices can become negative.
            made.append(documentLine(qint64(m_random.bounded(200000)) - (chance(15) ? 150000 : 0),
                rates[m_random.bounded(5)], 500 + m_random.bounded(3000)));
            made.last().discountBP = chance(20) ? m_random.bounded(3000) : 0;
        }
        return made;
    }

    QRandomGenerator m_random;
};

// Gathers what all the years of one basis produced. It must span the years because a piece can be
// booked in a later year than its own date, as with a purchase paid the next January.
struct Booked {
    QSet<QUuid> origins;
    QSet<QString> pieces; // warned about
    QSet<QString> assets;
};

} // namespace

// Checks the entries year by year, then goes back over the input to see that no piece was lost.
// The seed is printed in the main failure messages so that a failing case can be run again.
TEST(BooksProperty, EveryEntryBalancesAndEveryPieceIsBookedOrWarnedAbout)
{
    for (quint32 seed = 1; seed <= 25; ++seed) {
        const Input input = RandomYears(seed).input();
        const auto values = valuations(input);
        for (AccountingBasis basis : {AccountingBasis::accrual, AccountingBasis::cash}) {
            Booked booked;
            // The pieces date from 2024 to 2026 and late payments reach into 2027, so the range
            // leaves an empty year at both ends. A narrower one could miss a payment and fail the
            // checks on booked pieces.
            for (int year = 2023; year <= 2028; ++year) {
                const Result result = Builder(input, basis, paris).run(calendarYear(year));
                // The same pieces give the same books, entry for entry and in the same order.
                const Result again = Builder(input, basis, paris).run(calendarYear(year));
                ASSERT_EQ(result.entries, again.entries) << seed;
                ASSERT_EQ(result.warnings, again.warnings) << seed;
                for (qsizetype i = 0; i < result.entries.size(); ++i) {
                    const Entry& entry = result.entries.at(i);
                    ASSERT_FALSE(entry.lines.isEmpty());
                    EXPECT_EQ(debitTotal(entry), creditTotal(entry))
                        << seed << ' ' << qPrintable(entry.label);
                    for (const Line& line : entry.lines) {
                        EXPECT_TRUE(line.debitCents >= 0 && line.creditCents >= 0);
                        // Exactly one side may be filled: a line with both sides, or with neither,
                        // fails.
                        EXPECT_TRUE((line.debitCents == 0) != (line.creditCents == 0))
                            << qPrintable(line.label);
                    }
                    EXPECT_TRUE(calendarYear(year).contains(entry.date, paris));
                    if (i > 0) {
                        EXPECT_LE(result.entries.at(i - 1).validatedAt, entry.validatedAt);
                    }
                    // The kind of origin is ignored. A purchase's payment carries the purchase's
                    // id, so the payment alone is enough to count the purchase as booked.
                    booked.origins.insert(entry.origin.id);
                }
                for (const Warning& warning : result.warnings) {
                    booked.pieces.insert(warning.piece);
                    booked.assets.insert(warning.label);
                }
            }

            for (const LooseAsset& asset : input.looseAssets)
                EXPECT_TRUE(booked.assets.contains(asset.label));
            for (const Receipt& receipt : input.receipts) {
                if (receipt.amountCents == 0) continue;
                const Sale* sale = nullptr;
                for (const Sale& candidate : input.sales) {
                    // An empty saleID equals no id, so sale stays null for a loose receipt, which
                    // must then be booked itself: the warning on a sale's piece can't stand in for
                    // it.
                    if (receipt.saleID == candidate.id) sale = &candidate;
                }
                EXPECT_TRUE(
                    booked.origins.contains(receipt.id) || (sale && booked.pieces.contains(sale->piece())))
                    << "seed " << seed << " receipt " << receipt.amountCents;
            }
            for (const Purchase& purchase : input.purchases) {
                // These purchases may leave no entry: those of zero, those unpaid in cash
                // accounting, and unpaid VAT payments on either basis, as such a payment has no
                // supplier invoice to book.
                if (purchase.amountCents == 0
                    || (purchase.isUnpaid
                        && (basis == AccountingBasis::cash
                            || purchase.category == ExpenseCategory::vatPayment)))
                    continue;
                EXPECT_TRUE(booked.origins.contains(purchase.id)) << "seed " << seed;
            }
            if (basis == AccountingBasis::cash) continue;
            for (const Sale& sale : input.sales) {
                const auto value = values.constFind(sale.id);
                // The vat part is compared with itself, so this equality tests the other two parts
                // alone and the VAT is tested through its total. A sale missing from values does
                // not skip the check: it has to be booked or warned about.
                if (value != values.cend() && value->euros == Parts{0, 0, value->euros.vat}
                    && value->euros.vatTotal() == 0)
                    continue; // nothing to book
                EXPECT_TRUE(booked.origins.contains(sale.id) || booked.pieces.contains(sale.piece()))
                    << "seed " << seed << ' ' << qPrintable(sale.piece());
            }
        }
    }
}

TEST(BooksRun, AmountsTooLargeForTheBooksAreWarnedAboutNotBooked)
{
    // 2^62 still fits a qint64, but adding it to itself gives 2^63, one more than the type can
    // hold.
    constexpr qint64 huge = qint64(1) << 62;
    Input input = companyInput();
    const Sale absurd = invoice(QStringLiteral("F-2026-0001"), day(2026, 3, 1),
        {documentLine(std::numeric_limits<qint64>::max() / 2, 2000, 3000)});
    const Sale fine = invoice(QStringLiteral("F-2026-0002"), day(2026, 3, 2), {documentLine(10000)});
    input.sales = {absurd, fine};
    Receipt loose = receipt(day(2026, 3, 3), huge);
    loose.reference = QStringLiteral("VIR 9");
    input.receipts = {loose, receipt(day(2026, 3, 4), huge, fine.id)};
    Purchase bought = purchase(day(2026, 3, 5), huge, 0);
    bought.reference = QStringLiteral("FA-1");
    input.purchases = {bought};

    for (AccountingBasis basis : {AccountingBasis::accrual, AccountingBasis::cash}) {
        const Result result = Builder(input, basis, paris).run(calendarYear(2026));
        QStringList pieces;
        for (const Warning& warning : result.warnings) {
            // Other kinds of warning may appear beside these, so the comparison keeps to the one
            // under test.
            if (warning.kind == Warning::amountsOutOfRange) pieces.append(warning.piece);
        }
        // The order counts: sale, receipts, purchase. Cash accounting does not post the invoice
        // itself, so its warning is missing there, while a receipt linked to a sale is named after
        // that sale.
        const QStringList expected = basis == AccountingBasis::accrual
            ? QStringList{"Facture F-2026-0001", "Encaissement VIR 9", "Encaissement de Facture F-2026-0002",
                "Dépense FA-1"}
            : QStringList{"Encaissement VIR 9", "Encaissement de Facture F-2026-0002", "Dépense FA-1"};
        EXPECT_EQ(pieces, expected) << int(basis);
        for (const Entry& entry : result.entries) {
            EXPECT_EQ(debitTotal(entry), creditTotal(entry));
            // A purchase and its payment share the purchase's id, so this rules out both entries.
            EXPECT_NE(entry.origin.id, bought.id);
            EXPECT_NE(entry.origin.id, absurd.id);
        }
    }
    EXPECT_EQ(Warning(Warning::amountsOutOfRange, QStringLiteral("Dépense FA-1")).text(),
        QStringLiteral("Dépense FA-1 : montants trop grands pour être calculés, pièce non comptabilisée."));
}
