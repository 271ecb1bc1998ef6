// The lines table of a page, its header band and the continuation line of later pages.
#include "Documents/Rendering/DocumentPageView.h"
#include "Documents/Rendering/PrintedTexts.h"
#include "Foundation/Localization.h"

#include <QPainter>
#include <numeric>

namespace tavolin {

using namespace PrintLayout;

namespace {

constexpr qreal columnSpacing = 8;
// Starting widths of the figure columns, in points. figureColumnWidths() widens them to fit the
// document's figures, and they go below these values only when all the figure columns are scaled
// down together.
constexpr qreal quantityWidth = 62;
constexpr qreal unitPriceWidth = 76;
constexpr qreal vatRateWidth = 40;
constexpr qreal amountWidth = 80;
constexpr qreal cellInsetX = 10;
constexpr qreal cellInsetY = 7;
// The designation keeps at least this much when the figure columns widen.
constexpr qreal minimumDesignationWidth = 150;

} // namespace

// Lays out one table row, for the header band as well as for the lines, so that both share the
// same column edges. The designation stretches over what the fixed columns leave. The widths are
// indexed without a bounds check, so `numbers` must hold no more entries than figureColumnWidths()
// returns, and in the same order.
PrintLayout::NodePtr DocumentPageView::cells(Nodes designation, Nodes numbers) const
{
    // `numbers`: quantity, unit price, VAT rate (with VAT only), amount.
    const std::vector<qreal>& widths = figureColumnWidths();
    Nodes row{stretched(vstack(std::move(designation), 2))};
    for (std::size_t i = 0; i < numbers.size(); ++i)
        row.push_back(fixedWidth(std::move(numbers[i]), widths[i], HAlign::trailing));
    return padded(
        hstack(std::move(row), columnSpacing, VAlign::top), cellInsetX, cellInsetY, cellInsetX, cellInsetY);
}

const std::vector<qreal>& DocumentPageView::figureColumnWidths() const
{
    // The reference points into the parts shared by the document's pages, so filling it here
    // serves them too. The list computed below has at least three entries, so an empty one can
    // only mean that nothing was computed yet.
    std::vector<qreal>& kept = m_shared->figureColumnWidths;
    if (!kept.empty()) return kept;
    // Every page of a document, and the measuring ones, ask for the same widths: the last document's
    // are kept rather than measured again for each.
    struct Measured {
        QList<DocumentLine> lines;
        QString currency;
        AppLanguage language;
        bool vatEnabled = false;
        bool serif = false;
        std::vector<qreal> widths;
    };
    // One document is remembered per thread, so no lock is needed. The comparison has to cover
    // whatever the figures' text and font depend on: a new input left out of it would give one
    // document the widths of another.
    thread_local std::optional<Measured> last;
    if (last && last->lines == m_model.lines && last->currency == m_model.currency
        && last->language == m_model.language && last->vatEnabled == m_model.vatEnabled
        && last->serif == m_serif) {
        kept = last->widths;
        return kept;
    }
    std::vector<qreal> widths{quantityWidth, unitPriceWidth};
    if (m_model.vatEnabled) widths.push_back(vatRateWidth);
    widths.push_back(amountWidth);
    for (const DocumentLine& line : m_model.lines) {
        // These are built the same way as the figures lineRow() prints, so the widths fit the real
        // text. Rounding up keeps a figure from being shrunk for a fraction of a point.
        const Nodes figures = lineFigures(line);
        for (std::size_t i = 0; i < figures.size() && i < widths.size(); ++i)
            widths[i] = std::max(widths[i], std::ceil(figures[i]->idealWidth()));
    }
    // What the figures take beyond the designation's minimum is taken from them in proportion, and the
    // figures shrink to fit.
    const qreal room = PageGeometry::contentWidth - 2 * cellInsetX - minimumDesignationWidth
        - columnSpacing * qreal(widths.size());
    // With VAT the room is 507.28 - 20 - 150 - 4 * 8 = 305.28 points. Columns that want 350 are
    // each multiplied by 305.28 / 350, about 0.872, so one of 120 becomes about 104.7. Columns
    // that want no more than the room keep their widths.
    const qreal wanted = std::accumulate(widths.begin(), widths.end(), qreal(0));
    if (wanted > room) {
        for (qreal& width : widths)
            width *= room / wanted;
    }
    last = Measured{m_model.lines, m_model.currency, m_model.language, m_model.vatEnabled, m_serif, widths};
    kept = widths;
    return kept;
}

// Builds the figures of one line in column order. The order and the VAT condition must stay in
// step with figureColumnWidths() and linesTableHeader(), because cells() pairs figures and widths
// by index alone.
PrintLayout::Nodes DocumentPageView::lineFigures(const DocumentLine& line) const
{
    const AppLanguage language = m_model.language;
    Nodes numbers{figure(quantityText(line.quantityMilli, language) + u' '
                          + localizedUnit(line.unit, line.quantityMilli, language),
                      9.5),
        figure(moneyText(line.unitPriceCents, m_model.currency, language), 9.5)};
    if (m_model.vatEnabled) numbers.push_back(figure(percentText(line.vatRateBP, language), 9.5));
    // A net amount without a value is printed as zero.
    numbers.push_back(
        figure(moneyText(line.netCents().value_or(0), m_model.currency, language), 9.5, Weight::semibold));
    return numbers;
}

// The titles follow the column order of lineFigures(): the first goes to the designation and the
// rest to the figure columns, right-aligned like the figures below them.
PrintLayout::NodePtr DocumentPageView::linesTableHeader() const
{
    const AppLanguage language = m_model.language;
    const bool vat = m_model.vatEnabled;
    QStringList titles{LD("Désignation", language), LD("Qté", language),
        vat ? LD("PU HT", language) : LD("Prix unitaire", language)};
    if (vat) titles.append(LD("TVA", language));
    titles.append(vat ? LD("Montant HT", language) : LD("Montant", language));

    const DocumentTemplate look = m_model.documentTemplate;
    const bool small = look == DocumentTemplate::modern || look == DocumentTemplate::elegant
        || look == DocumentTemplate::creative;
    // White stays for the classic, band and contrast templates, whose titles stand on a filled
    // band. The others draw only thin rules, so their titles need a colour that shows on the white
    // page.
    QColor color = Qt::white;
    if (look == DocumentTemplate::minimal || look == DocumentTemplate::creative)
        color = accent();
    else if (look == DocumentTemplate::modern)
        color = PageColors::muted();
    else if (look == DocumentTemplate::elegant)
        color = PageColors::ink();
    const QFont face = font(small ? 7.5 : 8.5, Weight::bold, small ? 0.8 : 0);

    Nodes designation;
    Nodes numbers;
    for (qsizetype i = 0; i < titles.size(); ++i) {
        TextStyle style;
        style.font = face;
        style.color = color;
        style.alignment = i == 0 ? HAlign::leading : HAlign::trailing;
        const NodePtr title = text(small ? titles[i].toUpper() : titles[i], style);
        (i == 0 ? designation : numbers).push_back(title);
    }
    const QColor accentColor = accent();
    // The painting runs later, when the node is drawn, so it keeps its own copies of the template
    // and the colour and does not reach back into the page view.
    Painting decoration = [look, accentColor](QPainter& painter, const QRectF& rect) {
        auto bottomRule = [&](qreal height, const QColor& fill) {
            painter.fillRect(QRectF(rect.left(), rect.bottom() - height, rect.width(), height), fill);
        };
        switch (look) {
        case DocumentTemplate::classic:
        case DocumentTemplate::band:
            fillRounded(painter, rect, 6, accentColor);
            break;
        case DocumentTemplate::contrast:
            fillRounded(painter, rect, 4, PageColors::dark());
            break;
        case DocumentTemplate::minimal:
            bottomRule(1.0, accentColor);
            break;
        case DocumentTemplate::modern:
            bottomRule(0.6, withOpacity(PageColors::muted(), 0.35));
            break;
        case DocumentTemplate::elegant:
            painter.fillRect(QRectF(rect.left(), rect.top(), rect.width(), 0.8), PageColors::ink());
            bottomRule(0.8, PageColors::ink());
            break;
        case DocumentTemplate::creative:
            bottomRule(1.5, accentColor);
            break;
        }
    };
    return decorated(stretched(cells(std::move(designation), std::move(numbers))), std::move(decoration));
}

// `position` is the row's place on this page and decides the stripes, while `lineIndex` is the
// line's place in the whole document. The stripes therefore restart on each page: position 0 is
// plain, position 1 shaded.
PrintLayout::NodePtr DocumentPageView::lineRow(int position, int lineIndex) const
{
    const DocumentLine& line = m_model.lines.at(lineIndex);
    const AppLanguage language = m_model.language;
    const QColor muted = PageColors::muted();

    Nodes designation{label(line.label, 9.5, Weight::semibold)};
    if (!line.details.isEmpty()) {
        TextStyle details;
        details.font = font(8.5, Weight::regular);
        details.color = muted;
        details.maxLines = 3;
        designation.push_back(text(line.details, details));
    }
    if (line.discountBP >= 1)
        designation.push_back(label(LD("Remise %1", language).arg(percentText(line.discountBP, language)),
            8.5, Weight::regular, muted));

    Nodes numbers = lineFigures(line);

    const bool striped = (m_model.documentTemplate == DocumentTemplate::contrast
                             || m_model.documentTemplate == DocumentTemplate::creative)
        && position % 2 == 1;
    return decorated(
        stretched(cells(std::move(designation), std::move(numbers))),
        [striped](QPainter& painter, const QRectF& rect) {
            if (striped) painter.fillRect(rect, QColor::fromRgbF(0.965f, 0.965f, 0.965f));
        },
        [muted](QPainter& painter, const QRectF& rect) {
            painter.fillRect(
                QRectF(rect.left(), rect.bottom() - 0.5, rect.width(), 0.5), withOpacity(muted, 0.18));
        });
}

// The header band is repeated on each page that shows the table. Rows are stacked without spacing,
// so that stripes and hairlines meet; the air between lines comes from the cell insets.
PrintLayout::NodePtr DocumentPageView::linesTable() const
{
    Nodes rows{linesTableHeader()};
    for (qsizetype position = 0; position < m_lineIndices.size(); ++position)
        rows.push_back(lineRow(int(position), m_lineIndices[position]));
    return vstack(std::move(rows), 0, HAlign::center);
}

// The spacer pushes the seller's name and the document's title to opposite edges of the content.
PrintLayout::NodePtr DocumentPageView::continuationHeader() const
{
    return hstack({label(m_model.seller.name, 10, Weight::semibold), spacer(),
                      label(m_model.typeTitle + u' ' + m_model.number, 10, Weight::semibold, accent())},
        8);
}

} // namespace tavolin
