// Amount and quantity fields, menu items, empty states and the confirmation alerts.
#include "Foundation/AppLanguage.h"
#include "Foundation/Money.h"
#include "TestSupport.h"
#include "UI/Fonts.h"
#include "UI/IconChip.h"
#include "UI/NumberFields.h"
#include "UI/Palette.h"
#include "UI/Placeholders.h"
#include "UI/PremiumAlert.h"
#include "UI/SpringValue.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTextLayout>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace tavolin;

namespace {

// Holds one window with a spare line edit in it. These fields settle their text when the focus
// leaves them, so a test needs somewhere else to put the focus, and `other` is that place.
struct Fields : ::testing::Test {
    void SetUp() override
    {
        registerApplicationFonts();
        SpringValue::setAnimationsEnabled(false);
        window.resize(400, 200);
        auto* layout = new QVBoxLayout(&window);
        other = new QLineEdit(&window);
        layout->addWidget(other);
    }
    // Adding the field to the layout makes the window its parent, so a field made with `new` goes
    // when the fixture does. The events are run before returning because showing and activation
    // are partly queued, and the tests read the text and move the focus right after.
    void show(QWidget* field)
    {
        window.layout()->addWidget(field);
        window.show();
        window.activateWindow();
        QCoreApplication::processEvents();
    }
    // Works on a widget whose window is already active, so call `show` first. The events are run
    // so that what follows a change of focus is over before the next check.
    void focus(QWidget* widget)
    {
        widget->setFocus(Qt::OtherFocusReason);
        QCoreApplication::processEvents();
    }
    QWidget window;
    QLineEdit* other;
};

} // namespace

// Follows one amount through typing, a change from the program and leaving. The amount and the
// text are held apart: while the field has the focus they may differ, and on leaving the text is
// written again from the amount. 123456 cents read "1234,56", with no grouping unless it is asked
// for.
TEST_F(Fields, AmountFieldWritesReadableTextAndRestoresOnLeaving)
{
    AppLanguage::Override french(AppLanguage::french);
    auto* field = new AmountField(QStringLiteral("0,00"), 123456);
    QList<qint64> edits;
    QObject::connect(field, &NumberTextField::valueEdited, [&](qint64 value) { edits.append(value); });
    show(field);
    EXPECT_EQ(field->text(), QStringLiteral("1234,56"));
    EXPECT_EQ(field->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);

    focus(field);
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("12,5"));
    EXPECT_EQ(field->cents(), 1250);
    EXPECT_EQ(field->text(), QStringLiteral("12,5")) << "the typed text is kept while typing";
    EXPECT_EQ(edits.last(), 1250);

    // The amount is now 999 cents while the text still says "12,5". The two lines that follow
    // prove which of them wins: on leaving, the field shows "9,99", so the text is not read again
    // at that moment.
    field->setCents(999);
    EXPECT_EQ(field->text(), QStringLiteral("12,5")) << "the screen never rewrites the text under the cursor";
    // Text set by the program does not count as typing: the amount stays 999, where the same text
    // typed gave 1250.
    field->setText(QStringLiteral("12,5"));
    focus(other);
    EXPECT_EQ(field->text(), QStringLiteral("9,99"));

    // Neither letters nor an empty text reach the amount, so 999 outlives both and comes back as
    // "9,99" when the field is left.
    focus(field);
    field->clear();
    QTest::keyClicks(field, QStringLiteral("abc"));
    EXPECT_EQ(field->cents(), 999) << "unreadable text leaves the amount";
    field->clear();
    EXPECT_EQ(field->cents(), 999) << "an empty field never means zero";
    focus(other);
    EXPECT_EQ(field->text(), QStringLiteral("9,99"));

    field->setCents(-4200);
    EXPECT_EQ(field->text(), QStringLiteral("-42,00")) << "shown at once when not focused";
}

