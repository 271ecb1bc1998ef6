// The rules every control keeps for the wheel and the keyboard, met as a user meets them: the wheel
// over a field's inner line, keys to the focus.
#include "UI/KeyboardAccess.h"

#include "DarkPalette.h"
#include "UI/CircleIconButton.h"
#include "UI/DateField.h"
#include "UI/FormControls.h"
#include "UI/Palette.h"
#include "UserInput.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>
#include <QVBoxLayout>
#include <functional>
#include <gtest/gtest.h>

using namespace tavolin;
using namespace tavolin::testing;

namespace {

// A field of each kind that turns under the wheel, and what it holds.
struct WheelCase {
    const char* kind;
    // Makes a fresh field without a parent at each call; the layout it is put in takes it over.
    std::function<QWidget*()> make;
    // Gives the field's value as text, so that one test can compare dates, entries and numbers
    // alike. It casts without checking and must be given a field from the `make` of the same case.
    std::function<QString(QWidget*)> value;
};

// Each field starts where a turn of the wheel can change it. The combo box stands on its first
// entry, so it reacts just to a turn towards later entries, which is also the direction that moves
// a scroll bar away from 0. The spin box starts at 50, clear of both ends of its range.
QList<WheelCase> wheelCases()
{
    return {
        {"date", [] { return new DateField(QDate(2026, 12, 22)); },
            [](QWidget* field) { return static_cast<QDateEdit*>(field)->date().toString(Qt::ISODate); }},
        {"date and time", [] { return new DateTimeField(QDateTime(QDate(2026, 3, 2), QTime(9, 30))); },
            [](QWidget* field) {
                return static_cast<QDateTimeEdit*>(field)->dateTime().toString(Qt::ISODate);
            }},
        {"combo box",
            [] {
                auto* box = new QComboBox;
                box->addItems({QStringLiteral("Virement"), QStringLiteral("Chèque"),
                    QStringLiteral("Espèces"), QStringLiteral("Carte")});
                return box;
            },
            [](QWidget* field) { return static_cast<QComboBox*>(field)->currentText(); }},
        {"spin box",
            [] {
                auto* box = new QSpinBox;
                box->setRange(0, 100);
                box->setValue(50);
                return box;
            },
            [](QWidget* field) { return QString::number(static_cast<QSpinBox*>(field)->value()); }},
    };
}

} // namespace

// Goes through both halves of the rule for each kind of field: without the focus the wheel passes
// through to the scroll area, with it the wheel changes the value and the form stays put.
TEST(WheelOverFields, AFieldWithoutTheFocusKeepsItsValueAndTheFormScrolls)
{
    for (const WheelCase& each : wheelCases()) {
        SCOPED_TRACE(each.kind);
        QWidget window;
        window.resize(400, 300);
        auto* layout = new QVBoxLayout(&window);
        auto* scroller = new QScrollArea;
        scroller->setWidgetResizable(true);
        auto* form = new QWidget;
        auto* column = new QVBoxLayout(form);
        // Another field to hold the focus, so that the field under the pointer starts without it.
        auto* first = new QLineEdit;
        column->addWidget(first);
        column->addSpacing(100);
        QWidget* field = each.make();
        column->addWidget(new PremiumFieldBox(QStringLiteral("Date"), std::nullopt, Palette::blue(), field));
        // With the 100 above, this makes the form much taller than the 300-pixel window. Without
        // that height the scroll bar would have no range and could not show that the form
        // scrolled.
        column->addSpacing(600);
        scroller->setWidget(form);
        layout->addWidget(scroller);
        ASSERT_TRUE(showActive(window));
        first->setFocus();
        const QString before = each.value(field);
        QScrollBar* bar = scroller->verticalScrollBar();

        // The pointer rests on the field (on its inner line, where a spin box has one).
        QWidget* under = field->findChild<QLineEdit*>() ? field->findChild<QLineEdit*>() : field;
        // The wheel goes to the inner line where there is one, since that is the widget really
        // under the pointer; a rule watching just the outer field would miss it.
        wheelOver(under, 3);
        EXPECT_EQ(each.value(field), before);
        EXPECT_GT(bar->value(), 0) << "the form scrolls instead";
        EXPECT_FALSE(field->hasFocus()) << "the wheel gives no focus";

        // Once the user is in the field (clicked, where it shows), the wheel is the field's.
        const int scrolled = bar->value();
        // The bar's position is read before the focus is given, so the comparison below covers
        // both steps: neither taking the focus nor the wheel may move the form.
        field->setFocus(Qt::MouseFocusReason);
        wheelOver(under, 1);
        EXPECT_NE(each.value(field), before);
        EXPECT_EQ(bar->value(), scrolled);
    }
}

