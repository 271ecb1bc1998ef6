/*
 * Checks how a bank's icon is found and prepared: which addresses belong to the bank's domain,
 * which links of its home page are worth trying and in what order, which downloaded bytes count as
 * a picture, and how that picture is stored. The tests follow that path from domain to stored PNG.
 * They work on strings and on images built in memory, so no network is needed.
 */
#include "Accounting/Bank/BankSiteIcon.h"

#include "Accounting/Bank/BankIconLoader.h"
#include "TestSupport.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <gtest/gtest.h>

using namespace tavolin;

namespace {

QStringList texts(const QList<QUrl>& urls)
{
    QStringList result;
    for (const QUrl& url : urls)
        result.append(url.toString());
    return result;
}

// The page is on the www host while the bank's domain is the bare one, so by default relative
// links resolve to a subdomain that must still be accepted.
QList<QUrl> candidates(const char* html, const char* page = "https://www.banque.fr/")
{
    return BankSiteIcon::iconCandidates(
        QString::fromUtf8(html), QUrl(QString::fromUtf8(page)), QStringLiteral("banque.fr"));
}

QByteArray encoded(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.write(image);
    return bytes;
}

// Asks the reader for the size, which the PNG header gives, without decoding the pixels. The
// format is fixed to PNG, so bytes of another kind give an invalid size.
QSize pngSize(const QByteArray& png)
{
    QBuffer buffer;
    buffer.setData(png);
    QImageReader reader(&buffer, "png");
    return reader.size();
}

} // namespace

TEST(BankSiteIcon, TheDomainRuleKeepsToTheBanksRegistrableDomain)
{
    const struct {
        const char* url;
        const char* domain;
        bool allowed;
    } cases[] = {
        {"https://credit-agricole.fr/", "credit-agricole.fr", true},
        {"https://www.credit-agricole.fr/icon.png", "credit-agricole.fr", true},
        {"https://sg.fr/", "particuliers.sg.fr", true},
        {"https://professionnels.sg.fr/", "particuliers.sg.fr", true},
        {"http://www.credit-agricole.fr/", "credit-agricole.fr", false},
        {"https://evil-credit-agricole.fr/", "credit-agricole.fr", false},
        {"https://credit-agricole.fr.evil.com/", "credit-agricole.fr", false},
        {"https:///nohost", "credit-agricole.fr", false},
        {"/relative.png", "credit-agricole.fr", false},
        // A public suffix of two labels is never the base: the bank's own name is part of it.
        {"https://www.banque.co.uk/", "www.banque.co.uk", true},
        {"https://other.co.uk/", "www.banque.co.uk", false},
        {"https://mabanque.bnpparibas/", "mabanque.bnpparibas", true},
        {"https://www.bnpparibas/", "mabanque.bnpparibas", false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.url);
        EXPECT_EQ(
            BankIconDomains::isAllowed(QUrl(QString::fromUtf8(each.url)), QString::fromUtf8(each.domain)),
            each.allowed);
    }
    EXPECT_EQ(BankIconDomains::baseDomain(QStringLiteral("Particuliers.SG.fr")), QStringLiteral("sg.fr"));
    // Outer spaces are trimmed and the case is lowered before the address is built. A path, a port
    // or an empty string gives no address rather than a corrected one.
    EXPECT_EQ(
        BankSiteIcon::homePageURL(QStringLiteral(" LCL.fr\t")), QUrl(QStringLiteral("https://lcl.fr/")));
    EXPECT_FALSE(BankSiteIcon::homePageURL(QStringLiteral("lcl.fr/x")));
    EXPECT_FALSE(BankSiteIcon::homePageURL(QStringLiteral("lcl.fr:8443")));
    EXPECT_FALSE(BankSiteIcon::homePageURL(QString()));
}