// A comma is read as the decimal mark in English too: "12,5" gives 1250 cents. The text written on
// leaving has the language's own point and both decimals, "12.50".
TEST_F(Fields, AmountTextFollowsTheInterfaceLanguage)
{
    AppLanguage::Override english(AppLanguage::english);
    auto* field = new AmountField(QString(), 0);
    show(field);
    focus(field);
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("12,5"));
    focus(other);
    EXPECT_EQ(field->cents(), 1250);
    EXPECT_EQ(field->text(), QStringLiteral("12.50"));
}

TEST_F(Fields, AGroupedAmountFieldShowsThousandsAndReadsAnySpacing)
{
    AppLanguage::Override french(AppLanguage::french);
    auto* field = new AmountField(QStringLiteral("1000,00"), 100000, AmountField::Grouping::thousands);
    QList<qint64> edits;
    QObject::connect(field, &NumberTextField::valueEdited, [&](qint64 value) { edits.append(value); });
    show(field);
    EXPECT_EQ(field->text(), QStringLiteral("1\u202F000,00"));
    EXPECT_TRUE(edits.isEmpty());
    // The first pair is written with its type because the bare braces after it take theirs from
    // it. Amounts are in cents: "2 500,5" is 2500.50, hence 250050.
    for (const auto& [typed, cents] :
        {std::pair{"2500", 250000}, {"2 500,5", 250050}, {"12\u00A0000", 1200000}}) {
        focus(field);
        field->selectAll();
        QTest::keyClicks(field, QString::fromUtf8(typed));
        EXPECT_EQ(field->cents(), cents) << typed;
        EXPECT_EQ(edits.last(), cents) << typed;
        focus(other);
    }
    EXPECT_EQ(field->text(), QStringLiteral("12\u202F000,00"));
}

// Quantities are in thousandths and shown without trailing zeros: 1500 is "1,5" and 2000 is "2".
// Unlike an amount field, this one keeps its old text when the value is set from outside, even
// without the focus, until it is shown again.
TEST_F(Fields, QuantityFieldShowsItsValueOnlyWhenItAppearsOrIsLeft)
{
    AppLanguage::Override french(AppLanguage::french);
    auto* field = new QuantityField(1500);
    show(field);
    EXPECT_EQ(field->text(), QStringLiteral("1,5"));
    EXPECT_EQ(field->placeholderText(), QStringLiteral("Qté"));
    focus(field);
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("2"));
    EXPECT_EQ(field->milli(), 2000);
    focus(other);
    EXPECT_EQ(field->text(), QStringLiteral("2"));

    field->setMilli(3250);
    EXPECT_EQ(field->text(), QStringLiteral("2")) << "a change from outside waits";
    field->hide();
    field->show();
    EXPECT_EQ(field->text(), QStringLiteral("3,25"));
}

TEST_F(Fields, ShowingAQuantityOrAnAmountNeverEditsIt)
{
    // A draft opened in English once read its "2,240" back as 2.24 and changed its lines.
    for (const AppLanguage language : AppLanguage::allCases()) {
        SCOPED_TRACE(language.rawValue().toStdString());
        AppLanguage::Override shown(language);
        auto* quantity = new QuantityField(2240000);
        auto* amount = new AmountField(QString(), 123456789);
        int edits = 0;
        // The casts give both pointers one type, which a braced list in a range loop needs. The
        // count is shared, so an edit from either field fails the check.
        for (NumberTextField* field :
            {static_cast<NumberTextField*>(quantity), static_cast<NumberTextField*>(amount)})
            QObject::connect(field, &NumberTextField::valueEdited, [&] { ++edits; });
        show(quantity);
        show(amount);
        // Each field is entered and left with nothing typed. Leaving writes the text again, and
        // that must not pass for an edit.
        focus(quantity);
        focus(amount);
        focus(other);
        // 1234567 thousandths is 1234.567, with all three decimals in use, so a value read back
        // from rounded or misread text would differ. Hiding and showing makes the field write its
        // text for the new value.
        quantity->setMilli(1234567);
        quantity->hide();
        quantity->show();
        EXPECT_EQ(edits, 0);
        EXPECT_EQ(quantity->milli(), 1234567);
        EXPECT_EQ(amount->cents(), 123456789);
        // What the field shows is what the user would type (a plain space for French's narrow one).
        focus(quantity);
        quantity->selectAll();
        QTest::keyClicks(quantity, quantityText(2240000, language.locale()).replace(QChar(0x202F), u' '));
        EXPECT_EQ(quantity->milli(), 2240000) << quantity->text().toStdString();
        // The fields are deleted before the pass ends because their connections refer to `edits`,
        // which ends with it. It also leaves the window clear for the next language.
        delete quantity;
        delete amount;
    }
}

