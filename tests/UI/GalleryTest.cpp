// Renders every piece of the style kit in its states to PNG files for review (build/gallery).
#include "TestSupport.h"
#include "UI/ButtonStyles.h"
#include "UI/CircleIconButton.h"
#include "UI/EditorToolbar.h"
#include "UI/Fonts.h"
#include "UI/FormControls.h"
#include "UI/IconChip.h"
#include "UI/Labels.h"
#include "UI/NumberFields.h"
#include "UI/Palette.h"
#include "UI/Placeholders.h"
#include "UI/PremiumAlert.h"
#include "UI/PremiumHeader.h"
#include "UI/SpringValue.h"
#include "UI/Surfaces.h"
#include "UI/SymbolIcon.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QGridLayout>
#include <QHoverEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <functional>
#include <gtest/gtest.h>

using namespace tavolin;
using tavolin::testing::galleryFolder;

namespace {

// Lays `content` on the screen background, shows it at `size` and saves it as <name>.png; `shown` looks
// at it before it goes with the background.
QImage render(const QString& name, QWidget* content, QSize size, const std::function<void()>& shown = {})
{
    // The page lives on the stack and the layout makes `content` its child, so both are destroyed
    // on return. A caller's pointers into `content` are dead once this function is back, which is
    // why geometry checks go into `shown`.
    PremiumBackground page;
    auto* layout = new QVBoxLayout(&page);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->addWidget(content);
    page.resize(size);
    page.show();
    // Layout and paint events are still queued after show(). Running them here gives the widgets
    // their final geometry before the grab and before `shown` reads any widths.
    QCoreApplication::processEvents();
    const QImage image = page.grab().toImage();
    image.save(galleryFolder() + u'/' + name + QStringLiteral(".png"));
    if (shown) shown();
    return image;
}

// Sends a hover-enter event as if the pointer had come from outside, at (-1, -1), to a point just
// inside, at (2, 2). sendEvent delivers it before returning, so no real pointer is needed and the
// widget need not be shown yet.
void hover(QWidget* widget)
{
    QHoverEvent event(QEvent::HoverEnter, QPointF(2, 2), QPointF(2, 2), QPointF(-1, -1));
    QApplication::sendEvent(widget, &event);
}

// The label is made without a parent; the layout it is added to gives it one, and with that its
// lifetime.
QLabel* caption(const QString& text)
{
    auto* label = new QLabel(text);
    label->setFont(styleFont(11, QFont::Medium));
    return label;
}

// The suite set-up runs once, before the first Gallery test. What it sets is application-wide, so
// the tests of this fixture share the same font and have animations off, and a grab taken right
// after a state change does not depend on timing.
struct Gallery : ::testing::Test {
    static void SetUpTestSuite()
    {
        // The fonts have to be registered before a style font becomes the application's font, or
        // Qt would look for a family it does not know yet and substitute another.
        registerApplicationFonts();
        QApplication::setFont(styleFont(13));
        SpringValue::setAnimationsEnabled(false);
    }
};

} // namespace

