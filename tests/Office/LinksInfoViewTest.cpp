/*
 * Drives the links and information page as a user would, against an in-memory store, and checks
 * what reaches the store, the clipboard and the browser. The fixture saves one company first, and
 * each test then builds a page or a card on that store. Editors are modal dialogs, so a test sets
 * runSheet before it calls addLink, editLink or addInfo, and the callback fills in and closes the
 * dialog during that call. The last test reads pixels of a window picture instead of widget state.
 */
#include "Office/views/LinksInfoView.h"

#include "Foundation/SettingKeys.h"
#include "Foundation/UserDefaults.h"
#include "Model/Company.h"
#include "Model/InfoField.h"
#include "Model/ServiceLink.h"
#include "Office/DefaultLinks.h"
#include "Office/views/CompanyCard.h"
#include "Office/views/LinkEditor.h"
#include "Office/views/LinkTile.h"
#include "OfficeTestSupport.h"
#include "Store/StoreContext.h"
#include "TestSupport.h"
#include "UI/CircleIconButton.h"
#include "UI/ClampedText.h"
#include "UI/ColorChoice.h"
#include "UI/CopyRow.h"
#include "UI/EditorToolbar.h"
#include "UI/GrowingTextField.h"
#include "UI/PremiumAlert.h"
#include "UI/PremiumHeader.h"
#include "UI/SpringValue.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>

using namespace tavolin;
using tavolin::testing::galleryPath;
using tavolin::testing::RecordingOpener;

namespace {
class LinksScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The switch is static, so it is set before any view exists. With springs off, widgets
        // take their final state without a test having to wait for it.
        SpringValue::setAnimationsEnabled(false);
        Company* company = context->create<Company>();
        company->setName(QStringLiteral("Claire Dumas"));
        company->setLegalSuffix(QStringLiteral("EI"));
        company->setSiren(QStringLiteral("123456789"));
        company->setSiret(QStringLiteral("12345678900012"));
        company->setAddressLine1(QStringLiteral("3 rue des Lilas"));
        company->setPostalCode(QStringLiteral("60200"));
        company->setCity(QStringLiteral("Compiègne"));
        company->setIban(QStringLiteral("FR76 3000 6000 0112 3456 7890 189"));
        company->setEmail(QStringLiteral("claire@dumas.example"));
        // Saved here so that the store starts without pending changes. The later hasChanges()
        // checks then speak only of what the page or the test did.
        ASSERT_TRUE(context->save());
    }

    std::unique_ptr<StoreContext> context = StoreContext::inMemory();
    // Stands in for the browser: it records the addresses it is given, and its succeeds flag
    // decides whether opening them appears to work. No test passes it to a view, so it takes
    // effect by being alive.
    RecordingOpener opener;
};
} // namespace