TEST(MenuItemsAndEmptyStates, KeepTheirLook)
{
    int runs = 0;
    MenuItem item{
        QStringLiteral("Dupliquer"), QStringLiteral("doc.on.doc"), Palette::violet(), [&] { ++runs; }};
    QObject owner;
    QAction* action = item.makeAction(&owner);
    EXPECT_EQ(action->text(), QStringLiteral("Dupliquer"));
    EXPECT_FALSE(action->icon().isNull());
    const QImage image = action->icon().pixmap(24).toImage();
    // Looks for a single pixel that is nearly opaque, strongly blue and low in green, as violet
    // is. One is enough: edges are blended and most of the image may be transparent.
    bool coloured = false;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            coloured = coloured
                || (qAlpha(image.pixel(x, y)) > 200 && qBlue(image.pixel(x, y)) > 180
                    && qGreen(image.pixel(x, y)) < 140);
    EXPECT_TRUE(coloured) << "the symbol keeps its palette colour";
    action->trigger();
    EXPECT_EQ(runs, 1);

    // The sentence is repeated six times so that it cannot fit on two lines at the 340 pixels the
    // message is held to, even in a view 800 wide.
    EmptyStateView empty(QStringLiteral("Aucun document sélectionné"),
        QStringLiteral("Choisissez un document dans la liste. ").repeated(6), QStringLiteral("doc.on.doc"),
        Palette::gray());
    empty.resize(800, 600);
    empty.show();
    QCoreApplication::processEvents();
    EXPECT_LE(empty.messageLabel()->width(), 340);
    EXPECT_GT(empty.messageLabel()->height(), empty.messageLabel()->fontMetrics().height() * 2);
    EXPECT_EQ(empty.findChild<IconChip*>()->chipSize(), 58);
    const QPoint center = empty.titleLabel()->geometry().center();
    EXPECT_NEAR(center.x(), 400, 2);

    // A message given after the view was made is wrapped to its own length too, not to the first one's.
    // Made without one, the view sizes nothing to a negative height (Qt would warn of it).
    static QStringList warnings;
    // The list is static because a message handler is a plain function pointer, so the lambda can
    // capture nothing. It therefore outlives the test and has to be emptied in case the test is
    // run again in the same process.
    warnings.clear();
    const QtMessageHandler former
        = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
              if (type == QtWarningMsg) warnings.append(text);
          });
    EmptyStateView later(
        QStringLiteral("Aucune dépense"), QString(), QStringLiteral("cart.fill"), Palette::orange());
    later.resize(800, 600);
    later.show();
    QCoreApplication::processEvents();
    // The former handler goes back before any check, so that later messages are reported as usual.
    // Only warnings that speak of negative sizes count; others caught meanwhile do not fail the
    // test.
    qInstallMessageHandler(former);
    EXPECT_EQ(warnings.filter(QStringLiteral("Negative sizes")), QStringList());
    later.setMessage(
        QStringLiteral("Notez chaque dépense avec son justificatif : le registre des achats s'en sert."));
    QCoreApplication::processEvents();
    EXPECT_GT(later.messageLabel()->width(), 200);
    EXPECT_LT(later.messageLabel()->height(), later.messageLabel()->fontMetrics().height() * 4);

    // In a column narrower than the message, the message wraps onto more lines instead of being cut.
    const int wideHeight = empty.messageLabel()->height();
    QWidget column;
    column.setFixedWidth(280);
    auto* columnLayout = new QVBoxLayout(&column);
    columnLayout->setContentsMargins(0, 0, 0, 0);
    empty.setParent(&column);
    columnLayout->addWidget(&empty);
    column.resize(280, 600);
    column.show();
    QCoreApplication::processEvents();
    EXPECT_LE(empty.width(), 280);
    EXPECT_LE(empty.messageLabel()->geometry().right(), empty.width() - 30);
    EXPECT_GT(empty.messageLabel()->height(), wideHeight);
    // `column` is declared after `empty` and so is destroyed first. A widget deletes its children,
    // and `empty` is on the stack, so it must be taken out of the column before the test ends.
    columnLayout->removeWidget(&empty);
    empty.setParent(nullptr);
}

