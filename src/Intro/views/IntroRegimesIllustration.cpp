/*
 * Paints three stacked cards, each with an icon chip, a title, a subtitle and an accessory on the
 * right, posed for a moment `t`. Layout comes first: the texts are measured, and whole sets of
 * sizes are tried until the stack fits the illustration with no title cut. Painting then walks
 * down the cards, drawing glass, chip and texts through `IntroPaint::paintPicture` and the
 * accessory over them. `introRegimeCardsShown` runs the same layout without painting, so its
 * answer matches the picture.
 */
#include "Intro/IntroRegimes.h"
#include "Intro/IntroShadows.h"
#include "Intro/views/IntroIllustrations.h"
#include "Intro/views/IntroPainting.h"
#include "UI/Fonts.h"
#include "UI/IconChip.h"
#include "UI/Palette.h"
#include "UI/SymbolIcon.h"

#include <QFontMetricsF>
#include <QPainter>

namespace tavolin {

namespace {

constexpr double cardWidth = 330;
constexpr double cardSpacing = 10;
constexpr double cardRadius = 18;
constexpr double chipSize = 38;
constexpr double rowSpacing = 12;
constexpr double accessoryWidth = 58;
constexpr double minimumSpacer = 6;
constexpr double horizontalInset = 12;
constexpr double verticalInset = 9;
constexpr double minimumHeight = 66;
constexpr double titleSize = 14.5;
constexpr double subtitleSize = 11.5;

double textWidth()
{
    // What the fixed pieces leave for the texts: 330 - 24 - 38 - 58 - 36 - 6 = 168 points.
    // Measuring and drawing must share this width, or lines would wrap differently from the
    // heights reserved for them.
    return cardWidth - 2 * horizontalInset - chipSize - accessoryWidth - 3 * rowSpacing - minimumSpacer;
}

struct CardText {
    QFont titleFont;
    QFont subtitleFont;
    double titleHeight;
    double subtitleHeight;
    double height;
    bool titleCut; // two lines do not hold the title
};

CardText cardText(const IntroRegimeCard& card, double titlePoints, double inset)
{
    CardText text;
    const double width = textWidth();
    // A title wraps to two lines: German and Spanish name the regimes at length.
    text.titleFont = styleFont(titlePoints, QFont::Bold);
    text.titleHeight = IntroPaint::textSize(card.title, text.titleFont, width, 2).height();
    // Measured again without a line limit: a taller result means the title needs a third line. The
    // half point absorbs rounding.
    text.titleCut = IntroPaint::textSize(card.title, text.titleFont, width).height() > text.titleHeight + 0.5;
    // A subtitle wraps to two lines before it shrinks.
    text.subtitleFont = styleFont(subtitleSize, QFont::Medium);
    // The limit of 2.2 lines lies between two and three, so only a subtitle needing a third line
    // drops to 11.5 * 0.85 = 9.775 points. If it is still too long it is held to two lines, which
    // `titleCut` does not report.
    if (IntroPaint::textSize(card.subtitle, text.subtitleFont, width).height()
        > 2.2 * QFontMetricsF(text.subtitleFont).lineSpacing())
        text.subtitleFont = styleFont(subtitleSize * 0.85, QFont::Medium);
    text.subtitleHeight = IntroPaint::textSize(card.subtitle, text.subtitleFont, width, 2).height();
    // With an inset of 9, the 66-point floor holds until the texts and their gap of 2 pass 48
    // points; at 60 the card is 78 high.
    text.height
        = std::max(minimumHeight, inset * 2 + std::max(chipSize, text.titleHeight + 2 + text.subtitleHeight));
    return text;
}

struct CardsLayout {
    std::array<CardText, 3> texts;
    double spacing = cardSpacing;
    double height = 0;
};

// The cards in the design space's height with their titles whole: tighter first, then in a smaller
// title font; a title is cut only when nothing else holds it.
CardsLayout layOutCards(const std::array<IntroRegimeCard, 3>& cards)
{
    struct Try {
        double titlePoints, inset, spacing;
    };
    // Title sizes run 14.5, 14.5, 13.05 and 11.6 points. A try applies to all three cards, so
    // their titles stay the same size even when only one is too long.
    constexpr Try tries[] = {{titleSize, verticalInset, cardSpacing}, {titleSize, 6, 6},
        {titleSize * 0.9, 6, 6}, {titleSize * 0.8, 5, 5}};
    CardsLayout layout;
    for (const Try& attempt : tries) {
        layout.spacing = attempt.spacing;
        layout.height = 2 * attempt.spacing;
        bool cut = false;
        for (std::size_t i = 0; i < cards.size(); ++i) {
            layout.texts[i] = cardText(cards[i], attempt.titlePoints, attempt.inset);
            layout.height += layout.texts[i].height;
            cut = cut || layout.texts[i].titleCut;
        }
        // If no try passes, the last and smallest stays in `layout`, so the result can still have
        // a cut title or be taller than the illustration.
        if (!cut && layout.height <= introIllustrationHeight) break;
    }
    return layout;
}

void paintBars(QPainter& painter, const QRectF& slot, const IntroRegimesPose& pose)
{
    constexpr double barWidth = 7, spacing = 4, boxHeight = 30;
    // Four bars and three gaps make 40 points, leaving 9 on each side of the 58-point slot. A pose
    // with another number of bars needs this sum changed to stay centred.
    const double rowWidth = 4 * barWidth + 3 * spacing;
    const double left = slot.center().x() - rowWidth / 2;
    const double bottom = slot.center().y() + boxHeight / 2;
    for (std::size_t i = 0; i < pose.barHeights.size(); ++i) {
        const double height = pose.barHeights[i];
        // y grows downwards, so taking the height off `bottom` keeps the feet on one line while
        // the tops move.
        const QRectF bar(left + double(i) * (barWidth + spacing), bottom - height, barWidth, height);
        QLinearGradient fill(bar.topLeft(), bar.bottomLeft());
        fill.setColorAt(0, Palette::blue());
        fill.setColorAt(1, Palette::teal());
        painter.fillPath(IntroPaint::capsulePath(bar), fill);
    }
}

void paintBadge(QPainter& painter, const QRectF& slot, const IntroRegimesPose& pose)
{
    if (pose.badgeOpacity <= 0) return;
    const QFont font = styleFont(13, QFont::Black);
    const QString text = QStringLiteral("2035");
    const QSizeF size = IntroPaint::textSize(text, font);
    // Laid around the origin, so that the rotation and scale below pivot on the slot's centre.
    const QRectF badge(-size.width() / 2 - 9, -size.height() / 2 - 5, size.width() + 18, size.height() + 10);
    painter.save();
    painter.setOpacity(painter.opacity() * pose.badgeOpacity);
    painter.translate(slot.center());
    painter.rotate(-6);
    painter.scale(pose.badgeScale, pose.badgeScale);
    QLinearGradient fill(badge.topLeft(), badge.bottomRight());
    fill.setColorAt(0, Palette::green());
    fill.setColorAt(1, withOpacity(Palette::green(), 0.72));
    painter.fillPath(IntroPaint::roundedPath(badge, 8), fill);
    IntroPaint::drawText(painter, QPointF(-size.width() / 2, -size.height() / 2), text, font, Qt::white);
    painter.restore();
}

void paintLockAndArchive(QPainter& painter, const QRectF& slot, const IntroRegimesPose& pose)
{
    constexpr double symbol = 19, spacing = 6;
    // The pair takes 2 * 19 + 6 = 44 points. The archive's room is reserved even while it is
    // hidden, so the padlock does not shift when it appears.
    const double left = slot.center().x() - (2 * symbol + spacing) / 2;
    const QRectF lock(left, slot.center().y() - symbol / 2, symbol, symbol);
    painter.save();
    painter.translate(lock.center());
    painter.scale(pose.padlockScale, pose.padlockScale);
    paintSymbol(painter, lock.translated(-lock.center()),
        pose.padlockClosed ? QStringLiteral("lock.fill") : QStringLiteral("lock.open.fill"),
        Palette::violet(), true);
    // Restored before the archive is drawn, which keeps the padlock's scale off it.
    painter.restore();
    if (pose.archiveOpacity > 0) {
        painter.save();
        painter.setOpacity(painter.opacity() * pose.archiveOpacity);
        paintSymbol(painter, lock.translated(symbol + spacing + pose.archiveOffsetX, 0),
            QStringLiteral("doc.zipper"), Palette::orange(), true);
        painter.restore();
    }
}

} // namespace

IntroRegimeCardsShown introRegimeCardsShown()
{
    const CardsLayout layout = layOutCards(introRegimeCards());
    IntroRegimeCardsShown shown;
    shown.height = layout.height;
    for (const CardText& text : layout.texts)
        shown.titleCut = shown.titleCut || text.titleCut;
    return shown;
}

void paintRegimesIllustration(QPainter& painter, double t, bool dark)
{
    const IntroRegimesPose pose = introRegimesPose(t);
    const std::array<IntroRegimeCard, 3> cards = introRegimeCards();
    const CardsLayout layout = layOutCards(cards);
    const double left = (introIllustrationWidth - cardWidth) / 2;
    double top = (introIllustrationHeight - layout.height) / 2;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        const IntroCardPose& card = pose.cards[i];
        const CardText& text = layout.texts[i];
        const QRectF rect(left, top, cardWidth, text.height);
        // Advanced before the opacity test: a hidden card keeps its place, and those below do not
        // jump when it appears.
        top += text.height + layout.spacing;
        if (card.opacity <= 0) continue;
        painter.save();
        painter.setOpacity(painter.opacity() * card.opacity);
        painter.translate(rect.center() + QPointF(0, card.offsetY));
        painter.scale(card.scale, card.scale);
        // Stepping back by half the size after scaling makes the card grow about its centre and
        // puts its top left corner at (0, 0) for the local coordinates.
        painter.translate(-rect.width() / 2, -rect.height() / 2);
        const QRectF local(QPointF(0, 0), rect.size());
        const IntroRegimeCard& shown = cards[i];
        IntroPaint::paintPicture(
            painter, u"regime:" + QString::number(i) + QString::number(dark) + shown.title + shown.subtitle,
            local.adjusted(-20, -20, 20, 20),
            [&](QPainter& picture) {
                IntroPaint::paintGlass(picture, local, cardRadius, true, dark);
                const QRectF chip(horizontalInset, (local.height() - chipSize) / 2, chipSize, chipSize);
                IntroShadows::paint(picture, QStringLiteral("regimeChip"),
                    IntroPaint::roundedPath(chip, 0.3 * chipSize), withOpacity(shown.color, 0.4), 8,
                    QPointF(0, 3));
                IconChip::paint(picture, chip, shown.symbol, shown.color);
                const double textLeft = chip.right() + rowSpacing;
                const double textTop = (local.height() - (text.titleHeight + 2 + text.subtitleHeight)) / 2;
                IntroPaint::drawText(picture, QPointF(textLeft, textTop), shown.title, text.titleFont,
                    Palette::primary(dark), textWidth(), Qt::AlignLeft, 2);
                IntroPaint::drawText(picture, QPointF(textLeft, textTop + text.titleHeight + 2),
                    shown.subtitle, text.subtitleFont, Palette::secondary(dark), textWidth(), Qt::AlignLeft,
                    2);
            },
            card.scale);

        // The slot starts at 330 - 12 - 58 = 260, 30 points past the text's right edge at 230.
        // Accessories are painted outside the picture above because its key holds nothing of the
        // pose; they still take the card's opacity and transform.
        const QRectF slot(
            local.width() - horizontalInset - accessoryWidth, 0, accessoryWidth, local.height());
        if (i == 0) paintBars(painter, slot, pose);
        if (i == 1) paintBadge(painter, slot, pose);
        if (i == 2) paintLockAndArchive(painter, slot, pose);
        painter.restore();
    }
}

} // namespace tavolin