TEST_F(LinksScreen, TheBuiltInLinksOpenInTheBrowserAndAUserLinkIsAddedThroughItsEditor)
{
    tavolin::testing::ShellLikeWindow shell(QSize(1180, 900));
    // With no defaults there is no record that the built-in links were already offered, so a store
    // without links receives them when the page appears.
    auto* view = new LinksInfoView(*context, nullptr);
    shell.place(view);
    QCoreApplication::processEvents();
    // Asserted, because the steps below take the first and the second tile without checking the
    // size again.
    ASSERT_EQ(view->tiles().size(), 8) << "offered when the page first appears";
    EXPECT_EQ(
        view->categoryTitles(), (QStringList{QStringLiteral("Administration"), QStringLiteral("Outils")}));
    ASSERT_NE(view->companyCard(), nullptr);

    // A click on a tile hands its address to the browser; when nothing opens it, the user is told.
    view->tiles().first()->open();
    ASSERT_EQ(opener.opened.size(), 1);
    EXPECT_EQ(opener.opened.first(), QUrl(QStringLiteral("https://www.autoentrepreneur.urssaf.fr")));
    // From here on the opener reports failure, which must lead to an alert instead of a silent
    // click.
    opener.succeeds = false;
    view->tiles()[1]->open();
    // The page can hold several alert modifiers, so all are searched, and only one that is both
    // presented and carries this title counts.
    bool told = false;
    for (PremiumAlertModifier* alert : view->findChildren<PremiumAlertModifier*>())
        told = told
            || (alert->isPresented()
                && alert->request().title == QStringLiteral("Le lien n'a pas pu s'ouvrir"));
    EXPECT_TRUE(told);
    for (PremiumAlertModifier* alert : view->findChildren<PremiumAlertModifier*>())
        alert->setPresented(false); // "OK"
    opener.succeeds = true;

    // As a user: "+", a name, an address without scheme, a category from the menu, a symbol and a colour.
    view->runSheet = [&](QDialog& dialog) {
        // runSheet receives a plain QDialog. The cast is unchecked and holds because addLink() is
        // the call that triggers this callback.
        auto& sheet = static_cast<LinkEditor&>(dialog);
        sheet.show();
        EXPECT_EQ(sheet.header()->titleLabel()->text(), QStringLiteral("Nouveau lien"));
        QTest::keyClicks(sheet.nameField(), QStringLiteral("Compte Pro"));
        // Without a dot this is not an address that could open, so the warning shows and saving is
        // blocked although the name is filled in.
        QTest::keyClicks(sheet.addressField(), QStringLiteral("mabanque"));
        EXPECT_TRUE(sheet.showsAddressWarning());
        EXPECT_FALSE(sheet.canSave());
        // The keys are appended to what is already there, which completes the address to
        // mabanque.example/pro and lifts the warning.
        QTest::keyClicks(sheet.addressField(), QStringLiteral(".example/pro"));
        EXPECT_FALSE(sheet.showsAddressWarning());
        EXPECT_EQ(
            sheet.categories(), (QStringList{QStringLiteral("Administration"), QStringLiteral("Outils")}));
        // This category is not among the two offered, so typing it creates a new one. It must then
        // show up as a heading on the page.
        QTest::keyClicks(sheet.categoryField(), QStringLiteral("Banque"));
        sheet.chooseSymbol(QStringLiteral("banknote.fill"));
        // The colour choice is a single widget with several swatches, so the click is aimed at the
        // centre of the rectangle it reports for green.
        QTest::mouseClick(sheet.colorChoice(), Qt::LeftButton, {},
            sheet.colorChoice()->swatchRect(NamedColor::green).center());
        sheet.favoriteToggle()->setChecked(true);
        QCoreApplication::processEvents();
        // The picture is written for people to look at; nothing is compared with it.
        sheet.grab().save(galleryPath(QStringLiteral("link-editor.png")));
        EXPECT_TRUE(sheet.canSave());
        sheet.toolbar()->saveButton()->click();
    };
    view->addLink();
    // The save button has already written the link to the store, so nothing is left pending when
    // addLink() returns.
    EXPECT_FALSE(context->hasChanges());
    ASSERT_EQ(view->tiles().size(), 9);
    EXPECT_EQ(view->categoryTitles(),
        (QStringList{QStringLiteral("Administration"), QStringLiteral("Banque"), QStringLiteral("Outils")}));
    ServiceLink* added
        = context->fetch<ServiceLink>([](const ServiceLink& l) { return l.name() == "Compte Pro"; }).first();
    // The eight built-in links are numbered 0 to 7, so the next one gets 7 + 1 = 8.
    EXPECT_EQ(added->order(), 8);
    EXPECT_EQ(added->url(), QStringLiteral("mabanque.example/pro")) << "stored as typed";
    QCoreApplication::processEvents();
    shell.window.grab().save(galleryPath(QStringLiteral("links.png")));

    // The tiles are grouped by category, so the new one need not be last. It is found through the
    // identity of its link object instead.
    LinkTile* tile = nullptr;
    for (LinkTile* candidate : view->tiles())
        if (&candidate->link() == added) tile = candidate;
    ASSERT_NE(tile, nullptr);
    // The tile shows just the host; the path /pro remains part of the stored address.
    EXPECT_EQ(tile->addressText()->text(), QStringLiteral("mabanque.example"));
    tile->open();
    // The https scheme is added only on opening. Copying, checked next, gives the text as it was
    // typed.
    EXPECT_EQ(opener.opened.last(), QUrl(QStringLiteral("https://mabanque.example/pro")));
    tile->copyAddress();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("mabanque.example/pro"));
    // The entry is worded as a removal because the favourite box was ticked in the editor.
    EXPECT_EQ(tile->menuItems()[2].title, QStringLiteral("Retirer des favoris"));

    // The search reaches addresses and the company's numbers; "Supprimer" needs no question.
    view->setSearch(QStringLiteral("gouv.fr"));
    // The card is filtered by the same text as the tiles: no item of the company contains
    // "gouv.fr", so it disappears while three links remain.
    EXPECT_EQ(view->tiles().size(), 3);
    EXPECT_EQ(view->companyCard(), nullptr);
    // This is a piece of the IBAN, spaces included. It matches the card but no link, so the links
    // part shows its line for an unsuccessful search, which differs from the one for a page
    // without links.
    view->setSearch(QStringLiteral("3000 6000"));
    EXPECT_NE(view->companyCard(), nullptr);
    EXPECT_EQ(view->emptyLinksLine(), QStringLiteral("Aucun lien ne correspond."));
    view->setSearch(QString());
    view->remove(added);
    EXPECT_EQ(context->count<ServiceLink>(), 8);
}