// Walks one sheet through its keys in a single run, so the counters add up from step to step:
// `confirmed` goes from 1 to 2 and stays there, `imported` ends at 1. A step inserted in the
// middle shifts the numbers expected after it.
TEST(SheetKeys, ReturnConfirmsTheSheetEscapeCancelsItAndNoButtonIsItsDefault)
{
    QDialog sheet;
    auto* column = new QVBoxLayout(&sheet);
    auto* confirm
        = new CircleIconButton(QStringLiteral("checkmark"), Palette::green(), 32, QStringLiteral("OK"));
    // Called while the button has no parent yet, so the sheet it confirms cannot be known at this
    // point and has to be found later.
    setSheetConfirm(confirm);
    auto* import = new QPushButton(QStringLiteral("Importer une image…"));
    auto* name = new QLineEdit;
    auto* notes = new QPlainTextEdit;
    auto* after = new QLineEdit;
    // The casts give the braced list one common type, without which it cannot be deduced. The
    // order matters: both buttons stand before the first field, and `after` is where Tab has to
    // arrive from the notes.
    for (QWidget* widget : {static_cast<QWidget*>(confirm), static_cast<QWidget*>(import),
             static_cast<QWidget*>(name), static_cast<QWidget*>(notes), static_cast<QWidget*>(after)})
        column->addWidget(widget);
    int confirmed = 0;
    int imported = 0;
    QObject::connect(confirm, &QAbstractButton::clicked, [&] { ++confirmed; });
    QObject::connect(import, &QAbstractButton::clicked, [&] { ++imported; });
    ASSERT_TRUE(showActive(sheet));
    // Lets the sheet finish placing its focus before it is checked.
    QApplication::processEvents();

    // The sheet opens in its first field, not on its header's button.
    EXPECT_EQ(QApplication::focusWidget(), name);
    // Qt turns autoDefault on for push buttons in a dialog, which would let Return in a text field
    // press the import button.
    EXPECT_FALSE(import->autoDefault());

    // The focus is in the name field, so this is Return from a single-line field: one confirmation
    // and no import.
    pressKey(Qt::Key_Return);
    EXPECT_EQ(confirmed, 1);
    EXPECT_EQ(imported, 0);

    // In a multi-line field Return is a new line, Ctrl+Return confirms, Tab leaves it.
    notes->setFocus();
    // The text edit keeps this key for itself; the unchanged counter shows that it did not reach
    // the sheet as well.
    pressKey(Qt::Key_Return);
    EXPECT_EQ(notes->toPlainText(), QStringLiteral("\n"));
    EXPECT_EQ(confirmed, 1);
    pressKey(Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(confirmed, 2);
    // A QPlainTextEdit by default writes a tab character for this key, hence the check of its text
    // as well as of the focus.
    pressKey(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), after);
    EXPECT_FALSE(notes->toPlainText().contains(u'\t'));

    // Return on a focused button presses that button; a disabled confirm is never pressed.
    import->setFocus();
    // A QPushButton usually answers Return through autoDefault, which is off here, so the press
    // has to come from the sheet's own key rule. The confirm count must stay at 2, or one key
    // would do two things.
    pressKey(Qt::Key_Return);
    EXPECT_EQ(imported, 1);
    EXPECT_EQ(confirmed, 2);
    // With the confirm button disabled, Return in a field must do nothing at all: no click, and
    // the sheet stays open.
    confirm->setEnabled(false);
    name->setFocus();
    pressKey(Qt::Key_Return);
    EXPECT_EQ(confirmed, 2);
    EXPECT_TRUE(sheet.isVisible());

    pressKey(Qt::Key_Escape);
    EXPECT_FALSE(sheet.isVisible());
    // Rejected is 0, which is also the result a dialog starts with, so it is the visibility check
    // that shows Escape closed the sheet.
    EXPECT_EQ(sheet.result(), QDialog::Rejected);
}