namespace {

// The lines a word-wrapped label shows its text on at its width.
QStringList wrappedLines(const QLabel* label)
{
    // Lays the text out again with the label's own font and width, since a label does not tell
    // where it broke its lines.
    QTextLayout layout(label->text(), label->font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The width decides where this line ends, so it must be set before the next line is
        // created. Trimming drops the space left at a break, so that a line's length counts its
        // words alone.
        line.setLineWidth(label->contentsRect().width());
        lines << label->text().mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return lines;
}

} // namespace

TEST(MenuItemsAndEmptyStates, AShortLastWordNeverEndsAMessageAlone)
{
    // "+." after "bouton" would wrap alone at some widths of a list column; every width is tried.
    const QString message = QStringLiteral("Créez votre premier document avec le bouton +.");
    for (int width = 200; width <= 420; width += 4) {
        EmptyStateView empty(
            QStringLiteral("Aucun devis"), message, QStringLiteral("doc.text"), Palette::violet());
        empty.resize(width, 500);
        empty.show();
        QCoreApplication::processEvents();
        // "+." has two characters and "bouton +." nine, so a last line longer than three means the
        // sign kept its word beside it.
        const QStringList lines = wrappedLines(empty.messageLabel());
        ASSERT_FALSE(lines.isEmpty());
        EXPECT_GT(lines.last().size(), 3) << width << ": " << lines.join(u'|').toStdString();
        // The view may put no-break spaces where plain ones were; with those turned back, the
        // message must be the one given.
        EXPECT_EQ(QString(empty.messageLabel()->text()).replace(QChar(QChar::Nbsp), u' '), message);
        if (width == 320)
            empty.grab().save(tavolin::testing::galleryPath(QStringLiteral("empty-state-320.png")));
    }
    // A long last word keeps its ordinary break.
    EmptyStateView plain(QStringLiteral("Aucun client"),
        QStringLiteral("Ajoutez vos clients ici maintenant."), QStringLiteral("person"), Palette::blue());
    EXPECT_EQ(plain.messageLabel()->text(), QStringLiteral("Ajoutez vos clients ici maintenant."));
}

namespace {

// Holds a window with an alert host, installed before any alert is asked for, and `screen`, a view
// inside it that does the asking.
struct Alerts : ::testing::Test {
    void SetUp() override
    {
        registerApplicationFonts();
        SpringValue::setAnimationsEnabled(false);
        window.resize(900, 600);
        premiumAlertHost(&window);
        screen = new QWidget(&window);
        window.show();
        QCoreApplication::processEvents();
    }
    // Asks the host afresh each time, because cards come and go with requests and a kept pointer
    // could outlive its card. Null means that no card is up.
    PremiumAlertCard* hostCard() { return PremiumAlertHost::find(&window)->card(); }
    QWidget window;
    QWidget* screen;
};

} // namespace

// Return and Enter confirm unless the alert is destructive, where they do nothing and the card
// stays. Escape closes without confirming, but only where there is a cancel button; with none, it
// is ignored.
TEST_F(Alerts, ReturnConfirmsAndEscapeCancelsAsTheKindOfAlertSays)
{
    struct Case {
        bool destructive, showsCancel;
        int key;
        bool confirmed, closed;
    };
    const Case cases[] = {
        {false, true, Qt::Key_Return, true, true},
        {false, true, Qt::Key_Enter, true, true},
        {false, true, Qt::Key_Escape, false, true},
        {true, true, Qt::Key_Return, false, false},
        {true, true, Qt::Key_Escape, false, true},
        {false, false, Qt::Key_Escape, false, false},
        {false, false, Qt::Key_Return, true, true},
        {true, false, Qt::Key_Return, false, false},
    };
    for (const Case& c : cases) {
        int confirmations = 0;
        bool presentedDuringAction = false;
        // Declared before it is assigned because the action refers to it. The action runs on a
        // later key press, when the pointer is set, and sees the alert still presented: withdrawal
        // comes after the action.
        PremiumAlertModifier* alert = nullptr;
        alert = premiumAlert(screen, QStringLiteral("Supprimer cette marque ?"),
            QStringLiteral("Cette action est définitive."), QStringLiteral("Supprimer"), c.destructive,
            QStringLiteral("trash.fill"), c.showsCancel, [&] {
                ++confirmations;
                presentedDuringAction = alert->isPresented();
            });
        alert->setPresented(true);
        QCoreApplication::processEvents();
        PremiumAlertCard* card = hostCard();
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->tint(), c.destructive ? Palette::red() : Palette::blue());
        EXPECT_EQ(card->cancelButton() != nullptr, c.showsCancel);
        QTest::keyClick(card, Qt::Key(c.key));
        EXPECT_EQ(confirmations, c.confirmed ? 1 : 0) << c.destructive << c.showsCancel << c.key;
        if (c.confirmed) {
            EXPECT_TRUE(presentedDuringAction);
        }
        EXPECT_EQ(!alert->isPresented(), c.closed) << c.destructive << c.showsCancel << c.key;
        EXPECT_EQ(hostCard() == nullptr, c.closed);
        // Three of the cases leave the card up at this point, so deleting the alert must remove
        // it; the next case also needs a host without a card.
        delete alert;
        EXPECT_EQ(hostCard(), nullptr) << "an alert that goes away takes its card with it";
    }
}