TEST_F(LinksScreen, ANewLinkOrInfoLeftBlankGoesAwayAndAnExistingOneNeverDoes)
{
    MemoryDefaults seeded;
    // Marks the built-in links as already offered, so the page starts with no links and each count
    // below comes from this test alone.
    SettingKeys::defaultLinksSeeded.write(seeded, true);
    LinksInfoView view(*context, &seeded);
    view.resize(1000, 700);
    view.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(view.emptyLinksLine(), QStringLiteral("Aucun lien. Ajoutez vos services avec le bouton +."));

    // A new link closed without name and address is removed, whatever else was chosen.
    view.runSheet = [](QDialog& dialog) {
        auto& sheet = static_cast<LinkEditor&>(dialog);
        sheet.show();
        // A category and a favourite mark alone do not make a link worth keeping; only the name
        // and the address decide.
        QTest::keyClicks(sheet.categoryField(), QStringLiteral("Banque"));
        sheet.favoriteToggle()->setChecked(true);
        sheet.closeEditor();
    };
    view.addLink();
    // addLink() had put a link in the store for the editor to work on, so a count of zero means
    // that it was taken out again.
    EXPECT_EQ(context->count<ServiceLink>(), 0);
    EXPECT_FALSE(context->hasChanges());
    // Nothing was saved: the screen takes the blank link away by itself.
    EXPECT_TRUE(view.tiles().isEmpty());
    EXPECT_EQ(view.emptyLinksLine(), QStringLiteral("Aucun lien. Ajoutez vos services avec le bouton +."));

    // A link with only an address is kept on close, with its empty name.
    view.runSheet = [](QDialog& dialog) {
        auto& sheet = static_cast<LinkEditor&>(dialog);
        sheet.show();
        QTest::keyClicks(sheet.addressField(), QStringLiteral("exemple.fr"));
        // Escape must behave like closing the editor and keep what was typed, not discard it like
        // a cancel.
        QTest::keyClick(&sheet, Qt::Key_Escape);
    };
    view.addLink();
    ASSERT_EQ(context->count<ServiceLink>(), 1);
    // This pointer is used again below, which works because the link is never removed in this
    // test.
    ServiceLink* kept = context->fetch<ServiceLink>().first();
    // A link without a category is listed under this fallback heading.
    EXPECT_EQ(view.categoryTitles(), QStringList{QStringLiteral("Autres liens")});

    // Opening that existing link and emptying it never deletes it.
    view.runSheet = [](QDialog& dialog) {
        auto& sheet = static_cast<LinkEditor&>(dialog);
        sheet.show();
        // The name was already empty, so deleting the address leaves the link entirely blank. In a
        // new link that would mean removal; here the editor was opened with editLink(), and the
        // link stays.
        sheet.addressField()->selectAll();
        QTest::keyClick(sheet.addressField(), Qt::Key_Delete);
        sheet.closeEditor();
    };
    view.editLink(kept);
    EXPECT_EQ(context->count<ServiceLink>(), 1);
    EXPECT_FALSE(context->hasChanges());
    ASSERT_EQ(view.tiles().size(), 1);
    EXPECT_EQ(view.categoryTitles(), QStringList{QStringLiteral("Autres liens")});

    // Information fields: a label without value can be kept but not saved; a blank new one goes away.
    view.runSheet = [](QDialog& dialog) {
        auto& sheet = static_cast<InfoEditor&>(dialog);
        sheet.show();
        // A group without label or value is to an information field what a category is to a link:
        // not enough to keep it.
        sheet.chooseGroup(QStringLiteral("Impôts"));
        sheet.closeEditor();
    };
    view.addInfo();
    EXPECT_EQ(context->count<InfoField>(), 0);
    EXPECT_TRUE(view.groupTitles().isEmpty());
    view.runSheet = [](QDialog& dialog) {
        auto& sheet = static_cast<InfoEditor&>(dialog);
        sheet.show();
        // Text with characters such as ° or ô is put in with insert(), plain ASCII text with
        // simulated key presses.
        sheet.labelField()->insert(QStringLiteral("N° de formalité"));
        // The label alone is not enough to save; the button becomes available once the value is
        // there too.
        EXPECT_FALSE(sheet.canSave());
        QTest::keyClicks(sheet.valueField(), QStringLiteral("J01234567890"));
        sheet.groupField()->insert(QStringLiteral("Impôts"));
        EXPECT_TRUE(sheet.canSave());
        QCoreApplication::processEvents();
        sheet.grab().save(galleryPath(QStringLiteral("info-editor.png")));
        sheet.save();
    };
    view.addInfo();
    ASSERT_EQ(context->count<InfoField>(), 1);
    EXPECT_EQ(view.groupTitles(), QStringList{QStringLiteral("Impôts")});
    // Numbering starts at 1 in an empty list. The blank field removed just before leaves no gap
    // behind.
    EXPECT_EQ(context->fetch<InfoField>().first()->order(), 1);
    EXPECT_FALSE(context->hasChanges());
}

