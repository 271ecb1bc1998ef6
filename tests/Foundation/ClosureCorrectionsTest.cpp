/*
 * Checks how a negative entry is paired with the purchase it cancels, and the French texts that go
 * with such an entry. Piece::fromExpense prepares supplier, reference, date and amount for
 * comparison, and matchReversals then pairs the pieces of a list. Supplier keys and made-up
 * references are tested on their own first, as the pairing rests on both. Dates are days of the
 * Paris calendar.
 */
#include "Foundation/ClosureCorrections.h"

#include "Foundation/AppLanguage.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace tavolin;
using namespace tavolin::ClosureCorrections;

namespace {

const Calendar paris = Calendar::inZone("Europe/Paris");

// Noon by default, far from midnight, so the instant stays on the day it was given.
Instant at(int year, int month, int day, int hour = 12)
{
    return Instant::fromDateTime(QDateTime(QDate(year, month, day), QTime(hour, 0), paris.timeZone));
}

Piece piece(const char* id, const char* supplier, const char* reference, qint64 amount, Instant date,
    Instant recordedAt)
{
    return Piece::fromExpense(QUuid::fromString(QString::fromLatin1(id)), QString::fromUtf8(supplier),
        QString::fromUtf8(reference), date, amount, recordedAt, paris);
}

} // namespace

TEST(ReverseEntries, SupplierKeysIgnoreCaseAccentsWidthAndSpacing)
{
    // Runs of spaces, tabs and line breaks become one space and the ends are trimmed, so a line
    // break inside a word splits it: "Méca\nnique" gives "meca nique". Full-width letters become
    // plain ones.
    EXPECT_EQ(
        supplierKey(QStringLiteral("  Électricité   de France ")), QStringLiteral("electricite de france"));
    EXPECT_EQ(supplierKey(QStringLiteral("ＡＢＣ\tMéca\nnique")), QStringLiteral("abc meca nique"));
    EXPECT_EQ(supplierKey(QString()), QString());
}

TEST(ReverseEntries, MadeUpReferenceFromDateAndId)
{
    const QUuid id = QUuid::fromString(QStringLiteral("3f2a9c1b-0000-4000-8000-000000000000"));
    // A reference of blanks counts as missing. The made-up one joins D, the day as 20240305 and
    // the first four digits of the id in capitals, 3F2A.
    EXPECT_EQ(pieceRef(QStringLiteral(" \n "), at(2024, 3, 5), id, paris), QStringLiteral("D20240305-3F2A"));
    EXPECT_EQ(pieceRef(QString(), at(2024, 3, 5), id, paris), QStringLiteral("D20240305-3F2A"));
    EXPECT_EQ(
        pieceRef(QStringLiteral(" F2024-118\n"), at(2024, 3, 5), id, paris), QStringLiteral("F2024-118"));
}

