// The style kit's pieces: fonts and symbols, palette, chips and buttons, layout helpers, headers and
// form controls, with their states.
#include "TestSupport.h"
#include "UI/ButtonStyles.h"
#include "UI/CircleIconButton.h"
#include "UI/EditBaseline.h"
#include "UI/EditorToolbar.h"
#include "UI/Environment.h"
#include "UI/Fonts.h"
#include "UI/FormControls.h"
#include "UI/IconChip.h"
#include "UI/Labels.h"
#include "UI/LayoutHelpers.h"
#include "UI/Palette.h"
#include "UI/PremiumHeader.h"
#include "UI/SpringValue.h"
#include "UI/Surfaces.h"
#include "UI/SymbolIcon.h"
#include "UI/WindowProbe.h"

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGlyphRun>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QRawFont>
#include <QScrollArea>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextLayout>
#include <QToolBar>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace tavolin;

namespace {

// Builds the style kit's widgets directly, drives them with synthetic hover, click and resize
// events, and reads the result back through their accessors. The suite's set-up registers the
// fonts and turns animations off once, and the tests rely on both. Colours, sizes and scales are
// read right after the event that changes them. Where a result depends on layout, on a report made
// later or on a style put on later buttons, the test shows the widget where needed and turns the
// event loop before reading.
struct StyleKit : ::testing::Test {
    static void SetUpTestSuite()
    {
        registerApplicationFonts();
        // Hover and disabled looks are read straight after the event, with no wait. A spring still
        // under way would give an in-between value and make the exact comparisons fail.
        SpringValue::setAnimationsEnabled(false);
    }
};

// Sends the hover event straight to the widget, so neither a real pointer nor a visible window is
// needed, and the widget has handled it by the time this returns. The new and old positions swap
// between entering and leaving: (1, 1) lies inside the widget, (-1, -1) outside.
void hover(QWidget* widget, bool inside)
{
    QEvent event(inside ? QEvent::HoverEnter : QEvent::HoverLeave);
    if (inside) {
        QHoverEvent hoverEvent(QEvent::HoverEnter, QPointF(1, 1), QPointF(1, 1), QPointF(-1, -1));
        QApplication::sendEvent(widget, &hoverEvent);
    } else {
        QHoverEvent hoverEvent(QEvent::HoverLeave, QPointF(-1, -1), QPointF(-1, -1), QPointF(1, 1));
        QApplication::sendEvent(widget, &hoverEvent);
    }
}

} // namespace

// Emoji and language flags in screen text come from the colour emoji font, a flag being one glyph, and
// cut labels keep their whole text in the tooltip.
TEST_F(StyleKit, EmojiAndFlagsOnScreenComeFromTheColourEmojiFont)
{
    // The flag is two code points, the regional indicators F and R, which the font must join into
    // one glyph. With the croissant that makes 2 emoji glyphs; a flag left as two letters would
    // make 3.
    const QString text = QStringLiteral("\U0001F1EB\U0001F1F7 D-2026-0001 \U0001F950");
    QTextLayout layout(text, styleFont(13));
    layout.beginLayout();
    // A layout gives glyph runs only for text placed in a line, so one line must be created
    // between beginLayout and endLayout or the loop below would check nothing.
    layout.createLine();
    layout.endLayout();
    qsizetype emojiGlyphs = 0;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        // Each run holds glyphs of a single font, so the family of a run tells which font drew
        // that stretch of text.
        EXPECT_NE(run.rawFont().familyName(), QString::fromLatin1(fallbackFamily));
        if (run.rawFont().familyName() == QString::fromLatin1(colorEmojiFamily))
            emojiGlyphs += run.glyphIndexes().size();
    }
    EXPECT_EQ(emojiGlyphs, 2) << "the flag and the croissant, each one glyph";

    ElidingLabel label(
        QStringLiteral("Boulangerie Marchand-Duval et Fils \U0001F950"), styleFont(13), Qt::black);
    // A hidden widget gets its resize event only when shown, so the text is cut once show has run.
    // The later resizes act on a visible label and take effect at once.
    label.resize(120, 20);
    label.show();
    EXPECT_TRUE(label.text().endsWith(QStringLiteral("…")));
    EXPECT_EQ(label.toolTip(), label.fullText());
    label.resize(600, 20);
    EXPECT_EQ(label.text(), label.fullText());
    EXPECT_TRUE(label.toolTip().isEmpty());
    // What was measured belongs to one text and one font: either changing at the same width cuts anew.
    label.setFont(styleFont(40));
    EXPECT_TRUE(label.text().endsWith(QStringLiteral("…")));
    // The size hint measures the whole text and not the cut one, otherwise a label once cut would
    // never ask its layout for the room it needs.
    EXPECT_GT(label.sizeHint().width(), 600);
    label.setFont(styleFont(13));
    EXPECT_EQ(label.text(), label.fullText());
    label.setText(label.fullText().repeated(3));
    EXPECT_TRUE(label.text().endsWith(QStringLiteral("…")));
    EXPECT_EQ(label.toolTip(), label.fullText());
}

