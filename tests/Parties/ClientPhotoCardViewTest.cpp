/*
 * Runs the photo card in a real window, from an import to the picture stored in the client, and
 * saves images of it to the gallery folder. An import only starts the work: the wheel shows while
 * it runs and runFinished marks its end. A test therefore sets a signal spy before importing and
 * waits on it before looking at the client's photo or the card's note. A refused file must leave
 * the earlier photo as it was.
 */
#include "Foundation/HeifImages.h"
#include "Model/Client.h"
#include "Parties/ClientPhotoFraming.h"
#include "Parties/views/ClientPhotoCard.h"
#include "Parties/views/ClientPhotoViews.h"
#include "TestSupport.h"
#include "UI/Environment.h"
#include "UI/Fonts.h"
#include "UI/Surfaces.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace tavolin;
using tavolin::testing::galleryFolder;

namespace {
QByteArray logo()
{
    return tavolin::testing::pngBytes(QSize(300, 200), QColor(20, 120, 160));
}

} // namespace

TEST(ClientPhotoCardView, TheWheelTurnsWhileFramingAndANarrowFormStacksTheCard)
{
    registerApplicationFonts();
    Client client(QStringLiteral("Atelier Nord"), true);
    for (const bool narrow : {false, true}) {
        PremiumBackground page;
        Environment::setNarrow(&page, narrow);
        auto* layout = new QVBoxLayout(&page);
        // addWidget() gives the card to the page, which deletes it at the end of each pass; the
        // client it writes to is declared outside the loop and outlives it.
        auto* card = new ClientPhotoCard(client);
        layout->addWidget(card);
        page.resize(narrow ? 420 : 600, 260);
        page.show();
        QCoreApplication::processEvents();
        EXPECT_EQ(card->isStacked(), narrow);
        EXPECT_EQ(
            card->avatar()->side(), narrow ? ClientPhotoCard::narrowAvatar : ClientPhotoCard::wideAvatar);
        EXPECT_FALSE(card->spinner()->isVisible());

        QSignalSpy finished(card, &ClientPhotoCard::runFinished);
        card->importBytes(logo());
        // No event is processed between the import and this check, so the wheel must show as soon
        // as importBytes() returns.
        EXPECT_TRUE(card->spinner()->isVisible());
        // geometry() is relative to the parent widget, so the two centres compare only while the
        // wheel and the avatar share a parent. Two pixels leave room for rounding.
        const QPoint offset = card->spinner()->geometry().center() - card->avatar()->geometry().center();
        EXPECT_LE(offset.manhattanLength(), 2) << "the wheel sits on the picture";
        page.grab().save(galleryFolder()
            + (narrow ? QStringLiteral("/photo-card-narrow-framing.png")
                      : QStringLiteral("/photo-card-framing.png")));
        ASSERT_TRUE(finished.wait(5000));
        EXPECT_FALSE(card->spinner()->isVisible());
        EXPECT_TRUE(client.photoData());
        QCoreApplication::processEvents();
        page.grab().save(galleryFolder()
            + (narrow ? QStringLiteral("/photo-card-narrow.png") : QStringLiteral("/photo-card.png")));
        // The second pass must begin without a photo, or its photoData() check would pass on the
        // one left by the first.
        client.setPhotoData(std::nullopt);
    }
}

TEST(ClientPhotoCardView, ADamagedOrCutPhotoIsRefusedInWordsAndThePhotoKept)
{
    registerApplicationFonts();
    QTemporaryDir folder;
    // A phone's JPEG cut short: its decoder alone would fill the missing part with grey.
    QImage shot(640, 480, QImage::Format_RGB32);
    shot.fill(QColor(180, 140, 90));
    const QString cut = folder.filePath(QStringLiteral("portrait.jpg"));
    ASSERT_TRUE(shot.save(cut, "JPEG"));
    QFile file(cut);
    // ReadWrite keeps the content that WriteOnly would erase. The loss is taken from the end,
    // where the image data is: 10,000 bytes would become 9,000.
    ASSERT_TRUE(file.open(QIODevice::ReadWrite) && file.resize(file.size() * 9 / 10));
    file.close();
    const struct {
        const char* what;
        QString path;
        QString note;
        const char* picture;
    } cases[] = {
        // Its header claims 2112 rows of a picture of 64.
        {"a HEIC photo that does not match its header",
            tavolin::testing::fixturePath(QStringLiteral("heic/taller-header.heic")),
            HeifImages::damagedMessage(), "photo-card-damaged-heic"},
        {"a JPEG cut short", cut, ClientPhotoFraming::unreadableImageMessage(), "photo-card-cut-jpeg"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        Client client(QStringLiteral("Atelier Nord"), true);
        client.setPhotoData(logo());
        PremiumBackground page;
        auto* layout = new QVBoxLayout(&page);
        auto* card = new ClientPhotoCard(client);
        layout->addWidget(card);
        page.resize(600, 260);
        page.show();
        QSignalSpy finished(card, &ClientPhotoCard::runFinished);
        // The file chosen as the user does.
        card->importFile(each.path);
        ASSERT_TRUE(finished.wait(5000));
        ASSERT_TRUE(card->state().note());
        EXPECT_EQ(*card->state().note(), each.note);
        EXPECT_EQ(client.photoData(), logo()) << "the photo it had stays";
        QCoreApplication::processEvents();
        page.grab().save(galleryFolder() + QStringLiteral("/") + QString::fromLatin1(each.picture)
            + QStringLiteral(".png"));
    }
}
