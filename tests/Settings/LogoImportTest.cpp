/*
 * Checks which pictures are accepted as a logo, in what form they are stored and with what error
 * the others are refused. The helpers build the input in memory: real pictures go through Qt's
 * encoders, while a PNG with an enormous announced size is assembled chunk by chunk, since
 * encoding a real one would take the very memory the check protects. Most cases go straight to
 * prepare with bytes; the last test goes through fromFile, which adds the refusals that depend on
 * the path.
 */
#include "Settings/LogoImport.h"

#include "SpecialFiles.h"
#include "TestSupport.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <zlib.h>

using namespace tavolin;

namespace {

// The buffer writes straight into bytes, so the result is complete once write returns. A format
// without an encoder fails the expectation and is named in the output.
QByteArray encoded(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    EXPECT_TRUE(writer.write(image)) << format;
    return bytes;
}

QImage decoded(const QByteArray& bytes)
{
    return QImage::fromData(bytes);
}

// Writes the highest byte first, as PNG requires: 20000 is 0x4E20 and becomes 00 00 4E 20.
void append32(QByteArray& bytes, quint32 value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes.append(char((value >> shift) & 0xff));
}

// The length counts the data without the four letters of the type, while the checksum covers both.
// "IDAT" alone therefore gets length 0.
void appendChunk(QByteArray& png, const QByteArray& typeAndData)
{
    append32(png, quint32(typeAndData.size() - 4));
    png.append(typeAndData);
    append32(png,
        quint32(crc32(0, reinterpret_cast<const Bytef*>(typeAndData.constData()), uInt(typeAndData.size()))));
}

// A tiny PNG whose header announces a picture of that size, as a decompression bomb does; its
// (empty) picture data would only fail once decoding had reserved the memory.
QByteArray pngHeader(quint32 width, quint32 height)
{
    QByteArray header("IHDR");
    append32(header, width);
    append32(header, height);
    // The length is given because the zero bytes would otherwise end the string early. With the
    // two sizes the header data makes 4 + 4 + 5 = 13 bytes.
    header.append("\x08\x06\x00\x00\x00", 5); // 8 bits, RGBA
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    appendChunk(png, header);
    appendChunk(png, QByteArray("IDAT"));
    appendChunk(png, QByteArray("IEND"));
    return png;
}

} // namespace

TEST(LogoImport, AReadableLogoWithinTheSizeIsStoredAsItIs)
{
    QImage small(300, 120, QImage::Format_ARGB32);
    small.fill(QColor(20, 80, 200, 128));
    for (const char* format : {"png", "jpeg"}) {
        // JPEG has no transparency, so the half-transparent picture is made opaque first.
        const QByteArray bytes = encoded(small.convertToFormat(QImage::Format_RGB32), format);
        const auto prepared = LogoImport::prepare(bytes);
        ASSERT_TRUE(prepared) << format;
        // The same bytes come back, not merely the same picture: encoding a JPEG again would lose
        // quality.
        EXPECT_EQ(*prepared, bytes) << format;
    }
    // Qt reads WebP through an optional plugin, so this part runs only where it is installed.
    if (QImageReader::supportedImageFormats().contains("webp")) {
        const QByteArray webp = encoded(small, "webp");
        EXPECT_EQ(LogoImport::prepare(webp), webp);
    }
}

TEST(LogoImport, ALargePictureIsScaledDownAndKeepsItsTransparency)
{
    QImage large(3000, 1500, QImage::Format_ARGB32);
    large.fill(Qt::transparent);
    // The middle third becomes red. Scaled by 1024/3000 it spans about x 341 to 682 and y 171 to
    // 341, so the pixel at (512, 256) lies far from the blended edges and (10, 10) stays
    // transparent.
    for (int y = 500; y < 1000; ++y)
        for (int x = 1000; x < 2000; ++x)
            large.setPixelColor(x, y, Qt::red);
    const auto prepared = LogoImport::prepare(encoded(large, "png"));
    ASSERT_TRUE(prepared);
    const QImage stored = decoded(*prepared);
    // The longer side is brought to 1024 and the 2:1 shape is kept: 1500 × 1024 / 3000 = 512.
    EXPECT_EQ(stored.size(), QSize(1024, 512));
    EXPECT_TRUE(stored.hasAlphaChannel());
    EXPECT_EQ(stored.pixelColor(10, 10).alpha(), 0);
    EXPECT_EQ(stored.pixelColor(512, 256), QColor(Qt::red));
}

TEST(LogoImport, WhatIsNotAReadableLogoIsRefusedWithItsReason)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        LogoImportError error;
    };
    QImage picture(64, 64, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    const QByteArray png = encoded(picture, "png");
    // The BMP is a sound picture refused for its format alone. The header row announces 20000 ×
    // 20000 = 400 million pixels in a file of a few dozen bytes, so only the pixel limit can catch
    // it. The last row is one byte over the size limit.
    const Case cases[] = {
        {"text renamed .png", QByteArray("Ceci n'est pas une image.\n"), LogoImportError::notAnImage},
        {"empty", QByteArray(), LogoImportError::notAnImage},
        {"damaged", png.left(png.size() / 2), LogoImportError::notAnImage},
        {"another format", encoded(picture, "bmp"), LogoImportError::notAnImage},
        {"a header that asks for 400 megapixels", pngHeader(20000, 20000), LogoImportError::tooManyPixels},
        {"more bytes than a logo", QByteArray(LogoImport::largestFileBytes + 1, 'x'),
            LogoImportError::fileTooLarge},
    };
    for (const Case& c : cases) {
        const auto prepared = LogoImport::prepare(c.bytes);
        // Must stop the test here, because reading error() from a result that holds a value is
        // undefined.
        ASSERT_FALSE(prepared) << c.name;
        EXPECT_EQ(prepared.error(), c.error) << c.name;
        EXPECT_FALSE(message(prepared.error()).isEmpty());
    }
}

TEST(LogoImport, AFileIsReadOnlyWhenItCanBeALogo)
{
    QTemporaryDir folder;
    EXPECT_EQ(LogoImport::fromFile(folder.filePath(QStringLiteral("absent.png"))).error(),
        LogoImportError::unreadableFile);
    // A device, a pipe or a folder is refused before anything is read from it.
    const tavolin::testing::SpecialFiles special;
    // Reading a pipe that nobody writes to could block for good, so these paths need an error of
    // their own, apart from that of an absent file.
    for (const auto& [what, path] : special.all()) {
        const auto refused = LogoImport::fromFile(path);
        ASSERT_FALSE(refused) << what;
        EXPECT_EQ(refused.error(), LogoImportError::notAFile) << what;
    }
    QImage picture(40, 40, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    const QString path = folder.filePath(QStringLiteral("logo.png"));
    ASSERT_TRUE(picture.save(path));
    EXPECT_TRUE(LogoImport::fromFile(path));
}
