#include "Documents/Rendering/DocumentPDF.h"
#include "PrintSamples.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace tavolin;
using namespace tavolin::DocumentPDF;

namespace {

DocumentLine weighted(const QString& details, qint64 discountBP = 0)
{
    return samples::line(
        QStringLiteral("Ligne"), 1000, 100, 2000, QStringLiteral("jour"), details, discountBP);
}

QList<DocumentLine> plainLines(int count)
{
    return QList<DocumentLine>(count, weighted({}));
}

} // namespace

TEST(Pagination, LineWeightCountsDetailsLinesLengthAndDiscount)
{
    const struct {
        QString details;
        qint64 discountBP;
        double weight;
    } cases[] = {
        {{}, 0, 1.0},
        {{}, 1050, 1.5},
        {QStringLiteral("Une ligne"), 0, 1.5},
        {QStringLiteral("mot\n\nautre"), 0, 2.0},
        {QString(180, u'x'), 0, 2.5},
        {QString(180, u'x'), 500, 3.0},
        {QString(89, u'x'), 0, 1.5},
        {QString(90, u'x'), 0, 2.0},
        {QString(400, u'x') + QStringLiteral("\na\nb"), 500, 3.0},
        {QStringLiteral("\n\n"), 0, 1.0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(lineWeight(weighted(c.details, c.discountBP)), c.weight) << c.details.size();
}

TEST(Pagination, FirstPageCapacityIsAtMostSeventeenInHalfRows)
{
    EXPECT_DOUBLE_EQ(firstPageCapacity(100, 20), 17);
    // (841.89 − (30 + 500 + 66)) ÷ 26 = 9.457 → 9.0
    EXPECT_DOUBLE_EQ(firstPageCapacity(500, 30), 9.0);
    // (841.89 − (30 + 487 + 66)) ÷ 26 = 9.957 → 9.5
    EXPECT_DOUBLE_EQ(firstPageCapacity(487, 30), 9.5);
    EXPECT_LT(firstPageCapacity(800, 30), 0);
}

TEST(Pagination, LowerPartTakesAtLeastSixRowsInTenths)
{
    EXPECT_DOUBLE_EQ(totalsRowCount(52), 6);
    EXPECT_DOUBLE_EQ(totalsRowCount(200), 7.7); // 7.69 rounded up to the tenth
    EXPECT_DOUBLE_EQ(totalsRowCount(260), 10);
}

TEST(Pagination, PagesFollowCapacitiesAndTheLowerPart)
{
    using Pages = QList<QList<int>>;
    // No lines: the lower part fits on page 1, or goes alone to page 2.
    EXPECT_EQ(paginate({}, 17, 6), (Pages{{}}));
    EXPECT_EQ(paginate({}, 4, 6), (Pages{{}, {}}));
    // A line heavier than what is left starts page 2 when page 1 already holds one.
    EXPECT_EQ(paginate({weighted({}), weighted(QString(180, u'x'), 500)}, 3, 6), (Pages{{0}, {1}}));
    // A line heavier than a whole empty page stays alone on it.
    EXPECT_EQ(paginate({weighted(QString(180, u'x'), 500)}, 2, 6), (Pages{{0}, {}}));
    // 17 + 24 lines: page 2 is 24 rows full, the 6 rows of totals need a third page.
    const Pages pages = paginate(plainLines(41), 17, 6);
    ASSERT_EQ(pages.size(), 3);
    EXPECT_EQ(pages[0].size(), 17);
    EXPECT_EQ(pages[1].size(), 24);
    EXPECT_TRUE(pages[2].isEmpty());
    // With 20 rows on page 2 the totals fit under them.
    EXPECT_EQ(paginate(plainLines(37), 17, 6).size(), 2);
    // Measured at 2 rows, the lower part still reserves 6.
    EXPECT_EQ(paginate(plainLines(41), 17, totalsRowCount(52)).size(), 3);
}

TEST(Pagination, RenderedPagesKeepToTheCapacities)
{
    const PrintModel model = samples::longInvoice(200);
    const double first = firstPageCapacity(model);
    EXPECT_LE(first, 17);
    EXPECT_GT(first, 10);
    EXPECT_DOUBLE_EQ(first * 2, std::floor(first * 2));
    EXPECT_GE(totalsRowCount(model), 6);
    const QList<QList<int>> pages = paginate(model.lines, first, totalsRowCount(model));
    int next = 0;
    for (qsizetype p = 0; p < pages.size(); ++p) {
        double rows = 0;
        for (int index : pages[p]) {
            EXPECT_EQ(index, next++);
            rows += lineWeight(model.lines[index]);
        }
        EXPECT_LE(rows, p == 0 ? first : 26);
    }
    EXPECT_EQ(next, 200);
}

// The lower part goes on from page to page: a piece that does not fit opens the next page, a gap never
// opens one, and a piece taller than a page stands alone rather than being lost.
TEST(Pagination, LowerPartPiecesFlowOverPages)
{
    const struct {
        const char* name;
        QList<double> heights;
        QList<bool> gaps;
        QList<QList<int>> pages;
    } cases[] = {
        {"all fit", {14, 90, 16, 10}, {true, false, true, false}, {{0, 1, 2, 3}}},
        {"the rest on the next page", {14, 100, 16, 20, 5, 20}, {true, false, true, false, true, false},
            {{0, 1, 2}, {3, 4, 5}}},
        {"a gap never opens a page", {14, 100, 16, 20, 5, 20}, {true, false, true, false, true, false}, {}},
        {"taller than a page, alone", {14, 900, 16, 20}, {true, false, true, false}, {{0}, {1}, {3}}},
        {"long text line by line", QList<double>(30, 12.0), QList<bool>(30, false), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QList<QList<int>> pages = flowPieces(c.heights, c.gaps, 130, 200);
        if (!c.pages.isEmpty()) {
            EXPECT_EQ(pages, c.pages);
        }
        // Each page holds what fits in its room, unless it holds one piece alone.
        QList<int> placed;
        for (qsizetype page = 0; page < pages.size(); ++page) {
            double used = 0;
            for (int index : pages[page]) {
                used += c.heights[index];
                placed.append(index);
            }
            if (pages[page].size() > 1) {
                EXPECT_LE(used, page == 0 ? 130 : 200);
            }
            if (page > 0 && !pages[page].isEmpty()) {
                EXPECT_FALSE(c.gaps[pages[page].first()]);
            }
        }
        for (qsizetype i = 0; i < c.heights.size(); ++i)
            EXPECT_TRUE(placed.contains(int(i)) || c.gaps[i]) << i;
    }
}
