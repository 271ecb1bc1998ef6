// The last page's totals box and closing texts, and the footer lines of every page.
#include "Documents/Rendering/DocumentPageView.h"
#include "Documents/Rendering/PaymentQR.h"
#include "Documents/Rendering/PrintedTexts.h"
#include "Foundation/IBAN.h"
#include "Foundation/Localization.h"

#include <QPainter>

namespace tavolin {

using namespace PrintLayout;

namespace {

// The width counts the 12 points of padding on each side, because fixedWidth wraps the padded
// stack: 250 - 24 leaves 226 points for a row's title and amount together.
constexpr qreal totalsBoxWidth = 250;
constexpr qreal qrSide = 62;
constexpr qreal paymentTextWidth = 150;
// U+2212 and a space, put by hand before amounts that are passed to moneyText as positive cents.
const QString minusSign = QStringLiteral("\u2212 ");

} // namespace

// Builds the rows from top to bottom in reading order: discounts, totals, deductions, what
// remains, then the VAT mention. The order of the push_back calls is the printed order.
PrintLayout::NodePtr DocumentPageView::totalsBlock() const
{
    const AppLanguage language = m_model.language;
    const QString& currency = m_model.currency;
    const DocumentTemplate look = m_model.documentTemplate;
    // These three templates print the emphasised amounts in the accent colour; the other four keep
    // them in ink.
    const bool accentAmounts = look == DocumentTemplate::modern || look == DocumentTemplate::creative
        || look == DocumentTemplate::contrast;

    // Takes the amount as finished text, so that a caller can put the minus sign before it or
    // format it in another currency. emphasisedRow takes cents and formats them itself in the
    // document's currency.
    auto plainRow = [&](const QString& title, const QString& amount) {
        return hstack(
            {label(title, 9.5), spacer(), figure(amount, 9.5, Weight::regular, PageColors::ink())}, 8);
    };
    auto emphasisedRow = [&](const QString& title, qint64 cents) {
        return hstack({label(title, 12, Weight::bold), spacer(),
                          figure(moneyText(cents, currency, language), 12, Weight::bold,
                              accentAmounts ? accent() : PageColors::ink())},
            8);
    };

    Nodes rows;
    // A discount total without a value counts as 0, and the row is then left out just as for a
    // document without discounts.
    const qint64 discount = discountTotalCents(m_model.lines).value_or(0);
    if (discount >= 1)
        rows.push_back(
            plainRow(LD("Remises", language), minusSign + moneyText(discount, currency, language)));
    const qint64 total = totalCents();
    if (m_model.vatEnabled) {
        rows.push_back(plainRow(LD("Total HT", language),
            moneyText(netTotalCents(m_model.lines).value_or(0), currency, language)));
        // One row for each part of the breakdown, none when it has no value. value_or returns the
        // list by value, so the loop keeps it alive until it ends.
        for (const VATPart& part : vatBreakdown(m_model.lines).value_or(QList<VATPart>{})) {
            // Both texts go into one arg call, which replaces in a single pass. With chained calls
            // the second would search the inserted percentage text for markers too.
            rows.push_back(plainRow(
                LD("TVA %1 sur %2", language)
                    .arg(percentText(part.rateBP, language), moneyText(part.baseCents, currency, language)),
                moneyText(part.vatCents, currency, language)));
        }
        rows.push_back(emphasisedRow(LD("Total TTC", language), total));
        // French law asks the VAT of an invoice in another currency in euros as well.
        if (m_model.vatEURCents && currency != u"EUR") {
            rows.push_back(plainRow(LD("dont TVA en euros", language),
                moneyText(*m_model.vatEURCents, QStringLiteral("EUR"), language)));
        }
    } else {
        // Without VAT there is a single total. A VAT mention changes its label, not its amount.
        rows.push_back(emphasisedRow(
            m_model.vatMention.isEmpty() ? LD("Total HT", language) : LD("Net à payer", language), total));
    }
    if (m_model.creditedCents >= 1)
        rows.push_back(plainRow(LD("Avoirs déduits", language),
            minusSign + moneyText(m_model.creditedCents, currency, language)));
    if (m_model.paidCents >= 1)
        rows.push_back(plainRow(
            LD("Déjà réglé", language), minusSign + moneyText(m_model.paidCents, currency, language)));
    // Printed only after a deduction row, since otherwise it would repeat the total. The amount
    // comes from amountDueCents(), which the modern and contrast headers print as well, so the two
    // places agree.
    if (m_model.paidCents >= 1 || m_model.creditedCents >= 1) {
        const qint64 remaining = amountDueCents();
        rows.push_back(emphasisedRow(LD("Reste à payer", language), remaining));
    }
    if (!m_model.vatMention.isEmpty()) {
        // Works on a copy, because the model is const here. The translation is added only when
        // standardMentionTranslation has one; other wording is printed as it stands.
        QString mention = m_model.vatMention;
        if (const auto translation = standardMentionTranslation(mention, language))
            mention = withTranslation(mention, *translation, language);
        rows.push_back(label(mention, 8.5, Weight::regular, PageColors::muted()));
    }

    const QColor accentColor = accent();
    // The painting is stored in the returned node and runs after this method has ended, so it
    // captures the template and colour by value. A reference to these locals would dangle.
    Painting background = [look, accentColor](QPainter& painter, const QRectF& rect) {
        switch (look) {
        case DocumentTemplate::minimal:
            painter.fillRect(QRectF(rect.left(), rect.top(), rect.width(), 1.0), accentColor);
            break;
        case DocumentTemplate::modern:
            painter.fillRect(
                QRectF(rect.left(), rect.top(), rect.width(), 0.6), withOpacity(PageColors::muted(), 0.35));
            break;
        case DocumentTemplate::elegant:
            painter.fillRect(QRectF(rect.left(), rect.top(), rect.width(), 1.6), PageColors::ink());
            // The second rule of a double line: the first covers 0 to 1.6 points, a gap of 2
            // follows, and this one covers 3.6 to 4.1, still inside the 12 points of padding above
            // the rows.
            painter.fillRect(QRectF(rect.left(), rect.top() + 3.6, rect.width(), 0.5), PageColors::ink());
            break;
        // Classic, band, creative and contrast share this tinted box.
        default:
            fillRounded(painter, rect, 8, withOpacity(accentColor, 0.06));
            break;
        }
    };
    const NodePtr totalsBox = decorated(fixedWidth(padded(vstack(std::move(rows), 5, HAlign::trailing), 12),
                                            totalsBoxWidth, HAlign::trailing),
        std::move(background));
    return hstack({spacer(), totalsBox}, 8);
}

// Puts up to two QR blocks side by side, bank transfer first. A block that is not wanted or cannot
// be encoded stays null and is handed to hstack as it is, so hstack has to accept null children.
PrintLayout::NodePtr DocumentPageView::paymentBlocks() const
{
    const AppLanguage language = m_model.language;
    auto block = [&](const QString& payload, const QString& heading, NodePtr detail) -> NodePtr {
        // Drawn as vector modules: sharp at every zoom and on every printer, and far smaller than a bitmap.
        const std::optional<QRModules> code = qrModules(payload);
        // Without a code the heading and text go too, since they would refer to a picture that is
        // not there.
        if (!code) return nullptr;
        // Counting two modules more than the code has leaves room for a margin: with a side of 29,
        // a module is 62 / 31 = 2 points and the code takes 58 of the 62 points.
        const QList<QRectF> modules = code->runs(qrSide / (code->side + 2));
        const NodePtr picture = box(qrSide, qrSide, [modules](QPainter& painter, const QRectF& rect) {
            painter.save();
            // With antialiasing, neighbouring rectangles can show pale seams where they meet. The
            // pen is off as well, because an outline would make the dark modules wider.
            painter.setRenderHint(QPainter::Antialiasing, false);
            painter.setPen(Qt::NoPen);
            painter.setBrush(Qt::black);
            // The captured runs are relative to the picture's corner. They are copied before being
            // moved, so the painting can run again at another place.
            QList<QRectF> placed = modules;
            for (QRectF& module : placed)
                module.translate(rect.topLeft());
            painter.drawRects(placed);
            painter.restore();
        });
        return hstack(
            {picture,
                vstack(
                    {label(heading, 8.5, Weight::bold), fixedWidth(std::move(detail), paymentTextWidth)}, 2)},
            8);
    };
    NodePtr transfer;
    if (m_model.paymentQR) {
        transfer = block(*m_model.paymentQR, LD("Payer par virement", language),
            // clang-format off
                         label(LD("Scannez ce code avec votre application bancaire : IBAN, montant et référence sont préremplis.", language),
                // clang-format on
                7.5, Weight::regular, PageColors::muted()));
    }
    NodePtr online;
    if (!m_model.paymentLink.isEmpty()) {
        TextStyle link;
        link.font = font(7.5, Weight::regular);
        link.color = accent();
        link.maxLines = 2;
        // The link is both the content of the code and the printed text, so it can also be read
        // and typed from paper. The text is held to two lines.
        online = block(m_model.paymentLink, LD("Payer en ligne", language), text(m_model.paymentLink, link));
    }
    return padded(hstack({transfer, online}, 18, VAlign::top), 0, 4, 0, 4);
}

// Shows the signature when there is a date and image data that decodes, and otherwise an empty
// frame to sign by hand. QImage::fromData gives a null image for data it cannot read, which leads
// to the empty frame too.
PrintLayout::NodePtr DocumentPageView::signatureArea() const
{
    const AppLanguage language = m_model.language;
    const QColor frame = withOpacity(PageColors::muted(), 0.4);
    auto framed = [frame](QPainter& painter, const QRectF& rect) {
        strokeRoundedInside(painter, rect, 6, 0.7, frame);
    };
    QImage signature;
    if (m_model.signedAt && m_model.signatureData) signature = QImage::fromData(*m_model.signatureData);
    if (!signature.isNull()) {
        // One arg call fills the three places in a single pass, so a signer name that contains
        // "%2" is printed as it is and not replaced by the date.
        const QString line = LD("Bon pour accord — signé par %1 le %2 à %3", language)
                                 .arg(m_model.signerName, documentDateText(*m_model.signedAt, language),
                                     documentTimeText(*m_model.signedAt, language));
        return vstack({padded(label(line, 9), 0, 8, 0, 0),
            decorated(padded(image(signature, 220, 60, HAlign::leading, true), 6), {}, framed)});
    }
    return vstack(
        {padded(label(LD("Bon pour accord — date et signature du client :", language), 9), 0, 8, 0, 0),
            box(220, 60, framed)});
}

// Returns the pieces in printed order without stacking them, which leaves their spacing and
// placing to the caller. Which pieces appear depends first on the kind of document, then on what
// the model holds.
PrintLayout::Nodes DocumentPageView::closingBlock() const
{
    const AppLanguage language = m_model.language;
    const DocumentKind kind = m_model.kind;
    const bool invoice = kind == DocumentKind::invoice;
    const QColor muted = PageColors::muted();
    auto body = [this](const QString& content) { return label(content, 9); };
    auto small = [this, muted](const QString& content) { return label(content, 8, Weight::regular, muted); };

    Nodes items;
    if (!m_model.notes.isEmpty()) items.push_back(body(m_model.notes));
    if (!m_model.paymentTerms.isEmpty()) items.push_back(body(m_model.paymentTerms));
    if (kind != DocumentKind::quote) {
        items.push_back(body(operationCategoryText(m_model.operationCategory, language)));
        if (m_model.vatOnDebits) items.push_back(body(vatOnDebitsText(language)));
    }
    if (invoice) {
        const PartySnapshot& seller = m_model.seller;
        if (!seller.iban.isEmpty()) {
            // Grouped by four as banks print it, however it was typed.
            const QString iban = IBAN::grouped(seller.iban);
            items.push_back(body(seller.bic.isEmpty()
                    ? LD("Règlement par virement — IBAN %1", language).arg(iban)
                    : LD("Règlement par virement — IBAN %1 — BIC %2", language).arg(iban, seller.bic)));
        }
        // The check keeps paymentBlocks() from adding a piece made of nothing but its padding when
        // there is neither a transfer code nor a link.
        if (m_model.paymentQR || !m_model.paymentLink.isEmpty()) items.push_back(paymentBlocks());
        items.push_back(
            small(mentionWithTranslation(m_model.discountText, m_model.discountTranslation, language)));
        items.push_back(
            small(mentionWithTranslation(m_model.latePenaltyText, m_model.latePenaltyTranslation, language)));
        // A company gets the recovery indemnity, any other buyer the legal warranty unless the
        // operation is services. A private buyer of services therefore gets neither text.
        if (m_model.buyer.isCompany) items.push_back(small(recoveryIndemnityText(language)));
        if (!m_model.buyer.isCompany && m_model.operationCategory != OperationCategory::services)
            items.push_back(small(legalWarrantyText(language)));
    }
    if (!m_model.insuranceMention.isEmpty())
        items.push_back(small(insuranceMentionText(m_model.insuranceMention, language)));
    if (kind == DocumentKind::quote) items.push_back(signatureArea());
    return items;
}

PrintLayout::NodePtr DocumentPageView::footerLines(const QStringList& parts) const
{
    const QColor muted = PageColors::muted();
    auto centred = [this, muted](const QString& content) {
        TextStyle style;
        style.font = font(7.5, Weight::regular);
        style.color = muted;
        style.alignment = HAlign::center;
        return text(content, style);
    };
    Nodes lines;
    // This is the two conditions below joined, so the rule is drawn exactly when a line follows
    // it. Change them together.
    if (!parts.isEmpty() || m_pageCount > 1) {
        lines.push_back(padded(box(-1, 0.5,
                                   [muted](QPainter& painter, const QRectF& rect) {
                                       painter.fillRect(rect, withOpacity(muted, 0.2));
                                   }),
            0, 0, 0, 4));
    }
    if (!parts.isEmpty()) {
        // An item that fits on a line stays whole ("RCS Lyon 912 345 678" split after "Lyon" reads as
        // two items): its spaces do not break, and the separator stays with the item before it. Lines
        // then break between items only, except inside an item longer than a whole line.
        QStringList kept;
        for (const QString& part : parts) {
            const bool fits = centred(part)->idealWidth() <= PageGeometry::contentWidth;
            // The space replacement is made on a copy, so `parts` stays as it was. Items "A B" and
            // "C" become "A B · C", with the one ordinary space, and so the one break, just before
            // "C".
            kept << (fits ? QString(part).replace(u' ', QChar(QChar::Nbsp)) : part);
        }
        lines.push_back(centred(kept.join(QStringLiteral("\u00A0· "))));
    }
    // m_pageIndex counts from 0, so index 0 of 3 pages prints as 1 / 3. A document of one page has
    // no page line.
    if (m_pageCount >= 2)
        lines.push_back(centred(LD("Page %1 / %2", m_model.language).arg(m_pageIndex + 1).arg(m_pageCount)));
    return stretched(vstack(std::move(lines), 2, HAlign::center), HAlign::center);
}

} // namespace tavolin
