// The first-page header of the seven templates and the blocks it is assembled from.
#include "Documents/Rendering/DocumentPageView.h"
#include "Documents/Rendering/PrintedTexts.h"
#include "Foundation/Localization.h"

#include <QPainter>
#include <QPainterPath>

namespace tavolin {

using namespace PrintLayout;

namespace {

constexpr qreal defaultSpacing = 8;
// Shared by the client box and the contrast template's amount card, which therefore have the same
// width. Padding is included: the client box keeps 230 - 24 = 206 points for text, the card 230 -
// 28 = 202.
constexpr qreal clientBoxWidth = 230;

// Adds the blocks at the end in their order. `more` is taken by value, so the nodes can be moved
// out of it without touching a list the caller still holds.
void append(Nodes& to, Nodes more)
{
    for (NodePtr& node : more)
        to.push_back(std::move(node));
}

QColor white(qreal opacity = 1)
{
    return withOpacity(Qt::white, opacity);
}

} // namespace

// Blocks.

PrintLayout::NodePtr DocumentPageView::caption(const QString& content, std::optional<QColor> color) const
{
    // The elegant template spaces its captions four times as widely as the others.
    const qreal spacing = m_model.documentTemplate == DocumentTemplate::elegant ? 1.2 : 0.3;
    return text(content, font(8, Weight::bold, spacing), color.value_or(PageColors::muted()));
}

// With a trade name, that name takes the given colour and size and the registered name follows in
// a smaller size. Without one, the registered name stands alone at 0.82 of the size and without
// the colour: size 15 gives 12.3 points. On a dark background it then depends on the surrounding
// tint.
PrintLayout::Nodes DocumentPageView::sellerTitle(std::optional<QColor> color, qreal size) const
{
    const QString tradeName = shownTradeName();
    if (!tradeName.isEmpty())
        return {
            label(tradeName, size, Weight::heavy, color), label(m_model.seller.name, 10.5, Weight::semibold)};
    return {label(m_model.seller.name, 0.82 * size, Weight::bold)};
}

QString DocumentPageView::vatNumberLine(const QString& vatNumber) const
{
    return LD("TVA %1", m_model.language).arg(vatNumber);
}

// The optional colour replaces the muted one for the VAT and registration lines only. The contrast
// template passes a translucent white because these lines stand on its dark band.
PrintLayout::Nodes DocumentPageView::sellerDetails(std::optional<QColor> secondaryColor) const
{
    const PartySnapshot& seller = m_model.seller;
    const QColor secondary = secondaryColor.value_or(PageColors::muted());
    Nodes lines;
    // The line break is passed as the separator, so the legal form and the capital go on lines of
    // their own within one label.
    if (const auto mention = legalFormAndCapitalMention(
            m_model.sellerLegalForm, m_model.sellerCapitalCents, m_model.language, QStringLiteral("\n")))
        lines.push_back(label(*mention, 9.5));
    for (const QString& line : seller.addressLines)
        lines.push_back(label(line, 9.5));
    if (!seller.email.isEmpty()) lines.push_back(label(seller.email, 9.5));
    if (!seller.phone.isEmpty()) lines.push_back(label(seller.phone, 9.5));
    if (!seller.vatNumber.isEmpty())
        lines.push_back(label(vatNumberLine(seller.vatNumber), 9.5, Weight::regular, secondary));
    // Either identifier is enough for the line; its wording is left to sellerRegistrationLine().
    if (!seller.siret.isEmpty() || !seller.siren.isEmpty())
        lines.push_back(label(sellerRegistrationLine(), 9.5, Weight::regular, secondary));
    return lines;
}

// The name is printed in every case, and each other line only when its field is filled, so an
// incomplete buyer leaves no blank lines.
PrintLayout::Nodes DocumentPageView::buyerDetails() const
{
    const PartySnapshot& buyer = m_model.buyer;
    Nodes lines{label(buyer.name, 11.5, Weight::bold)};
    if (!buyer.contactName.isEmpty()) lines.push_back(label(buyer.contactName, 9.5));
    for (const QString& line : buyer.addressLines)
        lines.push_back(label(line, 9.5));
    if (!buyer.siren.isEmpty())
        lines.push_back(
            label(QStringLiteral("SIREN ") + buyer.siren, 9.5, Weight::regular, PageColors::muted()));
    // The same wording as for the seller, through vatNumberLine(), so the two blocks cannot drift
    // apart.
    if (!buyer.vatNumber.isEmpty())
        lines.push_back(label(vatNumberLine(buyer.vatNumber), 9.5, Weight::regular, PageColors::muted()));
    if (!buyer.deliveryAddress.isEmpty())
        lines.push_back(label(LD("Livraison : %1", m_model.language).arg(buyer.deliveryAddress), 9,
            Weight::regular, PageColors::muted()));
    return lines;
}

PrintLayout::Nodes DocumentPageView::clientBlock() const
{
    Nodes block{caption(uppercasedLabel(LD("Client", m_model.language)))};
    append(block, buyerDetails());
    return block;
}

// For the elegant and contrast templates, which use neither partiesRow() nor detailsBlock(). Each
// template has one place for the service date: partiesRow() for classic, minimal and band,
// detailsBlock() for modern, the row of facts for creative. Adding it to clientBlock() would print
// it twice in several of them.
PrintLayout::Nodes DocumentPageView::clientBlockWithService() const
{
    Nodes block = clientBlock();
    if (NodePtr service = serviceBlock()) block.push_back(padded(service, 0, 8, 0, 0));
    return block;
}

// Written for a column on white paper: the title is in ink and the secondary lines keep their
// default muted colour.
PrintLayout::Nodes DocumentPageView::sellerBlock() const
{
    Nodes block{caption(uppercasedLabel(LD("Émetteur", m_model.language)))};
    append(block, sellerTitle(PageColors::ink(), 12.5));
    append(block, sellerDetails({}));
    return block;
}

PrintLayout::Nodes DocumentPageView::detailsBlock() const
{
    Nodes block{caption(uppercasedLabel(LD("Détails", m_model.language)))};
    append(block, datesBlock({}));
    // The null check comes before padded(), so a document without a service date does not get the
    // padding either.
    if (NodePtr service = serviceBlock()) block.push_back(padded(service, 0, 4, 0, 0));
    return block;
}

PrintLayout::NodePtr DocumentPageView::dateRow(
    const QString& content, const Instant& date, std::optional<QColor> labelColor) const
{
    // The colour applies to the label alone. The date has none of its own, so that it follows the
    // tint of a coloured card such as the one in contrastHeader().
    return hstack({label(content, 9.5, Weight::regular, labelColor.value_or(PageColors::muted())),
                      label(documentDateText(date, m_model.language), 9.5)},
        6);
}

// Gives two or three separate rows and leaves their arrangement to the caller: most templates
// stack them, creative sets them side by side. The second row shows dueDate for every kind of
// document; only its label differs for a quote.
PrintLayout::Nodes DocumentPageView::datesBlock(std::optional<QColor> labelColor) const
{
    const AppLanguage language = m_model.language;
    Nodes rows{dateRow(LD("Date", language), m_model.issueDate, labelColor),
        dateRow(
            m_model.kind == DocumentKind::quote ? LD("Valable jusqu'au", language) : LD("Échéance", language),
            m_model.dueDate, labelColor)};
    if (!m_model.purchaseOrder.isEmpty()) {
        rows.push_back(hstack({label(LD("Bon de commande", language), 9.5, Weight::regular,
                                   labelColor.value_or(PageColors::muted())),
                                  label(m_model.purchaseOrder, 9.5)},
            6));
    }
    return rows;
}

// Returns null when there is no service date. Callers that wrap the block in padding test for this
// first, while partiesRow() hands it straight to hstack.
PrintLayout::NodePtr DocumentPageView::serviceBlock() const
{
    const std::optional<Instant> start = serviceDate();
    if (!start) return nullptr;
    return vstack(
        {caption(uppercasedLabel(LD("Prestation", m_model.language))), label(serviceDateText(*start), 9.5)},
        3);
}

// Fixes the content and size of the box and leaves its look to the caller's painting, which gets
// the rectangle with the padding included.
PrintLayout::NodePtr DocumentPageView::clientBox(Painting background) const
{
    return decorated(fixedWidth(padded(vstack(clientBlock(), 3), 12), clientBoxWidth), std::move(background));
}

PrintLayout::NodePtr DocumentPageView::partiesRow() const
{
    const bool minimal = m_model.documentTemplate == DocumentTemplate::minimal;
    // Worked out here and not in the painting, which runs after this method has returned and does
    // not capture `this`.
    const QColor tint = withOpacity(accent(), 0.06);
    Painting background = [minimal, tint](QPainter& painter, const QRectF& rect) {
        if (minimal)
            strokeRoundedInside(painter, rect, 4, 0.6, withOpacity(PageColors::muted(), 0.5));
        else
            fillRounded(painter, rect, 8, tint);
    };
    // The spacer takes the free width, so the client box stays at the right whether or not there
    // is a service block at the left.
    return hstack({serviceBlock(), spacer(), clientBox(std::move(background))}, defaultSpacing, VAlign::top);
}

// The list is empty for an ordinary document, so the headers append it without a check.
PrintLayout::Nodes DocumentPageView::projectAndVersionNotes() const
{
    Nodes notes;
    if (m_model.isProject) {
        const NodePtr badge
            = padded(label(projectBannerText(m_model.language), 9.5, Weight::bold, white()), 7, 2.5, 7, 2.5);
        notes.push_back(decorated(badge, [](QPainter& painter, const QRectF& rect) {
            // A radius of half the height makes the ends full half circles: a badge 16 points high
            // gets a radius of 8.
            fillRounded(painter, rect, rect.height() / 2, QColor::fromRgbF(0.85f, 0.16f, 0.16f));
        }));
    }
    if (m_model.versionNote) notes.push_back(label(*m_model.versionNote, 9, Weight::semibold));
    return notes;
}

// Null when the seller has no usable logo. Callers test for it before adding padding, so that a
// missing picture leaves no gap.
PrintLayout::NodePtr DocumentPageView::logo(qreal maxWidth, qreal maxHeight, HAlign alignment) const
{
    const QImage& picture = sellerLogoImage();
    return picture.isNull() ? nullptr : image(picture, maxWidth, maxHeight, alignment);
}

// The white tile keeps a logo visible on the coloured bar or dark band. Its padding adds 12 points
// each way, so a logo limited to 110 by 42 can need a tile of 122 by 54. Returning early avoids an
// empty white tile.
PrintLayout::NodePtr DocumentPageView::logoTile(qreal maxWidth, qreal maxHeight) const
{
    NodePtr picture = logo(maxWidth, maxHeight, HAlign::leading);
    if (!picture) return nullptr;
    return decorated(padded(picture, 6),
        [](QPainter& painter, const QRectF& rect) { fillRounded(painter, rect, 8, Qt::white); });
}

PrintLayout::NodePtr DocumentPageView::typeTitle() const
{
    const QString title = m_model.typeTitle;
    // There is no default, so a compiler that checks enum switches can point out a template
    // without a case. Band and contrast use white because their title stands on a coloured ground.
    switch (m_model.documentTemplate) {
    case DocumentTemplate::classic:
        return label(title.toUpper(), 24, Weight::heavy, accent());
    case DocumentTemplate::minimal:
        return text(title.toUpper(), font(20, Weight::semibold, 2), accent());
    case DocumentTemplate::band:
        return label(title.toUpper(), 21, Weight::heavy, white());
    case DocumentTemplate::modern:
        return label(title, 26, Weight::semibold);
    case DocumentTemplate::elegant:
        return text(title.toUpper(), font(21, Weight::regular, 4), accent());
    case DocumentTemplate::contrast:
        return label(title.toUpper(), 22, Weight::heavy, white());
    case DocumentTemplate::creative:
        // Creative needs a text style of its own and is handled after the switch.
        break;
    }
    TextStyle style;
    style.font = font(32, Weight::black);
    // A long title may shrink to half size, here from 32 down to 16 points, to stay beside the
    // number in its row.
    style.minimumScale = 0.5;
    return text(title.toUpper(), style);
}

PrintLayout::NodePtr DocumentPageView::numberLineText() const
{
    switch (m_model.documentTemplate) {
    case DocumentTemplate::band:
        return label(numberLine(), 11, Weight::semibold, white());
    case DocumentTemplate::modern:
        return label(numberLine(), 11, Weight::medium, PageColors::muted());
    case DocumentTemplate::contrast:
        return label(numberLine(), 11, Weight::semibold, white(0.85));
    // Creative prints the bare number next to the title, where the others print numberLine(). It
    // may shrink from 22 down to 11 points.
    case DocumentTemplate::creative: {
        TextStyle style;
        style.font = font(22, Weight::bold, 0, true);
        style.color = accent();
        style.minimumScale = 0.5;
        return text(m_model.number, style);
    }
    // Classic, minimal and elegant.
    default:
        return label(numberLine(), 11, Weight::semibold);
    }
}

// Classic, minimal and band return their parts as separate nodes, so the caller decides the space
// between them. The other four are stacked here with a spacing of their own and count as one node.
PrintLayout::Nodes DocumentPageView::templateHeader() const
{
    Nodes children;
    switch (m_model.documentTemplate) {
    case DocumentTemplate::classic:
    case DocumentTemplate::minimal:
        children = classicHeader();
        break;
    case DocumentTemplate::band:
        children = bandHeader();
        break;
    case DocumentTemplate::modern:
        children = {vstack(modernHeader(), 20)};
        break;
    case DocumentTemplate::elegant:
        children = {vstack(elegantHeader(), 18)};
        break;
    case DocumentTemplate::contrast:
        children = {vstack(contrastHeader(), 18)};
        break;
    case DocumentTemplate::creative:
        children = {vstack(creativeHeader(), 14)};
        break;
    }
    // Added after the switch, so the document's title comes below the header in every template and
    // at the caller's spacing.
    if (!m_model.title.isEmpty()) children.push_back(label(m_model.title, 12, Weight::semibold));
    return children;
}

// Templates.

PrintLayout::Nodes DocumentPageView::classicHeader() const
{
    // The seller is at the left, the title with the notes and dates at the right, and partiesRow()
    // is a second node below. The minimal template uses this layout too; its differences come from
    // typeTitle() and partiesRow().
    Nodes seller;
    if (NodePtr picture = logo(150, 56, HAlign::leading)) seller.push_back(padded(picture, 0, 0, 0, 6));
    const QString tradeName = shownTradeName();
    if (!tradeName.isEmpty()) {
        // Set here and not through sellerTitle(), because without a trade name this template wants
        // a fixed 13 points and not a share of the size.
        seller.push_back(label(tradeName, 16, Weight::heavy, accent()));
        seller.push_back(label(m_model.seller.name, 10.5, Weight::semibold));
    } else {
        seller.push_back(label(m_model.seller.name, 13, Weight::bold));
    }
    append(seller, sellerDetails({}));

    Nodes title{typeTitle(), numberLineText()};
    append(title, projectAndVersionNotes());
    append(title, datesBlock({}));

    return {hstack({vstack(std::move(seller), 3), spacer(), vstack(std::move(title), 4, HAlign::trailing)},
                defaultSpacing, VAlign::top),
        partiesRow()};
}

PrintLayout::Nodes DocumentPageView::bandHeader() const
{
    Nodes names;
    const QString tradeName = shownTradeName();
    if (!tradeName.isEmpty()) {
        // No colour is given, so this name gets its white from the tint around the bar's row. The
        // same holds for the registered name when it stands alone.
        names.push_back(label(tradeName, 18, Weight::heavy));
        names.push_back(label(m_model.seller.name, 10.5, Weight::semibold, white(0.9)));
    } else {
        names.push_back(label(m_model.seller.name, 15, Weight::heavy));
    }
    Nodes title{typeTitle(), numberLineText()};
    append(title, projectAndVersionNotes());

    const QColor barColor = accent();
    // The tint goes inside the decoration: it colours the texts, while the bar is painted behind
    // them in the accent colour. logoTile() may be null here.
    const NodePtr bar
        = decorated(padded(tinted(hstack({logoTile(110, 42), vstack(std::move(names), 2), spacer(),
                                             vstack(std::move(title), 3, HAlign::trailing)},
                                      12, VAlign::center),
                               Qt::white),
                        16),
            [barColor](QPainter& painter, const QRectF& rect) { fillRounded(painter, rect, 12, barColor); });
    // Below the bar the ground is white paper again, so the details and dates keep their default
    // muted colours.
    const NodePtr second
        = hstack({vstack(sellerDetails({}), 3), spacer(), vstack(datesBlock({}), 4, HAlign::trailing)},
            defaultSpacing, VAlign::top);
    return {vstack({bar, second}, 12), partiesRow()};
}

// Three bands from top to bottom: title with logo, the amount due in large figures, and three
// columns for seller, client and details. templateHeader() puts 20 points between them.
PrintLayout::Nodes DocumentPageView::modernHeader() const
{
    Nodes title{typeTitle(), numberLineText()};
    append(title, projectAndVersionNotes());
    const NodePtr top = hstack({vstack(std::move(title), 3), spacer(), logo(150, 50, HAlign::trailing)},
        defaultSpacing, VAlign::top);

    Nodes summary{caption(amountDueCaption().toUpper(), PageColors::muted()),
        figure(moneyText(amountDueCents(), m_model.currency, m_model.language), 26, Weight::bold, accent())};
    // Shown whenever there is a status, whereas contrastHeader() shows it on invoices only.
    if (const auto status = paymentStatusLine())
        summary.push_back(label(*status, 10, Weight::medium, PageColors::muted()));

    // Each column is stretched, so that the three spread over the page width and do not shrink to
    // their text.
    const NodePtr columns = hstack({stretched(vstack(sellerBlock(), 3)), stretched(vstack(clientBlock(), 3)),
                                       stretched(vstack(detailsBlock(), 4))},
        18, VAlign::top);
    return {top, vstack(std::move(summary), 3), columns};
}

PrintLayout::Nodes DocumentPageView::elegantHeader() const
{
    const PartySnapshot& seller = m_model.seller;
    // Centres the lines of the text itself. The stack around them centres each block, which would
    // not be enough for an address that wraps.
    auto centred = [](const QString& content, const QFont& face, std::optional<QColor> color = {}) {
        TextStyle style;
        style.font = face;
        style.color = color;
        style.alignment = HAlign::center;
        return text(content, style);
    };
    Nodes identity;
    if (NodePtr picture = logo(160, 52, HAlign::center)) identity.push_back(padded(picture, 0, 0, 0, 4));
    const QString tradeName = shownTradeName();
    if (!tradeName.isEmpty()) {
        identity.push_back(centred(tradeName, font(19, Weight::semibold, 1.5)));
        identity.push_back(centred(seller.name, font(10.5, Weight::semibold)));
    } else {
        identity.push_back(centred(seller.name, font(16, Weight::semibold, 1)));
    }
    if (const auto mention = legalFormAndCapitalMention(
            m_model.sellerLegalForm, m_model.sellerCapitalCents, m_model.language, QStringLiteral("\n")))
        identity.push_back(centred(*mention, font(9, Weight::regular)));
    QStringList contact = seller.addressLines;
    contact << seller.email << seller.phone;
    // QString() compares equal to every empty string, so a missing email, phone or address line
    // drops out and leaves no doubled separator: two address lines and a phone number give three
    // parts and two dots.
    contact.removeAll(QString());
    identity.push_back(centred(contact.join(QStringLiteral(" · ")), font(9, Weight::regular)));
    QStringList identifiers;
    if (!seller.vatNumber.isEmpty()) identifiers.append(vatNumberLine(seller.vatNumber));
    if (!seller.siret.isEmpty() || !seller.siren.isEmpty()) identifiers.append(sellerRegistrationLine());
    identity.push_back(
        centred(identifiers.join(QStringLiteral(" · ")), font(9, Weight::regular), PageColors::muted()));

    const QColor ink = PageColors::ink();
    // Each rule captures the ink colour by value, since it is painted after this method has
    // returned.
    auto rule = [ink](qreal height) {
        return box(-1, height, [ink](QPainter& painter, const QRectF& rect) { painter.fillRect(rect, ink); });
    };

    Nodes title{typeTitle(), numberLineText()};
    append(title, projectAndVersionNotes());
    append(title, datesBlock({}));
    const NodePtr bottom = hstack(
        {vstack(clientBlockWithService(), 3), spacer(), vstack(std::move(title), 4, HAlign::trailing)},
        defaultSpacing, VAlign::top);
    // The rules measure 1.6 and 0.5 points with 2 between them, the same double line that
    // totalsBlock() draws for this template. Change both together to keep the page consistent.
    return {stretched(vstack(std::move(identity), 3, HAlign::center), HAlign::center),
        vstack({rule(1.6), rule(0.5)}, 2), bottom};
}

PrintLayout::Nodes DocumentPageView::contrastHeader() const
{
    using namespace PageGeometry;
    Nodes names;
    if (NodePtr tile = logoTile(120, 40)) names.push_back(padded(tile, 0, 0, 0, 6));
    // The colour reaches the trade name only; a registered name standing alone turns white through
    // the tint around the row.
    append(names, sellerTitle(Qt::white, 17));
    Nodes title{typeTitle(), numberLineText()};
    append(title, projectAndVersionNotes());

    const NodePtr row = tinted(
        hstack({vstack(std::move(names), 3), padded(vstack(sellerDetails(white(0.68)), 3), 0, 2, 0, 0),
                   spacer(), vstack(std::move(title), 3, HAlign::trailing)},
            20, VAlign::top),
        Qt::white);
    // The band runs to the sheet's left, right and top edges while its text keeps the page's
    // left edge and starts 34 points below the top of the sheet.
    const QColor dark = PageColors::dark();
    const NodePtr band = decorated(
        padded(stretched(row), 0, 34 - topInset, 0, 20), [dark](QPainter& painter, const QRectF& rect) {
            // Only the painted rectangle grows, not the size the layout counts with. Moving the
            // top up by topInset reaches the sheet's edge only while the band is the first thing
            // on the page. With a topInset of 24, the padding above the text would be 34 - 24 = 10
            // points.
            painter.fillRect(rect.adjusted(-leftInset, -topInset, rightInset, 0), dark);
        });

    const AppLanguage language = m_model.language;
    Nodes card{caption(amountDueCaption().toUpper(), white(0.8)),
        figure(moneyText(amountDueCents(), m_model.currency, language), 20, Weight::bold)};
    // On other kinds of document the card goes straight from the amount to the separator.
    if (m_model.kind == DocumentKind::invoice) {
        if (const auto status = paymentStatusLine()) card.push_back(label(*status, 9.5, Weight::medium));
    }
    card.push_back(padded(
        box(-1, 0.5, [](QPainter& painter, const QRectF& rect) { painter.fillRect(rect, white(0.35)); }), 0,
        3, 0, 3));
    // The labels get a translucent white, as the default muted colour is meant for paper. The
    // dates themselves take the full white of the tint around the card.
    append(card, datesBlock(white(0.8)));
    const QColor cardColor = accent();
    const NodePtr amountCard = decorated(
        fixedWidth(padded(tinted(vstack(std::move(card), 4), Qt::white), 14), clientBoxWidth),
        [cardColor](QPainter& painter, const QRectF& rect) { fillRounded(painter, rect, 10, cardColor); });
    const NodePtr second
        = hstack({vstack(clientBlockWithService(), 3), spacer(), amountCard}, defaultSpacing, VAlign::top);
    return {band, second};
}

PrintLayout::Nodes DocumentPageView::creativeHeader() const
{
    Nodes seller;
    if (NodePtr picture = logo(150, 48, HAlign::leading)) seller.push_back(padded(picture, 0, 0, 0, 6));
    append(seller, sellerTitle(PageColors::ink(), 15));
    append(seller, sellerDetails({}));
    const QColor accentColor = accent();
    const NodePtr client = clientBox([accentColor](QPainter& painter, const QRectF& rect) {
        QPainterPath outline;
        outline.addRoundedRect(rect, 6, 6);
        // The clip makes the 3-point stripe follow the rounded corners at the left; unclipped, its
        // square ends would stick out of the frame.
        painter.setClipPath(outline);
        painter.fillRect(QRectF(rect.left(), rect.top(), 3, rect.height()), accentColor);
        strokeRoundedInside(painter, rect, 6, 0.8, withOpacity(accentColor, 0.35));
    });
    Nodes children{hstack({vstack(std::move(seller), 3), spacer(), client}, defaultSpacing, VAlign::top),
        hstack({typeTitle(), numberLineText()}, 10, VAlign::firstBaseline)};
    append(children, projectAndVersionNotes());
    children.push_back(box(-1, 3,
        [accentColor](QPainter& painter, const QRectF& rect) { painter.fillRect(rect, accentColor); }));
    // The rows of datesBlock() become items of one horizontal line, 22 points apart. The service
    // date joins them as a label and value of the same form, because serviceBlock() puts its
    // caption above the date and would not match.
    Nodes facts = datesBlock({});
    if (const auto start = serviceDate()) {
        facts.push_back(
            hstack({label(LD("Prestation", m_model.language), 9.5, Weight::regular, PageColors::muted()),
                       label(serviceDateText(*start), 9.5)},
                6));
    }
    children.push_back(hstack(std::move(facts), 22, VAlign::top));
    return children;
}

} // namespace tavolin
