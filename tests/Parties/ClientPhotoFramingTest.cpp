/*
 * Checks how a client's picture becomes a small PNG, either cut square around a face or kept whole
 * as a logo with a transparent margin. The first tests take the steps one at a time: crop
 * rectangle, logo scale, choice of face, transparency and decoding. The later ones pass encoded
 * images through process(), which joins those steps. Most pictures are made in memory and a fake
 * detector supplies the faces, so the expected sizes follow from the numbers in each test.
 */
#include "Parties/ClientPhotoFraming.h"

#include "TestSupport.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <gtest/gtest.h>

using namespace tavolin;

namespace {

// Returns the faces it was given whatever the image, and counts the requests; the counter is
// mutable because detectFaces() is const. Finding no face and being unavailable are set
// separately, since process() reports only the second.
class FakeFaceDetector final : public FaceDetector {
public:
    explicit FakeFaceDetector(QList<DetectedFace> faces = {}, bool available = true)
        : faces(std::move(faces))
        , available(available)
    { }
    QList<DetectedFace> detectFaces(const QImage&) const override
    {
        ++calls;
        return faces;
    }
    bool isAvailable() const override { return available; }
    QList<DetectedFace> faces;
    bool available;
    mutable int calls = 0;
};

QByteArray encoded(const QImage& image, const char* format = "png")
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    EXPECT_TRUE(writer.write(image));
    return bytes;
}

// RGB32 has no alpha channel, so hasTransparency() has nothing to find in these pictures.
QImage opaque(int width, int height, QColor color = QColor(40, 120, 200))
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

QImage decodedPng(const QByteArray& bytes)
{
    QImage image;
    EXPECT_TRUE(image.loadFromData(bytes, "png"));
    return image;
}

} // namespace

TEST(ClientPhotoCrop, SquaresFollowTheFaceOrTheUpperBand)
{
    struct Case {
        int width, height;
        std::optional<QRectF> face;
        QRect expected;
    };
    // Without a face the square takes the shorter side. Spare width is shared equally, (1600 -
    // 900) / 2 = 350, but only 30% of the spare height goes above, 0.3 × 400 = 120. For the face
    // centred on (550, 260) the crop centres on (550.5, 285.5), so the face sits a little above
    // the middle. A face near the corner has its square moved back inside the picture: 720 + 480 =
    // 1200 and 420 + 480 = 900.
    const Case cases[] = {
        {1000, 1000, std::nullopt, QRect(0, 0, 1000, 1000)},
        {600, 1000, std::nullopt, QRect(0, 120, 600, 600)},
        {1600, 900, std::nullopt, QRect(350, 0, 900, 900)},
        {1200, 900, QRectF(500, 200, 100, 120), QRect(393, 128, 315, 315)},
        {1200, 900, QRectF(1100, 800, 200, 200), QRect(720, 420, 480, 480)},
        {1200, 900, QRectF(300, 300, 500, 500), QRect(100, 0, 900, 900)}, // face too large: the shorter side
        {1200, 900, QRectF(10, 10, 0, 50), QRect(150, 0, 900, 900)}, // a flat face is no face
        {0, 900, std::nullopt, QRect(0, 0, 0, 0)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ClientPhotoFraming::squareCropRect(c.width, c.height, c.face), c.expected)
            << c.width << "x" << c.height;
}

TEST(ClientPhotoLogo, KeepsItsCornersInsideTheCircleAndCapsItsScale)
{
    // The scale is the longer side's share of the square. A 100 × 50 logo at 0.8408 has a diagonal
    // of 0.94 of the square's side, and so has a square logo at 0.6647; by the same rule 1600 ×
    // 200 would reach about 0.93, and it is held at 0.88. A zero width gives 0.88 too.
    EXPECT_NEAR(ClientPhotoFraming::logoScale(100, 50), 0.8408, 1e-4);
    EXPECT_NEAR(ClientPhotoFraming::logoScale(400, 400), 0.6647, 1e-4);
    EXPECT_DOUBLE_EQ(ClientPhotoFraming::logoScale(1600, 200), 0.88);
    EXPECT_DOUBLE_EQ(ClientPhotoFraming::logoScale(0, 200), 0.88);

    // The logo is 119 × 0.8408 = 100.05 wide, half as high, and centred: (119 - 100.05) / 2 = 9.47
    // and (119 - 50.03) / 2 = 34.49.
    const QRectF small = ClientPhotoFraming::logoPlacement(100, 50, 119);
    EXPECT_NEAR(small.width(), 100.05, 0.01);
    EXPECT_NEAR(small.height(), 50.03, 0.01);
    EXPECT_NEAR(small.x(), 9.47, 0.01);
    EXPECT_NEAR(small.y(), 34.49, 0.01);
    const QRectF wide = ClientPhotoFraming::logoPlacement(1600, 200, 256);
    EXPECT_NEAR(wide.width(), 225.28, 0.01);
    EXPECT_NEAR(wide.height(), 28.16, 0.01);
    EXPECT_TRUE(ClientPhotoFraming::logoPlacement(100, 50, 0).isNull());
}

TEST(ClientPhotoFace, TheLargestConfidentFaceWinsAndTheFirstOfEqualOnes)
{
    const QImage image = opaque(200, 200);
    // The face 90 wide is the largest but falls below 0.5, while a confidence of exactly 0.5 is
    // enough. The two faces of 40 are equal in size: the first is taken although the second is
    // surer.
    FakeFaceDetector detector({{QRectF(0, 0, 90, 90), 0.49}, {QRectF(10, 10, 40, 40), 0.5},
        {QRectF(60, 60, 40, 40), 0.9}, {QRectF(100, 100, 20, 20), 1.0}});
    EXPECT_EQ(ClientPhotoFraming::largestFace(image, detector), QRectF(10, 10, 40, 40));
    EXPECT_FALSE(ClientPhotoFraming::largestFace(image, FakeFaceDetector({{QRectF(0, 0, 9, 9), 0.2}})));
    // The program's own detector finds nothing in a plain picture (and does not fail without its cascade).
    EXPECT_TRUE(defaultFaceDetector().detectFaces(image).isEmpty());
}

TEST(ClientPhotoTransparency, OnlyAlphaBelow250Counts)
{
    QImage faint(100, 100, QImage::Format_ARGB32);
    faint.fill(QColor(255, 0, 0, 252));
    EXPECT_FALSE(ClientPhotoFraming::hasTransparency(faint));
    QImage holed = faint;
    holed.fill(QColor(255, 0, 0, 255));
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 50; ++x)
            holed.setPixelColor(x, y, Qt::transparent);
    EXPECT_TRUE(ClientPhotoFraming::hasTransparency(holed));
    EXPECT_FALSE(ClientPhotoFraming::hasTransparency(opaque(30, 30)));
}