TEST_F(StyleKit, EmbeddedFontsAreRegisteredAndUsed)
{
    // The suite's set-up has already registered the fonts, so this is a repeated call, which must
    // still report success.
    EXPECT_TRUE(registerApplicationFonts());
    const QStringList families = QFontDatabase::families();
    EXPECT_TRUE(families.contains(QStringLiteral("Noto Sans")));
    EXPECT_TRUE(families.contains(QStringLiteral("Noto Serif")));
    // QFontInfo tells which font was really matched, while QFont only repeats what was asked for.
    // A family that failed to load would show up here as another name.
    EXPECT_EQ(QFontInfo(styleFont(13)).family(), QStringLiteral("Noto Sans"));
    EXPECT_TRUE(QFontInfo(styleFont(13, QFont::Normal, true)).italic());
    EXPECT_EQ(QFontInfo(serifFont(12, QFont::Bold)).family(), QStringLiteral("Noto Serif"));
    // Sizes are logical pixels, whatever the screen's dots per inch.
    EXPECT_EQ(QFontInfo(styleFont(22, QFont::Bold)).pixelSize(), 22);
}

TEST_F(StyleKit, EverySymbolOfTheMapHasAnIconAndUnknownNamesFallBack)
{
    QFile map(QStringLiteral(":/icons/symbols.tsv"));
    ASSERT_TRUE(map.open(QIODevice::ReadOnly));
    int count = 0;
    for (const QByteArray& line : map.readAll().split('\n')) {
        // A file ending in a newline leaves an empty last piece after the split, and lines
        // starting with # are comments. On the other lines the symbol's name is the part before
        // the first tab.
        if (line.isEmpty() || line.startsWith('#')) continue;
        const QString name = QString::fromUtf8(line.split('\t').first());
        EXPECT_TRUE(isKnownSymbol(name)) << name.toStdString();
        EXPECT_TRUE(QFile::exists(symbolResource(name))) << name.toStdString();
        ++count;
    }
    // Guards the loop above: with a map that is empty or cut short it would check few names or
    // none and still pass.
    EXPECT_GT(count, 250);
    for (const char* name :
        {"trash", "doc.text", "eurosign.circle", "exclamationmark.triangle.fill", "checkmark.seal.fill"})
        EXPECT_TRUE(isKnownSymbol(QString::fromLatin1(name))) << name;

    // The fallback is itself a resource that exists, so a caller can load whatever symbolResource
    // returns without testing for a missing icon.
    const QString fallback = symbolResource(QStringLiteral("no.such.symbol"));
    EXPECT_TRUE(QFile::exists(fallback));
    // Names that read as paths, even one close to a real resource path, must give the same
    // fallback as an unknown name instead of being followed as paths.
    for (const char* hostile : {"../fonts/NotoSans-Regular.ttf", "/etc/passwd", "lucide/trash-2", ""})
        EXPECT_EQ(symbolResource(QString::fromLatin1(hostile)), fallback) << hostile;

    // One nearly opaque, clearly red pixel is enough. The alpha limit leaves out the faint pixels
    // of smoothed edges, and the loops go by the image's own size, which may exceed 24 on a dense
    // screen.
    const QImage tinted = symbolPixmap(QStringLiteral("trash"), Palette::red(), 24).toImage();
    bool painted = false;
    for (int y = 0; y < tinted.height() && !painted; ++y)
        for (int x = 0; x < tinted.width() && !painted; ++x)
            painted = qAlpha(tinted.pixel(x, y)) > 200 && qRed(tinted.pixel(x, y)) > 200
                && qGreen(tinted.pixel(x, y)) < 120;
    EXPECT_TRUE(painted) << "the symbol is drawn in the colour asked for";
}

TEST_F(StyleKit, PaletteAndStatusColours)
{
    // QColor keeps 16 bits per channel and compares them exactly, so the expected value must be
    // built from the same fractions. 0.36 is stored as 23593 of 65535, while the nearest 8-bit
    // value, 92, would be stored as 23644 and compare unequal.
    EXPECT_EQ(Palette::indigo(), QColor::fromRgbF(0.36f, 0.33f, 0.85f));
    EXPECT_EQ(Palette::slate(), QColor::fromRgbF(0.36f, 0.43f, 0.55f));
    const std::pair<const char*, QColor> table[] = {
        {"draft", Palette::gray()},
        {"issued", Palette::blue()},
        {"sent", Palette::blue()},
        {"accepted", Palette::green()},
        {"paid", Palette::green()},
        {"refused", Palette::red()},
        {"cancelled", Palette::red()},
        {"expired", Palette::orange()},
        {"partiallyPaid", Palette::orange()},
        {"invoiced", Palette::violet()},
        {"superseded", Palette::gray()},
        {"unknown", Palette::gray()},
    };
    for (const auto& [raw, colour] : table)
        EXPECT_EQ(Palette::statusColor(QString::fromLatin1(raw)), colour) << raw;
}

TEST_F(StyleKit, CardsAndHoverLift)
{
    PremiumCard card(14);
    EXPECT_EQ(card.borderColor(), QColor::fromRgbF(0, 0, 0, 0.10f));
    EXPECT_EQ(card.borderWidth(), 1.0);
    PremiumCard marked(12, Palette::orange());
    EXPECT_EQ(marked.borderColor(), withOpacity(Palette::orange(), 0.7));
    EXPECT_EQ(marked.borderWidth(), 1.6);

    QWidget tile;
    PremiumHoverModifier* lift = PremiumHoverModifier::apply(&tile, Palette::blue(), 1.02);
    hover(&tile, true);
    EXPECT_TRUE(lift->lifted());
    EXPECT_EQ(tile.cursor().shape(), Qt::PointingHandCursor);
    // Hovering and lifted are two states: lifted needs both the pointer and an enabled widget. No
    // new enter event arrives when a widget is enabled under a resting pointer, so the modifier
    // has to remember the hover through the disabled time.
    tile.setEnabled(false);
    EXPECT_TRUE(lift->hovering()) << "the pointer is still followed while disabled";
    EXPECT_FALSE(lift->lifted());
    tile.setEnabled(true);
    EXPECT_TRUE(lift->lifted()) << "re-enabled under the pointer, it lifts at once";
}

