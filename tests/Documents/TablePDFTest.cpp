/*
 * Checks how a report table becomes a PDF: how its rows are split into pages, and what the
 * finished file says when external tools read it back. A builder makes tables of a chosen length,
 * which go either to the page split alone or through the whole rendering. The rendered bytes are
 * then turned into text page by page, so that order, totals and cut cells can be compared as
 * strings. Each rendering is asserted before its bytes are dereferenced.
 */
#include "Documents/Rendering/TablePDF.h"

#include "PdfInspection.h"
#include "TestSupport.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace tavolin;
using namespace tavolin::testing;

namespace {

// The five column widths are shares of one whole: 0.11 + 0.30 + 0.25 + 0.14 + 0.20 = 1. Only the
// amount column carries true as its last value.
ReportTable receipts(int rowCount, bool withTotals = true)
{
    ReportTable table;
    table.title = QStringLiteral("Livre des recettes 2026");
    table.subtitle = QStringLiteral("Du 01/01/2026 au 31/12/2026");
    table.columns = {{QStringLiteral("Date"), 0.11, false}, {QStringLiteral("Client"), 0.30, false},
        {QStringLiteral("Nature"), 0.25, false}, {QStringLiteral("Mode"), 0.14, false},
        {QStringLiteral("Montant"), 0.20, true}};
    // Days wrap after 28 to stay valid January dates, while clients count on from 1: row 40 reads
    // 13/01/2026 and "Client n° 41".
    for (int i = 0; i < rowCount; ++i)
        table.rows.append({QStringLiteral("%1/01/2026").arg(i % 28 + 1, 2, 10, QChar(u'0')),
            QStringLiteral("Client n° %1").arg(i + 1), QStringLiteral("Prestation"),
            QStringLiteral("Virement"), QStringLiteral("%1,00 €").arg(100 + i)});
    // The total is a fixed text, right for 45 rows: amounts 100 to 144 add up to 5490. Other row
    // counts carry the same text.
    if (withTotals)
        table.totals = QStringList{
            QStringLiteral("Total"), QString(), QString(), QString(), QStringLiteral("5 490,00 €")};
    return table;
}

QStringList pageTexts(const QByteArray& pdf)
{
    // Pages are told apart by form feeds. Empty parts are dropped, so a feed after the last page
    // adds no page, but a page without text would not be counted either.
    return pdfText(pdf).split(u'\f', Qt::SkipEmptyParts);
}

} // namespace

TEST(TablePDF, PagesHoldTwentyRows)
{
    // No rows still make one page, itself empty, so there is a page to carry the headings.
    EXPECT_EQ(TablePDF::pages({}).size(), 1);
    EXPECT_TRUE(TablePDF::pages({}).first().isEmpty());
    EXPECT_EQ(TablePDF::pages(receipts(20).rows).size(), 1);
    const auto split = TablePDF::pages(receipts(45).rows);
    ASSERT_EQ(split.size(), 3);
    EXPECT_EQ(split[0].size(), 20);
    EXPECT_EQ(split[1].size(), 20);
    EXPECT_EQ(split[2].size(), 5);
    // Index 40 opens the third page after two pages of 20, which shows that no row is lost or
    // repeated at a break.
    EXPECT_EQ(split[2].first().at(1), QStringLiteral("Client n° 41"));
}