// Letters typed as the sheet opens, before it has placed its focus, stay: the field they went to is
// not selected to be typed over.
TEST(SheetKeys, WhatIsTypedAsASheetOpensIsKept)
{
    QDialog sheet;
    auto* column = new QVBoxLayout(&sheet);
    auto* name = new QLineEdit;
    column->addWidget(name);
    sheet.show();
    name->setFocus();
    // Sent straight after show(), before the test waits for the window to become active, so the
    // letter arrives ahead of the sheet's own focus placing.
    QTest::keyClick(name, 'A');
    ASSERT_TRUE(QTest::qWaitForWindowActive(&sheet));
    // Runs the focus placing that is still queued. If it selected the field's text, the letters
    // typed next would replace the "A" and leave "telier".
    QApplication::processEvents();
    QTest::keyClicks(name, QStringLiteral("telier"));
    EXPECT_EQ(name->text(), QStringLiteral("Atelier"));
}

// Checks a full round of Tab through a grid with a button inside a scroll area. Each stop is
// recorded by object name, so a wrong stop shows up in the list in its place.
TEST(TabOrder, TabFollowsTheScreenTopToBottomAndLeftToRightAndScrollAreasTakeNoStop)
{
    QWidget window;
    auto* grid = new QGridLayout(&window);
    // Made in another order than they stand: Tab goes by where they stand.
    struct Place {
        const char* name;
        int row, column;
    };
    // The creation order is deliberately not the reading order, because Qt's default tab order
    // follows creation and would pass unnoticed if the two agreed.
    const QList<Place> places{{"bottomRight", 2, 1}, {"topLeft", 0, 0}, {"middleRight", 1, 1},
        {"bottomLeft", 2, 0}, {"topRight", 0, 1}};
    for (const Place& place : places) {
        auto* field = new QLineEdit;
        field->setObjectName(QString::fromLatin1(place.name));
        grid->addWidget(field, place.row, place.column);
    }
    // A QScrollArea accepts the focus by default. This one has no object name, so if it took a
    // stop an empty string would appear in the list.
    auto* scroller = new QScrollArea;
    auto* inside = new QWidget;
    auto* insideColumn = new QVBoxLayout(inside);
    auto* add = new CircleIconButton(QStringLiteral("plus"), Palette::blue(), 28, QStringLiteral("Ajouter"));
    add->setObjectName(QStringLiteral("inScroller"));
    insideColumn->addWidget(add);
    scroller->setWidget(inside);
    grid->addWidget(scroller, 1, 0);
    ASSERT_TRUE(showActive(window));
    window.findChild<QLineEdit*>(QStringLiteral("topLeft"))->setFocus();

    QStringList visited{QApplication::focusWidget()->objectName()};
    // There are six stops, five fields and the button in the scroller, so the sixth press must
    // come back to the start.
    for (int press = 0; press < 6; ++press) {
        pressKey(Qt::Key_Tab);
        visited.append(QApplication::focusWidget()->objectName());
    }
    // Row by row: topLeft and topRight, then the scroller's button in column 0 before middleRight,
    // then the bottom row, and round again.
    EXPECT_EQ(visited,
        QStringList(
            {"topLeft", "topRight", "inScroller", "middleRight", "bottomLeft", "bottomRight", "topLeft"}));
    // Going backwards from the first stop wraps to the last one.
    pressKey(Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("bottomRight"));
}