TEST_F(StyleKit, IconChipAndCircleButtonStates)
{
    IconChip chip(QStringLiteral("doc.text"), Palette::indigo(), 46);
    // Both measures follow the chip's side: 46 × 0.30 = 13.8 for the corner and 46 × 0.43 = 19.78
    // for the symbol.
    EXPECT_DOUBLE_EQ(chip.cornerRadius(), 13.8);
    EXPECT_NEAR(chip.symbolSize(), 19.78, 1e-9);
    EXPECT_EQ(chip.size(), QSize(46, 46));

    CircleIconButton button(QStringLiteral("trash"), Palette::red(), 32, QStringLiteral("Supprimer"));
    EXPECT_EQ(button.toolTip(), QStringLiteral("Supprimer"));
    EXPECT_EQ(button.accessibleName(), QStringLiteral("Supprimer"));
    EXPECT_EQ(button.size(), QSize(32, 32));
    hover(&button, true);
    EXPECT_TRUE(button.isHot());
    EXPECT_DOUBLE_EQ(button.symbolScale(), 1.18);
    // An alpha of 179 out of 255 is about 70 % opacity. It is written as an integer because a
    // fraction of 0.7 would be stored as a slightly different 16-bit value and compare unequal.
    EXPECT_EQ(button.borderColor(), QColor(255, 255, 255, 179));
    EXPECT_EQ(button.borderWidth(), 2.0);
    EXPECT_EQ(button.shadowColor(), withOpacity(Palette::red(), 0.75));
    EXPECT_EQ(button.shadowRadius(), 10);

    int clicks = 0;
    QObject::connect(&button, &QAbstractButton::clicked, [&] { ++clicks; });
    // The button is disabled while still hovered, with no leave event sent. The hot look must give
    // way by itself: gray base, shadow radius back from 10 to 4, symbol scale back to 1.
    button.setEnabled(false);
    EXPECT_FALSE(button.isHot());
    EXPECT_EQ(button.baseColor(), Palette::gray());
    EXPECT_EQ(button.shadowColor(), withOpacity(Palette::gray(), 0.4));
    EXPECT_EQ(button.shadowRadius(), 4);
    EXPECT_DOUBLE_EQ(button.symbolScale(), 1.0);
    EXPECT_NE(button.cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(clicks, 0);
}

TEST_F(StyleKit, EditBaselineComparesWithTheFirstSnapshot)
{
    EditBaseline baseline;
    EXPECT_FALSE(baseline.isChanged({QStringLiteral("a")})) << "nothing captured yet";
    baseline.capture({QStringLiteral("Dupont"), 12});
    // The second capture must be ignored. Had it replaced the first, the unchanged case below,
    // Dupont and 12, would be reported as a change.
    baseline.capture({QStringLiteral("later"), 0});
    // Length counts as well as values: a snapshot with one value missing or one added at the end
    // is a change, even though the values they share are equal.
    const std::pair<QVariantList, bool> cases[] = {
        {{QStringLiteral("Dupont"), 12}, false},
        {{QStringLiteral("Dupond"), 12}, true},
        {{QStringLiteral("Dupont")}, true},
        {{QStringLiteral("Dupont"), 12, true}, true},
    };
    for (const auto& [snapshot, changed] : cases)
        EXPECT_EQ(baseline.isChanged(snapshot), changed);
}

TEST_F(StyleKit, EditorSaveIsEnabledOnlyAfterAValidChange)
{
    EditorToolbar toolbar(QStringLiteral("Supprimer la tâche"));
    ASSERT_NE(toolbar.deleteButton(), nullptr);
    EXPECT_FALSE(toolbar.saveButton()->isEnabled());
    EXPECT_TRUE(toolbar.closeButton()->isEnabled());
    EXPECT_EQ(toolbar.saveButton()->toolTip(), QStringLiteral("Enregistrer"));

    EditBaseline baseline;
    baseline.capture({QStringLiteral("x")});
    int validityChecks = 0;
    auto valid = [&] {
        ++validityChecks;
        return true;
    };
    // Three steps through the same button: x against x leaves it disabled without calling the
    // test; y differs and is valid, so it is enabled; y again with a failing test disables it once
    // more. Each call thus sets the state afresh and can also take it back.
    toolbar.updateSave(baseline, {QStringLiteral("x")}, valid);
    EXPECT_FALSE(toolbar.saveButton()->isEnabled());
    EXPECT_EQ(validityChecks, 0) << "the validity test waits for a change";
    toolbar.updateSave(baseline, {QStringLiteral("y")}, valid);
    EXPECT_TRUE(toolbar.saveButton()->isEnabled());
    toolbar.updateSave(baseline, {QStringLiteral("y")}, [] { return false; });
    EXPECT_FALSE(toolbar.saveButton()->isEnabled());

    // A toolbar made without a delete title has no delete button at all, so callers must expect
    // null here.
    EXPECT_EQ(EditorToolbar().deleteButton(), nullptr);
}

TEST_F(StyleKit, NarrowRegionsTurnRowsIntoColumnsAtTheThreshold)
{
    // The threshold is exclusive: 779 is narrow and 780 itself is not. The widgets are made anew
    // for each width so that no state is carried from one case to the next.
    for (const auto& [width, narrow] :
        {std::pair{779, true}, std::pair{780, false}, std::pair{1000, false}}) {
        auto* stack = new AdaptiveStack(8, Qt::AlignVCenter);
        stack->addWidget(new QLabel(QStringLiteral("a")));
        stack->addWidget(new QLabel(QStringLiteral("b")));
        auto* fixed = new QLabel(QStringLiteral("c"));
        auto* regular = new RegularWidth(300, fixed);
        auto* content = new QWidget;
        auto* layout = new QVBoxLayout(content);
        layout->addWidget(stack);
        layout->addWidget(regular);
        NarrowBelow region(780, content);
        region.resize(width, 300);
        region.show();
        QCoreApplication::processEvents();
        EXPECT_EQ(region.narrow(), narrow) << width;
        EXPECT_EQ(Environment::isNarrow(stack), narrow) << width;
        EXPECT_EQ(stack->isColumn(), narrow) << width;
        // RegularWidth holds its child at 300 only in a region that is not narrow. In the narrow
        // one the field gives up that width and takes what the column offers, which at 779 is well
        // over 300.
        if (!narrow)
            EXPECT_EQ(fixed->width(), 300);
        else
            EXPECT_GT(fixed->width(), 300);
    }
}

TEST_F(StyleKit, ARowThatDoesNotFitItsWidthBecomesAColumnOfFullWidthFields)
{
    // Three fields that need 3 × 300 points in a region wide enough not to be narrow.
    QWidget region;
    auto* stack = new AdaptiveStack(12, Qt::AlignVCenter);
    QList<QLineEdit*> fields;
    for (int index = 0; index < 3; ++index) {
        fields << new QLineEdit;
        fields.last()->setMinimumWidth(300);
        stack->addWidget(fields.last());
    }
    auto* button = new QPushButton(QStringLiteral("Objets"));
    // The fixed policy marks the button as a widget that must keep its own width in a column,
    // where the fields beside it stretch to the full width.
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    stack->addWidget(button);
    auto* layout = new QVBoxLayout(&region);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(stack);
    // In a row the fields take 900 and the three gaps 36, so 936 is needed before the button is
    // counted. 900 is therefore too little, and 1200 has room. Going down to 850 afterwards checks
    // that a row turns back into a column.
    for (const auto& [width, column] : {std::pair{900, true}, std::pair{1200, false}, std::pair{850, true}}) {
        region.resize(width, 400);
        region.show();
        QCoreApplication::processEvents();
        // The region is a plain widget and not a NarrowBelow, so the column comes from the lack of
        // room alone and not from the narrow state.
        EXPECT_FALSE(Environment::isNarrow(stack)) << width;
        EXPECT_EQ(stack->isColumn(), column) << width;
        // Nothing pushes the region wider than it is.
        EXPECT_LE(region.minimumSizeHint().width(), width) << width;
        EXPECT_LE(stack->geometry().right(), width) << width;
        if (column) {
            for (QLineEdit* field : fields)
                EXPECT_EQ(field->width(), width) << width;
            EXPECT_EQ(button->width(), button->sizeHint().width()) << width;
        }
    }
}

TEST_F(StyleKit, MasterDetailKeepsItsMasterWidthAndTheDetailHeaderInTheContent)
{
    QWidget window;
    // The flag is set on the window and read from its descendants: the master inherits it, while
    // the split turns it off for the detail pane.
    Environment::setHeaderInNavigationBar(&window, true);
    auto* master = new QWidget;
    auto* detail = new QWidget;
    auto* split = new MasterDetail(380, master, detail);
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(split);
    window.resize(1040, 680);
    window.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(master->width(), 380);
    // 1040 less the master's 380 leaves 660, of which one pixel lies between the two panes, so the
    // detail gets 659.
    EXPECT_EQ(detail->width(), 1040 - 380 - 1);
    EXPECT_FALSE(Environment::headerInNavigationBar(detail));
    EXPECT_TRUE(Environment::headerInNavigationBar(master));
}

TEST_F(StyleKit, WindowProbeReportsMovesLater)
{
    QWidget first, second;
    auto* view = new QWidget(&first);
    QList<QWidget*> reports;
    // The callback does not run inside the constructor. It comes in a later turn of the event
    // loop, so code that makes a probe must not count on knowing the window right away.
    new WindowProbe(view, [&](QWidget* window) { reports.append(window); });
    EXPECT_TRUE(reports.isEmpty()) << "nothing is known before the first report";
    QCoreApplication::processEvents();
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports.last(), &first);
    view->setParent(&second);
    QCoreApplication::processEvents();
    ASSERT_EQ(reports.size(), 2);
    EXPECT_EQ(reports.last(), &second);
    view->update();
    QCoreApplication::processEvents();
    EXPECT_EQ(reports.size(), 2) << "redrawing reports nothing";
    view->setParent(nullptr);
    QCoreApplication::processEvents();
    // A view without a parent is its own window as far as QWidget::window() goes. The probe must
    // report null instead, so that its user can tell a detached view from one in a window.
    EXPECT_EQ(reports.last(), nullptr);
    // Taking the parent away also took the view out of the ownership of both windows, so the test
    // has to delete it.
    delete view;
}

