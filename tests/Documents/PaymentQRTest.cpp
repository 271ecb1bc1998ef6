/*
 * Checks the text of a transfer QR code and the two ways of drawing it. epcPaymentPayload() cleans
 * and cuts its inputs, then gives either eleven lines or nothing when the amount or IBAN is
 * refused. That text goes to qrCodeImage() for a bitmap or to qrModules() for rectangles, and both
 * must show the same code.
 */
#include "Documents/Rendering/PaymentQR.h"

#include "TestSupport.h"

#include <QPainter>
#include <gtest/gtest.h>

using namespace tavolin;

namespace {

// A refused payload becomes an empty list, which cannot be mistaken for a real one. split() keeps
// empty lines, so positions stay fixed: 4 is the BIC, 5 the name, 6 the IBAN, 7 the amount and 10
// the text.
QStringList payloadLines(const QString& iban, qint64 cents, const QString& bic = QStringLiteral("AGRIFRPP"),
    const QString& name = QStringLiteral("Atelier Lumen"), const QString& text = QStringLiteral("F-1"))
{
    const auto payload = epcPaymentPayload(name, iban, bic, cents, text);
    return payload ? payload->split(u'\n') : QStringList{};
}

const QString iban = QStringLiteral("FR7630006000011234567890189");

} // namespace

TEST(PaymentQR, PayloadIsTheElevenLinesOfTheTransferInOrder)
{
    const auto payload = epcPaymentPayload(QStringLiteral("Atelier Lumen SASU"),
        QStringLiteral("fr76 3000 6000 0112 3456 7890 189"), QStringLiteral(" agri frpp "), 316125,
        QStringLiteral("F-2026-0003"));
    ASSERT_TRUE(payload);
    // Spaces are gone and letters are capitals in the IBAN and BIC. The two unused lines stay in
    // place, empty, so that the reference remains the eleventh.
    EXPECT_EQ(*payload,
        QStringLiteral("BCD\n002\n1\nSCT\nAGRIFRPP\nAtelier Lumen SASU\nFR7630006000011234567890189\n"
                       "EUR3161.25\n\n\nF-2026-0003"));
}

TEST(PaymentQR, AmountLineAndLimits)
{
    // Amounts have a point and two decimals, with zeros filled in: 1 cent gives 0.01. The largest
    // accepted is 999999999.99, and one cent more gives no payload, as do zero and negative
    // amounts.
    const struct {
        qint64 cents;
        QString line; // empty: no payload
    } cases[] = {
        {1, QStringLiteral("EUR0.01")},
        {100, QStringLiteral("EUR1.00")},
        {123456, QStringLiteral("EUR1234.56")},
        {99'999'999'999, QStringLiteral("EUR999999999.99")},
        {100'000'000'000, {}},
        {0, {}},
        {-500, {}},
    };
    for (const auto& c : cases) {
        const QStringList lines = payloadLines(iban, c.cents);
        if (c.line.isEmpty()) {
            EXPECT_TRUE(lines.isEmpty()) << c.cents;
        } else {
            ASSERT_EQ(lines.size(), 11) << c.cents;
            EXPECT_EQ(lines[7], c.line);
        }
    }
}

TEST(PaymentQR, IbanNeedsFifteenCharactersOnceCleaned)
{
    // With its spaces this has 17 characters, so it is refused only if the count comes after
    // cleaning. The next one shows that a no-break space is removed as well.
    EXPECT_TRUE(payloadLines(QStringLiteral("FR76 3000 6000 01"), 100).isEmpty()); // 14
    const QStringList accepted = payloadLines(QStringLiteral("fr76\u00a03000 6000 011"), 100); // 15
    ASSERT_EQ(accepted.size(), 11);
    EXPECT_EQ(accepted[6], QStringLiteral("FR7630006000011"));
}

TEST(PaymentQR, EmptyBicAndLongTextsAreCutByCharacters)
{
    const QString name = QString(69, u'a') + QStringLiteral("éèàùç") + QString(6, u'z'); // 80 characters
    const QString text = QString(150, u'x');
    const QStringList lines = payloadLines(iban, 100, QString(), name, text);
    ASSERT_EQ(lines.size(), 11);
    EXPECT_EQ(lines[4], QString());
    // The name stops at 70 characters: 69 letters and the first accented one, which counts once
    // although it takes two bytes in UTF-8.
    EXPECT_EQ(lines[5], QString(69, u'a') + QStringLiteral("é"));
    EXPECT_EQ(lines[8], QString());
    EXPECT_EQ(lines[9], QString());
    EXPECT_EQ(lines[10], QString(140, u'x'));

    // A decomposed accent is one character with its letter.
    const QString decomposed = QString(69, u'a') + QStringLiteral("e\u0301") + QStringLiteral("bcd");
    EXPECT_EQ(
        payloadLines(iban, 100, QString(), decomposed)[5], QString(69, u'a') + QStringLiteral("e\u0301"));
}

TEST(PaymentQR, ImageHasEightPixelsAModuleAndAQuietMargin)
{
    const auto payload = epcPaymentPayload(QStringLiteral("Atelier Lumen"), iban, QStringLiteral("AGRIFRPP"),
        316125, QStringLiteral("F-2026-0003"));
    const auto image = qrCodeImage(*payload, 8);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width(), image->height());
    EXPECT_EQ(image->width() % 8, 0);
    // The margin is one module on each side, hence the 2 taken off.
    const int modules = image->width() / 8 - 2;
    EXPECT_GE(modules, 25); // version 2 or more for this length at level M
    // A QR code has 17 + 4 × version modules a side, so 25 is version 2.
    EXPECT_EQ((modules - 17) % 4, 0);
    // The margin is white and the finder pattern's corner module is dark.
    EXPECT_EQ(qGray(image->pixel(3, 3)), 255);
    // Pixel 11 lies in the second module from the edge, the first one inside the margin.
    EXPECT_EQ(qGray(image->pixel(8 + 3, 8 + 3)), 0);
    EXPECT_FALSE(qrCodeImage(QString(), 8));
}

TEST(PaymentQR, VectorModulesDrawTheSameCodeAsTheBitmap)
{
    const QString text
        = QStringLiteral("BCD\n002\n1\nSCT\nAGRIFRPP\nAtelier Lumen\nFR7630006000011234567890189\n"
                         "EUR3161.25\n\n\nF-2026-0003");
    const auto modules = qrModules(text);
    const auto bitmap = qrCodeImage(text, 8);
    ASSERT_TRUE(modules && bitmap);
    // Same size and format as the bitmap, because QImage equality compares those as well as the
    // pixels.
    QImage drawn(bitmap->size(), QImage::Format_Grayscale8);
    drawn.fill(Qt::white);
    QPainter painter(&drawn);
    // A pen would outline the rectangles and darken pixels beyond their modules.
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawRects(modules->runs(8));
    // Painting has to be finished before the image is compared.
    painter.end();
    EXPECT_EQ(drawn, *bitmap);
}