TEST(ChoiceControls, ASegmentedControlIsATabStopWhoseArrowsMoveTheChoice)
{
    QWidget window;
    auto* column = new QVBoxLayout(&window);
    auto* before = new QLineEdit;
    column->addWidget(before);
    auto* regime = new PremiumSegmented(
        1, {{1, QStringLiteral("Micro-entreprise")}, {2, QStringLiteral("Réel")}}, Palette::violet(), false);
    regime->setAccessibleName(QStringLiteral("Régime"));
    column->addWidget(regime);
    // Collects each signal in order, so both a missing and a surplus one change the list.
    QList<QVariant> chosen;
    QObject::connect(
        regime, &PremiumSegmented::selectionChanged, [&](const QVariant& value) { chosen.append(value); });
    ASSERT_TRUE(showActive(window));
    before->setFocus();

    pressKey(Qt::Key_Tab);
    // The arrow keys below go to whatever has the focus, so the test stops here if the control was
    // not reached.
    ASSERT_EQ(QApplication::focusWidget(), regime);
    // The label of the chosen segment is given as the accessible description, so a screen reader
    // can tell the choice.
    EXPECT_EQ(regime->accessibleDescription(), QStringLiteral("Micro-entreprise"));
    pressKey(Qt::Key_Right);
    pressKey(Qt::Key_Right); // already the last one
    pressKey(Qt::Key_Left);
    // From value 1, Right chooses 2, the second Right finds no further segment and signals
    // nothing, and Left returns to 1. A choice that wrapped round would have signalled 1 already
    // at the second press.
    EXPECT_EQ(chosen, QList<QVariant>({2, 1}));
    EXPECT_EQ(regime->accessibleDescription(), QStringLiteral("Micro-entreprise"));
}

// A picker opens on the choice made: Return keeps it and the arrows move from it, so that Down then
// Return picks the entry after it, never the one at the top.
TEST(ChoiceControls, APickerOpensOnItsChoice)
{
    // The first option has a null value: it stands for no choice made, and the picker opens on it
    // when `chosen` is null too.
    const QList<PremiumPicker::Option> options{{QVariant(), QStringLiteral("Choisir…")},
        {1, QStringLiteral("Atelier Nord")}, {2, QStringLiteral("Boulangerie Martin")}};
    const struct {
        QVariant chosen;
        QList<Qt::Key> keys;
        QVariant picked;
    } cases[] = {
        {QVariant(), {Qt::Key_Down, Qt::Key_Return}, 1},
        {2, {Qt::Key_Return}, 2},
        {2, {Qt::Key_Up, Qt::Key_Return}, 1},
        {1, {Qt::Key_Down, Qt::Key_Return}, 2},
    };
    // Take the last case: the menu opens on value 1, Down moves to 2 and Return picks it. Had it
    // opened at the top, the same keys would give 1. The second case picks the value already
    // chosen and still expects the signal.
    for (const auto& each : cases) {
        SCOPED_TRACE(each.chosen.toString().toStdString());
        QWidget window;
        auto* column = new QVBoxLayout(&window);
        auto* picker = new PremiumPicker(each.chosen, QStringLiteral("Client"), true, std::nullopt, options);
        column->addWidget(picker);
        ASSERT_TRUE(showActive(window));
        picker->setFocus(Qt::TabFocusReason);
        // Starts as a null value while each case expects a number, so a picker that signals
        // nothing fails.
        QVariant picked;
        QObject::connect(
            picker, &PremiumPicker::selectionChanged, [&](const QVariant& value) { picked = value; });
        pressKey(Qt::Key_Space);
        // The keys that follow are meant for the menu. That this line is reached with the menu
        // open also means that opening it must not block, as a nested exec() would until the menu
        // closed.
        ASSERT_EQ(QApplication::activePopupWidget(), picker->menu());
        for (const Qt::Key key : each.keys)
            pressKey(key);
        EXPECT_EQ(picked, each.picked);
        // Return must also have closed the menu, or it would still hold the keyboard for the next
        // case.
        EXPECT_FALSE(QApplication::activePopupWidget());
    }
}

// The Menu key and Shift+F10 ask the focused control for its menu, as a right click does, once per
// press: the window system's own request for the Menu key is not doubled.
TEST(MenuKeys, TheMenuKeyAndShiftF10AskTheFocusedControlForItsMenu)
{
    // Records the reason of each menu request instead of opening a menu. The event stays accepted,
    // as it is when created, so it does not travel on to the parent.
    struct Asked : QPushButton {
        using QPushButton::QPushButton;
        QList<QContextMenuEvent::Reason> reasons;
        void contextMenuEvent(QContextMenuEvent* event) override { reasons.append(event->reason()); }
    };
    QWidget window;
    auto* column = new QVBoxLayout(&window);
    auto* control = new Asked(QStringLiteral("Ligne"));
    column->addWidget(control);
    ASSERT_TRUE(showActive(window));
    control->setFocus(Qt::TabFocusReason);

    pressKey(Qt::Key_Menu);
    pressKey(Qt::Key_F10, Qt::ShiftModifier);
    EXPECT_EQ(control->reasons,
        (QList<QContextMenuEvent::Reason>{QContextMenuEvent::Keyboard, QContextMenuEvent::Keyboard}));
    // The window system turns the Menu key into a request of its own before it hands the key on.
    QContextMenuEvent fromTheSystem(
        QContextMenuEvent::Keyboard, QPoint(4, 4), control->mapToGlobal(QPoint(4, 4)));
    // Marks the event as coming from the window system, which tells it apart from a request made
    // by the program.
    QSpontaneKeyEvent::setSpontaneous(&fromTheSystem);
    // notify() is called directly because sendEvent() would clear the mark set above.
    QApplication::instance()->notify(control, &fromTheSystem);
    pressKey(Qt::Key_Menu);
    // Two requests from the keys above, one from the system, and none from the Menu key that
    // follows it. A doubled request would make four.
    EXPECT_EQ(control->reasons.size(), 3);
}

