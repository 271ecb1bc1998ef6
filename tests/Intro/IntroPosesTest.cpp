/*
 * Checks the intro's drawing as plain numbers: poses, paths and phases computed from a time,
 * mostly without painting anything. Many pose functions take a flag that turns animation off, and
 * then give the settled picture, which the tests read at 100 s; the moving picture is sampled just
 * before and after its turning points. The last tests cover the blurred shadows and the picture
 * cache, where what counts is how many pictures are kept and which ones go first.
 */
#include "Foundation/AppLanguage.h"
#include "Intro/IntroDevices.h"
#include "Intro/IntroDocuments.h"
#include "Intro/IntroFrame.h"
#include "Intro/IntroPalette.h"
#include "Intro/IntroPictureCache.h"
#include "Intro/IntroRegimes.h"
#include "Intro/IntroShadows.h"
#include "Intro/IntroStep.h"
#include "Intro/IntroWelcome.h"

#include <QImage>
#include <QPainter>
#include <cmath>
#include <gtest/gtest.h>

using namespace tavolin;

namespace {
// Counts the starting point as well as the end of each line, so an arc of n segments has n + 1
// elements and an empty path has 0.
int pointCount(const QPainterPath& path)
{
    return path.elementCount();
}
} // namespace

TEST(IntroWelcome, ArcsAreDrawnWithOneSegmentPerThreeDegrees)
{
    const QRectF square(0, 0, 1024, 1024);
    struct Case {
        double sweep;
        double progress;
        int segments;
    };
    // 282 / 3 is 94 and 280 / 3 = 93.3 gives 93, whatever the direction. At progress 0.01 the arc
    // spans 2.82°, less than one step, yet gets 2 segments; at progress 0 it gets none.
    const Case cases[] = {{282, 1, 94}, {360, 1, 120}, {-280, 1, 93}, {282, 0.01, 2}, {282, 0, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(introArcSegmentCount(c.sweep, c.progress), c.segments) << c.sweep << " " << c.progress;
        const QPainterPath arc = introArcPath(square, IntroIconGrid::ringRadius, -90, c.sweep, c.progress);
        EXPECT_EQ(pointCount(arc), c.segments == 0 ? 0 : c.segments + 1);
    }
    // The ring starts at the top and runs clockwise, 300 grid units from the centre.
    const QPainterPath ring = introArcPath(square, IntroIconGrid::ringRadius, -90, 282, 1);
    // The grid is 1024 wide with its centre at 512, so the top of a ring of radius 300 lies at 512
    // - 300 = 212.
    EXPECT_NEAR(ring.elementAt(0).x, 512, 1e-9);
    EXPECT_NEAR(ring.elementAt(0).y, 212, 1e-9);
    EXPECT_GT(ring.elementAt(1).x, 512); // clockwise on screen: to the right first
}

TEST(IntroWelcome, TheEuroBarsGrowFromTheirLeftEdge)
{
    // The second bar is at 0 and adds nothing, so the bounds are those of the first bar alone: 40
    // units high and, half grown, 119.2 long.
    const QPainterPath half = introEuroBarsPath(QRectF(0, 0, 1024, 1024), 0.5, 0);
    const QRectF bounds = half.boundingRect();
    EXPECT_NEAR(bounds.left(), 337, 1e-9);
    EXPECT_NEAR(bounds.right(), 456.2, 1e-9);
    EXPECT_NEAR(bounds.top(), 456, 1e-9);
    EXPECT_NEAR(bounds.bottom(), 496, 1e-9);
    EXPECT_TRUE(introEuroBarsPath(QRectF(0, 0, 1024, 1024), 0, 0).isEmpty());
    // In a wide rectangle the bars keep to the left part.
    EXPECT_NEAR(introEuroBarsPath(QRectF(0, 0, 2048, 1024), 1, 1).boundingRect().left(), 337, 1e-9);
}

TEST(IntroWelcome, TheIconBuildsItselfAndThenRests)
{
    const IntroIconPose start = introIconPose(0, true);
    EXPECT_EQ(start.fade, 0);
    EXPECT_DOUBLE_EQ(start.scale(), 0.5);
    EXPECT_DOUBLE_EQ(start.rotation(), -12);
    EXPECT_FALSE(start.showsRing());
    EXPECT_FALSE(start.showsCurve());

    // With animation off the time no longer matters for movement: everything is drawn, and glints,
    // glow and shine are absent.
    const IntroIconPose still = introIconPose(100, false);
    EXPECT_DOUBLE_EQ(still.scale(), 1);
    EXPECT_DOUBLE_EQ(still.rotation(), 0);
    EXPECT_EQ(still.ring, 1);
    EXPECT_EQ(still.curve, 1);
    EXPECT_EQ(still.bar1, 1);
    EXPECT_EQ(still.bar2, 1);
    EXPECT_FALSE(still.showsGlints());
    EXPECT_FALSE(still.showsTravellingGlow());
    EXPECT_EQ(introIconShinePhase(100, false), std::nullopt);
    EXPECT_TRUE(introGlints(100, 168, false).isEmpty());

    const IntroIconPose drawing = introIconPose(0.75, true);
    EXPECT_TRUE(drawing.showsTravellingGlow());
    // The glow rides on the tip of the ring. The ring starts at -90° and sweeps 282°, so 156.75°
    // is -90 + 282 × 0.875.
    EXPECT_NEAR(drawing.travellingGlowAngle(), 156.75, 1e-9);
    EXPECT_FALSE(introIconPose(1.6, true).showsTravellingGlow());
    EXPECT_FALSE(introIconPose(0.75, false).showsTravellingGlow());
}

TEST(IntroWelcome, GlintsFlashOutwardsDuringTheBurst)
{
    EXPECT_TRUE(introGlints(1.12, 168, true).isEmpty());
    EXPECT_TRUE(introGlints(2.021, 168, true).isEmpty());
    // 1.57 s is midway between 1.12 s and 2.02 s, the bounds of the burst, where the glints are at
    // full opacity.
    const QList<IntroGlint> glints = introGlints(1.57, 100, true);
    ASSERT_EQ(glints.size(), 10);
    for (int i = 0; i < 10; ++i) {
        const IntroGlint& glint = glints[i];
        EXPECT_NEAR(glint.opacity, 1, 1e-9);
        EXPECT_NEAR(glint.scale, 0.8, 1e-9);
        // Odd glints fly 0.86 times as far as even ones: 67 × 0.86 = 57.62. Distance and colour
        // alternate by two while the size goes by three, so glints 0, 3, 6 and 9 are the large
        // ones.
        EXPECT_NEAR(std::hypot(glint.offset.x(), glint.offset.y()), i % 2 == 0 ? 67 : 57.62, 1e-9);
        EXPECT_EQ(glint.gold, i % 2 == 0);
        EXPECT_DOUBLE_EQ(glint.symbolSize, i % 3 == 0 ? 11 : 7.5);
    }
    EXPECT_NEAR(std::atan2(glints[0].offset.y(), glints[0].offset.x()) * 180 / M_PI, 12, 1e-9);
}

TEST(IntroWelcome, TheShineCrossesAtItsWindowsOnly)
{
    struct Case {
        double t;
        bool shows;
    };
    // The shine lasts 0.8 s from 1.3 s and comes back every 4 s, so 9.5 s falls in the third
    // window, which opens at 9.3 s. The times sit close to the edges to catch a shifted window.
    const Case cases[] = {{1.29, false}, {1.3, true}, {2.09, true}, {2.1, false}, {5.3, false}, {5.31, true},
        {6.09, true}, {6.11, false}, {9.5, true}};
    for (const Case& c : cases) {
        EXPECT_EQ(introIconShinePhase(c.t, true).has_value(), c.shows) << c.t;
        EXPECT_FALSE(introIconShinePhase(c.t, false).has_value());
    }
    // 0.4 s into a window of 0.8 s is half of the crossing.
    EXPECT_NEAR(*introIconShinePhase(1.7, true), 0.5, 1e-9);
    EXPECT_EQ(introWelcomeGlow(0.1).opacity, 0);
    EXPECT_DOUBLE_EQ(introWelcomeGlow(0.2).scale, 0.7);
}

TEST(IntroDocuments, TheCardsSettleAndTheStampLandsOnTime)
{
    const IntroDocumentsPose start = introDocumentsPose(0, true);
    EXPECT_EQ(start.quoteOpacity, 0);
    // The quote starts at its final height and slides sideways only, from 0 to -58; the invoice
    // slides from 60 to 30 while it turns from 32° to flat.
    EXPECT_EQ(start.quoteOffset, QPointF(0, 14));
    EXPECT_EQ(start.invoiceOpacity, 0);
    EXPECT_DOUBLE_EQ(start.invoiceTurn, 32);
    EXPECT_EQ(start.invoiceOffset, QPointF(60, 0));
    EXPECT_EQ(start.badgeOpacity, 0);
    EXPECT_EQ(start.sealOpacity, 0);

    const IntroDocumentsPose still = introDocumentsPose(100, false);
    EXPECT_DOUBLE_EQ(still.quoteRotation, -10);
    EXPECT_EQ(still.quoteOffset, QPointF(-58, 14));
    EXPECT_DOUBLE_EQ(still.invoiceTurn, 0);
    EXPECT_EQ(still.invoiceOffset, QPointF(30, 0));
    for (double reveal : still.rowReveal)
        EXPECT_EQ(reveal, 1);
    EXPECT_EQ(still.totalOpacity, 1);
    EXPECT_EQ(still.qrOpacity, 1);
    EXPECT_DOUBLE_EQ(still.badgeScale, 1);
    EXPECT_EQ(still.badgeOffset, QPointF(86, 92));
    EXPECT_DOUBLE_EQ(still.sealScale, 1);
    EXPECT_EQ(still.sealOffset, QPointF(138, -126));
    EXPECT_EQ(still.shine, std::nullopt);

    // The badge is invisible up to the stamp lead and first comes down to its size at 1.25 s.
    EXPECT_EQ(introDocumentsPose(IntroTimeline::stampLead(), true).badgeOpacity, 0);
    EXPECT_GT(introDocumentsPose(1.249, true).badgeScale, 1);
    // Just after 1.25 s the scale may be below 1: the badge passes its size on the way down rather
    // than stopping there.
    EXPECT_LE(introDocumentsPose(1.2501, true).badgeScale, 1);
    // The seal fades in over 0.12 s, from 1.40625 s to 1.52625 s.
    EXPECT_EQ(introDocumentsPose(1.40625, true).sealOpacity, 0);
    EXPECT_NEAR(introDocumentsPose(1.52625, true).sealOpacity, 1, 1e-9);
    // The third row takes 0.4 s to reveal itself, from 0.74 s to 1.14 s.
    EXPECT_EQ(introDocumentsPose(0.74, true).rowReveal[2], 0);
    EXPECT_NEAR(introDocumentsPose(1.14, true).rowReveal[2], 1, 1e-9);
    EXPECT_FALSE(introDocumentsPose(1.5, true).shine);
    EXPECT_TRUE(introDocumentsPose(1.9, true).shine);
    EXPECT_FALSE(introDocumentsPose(1.9, false).shine);
    EXPECT_EQ(introDocumentsPose(3, false).bob, 0);
}

TEST(IntroDocuments, AmountsFollowTheInterfaceLanguage)
{
    EXPECT_EQ(introInvoiceTotalCents(), 195'000);
    QString french, english;
    {
        // The override lasts as long as its block, so the French one has ended before the English
        // one begins.
        AppLanguage::Override bound(AppLanguage::french);
        french = introAmountText(introInvoiceTotalCents());
    }
    {
        AppLanguage::Override bound(AppLanguage::english);
        english = introAmountText(introInvoiceTotalCents());
    }
    // The separators are compared to the character: a narrow no-break space between thousands and
    // a no-break space before the euro sign, so an ordinary space would fail.
    EXPECT_EQ(french, QStringLiteral("1\u202F950,00\u00A0€"));
    EXPECT_EQ(english, QStringLiteral("€1,950.00"));
}

TEST(IntroRegimes, CardsRiseOneAfterTheOtherAndTheirAccessoriesFollow)
{
    const IntroRegimesPose start = introRegimesPose(0);
    for (const IntroCardPose& card : start.cards)
        EXPECT_EQ(card.opacity, 0);
    EXPECT_EQ(start.cards[0].offsetY, 30);
    EXPECT_DOUBLE_EQ(start.cards[0].scale, 0.94);

    // The first card is already opaque while the second has not begun to show, so their entrances
    // are staggered.
    const IntroRegimesPose early = introRegimesPose(0.3);
    EXPECT_EQ(early.cards[0].opacity, 1);
    EXPECT_EQ(early.cards[1].opacity, 0);
    EXPECT_EQ(early.cards[2].opacity, 0);
    for (double height : early.barHeights)
        EXPECT_EQ(height, 3); // the accessory waits 0.35 s after its card

    // This pose has no switch for animation: it settles by itself, and 1.83 s must already match
    // what is seen much later.
    for (double t : {1.83, 100.0}) {
        const IntroRegimesPose still = introRegimesPose(t);
        const double heights[] = {12.6, 19.8, 15.6, 27.6};
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_NEAR(still.barHeights[i], heights[i], 1e-9);
        EXPECT_DOUBLE_EQ(still.badgeScale, 1);
        EXPECT_TRUE(still.padlockClosed);
        EXPECT_DOUBLE_EQ(still.padlockScale, 1);
        EXPECT_DOUBLE_EQ(still.archiveOffsetX, 0);
        EXPECT_EQ(still.archiveOpacity, 1);
    }
    // The padlock's own clock starts 0.35 s after the third card (0.625 s).
    EXPECT_FALSE(introRegimesPose(0.625 + 0.35 + 0.2799).padlockClosed);
    const IntroRegimesPose shut = introRegimesPose(0.625 + 0.35 + 0.2801);
    EXPECT_TRUE(shut.padlockClosed);
    // The padlock is at its largest as it shuts, and is back to 1 by the 1.83 s checked above.
    EXPECT_NEAR(shut.padlockScale, 1.25, 1e-3);
}

TEST(IntroDevices, TheComputerRisesLightsUpAndTheRingClosesAroundIt)
{
    const IntroDevicesPose start = introDevicesPose(0, true);
    EXPECT_EQ(start.computerOpacity, 0);
    EXPECT_EQ(start.computerDrop, 40);
    EXPECT_EQ(start.computerLit, 0);
    EXPECT_EQ(start.ringTrim, 0);
    EXPECT_EQ(start.shieldScale, 0);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(start.chipScale[i], 0);
        EXPECT_EQ(start.chipOpacity[i], 0);
    }

    // Still: every piece in its final pose, the dots standing.
    const IntroDevicesPose still = introDevicesPose(100, false);
    EXPECT_EQ(still.dashPhase, 0);
    EXPECT_EQ(still.computerLit, 1);
    EXPECT_EQ(still.computerDrop, 0);
    EXPECT_EQ(still.ringTrim, 1);
    EXPECT_NEAR(still.shieldScale, 1, 1e-9);
    EXPECT_DOUBLE_EQ(introChipDelay(0), 1.25);
    // The fourth chip comes 0.46875 s after the first, which is three steps of 0.15625 s.
    EXPECT_DOUBLE_EQ(introChipDelay(3), 1.71875);
    // Animated, the dots go round at 22 points a second.
    EXPECT_DOUBLE_EQ(introDevicesPose(2, true).dashPhase, -44);

    // The ring draws itself from 0.55 s to 1.05 s, after the computer has started to rise; the shield
    // lands once the screen is lit.
    EXPECT_EQ(introDevicesPose(0.55, true).ringTrim, 0);
    EXPECT_NEAR(introDevicesPose(1.05, true).ringTrim, 1, 1e-9);
    // At 1.1 s the ring has closed but the shield has not begun to appear.
    EXPECT_EQ(introDevicesPose(1.1, true).shieldScale, 0);
    EXPECT_NEAR(introDevicesPose(1.3, true).computerLit, 1, 1e-9);
}

TEST(IntroDevices, TheRingsHalvesMeetAndLeaveTheComputerInside)
{
    const IntroComputerGeometry& computer = introComputerGeometry();
    const QPainterPath left = introDataRingHalf(true), right = introDataRingHalf(false);
    // Both halves run from the same start to the same end, which lets them be drawn at the same
    // pace and still meet.
    EXPECT_EQ(left.pointAtPercent(0), right.pointAtPercent(0));
    EXPECT_EQ(left.pointAtPercent(1), right.pointAtPercent(1));
    EXPECT_NEAR(left.length(), right.length(), 1e-6);

    QPainterPath ring = left;
    // The right half is reversed so that it leads back from the shared end to the shared start;
    // joined as it is, it would not make one outline around the laptop.
    ring.connectPath(right.toReversed());
    const QRectF laptop = computer.bezel().united(computer.base());
    for (const QPointF corner :
        {laptop.topLeft(), laptop.topRight(), laptop.bottomLeft(), laptop.bottomRight()})
        EXPECT_TRUE(ring.contains(corner)) << corner.x() << ", " << corner.y();
    // The screen sits in its bezel, the base under it; the shield on the screen's corner.
    EXPECT_TRUE(computer.bezel().contains(computer.screenRect()));
    EXPECT_DOUBLE_EQ(computer.base().top(), computer.bezel().bottom());
    EXPECT_TRUE(computer.screenRect().contains(introShieldCentre));
    // All of it within the 340 × 250 design space, above the row of flags.
    EXPECT_TRUE(QRectF(0, 0, 340, 216).contains(introDataRingRect()));
}

TEST(IntroFrame, TheBackgroundGlowsRestAtTheirStartingPlaces)
{
    // Animation is off, so the glows stand at their base places, given as fractions of the
    // picture's width and height.
    const auto glows = introBackgroundGlows(0, false);
    const QPointF centres[] = {{0.18, 0.24}, {0.91, 0.32}, {0.70, 0.93}, {0.17, 0.82}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(glows[i].centre.x(), centres[i].x(), 1e-9);
        EXPECT_NEAR(glows[i].centre.y(), centres[i].y(), 1e-9);
    }
    EXPECT_DOUBLE_EQ(glows[0].radius * 1000, 550); // of the longer side
    EXPECT_DOUBLE_EQ(introBackgroundGlows(0, true)[0].alpha, 0.55);
    EXPECT_EQ(glows[0].color, IntroPalette::indigo());
}

TEST(IntroFrame, ProgressSegmentsFillOverTheirStep)
{
    using Fills = std::array<double, 4>;
    EXPECT_EQ(introProgressFills(IntroStep::documents, -0.5, false, false), (Fills{1, 0, 0, 0}));
    // A segment fills over 2.5 s, so 1.25 s gives 0.5. Steps already passed are full and later
    // ones empty; the time is held within the step, so -0.5 s gives 0 and 9 s gives 1.
    EXPECT_EQ(introProgressFills(IntroStep::documents, 1.25, false, false), (Fills{1, 0.5, 0, 0}));
    EXPECT_EQ(introProgressFills(IntroStep::documents, 9, false, false), (Fills{1, 1, 0, 0}));
    // Either flag alone fills the current segment at once, even at time 0.
    EXPECT_EQ(introProgressFills(IntroStep::welcome, 0, true, false), (Fills{1, 0, 0, 0}));
    EXPECT_EQ(introProgressFills(IntroStep::regimes, 0, false, true), (Fills{1, 1, 1, 0}));
    EXPECT_EQ(introProgressFills(IntroStep::devices, 1.25, false, false), (Fills{1, 1, 1, 0.5}));
    // A time that is not a number must give 0, not spread into the drawing.
    EXPECT_EQ(introProgressFills(IntroStep::welcome, std::nan(""), false, false), (Fills{0, 0, 0, 0}));
}

TEST(IntroFrame, AStepBlursFadesAndSlidesInAndTheSheenRestsMostOfTheTime)
{
    // The first argument is the progress, from 0 to 1, and the second the distance the step slides
    // in from.
    const IntroBlurFade out = IntroBlurFade::at(0, 46);
    EXPECT_EQ(out.opacity, 0);
    EXPECT_EQ(out.blurRadius, 10);
    EXPECT_EQ(out.offsetX, 46);
    EXPECT_DOUBLE_EQ(out.scale, 0.97);
    const IntroBlurFade in = IntroBlurFade::at(1, 46);
    EXPECT_EQ(in.opacity, 1);
    EXPECT_EQ(in.blurRadius, 0);
    EXPECT_EQ(in.offsetX, 0);
    EXPECT_EQ(in.scale, 1);

    // The sheen repeats every 3.2 s, so 320.5 s is 0.5 s into a round. At 1.5 s into it the
    // crossing is over and nothing shows until the next.
    EXPECT_NEAR(*introSheenPhase(3.2 * 100 + 0.5, true), 0.5, 1e-9);
    EXPECT_FALSE(introSheenPhase(3.2 * 100 + 1.5, true));
    EXPECT_FALSE(introSheenPhase(0.5, false));
}

TEST(IntroShadows, ASilhouetteIsBlurredOnceAndSpreadsSoftly)
{
    QImage square(40, 40, QImage::Format_Alpha8);
    square.fill(0);
    // A block of 10 × 10 opaque pixels, columns and rows 15 to 24, with enough empty margin for
    // the blur to spread without being cut off at the border.
    for (int y = 15; y < 25; ++y)
        for (int x = 15; x < 25; ++x)
            square.scanLine(y)[x] = 255;
    const QImage soft = IntroShadows::blurredAlpha(square, 3);
    long before = 0, after = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
            before += square.constScanLine(y)[x];
            after += soft.constScanLine(y)[x];
        }
    // The block adds up to 100 × 255 = 25500, so 3 % allows rounding to shift the total by 765.
    EXPECT_NEAR(double(after), double(before), 0.03 * double(before)); // nothing lost in the spreading
    EXPECT_LT(soft.constScanLine(20)[20], 255); // the middle softens
    EXPECT_GT(soft.constScanLine(20)[10], 0); // and the shade reaches beyond the edge
    // The block's centre lies between columns 19 and 20, so column 10 mirrors column 29. The next
    // check swaps rows and columns: the blur must be as wide down as across.
    EXPECT_EQ(soft.constScanLine(20)[10], soft.constScanLine(20)[29]); // evenly on both sides
    EXPECT_EQ(soft.constScanLine(10)[20], soft.constScanLine(20)[10]);

    // The shadow cache is shared beyond this test, so it is emptied before its pictures are
    // counted.
    IntroShadows::clearCache();
    QImage target(100, 100, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&target);
    QPainterPath card;
    card.addRoundedRect(QRectF(10, 10, 60, 60), 8, 8);
    for (int frame = 0; frame < 3; ++frame)
        IntroShadows::paint(
            painter, QStringLiteral("card"), card, QColor(60, 40, 200, 80), 10, QPointF(0, 4));
    EXPECT_EQ(IntroShadows::cachedCount(), 1);
    painter.scale(2, 2); // a sharper picture for a denser drawing
    // Same name, shape, colour and blur as before: the painter's scale alone makes this a second
    // picture.
    IntroShadows::paint(painter, QStringLiteral("card"), card, QColor(60, 40, 200, 80), 10, QPointF(0, 4));
    EXPECT_EQ(IntroShadows::cachedCount(), 2);
}