// The card covers the whole window and its panel is 330 wide, so a click at (5, 5) lands on the
// backdrop. Without a message, no message label is made at all.
TEST_F(Alerts, BackdropClicksDoNothingAndTheCardIsModalOverTheWindow)
{
    int confirmations = 0;
    PremiumAlertModifier* alert = premiumAlert(screen, QStringLiteral("Émettre la facture ?"), std::nullopt,
        QStringLiteral("Émettre"), false, QStringLiteral("checkmark.seal.fill"), true,
        [&] { ++confirmations; });
    alert->setPresented(true);
    PremiumAlertCard* card = hostCard();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->geometry(), window.rect());
    EXPECT_EQ(card->findChild<QLabel*>(QStringLiteral("alertMessage")), nullptr);
    EXPECT_EQ(card->panel()->width(), 330);
    QTest::mouseClick(card, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(alert->isPresented());
    EXPECT_EQ(confirmations, 0);
    EXPECT_EQ(card->backdropColor(), QColor::fromRgbF(0, 0, 0, 0.16f));
    QTest::mouseClick(card->cancelButton(), Qt::LeftButton);
    EXPECT_FALSE(alert->isPresented());
    EXPECT_EQ(confirmations, 0);
}

// The host shows one card, for the latest request, and the request's id tells whose it is.
// Withdrawing an alert whose card was already replaced leaves the current card alone.
TEST_F(Alerts, ALaterRequestReplacesTheFirstAndEarlierWithdrawalsChangeNothing)
{
    PremiumAlertModifier* first = premiumAlert(screen, QStringLiteral("Premier"), std::nullopt,
        QStringLiteral("OK"), false, QStringLiteral("lock.fill"), true, [] {});
    PremiumAlertModifier* second = premiumAlert(screen, QStringLiteral("Second"), std::nullopt,
        QStringLiteral("OK"), false, QStringLiteral("lock.fill"), true, [] {});
    first->setPresented(true);
    second->setPresented(true);
    ASSERT_NE(hostCard(), nullptr);
    EXPECT_EQ(hostCard()->request().id, second->id());
    first->setPresented(false);
    ASSERT_NE(hostCard(), nullptr);
    EXPECT_EQ(hostCard()->request().id, second->id());

    PremiumAlertModifier* third = premiumAlert(screen, QStringLiteral("Troisième"), std::nullopt,
        QStringLiteral("OK"), false, QStringLiteral("lock.fill"), true, [] {});
    second->setPresented(false);
    third->setPresented(true);
    // Second now takes the place of third. Its withdrawal empties the host and does not bring
    // third's card back, though third still counts as presented.
    second->setPresented(true);
    second->setPresented(false);
    EXPECT_EQ(hostCard(), nullptr) << "answering the last leaves no card, though the earlier one still asks";
    EXPECT_TRUE(third->isPresented());
}