TEST(TablePDF, FortyFiveRowsMakeThreeLandscapePagesWithTotalsOnTheLast)
{
    const auto pdf
        = TablePDF::render(receipts(45), QStringLiteral("Atelier Lumen SASU"), QDate(2026, 12, 15));
    ASSERT_TRUE(pdf);
    EXPECT_EQ(qpdfCheck(*pdf).exitCode, 0);
    const QString info = pdfInfo(*pdf);
    EXPECT_TRUE(info.contains(QStringLiteral("Pages:           3")));
    // A4 lying down, in points: 297 mm is 841.89 and 210 mm is 595.28.
    EXPECT_TRUE(info.contains(QStringLiteral("841.89 x 595.28 pts")));
    EXPECT_TRUE(info.contains(QStringLiteral("Title:           Livre des recettes 2026")));
    EXPECT_FALSE(info.contains(QStringLiteral("Creator")));
    EXPECT_FALSE(info.contains(QStringLiteral("Author")));
    EXPECT_FALSE(info.contains(QStringLiteral("Producer")));

    const QStringList pages = pageTexts(*pdf);
    ASSERT_EQ(pages.size(), 3);
    for (int i = 0; i < 3; ++i) {
        // An empty result means the texts were found in this order. On the third page, i = 2 asks
        // for "Client n° 41" and "Page 3 / 3".
        EXPECT_EQ(firstOutOfOrder(pages[i],
                      {QStringLiteral("Livre des recettes 2026"),
                          QStringLiteral("Du 01/01/2026 au 31/12/2026"), QStringLiteral("Atelier Lumen SASU"),
                          QStringLiteral("Date"), QStringLiteral("Client n° %1").arg(i * 20 + 1),
                          QStringLiteral("Édité le 15/12/2026"), QStringLiteral("Page %1 / 3").arg(i + 1)}),
            QString())
            << pages[i].toStdString();
        // Row amounts stop at 144,00 €, so this text can come from the totals line alone.
        EXPECT_EQ(pages[i].contains(QStringLiteral("5 490,00 €")), i == 2);
    }
    EXPECT_FALSE(pages[2].contains(QStringLiteral("Client n° 46")));
}

TEST(TablePDF, EmptyTableAndMissingTotals)
{
    const auto empty = TablePDF::render(receipts(0), QStringLiteral("Lumen"), QDate(2026, 12, 15));
    ASSERT_TRUE(empty);
    const QStringList pages = pageTexts(*empty);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_EQ(firstOutOfOrder(pages[0],
                  {QStringLiteral("Montant"), QStringLiteral("Total"), QStringLiteral("Page 1 / 1")}),
        QString());

    const auto withoutTotals
        = TablePDF::render(receipts(3, false), QStringLiteral("Lumen"), QDate(2026, 12, 15));
    ASSERT_TRUE(withoutTotals);
    // Neither the title, the headings nor the rows contain "Total", so finding it would mean a
    // totals line was drawn.
    EXPECT_FALSE(pdfText(*withoutTotals).contains(QStringLiteral("Total")));
}

TEST(TablePDF, CellsShowOneLineOfTheirOwnColumnOnly)
{
    ReportTable table = receipts(0, false);
    // The first row has six cells for five columns and the second has just one: the surplus cell
    // must vanish and the short row must still be drawn.
    table.rows = {{QStringLiteral("01/01/2026"), QString(200, u'w'), QStringLiteral("Prestation"),
                      QStringLiteral("Virement"), QStringLiteral("100,00 €"), QStringLiteral("En trop")},
        {QStringLiteral("02/01/2026")}};
    const auto pdf = TablePDF::render(table, QStringLiteral("Lumen"), QDate(2026, 12, 15));
    ASSERT_TRUE(pdf);
    const QString text = pdfText(*pdf);
    EXPECT_FALSE(text.contains(QStringLiteral("En trop")));
    EXPECT_TRUE(text.contains(QStringLiteral("…")));
    EXPECT_FALSE(text.contains(QString(200, u'w')));
    EXPECT_TRUE(text.contains(QStringLiteral("02/01/2026")));

    // With the variable unset or empty nothing is written; otherwise the 45-row table is left in
    // that folder to be looked at.
    const QString folder = qEnvironmentVariable("TAVOLIN_RENDER_OUT");
    if (!folder.isEmpty()) {
        QFile file(folder + QStringLiteral("/table.pdf"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(
            *TablePDF::render(receipts(45), QStringLiteral("Atelier Lumen SASU"), QDate(2026, 12, 15)));
    }
}