// Fills one grid, eight columns wide: chips in row 0, the buttons in three states in rows 1 to 3,
// status pills in row 4, a section title and a toolbar in row 5, two cards in row 6. Apart from
// the image size nothing is asserted; the result is meant to be looked at.
TEST_F(Gallery, ChipsButtonsAndLabels)
{
    auto* content = new QWidget;
    auto* grid = new QGridLayout(content);
    grid->setSpacing(18);
    // Eight entries fill columns 0 to 7, which is where the span of 8 for the pills comes from.
    // Adding a chip widens the grid and leaves the rows below it short.
    const QList<std::pair<QString, QColor>> chips = {{QStringLiteral("doc.text"), Palette::indigo()},
        {QStringLiteral("eurosign.circle"), Palette::green()},
        {QStringLiteral("person.2.fill"), Palette::teal()}, {QStringLiteral("trash.fill"), Palette::red()},
        {QStringLiteral("calendar"), Palette::orange()}, {QStringLiteral("lock.fill"), Palette::violet()},
        {QStringLiteral("star.fill"), Palette::pink()}, {QStringLiteral("no.such.symbol"), Palette::slate()}};
    for (int index = 0; index < chips.size(); ++index)
        grid->addWidget(new IconChip(chips[index].first, chips[index].second, 46), 0, index);
    // The position in this array is the state tested below: 1 is hovered, 2 is disabled, 0 gets
    // neither. The texts hold accents, hence fromUtf8 where the pills can use fromLatin1.
    const char* states[] = {"repos", "survol", "désactivé"};
    for (int state = 0; state < 3; ++state) {
        grid->addWidget(caption(QString::fromUtf8(states[state])), 1 + state, 0);
        const QList<std::pair<QString, QColor>> buttons = {{QStringLiteral("plus"), Palette::blue()},
            {QStringLiteral("checkmark"), Palette::green()}, {QStringLiteral("xmark"), Palette::red()}};
        for (int index = 0; index < buttons.size(); ++index) {
            auto* button = new CircleIconButton(
                buttons[index].first, buttons[index].second, 32, QStringLiteral("Aide"));
            if (state == 1) hover(button);
            button->setEnabled(state != 2);
            // Column 0 of the row holds the caption, so the three round buttons stand in columns 1
            // to 3.
            grid->addWidget(button, 1 + state, 1 + index);
        }
        // Each push button spans two columns: variant 0 starts at 4 and variant 1 at 4 + 1 * 2 =
        // 6, which ends the row at column 7 like the chips above.
        for (int variant = 0; variant < 2; ++variant) {
            auto* button
                = new QPushButton(variant ? QStringLiteral("Déverrouiller") : QStringLiteral("Exporter"));
            PremiumButtonStyle::apply(button, Palette::indigo(), variant == 1);
            button->setEnabled(state != 2);
            // This attribute is what QWidget::underMouse() reads, so the push button counts as
            // hovered without a pointer. The round buttons get a hover event instead.
            if (state == 1) button->setAttribute(Qt::WA_UnderMouse);
            grid->addWidget(button, 1 + state, 4 + variant * 2, 1, 2);
        }
    }
    auto* pills = new QHBoxLayout;
    // The same status code is given to the pill and to the colour lookup, so that text and colour
    // belong to one status.
    for (const char* status : {"draft", "sent", "paid", "partiallyPaid", "refused", "invoiced"})
        pills->addWidget(
            new StatusPill(QString::fromLatin1(status), Palette::statusColor(QString::fromLatin1(status))));
    pills->addStretch(1);
    grid->addLayout(pills, 4, 0, 1, 8);
    grid->addWidget(new SectionTitle(QStringLiteral("Coordonnées bancaires"),
                        QStringLiteral("building.columns.fill"), Palette::blue()),
        5, 0, 1, 4);
    grid->addWidget(new EditorToolbar(QStringLiteral("Supprimer la tâche")), 5, 5, 1, 3);
    auto* card = new PremiumCard(14);
    // The cards get no content here, so the minimum height is what guarantees them a visible
    // surface in the picture.
    card->setMinimumHeight(60);
    auto* marked = new PremiumCard(14, Palette::orange());
    marked->setMinimumHeight(60);
    grid->addWidget(card, 6, 0, 1, 4);
    grid->addWidget(marked, 6, 4, 1, 4);
    const QImage image = render(QStringLiteral("chips-buttons-labels"), content, QSize(760, 520));
    // A grab is measured in device pixels: at a ratio of 2 the image is 1520 by 1040. A top-level
    // layout also keeps its window from being smaller than its minimum size, so the check fails
    // too when some piece grows until the grid no longer fits 760 by 520.
    EXPECT_EQ(image.size(), QSize(760, 520) * image.devicePixelRatio());
}