TEST(ClientPhotoDecoding, ChecksSizesBeforeDecodingAndAppliesTheOrientation)
{
    EXPECT_FALSE(ClientPhotoFraming::thumbnail({}));
    EXPECT_FALSE(ClientPhotoFraming::thumbnail("pas une image"));
    EXPECT_FALSE(ClientPhotoFraming::thumbnail(encoded(opaque(15, 400))));
    // The minimum of 16 applies to the picture as stored: reduced to 1600 high, this one is only
    // about 6 wide.
    const auto narrow = ClientPhotoFraming::thumbnail(encoded(opaque(16, 4000)));
    ASSERT_TRUE(narrow);
    EXPECT_EQ(narrow->height(), 1600);

    QByteArray tooLarge = encoded(opaque(20, 20));
    // Zero bytes after the end of a PNG do not stop it from being decoded, so the padding changes
    // only the size: the limit plus one here, the limit itself after chop(1).
    tooLarge.append(QByteArray(ClientPhotoFraming::largestInputBytes - tooLarge.size() + 1, '\0'));
    EXPECT_FALSE(ClientPhotoFraming::thumbnail(tooLarge));
    tooLarge.chop(1);
    EXPECT_TRUE(ClientPhotoFraming::thumbnail(tooLarge)); // exactly the limit passes

    // A JPEG taken sideways: 300 × 200 stored, rotated a quarter turn on display.
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setTransformation(QImageIOHandler::TransformationRotate90);
    ASSERT_TRUE(writer.write(opaque(300, 200)));
    const auto rotated = ClientPhotoFraming::thumbnail(jpeg);
    ASSERT_TRUE(rotated);
    EXPECT_EQ(rotated->size(), QSize(200, 300));
}

TEST(ClientPhotoProcessing, ChoosesTheFramingFromKindFaceAndTransparency)
{
    FakeFaceDetector none;
    FakeFaceDetector oneFace({{QRectF(500, 200, 100, 120), 0.9}});

    const auto person = ClientPhotoFraming::process(encoded(opaque(1000, 1000)), false, std::nullopt, none);
    ASSERT_TRUE(person);
    EXPECT_EQ(person->framing, ClientPhotoFraming::croppedPhoto);
    EXPECT_EQ(decodedPng(person->png).size(), QSize(256, 256));

    const auto logo = ClientPhotoFraming::process(encoded(opaque(100, 50)), true, std::nullopt, none);
    ASSERT_TRUE(logo);
    EXPECT_EQ(logo->framing, ClientPhotoFraming::wholeLogo);
    const QImage logoImage = decodedPng(logo->png);
    // 100 / 0.8408 is about 119, so the logo keeps its own size. It covers roughly 9 to 109 across
    // and 34 to 84 down, which puts (2, 2) in the margin and (59, 59) on the logo.
    EXPECT_EQ(logoImage.size(), QSize(119, 119));
    EXPECT_EQ(logoImage.pixelColor(2, 2).alpha(), 0); // transparent margin
    EXPECT_EQ(logoImage.pixelColor(59, 59).alpha(), 255); // the logo itself

    const auto companyWithFace
        = ClientPhotoFraming::process(encoded(opaque(1200, 900)), true, std::nullopt, oneFace);
    ASSERT_TRUE(companyWithFace);
    EXPECT_EQ(companyWithFace->framing, ClientPhotoFraming::croppedPhoto);

    const auto small = ClientPhotoFraming::process(encoded(opaque(200, 300)), false, std::nullopt, none);
    ASSERT_TRUE(small);
    EXPECT_EQ(decodedPng(small->png).size(), QSize(200, 200)); // never enlarged
}

