/*
 * Follows the state of a photo card through overlapping, failed and repeated imports, without
 * decoding a picture. start() returns a run, which the test hands back to finish() with a framed
 * result or with none, in the order it chooses; this imitates work that ends out of order. The
 * image, framing and note are then read from the card.
 */
#include "Parties/ClientPhotoCardState.h"

#include "Foundation/AppLanguage.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace tavolin;

namespace {
const FramedPhoto framed{"png", ClientPhotoFraming::croppedPhoto};
}

TEST(ClientPhotoCard, OnlyTheLatestRunTouchesThePicture)
{
    ClientPhotoCardState card;
    const auto first = card.start("one", true);
    const auto second = card.start("two", true);
    EXPECT_TRUE(card.isRunning());
    EXPECT_EQ(card.finish(second, framed), ClientPhotoCardState::Outcome::applied);
    // The first run ends last, yet its result is dropped and "two" remains: starting a run makes
    // the earlier one stale.
    EXPECT_EQ(card.finish(first, framed), ClientPhotoCardState::Outcome::dropped);
    EXPECT_EQ(card.original(), QByteArray("two"));
    EXPECT_EQ(card.framing(), ClientPhotoFraming::croppedPhoto);
    EXPECT_TRUE(card.showsFramingChoice(true));
    EXPECT_FALSE(card.showsFramingChoice(false));

    const auto removed = card.start("three", true);
    // Removing the photo makes the run under way stale too, so a late result cannot bring the
    // picture back.
    card.removePhoto();
    EXPECT_EQ(card.finish(removed, framed), ClientPhotoCardState::Outcome::dropped);
    EXPECT_FALSE(card.original());
}

TEST(ClientPhotoCard, AFailedRunKeepsTheImageAndSaysWhy)
{
    ClientPhotoCardState card;
    card.finish(card.start("good", false), framed);
    const auto bad = card.start("", false);
    EXPECT_FALSE(card.note());
    EXPECT_EQ(card.finish(bad, std::nullopt), ClientPhotoCardState::Outcome::failed);
    // A failed run leaves the image of the last successful one in place.
    EXPECT_EQ(card.original(), QByteArray("good"));
    ASSERT_TRUE(card.note());
    EXPECT_TRUE(card.note()->startsWith("Image illisible"));
    card.start("again", false);
    EXPECT_FALSE(card.note());
}

TEST(ClientPhotoCard, ReframingRedoesTheLastImageWithTheOtherFraming)
{
    ClientPhotoCardState card;
    EXPECT_FALSE(card.reframe(ClientPhotoFraming::croppedPhoto, true)); // nothing imported yet
    card.finish(card.start("logo", true), FramedPhoto{"png", ClientPhotoFraming::wholeLogo});
    EXPECT_FALSE(card.reframe(ClientPhotoFraming::wholeLogo, true)); // already so
    const auto run = card.reframe(ClientPhotoFraming::croppedPhoto, false);
    ASSERT_TRUE(run);
    EXPECT_EQ(run->bytes, QByteArray("logo"));
    EXPECT_EQ(run->framing, ClientPhotoFraming::croppedPhoto);
    EXPECT_FALSE(run->isCompany);
    // The framing changes at once, before the new run has finished.
    EXPECT_EQ(card.framing(), ClientPhotoFraming::croppedPhoto);
}

TEST(ClientPhotoCard, APhotoFramedWithoutFaceDetectionIsAppliedWithANote)
{
    // The note is compared word for word, so the language is fixed for as long as this object
    // lives.
    AppLanguage::Override french(AppLanguage::french);
    ClientPhotoCardState card;
    EXPECT_EQ(
        card.finish(card.start("photo", false), FramedPhoto{"png", ClientPhotoFraming::croppedPhoto, true}),
        ClientPhotoCardState::Outcome::applied);
    ASSERT_TRUE(card.note());
    EXPECT_EQ(*card.note(),
        QStringLiteral("La détection des visages n'est pas installée sur cet ordinateur : la photo est "
                       "recadrée en son centre."));
    card.finish(card.start("photo", false), framed);
    EXPECT_FALSE(card.note());
}