// Draws the same header at two page widths, 900 and 420. They lie well to either side of the 500
// used in the check, so the test shows that both arrangements occur without fixing the exact width
// at which the header switches.
TEST_F(Gallery, HeadersInRowAndStackedLayouts)
{
    for (const auto& [name, width] :
        {std::pair{QStringLiteral("header-row"), 900}, std::pair{QStringLiteral("header-stacked"), 420}}) {
        auto* content = new QWidget;
        auto* column = new QVBoxLayout(content);
        auto* exportButton = new QPushButton(QStringLiteral("Exporter"));
        PremiumButtonStyle::apply(exportButton, Palette::indigo());
        // The actions are a push button, a spacer and a round button, and the add button is passed
        // apart from them. Its handler is empty because nothing is clicked here.
        auto* header = new PremiumHeader(QStringLiteral("Factures"),
            QStringLiteral("42 documents cette année"), QStringLiteral("doc.text.fill"), Palette::indigo(),
            {exportButton, new HeaderActionsSpacer,
                new CircleIconButton(
                    QStringLiteral("square.and.arrow.up"), Palette::teal(), 32, QStringLiteral("Partager"))},
            HeaderAdd::plusButton(QStringLiteral("Nouvelle facture"), [] {}));
        column->addWidget(header);
        column->addWidget(new BrandMark(26, true));
        column->addStretch(1);
        // isStacked() is read inside the callback for two reasons: the header has been laid out at
        // its real width by then, and it is destroyed when render returns.
        render(name, content, QSize(width, 260),
            [&] { EXPECT_EQ(header->isStacked(), width < 500) << name.toStdString(); });
    }
}

// The form controls as a user sees them: the amounts written in French, each picker's label whole, the
// segments in a row where they fit and in a column where they do not, and the segment of the choice
// marked (none when no segment holds it).
TEST_F(Gallery, FormControls)
{
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setSpacing(14);
    auto* row = new QHBoxLayout;
    row->addWidget(new PremiumFieldBox(QStringLiteral("Raison sociale"), QStringLiteral("building.2.fill"),
        Palette::indigo(), new QLineEdit(QStringLiteral("Atelier Dupont"))));
    // The amount is counted in hundredths: 123456 is shown as "1234,56", as checked below. The
    // first argument is the text for an empty field.
    auto* amount = new AmountField(QStringLiteral("0,00"), 123456);
    row->addWidget(new PremiumFieldBox(
        QStringLiteral("Montant (€)"), QStringLiteral("eurosign"), Palette::green(), amount));
    // Quantities are counted in thousandths, unlike amounts: 1500 is 1.5 and is shown as "1,5",
    // without trailing zeros.
    auto* quantity = new QuantityField(1500);
    row->addWidget(
        new PremiumFieldBox(QStringLiteral("Quantité"), std::nullopt, Palette::orange(), quantity));
    column->addLayout(row);
    auto* pickers = new QHBoxLayout;
    // The options pair a value with a label, while each picker is given its own label separately.
    // Two of the pickers below pass a text that matches no option, which makes them wider than a
    // year alone would.
    const QList<PremiumPicker::Option> years
        = {{2025, QStringLiteral("2025")}, {2026, QStringLiteral("2026")}};
    auto* boxed = new PremiumPicker(2026, QStringLiteral("2026"), true, QStringLiteral("calendar"), years);
    auto* hovered = new PremiumPicker(
        2026, QStringLiteral("Toutes les années"), true, QStringLiteral("calendar"), years);
    hover(hovered);
    auto* disabled = new PremiumPicker(2026, QStringLiteral("2026"), true, QStringLiteral("calendar"), years);
    disabled->setEnabled(false);
    auto* plain = new PremiumPicker(2026, QStringLiteral("Trimestre en cours"), false, std::nullopt, years);
    for (QWidget* picker : {static_cast<QWidget*>(boxed), static_cast<QWidget*>(hovered),
             static_cast<QWidget*>(disabled), static_cast<QWidget*>(plain)})
        pickers->addWidget(picker);
    pickers->addStretch(1);
    column->addLayout(pickers);
    const QList<PremiumSegmented::Option> periods
        = {{0, QStringLiteral("Mois")}, {1, QStringLiteral("Trimestre")}, {2, QStringLiteral("Année")},
            {3, QStringLiteral("Exercice comptable complet")}};
    // The first argument is the chosen value, not a position. Here the values 0 to 3 happen to
    // equal the positions, so value 1 gives index 1; the 9 passed to the next control matches no
    // option and gives no index.
    auto* chosen = new PremiumSegmented(1, periods, Palette::indigo(), false);
    column->addWidget(chosen, 0, Qt::AlignLeft);
    auto* unchosen = new PremiumSegmented(9, periods, Palette::green(), false);
    column->addWidget(unchosen, 0, Qt::AlignLeft);
    auto* narrow = new QWidget;
    // The fixed width, with no layout margins, leaves the control exactly 240 pixels. That is too
    // little for four labels side by side, so it has to turn into a column, while the two controls
    // above have the width of the page.
    narrow->setFixedWidth(240);
    auto* narrowLayout = new QVBoxLayout(narrow);
    narrowLayout->setContentsMargins(0, 0, 0, 0);
    auto* stacked = new PremiumSegmented(3, periods, Palette::violet(), true);
    narrowLayout->addWidget(stacked);
    column->addWidget(narrow);
    column->addStretch(1);
    render(QStringLiteral("form-controls"), content, QSize(820, 560), [&] {
        EXPECT_EQ(amount->text(), QStringLiteral("1234,56"));
        EXPECT_EQ(quantity->text(), QStringLiteral("1,5"));
        // A picker narrower than its size hint would cut its label. The label is added to the
        // failure message to tell the four apart.
        for (const PremiumPicker* picker : {boxed, hovered, disabled, plain})
            EXPECT_GE(picker->width(), picker->sizeHint().width()) << picker->label().toStdString();
        EXPECT_FALSE(chosen->isColumn());
        EXPECT_EQ(chosen->selectedIndex(), 1);
        EXPECT_EQ(unchosen->selectedIndex(), std::nullopt);
        // A failed ASSERT leaves just this lambda, and render still finishes. The checks after it
        // compare segments vertically, which means nothing for a row.
        ASSERT_TRUE(stacked->isColumn());
        EXPECT_EQ(stacked->selectedIndex(), 3);
        // Each segment of the column, one under the other, inside the narrow width.
        for (int index = 0; index < periods.size(); ++index) {
            // QRectF gives true edges, so neighbours may share one: a segment's top can equal the
            // previous bottom. The half pixel allows for fractional rounding.
            const QRectF segment = stacked->segmentRect(index);
            EXPECT_LE(segment.right(), stacked->width() + 0.5) << index;
            if (index > 0) {
                EXPECT_GE(segment.top(), stacked->segmentRect(index - 1).bottom() - 0.5) << index;
            }
        }
    });
}

