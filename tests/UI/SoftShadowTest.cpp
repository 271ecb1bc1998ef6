// The kit's soft shadows: painted beneath a widget by its parent from pictures made once per look,
// following the widget as it moves, hides and changes appearance, and never in the way of the pointer.
#include "UI/SoftShadow.h"

#include "TestSupport.h"
#include "UI/Drawing.h"
#include "UI/Palette.h"
#include "UI/SpringValue.h"
#include "UI/Surfaces.h"

#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace tavolin;

namespace {

struct SoftShadows : ::testing::Test {
    static void SetUpTestSuite() { SpringValue::setAnimationsEnabled(false); }
};

// A plain white parent with one card laid at (40, 40), 200 × 100.
struct Stage {
    QWidget parent;
    PremiumCard* card;
    Stage()
    {
        parent.resize(320, 220);
        parent.setAutoFillBackground(true);
        QPalette palette = parent.palette();
        palette.setColor(QPalette::Window, Qt::white);
        parent.setPalette(palette);
        card = new PremiumCard(14, std::nullopt, &parent);
        card->setGeometry(40, 40, 200, 100);
    }
    QImage picture() { return parent.grab().toImage(); }
};

// How many pixels of two pictures of the same size differ by more than the shade their pictures'
// edges round apart at most.
int differingPixels(const QImage& one, const QImage& other)
{
    int differing = 0;
    for (int y = 0; y < one.height(); ++y) {
        for (int x = 0; x < one.width(); ++x) {
            const QRgb a = one.pixel(x, y), b = other.pixel(x, y);
            const int apart = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                std::abs(qBlue(a) - qBlue(b))});
            if (apart > 2) ++differing;
        }
    }
    return differing;
}

int darkness(const QImage& image, QPoint at)
{
    return 255 - qGray(image.pixel(at));
}

} // namespace

TEST_F(SoftShadows, ACardCastsItsShadowOnItsParentWhereverItIs)
{
    Stage stage;
    EXPECT_EQ(stage.card->graphicsEffect(), nullptr) << "no effect renders the card off screen";
    EXPECT_EQ(dropShadowColor(stage.card), QColor::fromRgbF(0, 0, 0, 0.10f));
    QImage picture = stage.picture();
    // Below the card (the shadow falls 3 points down), fading out, and nothing far away.
    const int near = darkness(picture, QPoint(140, 142));
    EXPECT_GT(near, 6);
    EXPECT_LT(darkness(picture, QPoint(140, 150)), near);
    EXPECT_EQ(darkness(picture, QPoint(140, 200)), 0);
    EXPECT_EQ(darkness(picture, QPoint(300, 90)), 0);
    EXPECT_EQ(darkness(picture, QPoint(140, 90)), 0) << "the opaque card covers its own shadow";

    stage.card->move(40, 100);
    picture = stage.picture();
    EXPECT_EQ(darkness(picture, QPoint(140, 142)), 0) << "the shadow left with the card";
    EXPECT_GT(darkness(picture, QPoint(140, 202)), 6);

    stage.card->hide();
    EXPECT_EQ(darkness(stage.picture(), QPoint(140, 202)), 0);
    stage.card->show();
    setDropShadow(stage.card, Qt::transparent, 0, 0, 0);
    EXPECT_EQ(dropShadowColor(stage.card).alpha(), 0);
    EXPECT_EQ(darkness(stage.picture(), QPoint(140, 202)), 0);
}

// A card made before it is laid in a layout casts its shadow once it has a parent, and the layer
// painting the shadows neither takes the pointer nor moves the layout.
TEST_F(SoftShadows, CardsLaidLaterCastTooAndThePointerPassesThrough)
{
    QWidget parent;
    parent.resize(300, 200);
    auto* column = new QVBoxLayout(&parent);
    column->setContentsMargins(30, 30, 30, 30);
    auto* card = new PremiumCard(12);
    column->addWidget(card);
    parent.show();
    QCoreApplication::processEvents();
    const QImage picture = parent.grab().toImage();
    const QRect geometry = card->geometry();
    EXPECT_EQ(geometry, QRect(30, 30, 240, 140));
    EXPECT_GT(darkness(picture, QPoint(150, geometry.bottom() + 3)), darkness(picture, QPoint(150, 195)));
    EXPECT_EQ(parent.childAt(10, 10), nullptr) << "outside the card the parent takes the pointer";
    EXPECT_EQ(parent.childAt(150, 100), card);
}