// A control flush with the edge of the row that holds it (a header's last button, buttons laid without
// margins) has its ring drawn whole round it, not its corners only.
TEST(FocusRing, AControlFlushWithItsRowsEdgeHasItsRingWhole)
{
    QWidget window;
    window.resize(320, 120);
    auto* column = new QVBoxLayout(&window);
    auto* row = new QWidget;
    auto* buttons = new QHBoxLayout(row);
    // Without margins the last button ends exactly at the row's edge, so its ring falls outside
    // the row, where a child's painting is clipped.
    buttons->setContentsMargins(0, 0, 0, 0);
    auto* before = new QPushButton(QStringLiteral("Prestations"));
    auto* flush = new QPushButton(QStringLiteral("Ligne"));
    buttons->addWidget(before);
    buttons->addWidget(flush);
    // Centred, the row keeps its own size and leaves free window around it for the ring to show.
    column->addWidget(row, 0, Qt::AlignCenter);
    ASSERT_TRUE(showActive(window));
    flush->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    // The second round handles what the first one may have posted in turn.
    QApplication::processEvents();

    const QImage picture = window.grab().toImage();
    const QRect button(flush->mapTo(&window, QPoint(0, 0)), flush->size());
    const QColor ring = FocusRing::color(false);
    // Adds up the differences of the three channels and allows less than 60: 20, 20 and 19 pass,
    // 20 on each does not. This leaves room for blending at the line's edge.
    const auto isRing = [&](const QPoint& point) {
        const QColor seen = picture.pixelColor(point);
        return std::abs(seen.red() - ring.red()) + std::abs(seen.green() - ring.green())
            + std::abs(seen.blue() - ring.blue())
            < 60;
    };
    // The middle of each side, a pixel inside the ring's line.
    const int out = FocusRing::gap + 1;
    // QRect's right() and bottom() are the last pixel inside, so adding `out` there goes as far
    // outside as subtracting it at left() and top(). With `out` at 3, a button covering columns 50
    // to 149 is probed at 47 and 152.
    const QPoint middle = button.center();
    EXPECT_TRUE(isRing({button.left() - out, middle.y()}));
    EXPECT_TRUE(isRing({button.right() + out, middle.y()}));
    EXPECT_TRUE(isRing({middle.x(), button.top() - out}));
    EXPECT_TRUE(isRing({middle.x(), button.bottom() + out}));
}