// The empty state goes through render. The alerts build their own window, because an alert needs a
// host on the window and is presented after that window is already on screen.
TEST_F(Gallery, EmptyStateAndAlerts)
{
    render(QStringLiteral("empty-state"),
        new EmptyStateView(QStringLiteral("Aucun document sélectionné"),
            QStringLiteral("Choisissez un document dans la liste, ou créez-en un nouveau depuis le bouton « "
                           "+ » en haut de l'écran."),
            QStringLiteral("doc.on.doc"), Palette::gray()),
        QSize(600, 400));

    struct Kind {
        // `name` is also the file name of the picture, so it has to differ between kinds or one
        // picture overwrites another.
        QString name, title;
        // Without a value the alert is built with no message, which the question below uses.
        std::optional<QString> message;
        QString confirm, icon;
        bool destructive, showsCancel;
    };
    const Kind kinds[] = {
        {QStringLiteral("alert-destructive"), QStringLiteral("Supprimer cette marque ?"),
            QStringLiteral("Les documents déjà émis gardent leurs coordonnées. Cette action est définitive."),
            QStringLiteral("Supprimer"), QStringLiteral("trash.fill"), true, true},
        {QStringLiteral("alert-question"), QStringLiteral("Émettre la facture ?"), std::nullopt,
            QStringLiteral("Émettre"), QStringLiteral("checkmark.seal.fill"), false, true},
        {QStringLiteral("alert-notice"), QStringLiteral("Clôture impossible"),
            QStringLiteral("Des écritures de la période ne sont pas équilibrées."), QStringLiteral("Compris"),
            QStringLiteral("exclamationmark.triangle.fill"), false, false},
    };
    for (const Kind& kind : kinds) {
        PremiumBackground window;
        window.resize(700, 460);
        // The host must exist on this window before the alert is presented; the find() further
        // down is dereferenced directly and relies on it.
        premiumAlertHost(&window);
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(new PremiumHeader(
            QStringLiteral("Marques"), QString(), QStringLiteral("paintpalette.fill"), Palette::pink()));
        layout->addStretch(1);
        window.show();
        QCoreApplication::processEvents();
        PremiumAlertModifier* alert = premiumAlert(&window, kind.title, kind.message, kind.confirm,
            kind.destructive, kind.icon, kind.showsCancel, [] {});
        alert->setPresented(true);
        // A second round of events lets the presented card be laid out and painted before the
        // grab.
        QCoreApplication::processEvents();
        const QImage image = window.grab().toImage();
        image.save(galleryFolder() + u'/' + kind.name + QStringLiteral(".png"));
        PremiumAlertCard* card = PremiumAlertHost::find(&window)->card();
        // The next line dereferences the card, so this has to be an ASSERT. The picture is already
        // saved by then and can still be looked at after a failure.
        ASSERT_NE(card, nullptr);
        // The panel keeps one width for the three kinds, whatever the length of the message and
        // with or without a cancel button.
        EXPECT_EQ(card->panel()->width(), 330);
    }
}