TEST_F(LinksScreen, TheCompanyCardCopiesOneRowOrTheWholeCard)
{
    Company* company = context->fetch<Company>().first();
    CompanyCard card(*company);
    card.resize(700, card.sizeHint().height());
    card.show();
    const QList<CopyRow*> rows = card.rows();
    ASSERT_FALSE(rows.isEmpty());
    EXPECT_FALSE(rows.first()->showsHint());
    rows.first()->copy();
    // The name and the legal suffix are two separate fields of the company; the row joins them
    // with a space.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Claire Dumas EI"));
    EXPECT_EQ(rows.first()->hintText(), QStringLiteral("Copié"));
    card.copyAll();
    EXPECT_EQ(card.copyAllButton()->text(), QStringLiteral("Fiche copiée"));
    // The whole card is copied as text with one "label : value" line per row, replacing the single
    // value copied before.
    const QStringList lines = QGuiApplication::clipboard()->text().split(u'\n');
    EXPECT_EQ(lines.first(), QStringLiteral("Dénomination : Claire Dumas EI"));
    EXPECT_TRUE(lines.contains(QStringLiteral("IBAN : FR76 3000 6000 0112 3456 7890 189")));
    // The confirmation disappears by a timer, so the event loop has to run. Waiting up to three
    // times its duration leaves room for a slow machine, and the wait ends as soon as the text
    // changes back.
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return !card.showsCopiedAll(); }, CompanyCard::copiedAllMilliseconds * 3));
    EXPECT_EQ(card.copyAllButton()->text(), QStringLiteral("Copier la fiche complète"));
    EXPECT_FALSE(rows.first()->showsCopied());
}

// Each tile's shadow fades out around it: below the last row and beside the outer columns it is not cut
// off at the edge of the grid.
TEST_F(LinksScreen, TheTilesShadowsShowWholeAroundTheGrid)
{
    // The window is much taller than in the first test, so that the lowest tiles and the area
    // beneath them are part of the picture.
    tavolin::testing::ShellLikeWindow shell(QSize(820, 1400));
    auto* view = new LinksInfoView(*context, nullptr);
    shell.place(view);
    QCoreApplication::processEvents();
    ASSERT_EQ(view->tiles().size(), 8);
    const QImage picture = shell.window.grab().toImage();
    // Turns brightness around, so that white gives 0, black gives 255 and a stronger shadow gives
    // a larger number. The points are window coordinates used directly as pixel positions, which
    // needs a picture at scale 1.
    const auto darkness = [&](QPoint at) { return 255 - qGray(picture.pixel(at)); };
    int checked = 0;
    for (LinkTile* tile : view->tiles()) {
        // A tile's own position is relative to its parent, so it is mapped to the window, the
        // widget the picture was taken of.
        const QRect shown(tile->mapTo(&shell.window, QPoint()), tile->size());
        const int middle = shown.center().x();
        // True for the lowest tile of each column: no other tile has the same x and a larger y. A
        // column that ends earlier than its neighbour is covered as well.
        const bool lastRow = std::ranges::none_of(view->tiles(), [&](LinkTile* other) {
            return other != tile && other->x() == tile->x() && other->y() > tile->y();
        });
        const bool firstColumn
            = std::ranges::none_of(view->tiles(), [&](LinkTile* other) { return other->x() < tile->x(); });
        if (lastRow) {
            ++checked;
            // Darker just below the tile than a little further down.
            const int near = darkness(QPoint(middle, shown.bottom() + 2));
            // QRect::bottom() is the last row inside the tile, so + 2 is the second row of pixels
            // below it. It must be darker than the background, and darker than seven pixels
            // further down; a shadow cut off at the grid's edge would leave both points equally
            // light.
            EXPECT_GT(near, 3) << qPrintable(tile->accessibleName());
            EXPECT_GT(near, darkness(QPoint(middle, shown.bottom() + 9)))
                << qPrintable(tile->accessibleName());
        }
        if (firstColumn) {
            ++checked;
            // The same check to the left, at 2 and at 14 pixels from the tile's first column. The
            // threshold is lower here, 1 instead of 3.
            const QPoint beside(shown.left() - 2, shown.center().y());
            EXPECT_GT(darkness(beside), 1) << qPrintable(tile->accessibleName());
            EXPECT_GT(darkness(beside), darkness(beside - QPoint(12, 0)))
                << qPrintable(tile->accessibleName());
        }
    }
    // Guards the loop itself: if no tile qualified as lowest or outermost, every check would be
    // skipped and the test would pass without looking at anything. A tile that is both counts
    // twice.
    EXPECT_GE(checked, 4);
}
