/*
 * Lays out and paints one page of a document, and supplies the texts and amounts its blocks print.
 * A page is an upper part (the full header or a continuation line, then the lines table), a lower
 * part (totals and closing texts) and a footer pinned to the bottom. Parts are built on first use
 * and kept: those common to the document sit in a block shared by the views made through page(),
 * while the upper part and footer belong to one view. The lower part is available as small pieces,
 * so that a caller can measure them against contentBottom() and give each page its slice before
 * draw().
 */
#include "Documents/Rendering/DocumentPageView.h"

#include "Documents/Rendering/PrintedTexts.h"
#include "Foundation/Localization.h"

#include <QPainter>

namespace tavolin {

using namespace PrintLayout;

namespace PageColors {
QColor ink()
{
    return QColor::fromRgbF(0.12f, 0.13f, 0.20f);
}
QColor muted()
{
    return QColor::fromRgbF(0.42f, 0.44f, 0.52f);
}
QColor dark()
{
    return QColor::fromRgbF(0.11f, 0.12f, 0.17f);
}
} // namespace PageColors

// A view made here starts its own set of shared parts. Only copies, such as those from page(),
// reuse the parts of an existing view.
DocumentPageView::DocumentPageView(
    const PrintModel& model, QList<int> lineIndices, int pageIndex, int pageCount)
    : m_model(model)
    , m_lineIndices(std::move(lineIndices))
    , m_pageIndex(pageIndex)
    , m_pageCount(pageCount)
    , m_serif(model.documentTemplate == DocumentTemplate::elegant)
    , m_shared(std::make_shared<SharedParts>())
{ }

DocumentPageView DocumentPageView::page(QList<int> lineIndices, int pageIndex, int pageCount) const
{
    // The copy takes over the model and the pointer to the shared parts. What belongs to a single
    // page is reset below, otherwise the new page would draw the upper part or the lower slice of
    // the one it came from.
    DocumentPageView other(*this);
    other.m_lineIndices = std::move(lineIndices);
    other.m_pageIndex = pageIndex;
    other.m_pageCount = pageCount;
    other.m_lowerSlice.reset();
    other.m_upperPart.reset();
    other.m_footer.reset();
    return other;
}

QFont DocumentPageView::font(qreal size, Weight weight, qreal letterSpacing, bool italic) const
{
    return PrintLayout::font(size, weight, m_serif, letterSpacing, italic);
}

PrintLayout::NodePtr DocumentPageView::label(
    const QString& content, qreal size, Weight weight, std::optional<QColor> color) const
{
    return text(content, font(size, weight), color);
}

PrintLayout::NodePtr DocumentPageView::figure(
    const QString& content, qreal size, Weight weight, std::optional<QColor> color) const
{
    TextStyle style;
    style.font = font(size, weight);
    style.color = color;
    style.alignment = HAlign::trailing;
    // A figure may shrink to 60 percent of its size, so one set at 9.5 points goes down to 5.7.
    // This is what lets figureColumnWidths() narrow the columns.
    style.minimumScale = 0.6;
    return text(content, style);
}

QColor DocumentPageView::accent() const
{
    // The minimal template ignores the model's accent colour and uses the ink colour wherever an
    // accent is asked for.
    if (m_model.documentTemplate == DocumentTemplate::minimal) return PageColors::ink();
    return color(m_model.accentColor);
}

qint64 DocumentPageView::totalCents() const
{
    // The renderer refuses a model whose totals overflow before any page is built.
    return totalInclVATCents(m_model.lines, m_model.vatEnabled).value_or(0);
}

// Quotes and credit notes show their full total. An invoice shows what remains open after credits
// and payments, and never less than zero.
qint64 DocumentPageView::amountDueCents() const
{
    if (m_model.kind != DocumentKind::invoice) return totalCents();
    const qint64 due
        = DocumentFields::openCents(totalCents(), m_model.creditedCents, m_model.paidCents).value_or(0);
    return due < 1 ? 0 : due;
}

QString DocumentPageView::numberLine() const
{
    // A draft's number is printed bare, without the prefix; watermarkText() uses the same text.
    if (m_model.isDraft) return m_model.number;
    return LD("N° %1", m_model.language).arg(m_model.number);
}

QString DocumentPageView::sellerRegistrationLine() const
{
    // The SIRET is preferred, and the SIREN is printed only when there is none.
    QString line = m_model.seller.siret.isEmpty() ? QStringLiteral("SIREN ") + m_model.seller.siren
                                                  : QStringLiteral("SIRET ") + m_model.seller.siret;
    if (!m_model.registrationMention.isEmpty()) line += QStringLiteral(" · ") + m_model.registrationMention;
    return line;
}

QString DocumentPageView::amountDueCaption() const
{
    const AppLanguage language = m_model.language;
    switch (m_model.kind) {
    case DocumentKind::quote:
        return m_model.vatEnabled ? LD("Montant du devis TTC", language) : LD("Montant du devis", language);
    case DocumentKind::creditNote:
        return m_model.vatEnabled ? LD("Montant de l'avoir TTC", language)
                                  : LD("Montant de l'avoir", language);
    case DocumentKind::invoice:
        break;
    }
    return m_model.vatEnabled ? LD("Montant à régler TTC", language) : LD("Montant à régler", language);
}

std::optional<QString> DocumentPageView::paymentStatusLine() const
{
    const QString date = documentDateText(m_model.dueDate, m_model.language);
    switch (m_model.kind) {
    case DocumentKind::quote:
        return LD("Valable jusqu'au %1", m_model.language).arg(date);
    case DocumentKind::invoice:
        // The unclamped open amount is tested here, so an invoice credited or paid beyond its
        // total also reads as settled. A credit note has no status line.
        if (DocumentFields::openCents(totalCents(), m_model.creditedCents, m_model.paidCents).value_or(0)
            <= 0)
            return LD("Facture réglée", m_model.language);
        return LD("À régler avant le %1", m_model.language).arg(date);
    case DocumentKind::creditNote:
        break;
    }
    return std::nullopt;
}

QString DocumentPageView::uppercasedLabel(const QString& content) const
{
    // Upper-casing follows the locale of the document's language, which QString::toUpper() would
    // not do.
    return m_model.language.locale().toUpper(content);
}

const QImage& DocumentPageView::sellerLogoImage() const
{
    std::optional<QImage>& logo = m_shared->logo;
    // The optional tells "not decoded yet" from "no usable logo". The null image stored first
    // stays when there is no data, and undecodable data also gives a null image, so decoding is
    // tried only once per document.
    if (!logo) {
        logo = QImage();
        if (m_model.seller.logoData && !m_model.seller.logoData->isEmpty())
            logo = QImage::fromData(*m_model.seller.logoData);
    }
    return *logo;
}

QString DocumentPageView::shownTradeName() const
{
    // The name is left out only when a logo really decoded and the model does not ask for both, so
    // a broken logo never leaves the page without the name.
    if (sellerLogoImage().isNull() || m_model.showNameWithLogo) return m_model.seller.contactName;
    return {};
}

std::optional<Instant> DocumentPageView::serviceDate() const
{
    if (m_model.serviceStart) return m_model.serviceStart;
    // An invoice without a service start falls back to its issue date; other kinds then show no
    // service date.
    if (m_model.kind == DocumentKind::invoice) return m_model.issueDate;
    return std::nullopt;
}

QString DocumentPageView::serviceDateText(const Instant& start) const
{
    const AppLanguage language = m_model.language;
    if (!m_model.serviceEnd || *m_model.serviceEnd == start)
        return LD("Le %1", language).arg(documentDateText(start, language));
    // Both dates are passed in one arg() call, which fills the two places in a single pass.
    return LD("Du %1 au %2", language)
        .arg(documentDateText(start, language), documentDateText(*m_model.serviceEnd, language));
}

std::optional<QString> DocumentPageView::watermarkText() const
{
    // The draft mark wins when a document is both a draft and superseded.
    if (m_model.isDraft) return uppercasedLabel(m_model.number);
    if (m_model.isSuperseded) return uppercasedLabel(supersededText(m_model.language));
    return std::nullopt;
}

// The page.

PrintLayout::NodePtr DocumentPageView::upperPart() const
{
    if (m_upperPart) return m_upperPart;
    Nodes children;
    if (m_pageIndex == 0)
        children.push_back(vstack(sharedHeader(), 22));
    else
        children.push_back(continuationHeader());
    // The first page shows the table even without lines. A later page without lines has only the
    // continuation line above its share of the lower part.
    if (m_pageIndex == 0 || !m_lineIndices.isEmpty()) children.push_back(padded(linesTable(), 0, 18, 0, 0));
    m_upperPart = vstack(std::move(children));
    return m_upperPart;
}

// Builds the first page's header whatever the index of this view. The spacings 22 and 18 repeat
// those of upperPart() and must change with them, or the measured height would no longer match the
// drawn one.
PrintLayout::NodePtr DocumentPageView::measuringHeader() const
{
    // The title line belongs to the first page's header, so its height is reserved with it.
    return vstack({vstack(sharedHeader(), 22), padded(linesTable(), 0, 18, 0, 0)});
}

PrintLayout::NodePtr DocumentPageView::lowerPart() const
{
    Nodes nodes;
    for (const LowerPiece& piece : lowerPieces())
        nodes.push_back(piece.node);
    return vstack(std::move(nodes));
}

// Flattens the lower part into pieces in drawing order. With two closing items, the first wrapping
// to three lines and the second not splittable, the result is gap 14, totals, gap 16, three lines,
// gap 5, item: eight pieces. The list is kept for the whole document, so nothing in it may depend
// on the page.
std::vector<DocumentPageView::LowerPiece> DocumentPageView::lowerPieces() const
{
    using PageGeometry::contentWidth;
    if (m_shared->lowerPieces) return *m_shared->lowerPieces;
    std::vector<LowerPiece> pieces{{gap(14), true}, {totalsBlock()}};
    qreal spaceAbove = 16;
    for (const NodePtr& item : closingBlock()) {
        pieces.push_back({gap(spaceAbove), true});
        spaceAbove = 5;
        // Lines are wrapped at the item's own width, capped at the content width. An item that
        // gives no lines stays in one piece.
        const Nodes lines = item->wrappedLines(std::min(item->idealWidth(), contentWidth));
        if (lines.empty()) {
            pieces.push_back({item});
        } else {
            for (const NodePtr& line : lines)
                pieces.push_back({line});
        }
    }
    m_shared->lowerPieces = pieces;
    return pieces;
}

void DocumentPageView::setLowerSlice(PrintLayout::Nodes pieces)
{
    // Even an empty list counts as set: draw() then takes the slice and not the whole lower part.
    m_lowerSlice = std::move(pieces);
}

qreal DocumentPageView::contentBottom() const
{
    using namespace PageGeometry;
    // A little air keeps the last line of content off the footer's rule.
    constexpr qreal footerClearance = 4;
    // With a footer 20 points high this gives 841.89 - 26 - 20 - 4 = 791.89.
    return pageHeight - bottomInset - footer()->height(contentWidth) - footerClearance;
}

QStringList DocumentPageView::footerParts() const
{
    const PartySnapshot& seller = m_model.seller;
    QStringList parts{seller.name};
    if (isCompany(m_model.sellerLegalForm)) {
        if (const auto mention = legalFormAndCapitalMention(
                m_model.sellerLegalForm, m_model.sellerCapitalCents, m_model.language, QStringLiteral(" / ")))
            parts.append(*mention);
        if (!seller.addressLines.isEmpty())
            parts.append(
                headOfficeFooterLine(seller.addressLines.join(QStringLiteral(", ")), m_model.language));
    }
    if (!seller.siret.isEmpty()) parts.append(QStringLiteral("SIRET ") + seller.siret);
    parts.append(m_model.registrationMention);
    if (!seller.apeCode.isEmpty()) parts.append(QStringLiteral("APE ") + seller.apeCode);
    parts.append(m_model.footerNote);
    // The name, registration mention and footer note are added unchecked, so empty ones are
    // removed here before the parts are laid out.
    parts.removeAll(QString());
    return parts;
}

PrintLayout::NodePtr DocumentPageView::footer() const
{
    if (!m_footer) m_footer = footerLines(footerParts());
    return m_footer;
}

PrintLayout::Nodes DocumentPageView::sharedHeader() const
{
    if (!m_shared->header) m_shared->header = templateHeader();
    return *m_shared->header;
}

// Paints from back to front: white sheet, template stripe, content, footer, then the watermark
// over everything. The outer save and restore keep the pen and the watermark's rotation from
// leaking into the next page.
void DocumentPageView::draw(QPainter& painter) const
{
    using namespace PageGeometry;
    painter.save();
    painter.fillRect(QRectF(0, 0, pageWidth, pageHeight), Qt::white);
    if (m_model.documentTemplate == DocumentTemplate::modern)
        painter.fillRect(QRectF(0, 0, pageWidth, 5), accent());
    if (m_model.documentTemplate == DocumentTemplate::creative)
        painter.fillRect(QRectF(0, 0, 9, pageHeight), accent());

    painter.setPen(PageColors::ink());
    const QPointF origin(leftInset, topInset);
    // drawAt() gives back the height it used, so the lower part starts right under the upper one.
    qreal y = origin.y() + drawAt(*upperPart(), painter, origin, contentWidth);
    if (m_lowerSlice) {
        // Only a piece taller than a whole page could reach the footer: it is cut there, never drawn over it.
        painter.save();
        painter.setClipRect(QRectF(0, 0, pageWidth, contentBottom()));
        drawAt(*vstack(*m_lowerSlice), painter, QPointF(leftInset, y), contentWidth);
        painter.restore();
    } else if (m_pageIndex + 1 == m_pageCount) {
        drawAt(*lowerPart(), painter, QPointF(leftInset, y), contentWidth);
    }
    const NodePtr foot = footer();
    const qreal footHeight = foot->height(contentWidth);
    drawAt(*foot, painter, QPointF(leftInset, pageHeight - bottomInset - footHeight), contentWidth);

    if (const auto word = watermarkText()) {
        TextStyle style;
        style.font = PrintLayout::font(92, Weight::heavy);
        style.color = withOpacity(QColor::fromRgbF(1, 0, 0), 0.08);
        style.elided = false;
        style.minimumScale = 0.999; // one line
        const NodePtr mark = text(*word, style);
        const qreal width = mark->idealWidth();
        const qreal height = mark->height(width);
        // The origin moves to the middle of the sheet before turning, so the mark is centred and
        // rises from left to right.
        painter.translate(pageWidth / 2, pageHeight / 2);
        painter.rotate(-30);
        mark->draw(painter, QRectF(-width / 2, -height / 2, width, height));
    }
    painter.restore();
}

} // namespace tavolin