TEST_F(StyleKit, ActivateMainWindowSkipsDialogsAndTools)
{
    // Windows still open from elsewhere in the run could be taken for the main window, and the
    // first expectation would then depend on the order of the tests.
    for (QWidget* widget : QApplication::topLevelWidgets())
        widget->hide();
    QWidget tool(nullptr, Qt::Tool);
    tool.show();
    EXPECT_FALSE(activateMainWindow());
    QMainWindow main;
    // A minimised main window still counts as one to activate, and activating it must also restore
    // it.
    main.showMinimized();
    EXPECT_TRUE(activateMainWindow());
    EXPECT_FALSE(main.isMinimized());
}

TEST_F(StyleKit, HeaderChoosesRowOrStackedLayoutByWidth)
{
    auto* spacer = new HeaderActionsSpacer;
    QList<QWidget*> actions
        = {new QPushButton(QStringLiteral("Exporter")), spacer, new QPushButton(QStringLiteral("Importer"))};
    PremiumHeader header(QStringLiteral("Factures"), QString(), QStringLiteral("doc.text"), Palette::indigo(),
        actions, HeaderAdd::plusButton(QStringLiteral("Nouvelle facture"), [] {}));
    // The header has not been shown yet, so isVisible would be false in any case. isVisibleTo asks
    // whether the label would appear once the header does.
    EXPECT_FALSE(header.subtitleLabel()->isVisibleTo(&header)) << "an empty subtitle draws no second line";
    header.resize(1000, 100);
    header.show();
    QCoreApplication::processEvents();
    EXPECT_FALSE(header.isStacked());
    // The cast holds only because this header was given no chip maker of its own; with one, the
    // chip can be a widget of another type.
    EXPECT_EQ(static_cast<IconChip*>(header.chip())->chipSize(), 46);
    // In the one-row layout the spacer takes no room. It opens up only in the stacked layout,
    // where it keeps at least 12 pixels between the actions around it.
    EXPECT_EQ(spacer->width(), 0);

    header.resize(300, 200);
    QCoreApplication::processEvents();
    EXPECT_TRUE(header.isStacked());
    EXPECT_EQ(static_cast<IconChip*>(header.chip())->chipSize(), 40);
    EXPECT_TRUE(spacer->inRow());
    EXPECT_GE(spacer->minimumWidth(), 12);
    EXPECT_EQ(header.actionsScroller()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

// Actions wider than a stacked header go to a second line whole, in their order, and come back to the
// first when the header widens again.
TEST_F(StyleKit, StackedHeaderWrapsActionsThatDoNotFit)
{
    auto* pill = new QPushButton(QStringLiteral("Brouillon"));
    auto* spacer = new HeaderActionsSpacer;
    auto* remove = new QPushButton(QStringLiteral("Supprimer"));
    auto* primary = new QPushButton(QStringLiteral("Rechnung freigeben und versenden"));
    PremiumHeader header(QStringLiteral("Facture"), QStringLiteral("Boulangerie Martin"),
        QStringLiteral("doc.text"), Palette::blue(), {pill, spacer, remove, primary});
    // An action is moved to the second line by giving it another parent, so its parent tells which
    // line it stands on.
    const auto lineOf
        = [&](QWidget* action) { return action->parentWidget() == header.overflowRow() ? 2 : 1; };
    // The width at which everything fits on one line: the three buttons, the spacer's 12, three
    // gaps of 10 between four items, and a margin of 22 on each side. That is 86 pixels beyond the
    // buttons themselves.
    const int allInOne = pill->sizeHint().width() + 12 + remove->sizeHint().width()
        + primary->sizeHint().width() + 3 * 10 + 2 * 22;
    const int twoLeft = pill->sizeHint().width() + 12 + remove->sizeHint().width() + 2 * 10 + 2 * 22;
    header.show();
    // The first width fits all the actions, the second only the first two buttons, and the third
    // repeats the first to check that the moved button returns. The few extra pixels keep the
    // widths off the exact limit.
    for (const int width : {allInOne + 2, twoLeft + 4, allInOne + 2}) {
        SCOPED_TRACE(width);
        header.resize(width, 300);
        // Moving an action between lines asks for another layout, so a single pass through the
        // event loop may not be enough for the header to settle.
        for (int pass = 0; pass < 3; ++pass)
            QCoreApplication::processEvents();
        // The two lines belong to the stacked layout. Were the header wide enough for its one-row
        // form, the checks below would say nothing about wrapping.
        ASSERT_TRUE(header.isStacked());
        const bool wraps = width < allInOne;
        EXPECT_EQ(lineOf(pill), 1);
        EXPECT_EQ(lineOf(remove), 1);
        EXPECT_EQ(lineOf(primary), wraps ? 2 : 1);
        EXPECT_EQ(header.overflowRow()->isVisible(), wraps);
        // Whole inside the header, at the trailing edge the gap pushed it to.
        const QRect shown(primary->mapTo(&header, QPoint(0, 0)), primary->size());
        // QRect::right() is the last pixel inside, so a button ending exactly at the margin gives
        // width − 23. The limit of width − 21 leaves two pixels of slack.
        EXPECT_LE(shown.right(), header.width() - 22 + 1);
        EXPECT_GE(primary->width(), primary->minimumSizeHint().width());
        // With the scroll bar always off, an action outside the viewport would give no sign of
        // being there, so the row must fit whole.
        EXPECT_GE(header.actionsScroller()->viewport()->width(), header.actionsRow()->sizeHint().width());
    }
}

TEST_F(StyleKit, CustomChipIsAskedAtBothSizes)
{
    QList<qreal> asked;
    PremiumHeader header(QStringLiteral("Titre"), QStringLiteral("Sous-titre"), QStringLiteral("star"),
        Palette::pink(), {}, std::nullopt, [&](qreal size) {
            asked.append(size);
            return new QLabel(QStringLiteral("*"));
        });
    // Both chips are asked for in the constructor, the row's 46 first and then the stacked 40,
    // before any width is known. The maker must therefore return a new widget at each call.
    EXPECT_EQ(asked, (QList<qreal>{46, 40}));
}

TEST_F(StyleKit, HeaderMovesIntoTheWindowToolbarForSections)
{
    QMainWindow window;
    auto* sections = new QWidget;
    Environment::setHeaderInNavigationBar(sections, true);
    auto* layout = new QVBoxLayout(sections);
    window.setCentralWidget(sections);
    auto* header = new PremiumHeader(QStringLiteral("Clients"), QString(), QStringLiteral("person.2.fill"),
        Palette::teal(), {}, HeaderAdd::plusButton(QStringLiteral("Nouveau client"), [] {}));
    layout->addWidget(header);
    window.show();
    QCoreApplication::processEvents();
    ASSERT_TRUE(header->inNavigationBar());
    ASSERT_NE(header->toolbarHeader(), nullptr);
    // Once the title and actions are in the toolbar, the header keeps only a strip 8 pixels high
    // in the content.
    EXPECT_EQ(header->height(), 8);
    EXPECT_TRUE(header->toolbarHeader()->hasActions()) << "the add control alone makes a trailing item";
    ASSERT_NE(window.findChild<QToolBar*>(QStringLiteral("premiumHeaderToolbar")), nullptr);
    auto* plus = header->toolbarHeader()->trailing()->findChild<CircleIconButton*>();
    ASSERT_NE(plus, nullptr);
    EXPECT_EQ(plus->diameter(), 32);

    WindowToolbarHeader bare(
        QStringLiteral("Tableau de bord"), QString(), QStringLiteral("house.fill"), Palette::indigo(), {});
    EXPECT_FALSE(bare.hasActions());
    // With neither actions nor an add control there is no trailing widget, so callers must test
    // for null.
    EXPECT_EQ(bare.trailing(), nullptr);
    // The name is sized from the mark: 26 × 0.6 = 15.6.
    EXPECT_DOUBLE_EQ(BrandMark(26, true).nameSize(), 15.6);
}

TEST_F(StyleKit, FieldBoxPickerAndSegmentedStates)
{
    auto* input = new QLineEdit;
    PremiumFieldBox box(QStringLiteral("Nom"), std::nullopt, Palette::indigo(), input);
    box.resize(300, 70);
    box.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(input->mapTo(box.box(), QPoint(0, 0)).x(), 12) << "no icon column";
    EXPECT_EQ(box.iconWidget(), nullptr);

    PremiumPicker picker(2026, QStringLiteral("2026"), true, QStringLiteral("calendar"),
        {{2025, QStringLiteral("2025")}, {2026, QStringLiteral("2026")}});
    EXPECT_EQ(picker.borderColor(), QColor::fromRgbF(0, 0, 0, 0.10f));
    hover(&picker, true);
    EXPECT_EQ(picker.chevronColor(), Palette::indigo());
    EXPECT_EQ(picker.borderColor(), withOpacity(Palette::indigo(), 0.45));
    // The pointer is still over the picker, so this checks that being disabled wins over hovering:
    // the border and chevron lose the accent colour without a leave event.
    picker.setEnabled(false);
    EXPECT_EQ(picker.chevronColor(), Palette::secondary());
    EXPECT_EQ(picker.borderColor(), QColor::fromRgbF(0, 0, 0, 0.10f));
    EXPECT_EQ(picker.textColor(), Palette::secondary());
    EXPECT_NE(picker.cursor().shape(), Qt::PointingHandCursor);
    QVariant chosen;
    QObject::connect(
        &picker, &PremiumPicker::selectionChanged, [&](const QVariant& value) { chosen = value; });
    // Triggering the entry's action stands for choosing it, without opening the menu. The first
    // entry is 2025, and the signal carries the option's value and not its text.
    picker.menu()->actions().first()->trigger();
    EXPECT_EQ(chosen, QVariant(2025));

    const QList<PremiumSegmented::Option> options = {{1, QStringLiteral("Mois")},
        {2, QStringLiteral("Trimestre")}, {3, QStringLiteral("Année entière avec un libellé long")}};
    // 9 is the value of none of the options, and the control then shows no selection instead of
    // falling back on the first.
    PremiumSegmented none(9, options, Palette::indigo(), false);
    EXPECT_FALSE(none.selectedIndex());
    PremiumSegmented segmented(1, options, Palette::indigo(), true);
    const int rowWidth = segmented.sizeHint().width();
    segmented.resize(rowWidth, segmented.sizeHint().height());
    EXPECT_FALSE(segmented.isColumn());
    QTest::mouseClick(&segmented, Qt::LeftButton, {}, segmented.segmentRect(1).center().toPoint());
    EXPECT_EQ(segmented.selection(), QVariant(2));
    // At 160 the labels no longer fit side by side, and the last argument of true allows a column.
    // Each segment then takes the width less 6 pixels, 154, and the height comes from
    // heightForWidth because long labels wrap.
    segmented.resize(160, segmented.heightForWidth(160));
    EXPECT_TRUE(segmented.isColumn());
    EXPECT_EQ(segmented.segmentRect(0).width(), 160 - 6);
    EXPECT_GT(segmented.segmentRect(2).height(), segmented.segmentRect(0).height()) << "a long label wraps";
    PremiumSegmented rigid(1, options, Palette::indigo(), false);
    rigid.resize(160, 40);
    EXPECT_FALSE(rigid.isColumn());
    // A control that may not become a column reports its full row width as its minimum, so that a
    // layout does not squeeze its labels.
    EXPECT_EQ(rigid.minimumSizeHint().width(), rigid.sizeHint().width());
}

TEST_F(StyleKit, ButtonStyleLooksByState)
{
    PremiumButtonStyle plain(Palette::indigo(), false, false);
    PremiumButtonStyle prominent(Palette::green(), true, false);
    struct Case {
        // Held by reference, so the two styles above must outlive the table.
        const PremiumButtonStyle& style;
        bool enabled, hovering, pressed;
        QColor fill, shadow;
        qreal radius, scale;
    };
    // The shadow's radius follows hovering alone, 10 even when disabled, while the scale needs an
    // enabled button: 1.03 hovered, 0.97 once pressed, since pressing wins over hovering.
    // Disabling swaps the colour for gray, and the plain style then casts no visible shadow.
    const Case cases[] = {
        {plain, true, false, false, withOpacity(Palette::indigo(), 0.10), withOpacity(Palette::indigo(), 0),
            4, 1},
        {plain, true, true, false, withOpacity(Palette::indigo(), 0.18), withOpacity(Palette::indigo(), 0.45),
            10, 1.03},
        {plain, true, true, true, withOpacity(Palette::indigo(), 0.18), withOpacity(Palette::indigo(), 0.45),
            10, 0.97},
        {plain, false, true, false, withOpacity(Palette::gray(), 0.18), withOpacity(Palette::gray(), 0), 10,
            1},
        // A prominent button's fill is a shade of its colour on which its white title reads.
        {prominent, true, false, false, fillUnderWhiteText(Palette::green(), 0.72),
            withOpacity(Palette::green(), 0.20), 4, 1},
        {prominent, false, true, false, fillUnderWhiteText(Palette::gray(), 0.72),
            withOpacity(Palette::gray(), 0.20), 10, 1},
    };
    for (const Case& c : cases) {
        const auto look = c.style.look(c.enabled, c.hovering, c.pressed);
        EXPECT_EQ(look.fill, c.fill);
        EXPECT_EQ(look.shadow, c.shadow);
        EXPECT_EQ(look.shadowRadius, c.radius);
        EXPECT_DOUBLE_EQ(look.scale, c.scale);
    }
    EXPECT_EQ(prominent.look(true, false, false).text, QColor(Qt::white));
    EXPECT_EQ(plain.look(true, false, false).text, Palette::indigo());

    QWidget root;
    auto* own = new QPushButton(QStringLiteral("Déverrouiller"), &root);
    PremiumButtonStyle::apply(own, Palette::indigo(), true);
    auto* later = new QPushButton(QStringLiteral("Exporter"), &root);
    // Applied between the making of two buttons on purpose: it must restyle the one already there,
    // leave alone the one that has its own look, and reach the one added afterwards.
    ModernButtons::apply(&root);
    auto* added = new QPushButton(QStringLiteral("Ajouter"), &root);
    root.show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(static_cast<PremiumButtonStyle*>(own->style())->prominent()) << "a button's own look stays";
    for (QPushButton* button : {later, added}) {
        auto* style = qobject_cast<PremiumButtonStyle*>(button->style());
        ASSERT_NE(style, nullptr);
        EXPECT_EQ(style->color(), Palette::indigo());
        EXPECT_FALSE(style->prominent());
    }
}

TEST_F(StyleKit, StatusPillKeepsItsTextOnOneLine)
{
    StatusPill pill(QStringLiteral("Partiellement payée depuis longtemps"), Palette::orange());
    const QFontMetrics metrics(styleFont(11, QFont::DemiBold));
    EXPECT_GE(pill.sizeHint().width(), metrics.horizontalAdvance(pill.text()) + 18);
    // With its minimum equal to its hint and a fixed policy, a layout cannot shrink the pill and
    // so cut or wrap its text.
    EXPECT_EQ(pill.minimumSizeHint(), pill.sizeHint());
    EXPECT_EQ(pill.sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
}

// The picker's menu is made when it is first asked for; until then and after, it shows the current
// choices with the selection marked, whatever the order of the changes.
TEST_F(StyleKit, PickerMenuShowsTheCurrentChoicesAndSelection)
{
    // Calling menu() is what makes the menu, so this helper and the next one are not passive
    // readers: their first use below decides whether a change came before or after the menu
    // existed.
    const auto checked = [](const PremiumPicker& picker) {
        QStringList marked;
        for (const QAction* action : picker.menu()->actions())
            if (action->isChecked()) marked << action->text();
        return marked;
    };
    const auto texts = [](const PremiumPicker& picker) {
        QStringList shown;
        for (const QAction* action : picker.menu()->actions())
            shown << (action->isSeparator() ? QStringLiteral("—") : action->text());
        return shown;
    };
    PremiumPicker picker(2, QStringLiteral("B"), false, std::nullopt,
        {{1, QStringLiteral("A & fils")}, PremiumPicker::divider(), {2, QStringLiteral("B")}});
    picker.setSelection(1); // before the menu exists
    // In an action's text a single & marks the shortcut letter, so the picker doubles it for the
    // character to be seen. The separator is shown as a dash so that its place in the order is
    // checked too.
    EXPECT_EQ(
        texts(picker), (QStringList{QStringLiteral("A && fils"), QStringLiteral("—"), QStringLiteral("B")}));
    EXPECT_EQ(checked(picker), QStringList{QStringLiteral("A && fils")});
    picker.setSelection(2); // once it exists
    EXPECT_EQ(checked(picker), QStringList{QStringLiteral("B")});

    // New choices replace the entries, the selection marked among them.
    picker.setOptions({{2, QStringLiteral("B")}, {3, QStringLiteral("C")}});
    picker.setSelection(3);
    EXPECT_EQ(texts(picker), (QStringList{QStringLiteral("B"), QStringLiteral("C")}));
    EXPECT_EQ(checked(picker), QStringList{QStringLiteral("C")});

    // A choice that replaces the choices from within its own signal.
    QVariant chosen;
    // The entries are replaced while one of them is still emitting its signal. The picker must not
    // destroy that action before the call has unwound.
    QObject::connect(&picker, &PremiumPicker::selectionChanged, &picker, [&](const QVariant& value) {
        chosen = value;
        picker.setOptions({{value, QStringLiteral("Gardé")}});
    });
    picker.menu()->actions().first()->trigger();
    EXPECT_EQ(chosen, QVariant(2));
    // Objects given to deleteLater here are not removed by an ordinary processEvents, so their
    // deletion is forced. The menu read next must be intact once the old entries are gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(texts(picker), QStringList{QStringLiteral("Gardé")});
    EXPECT_EQ(checked(picker), QStringList{QStringLiteral("Gardé")});
}

// A picker given a maker of its choices makes them only when its menu is first asked for or they are
// read, from what stands then, and once: shown and painted, it made none.
TEST_F(StyleKit, PickerMakesItsChoicesWhenFirstAskedFor)
{
    QStringList names{QStringLiteral("Atelier Nord"), QStringLiteral("Berger & fils")};
    int made = 0;
    // The names are captured by reference and read when the choices are made, so a name added
    // after setOptions still appears. The counter shows how often that happens.
    const auto maker = [&] {
        return optionsMadeBy([&] {
            ++made;
            QList<PremiumPicker::Option> options{{QVariant(), QStringLiteral("Choisir…")}};
            for (const QString& name : std::as_const(names))
                options.append({name, name});
            return options;
        });
    };
    const auto texts = [](const QMenu& menu) {
        QStringList shown;
        for (const QAction* action : menu.actions())
            shown << action->text() + (action->isChecked() ? QStringLiteral(" ✓") : QString());
        return shown;
    };
    PremiumPicker picker(
        QStringLiteral("Berger & fils"), QStringLiteral("Berger & fils"), false, std::nullopt, {});
    picker.setOptions(maker());
    picker.resize(picker.sizeHint());
    picker.show();
    // Grabbing paints the picker off screen. The text it shows was given to the constructor, so
    // painting has no need of the choices.
    picker.grab();
    EXPECT_EQ(made, 0);

    // A name that came meanwhile is among the entries of the menu the click opens, in order.
    names.insert(1, QStringLiteral("Au Bon Pain"));
    // The checks that follow run while the menu is open, so the click must open it without
    // blocking until it closes.
    QTest::mouseClick(&picker, Qt::LeftButton);
    QMenu* menu = picker.menu();
    ASSERT_TRUE(menu->isVisible());
    EXPECT_EQ(texts(*menu),
        (QStringList{QStringLiteral("Choisir…"), QStringLiteral("Atelier Nord"),
            QStringLiteral("Au Bon Pain"), QStringLiteral("Berger && fils ✓")}));
    EXPECT_EQ(picker.options().size(), 4);
    // Opening the menu made the choices, and reading options() afterwards used the same list
    // instead of calling the maker again.
    EXPECT_EQ(made, 1);

    // A click on an entry chooses it.
    QVariant chosen;
    QObject::connect(
        &picker, &PremiumPicker::selectionChanged, [&](const QVariant& value) { chosen = value; });
    const QAction* entry = menu->actions().at(2);
    // The click goes to the middle of the entry's rectangle in the menu. Index 2 is the name
    // inserted last, after the placeholder and Atelier Nord.
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(const_cast<QAction*>(entry)).center());
    EXPECT_EQ(chosen, QVariant(QStringLiteral("Au Bon Pain")));
    EXPECT_FALSE(menu->isVisible());

    // New choices to make: none made until read, then those of now, the selection marked among them.
    picker.setOptions(maker());
    names.append(QStringLiteral("Zéphyr"));
    EXPECT_EQ(made, 1);
    // Reading options() is enough to make the choices, without the menu: the placeholder and four
    // names, among them the one appended after setOptions. The menu asked for next shares them, so
    // the count rises by one only.
    ASSERT_EQ(picker.options().size(), 5);
    EXPECT_EQ(picker.options().last().text, QStringLiteral("Zéphyr"));
    EXPECT_EQ(texts(*picker.menu()).at(2), QStringLiteral("Au Bon Pain ✓"));
    EXPECT_EQ(made, 2);

    // Plain choices given afterwards are not replaced by a maker given before.
    picker.setOptions(maker());
    picker.setOptions({{1, QStringLiteral("Seul")}});
    EXPECT_EQ(texts(*picker.menu()), QStringList{QStringLiteral("Seul")});
    // The count stays at 2 because the maker given just before was replaced before anything read
    // its choices.
    EXPECT_EQ(made, 2);
}