// Many cards of one look and every later paint reuse the pictures: no paint blurs.
TEST_F(SoftShadows, PicturesAreMadeOncePerLook)
{
    QWidget parent;
    parent.resize(700, 700);
    for (int index = 0; index < 30; ++index) {
        auto* card = new PremiumCard(16, std::nullopt, &parent);
        card->setGeometry(20 + (index % 5) * 130, 20 + (index / 5) * 110, 110 + index, 90);
    }
    parent.grab();
    const int made = softShadowPicturesMade();
    for (int paint = 0; paint < 3; ++paint)
        parent.grab();
    EXPECT_EQ(softShadowPicturesMade(), made);

    // A shadow alone keeps one picture whatever its opacity and move (a hover lift runs through many).
    QImage canvas(200, 200, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    paintSoftShadow(painter, QRectF(50, 50, 100, 100), 12, 12, 4, withOpacity(Palette::blue(), 0.1));
    const int lifted = softShadowPicturesMade();
    for (qreal lift : {0.2, 0.5, 0.9})
        paintSoftShadow(
            painter, QRectF(50, 50, 100, 100), 12, 12, 4 * lift, withOpacity(Palette::blue(), 0.4 * lift));
    EXPECT_EQ(softShadowPicturesMade(), lifted);
}

// The dark appearance's surfaces are nearly clear: their shadow is as faint as the light through them,
// and a switch of appearance while the card shows changes it.
TEST_F(SoftShadows, TheShadowFollowsALiveSwitchOfAppearance)
{
    Stage stage;
    const QImage lightPicture = stage.picture();
    EXPECT_EQ(stage.card->restingShadowColor(), QColor::fromRgbF(0, 0, 0, 0.10f));

    QPalette dark = stage.parent.palette();
    dark.setColor(QPalette::Window, QColor(30, 30, 32));
    dark.setColor(QPalette::WindowText, QColor(255, 255, 255, 217));
    stage.parent.setPalette(dark);
    EXPECT_NEAR(dropShadowColor(stage.card).alphaF(), 0.42 * 26 / 255, 0.01);
    // Just below the card the dark window shows through a faint shadow.
    const QImage switched = stage.picture();
    EXPECT_NEAR(qGray(switched.pixel(140, 142)), 30, 2);
    EXPECT_LT(qGray(lightPicture.pixel(140, 142)), 250);

    // Under the pointer the lift's tinted shadow takes its place, as faint in the dark.
    PremiumHoverModifier::apply(stage.card, Palette::blue(), 1.01);
    QHoverEvent enter(QEvent::HoverEnter, QPointF(1, 1), QPointF(1, 1), QPointF(-1, -1));
    QApplication::sendEvent(stage.card, &enter);
    EXPECT_EQ(dropShadowColor(stage.card).rgb(), Palette::blue().rgb());
    EXPECT_NEAR(dropShadowColor(stage.card).alphaF(), 0.4 * 26 / 255, 0.01);
    QPalette light = stage.parent.palette();
    light.setColor(QPalette::Window, Qt::white);
    light.setColor(QPalette::WindowText, Qt::black);
    stage.parent.setPalette(light);
    EXPECT_NEAR(dropShadowColor(stage.card).alphaF(), 0.4, 0.01)
        << "a switch under the pointer keeps the lift";
}

// A card's surface and resting shadow come from kept pictures, and the shadow's middle is left out
// under a light card, whose surface hides it: the screen shows what painting both in full shows, in
// either appearance (the dark one's see-through surface keeps that middle), highlighted or not.
TEST_F(SoftShadows, CardsFromTheirPicturesShowWhatAFullPaintingShows)
{
    for (const bool dark : {false, true}) {
        for (const bool highlighted : {false, true}) {
            SCOPED_TRACE(std::string(dark ? "dark" : "light") + (highlighted ? ", highlighted" : ""));
            Stage stage;
            const QColor background = dark ? QColor(30, 30, 32) : QColor(Qt::white);
            if (dark) {
                QPalette palette = stage.parent.palette();
                palette.setColor(QPalette::Window, background);
                palette.setColor(QPalette::WindowText, QColor(255, 255, 255, 217));
                stage.parent.setPalette(palette);
            }
            if (highlighted) stage.card->setHighlighted(Palette::red());
            const QImage shown = stage.picture().convertToFormat(QImage::Format_RGB32);

            QImage expected(shown.size(), QImage::Format_RGB32);
            expected.fill(background);
            QPainter painter(&expected);
            const QRect card = stage.card->geometry();
            paintSoftShadow(
                painter, card, stage.card->cornerRadius(), 10, 3, stage.card->restingShadowColor());
            paintSurface(painter, card, stage.card->cornerRadius(), stage.card->fillColor(),
                stage.card->borderColor(), stage.card->borderWidth());
            painter.end();

            EXPECT_EQ(differingPixels(shown, expected), 0);
            // Inside, nothing rounds: a shadow's middle left out where it shows would be seen here.
            EXPECT_EQ(shown.pixel(card.center()), expected.pixel(card.center()));
        }
    }
}

namespace {
// The region the parent's shadow layer is asked to paint again.
struct LayerPaints : QObject {
    explicit LayerPaints(QWidget& parent)
    {
        for (QObject* child : parent.children())
            if (child->objectName() == QStringLiteral("tavolin-shadow-layer"))
                child->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
    QRegion painted;
};
} // namespace

// A card shown, moved or grown over paints its shadow again where the shadow changes, and nowhere
// else: not where it stood before it was hidden with its parent away, nor over cards that stay
// when their parent grows.
TEST_F(SoftShadows, TheLayerPaintsAgainOnlyWhereAShadowChanges)
{
    // A parent that grows downwards keeps what it painted, as a scrolled column of cards does.
    QWidget window;
    window.resize(400, 600);
    auto* parent = new QWidget(&window);
    parent->setAttribute(Qt::WA_StaticContents);
    parent->resize(400, 300);
    auto* staying = new PremiumCard(14, std::nullopt, parent);
    staying->setGeometry(40, 20, 200, 60);
    // Made apart and given to the parent while it is away, hidden there, and later shown elsewhere.
    auto* later = new PremiumCard(14);
    later->setParent(parent);
    later->setGeometry(40, 120, 300, 100);
    later->hide();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QApplication::processEvents();

    LayerPaints paints(*parent);
    later->setGeometry(40, 400, 300, 100);
    later->show();
    parent->resize(400, 560);
    QApplication::processEvents();
    EXPECT_FALSE(paints.painted.isEmpty());
    EXPECT_FALSE(paints.painted.intersects(QRect(40, 120, 300, 100))) << "where the card stood hidden";
    EXPECT_FALSE(paints.painted.intersects(staying->geometry())) << "under the card that stays";
}

// A surface without a shadow (a field's box) painted from its kept picture shows what painting it in
// full shows, in either appearance, at the sizes boxes take: a line, a box of several lines, one so
// low that its corners shrink.
TEST_F(SoftShadows, SurfacesWithoutAShadowFromTheirPicturesShowWhatAFullPaintingShows)
{
    for (const bool dark : {false, true}) {
        const QColor background = dark ? QColor(30, 30, 32) : QColor(240, 240, 245);
        SurfaceLook look;
        look.radius = 11;
        look.fill = dark ? QColor(255, 255, 255, 15) : QColor(Qt::white);
        look.border = dark ? QColor(255, 255, 255, 26) : QColor(0, 0, 0, 30);
        look.borderWidth = 1;
        for (const QRect box : {QRect(10, 10, 300, 36), QRect(7, 5, 420, 62), QRect(10, 10, 200, 14)}) {
            SCOPED_TRACE(std::string(dark ? "dark " : "light ") + std::to_string(box.height()));
            const QSize size(box.right() + 12, box.bottom() + 12);
            QImage shown(size, QImage::Format_RGB32);
            shown.fill(background);
            QImage expected = shown.copy();
            {
                QPainter painter(&shown);
                paintSurfaceLook(painter, box, look);
            }
            {
                QPainter painter(&expected);
                paintSurface(painter, box, std::min<qreal>(look.radius, box.height() / 2.0), look.fill,
                    look.border, look.borderWidth);
            }
            EXPECT_EQ(differingPixels(shown, expected), 0);
            EXPECT_EQ(shown.pixel(box.center()), expected.pixel(box.center()));
        }
    }
}

// A list's card at rest (a surface over its shadow, painted by a delegate) from its kept pictures
// shows what painting its shadow and its surface in full shows, in either appearance, at the sizes
// cards take.
TEST_F(SoftShadows, ListCardsFromTheirPicturesShowWhatAFullPaintingShows)
{
    for (const bool dark : {false, true}) {
        for (const QRect card : {QRect(24, 16, 320, 84), QRect(20, 10, 520, 62)}) {
            SCOPED_TRACE(std::string(dark ? "dark " : "light ") + std::to_string(card.height()));
            const QColor background = dark ? QColor(30, 30, 32) : QColor(240, 240, 245);
            SurfaceLook look;
            look.radius = 13;
            look.fill = dark ? QColor(255, 255, 255, 26) : QColor(Qt::white);
            look.border = dark ? QColor::fromRgbF(1, 1, 1, 0.22f) : QColor::fromRgbF(0, 0, 0, 0.10f);
            look.borderWidth = 1;
            look.blur = 10;
            look.offset = 3;
            look.shadow = QColor::fromRgbF(0, 0, 0, dark ? 0.42f : 0.10f);
            QImage shown(QSize(card.right() + 30, card.bottom() + 30), QImage::Format_RGB32);
            shown.fill(background);
            QImage expected = shown.copy();
            {
                QPainter painter(&shown);
                paintSurfaceLook(painter, card, look);
            }
            {
                QPainter painter(&expected);
                paintSoftShadow(painter, card, look.radius, look.blur, look.offset, look.shadow);
                paintSurface(painter, card, look.radius, look.fill, look.border, look.borderWidth);
            }
            EXPECT_EQ(differingPixels(shown, expected), 0);
            EXPECT_EQ(shown.pixel(card.center()), expected.pixel(card.center()));
        }
    }
}
