/*
 * Drives the brands card and its editor as a user would, with clicks, keys and typed text, and
 * checks what ends up in the store. The card lists the brands and opens an editor for a new or an
 * existing one; closing, saving or deleting there changes the shared store context. After most
 * steps the test lets pending events settle before it looks at widgets or counts. Some steps also
 * save pictures of the widgets to the gallery.
 */
#include "Model/Brand.h"
#include "Model/BrandChoice.h"
#include "Model/Document.h"
#include "Settings/BrandEditing.h"
#include "Settings/views/BrandEditor.h"
#include "Settings/views/BrandLogo.h"
#include "Settings/views/BrandsCard.h"
#include "SettingsScreenSupport.h"
#include "Store/StoreContext.h"
#include "StoreFile.h"
#include "TestSupport.h"
#include "UI/CircleIconButton.h"
#include "UI/Fonts.h"
#include "UI/Labels.h"
#include "UI/PremiumAlert.h"
#include "UI/SpringValue.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

using namespace tavolin;
using tavolin::testing::settle;
using tavolin::testing::ShellLikeWindow;
using tavolin::testing::type;

namespace {

// Googletest builds a new fixture for each test, so each one starts with its own store. Animations
// are switched off so that widgets reach their final state at once.
struct BrandsScreen : ::testing::Test {
    void SetUp() override
    {
        registerApplicationFonts();
        SpringValue::setAnimationsEnabled(false);
    }
    std::unique_ptr<StoreContext> context = tavolin::testing::storeFile();
};

} // namespace

TEST_F(BrandsScreen, ANewBrandClosedWithoutANameGoesWhateverTheWayItIsClosed)
{
    ShellLikeWindow window(QSize(900, 700));
    auto* card = new BrandsCard(*context);
    window.place(card);
    settle();
    EXPECT_TRUE(card->brandRows().isEmpty());

    // "Fermer", Escape and the window's close all end through the editor's own close.
    const auto closeByButton = [](BrandEditor& editor) { editor.closeEditor(); };
    const auto closeByEscape = [](BrandEditor& editor) { QTest::keyClick(&editor, Qt::Key_Escape); };
    const auto closeByWindow = [](BrandEditor& editor) { editor.close(); };
    // The three ways of closing go through the same checks, so a path that skipped the clean-up
    // would show here.
    const QList<std::function<void(BrandEditor&)>> closings{closeByButton, closeByEscape, closeByWindow};
    for (const auto& closeIt : closings) {
        // Adding inserts the brand in the store at once and opens the editor on it; closing
        // without a name has to take it out again.
        BrandEditor* editor = card->addBrand();
        settle();
        ASSERT_NE(editor, nullptr);
        // Two blanks are typed instead of nothing, because a blank name counts as no name.
        type(editor->control(QStringLiteral("name")), QStringLiteral("  "));
        closeIt(*editor);
        settle();
        EXPECT_EQ(context->count<Brand>(), 0);
        // Nothing may stay pending either, otherwise a later save would still touch the discarded
        // brand.
        EXPECT_FALSE(context->hasChanges());
    }

    BrandEditor* editor = card->addBrand();
    settle();
    EXPECT_EQ(editor->headerTitle(), QStringLiteral("Nouvelle marque"));
    // Saving is possible only once the brand has a name.
    EXPECT_FALSE(editor->saveButton()->isEnabled());
    type(editor->control(QStringLiteral("name")), QStringLiteral("  Norvane  "));
    EXPECT_TRUE(editor->saveButton()->isEnabled());
    editor->save();
    settle();
    ASSERT_EQ(context->count<Brand>(), 1);
    const Brand* brand = fetchBrands(context.get()).first();
    // The name was typed with blanks around it and is stored trimmed.
    EXPECT_EQ(brand->name(), QStringLiteral("Norvane"));
    // The three discarded brands no longer count, so this one takes the first colour of the
    // palette and is the default.
    EXPECT_EQ(brand->colorRaw(), QStringLiteral("indigo"));
    EXPECT_TRUE(brand->isDefault());
    EXPECT_FALSE(context->hasChanges());
    ASSERT_EQ(card->brandRows().size(), 1);
}

TEST_F(BrandsScreen, AnExistingBrandIsNeverDeletedByClosingAndAUsedOneCannotBeDeleted)
{
    Brand* brand = context->create<Brand>(QStringLiteral("Atelier"));
    Document* invoice = context->create<Document>(QStringLiteral("invoice"));
    // This one invoice is what makes the brand count as used and blocks its deletion.
    invoice->setBrandID(brand->id());
    ASSERT_TRUE(context->save());
    ShellLikeWindow window(QSize(900, 700));
    auto* card = new BrandsCard(*context);
    window.place(card);
    settle();
    ASSERT_EQ(card->brandRows().size(), 1);
    // The details are read from the tooltip, which holds the full line even if the row has no room
    // for it.
    EXPECT_TRUE(card->brandRows()
                    .first()
                    ->findChild<QLabel*>(QStringLiteral("brandDetails"))
                    ->toolTip()
                    .endsWith(QStringLiteral("1 document(s)")));

    BrandEditor* editor = card->edit(*brand);
    settle();
    EXPECT_FALSE(editor->deleteButton()->isEnabled());
    EXPECT_EQ(
        editor->deleteButton()->toolTip(), QStringLiteral("Utilisée par des documents : archivez-la plutôt"));
    auto* name = qobject_cast<QLineEdit*>(editor->control(QStringLiteral("name")));
    // Selecting everything and pressing Delete empties the field the way a user would.
    name->selectAll();
    QTest::keyClick(name, Qt::Key_Delete);
    editor->closeEditor(); // used: kept even without a name
    settle();
    EXPECT_EQ(context->count<Brand>(), 1);

    // Without its last document the brand is no longer used. It can now be deleted, and closing it
    // unnamed is no longer accepted.
    invoice->setBrandID(std::nullopt);
    ASSERT_TRUE(context->save());
    // The editor is opened again so that its delete button reflects the new count; the name is
    // still empty from the previous round.
    editor = card->edit(*brand);
    settle();
    EXPECT_TRUE(editor->deleteButton()->isEnabled());
    QTest::keyClick(editor, Qt::Key_Escape); // an existing brand left unnamed: kept, the editor asks
    settle();
    // Escape is refused: the editor stays open and shows the note about the missing name.
    EXPECT_TRUE(editor->isVisible());
    EXPECT_TRUE(editor->missingNote()->isVisible());
    EXPECT_EQ(context->count<Brand>(), 1);
    type(editor->control(QStringLiteral("name")), QStringLiteral("Atelier Nord"));
    // The alert is presented and then confirmed through its request, in the place of a click on
    // its button.
    editor->deleteConfirmation()->setPresented(true);
    editor->deleteConfirmation()->request().confirm();
    settle();
    EXPECT_EQ(context->count<Brand>(), 0);
    // Confirming also saves, so the deletion does not wait for a later save.
    EXPECT_FALSE(context->hasChanges());
}