TEST(IntroPictureCache, AFullCacheLetsGoOfTheLeastRecentlyUsedPictures)
{
    const auto picture = [](int side) { return QImage(side, side, QImage::Format_ARGB32_Premultiplied); };
    const qint64 tile = picture(10).sizeInBytes();
    // A picture of 10 × 10 pixels at 4 bytes each takes 400 bytes, so the limit of 1200 holds
    // exactly three.
    IntroPictureCache cache(3 * tile);
    cache.insert(QStringLiteral("a"), picture(10));
    cache.insert(QStringLiteral("b"), picture(10));
    cache.insert(QStringLiteral("c"), picture(10));
    ASSERT_NE(cache.find(QStringLiteral("a")), nullptr); // "a" drawn again: "b" is now the oldest
    cache.insert(QStringLiteral("d"), picture(10));
    EXPECT_EQ(cache.count(), 3);
    EXPECT_FALSE(cache.contains(QStringLiteral("b")));
    // Asking whether a picture is there does not count as using it: "a" stays older than "d",
    // which decides what goes next.
    EXPECT_TRUE(cache.contains(QStringLiteral("a")));

    // A large picture pushes out as many as it needs, never the bound.
    cache.insert(QStringLiteral("large"), picture(14));
    EXPECT_LE(cache.bytes(), cache.byteLimit());
    EXPECT_TRUE(cache.contains(QStringLiteral("large")));
    EXPECT_TRUE(cache.contains(QStringLiteral("d")));
    EXPECT_EQ(cache.count(), 2);

    // Replacing a picture counts its memory once.
    cache.insert(QStringLiteral("d"), picture(10));
    // 784 + 400 = 1184 bytes: the old "d" is taken off before the new one is added.
    EXPECT_EQ(cache.bytes(), picture(14).sizeInBytes() + tile);
    cache.clear();
    EXPECT_EQ(cache.bytes(), 0);
    EXPECT_EQ(cache.find(QStringLiteral("d")), nullptr);
}
