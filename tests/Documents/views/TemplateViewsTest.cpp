/*
 * Checks the sample invoice used to present the document templates, its thumbnails and the card on
 * which a template is chosen. A company and a template give a print model, the model is drawn as a
 * miniature page, and each tile of the card shows one. The card reads the company when it is built
 * and again on refresh(), so tests that change the company directly call refresh() before looking
 * at the card. Clicks go the other way and write to the company. Miniatures of a visible card are
 * drawn gradually by the event loop, which several tests have to allow for.
 */
#include "Documents/views/TemplateViews.h"

#include "Documents/Rendering/TemplateSample.h"
#include "Model/Company.h"
#include "TestSupport.h"
#include "UI/SpringValue.h"

#include <QCheckBox>
#include <QDir>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

using namespace tavolin;
using tavolin::testing::galleryPath;

namespace {

// Draws a blue disc at the left of a transparent image, enough to make a visible difference on a
// page. Painting is ended before the image is encoded, so the bytes hold the finished drawing.
QByteArray pngLogo()
{
    QImage image(120, 60, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setBrush(QColor(40, 90, 200));
    painter.drawEllipse(QRect(0, 0, 58, 58));
    painter.end();
    return tavolin::testing::pngBytes(image);
}

} // namespace

TEST(TemplateSample, TheSampleInvoiceIsTheSameInEveryTemplate)
{
    Company company;
    company.setName(QStringLiteral("Marie Durand"));
    company.setVatMention(QStringLiteral("TVA non applicable, art. 293 B du CGI"));
    // Goes through every value of the enumeration, so a template added later is checked without
    // changing this test.
    for (const DocumentTemplate look : allCases<DocumentTemplate>()) {
        const PrintModel model = TemplateSample::samplePrintModel(look, company);
        EXPECT_EQ(model.documentTemplate, look);
        EXPECT_EQ(model.number, QStringLiteral("F-2026-0042"));
        EXPECT_EQ(model.kind, DocumentKind::invoice);
        ASSERT_EQ(model.lines.size(), 2);
        // Quantities are in thousandths and prices in cents: 3000 × 45000 stands for 3 × 450,00 =
        // 1 350,00, and the second line for 1 × 90,00.
        EXPECT_EQ(model.lines[0].quantityMilli, 3000);
        EXPECT_EQ(model.lines[0].unitPriceCents, 45000);
        EXPECT_EQ(model.lines[1].quantityMilli, 1000);
        EXPECT_EQ(model.lines[1].unitPriceCents, 9000);
        EXPECT_EQ(model.lines[1].vatRateBP, 0);
        EXPECT_EQ(model.buyer.name, QStringLiteral("Client exemple SAS"));
        EXPECT_EQ(model.buyer.addressLines,
            QStringList({QStringLiteral("12 rue des Lilas"), QStringLiteral("69001 Lyon")}));
        // The name printed is not the bare company name: "EI" is added to it for this company,
        // which is otherwise left at its defaults.
        EXPECT_EQ(model.seller.name, QStringLiteral("Marie Durand EI"));
    }
}

TEST(TemplateSample, TheSampleSpeaksTheInterfaceLanguage)
{
    // Must be in force before the model is built, because the model takes its language and sample
    // texts at that moment.
    const AppLanguage::Override english(AppLanguage::english);
    Company company;
    const PrintModel model = TemplateSample::samplePrintModel(DocumentTemplate::modern, company);
    EXPECT_EQ(model.language, AppLanguage::english);
    EXPECT_EQ(model.title, QStringLiteral("Sample invoice"));
    EXPECT_EQ(model.buyer.name, QStringLiteral("Sample Client Ltd"));
    EXPECT_EQ(model.lines[0].label, QStringLiteral("App development"));
    EXPECT_EQ(model.typeTitle, QStringLiteral("Invoice"));
}

TEST(TemplateSample, ThumbnailIsTheWholePageScaledDown)
{
    Company company;
    const QImage image
        = TemplateSample::thumbnail(TemplateSample::samplePrintModel(DocumentTemplate::contrast, company), 2);
    // The proportions are those of an A4 page: 334 / 472 is about 0.708, against 210 / 297, about
    // 0.707. A cropped page would not keep them.
    EXPECT_EQ(image.size(), QSize(334, 472));
    // The contrast template's dark header fills the top of the page.
    EXPECT_LT(qGray(image.pixel(image.width() / 2, 20)), 80);
    // White near the bottom shows that the dark pixel above belongs to the header and not to a
    // dark page or an undrawn image.
    EXPECT_EQ(image.pixel(image.width() / 2, image.height() - 40), qRgb(255, 255, 255));
}

// The chooser's miniatures are drawn again only when something printed on them changed: each change
// of the company shows on them at once, and going back to what was shown before shows it again.
TEST(TemplateSample, ThumbnailShowsEveryChangeOfTheCompany)
{
    // Each entry changes one printed property only, so a failure names the property whose change
    // went unnoticed.
    const struct {
        const char* name;
        std::function<void(Company&)> change;
    } changes[] = {
        {"name", [](Company& company) { company.setName(QStringLiteral("Atelier Lumière et Fils")); }},
        {"logo", [](Company& company) { company.setLogoData(pngLogo()); }},
        {"address", [](Company& company) { company.setAddressLine1(QStringLiteral("3 rue des Lilas")); }},
    };
    for (const auto& scenario : changes) {
        SCOPED_TRACE(scenario.name);
        Company company;
        company.setName(QStringLiteral("Marie Durand"));
        // Holds the company by reference and builds a new model at each call, so every image
        // reflects the company as it is at that moment.
        const auto drawn = [&company] {
            return TemplateSample::thumbnail(
                TemplateSample::samplePrintModel(DocumentTemplate::modern, company));
        };
        const QImage before = drawn();
        // Drawing twice without a change must give equal images; otherwise the comparison after
        // the change would prove nothing.
        EXPECT_EQ(drawn(), before);
        const QString name = company.name();
        const std::optional<QByteArray> logo = company.logoData();
        const QString address = company.addressLine1();
        scenario.change(company);
        EXPECT_NE(drawn(), before);
        // All three values are put back whichever one was changed, which lets the same code serve
        // every scenario. The picture must then equal the first one, and not the one drawn last.
        company.setName(name);
        company.setLogoData(logo);
        company.setAddressLine1(address);
        EXPECT_EQ(drawn(), before);
    }
}

TEST(TemplateChooser, TheStoredTemplateIsMarkedAndAClickStoresAnother)
{
    SpringValue::setAnimationsEnabled(false);
    Company company;
    company.setName(QStringLiteral("Marie Durand"));
    DocumentTemplateCard card(company);
    card.resize(900, card.sizeHint().height());
    ASSERT_EQ(card.tiles().size(), 7);
    // A new company already has a template, the one of the first tile, and exactly one tile is
    // marked.
    EXPECT_TRUE(card.tiles()[0]->isSelected());
    for (int i = 1; i < 7; ++i)
        EXPECT_FALSE(card.tiles()[i]->isSelected()) << i;
    EXPECT_EQ(card.tiles()[5]->accessibleName(), QStringLiteral("Modèle Contraste"));

    QSignalSpy changed(&card, &DocumentTemplateCard::changed);
    card.tiles()[5]->click();
    // The choice is stored as the template's raw text, and changed() is emitted once for the
    // click.
    EXPECT_EQ(company.documentTemplateRaw(), QStringLiteral("contrast"));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_FALSE(card.tiles()[0]->isSelected());
    EXPECT_TRUE(card.tiles()[5]->isSelected());
    // Clicking the chosen tile stores it again.
    card.tiles()[5]->click();
    EXPECT_EQ(changed.count(), 2);

    // The raw text can hold a value that no tile stands for. The card then marks none of them
    // instead of falling back to the first.
    company.setDocumentTemplateRaw(QStringLiteral("unknown"));
    card.refresh();
    for (TemplateTile* tile : card.tiles())
        EXPECT_FALSE(tile->isSelected());
}

TEST(TemplateChooser, EveryTileShowsWholeAtEveryWidth)
{
    Company company;
    company.setName(QStringLiteral("Marie Durand"));
    // Narrow, medium and wide cards. The height is asked for each width, since the tiles need more
    // height when fewer fit side by side.
    for (const int width : {420, 760, 1300}) {
        SCOPED_TRACE(width);
        DocumentTemplateCard card(company);
        card.resize(width, card.heightForWidth(width));
        card.show();
        // Lets the layout and the first paint take place; before that, the visible regions would
        // not describe what the user sees.
        QCoreApplication::processEvents();
        ASSERT_EQ(card.tiles().size(), 7);
        for (TemplateTile* tile : card.tiles()) {
            EXPECT_TRUE(tile->isVisible()) << tile->accessibleName().toStdString();
            // Nothing of the tile is clipped by the card or by what holds the tiles.
            EXPECT_EQ(tile->visibleRegion().boundingRect(), tile->rect())
                << tile->accessibleName().toStdString();
        }
        // The miniatures are drawn one by one once the card shows; the picture waits for them all.
        for (TemplateTile* tile : card.tiles())
            EXPECT_FALSE(tile->thumbnail()->image().isNull());
        card.grab().save(galleryPath(QStringLiteral("template-chooser-%1.png").arg(width)));
    }
}

// Each miniature is a page drawn at its size: the card that opens draws them one per turn of the
// event loop, the next once the one before is done, and again so after a change of the company.
TEST(TemplateChooser, TheMiniaturesAreDrawnOnePerTurnOfTheEventLoop)
{
    Company company;
    company.setName(QStringLiteral("Marie Durand"));
    DocumentTemplateCard card(company);
    card.resize(1300, card.heightForWidth(1300));
    card.show();
    // Counts the tiles whose miniature is still to be drawn, asking them again at each call.
    const auto waiting = [&card] {
        return std::count_if(card.tiles().begin(), card.tiles().end(),
            [](const TemplateTile* tile) { return tile->thumbnail()->isWaiting(); });
    };
    // The first round covers the opening of the card and the second a change of name, after which
    // all seven miniatures must be waiting again.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        EXPECT_EQ(waiting(), 7);
        // Bounded, so that a miniature that is never drawn fails the check after the loop instead
        // of holding the test for ever.
        for (int turn = 0; turn < 400 && waiting() > 0; ++turn) {
            const auto before = waiting();
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            // At most one, and not exactly one: a turn may be spent on other events, such as
            // layout or painting, and draw no miniature.
            EXPECT_LE(before - waiting(), 1) << "turn " << turn;
        }
        EXPECT_EQ(waiting(), 0);
        company.setName(QStringLiteral("Atelier Durand"));
        card.refresh();
    }
}

