/*
 * Checks how a recurring invoice finds its next date and describes itself in a list, and how the
 * share of a deposit is kept within its limits. Expected texts are French, so the tests that read
 * them first override the application language for their own scope.
 */
#include "Documents/Detail/RecurringEntry.h"

#include "Foundation/AppLanguage.h"
#include "Model/Client.h"
#include "Model/RecurringInvoice.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace tavolin;

namespace {

// The minutes are fixed at 30, so a lost time of day shows up in the comparison.
Instant at(int year, int month, int dayOfMonth, int hour = 9)
{
    return Instant::fromDateTime(QDateTime(QDate(year, month, dayOfMonth), QTime(hour, 30)));
}

} // namespace

TEST(RecurringEntry, TheNextDateMovesByWholeMonthsAndStopsAtTheMonthsEnd)
{
    // A day the target month lacks becomes its last day: 31 January plus one month is 28 February
    // in 2026 and 29 February in the leap year 2028. Plus twelve months it stays the 31st.
    const struct {
        Instant issued;
        int months;
        Instant expected;
    } cases[]{
        {at(2026, 1, 31), 1, at(2026, 2, 28)},
        {at(2028, 1, 31), 1, at(2028, 2, 29)},
        {at(2026, 1, 31), 3, at(2026, 4, 30)},
        {at(2026, 1, 31), 12, at(2027, 1, 31)},
        // Across the change to summer time the time of day stays.
        {at(2026, 3, 15, 23), 1, at(2026, 4, 15, 23)},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.issued.toDateTime().toString(Qt::ISODate).toStdString() + " +"
            + std::to_string(test.months));
        EXPECT_EQ(RecurringEntry::nextDate(test.issued, test.months), test.expected);
    }
}

TEST(RecurringEntry, IntervalsAndRowsReadAsTheUserExpects)
{
    AppLanguage::Override french(AppLanguage::french);
    QList<int> months;
    QStringList labels;
    for (const auto& interval : RecurringEntry::intervals()) {
        months.append(interval.months);
        labels.append(interval.label);
    }
    EXPECT_EQ(months, (QList<int>{1, 3, 6, 12}));
    EXPECT_EQ(labels, (QStringList{"Mensuelle", "Trimestrielle", "Semestrielle", "Annuelle"}));
    // Only an interval from the list above has a name of its own; other counts, even 0, are
    // spelled out in months.
    const QList<std::pair<qint64, QString>> texts{{12, QStringLiteral("Annuelle")},
        {2, QStringLiteral("tous les 2 mois")}, {0, QStringLiteral("tous les 0 mois")},
        {24, QStringLiteral("tous les 24 mois")}};
    for (const auto& [interval, text] : texts)
        EXPECT_EQ(RecurringEntry::intervalText(interval), text);

    RecurringInvoice untitled(QString(), 2, at(2026, 3, 5));
    EXPECT_EQ(RecurringEntry::rowTitle(untitled), QStringLiteral("Sans objet"));
    EXPECT_EQ(RecurringEntry::rowDetail(untitled),
        QStringLiteral("Sans client · tous les 2 mois · prochaine le 05/03/2026"));
    // Declared before the invoice that points to it, so it is destroyed after it.
    Client client(QStringLiteral("Atelier Nord"));
    RecurringInvoice named(QStringLiteral("Hébergement"), 3, at(2026, 3, 5));
    named.setClient(&client);
    EXPECT_EQ(RecurringEntry::rowTitle(named), QStringLiteral("Hébergement"));
    EXPECT_EQ(RecurringEntry::rowDetail(named),
        QStringLiteral("Atelier Nord · Trimestrielle · prochaine le 05/03/2026"));
    EXPECT_EQ(RecurringEntry::countText(0), QStringLiteral("0 modèle(s)"));
}

TEST(DepositShare, StaysWithinOneAndNinetyNinePercent)
{
    AppLanguage::Override french(AppLanguage::french);
    DepositShare share;
    // A new share is 30 %, held here in hundredths of a percent: 30 × 100 = 3000.
    EXPECT_EQ(share.shareBP(), 3000);
    // At either limit a further step changes nothing.
    share.setPercent(1);
    share.stepDown();
    EXPECT_EQ(share.percent(), 1);
    share.setPercent(99);
    share.stepUp();
    EXPECT_EQ(share.shareBP(), 9900);
    // A value out of range is brought to the nearest limit, not refused: 150 becomes 99.
    share.setPercent(150);
    EXPECT_EQ(share.percent(), 99);
    share.setPercent(21);
    EXPECT_EQ(share.stepperText(), QStringLiteral("Autre montant : 21\u00a0%"));
}
