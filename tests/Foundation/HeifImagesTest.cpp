// HEIC pictures read through QImageReader like any other image: the size from the header, the pixels of
// the primary image, the readers' allocation limit applied before decoding, and damaged files (a
// picture that does not match its header among them).
#include "Foundation/HeifImages.h"

#include "TestSupport.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tavolin;
using tavolin::testing::fixturePath;

namespace {

QByteArray fixture(const char* name)
{
    QFile file(fixturePath(QStringLiteral("heic/") + QString::fromLatin1(name)));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Decoded as the program's readers do: from memory, the format found from the content.
QImage decoded(const QByteArray& bytes, QSize* headerSize = nullptr)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);
    if (headerSize) *headerSize = reader.size();
    return reader.read();
}

void expectNear(QRgb pixel, QColor expected)
{
    EXPECT_NEAR(qRed(pixel), expected.red(), 40);
    EXPECT_NEAR(qGreen(pixel), expected.green(), 40);
    EXPECT_NEAR(qBlue(pixel), expected.blue(), 40);
}

struct AllocationLimit {
    explicit AllocationLimit(int megabytes) { QImageReader::setAllocationLimit(megabytes); }
    ~AllocationLimit() { QImageReader::setAllocationLimit(kept); }
    int kept = QImageReader::allocationLimit();
};

} // namespace

TEST(HeifImages, ThePrimaryImageIsReadFromMemoryOrAFileWithItsSizeFromTheHeader)
{
    ASSERT_TRUE(HeifImages::available());
    const QByteArray bytes = fixture("photo.heic");
    ASSERT_FALSE(bytes.isEmpty());
    EXPECT_TRUE(HeifImages::looksLikeHeif(bytes.left(16)));
    QSize header;
    const QImage image = decoded(bytes, &header);
    EXPECT_EQ(header, QSize(96, 64));
    ASSERT_EQ(image.size(), QSize(96, 64));
    expectNear(image.pixel(48, 6), QColor(40, 170, 60)); // the band over the top
    expectNear(image.pixel(12, 40), QColor(220, 40, 40));
    expectNear(image.pixel(84, 40), QColor(40, 60, 220));

    // A file named .heic or .heif, as the choosers offer them; and a size asked for.
    for (const char* suffix : {".heic", ".heif"}) {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("IMG_0001") + QString::fromLatin1(suffix));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        QImageReader reader(path);
        reader.setScaledSize(QSize(48, 32));
        EXPECT_EQ(reader.read().size(), QSize(48, 32)) << suffix << qPrintable(reader.errorString());
    }
}

TEST(HeifImages, APictureBeyondTheAllocationLimitIsRefusedBeforeItsPixels)
{
    const QByteArray bytes = fixture("large.heic");
    ASSERT_LT(bytes.size(), 4096); // flat grey: tiny on disk, 3 MB decoded
    {
        AllocationLimit small(1);
        QSize header;
        EXPECT_TRUE(decoded(bytes, &header).isNull());
        EXPECT_EQ(header, QSize(1024, 1024)); // the readers' size checks still see it
        EXPECT_FALSE(HeifImages::isDamaged(bytes)); // too large, not damaged
    }
    EXPECT_EQ(decoded(bytes).size(), QSize(1024, 1024));
}

TEST(HeifImages, ADamagedFileIsToldApartFromAnotherKindOfFile)
{
    const QByteArray good = fixture("photo.heic");
    ASSERT_GT(good.size(), 200);
    QByteArray overwritten = good;
    for (int i = 40; i < 200; ++i)
        overwritten[i] = char(0xA5); // its boxes' sizes and names
    struct Case {
        const char* what;
        QByteArray bytes;
        bool damaged;
    };
    const Case cases[] = {
        {"cut after its first box", good.left(40), true},
        {"cut half-way", good.left(good.size() / 2), true},
        {"boxes overwritten", overwritten, true},
        // Its header claims 2112 rows of a picture coded with 64: read up to the header's height, the
        // copy ran far past the decoded picture.
        {"a header taller than its picture", fixture("taller-header.heic"), true},
        {"whole", good, false},
        {"not HEIF", QByteArray("\x89PNG\r\n\x1a\n0000000000000000", 24), false},
        {"nothing", QByteArray(), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HeifImages::isDamaged(c.bytes), c.damaged) << c.what;
        if (c.damaged) {
            EXPECT_TRUE(decoded(c.bytes).isNull()) << c.what;
        }
    }
    EXPECT_TRUE(HeifImages::damagedMessage().contains(QStringLiteral("HEIC")));
}