TEST_F(Gallery, DarkAppearance)
{
    // The palette belongs to the whole application, so it is kept here and put back on the last
    // line. The check in between is an EXPECT, which carries on; an ASSERT would return early and
    // leave later tests dark.
    const QPalette light = QApplication::palette();
    QPalette dark = light;
    dark.setColor(QPalette::Window, QColor(30, 30, 32));
    // Alpha 217 of 255 is about 85 %, so the text lets some of its background through.
    dark.setColor(QPalette::WindowText, QColor(255, 255, 255, 217));
    dark.setColor(QPalette::Base, QColor(44, 44, 46));
    dark.setColor(QPalette::Text, QColor(255, 255, 255, 217));
    // Set before any widget is made, so that the controls are built, and not just repainted, under
    // the dark palette.
    QApplication::setPalette(dark);

    PremiumBackground window;
    window.resize(700, 460);
    premiumAlertHost(&window);
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->addWidget(new PremiumHeader(QStringLiteral("Immobilisations"), QStringLiteral("Registre 2026"),
        QStringLiteral("shippingbox.fill"), Palette::orange()));
    auto* row = new QHBoxLayout;
    row->addWidget(new PremiumFieldBox(QStringLiteral("Libellé"), QStringLiteral("tag"), Palette::indigo(),
        new QLineEdit(QStringLiteral("Ordinateur portable"))));
    row->addWidget(new PremiumFieldBox(QStringLiteral("Valeur d'origine (€)"), QStringLiteral("eurosign"),
        Palette::green(), new AmountField(QString(), 149900)));
    layout->addLayout(row);
    auto* card = new PremiumCard(14);
    card->setMinimumHeight(80);
    layout->addWidget(card);
    layout->addStretch(1);
    window.show();
    QCoreApplication::processEvents();
    PremiumAlertModifier* alert = premiumAlert(&window, QStringLiteral("Retirer l'immobilisation ?"),
        QStringLiteral("Elle ne figurera plus au registre."), QStringLiteral("Retirer"), true,
        QStringLiteral("trash.fill"), true, [] {});
    alert->setPresented(true);
    QCoreApplication::processEvents();
    window.grab().toImage().save(galleryFolder() + QStringLiteral("/dark-appearance.png"));
    // QColor compares its stored 16-bit components, so the expected colour is built from the same
    // fraction: 0.38 is stored as 24903, whereas an 8-bit alpha of 97 would be stored as 24929 and
    // not compare equal.
    EXPECT_EQ(PremiumAlertHost::find(&window)->card()->backdropColor(), QColor::fromRgbF(0, 0, 0, 0.38f));
    QApplication::setPalette(light);
}