TEST(BankSiteIcon, CandidatesPutTouchIconsFirstAndKeepToTheDomain)
{
    // The links mix quoting styles, letter case, an entity and a repeated href, of which the first
    // counts. Those that must disappear are vector and .ico files, a mask icon, an empty href, a
    // link without rel, another host and plain http.
    const char* page = R"(<html><head>
        <LINK REL="icon" HREF="/favicon-32.png" sizes="16x16 32x32">
        <link rel='shortcut icon' href=/favicon.png>
        <link rel="icon" href="/big.png" sizes="any">
        <link rel="apple-touch-icon" href="&#x2F;touch-152.png" sizes="152x152">
        <link rel="apple-touch-icon" href="/touch.png">
        <link rel="apple-touch-icon-precomposed" href="/touch-192.png" sizes="192x192" href="/ignored.png">
        <link rel="icon" type="image/svg+xml" href="/icon.svg-but-typed">
        <link rel="icon" href="/vector.SVG">
        <link rel="mask-icon" href="/mask.png">
        <link rel="icon" href="/icon.ico?v=2">
        <link rel="icon" href="">
        <link href="/norel.png">
        <link rel="icon" href="//cdn.banque.fr/cdn.png">
        <link rel="icon" href="https://evil.com/x.png">
        <link rel="icon" href="http://www.banque.fr/plain.png">
        <link rel="icon" href="/apple-touch-icon.png">
        </head></html>)";
    // Touch icons come first, by size: 192, then the one without a size, then 152. The
    // conventional /apple-touch-icon.png follows, once only although the page also links it.
    // Ordinary icons come last, the 32 pixel one ahead of three without a numeric size, which keep
    // their page order.
    EXPECT_EQ(texts(candidates(page)),
        (QStringList{QStringLiteral("https://www.banque.fr/touch-192.png"),
            QStringLiteral("https://www.banque.fr/touch.png"),
            QStringLiteral("https://www.banque.fr/touch-152.png"),
            QStringLiteral("https://www.banque.fr/apple-touch-icon.png"),
            QStringLiteral("https://www.banque.fr/favicon-32.png"),
            QStringLiteral("https://www.banque.fr/favicon.png"),
            QStringLiteral("https://www.banque.fr/big.png"),
            QStringLiteral("https://cdn.banque.fr/cdn.png")}));
    // A page without links still yields the conventional path, but only when the page itself is on
    // the bank's domain.
    EXPECT_EQ(texts(candidates("", "https://banque.fr/")),
        QStringList{QStringLiteral("https://banque.fr/apple-touch-icon.png")});
    EXPECT_TRUE(candidates("", "https://evil.com/").isEmpty());
    // The base element moves the relative link under /static/, while the conventional icon stays
    // at the root of the host.
    EXPECT_EQ(texts(candidates(R"(<base href="/static/"><link rel="icon" href="icons/i.png">)")),
        (QStringList{QStringLiteral("https://www.banque.fr/apple-touch-icon.png"),
            QStringLiteral("https://www.banque.fr/static/icons/i.png")}));
    // The result shows that &amp; is decoded before &quot;: the text first becomes &quot; and then
    // a quotation mark.
    EXPECT_EQ(BankSiteIcon::decodeEntities(QStringLiteral("a&amp;quot;b&#47;")), QStringLiteral("a\"b/"));
    EXPECT_EQ(BankSiteIcon::declaredSize(QStringLiteral("16x16 32X32")), 32);
    EXPECT_FALSE(BankSiteIcon::declaredSize(QStringLiteral("any")));
}