TEST(ReverseEntries, EachReversalCancelsTheEarliestMatchingPurchase)
{
    // Listed first but with the greater id, so the result cannot come from the order of the list.
    const char* first = "{00000000-0000-4000-8000-00000000000b}";
    const char* second = "{00000000-0000-4000-8000-00000000000a}";
    // The two purchases differ by their id alone. The reversals of 1 and 2 February 2025 take one
    // each, whatever their case and spacing; -49999 is not the exact opposite of 50000 and stays
    // unmatched.
    const QList<Piece> pieces{
        piece(first, "Loyer SCI", "R1", 50000, at(2024, 3, 1), at(2024, 3, 2)),
        piece(second, "Loyer SCI", "R1", 50000, at(2024, 3, 1), at(2024, 3, 2)),
        piece("{00000000-0000-4000-8000-0000000000c1}", " loyer  sci", "R1 ", -50000, at(2025, 2, 1),
            at(2025, 2, 1)),
        piece("{00000000-0000-4000-8000-0000000000c2}", "LOYER SCI", "R1", -50000, at(2025, 2, 2),
            at(2025, 2, 2)),
        piece("{00000000-0000-4000-8000-0000000000c3}", "Loyer SCI", "R1", -49999, at(2025, 2, 3),
            at(2025, 2, 3)),
    };
    const auto matches = matchReversals(pieces);
    // The result is keyed by the id of the purchase and holds its reversal, so a purchase appears
    // once at most.
    ASSERT_EQ(matches.size(), 2);
    // Same date and recording: the smaller id text goes first.
    EXPECT_EQ(matches.value(QUuid::fromString(QString::fromLatin1(second))).id,
        QUuid::fromString(QStringLiteral("{00000000-0000-4000-8000-0000000000c1}")));
    EXPECT_EQ(matches.value(QUuid::fromString(QString::fromLatin1(first))).id,
        QUuid::fromString(QStringLiteral("{00000000-0000-4000-8000-0000000000c2}")));

    // The purchase dated 1 April wins although it was recorded last, on 1 June: the date counts
    // before the recording. A zero amount cancels nothing, and the smallest qint64 has no positive
    // opposite, so neither may add a match.
    const QList<Piece> earlierDate{
        piece("{00000000-0000-4000-8000-000000000001}", "A", "X", 100, at(2024, 5, 1), at(2024, 5, 1)),
        piece("{00000000-0000-4000-8000-000000000002}", "A", "X", 100, at(2024, 4, 1), at(2024, 6, 1)),
        piece("{00000000-0000-4000-8000-000000000003}", "A", "X", -100, at(2025, 1, 1), at(2025, 1, 1)),
        piece("{00000000-0000-4000-8000-000000000004}", "A", "X", 0, at(2025, 1, 1), at(2025, 1, 1)),
        piece("{00000000-0000-4000-8000-000000000005}", "A", "X", std::numeric_limits<qint64>::min(),
            at(2025, 1, 1), {}),
    };
    const auto byDate = matchReversals(earlierDate);
    ASSERT_EQ(byDate.size(), 1);
    EXPECT_TRUE(byDate.contains(QUuid::fromString(QStringLiteral("{00000000-0000-4000-8000-000000000002}"))));
}

TEST(ReverseEntries, AnExpenseWithoutReferenceMatchesItsReversal)
{
    const QUuid id = QUuid::createUuid();
    const Piece purchase
        = Piece::fromExpense(id, "Papeterie", "", at(2024, 3, 5), 4590, at(2024, 3, 5), paris);
    // The reversal carries the purchase's made-up reference as its text. Left empty, it would get
    // another one from its own date and id, and the two would not meet.
    const Piece reversal = Piece::fromExpense(
        QUuid::createUuid(), "Papeterie", purchase.pieceRef, at(2025, 2, 1), -4590, at(2025, 2, 1), paris);
    EXPECT_EQ(matchReversals({purchase, reversal}).value(id), reversal);
}

TEST(ReverseEntries, LabelAndNote)
{
    AppLanguage::Override english(AppLanguage::english); // the texts stay French
    // The label is trimmed, and the second argument stands in when nothing is left of it.
    EXPECT_EQ(cancellationLabel(QStringLiteral("  Loyer \n"), QStringLiteral("Recette")),
        QStringLiteral("Annulation : Loyer"));
    EXPECT_EQ(cancellationLabel(QStringLiteral(" \t"), QStringLiteral("Recette")),
        QStringLiteral("Annulation : Recette"));

    // Amounts are in cents, so 4590 reads 45,90, and a no-break space comes before the euro sign;
    // it is spelled by its code because it looks like a plain space.
    const QString euro = QStringLiteral("45,90") + QChar(0x00A0) + u"€";
    // The note quotes the day the closure was made, 10 January 2025, not the last day it covers.
    const PeriodClosure closure{paris.startOfDay(QDate(2024, 12, 31)), at(2025, 1, 10)};
    EXPECT_EQ(reverseEntryNote(QStringLiteral("la dépense F2024-118"), at(2024, 3, 5),
                  QStringLiteral("Papeterie Dupont"), 4590, closure, paris),
        QStringLiteral("Écriture inverse de la dépense F2024-118 du 05/03/2024 (Papeterie Dupont, ") + euro
            + QStringLiteral("), période close le 10/01/2025."));
    // A blank supplier and an absent closure both drop out together with their comma.
    EXPECT_EQ(reverseEntryNote(QStringLiteral("l'encaissement"), at(2024, 3, 5), QStringLiteral("  "), 4590,
                  std::nullopt, paris),
        QStringLiteral("Écriture inverse de l'encaissement du 05/03/2024 (") + euro + QStringLiteral(")."));
}