TEST_F(BrandsScreen, RowsShowTheDefaultAndTheArchivedBrands)
{
    // As the first brand of the store this one gets the default flag, and it keeps the flag when
    // archived below.
    Brand* older = BrandEditing::addBrand(*context);
    older->setName(QStringLiteral("Norvane"));
    older->setWebsite(QStringLiteral("norvane.fr"));
    older->setEmail(QStringLiteral("bonjour@norvane.fr"));
    older->setIsArchived(true);
    older->setCreatedAt(Instant{100});
    // The second brand gets no flag, so it can only be the default because it is the one left
    // active.
    Brand* newer = BrandEditing::addBrand(*context);
    newer->setName(QStringLiteral("Studio Pollen"));
    newer->setCreatedAt(Instant{200});
    newer->setLogoData(tavolin::testing::pngBytes(QSize(120, 60), QColor(220, 120, 40)));
    ASSERT_TRUE(context->save());

    ShellLikeWindow window(QSize(900, 700));
    auto* card = new BrandsCard(*context);
    window.place(card);
    window.layout->addStretch(1); // as in the form's column
    settle();
    // Archived brands are listed as well, in creation order: the one dated 100 comes before the
    // one dated 200.
    ASSERT_EQ(card->brandRows().size(), 2);
    QWidget* archivedRow = card->brandRows().at(0);
    QWidget* activeRow = card->brandRows().at(1);
    QStringList archivedPills, activePills;
    for (StatusPill* pill : archivedRow->findChildren<StatusPill*>())
        archivedPills << pill->text();
    for (StatusPill* pill : activeRow->findChildren<StatusPill*>())
        activePills << pill->text();
    // The archived brand keeps its flag but the active one is the default.
    EXPECT_EQ(archivedPills, QStringList{QStringLiteral("Archivée")});
    EXPECT_EQ(activePills, QStringList{QStringLiteral("Par défaut")});
    EXPECT_EQ(archivedRow->findChild<QLabel*>(QStringLiteral("brandDetails"))->toolTip(),
        QStringLiteral("norvane.fr · bonjour@norvane.fr · 0 document(s)"));
    // A brand with a logo shows the picture; the other one falls back to the initial of its name.
    EXPECT_TRUE(activeRow->findChild<BrandLogo*>()->showsImage());
    EXPECT_EQ(archivedRow->findChild<BrandLogo*>()->initial(), QStringLiteral("N"));
    window.window.grab().save(tavolin::testing::galleryPath(QStringLiteral("settings-brands-card.png")));

    BrandEditor* editor = card->edit(*newer);
    settle();
    auto* isDefault = qobject_cast<QCheckBox*>(editor->control(QStringLiteral("isDefault")));
    EXPECT_TRUE(isDefault->isChecked());
    // Unticking has no effect, because the box shows the effective default and not the stored
    // flag, which stays false.
    isDefault->click(); // the only active brand stays the effective default
    EXPECT_TRUE(isDefault->isChecked());
    EXPECT_FALSE(newer->isDefault());
    // The choice to show the name beside the logo makes sense only with a logo, so it disappears
    // once the logo is removed. isVisibleTo asks about the control's own state, whether or not the
    // window is on screen.
    EXPECT_TRUE(editor->control(QStringLiteral("showNameWithLogo"))->isVisibleTo(editor));
    editor->grab().save(tavolin::testing::galleryPath(QStringLiteral("settings-brand-editor-logo.png")));
    editor->removeLogo();
    settle();
    EXPECT_FALSE(editor->control(QStringLiteral("showNameWithLogo"))->isVisibleTo(editor));
    editor->grab().save(tavolin::testing::galleryPath(QStringLiteral("settings-brand-editor.png")));
    editor->closeEditor();
}

TEST(BrandLogos, TheInitialIsTheFirstCharacterUpperCased)
{
    // Upper-casing keeps the accent: é gives É, not E.
    EXPECT_EQ(brandInitial(QStringLiteral("éclat")), QStringLiteral("É"));
    EXPECT_EQ(brandInitial(QString()), QString());
    EXPECT_EQ(brandInitial(QStringLiteral(" Atelier")), QStringLiteral(" "));
}
