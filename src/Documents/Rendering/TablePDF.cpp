/*
 * Prints a report table as a PDF of landscape pages. render() splits the rows with pages(), then
 * hands drawPdf() a callback that draws one page at a time with drawPage(). Each page is painted
 * from top to bottom, with a running y that grows by the height each block took, except for the
 * footer, which is placed from the bottom edge. Header, body and totals all go through cellRow(),
 * so their columns line up.
 */
#include "Documents/Rendering/TablePDF.h"

#include "Documents/Rendering/DocumentPageView.h"
#include "Documents/Rendering/PdfOutput.h"
#include "Documents/Rendering/PrintLayout.h"

#include <QPainter>

namespace tavolin::TablePDF {

using namespace PrintLayout;

namespace {

// A4 landscape in points, 72 to the inch: 297 mm / 25.4 * 72 = 841.89. The printable width that
// column fractions apply to is 841.89 - 2 * 36 = 769.89.
constexpr qreal pageWidth = 841.89;
constexpr qreal pageHeight = 595.28;
constexpr qreal margin = 36;
constexpr qreal printableWidth = pageWidth - 2 * margin;
constexpr qreal cellInset = 5;
constexpr qreal rowInset = 3.5;

QColor primaryText()
{
    return Qt::black;
}

// Builds one line of the table from the columns rather than from the texts, so a row with too few
// texts gets empty cells and surplus texts are not printed.
NodePtr cellRow(
    const ReportTable& table, const QStringList& texts, const QFont& face, std::optional<QColor> color)
{
    Nodes cells;
    for (qsizetype i = 0; i < table.columns.size(); ++i) {
        const ReportTable::Column& column = table.columns[i];
        TextStyle style;
        style.font = face;
        style.color = color;
        style.elided = true;
        style.alignment = column.alignRight ? HAlign::trailing : HAlign::leading;
        const QString content = i < texts.size() ? texts[i] : QString();
        // The insets lie inside the column's width, so they do not shift the next column: a
        // fraction of 0.25 takes 192.47 points, of which 182.47 are left for the text. Fractions
        // that add up to 1 fill the printable width.
        cells.push_back(fixedWidth(padded(stretched(text(content, style), style.alignment), cellInset,
                                       rowInset, cellInset, rowInset),
            column.width * printableWidth));
    }
    return hstack(std::move(cells), 0, VAlign::top);
}

void drawPage(QPainter& painter, const ReportTable& table, const QList<QStringList>& rows,
    const QString& companyName, int pageIndex, int pageCount, const QDate& printedOn)
{
    const QColor accent = color(NamedColor::indigo);
    const QColor muted = PageColors::muted();
    painter.fillRect(QRectF(0, 0, pageWidth, pageHeight), Qt::white);
    painter.setPen(PageColors::ink());

    const NodePtr titleBlock = hstack({vstack({text(table.title, font(16, Weight::bold), accent),
                                                  text(table.subtitle, font(9.5, Weight::regular), muted)},
                                           2),
                                          spacer(), text(companyName, font(10, Weight::semibold))},
        8, VAlign::firstBaseline);
    // drawAt() gives back the height it used, so a taller title block pushes the table down; 12
    // points separate the two.
    qreal y = margin + drawAt(*titleBlock, painter, QPointF(margin, margin), printableWidth) + 12;

    const NodePtr band = decorated(cellRow(
                                       table,
                                       [&] {
                                           QStringList titles;
                                           for (const ReportTable::Column& column : table.columns)
                                               titles.append(column.title);
                                           return titles;
                                       }(),
                                       font(8.5, Weight::bold), Qt::white),
        [accent](QPainter& p, const QRectF& r) { p.fillRect(r, accent); });
    y += drawAt(*band, painter, QPointF(margin, y), printableWidth);

    const QFont body = font(8.8, Weight::regular);
    for (qsizetype i = 0; i < rows.size(); ++i) {
        // Counted within the page, so the first row of each page is unshaded whatever its place in
        // the table.
        const bool shaded = i % 2 == 1;
        const NodePtr row = decorated(
            cellRow(table, rows[i], body, primaryText()), [shaded, accent](QPainter& p, const QRectF& r) {
                if (shaded) p.fillRect(r, withOpacity(accent, 0.04));
            });
        y += drawAt(*row, painter, QPointF(margin, y), printableWidth);
    }
    // pageIndex starts at 0, hence the + 1 to recognise the last page.
    if (table.totals && pageIndex + 1 == pageCount) {
        const NodePtr totals
            = decorated(cellRow(table, *table.totals, font(8.8, Weight::bold), primaryText()), {},
                [accent](QPainter& p, const QRectF& r) {
                    p.fillRect(QRectF(r.left(), r.top(), r.width(), 1), accent);
                });
        drawAt(*totals, painter, QPointF(margin, y), printableWidth);
    }

    const QFont small = font(7.5, Weight::regular);
    const NodePtr footer = hstack(
        {text(QStringLiteral("Édité le ") + printedOn.toString(QStringLiteral("dd/MM/yyyy")), small, muted),
            spacer(), text(QStringLiteral("Page %1 / %2").arg(pageIndex + 1).arg(pageCount), small, muted)},
        8);
    // Measured first, so that its bottom edge rests on the margin however tall it is. It does not
    // depend on y.
    drawAt(*footer, painter, QPointF(margin, pageHeight - margin - footer->height(printableWidth)),
        printableWidth);
}

} // namespace

QList<QList<QStringList>> pages(const QList<QStringList>& rows)
{
    QList<QList<QStringList>> result;
    // The lower bound of 1 lets the loop run once for an empty table, which gives one page without
    // rows. With 45 rows, start takes 0, 20 and 40, for pages of 20, 20 and 5; exactly 20 rows
    // give a single page.
    for (qsizetype start = 0; start < std::max<qsizetype>(rows.size(), 1); start += rowsPerPage)
        result.append(rows.mid(start, rowsPerPage));
    return result;
}

std::expected<QByteArray, RenderError> render(
    const ReportTable& table, const QString& companyName, const QDate& printedOn)
{
    const QList<QList<QStringList>> split = pages(table.rows);
    const int pageCount = int(split.size());
    PdfInformation information;
    information.entries = {{QStringLiteral("Title"), table.title}};
    return drawPdf(
        QSizeF(pageWidth, pageHeight), pageCount,
        [&](QPainter& painter, int page) {
            // The page number counts from 0 and indexes split directly, so pageCount must stay the
            // size of split.
            drawPage(painter, table, split[page], companyName, page, pageCount, printedOn);
        },
        information);
}

} // namespace tavolin::TablePDF