TEST(TemplateChooser, TheLogoSwitchShowsOnlyWithALogoAndWritesTheCompany)
{
    Company company;
    company.setName(QStringLiteral("Marie Durand"));
    company.setTradeName(QStringLiteral("Atelier Durand"));
    DocumentTemplateCard card(company);
    card.resize(1300, card.sizeHint().height());
    card.show();
    EXPECT_FALSE(card.nameWithLogoBox()->isVisible());

    company.setLogoData(pngLogo());
    // The card does not watch the company, so a logo set from outside only reaches the switch
    // through refresh().
    card.refresh();
    EXPECT_TRUE(card.nameWithLogoBox()->isVisible());
    EXPECT_TRUE(card.nameWithLogoBox()->isChecked());
    // Kept as a separate image to compare with the one after the click. No events are processed in
    // between, so image() has to answer with the changed company straight away.
    const QImage before = card.tiles()[1]->thumbnail()->image();
    card.nameWithLogoBox()->click();
    EXPECT_FALSE(company.showNameWithLogo());
    // The miniatures are drawn again from the changed company.
    EXPECT_NE(card.tiles()[1]->thumbnail()->image(), before);
    card.grab().save(galleryPath(QStringLiteral("template-chooser.png")));
}

TEST(TemplateChooser, EmailNoteWraps)
{
    EmailTemplatesLanguageNote note;
    // heightForWidth returns a negative value for a widget whose height does not depend on its
    // width; 60 is then used, so the note still has a usable size.
    note.resize(360, note.heightForWidth(360) > 0 ? note.heightForWidth(360) : 60);
    note.show();
    note.grab().save(galleryPath(QStringLiteral("email-templates-note.png")));
    // The height must exceed 14, which is how the test tells that the text takes more room than a
    // single short line.
    EXPECT_GT(note.sizeHint().height(), 14);
}