// Without OpenCV's face data (a package installed without its recommendations) a photo is cut at its
// centre, and the result says so; a detector that looked and found no face says nothing.
TEST(ClientPhotoProcessing, APhotoFramedWithoutFaceDetectionSaysSo)
{
    const FakeFaceDetector missing({}, false);
    const FakeFaceDetector none;
    const QByteArray photo = encoded(opaque(1000, 800));
    const auto centred = ClientPhotoFraming::process(photo, false, std::nullopt, missing);
    ASSERT_TRUE(centred);
    EXPECT_EQ(centred->framing, ClientPhotoFraming::croppedPhoto);
    EXPECT_TRUE(centred->withoutFaceDetection);
    // The same bytes come out either way: both detectors return no face, and only the flag
    // differs.
    EXPECT_EQ(centred->png, ClientPhotoFraming::process(photo, false, std::nullopt, none)->png);
    EXPECT_FALSE(ClientPhotoFraming::process(photo, false, std::nullopt, none)->withoutFaceDetection);
    EXPECT_FALSE(ClientPhotoFraming::process(photo, true, std::nullopt, missing)->withoutFaceDetection)
        << "a company's picture shown whole";
    // The package depends on nothing for the detector: it works here only with opencv-data.
    EXPECT_EQ(defaultFaceDetector().isAvailable(),
        QFile::exists(QStringLiteral("/usr/share/opencv4/haarcascades/haarcascade_frontalface_default.xml")));
}

TEST(ClientPhotoProcessing, AHeicPhotoIsFramedLikeAnyOther)
{
    QFile file(tavolin::testing::fixturePath(QStringLiteral("heic/photo.heic")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray heic = file.readAll();
    // value_or() turns a failed decoding into a size mismatch instead of a read of an empty
    // optional.
    EXPECT_EQ(ClientPhotoFraming::thumbnail(heic).value_or(QImage()).size(), QSize(96, 64));
    FakeFaceDetector oneFace({{QRectF(40, 10, 20, 24), 0.9}});
    const auto person = ClientPhotoFraming::process(heic, false, std::nullopt, oneFace);
    ASSERT_TRUE(person);
    EXPECT_EQ(person->framing, ClientPhotoFraming::croppedPhoto);
    const QSize framed = decodedPng(person->png).size();
    EXPECT_EQ(framed.width(), framed.height());
    EXPECT_LE(framed.width(), 64); // never more than the photo gives
}

TEST(ClientPhotoProcessing, TransparentPicturesAreLogosWithoutFaceDetection)
{
    QImage transparent(300, 300, QImage::Format_ARGB32);
    transparent.fill(Qt::transparent);
    // The painter is a temporary that ends with this statement, so the drawing is finished before
    // the image is encoded.
    QPainter(&transparent).fillRect(50, 50, 200, 200, Qt::red);
    FakeFaceDetector detector({{QRectF(100, 100, 50, 50), 1.0}});

    const auto automatic = ClientPhotoFraming::process(encoded(transparent), false, std::nullopt, detector);
    ASSERT_TRUE(automatic);
    EXPECT_EQ(automatic->framing, ClientPhotoFraming::wholeLogo);
    // The detector would have offered a certain face; as it was not called, transparency alone
    // settled the framing.
    EXPECT_EQ(detector.calls, 0);

    const auto forced = ClientPhotoFraming::process(
        encoded(transparent), false, ClientPhotoFraming::croppedPhoto, detector);
    ASSERT_TRUE(forced);
    EXPECT_EQ(forced->framing, ClientPhotoFraming::croppedPhoto);
    EXPECT_EQ(decodedPng(forced->png).size(), QSize(256, 256));

    EXPECT_FALSE(ClientPhotoFraming::process({}, true, std::nullopt, detector));
}

TEST(ClientPhotoMessages, NameTheReadableFormatsHeicAmongThem)
{
    const QString message = ClientPhotoFraming::unreadableImageMessage();
    EXPECT_TRUE(message.contains(u"PNG")) << message.toStdString();
    EXPECT_TRUE(message.contains(u"JPEG"));
    EXPECT_TRUE(message.contains(u"HEIC"));
    EXPECT_FALSE(message.contains(u"ne sont pas lues"));
    // Qt includes the formats of its image plugins in this list, so the check passes only where a
    // HEIF handler is available to the test program.
    EXPECT_TRUE(QImageReader::supportedImageFormats().contains("heic"));
    EXPECT_TRUE(QImageReader::supportedImageFormats().contains("heif"));
}
