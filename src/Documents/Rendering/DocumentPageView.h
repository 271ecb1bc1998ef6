// One printed A4 page of a document: its layers, its content stack and the page parts.
#pragma once

#include "Documents/Rendering/PrintLayout.h"
#include "Documents/Rendering/PrintModel.h"

#include <QColor>
#include <QImage>
#include <QList>

namespace tavolin {

namespace PageGeometry {
inline constexpr qreal pageWidth = 595.28;
inline constexpr qreal pageHeight = 841.89;
inline constexpr qreal leftInset = 44;
inline constexpr qreal rightInset = 44;
inline constexpr qreal topInset = 40;
inline constexpr qreal bottomInset = 26;
inline constexpr qreal contentWidth = pageWidth - leftInset - rightInset;
inline constexpr qreal rowUnit = 26;
} // namespace PageGeometry

namespace PageColors {
QColor ink();
QColor muted();
QColor dark();
} // namespace PageColors

class DocumentPageView {
public:
    DocumentPageView(const PrintModel& model, QList<int> lineIndices, int pageIndex, int pageCount);
    // Another page of the same document: the parts every page builds alike (the header, the lower
    // part's pieces, the logo, the figure columns) are built once for all of them. The pages are built
    // and drawn on one thread at a time.
    DocumentPageView page(QList<int> lineIndices, int pageIndex, int pageCount) const;

    // Draws the whole page, the painter's unit being one point and its origin the sheet's top-left.
    void draw(QPainter& painter) const;

    // The lower part as a column of pieces that may go on different pages: the totals box whole, the
    // closing texts line by line; `isGap` marks the room between them, dropped at the top of a page.
    struct LowerPiece {
        PrintLayout::NodePtr node;
        bool isGap = false;
    };
    std::vector<LowerPiece> lowerPieces() const;
    // The pieces this page draws under its upper part, in place of the whole lower part of the last page.
    void setLowerSlice(PrintLayout::Nodes pieces);
    // The lowest point the content may reach above the footer of a page of `pageCount` pages.
    qreal contentBottom() const;

    // The parts the pagination measures.
    PrintLayout::NodePtr measuringHeader() const;
    PrintLayout::NodePtr footer() const;
    PrintLayout::NodePtr lowerPart() const;
    PrintLayout::NodePtr upperPart() const;

    // Values every part reads the same way.
    QColor accent() const;
    qint64 totalCents() const;
    qint64 amountDueCents() const;
    QString numberLine() const;
    QString sellerRegistrationLine() const;
    QString amountDueCaption() const;
    std::optional<QString> paymentStatusLine() const;
    QString uppercasedLabel(const QString& text) const;
    const QImage& sellerLogoImage() const;
    QString shownTradeName() const;
    std::optional<Instant> serviceDate() const;
    QString serviceDateText(const Instant& start) const;
    QStringList footerParts() const;
    std::optional<QString> watermarkText() const;

private:
    using NodePtr = PrintLayout::NodePtr;
    using Nodes = PrintLayout::Nodes;

    QFont font(qreal size, PrintLayout::Weight weight, qreal letterSpacing = 0, bool italic = false) const;
    NodePtr label(const QString& text, qreal size, PrintLayout::Weight weight = PrintLayout::Weight::regular,
        std::optional<QColor> color = {}) const;
    // An amount or quantity: one line, right-aligned, shrunk rather than broken when short of room.
    NodePtr figure(const QString& text, qreal size, PrintLayout::Weight weight = PrintLayout::Weight::regular,
        std::optional<QColor> color = {}) const;

    // Header blocks.
    Nodes templateHeader() const;
    NodePtr caption(const QString& text, std::optional<QColor> color = {}) const;
    Nodes sellerTitle(std::optional<QColor> color, qreal size) const;
    Nodes sellerDetails(std::optional<QColor> secondaryColor) const;
    QString vatNumberLine(const QString& vatNumber) const;
    Nodes buyerDetails() const;
    Nodes clientBlock() const;
    Nodes clientBlockWithService() const;
    Nodes sellerBlock() const;
    Nodes detailsBlock() const;
    Nodes datesBlock(std::optional<QColor> labelColor) const;
    NodePtr dateRow(const QString& text, const Instant& date, std::optional<QColor> labelColor) const;
    NodePtr serviceBlock() const;
    NodePtr partiesRow() const;
    NodePtr clientBox(PrintLayout::Painting background) const;
    Nodes projectAndVersionNotes() const;
    NodePtr logo(qreal maxWidth, qreal maxHeight, PrintLayout::HAlign alignment) const;
    NodePtr logoTile(qreal maxWidth, qreal maxHeight) const;
    NodePtr typeTitle() const;
    NodePtr numberLineText() const;

    // The first page's header, built once for the document's pages.
    Nodes sharedHeader() const;

    // Template headers.
    Nodes classicHeader() const;
    Nodes bandHeader() const;
    Nodes modernHeader() const;
    Nodes elegantHeader() const;
    Nodes contrastHeader() const;
    Nodes creativeHeader() const;

    // Lines table.
    NodePtr linesTable() const;
    NodePtr linesTableHeader() const;
    NodePtr lineRow(int position, int lineIndex) const;
    NodePtr continuationHeader() const;
    NodePtr cells(Nodes designation, Nodes numbers) const;
    // The widths of the quantity, price, VAT and amount columns: each wide enough for its widest
    // figure on the document, within what the designation column can spare.
    const std::vector<qreal>& figureColumnWidths() const;
    Nodes lineFigures(const DocumentLine& line) const;

    // Totals and closing.
    NodePtr totalsBlock() const;
    Nodes closingBlock() const;
    NodePtr paymentBlocks() const;
    NodePtr signatureArea() const;
    NodePtr footerLines(const QStringList& parts) const;

    struct SharedParts {
        std::optional<QImage> logo;
        std::vector<qreal> figureColumnWidths;
        std::optional<Nodes> header;
        std::optional<std::vector<LowerPiece>> lowerPieces;
    };

    PrintModel m_model;
    QList<int> m_lineIndices;
    int m_pageIndex;
    int m_pageCount;
    bool m_serif;
    std::shared_ptr<SharedParts> m_shared;
    std::optional<PrintLayout::Nodes> m_lowerSlice;
    mutable PrintLayout::NodePtr m_upperPart; // measured for the flow, then drawn
    mutable PrintLayout::NodePtr m_footer; // measured for the room above it, then drawn
};

} // namespace tavolin