// A dialog is a window of its own, so the card is not handed to the main window's host. It becomes
// a child of the dialog itself, not of the view that asked, and answers the same keys.
TEST_F(Alerts, AViewInADialogDrawsItsCardInTheDialog)
{
    QDialog sheet(&window);
    auto* asking = new QWidget(&sheet);
    sheet.resize(400, 300);
    sheet.show();
    QCoreApplication::processEvents();
    PremiumAlertModifier* alert = premiumAlert(asking, QStringLiteral("Clôture impossible"),
        QStringLiteral("Des écritures manquent."), QStringLiteral("Compris"), false,
        QStringLiteral("exclamationmark.triangle.fill"), false, [] {});
    alert->setPresented(true);
    EXPECT_EQ(hostCard(), nullptr);
    ASSERT_NE(alert->inPlaceCard(), nullptr);
    EXPECT_EQ(alert->inPlaceCard()->parentWidget(), &sheet);
    QTest::keyClick(alert->inPlaceCard(), Qt::Key_Return);
    EXPECT_FALSE(alert->isPresented());
    EXPECT_EQ(alert->inPlaceCard(), nullptr);

    QWidget loose;
    PremiumAlertModifier* hostless = premiumAlert(&loose, QStringLiteral("Sans hôte"), std::nullopt,
        QStringLiteral("OK"), false, QStringLiteral("info.circle"), true, [] {});
    hostless->setPresented(true);
    EXPECT_NE(hostless->inPlaceCard(), nullptr) << "without a host the card is always drawn in place";
}

TEST_F(Alerts, WindowShortcutsWaitWhileTheCardIsUp)
{
    auto* save = new QAction(&window);
    save->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    window.addAction(save);
    int saves = 0;
    QObject::connect(save, &QAction::triggered, [&] { ++saves; });
    // A child added to a window already on screen stays hidden until shown, and a hidden widget
    // cannot take the focus. The window is activated as well, since its shortcuts work only while
    // it is active.
    auto* input = new QLineEdit(&window);
    input->show();
    window.activateWindow();
    input->setFocus();
    QCoreApplication::processEvents();
    QTest::keyClick(input, Qt::Key_S, Qt::ControlModifier);
    const int before = saves;
    ASSERT_EQ(before, 1) << "the shortcut works while no card is up";

    PremiumAlertModifier* alert = premiumAlert(screen, QStringLiteral("Question"), std::nullopt,
        QStringLiteral("OK"), false, QStringLiteral("info.circle"), true, [] {});
    alert->setPresented(true);
    ASSERT_NE(hostCard(), nullptr);
    EXPECT_TRUE(hostCard()->hasFocus());
    // The key goes to the card because that is where the focus is now. The count staying at 1
    // means something only because the same keys saved once before the card came up.
    QTest::keyClick(hostCard(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(saves, before);
    QTest::keyClick(hostCard(), Qt::Key_Escape);
    EXPECT_FALSE(alert->isPresented());
    EXPECT_TRUE(input->hasFocus()) << "the focus goes back where it was";
}