TEST(BankSiteIcon, OnlyPNGAndJPEGPicturesOfTheRightTypeAreAccepted)
{
    const QByteArray png = tavolin::testing::pngBytes(QSize(32, 32), Qt::red);
    const QByteArray jpeg = encoded(QImage(32, 32, QImage::Format_RGB32), "jpeg");
    // Both the leading bytes and the declared type must agree. GIF bytes announced as image/png
    // fail, and so does a real PNG announced as text. A missing type or a generic octet stream
    // leaves the decision to the bytes.
    const struct {
        const char* name;
        QByteArray bytes;
        std::optional<QString> type;
        bool accepted;
    } cases[] = {
        {"png", png, QStringLiteral("image/png"), true},
        {"png with parameters", png, QStringLiteral("Image/PNG; charset=binary"), true},
        {"png as octet stream", png, QStringLiteral("application/octet-stream"), true},
        {"png without type", png, std::nullopt, true},
        {"png as icon", png, QStringLiteral("image/x-icon"), false},
        {"png as text", png, QStringLiteral("text/html"), false},
        {"jpeg", jpeg, QStringLiteral("image/jpeg"), true},
        {"gif", QByteArray("GIF89a......"), QStringLiteral("image/png"), false},
        {"webp", QByteArray("RIFF....WEBPVP8 "), std::nullopt, false},
        {"ico", QByteArray("\x00\x00\x01\x00", 4), std::nullopt, false},
        {"two bytes", QByteArray("\xFF\xD8"), std::nullopt, false},
        {"empty", QByteArray(), std::nullopt, false},
        {"too large", png + QByteArray(1000000, 'x'), std::nullopt, false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        EXPECT_EQ(BankSiteIcon::isAcceptableImage(each.bytes, each.type), each.accepted);
    }
}

TEST(BankSiteIcon, PicturesAreStoredAsSmallUprightPNGs)
{
    // A side under 16 pixels is refused, however long the other one is. Larger pictures shrink to
    // fit 256 with their proportions kept, so 2000x1000 becomes 256x128, and 16x16 is not
    // enlarged.
    const struct {
        QSize size;
        std::optional<QSize> stored;
    } cases[] = {
        {QSize(15, 200), std::nullopt},
        {QSize(16, 16), QSize(16, 16)},
        {QSize(512, 256), QSize(256, 128)},
        {QSize(2000, 1000), QSize(256, 128)},
        {QSize(10, 10), std::nullopt},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.size.width());
        // The input is JPEG on purpose, so the PNG format checked below proves a conversion and
        // not a copy.
        const auto png
            = BankSiteIcon::normalizedPNG(encoded(QImage(each.size, QImage::Format_RGB32), "jpeg"), 256);
        EXPECT_EQ(png.has_value(), each.stored.has_value());
        if (png && each.stored) {
            EXPECT_EQ(BankSiteIcon::imageFormat(*png), BankSiteIcon::ImageFormat::png);
            EXPECT_EQ(pngSize(*png), *each.stored);
        }
    }
    // A photo taken sideways carries its turn in its metadata: it is stored upright.
    QByteArray sideways;
    QBuffer buffer(&sideways);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    // The pixels are written as 40x20 and the quarter turn goes into the metadata. Reading without
    // applying it would give 40x20 instead of the expected 20x40.
    writer.setTransformation(QImageIOHandler::TransformationRotate90);
    ASSERT_TRUE(writer.write(QImage(40, 20, QImage::Format_RGB32)));
    const auto upright = BankSiteIcon::normalizedPNG(sideways, 256);
    ASSERT_TRUE(upright);
    EXPECT_EQ(pngSize(*upright), QSize(20, 40));

    EXPECT_FALSE(BankSiteIcon::normalizedPNG(QByteArray(), 256));
    EXPECT_FALSE(BankSiteIcon::normalizedPNG(QByteArray("not a picture at all"), 256));
    EXPECT_FALSE(BankSiteIcon::normalizedPNG(QByteArray(20000001, '\0'), 256));
    // A header that claims an enormous picture is refused before any pixel is decoded.
    QByteArray huge = tavolin::testing::pngBytes(QSize(16, 16), Qt::blue);
    // In a PNG the width starts at byte 16 and the height at byte 20, each as four bytes with the
    // highest first, so 00 01 00 00 is 65536. At four bytes a pixel such a picture would take 16
    // GiB.
    huge[16] = 0x00;
    huge[17] = 0x01;
    huge[18] = 0x00;
    huge[19] = 0x00; // width 65536
    huge[20] = 0x00;
    huge[21] = 0x01;
    huge[22] = 0x00;
    huge[23] = 0x00; // height 65536
    EXPECT_FALSE(BankSiteIcon::normalizedPNG(huge, 256));
}