// Compares each control's picture before and after it takes the focus, and counts pixels of the
// ring's colour, once per palette. The difference alone would be satisfied by a blinking cursor;
// the count asks for a ring.
TEST(FocusRing, AFocusedControlLooksOtherwiseThanUnfocusedInLightAndDark)
{
    const QPalette light = QApplication::palette();
    for (bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        if (dark) QApplication::setPalette(darkDesktopPalette());
        {
            // The inner block destroys the window before the light palette is put back, so the
            // widgets live under one palette.
            QWidget window;
            window.resize(300, 200);
            auto* column = new QVBoxLayout(&window);
            // Holds the focus between controls, which lets each of them be grabbed unfocused
            // first.
            auto* field = new QLineEdit;
            auto* button = new QPushButton(QStringLiteral("Valider"));
            auto* circle
                = new CircleIconButton(QStringLiteral("xmark"), Palette::red(), 32, QStringLiteral("Fermer"));
            auto* boxed = new QLineEdit;
            auto* box = new PremiumFieldBox(QStringLiteral("Client"), std::nullopt, Palette::blue(), boxed);
            for (QWidget* widget : {static_cast<QWidget*>(field), static_cast<QWidget*>(button),
                     static_cast<QWidget*>(circle), static_cast<QWidget*>(box)})
                column->addWidget(widget, 0, Qt::AlignLeft);
            ASSERT_TRUE(showActive(window));
            field->setFocus();
            QApplication::processEvents();

            for (QWidget* control : {static_cast<QWidget*>(button), static_cast<QWidget*>(circle),
                     static_cast<QWidget*>(boxed)}) {
                SCOPED_TRACE(control->metaObject()->className());
                // A field inside a box has its ring round the box, so that is the area to grab,
                // while the focus itself is on the inner line edit.
                QWidget* around = control == boxed ? box->box() : control;
                // geometry() is relative to the parent, so it is shifted by the parent's place in
                // the window. Four more pixels on each side take in the ring: a 32 by 32 button
                // gives a 40 by 40 area.
                const QRect area = around->geometry()
                                       .adjusted(-4, -4, 4, 4)
                                       .translated(around->parentWidget()->mapTo(&window, QPoint()));
                const QImage unfocused = window.grab(area).toImage();
                // Reached with Tab, as a keyboard user reaches it.
                for (int press = 0; press < 6 && QApplication::focusWidget() != control; ++press)
                    pressKey(Qt::Key_Tab);
                // Six presses are more than the four stops in this window. If Tab still has not
                // reached the control, the grab below would show the wrong state.
                ASSERT_EQ(QApplication::focusWidget(), control);
                QApplication::processEvents();
                const QImage focused = window.grab(area).toImage();
                EXPECT_NE(focused, unfocused);
                const QColor ring = FocusRing::color(dark);
                int ringPixels = 0;
                for (int y = 0; y < focused.height(); ++y)
                    for (int x = 0; x < focused.width(); ++x) {
                        const QColor pixel = focused.pixelColor(x, y);
                        // Each channel may be off by up to 23, which lets slightly blended pixels
                        // of the ring count.
                        if (std::abs(pixel.red() - ring.red()) < 24
                            && std::abs(pixel.green() - ring.green()) < 24
                            && std::abs(pixel.blue() - ring.blue()) < 24)
                            ++ringPixels;
                    }
                // More matching pixels than the control is wide cannot come from a single thin
                // line along one side. A ring round a 32-pixel circle has about 100, so the bound
                // is easily met by a whole one.
                EXPECT_GT(ringPixels, around->width()) << "a ring of the focus colour goes round it";
                // Back to the starting field, so that the next control is unfocused for its first
                // grab.
                field->setFocus();
                QApplication::processEvents();
            }
        }
        QApplication::setPalette(light);
    }
}

// Follows the accessible description through hidden, shown and hidden again. No events are
// processed between a change and its check, so the description has to be up to date as soon as
// show() or hide() returns.
TEST(FieldErrors, TheNoteUnderAFieldIsItsDescriptionWhileItShows)
{
    QWidget window;
    auto* column = new QVBoxLayout(&window);
    auto* name = new QLineEdit;
    auto* box = new PremiumFieldBox(QStringLiteral("Raison sociale"), std::nullopt, Palette::teal(), name);
    auto* missing = new QLabel;
    missing->hide();
    // The tie is made while the note is hidden and has no text, so it must follow later changes
    // and not just copy the state at this moment.
    tieError(missing, name);
    column->addWidget(box);
    column->addWidget(missing);
    window.show();
    // The field gets its accessible name from the title of its box; the test sets none itself.
    EXPECT_EQ(name->accessibleName(), QStringLiteral("Raison sociale"));
    EXPECT_TRUE(name->accessibleDescription().isEmpty());
    missing->setText(QStringLiteral("Indiquez la raison sociale."));
    missing->show();
    EXPECT_EQ(name->accessibleDescription(), QStringLiteral("Indiquez la raison sociale."));
    missing->hide();
    // The label still holds its text here. It is being hidden that empties the description, so an
    // error already put right is not read out.
    EXPECT_TRUE(name->accessibleDescription().isEmpty());
}
